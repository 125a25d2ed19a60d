// Assisted collective tables: the choices and ticks a collective gives at
// opening, storing into the values in force with the assisted rows, the
// sheet cancelled, confirmed and refusing a forbidden rule, and the size,
// titles and opening of the overview of a check's collectives, and the
// picture of the standard button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/factors/headless_screen.h"
#include "kit/files.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_assisted.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_lkom_table.h"
#include "nachweise/checks/nchw_selection.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "tests/platform/screen_fixture.h"

namespace {

class LkomTable : public NchwFactors {
protected:
    void SetUp() override {
        NchwFactors::SetUp();
        saved_mode_ = Lkom_Calc_Mode;
        Lkom_Calc_Mode = 1;
        // Actions: G permanent, Q category A, Q category C (table positions 0..2).
        nchw_factor_test::Add_Actions({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 2, 1, 0}});
        Nchw_Reset_Loadcase_Table(4);
        Nchw_Add_Loadcase_Item(11, "Eigengewicht", 0, 0);
        Nchw_Add_Loadcase_Item(12, "Ausbau", 0, 0);
        Nchw_Add_Loadcase_Item(21, "Nutzlast A", 1, 0);
        Nchw_Add_Loadcase_Item(31, "Nutzlast C", 2, 0);
        Nchw_Reset_Imperfection_Table(2);
        Nchw_Add_Imperfection_Item(1, "Schiefstellung x");
        Nchw_Add_Imperfection_Item(2, "Schiefstellung y");
        check = Make_Check(210, 2, 1, 1);
        Nchw_Check_Type* type = check->type;
        type->lkom_mask = 2 | 4;  // modes 1 and 2
        type->rule_mask = 1 | 2 | 32;
        type->check_kind = 3;
        type->combination_mask = 7;
        type->calculation_mode = 1;
        type->characteristic_factor = 1.0;
        check->number = 4;
        std::snprintf(check->name, sizeof check->name, "%-50s", "Biegung");
    }
    void TearDown() override {
        Lkom_Calc_Mode = saved_mode_;
        Nchw_Assist_Check = nullptr;
        NchwFactors::TearDown();
    }
    // A collective of the check with rows for the numbers (unfavourable
    // flags as given), each setting in both copies.
    Nchw_Lkom* Collective(std::vector<std::pair<int, int>> rows, int rule = 2, int leading = 0) {
        Nchw_Lkom* k = Nchw_Create_Lkom(check);
        ++check->lkom_count;
        std::snprintf(k->name, sizeof k->name, "%-30s", "Lastkollektiv 1");
        k->rule[0] = k->rule[1] = rule;
        k->leading[0] = k->leading[1] = leading;
        k->check_kind[0] = k->check_kind[1] = 1;
        k->combination_kind[0] = k->combination_kind[1] = 1;
        k->entry_count = static_cast<int>(rows.size());
        k->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(rows.size() + 1, sizeof(Nchw_Lkom_Entry)));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            k->entries[i].loadcase = rows[i].first;
            k->entries[i].unfavourable = rows[i].second;
            k->entries[i].factor_1 = k->entries[i].factor_2 = k->entries[i].total = 1.0;
        }
        return k;
    }
    Nchw_Check* check = nullptr;

private:
    int saved_mode_ = 0;
};

TEST_F(LkomTable, InitialChoiceAndTicksFromTheCollective) {
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        Nchw_Loadcase_Table.rows[i].selected = 1;
        Nchw_Loadcase_Table.rows[i].unfavourable = 0;
    }
    Nchw_Imperfection_Table.rows[0].selected = 1;
    Nchw_Lkom* k = Collective({{11, 0}, {31, 1}, {-2, 1}}, 2, 2);
    k->check_kind[0] = 2;
    k->combination_kind[0] = 4;
    k->gamma_set[0] = 2;

    Lkom_Calc_Mode = 2;
    Nchw_Lkom_Table_Initial_Ticks(k);
    const int selected[] = {1, 0, 0, 1}, unfavourable[] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, selected[i]) << i;
        EXPECT_EQ(Nchw_Loadcase_Table.rows[i].unfavourable, unfavourable[i]) << i;
    }
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].selected, 0);
    EXPECT_EQ(Nchw_Imperfection_Table.rows[1].selected, 1);
    // Outside mode 2 the imperfections keep their ticks.
    Lkom_Calc_Mode = 1;
    Nchw_Imperfection_Table.rows[0].selected = 1;
    Nchw_Lkom_Table_Initial_Ticks(k);
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].selected, 1);

    // Eurocode, leading action at table position 2: the second entry of the
    // variable actions; serviceability, quasi-permanent, gamma set 2.
    Nchw_Lkom_Table_Choice c = Nchw_Lkom_Table_Initial_Choice(k);
    EXPECT_EQ(c.rule_index, 1);
    EXPECT_EQ(c.leading_entry, 1);
    EXPECT_EQ(c.din18800_entry, 0);
    EXPECT_EQ(c.check_kind_index, 1);
    EXPECT_EQ(c.combination_index, 2);
    EXPECT_EQ(c.gamma_set, 2);
    // DIN 18800: the leading value is the secondary-combination switch.
    k->rule[0] = 4;
    k->leading[0] = 1;
    c = Nchw_Lkom_Table_Initial_Choice(k);
    EXPECT_EQ(c.rule_index, 2);
    EXPECT_EQ(c.din18800_entry, 1);
    EXPECT_EQ(c.leading_entry, 0);
    // A leading value no variable action has: the first entry.
    k->rule[0] = 1;
    k->leading[0] = 0;
    EXPECT_EQ(Nchw_Lkom_Table_Initial_Choice(k).leading_entry, 0);
}

TEST_F(LkomTable, StoreSetsTheValuesInForceAndBuildsTheRows) {
    Nchw_Lkom* k = Collective({{12, 1}}, 1, 0);
    k->check_kind[1] = 1;
    k->combination_kind[1] = 1;
    for (int i = 0; i < 4; ++i) Nchw_Loadcase_Table.rows[i].selected = i != 1;
    // Eurocode, serviceability, quasi-permanent: G 1.0, psi_2 0.3 and 0.6.
    Nchw_Lkom_Table_Choice c{1, 1, 0, 1, 2, 0};
    EXPECT_EQ(Nchw_Store_Lkom_Table(check->type, k, c), 1);
    EXPECT_EQ(k->rule[0], 2);
    EXPECT_EQ(k->leading[0], 2);
    EXPECT_EQ(k->check_kind[0], 2);
    EXPECT_EQ(k->combination_kind[0], 4);
    // The copies stay.
    EXPECT_EQ(k->rule[1], 1);
    EXPECT_EQ(k->leading[1], 0);
    EXPECT_EQ(k->check_kind[1], 1);
    EXPECT_EQ(k->combination_kind[1], 1);
    EXPECT_EQ(Nchw_Assist_Check, nullptr);
    ASSERT_EQ(k->entry_count, 3);
    const int numbers[] = {11, 21, 31};
    const double totals[] = {1.0, 0.3, 0.6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k->entries[i].loadcase, numbers[i]) << i;
        EXPECT_NEAR(k->entries[i].total, totals[i], 1e-12) << i;
    }

    // Index 0 stores 1 for check and combination kind; DIN 18800 stores
    // its switch as the leading value.
    EXPECT_EQ(Nchw_Store_Lkom_Table(check->type, k, Nchw_Lkom_Table_Choice{2, 1, 1, 0, 0, 1}), 1);
    EXPECT_EQ(k->rule[0], 4);
    EXPECT_EQ(k->leading[0], 1);
    EXPECT_EQ(k->check_kind[0], 1);
    EXPECT_EQ(k->combination_kind[0], 1);
    EXPECT_EQ(k->gamma_set[0], 1);
    // Bridge rules keep the chosen action's table position.
    Nchw_Store_Lkom_Table(check->type, k, Nchw_Lkom_Table_Choice{5, 0, 1, 0, 0, 0});
    EXPECT_EQ(k->leading[0], 1);

    // The type allows no collectives in this mode: the old rows go, none come.
    check->type->lkom_mask = 4;
    EXPECT_EQ(Nchw_Store_Lkom_Table(check->type, k, c), 0);
    EXPECT_EQ(k->entries, nullptr);
    EXPECT_EQ(k->entry_count, 0);
}

class LkomTableSheet : public LkomTable {
protected:
    void SetUp() override {
        LkomTable::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
        LkomTable::TearDown();
    }
    // A click at the sheet position (with the button named, else left).
    static std::string Click(std::pair<int, int> at, const char* button = "") {
        const int x1 = NPIXEL_X / 2 - NCHW_LTAB_WIDTH / 2, y1 = NPIXEL_Y / 2 - NCHW_LTAB_HEIGHT / 2;
        char line[64];
        std::snprintf(line, sizeof line, "click %d %d %s\nwait 100\n", x1 + at.first, y1 + at.second, button);
        return line;
    }
    // Runs the sheet with the script, ended by the create button or Esc.
    int Run(const std::string& body, bool create) {
        const std::string script = "wait 100\n" + body + (create ? Click({490, 352}) : std::string("key Esc\n"));
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "Lastkollektiv-Tabelle"), 0);
        return Nchw_Create_Lkom_Table_Dialog(check->type, current);
    }
    // A row of the rule list; an entry of the selection list's first column.
    static std::pair<int, int> Rule_Row(int row) { return {16 + 30, 46 + 2 + 16 * row + 8}; }
    static std::pair<int, int> List_Entry(int row) { return {193 + 40, 68 + 21 + 16 * row - 4}; }
    Nchw_Lkom* current = nullptr;
};

TEST_F(LkomTableSheet, CancelChangesNothingAndCreateFillsTheCollective) {
    // Eurocode ultimate limit state, Q category C leading.
    current = Collective({{11, 1}, {21, 1}, {31, 1}}, 2, 2);
    Nchw_Lkom_Entry* old_rows = current->entries;
    EXPECT_EQ(Run(Click(Rule_Row(0)), false), 0);
    EXPECT_EQ(current->entries, old_rows);
    EXPECT_EQ(current->entry_count, 3);
    EXPECT_EQ(current->rule[0], 2);

    // Create with the ticks the rows gave: G 1.35, Q(A) 0.7 x 1.5, Q(C) 1.0 x 1.5.
    EXPECT_EQ(Run("", true), 1);
    EXPECT_EQ(current->rule[0], 2);
    EXPECT_EQ(current->leading[0], 2);
    ASSERT_EQ(current->entry_count, 3);
    const double totals[] = {1.35, 1.05, 1.5};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(current->entries[i].total, totals[i], 1e-12) << i;
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].selected, 0);
}

TEST_F(LkomTableSheet, ForbiddenRuleIsRefusedAndAllowedRuleTaken) {
    current = Collective({{11, 1}}, 2, 2);
    // DIN 18800 (row 2) is red: the hint, and Eurocode stays.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(Click(Rule_Row(2)), true), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("nicht erlaubt!"), std::string::npos) << said;
    EXPECT_EQ(current->rule[0], 2);
    // DIN 1055-100 (row 0) is allowed and stored.
    Nchw_List_Table_Kind = 0;
    EXPECT_EQ(Run(Click(Rule_Row(0)), true), 1);
    EXPECT_EQ(current->rule[0], 1);
    EXPECT_EQ(current->rule[1], 2);
    // Choosing "DIN 1072" hid the symbols only while the sheet was open.
    check->type->rule_mask |= 16;
    EXPECT_EQ(Run(Click(Rule_Row(4)), false), 0);
    EXPECT_EQ(Nchw_List_Table_Kind, 0);
}

TEST_F(LkomTableSheet, ListClickStandardButtonAndSelectionMenu) {
    current = Collective({{11, 1}}, 2, 0);
    current->check_kind[0] = 2;
    current->check_kind[1] = 1;
    // A click ticks load case 21; the standard button brings the type's
    // check kind back and keeps the ticks.
    EXPECT_EQ(Run(Click(List_Entry(2)) + Click({295, 367}), true), 1);
    EXPECT_EQ(current->check_kind[0], 1);
    ASSERT_EQ(current->entry_count, 2);
    EXPECT_EQ(current->entries[1].loadcase, 21);
    // The menu of a right press: "alle abwählen" leaves nothing ticked.
    EXPECT_EQ(Run(Click(List_Entry(5), "right") + "key Down\nkey Down\nkey Enter\nwait 100\n", true), 0);
    EXPECT_EQ(current->entry_count, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, 0) << i;
}

// The standard button ("auf Standard setzen") shows its picture: inside its
// face, below the raised edge, a good number of pixels differ from the face
// colour.
TEST_F(LkomTableSheet, StandardButtonCarriesAPicture) {
    current = Collective({{11, 1}}, 2, 0);
    const Kit_Scratch scratch("nchw_ltab");
    const std::string shot = scratch.File("standard.png");
    Run("snapshot " + shot + "\n", false);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> pixels = Read_Png(shot, &w, &h);
    ASSERT_EQ(w, NPIXEL_X);
    const int bx = NPIXEL_X / 2 - NCHW_LTAB_WIDTH / 2 + 290, by = NPIXEL_Y / 2 - NCHW_LTAB_HEIGHT / 2 + 362;
    const std::uint32_t face = pixels[static_cast<size_t>(by + 3) * w + bx + 3];
    int drawn = 0;
    for (int y = by + 3; y < by + 22; ++y)
        for (int x = bx + 3; x < bx + 33; ++x) drawn += pixels[static_cast<size_t>(y) * w + x] != face;
    EXPECT_GT(drawn, 40);
}

// Esc with the pointer over the selection list cancels the sheet like Esc
// anywhere else; it neither ticks nor unticks the entry under the pointer.
TEST_F(LkomTableSheet, EscOverTheListCancelsAndTicksNothing) {
    current = Collective({{11, 1}}, 2, 2);
    const int x1 = NPIXEL_X / 2 - NCHW_LTAB_WIDTH / 2, y1 = NPIXEL_Y / 2 - NCHW_LTAB_HEIGHT / 2;
    // The ticks the collective gives: load case 11 only.
    const int before[4] = {1, 0, 0, 0};
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        char move[64];
        std::snprintf(move, sizeof move, "move %d %d\nwait 100\n", x1 + List_Entry(row).first,
                      y1 + List_Entry(row).second);
        EXPECT_EQ(Run(move, false), 0);
        EXPECT_EQ(current->entry_count, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Loadcase_Table.rows[i].selected, before[i]) << i;
    }
}

TEST_F(LkomTableSheet, InstalledHookRunsTheSheetForTheNewCollective) {
    auto* const saved = Nchw_Lkom_Table_Dialog;
    Nchw_Install_Lkom_Table_Dialog();
    ASSERT_NE(Nchw_Lkom_Table_Dialog, nullptr);
    current = Collective({}, 2, 2);
    for (int i = 0; i < 4; ++i) Nchw_Loadcase_Table.rows[i].selected = 1;
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 100\nkey Esc\n", "abbrechen"), 0);
    Nchw_Lkom_Table_Dialog(current);
    // Opening ticked from the (empty) collective; cancel left it empty.
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 0);
    EXPECT_EQ(current->entry_count, 0);
    Nchw_Lkom_Table_Dialog = saved;
}

TEST_F(LkomTableSheet, OverviewSizeAndTitles) {
    int w = 0, h = 0;
    // Four load cases: at least 550 wide.
    Collective({{11, 1}});
    Collective({{21, 1}});
    Nchw_Lkom_Overview_Size(check, &w, &h);
    EXPECT_EQ(w, 550);
    EXPECT_EQ(h, Nchw_Loadcase_Label_Width + 2 * 18 + 135);

    struct Case {
        int loadcases;
        int mode;
        int expected_width;
    };
    const Case cases[] = {{12, 1, 570}, {20, 1, 850}, {20, 2, 920}, {2, 2, 620}};
    for (const Case& c : cases) {
        Nchw_Reset_Loadcase_Table(c.loadcases);
        for (int i = 0; i < c.loadcases; ++i) Nchw_Add_Loadcase_Item(100 + i, "LF", 0, 0);
        check->type->calculation_mode = c.mode;
        Nchw_Lkom_Overview_Size(check, &w, &h);
        EXPECT_EQ(w, std::min(c.expected_width, NPIXEL_X - 15)) << c.loadcases << " mode " << c.mode;
    }
    // Never beyond the screen.
    Nchw_Reset_Loadcase_Table(400);
    for (int i = 0; i < 400; ++i) Nchw_Add_Loadcase_Item(i + 1, "LF", 0, 0);
    for (int i = 0; i < 80; ++i) Collective({});
    Nchw_Lkom_Overview_Size(check, &w, &h);
    EXPECT_EQ(w, NPIXEL_X - 15);
    EXPECT_EQ(h, NPIXEL_Y - 15);

    char title[160];
    Nchw_Lkom_Overview_Title(check, title, sizeof title);
    EXPECT_STREQ(title, "Übersicht über alle Lastkollektive zum Nachweis: Biegung"_cp);
    check->number = 0;  // the holder of generated collectives
    Nchw_Lkom_Overview_Title(check, title, sizeof title);
    EXPECT_STREQ(title, "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_cp);
}

TEST_F(LkomTableSheet, OverviewOpensOnlyForACurrentCollectiveOfACheck) {
    Nchw_Current_Lkom = nullptr;
    EXPECT_EQ(Nchw_Show_Lkom_Overview(), 0);
    Nchw_Lkom loose{};
    Nchw_Current_Lkom = &loose;
    EXPECT_EQ(Nchw_Show_Lkom_Overview(), 0);

    check->type->calculation_mode = 2;
    Nchw_Current_Lkom = Collective({{11, 1}, {-1, 1}});
    Collective({{21, 1}});
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 100\nkey Esc\n", "schliessen"), 0);
    EXPECT_EQ(Nchw_Show_Lkom_Overview(), 1);
    Nchw_Current_Lkom = nullptr;
}

}  // namespace
