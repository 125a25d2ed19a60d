// Output-list text of the load structure: the example structure against its
// golden file, group texts and letters, and a folder chain deeper than the
// guide-line stack.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/nachweise/actions/einw_fixture.h"
#include "kit/files.h"
#include "nachweise/actions/einw_oli.h"
#include "platform/cp437.h"

namespace {

using EinwOli = EinwLibrary;

std::string Output() {
    FILE* f = std::tmpfile();
    Einw_Write_Structure_Output(f);
    const std::string s = Kit_Stream_Bytes(f);
    std::fclose(f);
    return s;
}

std::string Golden(const char* name) {
    return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/nachweise/data/" + name);
}

TEST_F(EinwOli, ExampleMatchesGoldenFile) {
    Einw_Action* a = Action(1, "Verkehr");
    Einw_Folder* folder = Folder("Stellungen", a, nullptr, 1);
    Loadcase(1, "links", a, folder);
    Loadcase(2, "rechts", a, folder);
    const std::string out = Output();
    EXPECT_EQ(out.rfind("#STRIPEGRAFIC\n", 0), 0u);
    EXPECT_NE(out.find(" 2 900 16 «additiv»\n"_cp), std::string::npos);
    EXPECT_NE(out.find("27 90 53 %FONT%\\LOADCASE.OCM\n"), std::string::npos);
    EXPECT_EQ(out, Golden("einw_oli_example.txt"));
}

TEST_F(EinwOli, GroupTableAndGroupLetter) {
    Einw_Set_Group_Name(1, "Wind links/rechts");
    Einw_Loadcase* l = Loadcase(1, "w", Action(1, "Wind"));
    l->group_mode = 2;
    l->group_letter = 2;
    const std::string out = Output();
    EXPECT_EQ(out.rfind("#SHOWTABLE\n", 0), 0u);
    EXPECT_NE(out.find("\n    B    Wind links/rechts\n#END_OF_TEXT\n\n#STRIPEGRAFIC\n"), std::string::npos);
    EXPECT_NE(out.find("2 900 16 «alternativ in Gruppe B»\n"_cp), std::string::npos);
}

TEST_F(EinwOli, FolderModeTexts) {
    struct Case { int type; int category; const char* text; };
    const Case cases[] = {{0, 0, "allgemein additiv"}, {1, 0, "allgemein alternativ"},
                          {2, 0, "Brückenbau: Eigengewicht G1"_cp}, {2, 26, "Brückenbau: externe Vorspannung"_cp},
                          {2, 27, "Brückenbau:  ??? "_cp}, {999, 0, "additiv (abschnittsweise aufzuteilen)"},
                          {5, 0, "?????"}};
    EXPECT_STREQ(Einw_Get_Folder_Mode_Text(nullptr), "additiv");
    Einw_Folder* f = Folder("F", nullptr);
    for (const Case& c : cases) {
        f->type = c.type;
        f->bridge_category = c.category;
        EXPECT_STREQ(Einw_Get_Folder_Mode_Text(f), c.text) << c.type;
    }
}

TEST_F(EinwOli, ThirtyDeepChainKeepsTheStackConsistent) {
    Einw_Action* a = Action(1, "G");
    Einw_Folder* parent = nullptr;
    for (int i = 0; i < 30; ++i) parent = Folder("F", a, parent, 0);
    Loadcase(1, "tief", a, parent);
    const std::string first = Output();
    EXPECT_EQ(Output(), first);  // the stack is back at its start afterwards
    // the deepest folder row is at x 45 + 29 * 45 and its load case below it
    EXPECT_NE(first.find("27 1350 53 %FONT%\\LCSEFOLDER.OCM\n"), std::string::npos);
    EXPECT_NE(first.find("27 1395 53 %FONT%\\LOADCASE.OCM\n"), std::string::npos);
    // a guide line never reaches past the 29 stack levels
    EXPECT_EQ(first.find(" 1 1420 0 1420 58\n"), std::string::npos);
    Loadcase(2, "frei");
    Imperfection(1, "Schiefstellung");
    const std::string more = Output();
    EXPECT_NE(more.find("«bleibt bei den Nachweisen unberücksichtigt»\n0\n"_cp), std::string::npos);
    EXPECT_NE(more.find("«Imperfektionsfälle»"_cp), std::string::npos);
}

}  // namespace
