// The object pages of the checks window, run headless on a sheet: the
// collective table stored by column mode, the generation rule's result
// line, the rule page's automatic kind against its radio buttons and its
// characteristic table, the check page's selection lists and the numbers
// and permissions every page leaves.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_tree_fixture.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/cp437.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/nachweise/factors/headless_screen.h"

namespace {

class NchwPages : public NchwTree {
protected:
    void SetUp() override {
        NchwTree::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        Nchw_Get_Page_View().lkom_widgets = {};
        Nchw_Get_Page_View().check_widgets = {};
        Nchw_Get_Page_View().lkom_column_mode = 0;
        Nchw_Get_Page_Config().object_selection_off = 0;
        keep_flags = Nchw_Settings_Flags;
        keep_situations = Nchw_Auto_Extr_Situations;
        keep_limit = Lkom_Rule_Limit;
        Define_Prop_Sheet(100, 60, 729, 589, 1, 130, "Verwaltung der Nachweise", 200, 1);
        Nchw_Get_Page_Config().page_left = 430;
        Nchw_Get_Page_Config().page_top = 60;
        Nchw_Edit_Lkom_Table_Sheet(430, 60);
        // The rule page's table, as the management sheet makes it.
        Nchw_Get_Page_View().extr_widgets = {};
        Nchw_Get_Page_View().extr_widgets.table = Add_Tabel_to_PS(440, 250, 9, 90);
        for (const char* head : {"Einw.", "dom", "sub", "sup", "inf"})
            Add_Doub_Column_to_Tabel(Nchw_Get_Page_View().extr_widgets.table, head, 6, "%5.3f");
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Nchw_Hide_Check_Page();
        Nchw_Hide_Extr_Page();
        Nchw_Hide_Lkom_Page();
        Nchw_Hide_Genrule_Page();
        Undefine_Prop_Sheet();
        Nchw_Get_Page_View().lkom_widgets = {};
        Nchw_Get_Page_View().check_widgets = {};
        Nchw_Get_Page_View().extr_widgets = {};
        Nchw_Settings_Flags = keep_flags;
        Nchw_Auto_Extr_Situations = keep_situations;
        Lkom_Rule_Limit = keep_limit;
        NchwTree::TearDown();
    }
    int keep_flags = 0, keep_situations = 0, keep_limit = 0;

    static void Put_Rows(const std::vector<std::vector<double>>& rows) {
        const int t = Nchw_Get_Page_View().lkom_widgets.table;
        Destroy_Tabel_Contents(t);
        for (int c = 0; c < 4; ++c) {
            std::vector<double> col;
            for (const auto& r : rows) col.push_back(r[c]);
            Fill_Doub_Column_of_Tabel(t, Nchw_Get_Page_View().lkom_widgets.column[c], static_cast<int>(col.size()), col.data());
        }
    }
};

TEST_F(NchwPages, CollectiveTableIsStoredByColumnMode) {
    Nchw_Check* c = Check(1, "A");
    Nchw_Lkom* l = Lkom(c, 1, "LK 1");
    Nchw_Show_Lkom_Page(l);
    ASSERT_EQ(Nchw_Current_Lkom, l);
    struct Case {
        int mode;
        std::vector<double> row;       // load case, total, psi, gamma as typed
        double total, psi, gamma;      // as stored
    };
    const std::vector<Case> cases = {
        {1, {3, 9.0, 0.7, 1.5}, 1.05, 0.7, 1.5},
        {2, {3, 1.35, 0.0, 0.0}, 1.35, 1.35, 1.0},
        {2, {4, 1.05, 0.9, 1.5}, 1.05, 0.7, 1.5},
        {3, {5, 1.35, 0.0, 7.0}, 1.35, 1.0, 1.35},
        {3, {-2, 0.9, 0.6, 1.0}, 0.9, 0.6, 1.5},
        {0, {6, 2.0, 0.5, 1.5}, 2.0, 0.5, 1.5},
    };
    for (const Case& k : cases) {
        Nchw_Get_Page_View().lkom_column_mode = k.mode;
        Put_Rows({k.row});
        Nchw_Store_Lkom_Table();
        ASSERT_EQ(l->entry_count, 1) << k.mode;
        const Nchw_Lkom_Entry& e = l->entries[0];
        EXPECT_EQ(e.loadcase, static_cast<int>(k.row[0]));
        EXPECT_EQ(e.unfavourable, 0);
        EXPECT_NEAR(e.total, k.total, 1e-12) << k.mode;
        EXPECT_NEAR(e.factor_1, k.psi, 1e-12) << k.mode;
        EXPECT_NEAR(e.factor_2, k.gamma, 1e-12) << k.mode;
        // The table shows what was stored.
        double psi = 0;
        Get_Doub_Column_of_Tabel(Nchw_Get_Page_View().lkom_widgets.table, Nchw_Get_Page_View().lkom_widgets.column[2], &psi);
        EXPECT_NEAR(psi, k.psi, 1e-12);
    }
    // Without memory the collective is left without entries.
    Put_Rows({{1, 1.0, 1.0, 1.0}, {2, 1.0, 1.0, 1.0}});
    Nchw_Fail_Next_Allocations(1);
    testing::internal::CaptureStderr();
    Nchw_Store_Lkom_Table();
    testing::internal::GetCapturedStderr();
    Nchw_Fail_Next_Allocations(0);
    EXPECT_EQ(l->entry_count, 0);
    EXPECT_EQ(l->entries, nullptr);
    Put_Rows({});
    Nchw_Store_Lkom_Table();
    EXPECT_EQ(l->entry_count, 0);
    EXPECT_EQ(l->entries, nullptr);
}

TEST_F(NchwPages, CollectiveColumnsAndButtonsFollowTheMode) {
    Nchw_Check* c = Check(1, "A");
    Nchw_Lkom* first = Lkom(c, 1, "LK 1");
    Nchw_Lkom* second = Lkom(c, 2, "LK 2");
    struct Case {
        int mode;
        int columns[4];
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0}}, {1, {1, 2, 1, 1}}, {2, {1, 1, 2, 0}}, {3, {1, 1, 0, 2}}};
    for (const Case& k : cases) {
        Nchw_Get_Page_View().lkom_column_mode = k.mode;
        Nchw_Show_Lkom_Page(first);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Nchw_Get_Page_View().page.lkom_columns[i], k.columns[i]) << k.mode << "/" << i;
        EXPECT_EQ(ActivState_of_Button_PS(Nchw_Get_Page_View().lkom_widgets.no_edit_button) == 1, k.mode != 0);
        EXPECT_EQ(ActivState_of_Button_PS(Nchw_Get_Page_View().lkom_widgets.table) == 1, k.mode != 0) << k.mode;
        // The mode set while the page is in front takes effect at once.
        const int other = (k.mode + 1) % 4;
        Nchw_Set_Lkom_Column_Mode(other);
        for (int m = 1; m <= 3; ++m)
            EXPECT_EQ(ActivState_of_Button_PS(Nchw_Get_Page_View().lkom_widgets.mode_button[m - 1]) == 1, m != other) << other;
    }
    Nchw_Set_Lkom_Column_Mode(7);
    EXPECT_EQ(Nchw_Get_Page_View().lkom_column_mode, 0);
    EXPECT_EQ(ActivState_of_Button_PS(Nchw_Get_Page_View().lkom_widgets.next_button), 1);
    EXPECT_EQ(ActivState_of_Button_PS(Nchw_Get_Page_View().lkom_widgets.previous_button), 0);
    EXPECT_EQ(Nchw_Selected_Numbers.lkom, 1);
    EXPECT_EQ(Nchw_Selected_Numbers.check, 1);

    Nchw_Build_Tree(1);
    Nchw_Goto_Adjacent_Lkom(1);
    EXPECT_EQ(Nchw_Current_Lkom, second);
    TreeView_Selection s{};
    ASSERT_EQ(getTreeViewSelection(Nchw_Tree, &s), 1);
    EXPECT_EQ(s.item->item.object, second);
    Nchw_Goto_Adjacent_Lkom(1);  // no next one
    EXPECT_EQ(Nchw_Current_Lkom, second);
}

TEST_F(NchwPages, GenerationRuleResultLine) {
    Nchw_Check* c = Check(1, "A");
    Nchw_Genrule* g = Genrule(c, 1, "G");
    Lkom_Rule_Limit = 3000;
    struct Case {
        int count;
        std::string text;
        int warning;
    };
    const std::vector<Case> cases = {
        {0, "0 Lastkollektive", 0},
        {12, "12 Lastkollektive", 0},
        {-2500, std::string("über 2500 Lastkollektive"_cp), 0},
        {-3001, "zu viele Lastkollektive", 1},
        {3001, "zu viele Lastkollektive", 1},
        {3000, "3000 Lastkollektive", 0},
    };
    for (const Case& k : cases) {
        g->generated_count = k.count;
        char text[64];
        EXPECT_EQ(Nchw_Genrule_Result_Text(g, text, sizeof text), k.warning);
        EXPECT_EQ(std::string(text), k.text);
        Nchw_Show_Genrule_Page(g);
        EXPECT_EQ(std::string(Nchw_Get_Page_View().page.result_text), k.text);
    }
    EXPECT_EQ(Nchw_Current_Genrule, g);
    EXPECT_EQ(Nchw_Selected_Numbers.genrule, 1);
    EXPECT_EQ(Nchw_Selected_Numbers.lkom, -1);
}

TEST_F(NchwPages, AutomaticKindTextAgainstTheRadioButtons) {
    type_a.code = 5;
    type_a.check_kind = 1;
    type_a.rule_mask = 2;
    type_a.calculation_mode = 1;
    Nchw_Check* c = Check(1, "A");
    Nchw_Extr* e = Extr(c, 1, "E");
    e->rule[0] = e->rule[1] = 2;
    struct Case {
        int flags, situations, auto_kind, mode_before;
        const char* text;  // none: the radio buttons
        int kind_after, mode_after, standard;
    };
    const std::vector<Case> cases = {
        {32, 1, 2, 2, "automatisch, außergewöhnlich", 2, 1, 0},
        {32, 1, 8, 2, "automatisch, Erdbeben", 8, 1, 0},
        {32, 0, 4, 1, nullptr, 0, 1, 1},   // switched off: the kind goes
        {32, 1, 0, 1, nullptr, 0, 2, -1},  // the automatic extremisation applies
        {0, 1, 0, 1, nullptr, 0, 1, 1},
    };
    for (const Case& k : cases) {
        Nchw_Settings_Flags = k.flags;
        Nchw_Auto_Extr_Situations = k.situations;
        e->auto_kind = k.auto_kind;
        e->table_mode = k.mode_before;
        Nchw_Show_Extr_Page(e);
        if (k.text) {
            ASSERT_NE(Nchw_Get_Page_View().page.type_text, nullptr);
            EXPECT_EQ(cp437::To_Utf8(Nchw_Get_Page_View().page.type_text), k.text);
        } else {
            EXPECT_EQ(Nchw_Get_Page_View().page.type_text, nullptr);
            EXPECT_EQ(Nchw_Get_Page_View().page.standard_active, k.standard);
        }
        EXPECT_EQ(e->auto_kind, k.kind_after);
        EXPECT_EQ(e->table_mode, k.mode_after);
        EXPECT_EQ(Nchw_Get_Page_View().page.table_editable, k.mode_after == 1 ? -1 : 1);
    }
    EXPECT_EQ(Nchw_Selected_Numbers.extr, 1);
}

TEST_F(NchwPages, CharacteristicRuleHidesThePsiColumnsAndTheTableHoldsTheRows) {
    Nchw_Check* c = Check(1, "A");
    Nchw_Extr* e = Extr(c, 1, "E");
    Nchw_Factor_Record rows[2] = {{1, 1.0, 0.7, 1.35, 1.0}, {4, 0.6, 0.5, 1.5, 0.0}};
    e->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
    std::memcpy(e->rows, rows, sizeof rows);
    e->row_count = 2;
    Nchw_Show_Extr_Page(e);
    double numbers[2] = {}, gamma_sup[2] = {};
    ASSERT_EQ(Get_Doub_Column_of_Tabel(Nchw_Get_Page_View().extr_widgets.table, 0, numbers), 2);
    Get_Doub_Column_of_Tabel(Nchw_Get_Page_View().extr_widgets.table, 3, gamma_sup);
    EXPECT_EQ(numbers[1], 4.0);
    EXPECT_EQ(gamma_sup[0], 1.35);
    for (int rule : {1, 2, 4, 8, 16, 32}) {
        e->rule[0] = e->rule[1] = rule;
        Nchw_Show_Extr_Page(e);
        EXPECT_EQ(Nchw_Get_Page_View().page.psi_hidden, rule == 8 ? 1 : 0) << rule;
    }
}

TEST_F(NchwPages, CheckPageListsInReverseKindOrder) {
    type_a.code = 7;
    type_a.object_kind_count = 2;
    std::snprintf(type_a.object_kind_name[0], 40, "%s", "Wände"_cp);
    std::snprintf(type_a.object_kind_name[1], 40, "%s", "Stützen"_cp);
    Nchw_Check* c = Check(1, "A");
    c->selection_mode[0] = 2;
    c->selection_mode[1] = 1;
    Nchw_Get_Page_View().check_widgets.mode_event[0] = 80;
    Nchw_Get_Page_View().check_widgets.mode_event[1] = 81;
    Nchw_Show_Check_Page(c);
    ASSERT_EQ(Nchw_Get_Page_View().page.list_count, 2);
    EXPECT_EQ(Nchw_Get_Page_View().page.list_kind[0], 1);
    EXPECT_EQ(std::string(Nchw_Get_Page_View().page.list_text[0][0]), "für alle Stützen"_cp);
    EXPECT_EQ(Nchw_Get_Page_View().page.list_position[0], 1);
    EXPECT_EQ(std::string(Nchw_Get_Page_View().page.list_text[1][2]), "für ausgewählte Wände"_cp);
    EXPECT_EQ(Nchw_Get_Page_View().page.list_position[1], 2);
    // A changed list goes into the mode of its kind.
    Nchw_Get_Page_View().page.list_position[1] = 0;
    Nchw_Set_Object_Selection_Mode(81);
    EXPECT_EQ(c->selection_mode[0], 0);
    EXPECT_EQ(c->selection_mode[1], 1);
    Nchw_Get_Page_Config().object_selection_off = 1;
    Nchw_Get_Page_View().page.list_position[0] = 2;
    Nchw_Set_Object_Selection_Mode(80);
    EXPECT_EQ(c->selection_mode[1], 1);

    // Types 48 and 98 with one kind: "für alle", the stored mode untouched.
    Nchw_Get_Page_Config().object_selection_off = 0;
    type_a.code = 48;
    type_a.object_kind_count = 1;
    c->selection_mode[0] = 2;
    Nchw_Show_Check_Page(c);
    EXPECT_EQ(Nchw_Get_Page_View().page.list_position[0], 0);
    EXPECT_EQ(c->selection_mode[0], 2);
    EXPECT_EQ(Nchw_Selected_Numbers.check, 1);
    EXPECT_EQ(Nchw_Current_Check, c);
}

// The type's info panel stands below the object lists shown, or right below
// the options line without them, so its lines are not cut off at the bottom.
TEST_F(NchwPages, InfoPanelFollowsTheObjectLists) {
    const Nchw_Info_Panel_Record saved = Nchw_Info_Panel;
    Nchw_Info_Panel = {Nchw_Get_Page_Config().page_left + 8, Nchw_Get_Page_Config().page_top + 250, Nchw_Get_Page_Config().page_left + 300, Nchw_Get_Page_Config().page_top + 345};
    type_a.code = 7;
    Nchw_Check* c = Check(1, "A");
    struct Case {
        int kinds, selection_off, top;
    } cases[] = {{0, 0, 146}, {2, 0, 220}, {3, 0, 246}, {2, 1, 146}};
    for (const Case& k : cases) {
        type_a.object_kind_count = k.kinds;
        Nchw_Get_Page_Config().object_selection_off = k.selection_off;
        Nchw_Show_Check_Page(c);
        EXPECT_EQ(Nchw_Info_Panel.y1 - Nchw_Get_Page_Config().page_top, k.top) << k.kinds << " " << k.selection_off;
        EXPECT_EQ(Nchw_Info_Panel.y2 - Nchw_Get_Page_Config().page_top, 345);
    }
    Nchw_Get_Page_Config().object_selection_off = 0;
    Nchw_Info_Panel = saved;
}

TEST_F(NchwPages, StartPageClearsNumbersAndForbidsDeleting) {
    Nchw_Check* c = Check(3, "A");
    Nchw_Show_Check_Page(c);
    EXPECT_EQ(Nchw_Get_Page_View().delete_allowed, Nchw_Get_Page_Config().page_delete_permission[1]);
    Nchw_Show_Start_Page();
    EXPECT_EQ(Nchw_Current_Check, nullptr);
    EXPECT_EQ(Nchw_Selected_Numbers.check, -1);
    EXPECT_EQ(Nchw_Get_Page_View().delete_allowed, 0);
}

}  // namespace
