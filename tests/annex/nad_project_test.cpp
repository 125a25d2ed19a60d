// Tests of the annex of a project: the key "ACTIV_NADNAME" read and written,
// the warning for an annex that no longer exists, and the export file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_file.h"
#include "annex/nad_project.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

using annex_test::Annex_Header;
using annex_test::Count_Of;

constexpr const char* WARNING = "== Warnung ==";

class Nad_Project : public ::testing::Test {
protected:
    annex_test::Annex_Directories dirs;
    void SetUp() override {
        Kit_Write_File(dirs.User_File(1), Annex_Header(5, "Mein NAD", 1));
        // Another annex in force before each read, so that a change shows.
        Kit_Stderr_Of([] { NAD_Set_From_Project("EC-Standardparameter"); });
        ASSERT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    }
    // Reads the key from a project text; what the user was told.
    static std::string Read_Key(const std::string& project) {
        FILE* file = annex_test::File_Of(project);
        std::string said = Kit_Stderr_Of([file] { NAD_Read_Project_Key(file); });
        std::fclose(file);
        return said;
    }
};

TEST_F(Nad_Project, KeyPutsTheProjectsAnnexInForce) {
    const std::string rows = "57\n 1 2 3\n";
    auto key = [](const std::string& name) { return "\n\nACTIV_NADNAME\n" + cp437::From_Utf8("«" + name + "»") + "\n"; };
    struct Case {
        const char* name;
        std::string project;
        const char* in_force;
        bool warned;
    };
    const Case cases[] = {
        {"no key", rows, "Deutschland", false},
        {"empty name", rows + key(""), "Deutschland", false},
        {"key without a name", rows + "\n\nACTIV_NADNAME\n", "Deutschland", false},
        {"local annex of an old project", rows + key("lokale Definitionen"), "Deutschland", false},
        {"user annex", rows + key("Mein NAD"), "Mein NAD", false},
        {"user annex, CR LF", Kit_With_Crlf(rows + key("Mein NAD")), "Mein NAD", false},
        {"built-in", rows + key("EC-Standardparameter"), "EC-Standardparameter", false},
        {"unknown annex", rows + key("Verschwunden"), "Deutschland", true},
        {"overlong unknown name", rows + key(std::string(300, 'V')), "Deutschland", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Stderr_Of([] { NAD_Set_From_Project("EC-Standardparameter"); });
        std::string said = Read_Key(c.project);
        EXPECT_STREQ(NAD_Get_Name(), c.in_force);
        EXPECT_EQ(Count_Of(said, WARNING), c.warned ? 1 : 0) << said;
        if (c.warned) {
            // The warning names the missing annex and the one now in force.
            std::string missing = std::strcmp(c.name, "unknown annex") == 0 ? "Verschwunden" : std::string(99, 'V');
            EXPECT_NE(said.find("«" + missing + "»"), std::string::npos) << said;
            EXPECT_NE(said.find("«Deutschland»"), std::string::npos) << said;
        }
    }
    // The annex in force is loaded: the user annex's header variant.
    Read_Key(rows + key("Mein NAD"));
    EXPECT_EQ(NAD_Get_Variant(), 1);
    EXPECT_EQ(NAD_Get_Flag_Index(), 5);
}

TEST_F(Nad_Project, SetFromProjectRebuildsTheRegistryFirst) {
    // An annex file made after the last build is found.
    Kit_Write_File(dirs.User_File(2), Annex_Header(8, "Neu", 0));
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(NAD_Set_From_Project("Neu"), 1); });
    EXPECT_EQ(said, "");
    EXPECT_STREQ(NAD_Get_Name(), "Neu");
    EXPECT_EQ(NAD_Get_Flag_Index(), 8);
    // The current name handed back in is no unknown name.
    said = Kit_Stderr_Of([] { NAD_Set_From_Project(NAD_Get_Name()); });
    EXPECT_EQ(said, "");
    EXPECT_STREQ(NAD_Get_Name(), "Neu");
    said = Kit_Stderr_Of([] { NAD_Set_From_Project(nullptr); });
    EXPECT_EQ(said, "");
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
}

TEST_F(Nad_Project, KeyIsWrittenOnALineOfItsOwnAndReadsBack) {
    Kit_Stderr_Of([] { NAD_Set_From_Project("Mein NAD"); });
    std::string text = annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Write_Project_Key(f), 0); });
    EXPECT_EQ(text, std::string("\n\nACTIV_NADNAME\n\xAE") + "Mein NAD" + "\xAF\n");

    // Read back from a project that carries it after its own rows.
    Kit_Stderr_Of([] { NAD_Set_From_Project("Deutschland"); });
    EXPECT_EQ(Read_Key("57\n 1 2 3" + text), "");
    EXPECT_STREQ(NAD_Get_Name(), "Mein NAD");

    // A failed write says so.
    FILE* read_only = std::fopen(dirs.User_File(1).c_str(), "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(NAD_Write_Project_Key(read_only), 1);
    std::fclose(read_only);
    EXPECT_EQ(NAD_Write_Project_Key(nullptr), 1);
}

TEST_F(Nad_Project, ExportWritesTheAnnexInForce) {
    Kit_Stderr_Of([] { NAD_Set_From_Project("Deutschland"); });
    const std::string base = dirs.zozu.File("Wand");
    ASSERT_EQ(NAD_Write_Export_File(base.c_str()), 1);
    FILE* file = std::fopen((base + "_EC2.NAD").c_str(), "r");
    ASSERT_NE(file, nullptr);
    NAD_Record read{};
    NAD_Reset_Record(&read);
    EXPECT_EQ(NAD_Read_File(file, &read), 1);
    std::fclose(file);
    EXPECT_EQ(read.flag_index, 18);
    EXPECT_STREQ(read.name, "Deutschland");
    EXPECT_EQ(read.variant, 1);
    EXPECT_EQ(NAD_Compare_EC5(&read.ec5, NAD_Get_EC5()), 0);
    NAD_Free_EC1_Tables(&read.ec1);

    EXPECT_EQ(NAD_Write_Export_File(dirs.zozu.File("fehlt/Wand").c_str()), 0);
    EXPECT_EQ(NAD_Write_Export_File(nullptr), 0);
}

TEST_F(Nad_Project, GarbledProjectFilesPutARegisteredAnnexInForce) {
    const std::string text = "57\n 1 2\n\n\nACTIV_NADNAME\n" + cp437::From_Utf8("«Mein NAD»") + "\n";
    for (const std::string& garbled : annex_test::Mutations(text, 200)) {
        Read_Key(garbled);
        const std::string name = NAD_Get_Name();
        bool registered = false;
        for (int i = 0; i < NAD_List_Count(); ++i) registered = registered || name == NAD_List_Name(i);
        EXPECT_TRUE(registered) << name;
    }
}

}  // namespace
