// Help of the checks library: reading the shipped catalogue adds the help
// file it names, and that file holds a section for every topic the checks
// library's sheets ask for and for every check type of the catalogue. A
// catalogue naming no help file or a missing one adds nothing.
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "nachweise/checks/nchw_types.h"
#include "kit/files.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/helpview.h"

namespace {

class CheckHelp : public NchwCatalogue {
protected:
    void SetUp() override {
        NchwCatalogue::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        NchwCatalogue::TearDown();
    }
    // The catalogue as the base resets it; no help file set and none
    // appended: only what a test adds counts.
    static void Reset() {
        NchwCatalogue::Reset();
        Init_Helpview(nullptr, nullptr);
    }
};

std::string Trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The topics the sheets of the checks library pass to the help viewer.
const char* const Sheet_Topics[] = {
    "XNCHW_GLOBAL",     // management sheet, general settings, type selection
    "XNCHW_NEWNCHW",    // adding a check (catalogue without a type tree)
    "XNCHW_NEWEXTR",    // adding an extremisation rule
    "XNCHW_NEWLKOM",    // adding a load collective
    "XNCHW_OBJSELECT",  // object selection of a check
    "XNCHW_UDEFEXTR",   // user-defined extremisation rules
    "XNCHW_UDEFLKOM",   // assisted load-collective tables
    "LKOM_GENERATION",  // generation dialog and its adoption sheet
};

TEST_F(CheckHelp, ShippedCatalogueBringsTheHelpOfEverySheetAndType) {
    Set_CurOb_Privat_Datapath(WT_SOURCE_DIR "/data");
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    ASSERT_NE(Nchw_Check_Type_List.head, nullptr);

    std::set<std::string> topics(std::begin(Sheet_Topics), std::end(Sheet_Topics));
    for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next) {
        EXPECT_FALSE(Trimmed(t->help_topic).empty()) << t->code;
        topics.insert(Trimmed(t->help_topic));
    }
    for (const std::string& topic : topics) {
        Help_Section s;
        ASSERT_TRUE(Help_Find(topic.c_str(), &s)) << topic;
        EXPECT_EQ(s.key, topic);  // found as written, not only without regard to case
        EXPECT_NE(s.title, s.key) << topic;
        EXPECT_GE(s.lines.size(), 5u) << topic;
    }
    EXPECT_FALSE(Help_Find("XNCHW_GIBT_ES_NICHT", nullptr));
}

// Each topic has one section: a second one with the same key would never be
// shown. Lines fit the viewer's width.
TEST_F(CheckHelp, HelpFileHoldsEachTopicOnce) {
    const std::string bytes = Kit_Read_File(WT_SOURCE_DIR "/data/NACHWEIS.HLP");
    ASSERT_FALSE(bytes.empty());
    std::set<std::string> keys;
    for (const Help_Section& s : Help_Parse(bytes)) {
        EXPECT_TRUE(keys.insert(s.key).second) << s.key;
        for (const std::string& line : s.lines) EXPECT_LE(line.size(), 72u) << s.key << ": " << line;
    }
    for (const char* topic : Sheet_Topics) EXPECT_EQ(keys.count(topic), 1u) << topic;
}

// The catalogue's first item names the help file: empty adds none, a missing
// file adds none and the catalogue still reads.
TEST_F(CheckHelp, CatalogueWithoutOrWithMissingHelpFile) {
    const std::string type = "17 4 1 1 1 1 0 0 1 1 1 \xaeT\xaf \xae\xaf \xaeXNCHW_GLOBAL\xaf 0 0 0 -1 0 1.0\n";
    for (const char* first : {"\xae\xaf", "\xae" "FEHLT.HLP\xaf"}) {
        Reset();
        Write_File(std::string(first) + "\n" + type, "nachweis.def");
        ASSERT_EQ(Nchw_Read_Def_File(), 1) << first;
        ASSERT_NE(Nchw_Find_Check_Type(17), nullptr) << first;
        EXPECT_FALSE(Help_Find("XNCHW_GLOBAL", nullptr)) << first;
    }
    // The same catalogue with the help file beside it.
    Reset();
    Write_File("[XNCHW_GLOBAL] Nachweise\nText\n", "nachweis.hlp");
    Write_File("\xaeNACHWEIS.HLP\xaf\n" + type, "nachweis.def");
    ASSERT_EQ(Nchw_Read_Def_File(), 1);
    Help_Section s;
    ASSERT_TRUE(Help_Find("XNCHW_GLOBAL", &s));
    EXPECT_EQ(s.lines, std::vector<std::string>{"Text"});
}

}  // namespace
