// The check-type catalogue with a damaged type entry: one message that
// names the catalogue and the line, no type taken, the damage noted for the
// verdict and the chapters still read; the list's own ends (a chapter line,
// a closing text, the end of the file) give none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "platform/cp437.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"

namespace {

// Two types, a closing text, the colour table and the tree (UTF-8 here,
// CP437 on disk), line by line.
const std::vector<std::string> CATALOGUE = {
    "«»",                                 // 1
    "17 1 1 1 3 1 7 1 15 2 1",            // 2
    "«Biegung» «Biegenachweis» «HILFE»",  // 3
    "0 0 0",                              // 4
    "5 L 1 # 10 «Kästchen»",              // 5
    "-1",                                 // 6
    "1 2 0 «Stäbe»",                      // 7
    "1.0",                                // 8
    "",                                   // 9
    "18 1 3 3 2 2 6 4 1 1 2",             // 10
    "«Verformung» «» «»",                 // 11
    "0 0 0",                              // 12
    "-1",                                 // 13
    "1 6 0 «Querschnitte»",               // 14
    "1.0",                                // 15
    "",                                   // 16
    "Hier endet die Liste der Nachweistypen.",  // 17
    "#COLORS",                            // 18
    "1 10 20 30",                         // 19
    "#STRUCTURE",                         // 20
    "* «Holz» (1 1 1 1 1)",               // 21
    "{",                                  // 22
    "+ 17 (0 1 1 1 1)",                   // 23
    "}",                                  // 24
    "#",                                  // 25
};
constexpr int LAST_TYPE_END = 15, CLOSING_TEXT = 17;

class CatalogueDamage : public NchwCatalogue {
protected:
    // Lines 1 to line - 1, then the line cut after cut bytes (cut >= 0,
    // nothing after it) or replaced by the text (the rest follows).
    static std::string Text(int line, int cut, const char* replace) {
        std::string text;
        for (int i = 0; i < line - 1; ++i) text += CATALOGUE[static_cast<std::size_t>(i)] + "\n";
        const std::string& damaged = CATALOGUE[static_cast<std::size_t>(line - 1)];
        if (cut >= 0) return text + damaged.substr(0, static_cast<std::size_t>(cut));
        text += std::string(replace) + "\n";
        for (std::size_t i = static_cast<std::size_t>(line); i < CATALOGUE.size(); ++i) text += CATALOGUE[i] + "\n";
        return text;
    }

    static std::vector<int> Codes() {
        std::vector<int> codes;
        for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) codes.push_back(t->code);
        return codes;
    }

    static std::vector<nchw_factor_test::Recorded_Message> Format_Boxes() {
        std::vector<nchw_factor_test::Recorded_Message> boxes;
        for (const auto& m : Messages())
            if (m.kind == NCHW_MESSAGE_BOX && m.title == "Formatfehler") boxes.push_back(m);
        return boxes;
    }

    void Read(const std::string& utf8) {
        Nchw_Unload_Catalogue();
        nchw_factor_test::Messages().clear();
        Write_File(cp437::From_Utf8(utf8), "nachweis.def");
        Write_File("", "nachweis.val");
        ASSERT_EQ(Nchw_Read_Def_File(), 1);
    }
};

TEST_F(CatalogueDamage, ADamagedEntryIsNamedWithFileAndLineAndNoTypeIsTaken) {
    struct Case {
        const char* name;
        int line;
        int cut;
        const char* replace;
        std::vector<int> kept;  // read before the damage, and not taken
    };
    const std::vector<Case> cases = {
        {"numbers cut off", 10, 8, nullptr, {17}},
        {"name without guillemets", 11, -1, "Verformung «» «»", {17}},
        {"option without its closing bracket", 5, -1, "5 L 1 ( 2 «Kästchen»", {}},
        {"object kinds cut off", 14, 3, nullptr, {17}},
        {"factor garbled", 15, -1, "x", {17}},
        {"a closing text that begins with a number", CLOSING_TEXT, -1, "2 Typen stehen oben.", {17, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(Text(c.line, c.cut, c.replace));
        const auto boxes = Format_Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].lines,
                  (std::vector<std::string>{"Der Katalog der Nachweistypen",
                                            cp437::From_Utf8(Nchw_Data_File_Path(Nchw_Def_File_Name)),
                                            cp437::From_Utf8("ist ab Zeile " + std::to_string(c.line) +
                                                             " beschädigt."),
                                            "Die Nachweistypen davor wurden übernommen."_cp}));
        EXPECT_TRUE(Codes().empty()) << c.kept.size() << " read before";
        Nchw_Read_Damage damage;
        EXPECT_EQ(Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, &damage), 1);
        EXPECT_EQ(damage.line, c.line);
        // The chapters are still read when they are there.
        EXPECT_EQ(Nchw_Catalogue_Loaded, 1);
        if (c.cut < 0) {
            EXPECT_NE(Nchw_Type_Tree.child, nullptr);
        }
    }
}

TEST_F(CatalogueDamage, TheListsOwnEndsGiveNoMessage) {
    std::string whole, without_text, without_chapters;
    for (std::size_t i = 0; i < CATALOGUE.size(); ++i) {
        const std::string line = CATALOGUE[i] + "\n";
        whole += line;
        if (static_cast<int>(i) + 1 != CLOSING_TEXT) without_text += line;
        if (static_cast<int>(i) < LAST_TYPE_END) without_chapters += line;
    }
    const std::string without_last_newline = without_chapters.substr(0, without_chapters.size() - 1);
    for (const std::string& text : {whole, without_text, without_chapters, without_last_newline}) {
        Read(text);
        EXPECT_TRUE(Format_Boxes().empty());
        EXPECT_EQ(Codes(), (std::vector<int>{17, 18}));
        EXPECT_EQ(Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr), 0);
    }
}

}  // namespace
