// User-defined extremisation rules: the rule index, which lists a choice
// leaves usable, the ticks taken from a rule's rows and the standard ticks,
// storing the choices with new rows, the sheet cancelled or confirmed, and
// the menu of the selection handlers on a right press in the list, and the
// picture of the standard button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/factors/headless_screen.h"
#include "kit/files.h"
#include "platform/bitmap.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_selection.h"
#include "nachweise/checks/nchw_userextr.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "tests/platform/screen_fixture.h"

namespace {

using nchw_factor_test::Add_Actions;

using UserExtr = NchwFactors;

// The headless screen with the program's pictures, no sheet open, no events.
void Start_Sheet_Screen() {
    Start_Headless_Screen();
    static bool pictures = false;
    if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
    pictures = true;
    Init_Prop_Sheets();
    Wt_Events_Reset();
    Wt_Set_Close_Ends_Process(0);
}

TEST(UserExtrChoices, RuleIndexAndUsableLists) {
    const int codes[][2] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}, {0, 0}, {3, 0}, {64, 0}};
    for (const auto& c : codes) EXPECT_EQ(Nchw_Rule_Index(c[0]), c[1]) << c[0];
    // DIN 18800 (index 2) greys the check-kind, combination and gamma lists.
    EXPECT_FALSE(Nchw_User_Extr_Check_Kind_Usable(2));
    EXPECT_FALSE(Nchw_User_Extr_Combination_Usable(2, 1));
    EXPECT_FALSE(Nchw_User_Extr_Gamma_Usable(2, 0));
    // Eurocode serviceability: the combination kind only; DIN 1055-100 ULS: gamma.
    EXPECT_TRUE(Nchw_User_Extr_Check_Kind_Usable(1));
    EXPECT_TRUE(Nchw_User_Extr_Combination_Usable(1, 1));
    EXPECT_FALSE(Nchw_User_Extr_Gamma_Usable(1, 0));
    EXPECT_TRUE(Nchw_User_Extr_Gamma_Usable(0, 0));
    EXPECT_FALSE(Nchw_User_Extr_Gamma_Usable(0, 1));
}

// Actions 1 permanent, 2 snow, 3 accidental, 4 seismic; load cases 11, 12
// of action 1 and 21 of action 2.
void Fill() {
    Add_Actions({{1, 1, 0, 0}, {2, 2, 6, 0}, {3, 99, 0, 0}, {4, 100, 0, 0}});
    Nchw_Reset_Loadcase_Table(3);
    Nchw_Add_Loadcase_Item(11, "LF 11", 0, 0);
    Nchw_Add_Loadcase_Item(12, "LF 12", 0, 0);
    Nchw_Add_Loadcase_Item(21, "LF 21", 1, 0);
}

// The check's type allows the rules of the mask, both check kinds and all
// combination kinds.
void Allow_Rules(Nchw_Check* check, int rule_mask) {
    check->type->rule_mask = rule_mask;
    check->type->check_kind = 3;
    check->type->combination_mask = 7;
}

Nchw_Extr Rule_With_Rows(int basis, std::initializer_list<int> numbers) {
    Nchw_Extr rule{};
    rule.basis[0] = rule.basis[1] = basis;
    rule.rule[0] = rule.rule[1] = 2;
    rule.check_kind[0] = rule.check_kind[1] = 1;
    rule.row_count = static_cast<int>(numbers.size());
    rule.rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(numbers.size(), sizeof(Nchw_Factor_Record)));
    int i = 0;
    for (int n : numbers) rule.rows[i++].number = n;
    return rule;
}

TEST_F(UserExtr, TicksFromTheRowsAndStandardTicks) {
    Fill();
    Nchw_Action_Table.rows[3].selected = 1;
    Nchw_Extr by_cases = Rule_With_Rows(1, {12});
    Nchw_User_Extr_Initial_Ticks(&by_cases);
    const int actions_1[] = {1, 0, 0, 0}, cases_1[] = {0, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Action_Table.rows[i].selected, actions_1[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, cases_1[i]) << i;

    Nchw_Extr by_actions = Rule_With_Rows(0, {2, 4});
    Nchw_User_Extr_Initial_Ticks(&by_actions);
    const int actions_0[] = {0, 1, 0, 1}, cases_0[] = {0, 0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Action_Table.rows[i].selected, actions_0[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, cases_0[i]) << i;

    // Accidental and seismic actions unticked, all others ticked.
    Nchw_User_Extr_Standard_Ticks();
    const int standard[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Action_Table.rows[i].selected, standard[i]) << i;
    Nchw_Free_Block(by_cases.rows);
    Nchw_Free_Block(by_actions.rows);
}

TEST_F(UserExtr, StoreSetsFirstCopiesAndReplacesTheRows) {
    Fill();
    Nchw_Check* check = Make_Check(221, 2, 1, 0);
    Nchw_Extr rule = Rule_With_Rows(0, {1, 2, 3});
    rule.combination_kind[1] = 4;
    for (int i = 0; i < 4; ++i) Nchw_Action_Table.rows[i].selected = i < 2;
    // Eurocode, actions, serviceability, quasi-permanent.
    Nchw_Store_User_Extr(check, &rule, 1, 0, 1, 2, 0);
    EXPECT_EQ(rule.rule[0], 2);
    EXPECT_EQ(rule.check_kind[0], 2);
    EXPECT_EQ(rule.combination_kind[0], 4);
    EXPECT_EQ(rule.combination_kind[1], 4);
    ASSERT_EQ(rule.row_count, 2);
    EXPECT_EQ(rule.rows[0].number, 1);
    EXPECT_EQ(rule.rows[1].number, 2);
    // Index 0 stores 1 for the check and combination kinds; nothing ticked:
    // no rows.
    for (int i = 0; i < 4; ++i) Nchw_Action_Table.rows[i].selected = 0;
    Nchw_Store_User_Extr(check, &rule, 0, 0, 0, 0, 1);
    EXPECT_EQ(rule.rule[0], 1);
    EXPECT_EQ(rule.check_kind[0], 1);
    EXPECT_EQ(rule.combination_kind[0], 1);
    EXPECT_EQ(rule.gamma_set[0], 1);
    EXPECT_EQ(rule.row_count, 0);
    EXPECT_EQ(rule.rows, nullptr);
}

TEST_F(UserExtr, SheetCancelKeepsTheRuleAndGenerateStoresIt) {
    Start_Sheet_Screen();
    Fill();
    Nchw_Check* check = Make_Check(221, 2, 1, 0);
    Allow_Rules(check, 1 | 2);
    Nchw_Extr rule = Rule_With_Rows(0, {1, 2});
    rule.rule[0] = 2;
    rule.combination_kind[0] = 0;

    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 100\nkey Esc\n", "abbrechen"), 0);
    EXPECT_EQ(Nchw_Generate_User_Extr_Dialog(check, &rule), 0);
    EXPECT_EQ(rule.row_count, 2);
    EXPECT_EQ(rule.rule[0], 2);
    EXPECT_EQ(rule.combination_kind[0], 0);

    // Generate with actions 1 and 2 ticked from the rows.
    const int x1 = NPIXEL_X / 2 - 296, y1 = NPIXEL_Y / 2 - 218;
    char script[96];
    std::snprintf(script, sizeof script, "wait 100\nclick %d %d\nwait 100\n", x1 + 290 + 20, y1 + 366 + 10);
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "erzeugen"), 0);
    EXPECT_EQ(Nchw_Generate_User_Extr_Dialog(check, &rule), 0);
    ASSERT_EQ(rule.row_count, 2);
    EXPECT_EQ(rule.rows[0].number, 1);
    EXPECT_EQ(rule.rows[1].number, 2);
    EXPECT_EQ(rule.check_kind[0], 1);
    EXPECT_EQ(rule.combination_kind[0], 1);  // stored: index 0 gives 1
    Nchw_Free_Block(rule.rows);
    Wt_Load_Event_Script_Text("", "leer");
}

// The sheet's own clicks: DIN 18800 greys the check-kind list (a click on
// it changes nothing), a rule the type forbids is refused with the hint and
// the previous rule comes back, the standard button takes the rule in force
// and ticks every action but the accidental and seismic ones.
TEST_F(UserExtr, SheetGreysRefusesAndSetsTheStandard) {
    Start_Sheet_Screen();
    Fill();
    Nchw_Check* check = Make_Check(221, 2, 1, 0);
    Allow_Rules(check, 1 | 2 | 4);
    const int x1 = NPIXEL_X / 2 - 296, y1 = NPIXEL_Y / 2 - 218;
    auto Click = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; };
    auto Rule_Row = [&](int k) { return Click(x1 + 40, y1 + 40 + 16 * k + 9); };
    auto Kind_Row = [&](int k) { return Click(x1 + 40, y1 + 220 + 16 * k + 9); };
    const std::string generate = Click(x1 + 290 + 20, y1 + 366 + 10);
    const std::string standard = Click(x1 + 290 + 12, y1 + 336 + 10);
    struct Case {
        const char* name;
        std::string script;
        int rule, check_kind;
        std::vector<int> rows;  // the numbers of the rows built
        bool hint;
    } cases[] = {
        // Eurocode serviceability chosen, then DIN 18800: the check kind goes
        // back to greyed, a click on it is ignored; index 1 stays and gives 2.
        {"din18800", Kind_Row(1) + Rule_Row(2) + Kind_Row(0) + generate, 4, 2, {3}, false},
        // DIN 1072 is red: the hint, Eurocode again.
        {"verboten", Rule_Row(4) + generate, 2, 1, {3}, true},
        // DIN 18800, then the standard: Eurocode, the second copies' check
        // kind, actions 1 and 2 ticked, 3 (accidental) and 4 (seismic) not.
        {"standard", Rule_Row(2) + standard + generate, 2, 1, {1, 2}, false},
    };
    for (const Case& c : cases) {
        Nchw_Extr rule = Rule_With_Rows(0, {3});
        rule.rule[0] = rule.rule[1] = 2;
        rule.check_kind[0] = rule.check_kind[1] = 1;
        ASSERT_EQ(Wt_Load_Event_Script_Text("wait 100\n" + c.script + "wait 100\n", c.name), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Nchw_Generate_User_Extr_Dialog(check, &rule), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rule.rule[0], c.rule) << c.name;
        EXPECT_EQ(rule.check_kind[0], c.check_kind) << c.name;
        std::vector<int> rows;
        for (int i = 0; i < rule.row_count; ++i) rows.push_back(rule.rows[i].number);
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(said.find("Rot dargestellte Listenelemente") != std::string::npos, c.hint) << c.name << said;
        Nchw_Free_Block(rule.rows);
    }
    Wt_Load_Event_Script_Text("", "leer");
}

// A right press in the selection list opens the menu "alle auswählen",
// "alle abwählen", "invertieren"; the chosen handler sets the ticks of the
// basis shown and redraws the list in this sheet's list area; Esc closes
// the menu and changes nothing. The ticks stay after the sheet is
// cancelled by Esc with the pointer still on the first entry, which that
// key does not toggle.
TEST_F(UserExtr, RightPressOpensTheSelectionMenu) {
    Start_Sheet_Screen();
    Fill();
    Nchw_Check* check = Make_Check(221, 2, 1, 0);
    Allow_Rules(check, 1 | 2);
    const int x1 = NPIXEL_X / 2 - 296, y1 = NPIXEL_Y / 2 - 218;
    // Text position of entry k of the list's first column.
    auto Ex = [&]() { return x1 + NCHW_LIST_AREA_X1 + 30; };
    auto Ey = [&](int k) { return y1 + NCHW_LIST_AREA_Y1 + 21 + NCHW_LIST_ROW_HEIGHT * k; };
    const Kit_Scratch scratch("nchw_userextr");
    const std::string shot = scratch.File("menu.png");
    struct Case {
        const char* name;
        int basis;
        const char* keys;  // in the menu
        std::vector<int> actions, cases;
        int generate;  // 1: the generate button, rows from the ticks
        std::vector<int> rows;
    } cases[] = {
        // Basis 0, action 1 ticked from the rows and with it its load cases
        // 11 and 12, which the handlers of the action list leave alone.
        {"alle", 0, "key Down\nkey Enter\n", {1, 1, 1, 1}, {1, 1, 0}, 0, {}},
        {"keine", 0, "key Down\nkey Down\nkey Enter\n", {0, 0, 0, 0}, {1, 1, 0}, 0, {}},
        {"invertiert", 0, "key Down\nkey Down\nkey Down\nkey Enter\n", {0, 1, 1, 1}, {1, 1, 0}, 0, {}},
        {"esc", 0, "key Esc\n", {1, 0, 0, 0}, {1, 1, 0}, 0, {}},
        // Basis 1, load case 12 ticked: the load cases are inverted, the
        // actions kept; generated, the rule takes load cases 11 and 21.
        {"lastfaelle", 1, "key Down\nkey Down\nkey Down\nkey Enter\n", {1, 0, 0, 0}, {1, 0, 1}, 1, {11, 21}},
    };
    const std::uint32_t ticked = Wt_Palette_Rgb(Nearest_Color_Index(160, 224, 128));
    const std::uint32_t plain = Wt_Palette_Rgb(Nearest_Color_Index(255, 251, 240));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nchw_Extr rule = Rule_With_Rows(c.basis, {c.basis == 1 ? 12 : 1});
        char press[96];
        std::snprintf(press, sizeof press, "click %d %d right\nwait 100\n", Ex() + 10, Ey(0) - 4);
        char generate[64];
        std::snprintf(generate, sizeof generate, "click %d %d\nwait 100\n", x1 + 290 + 20, y1 + 366 + 10);
        const std::string script = std::string("wait 100\n") + press + c.keys + "wait 100\nsnapshot " + shot +
                                   "\n" + (c.generate ? std::string(generate) : std::string("key Esc\n"));
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, c.name), 0);
        std::remove(shot.c_str());
        EXPECT_EQ(Nchw_Generate_User_Extr_Dialog(check, &rule), 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Action_Table.rows[i].selected, c.actions[i]) << "action " << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, c.cases[i]) << "case " << i;
        std::vector<int> rows;
        for (int i = 0; i < rule.row_count; ++i) rows.push_back(rule.rows[i].number);
        if (c.generate) {
            EXPECT_EQ(rows, c.rows);
        } else {
            EXPECT_EQ(rows, std::vector<int>{c.basis == 1 ? 12 : 1});  // cancelled: the rows stay
        }
        // The list was redrawn where the sheet shows it: each box of the
        // first column in the colour of its tick, the menu gone.
        int w = 0, h = 0;
        const std::vector<std::uint32_t> pixels = Read_Png(shot, &w, &h);
        ASSERT_EQ(w, NPIXEL_X);
        const std::vector<int>& shown = c.basis == 1 ? c.cases : c.actions;
        for (size_t k = 0; k < shown.size(); ++k) {
            const std::uint32_t box = pixels[static_cast<size_t>(Ey(static_cast<int>(k)) + 2) * w + Ex() - 17];
            EXPECT_EQ(box, shown[k] ? ticked : plain) << "entry " << k;
        }
        Nchw_Free_Block(rule.rows);
    }
    Wt_Load_Event_Script_Text("", "leer");
}

// The standard button shows its picture: inside its face, below the raised
// edge, a good number of pixels differ from the face colour.
TEST_F(UserExtr, StandardButtonCarriesAPicture) {
    Start_Sheet_Screen();
    Fill();
    Nchw_Check* check = Make_Check(221, 2, 1, 0);
    Allow_Rules(check, 1 | 2);
    Nchw_Extr rule = Rule_With_Rows(0, {1});
    rule.rule[0] = 2;
    const int x1 = NPIXEL_X / 2 - 296, y1 = NPIXEL_Y / 2 - 218;
    const Kit_Scratch scratch("nchw_standard");
    const std::string shot = scratch.File("standard.png");
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 100\nsnapshot " + shot + "\nkey Esc\n", "standard"), 0);
    EXPECT_EQ(Nchw_Generate_User_Extr_Dialog(check, &rule), 0);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> pixels = Read_Png(shot, &w, &h);
    ASSERT_EQ(w, NPIXEL_X);
    const int bx = x1 + 290, by = y1 + 336;  // the button's top left, 36 x 25
    const std::uint32_t face = pixels[static_cast<size_t>(by + 3) * w + bx + 3];
    int drawn = 0;
    for (int y = by + 3; y < by + 22; ++y)
        for (int x = bx + 3; x < bx + 33; ++x) drawn += pixels[static_cast<size_t>(y) * w + x] != face;
    EXPECT_GT(drawn, 40);
    EXPECT_NE(Nchw_Standard_Button_Picture(), nullptr);
    Nchw_Free_Block(rule.rows);
    Wt_Load_Event_Script_Text("", "leer");
}

// The picture beside the selection list: it fits the place the sheets
// leave for it (89 x 92 below the list, left of the standard button), its
// corners are the transparent grey and the paper is not.
TEST(UserExtrPicture, FitsItsPlaceWithTheTransparentGrey) {
    Wt_Bitmap picture;
    ASSERT_EQ(Wt_Read_Bmp(WT_SOURCE_DIR "/data/bitmaps/nchwexud.bmp", &picture), WT_BMP_OK);
    EXPECT_LE(picture.width, 89);
    EXPECT_LE(picture.height, 92);
    EXPECT_GE(picture.width, 60);
    EXPECT_GE(picture.height, 60);
    const std::uint32_t key = 0xC0C0C0;
    auto At = [&](int x, int y) { return picture.rgb[static_cast<std::size_t>(y * picture.width + x)]; };
    EXPECT_EQ(At(0, 0), key);
    EXPECT_EQ(At(picture.width - 1, 0), key);
    EXPECT_EQ(At(0, picture.height - 1), key);
    EXPECT_NE(At(picture.width / 2, picture.height / 2), key);
}

}  // namespace
