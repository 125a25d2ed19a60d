// The short editors that the scrollable areas run over their fields: the
// value taken, the result that tells the caller to go on, the key that
// ended the edit, and the screen left as it was.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kit/files.h"
#include "platform/shortedit.h"
#include "screen_fixture.h"

namespace {

using ShortEditors = Screen;

TEST_F(ShortEditors, NumbersAreTakenAndTheEndingKeyDecidesTheResult) {
    pxFgc(Nearest_RGB_Color(30, 60, 90));
    pxRect(0, 0, 319, 239);
    std::vector<int> before;
    for (int x = 0; x < 320; ++x) before.push_back(Wt_Pixel(x, 60));
    struct Case {
        std::string script;
        double start, value;
        int result, key;
    } cases[] = {
        {"type 2,75\nkey Enter", 1.0, 2.75, 0, 13},
        {"type 14\nkey Tab", 1.0, 14.0, 1, 9},
        {"type 99\nkey Esc", 1.0, 1.0, 0, 27},
        {"type 5\nkey Down", 1.0, 5.0, 0, 336},
        {"type abc\nkey Enter", 3.5, 3.5, 0, 13},
        {"key Backspace\ntype 7\nkey Enter", 123.0, 7.0, 0, 13},
        {"key End\nkey Backspace\ntype 9\nkey Enter", 12.0, 12.09, 0, 13},  // " 12.00" without its last 0
        // German thousands or a decimal point? Refused, the value stays.
        {"type 1.000\nkey Enter", 3.5, 3.5, 0, 13},
        {"type 1,000\nkey Enter", 3.5, 1.0, 0, 13},
        {"type 1000\nkey Enter", 3.5, 1000.0, 0, 13},
        {"type 0.125\nkey Enter", 3.5, 0.125, 0, 13},
        {"type 1.5\nkey Enter", 3.5, 1.5, 0, 13},
        {"type 8\nclick 300 200", 1.0, 8.0, 0, 0},
    };
    for (const Case& c : cases) {
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(c.script + "\nwait 10\n", "t"), 0);
        double v = c.start;
        LAST_SHEET_EDIT_KEY = -1;
        EXPECT_EQ(Short_Edit_Float(40, 50, "%6.2f", &v), c.result) << c.script;
        EXPECT_DOUBLE_EQ(v, c.value) << c.script;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.script;
        std::vector<int> after;
        for (int x = 0; x < 320; ++x) after.push_back(Wt_Pixel(x, 60));
        EXPECT_EQ(after, before) << c.script;
    }
    // The click that ended the edit stays for the caller.
    RWB_Message m;
    InitRWBMessage(&m);
    EXPECT_EQ(GetRWBMessage(RWB_EV_LEFT_DOWN, &m), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(m.X, 300);
}

TEST_F(ShortEditors, TextsKeepToTheirCapacity) {
    char buffer[41] = "Wand";
    ASSERT_EQ(Wt_Load_Event_Script_Text("type Tafel Achse B 12\nkey Tab\nwait 10\n", "t"), 0);
    EXPECT_EQ(Short_Edit_Text(20, 20, buffer, 10, 0), 1);
    EXPECT_STREQ(buffer, "Tafel Achs");
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("type Tafel Achse B 12\nkey Enter\nwait 10\n", "t"), 0);
    Set_Short_Edit_Text_Scrollmode(40);
    EXPECT_EQ(Short_Edit_Text(20, 20, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "Tafel Achse B 12");
    // The scroll mode holds for one edit only.
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("key End\ntype 345678\nkey Esc\nwait 10\n", "t"), 0);
    EXPECT_EQ(Short_Edit_Text(20, 20, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "Tafel Achse B 12");
}

TEST(NumberText, ParsingAndFormattingUseTheCForm) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"12,5", true, 12.5}, {" -3.25 ", true, -3.25}, {"+7", true, 7}, {"1e3", true, 1000},
                 {"", false, 0},       {"  ", false, 0},         {"1-2", false, 0}, {"12,5,1", false, 0},
                 {"nan", false, 0},    {"-inf", false, 0},       {"infinity", false, 0}, {"1e999", false, 0}};
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(Wt_Parse_Number(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(Wt_Format_Number("%5.2f", 12.5), "12.50");
    EXPECT_EQ(Wt_Format_Number("%s", 1.0), "1");
    EXPECT_EQ(Wt_Format_Number("%f %f", 1.0), "1");
    EXPECT_EQ(Wt_Format_Number(nullptr, 2.5), "2.5");
    EXPECT_EQ(Wt_Format_Number("%4.0f cm%%", 3.0), "   3 cm%");
}

// Which typed texts read both as a German thousands form and as a decimal
// with a point: one to three digits (no leading zero), a point, exactly
// three digits, nothing else.
TEST(NumberText, AmbiguousThousandsForm) {
    struct Case {
        const char* text;
        bool ambiguous;
    } cases[] = {
        {"1.000", true},  {" 12.500 ", true}, {"-250.125", true}, {"+1.250", true}, {"999.999", true},
        {"1,000", false}, {"1.000,5", false}, {"1.00", false},    {"1.0000", false}, {"1000.000", false},
        {"0.125", false}, {"1.000.000", false}, {".125", false},  {"1.5", false},    {"", false},
        {"1.2e3", false}, {"abc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Wt_Number_Text_Ambiguous(c.text), c.ambiguous) << c.text;
    // The refusal names both readings, the decimal one written as the
    // program writes numbers (point, no trailing zeros), and never advises a
    // decimal comma.
    const std::pair<const char*, const char*> readings[] = {
        {"1.250", "\"1.250\" ist mehrdeutig: 1250 oder 1.25?"},
        {" 12.500 ", "\"12.500\" ist mehrdeutig: 12500 oder 12.5?"},
        {"-1.000", "\"-1.000\" ist mehrdeutig: -1000 oder -1?"},
        {"999.999", "\"999.999\" ist mehrdeutig: 999999 oder 999.999?"},
    };
    for (const auto& [typed, reading] : readings) {
        const std::string said = Kit_Stderr_Of([typed] { Wt_Refuse_Number_Text("Breite", typed, nullptr, "250.0"); });
        EXPECT_NE(said.find(std::string("Breite: ") + reading), std::string::npos) << said;
        EXPECT_NE(said.find("ein Komma gilt stets als Dezimalzeichen"), std::string::npos) << said;
        EXPECT_EQ(said.find("Dezimalkomma"), std::string::npos) << said;
    }
}

// German writing with thousands points that reads as one number only
// ("1.250,5" is 1250 + 0.5): the refusal says what the program would take
// and gives the same advice as for "1.250". Texts that are no such form
// keep the plain refusal.
TEST(NumberText, ThousandsFormGetsItsReadingAndTheAdvice) {
    const std::pair<const char*, const char*> forms[] = {
        {"1.250,5", "1250.5"},     {" 12.500,25 ", "12500.25"}, {"-1.000,75", "-1000.75"},
        {"1.000.000", "1000000"}, {"+2.500.000,5", "2500000.5"}, {"999.999,9", "999999.9"},
    };
    for (const auto& [typed, reading] : forms) {
        std::string got;
        EXPECT_TRUE(Wt_Number_Text_Thousands_Form(typed, &got)) << typed;
        EXPECT_EQ(got, reading) << typed;
        const std::string said = Kit_Stderr_Of([typed] { Wt_Refuse_Number_Text("Breite", typed, nullptr, "250.0"); });
        EXPECT_NE(said.find(std::string("gemeint ist wohl ") + reading + "?"), std::string::npos) << said;
        EXPECT_NE(said.find("Bitte ohne Tausenderpunkt eingeben; ein Komma gilt stets als Dezimalzeichen."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("ist keine Zahl"), std::string::npos) << said;
    }
    // Not the form: the ambiguous one, numbers the program reads, groups
    // of other sizes, a leading zero, a comma without digits, letters.
    for (const char* other : {"1.250", "1250,5", "1250.5", "1.25,5", "1.2500,5", "12.50.000", "0.250,5", "1.250,",
                              "1.250,5x", "1,250.5", "1.250.5", "", "abc", ".250,5"}) {
        EXPECT_FALSE(Wt_Number_Text_Thousands_Form(other, nullptr)) << other;
    }
    const std::string plain = Kit_Stderr_Of([] { Wt_Refuse_Number_Text("Breite", "1.250.5", nullptr, "250.0"); });
    EXPECT_NE(plain.find("Breite: \"1.250.5\" ist keine Zahl."), std::string::npos) << plain;
}

}  // namespace
