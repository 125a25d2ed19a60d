// Every sheet and page of the system opened headless with realistic content
// (the sample panel, a filled actions and checks library) while the sheet
// layer watches the layouts, on each screen size: no sheet past the
// screen's edge, no text wider than its item, no entry of a choice wider
// than its box, no overlaps, no
// item across a border, a scroll bar or the close box, no label off its
// field's row, no blank button. A fault of a sheet still being mended
// would be listed below, one entry each (there is none); the test fails on
// any other fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_edit_options.h"
#include "catalogues/matlisten.h"
#include "forms/comment_sheet.h"
#include "forms/areas/area.h"
#include "forms/fields.h"
#include "forms/regdlg.h"
#include "forms/tabedit.h"
#include "forms/widget.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_lkom_table.h"
#include "output/screens/oliview.h"
#include "panel/main.h"
#include "catalogues/vmdat.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/factors/screens/fakt_lcsheet.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/checks/lkom_dialog.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/assistant/assist_sheet.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_manage.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_objsheet.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_typesel.h"
#include "nachweise/checks/nchw_userextr.h"
#include "nachweise/checks/nchw_types.h"
#include "panel/analysis.h"
#include "panel/combinations.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"
#include "support/urto.h"
#include "tests/nachweise/actions/einw_fixture.h"
#include "tests/nachweise/actions/fakt_lc_fixture.h"
#include "tests/nachweise/assistant/assist_fixture.h"
#include "tests/nachweise/checks/nchw_tree_fixture.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/print_settings.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/fontcodes.h"
#include "platform/layoutcheck.h"
#include "platform/pixel.h"
#include "tests/panel/test_run.h"

namespace {

using panel_test::Click_Icon;
using panel_test::Click_Tab;

// Faults of sheets another change mends; each entry is a part of one
// fault line (UTF-8).
const std::vector<std::string> Known_Faults = {};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += cp437::To_Utf8(l) + "\n";
    return all;
}

// The faults not in the list of known ones; known ones found are marked.
std::vector<std::string> Unknown(const std::vector<std::string>& faults, std::vector<bool>* seen) {
    std::vector<std::string> rest;
    for (const std::string& f : faults) {
        const std::string line = cp437::To_Utf8(f);
        bool known = false;
        for (std::size_t k = 0; k < Known_Faults.size(); ++k)
            if (line.find(Known_Faults[k]) != std::string::npos) {
                (*seen)[k] = true;
                known = true;
            }
        if (!known) rest.push_back(f);
    }
    return rest;
}

// Each sheet on each screen size the program supports: the desktop, the
// common laptop and the smallest.
class Every_Sheet : public panel_test::Main_Screen, public ::testing::WithParamInterface<const char*> {
protected:
    Every_Sheet() { screen_size_ = GetParam(); }
    static std::vector<bool>& Seen() {
        static std::vector<bool> seen(Known_Faults.size(), false);
        return seen;
    }
    void SetUp() override {
        Main_Screen::SetUp();
        Main_Tab = 1;
        const char* old = CurOb_Privat_Datapath();
        old_data_ = old ? old : "";
        Set_CurOb_Privat_Datapath(WT_SOURCE_DIR "/data");
        for (auto read : {VmKat_Read_Nagel_File, VmKat_Read_Klammer_File, VmKat_Read_Schraube_File,
                          VmKat_Read_Assy_Vg_Z_File, VmKat_Read_Assy_Vg_S_File, VmKat_Read_Spax_S_Vg_File,
                          VmKat_Read_Spax_T_Tg_File, VmKat_Read_Spax_S_Tg_File, VmKat_Read_Sondernagel_File})
            read();
        Kit_Write_File("W1_03.inp", Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
        Read_Data_File(Test_Run());
        Normalise_Panel_Data(Test_Run());
        Main_Mark_Saved();
        Watch_Sheet_Layouts(1);
    }
    void TearDown() override {
        Watch_Sheet_Layouts(0);
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(old_data_.c_str());
        Main_Screen::TearDown();
    }
    // Runs a sheet on the script; the faults its sheets showed must all be
    // known ones, and every title expected must have been checked.
    void Run(const std::string& script, const std::function<void()>& call, std::vector<std::string> titles) {
        Wt_Events_Reset();
        Init_Prop_Sheets();
        ASSERT_EQ(Wt_Load_Event_Script_Text("wait 50\n" + script, "layout"), 0);
        Kit_Stderr_Of(call);
        Normalise_Panel_Data(Test_Run());
        Expect_Sound(Take_Watched_Layout_Faults());
        std::vector<std::string> checked;
        for (const std::string& t : Take_Watched_Sheet_Titles()) checked.push_back(cp437::To_Utf8(t));
        if (std::getenv("WT_LAYOUT_TITLES")) std::fprintf(stderr, "checked:\n%s", Lines(checked).c_str());
        for (const std::string& t : titles)
            EXPECT_NE(std::find(checked.begin(), checked.end(), t), checked.end())
                << "not checked: " << t << "\nchecked:\n" << Lines(checked);
    }
    void Expect_Sound(const std::vector<std::string>& faults) {
        const std::vector<std::string> rest = Unknown(faults, &Seen());
        EXPECT_TRUE(rest.empty()) << Lines(rest);
    }
    std::string old_data_;
};

const std::string Design = "click 386 33\nwait 100\n";
const std::string Characteristic = "click 386 13\nwait 100\n";

TEST_P(Every_Sheet, PanelPagesDialogsAndTheAnnexSelection) {
    std::string tabs;
    for (int t = 1; t <= MAIN_TABS; ++t) tabs += Click_Tab(t);
    // Every tab in both load inputs, then the annex selection from the
    // icon bar, closed with Esc.
    Run(tabs + Design + tabs + Characteristic + Click_Icon(1) + "wait 100\nkey 27\nwait 100\n",
        [] { Main_Prop_Sheet(); }, {});
    Run("key 27\n", [] { Fastener_Dialog(&Panel_Data, 0); }, {});
    Run("key 27\n", [] { Free_Material_Dialog(&Panel_Data, 0); }, {});
    Run("key 27\n", [] { Print_Settings_Sheet(); }, {});
}

// The actions library with an action of each kind and category, folders,
// load cases and an imperfection.
struct Actions : EinwLibrary {
    using EinwLibrary::Action;
    using EinwLibrary::Clear;
    using EinwLibrary::Folder;
    using EinwLibrary::Imperfection;
    using EinwLibrary::Loadcase;
};

struct Checks : NchwTree {
    using NchwLibrary::Clear;
    using NchwTree::Extr;
    using NchwTree::Genrule;
    using NchwTree::Lkom;
    using NchwTree::Reset_Tree;
};

TEST_P(Every_Sheet, ActionsManagementInEveryViewNorm) {
    Actions::Clear();
    Einw_Action* permanent = Actions::Action(1, "Eigengewicht", 1, 11);
    Einw_Action* last = permanent;
    for (int category = 1; category <= 11; ++category) {
        const char* names[] = {"Nutzlast", "Versammlungs-, Verkaufsräume"_cp, "Schnee", "Wind", "Temperatur",
                               "Baugrund", "Schneelast", "Windlast", "Erddruck", "Anprall", "Erdbeben"};
        last = Actions::Action(category + 1, names[category - 1], 2, category);
    }
    Einw_Folder* folder = Actions::Folder("Dachlasten", last);
    Einw_Loadcase* loadcase = Actions::Loadcase(1, "Schnee volle Fläche"_cp, last, folder);
    Actions::Loadcase(2, "Eigengewicht Dach", permanent);
    Einw_Imperfection* imperfection = Actions::Imperfection(1, "Schiefstellung");
    int count = 0;
    const int* offered = Einw_Offered_View_Norms(&count);
    std::vector<int> norms(offered, offered + count);
    ASSERT_FALSE(norms.empty());
    for (int norm : norms) {
        SCOPED_TRACE("view norm " + std::to_string(norm));
        for (int pick = 0; pick < 4; ++pick) {
            Einw_Args args = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
            if (pick == 0) args.select_action = last->id;
            if (pick == 1) args.select_action = permanent->id;
            if (pick == 2) args.select_loadcase = loadcase->id;
            if (pick == 3) args.select_imperfection = imperfection->id;
            Einw_Set_View_Norm(norm, 3);
            Run("key 27\n", [&] { Einw_Manage_Actions(&args); }, {"Verwaltung der Einwirkungen"});
            if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
            Einw_Settings.tree = nullptr;
        }
    }
    // The sheets behind the button bar: schemes, comments, view options,
    // overview, renumbering, group names, the state check; each closed
    // with Esc.
    std::string bar;
    for (int offset : {11, 202, 284, 320, 356, 392, 428})
        bar += "click " + std::to_string(NPIXEL_X / 2 - 315 + offset + 18) + " " +
               std::to_string(NPIXEL_Y / 2 - 265 + 50) + "\nwait 100\nkey 27\nwait 100\n";
    Einw_Set_View_Norm(0, 3);
    Einw_Args args = {0, last->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Run(bar + "key 27\n", [&] { Einw_Manage_Actions(&args); }, {"Verwaltung der Einwirkungen"});
    if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
    Einw_Settings.tree = nullptr;
    // The rest of the bar with comments allowed: the comment sheet of the
    // action, the delete question (declined), then a new folder, load case,
    // action and imperfection, each on its page; the folder page in every
    // view norm.
    auto press = [](int offset, const char* then) {
        return "click " + std::to_string(NPIXEL_X / 2 - 315 + offset + 18) + " " +
               std::to_string(NPIXEL_Y / 2 - 265 + 50) + "\nwait 100\n" + then;
    };
    Einw_Set_Comment_Flags(1, 1, 1, 1);
    for (int norm : norms) {
        SCOPED_TRACE("button bar, view norm " + std::to_string(norm));
        Einw_Set_View_Norm(norm, 3);
        std::string rest = press(83, "");
        if (norm == norms.front())
            rest = press(202, "key 27\nwait 100\n") + "answer no\n" + press(238, "wait 100\n") + rest + press(119, "") +
                   press(47, "") + press(155, "");
        Einw_Args more = {0, last->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
        std::vector<std::string> titles = {"Verwaltung der Einwirkungen"};
        if (norm == norms.front()) titles.push_back("Anmerkungen zur Einwirkung 12: Erdbeben");
        Run(rest + "key 27\nwait 100\nkey 27\n", [&] { Einw_Manage_Actions(&more); }, titles);
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
    }
    Einw_Set_Comment_Flags(0, 0, 0, 0);
    Actions::Clear();
}

TEST_P(Every_Sheet, FactorGeneralSettingsAnnexOptionAndCommentSheets) {
    Actions::Clear();
    fakt_test::Give_Base_Factors();
    Einw_Action* a = Actions::Action(1, "Brücke"_cp);
    Actions::Loadcase(1, "Eigengewicht", a, fakt_test::Bridge_Folder(a, 101));
    Actions::Loadcase(2, "Hauptspur", a, fakt_test::Bridge_Folder(a, 116));
    Actions::Loadcase(3, "Wind", a, fakt_test::Bridge_Folder(a, 112));
    for (int type : {0, 1}) {
        Fakt_Loadcase_Factor_Table* table = fakt_test::Make_Table(type, {{1, 1, 1.35}});
        Fakt_Loadcase_Factor_Table* kept = nullptr;
        Run("key 27\n", [&] { kept = Fakt_Edit_Loadcase_Factors("Faktoren", table); }, {});
        Fakt_Free_Loadcase_Factor_Table(kept);
    }
    Actions::Clear();
    const int flags = Nchw_Settings_Flags;
    for (int f : {1, 2, 4, 8, 16, 32, 63}) {
        Nchw_Settings_Flags = f;
        Run("key 27\n", [] { Nchw_General_Settings_Sheet(); }, {});
    }
    Nchw_Settings_Flags = flags;
    Run("key 27\n", [] { NAD_Display_Options_Sheet(); }, {});
    // The comment sheet with a remark of a few lines, cancelled.
    char* remark = Mem_Strdup(__FILE__, __LINE__, "comment",
                              "Wandscheibe im Erdgeschoss, Achse 4.\nBeplankung beidseitig.\n");
    char* kept = nullptr;
    Run("key 27\n", [&] { kept = Comment_Edit_Sheet(remark, "Vorbemerkungen"); }, {"Vorbemerkungen"});
    Mem_Free(__FILE__, __LINE__, "comment", kept);
}

TEST_P(Every_Sheet, ChecksManagementWithEachKindOfPage) {
    Checks::Clear();
    Checks::Reset_Tree();
    const int catalogue = Nchw_Catalogue_Loaded;
    Nchw_Catalogue_Loaded = 1;
    Nchw_Reset_Action_Table(4);
    Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
    Nchw_Add_Action_Item(2, "Schnee", 2, 7, 0, 0, 0);
    Nchw_Reset_Loadcase_Table(4);
    Nchw_Add_Loadcase_Item(1, "Eigengewicht", 0, 0);
    Nchw_Add_Loadcase_Item(2, "Schnee volle Fläche"_cp, 0, 0);
    static Nchw_Check_Type type{};
    type.code = 7;
    std::snprintf(type.name, sizeof type.name, "%-50s", "Gebrauchstauglichkeitsnachweis");
    Nchw_Check* c = Nchw_Create_Check();
    c->number = 2;
    c->flags = 1;
    c->tree_state = 2;
    c->type = &type;
    std::snprintf(c->name, sizeof c->name, "%-50s", "Biegung Sparren");
    Checks::Extr(c, 1, "Regel eins");
    Nchw_Lkom* l = Checks::Lkom(c, 3, "LK Schnee");
    l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(2, sizeof(Nchw_Lkom_Entry)));
    l->entries[0] = {1, 1, 1.0, 1.35, 1.35};
    l->entries[1] = {-2, 0, 0.7, 1.5, 1.05};
    l->entry_count = 2;
    Checks::Genrule(c, 4, "Erzeugung");
    const int picks[][4] = {{2, -1, -1, -1}, {2, 1, -1, -1}, {2, -1, 3, -1}, {2, -1, -1, 4}};
    for (const auto& p : picks) {
        Nchw_Manage_Config config = {0, p[0], p[1], p[2], p[3], {-1, -1, -1, -1}, nullptr};
        Run("key 27\n", [&] { Nchw_Manage_Checks(&config); }, {"Verwaltung der Nachweise"});
        Checks::Reset_Tree();
    }
    // The generation dialog for the check under each combination rule, and
    // its list of check kinds ("Tragfähigkeit", "Gebrauchstauglichkeit").
    type.lkom_mask = ~0;
    type.calculation_mode = 1;
    type.check_kind = 1;
    type.default_check_kind = 1;
    type.characteristic_factor = 1.0;
    Nchw_Current_Check = c;
    for (int rule : {1, 2, 4, 8}) {
        type.rule_mask = 15;
        type.default_rule = rule;
        Lkom_Load_Genrule_Settings(nullptr);
        Lkom_Prepare_Item_Arrays();
        Run("key Esc\n", [] { Lkom_Edit_Generation_Dialog(nullptr); }, {});
    }
    // The user-defined extremisation rule from actions 1 and 2 under each
    // rule of the check.
    type.combination_mask = 7;
    type.check_kind = 3;
    for (int rule_code : {1, 2, 4}) {
        Nchw_Extr rule{};
        rule.rule[0] = rule.rule[1] = rule_code;
        rule.check_kind[0] = rule.check_kind[1] = 1;
        rule.row_count = 2;
        rule.rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
        rule.rows[0].number = 1;
        rule.rows[1].number = 2;
        Run("wait 100\nkey Esc\n", [&] { Nchw_Generate_User_Extr_Dialog(c, &rule); }, {});
        Nchw_Free_Block(rule.rows);
    }
    Nchw_Current_Check = nullptr;
    Nchw_Catalogue_Loaded = catalogue;
    Checks::Clear();
    Lkom_Prepare_Item_Arrays();
}

// The load structuring assistant: its choice of templates, the
// description of each and each template's question page.
TEST_P(Every_Sheet, AssistantWithEveryTemplate) {
    Actions::Clear();
    assist_test::Reset();
    Assist_Reset_Sheet_Centre();
    Assist_Register_All();
    int shown = 0;
    for (int i = 0; i < ASSIST_SLOTS; ++i)
        if (Assist_Templates[i].page) {
            Assist_Templates[i].enabled = 1;
            ++shown;
        }
    ASSERT_GT(shown, 0);
    const int x0 = NPIXEL_X / 2 - ASSIST_HALF_WIDTH, y0 = NPIXEL_Y / 2 - ASSIST_HALF_HEIGHT;
    auto click = [&](int dx, int dy) {
        return "click " + std::to_string(x0 + dx) + " " + std::to_string(y0 + dy) + "\nwait 100\n";
    };
    for (int row = 0; row < shown; ++row) {
        SCOPED_TRACE("template row " + std::to_string(row));
        // The row, "weiter" to its questions, then the question page's cancel.
        Run(click(80, 187 + 2 + 16 * row + 8) + click(196 + 18, 371 + 12) + click(23 + 18, 378 + 12) + "key 27\n",
            [] { Assist_Load_Structuring_Sheet(); }, {});
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
    }
    Assist_Reset_Sheet_Centre();
    assist_test::Reset();
    Actions::Clear();
}

// The object selection and the check type selection over the checks
// window.
TEST_P(Every_Sheet, ObjectAndCheckTypeSelection) {
    Checks::Clear();
    Checks::Reset_Tree();
    Nchw_Set_Manager_Open(1);
    Nchw_Get_Page_View().lkom_widgets = {};
    Nchw_Get_Page_View().check_widgets = {};
    Nchw_Get_Page_View().extr_widgets = {};
    Define_Prop_Sheet(100, 60, 729, 589, 1, 130, "Verwaltung der Nachweise", 200, 1);
    Nchw_Get_Page_Config().page_left = 430;
    Nchw_Get_Page_Config().page_top = 60;
    Nchw_Edit_Lkom_Table_Sheet(430, 60);
    Activate_Prop_Sheet();
    Expect_Sound(Sheet_Layout_Faults());

    Nchw_Reset_Host_Objects(2, 50);
    const char* names[] = {"Stab Obergurt", "Stab Untergurt", "Diagonale links außen"_cp};
    for (int n = 0; n < 3; ++n) Nchw_Add_Host_Object(2, 5 + n, names[n]);
    int* given = static_cast<int*>(Nchw_Alloc_Block(2, sizeof(int)));
    given[0] = 1;
    given[1] = 6;
    int* chosen = nullptr;
    Run("wait 50\nkey 27\n", [&] { chosen = Nchw_Select_Objects_Dialog(2, "Stäbe"_cp, given); }, {});
    if (chosen != given) Nchw_Free_Block(chosen);
    Nchw_Free_Block(given);
    Nchw_Reset_Host_Objects(2, 0);
    Nchw_Get_Page_Config().object_selection_dialog = nullptr;

    const Nchw_Check_Type_List_Record keep_list = Nchw_Check_Type_List;
    const int keep_loaded = Nchw_Catalogue_Loaded;
    static Nchw_Check_Type types[3]{};
    const int codes[3] = {221, 222, 300};
    const char* type_names[3] = {"Biegung mit Normalkraft", "Knicken nach Ersatzstabverfahren", "Zugstab"};
    for (int i = 0; i < 3; ++i) {
        types[i].code = codes[i];
        std::snprintf(types[i].name, sizeof types[i].name, "%-50s", type_names[i]);
        types[i].next = i < 2 ? &types[i + 1] : nullptr;
        types[i].prev = i > 0 ? &types[i - 1] : nullptr;
    }
    Nchw_Check_Type_List = {&types[0], &types[2], 3};
    Nchw_Catalogue_Loaded = 1;
    int code = 0;
    Run("wait 50\nkey 27\n", [&] { Nchw_Select_Check_Type_Dialog(&code); }, {});
    Nchw_Check_Type_List = keep_list;
    Nchw_Catalogue_Loaded = keep_loaded;

    Nchw_Hide_Check_Page();
    Nchw_Hide_Extr_Page();
    Nchw_Hide_Lkom_Page();
    Nchw_Hide_Genrule_Page();
    Undefine_Prop_Sheet();
    Nchw_Get_Page_View().lkom_widgets = {};
    Nchw_Set_Manager_Open(0);
    Checks::Reset_Tree();
    Checks::Clear();
}

// The collective-table sheet on a collective of a check with permanent and
// variable load cases and an imperfection, under each rule it offers, and
// the overview of the check's collectives in both calculation modes.
TEST_P(Every_Sheet, CollectiveTableAndOverview) {
    Checks::Clear();
    Checks::Reset_Tree();
    const int catalogue = Nchw_Catalogue_Loaded;
    const int mode = Lkom_Calc_Mode;
    Nchw_Catalogue_Loaded = 1;
    Lkom_Calc_Mode = 1;
    Nchw_Reset_Action_Table(3);
    Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
    Nchw_Add_Action_Item(2, "Nutzlast Kategorie A", 2, 0, 0, 0, 0);
    Nchw_Add_Action_Item(3, "Schnee", 2, 7, 0, 0, 0);
    Nchw_Reset_Loadcase_Table(4);
    Nchw_Add_Loadcase_Item(11, "Eigengewicht", 0, 0);
    Nchw_Add_Loadcase_Item(12, "Ausbau", 0, 0);
    Nchw_Add_Loadcase_Item(21, "Nutzlast Wohnräume"_cp, 1, 0);
    Nchw_Add_Loadcase_Item(31, "Schnee volle Fläche"_cp, 2, 0);
    Nchw_Reset_Imperfection_Table(1);
    Nchw_Add_Imperfection_Item(1, "Schiefstellung x");
    static Nchw_Check_Type type{};
    type = {};
    type.code = 210;
    std::snprintf(type.name, sizeof type.name, "%-50s", "Biegung mit Normalkraft");
    type.lkom_mask = 2 | 4;
    type.rule_mask = 1 | 2 | 32;
    type.default_rule = 2;
    type.check_kind = 3;
    type.default_check_kind = 1;
    type.combination_mask = 7;
    type.calculation_mode = 1;
    type.characteristic_factor = 1.0;
    Nchw_Check* c = Nchw_Create_Check();
    c->number = 4;
    c->type = &type;
    std::snprintf(c->name, sizeof c->name, "%-50s", "Biegung Sparren");
    Nchw_Lkom* l = Checks::Lkom(c, 1, "Lastkollektiv 1");
    l->rule[0] = l->rule[1] = 2;
    l->check_kind[0] = l->check_kind[1] = 1;
    l->combination_kind[0] = l->combination_kind[1] = 1;
    l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(3, sizeof(Nchw_Lkom_Entry)));
    l->entries[0] = {11, 1, 1.0, 1.35, 1.35};
    l->entries[1] = {21, 1, 1.0, 1.5, 1.5};
    l->entries[2] = {31, 1, 0.5, 1.5, 0.75};
    l->entry_count = 3;
    Nchw_Lkom* second = Checks::Lkom(c, 2, "Lastkollektiv 2");
    second->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(2, sizeof(Nchw_Lkom_Entry)));
    second->entries[0] = {12, 1, 1.0, 1.35, 1.35};
    second->entries[1] = {-1, 1, 1.0, 1.0, 1.0};
    second->entry_count = 2;
    const int x1 = NPIXEL_X / 2 - NCHW_LTAB_WIDTH / 2, y1 = NPIXEL_Y / 2 - NCHW_LTAB_HEIGHT / 2;
    for (int row : {0, 1, 5}) {
        SCOPED_TRACE("rule row " + std::to_string(row));
        const std::string pick = "click " + std::to_string(x1 + 46) + " " + std::to_string(y1 + 56 + 16 * row) +
                                 "\nwait 100\n";
        Run(pick + "key Esc\n", [&] { Nchw_Create_Lkom_Table_Dialog(&type, l); },
            {"Programmgestütze Erzeugung von Lastkollektiv-Tabellen"});
    }
    for (int calculation : {1, 2}) {
        type.calculation_mode = calculation;
        Nchw_Current_Lkom = l;
        Run("key Esc\n", [] { Nchw_Show_Lkom_Overview(); }, {});
        Nchw_Current_Lkom = nullptr;
    }
    Lkom_Calc_Mode = mode;
    Nchw_Catalogue_Loaded = catalogue;
    Checks::Clear();
    Checks::Reset_Tree();
}

// The output list of the sample panel in the viewer: its first page, the
// next page, the whole page and true size.
TEST_P(Every_Sheet, OutputListViewer) {
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    for (const char* script : {"key Esc\n", "key PgDn\nwait 50\nkey Esc\n", "key End\nwait 50\nkey Esc\n"})
        Run(script, [] { Quick_OLI_View("W1", Test_Run().identity.output_list_path); }, {});
    std::remove(Oli_Pdf_Path(Test_Run().identity.output_list_path).c_str());
}

// A register dialog as the libraries build theirs: a page of settings with
// labelled fields, check boxes and choices, a page with a table of load
// cases whose factor column opens the fill sheet, and a page of texts.
namespace reg_pages {

struct Factor_Row {
    double number;
    double factor;
};
double Height = 2.75, Width = 1.25;
int Sheathing = 1, Fastener = 2, Enabled = 1;
char Remark[41] = "Wandscheibe Achse 4";
std::string Script;
bool Loaded = false;

void Settings(int, int) {
    Widget_Add_Labelled_Number(20, 30, "Höhe der Wand:"_cp, &Height, 8, 3, "m", &Enabled);
    Widget_Add_Labelled_Number(20, 60, "Breite der Tafel:", &Width, 8, 3, "m", &Enabled);
    Widget_Add_Check_Box(20, 95, "beidseitig beplankt", &Sheathing, &Enabled);
    Widget_Add_Radio_Button(20, 125, "Nägel"_cp, 1, &Fastener, &Enabled);
    Widget_Add_Radio_Button(120, 125, "Klammern", 2, &Fastener, &Enabled);
}

void Cell(int, int area, int x, int y, void* data) {
    Factor_Row* row = static_cast<Factor_Row*>(data);
    Area_Add_Number_Field(area, x + 40, y + 15, &row->number, "%4.0f", FONT_STANDARD, BLACK_CI, &Enabled);
    Area_Add_Number_Field(area, x + 120, y + 15, &row->factor, "%6.2f", FONT_STANDARD, BLACK_CI, &Enabled);
}

void Table_Init(int table) {
    Table_Add_Column(table, 150, 22, 0, TABLE_COLUMN_FILL, "%6.2f", offsetof(Factor_Row, factor));
    for (const Factor_Row& r : {Factor_Row{1, 1.35}, Factor_Row{2, 1.5}, Factor_Row{3, 1.5}}) Table_Append_Row(table, &r);
}

void Table_Page(int area, int) {
    Widget_Add_Text(40, 25, "LF", &Enabled);
    Widget_Add_Text(70, 25, "Faktor", &Enabled);
    if (!Loaded) {
        // The fill sheet from the factor column's menu, then the other tabs.
        const Area* a = Area_Get(area);
        Loaded = true;
        // The column's button takes the click; the table opens its menu on
        // the next event over the area (the mouse moving).
        const std::string at = std::to_string(a->x1 + 150) + " " + std::to_string(a->y1 + 22);
        EXPECT_EQ(Wt_Load_Event_Script_Text("click " + at + "\nwait 50\nmove " + at +
                                                "\nwait 200\nkey Down\nkey Down\nkey Enter\nwait 100\nkey Esc\nwait 100\n" + Script,
                                            "register"),
                  0);
    }
}

void Texts(int, int) {
    Widget_Add_Text(20, 30, "Bemerkung:", &Enabled);
    Widget_Add_Text_Field(110, 30, Remark, &Enabled);
}

}  // namespace reg_pages

TEST_P(Every_Sheet, RegisterDialogWithATablePage) {
    Reg_Dialog dialog;
    Reg_Init_Dialog(&dialog);
    std::snprintf(dialog.title, sizeof dialog.title, "%s", "Einstellungen der Wandtafel");
    dialog.width = 420;
    dialog.height = 220;
    Reg_Page pages[3];
    Reg_Init_Pages(3, pages);
    const char* tabs[3] = {"Allgemein", "Faktoren", "Bemerkungen"};
    for (int p = 0; p < 3; ++p) std::snprintf(pages[p].tab_text, sizeof pages[p].tab_text, "%s", tabs[p]);
    pages[0].draw = reg_pages::Settings;
    pages[1].draw = reg_pages::Table_Page;
    pages[1].table_cell = reg_pages::Cell;
    pages[1].table_row_size = sizeof(reg_pages::Factor_Row);
    pages[1].table_top = 40;
    pages[1].init = reg_pages::Table_Init;
    pages[2].draw = reg_pages::Texts;
    dialog.page = 1;
    reg_pages::Loaded = false;
    // After the fill sheet: the other two tabs by key, then cancel.
    reg_pages::Script = "key Tab\nwait 100\nkey Esc\n";
    Run("wait 500\nkey Esc\n", [&] { Reg_Run_Dialog(&dialog, 3, pages); },
        {"Einstellungen der Wandtafel", "Tabellenspalte belegen"});
    dialog.page = 0;
    reg_pages::Loaded = true;
    Run("key Esc\n", [&] { Reg_Run_Dialog(&dialog, 3, pages); }, {"Einstellungen der Wandtafel"});
    // The last page with a status line and a help button.
    dialog.page = 2;
    dialog.status_text = [](char* text) { std::snprintf(text, REG_STATUS_TEXT_SIZE, "%s", "3 Lastfälle"_cp); };
    std::snprintf(dialog.help_key, sizeof dialog.help_key, "%s", "Einstellungen");
    Run("key Esc\n", [&] { Reg_Run_Dialog(&dialog, 3, pages); }, {"Einstellungen der Wandtafel"});
    // The older driver with its status line.
    Run("key Esc\n",
        [&] {
            Reg_Run_Dialog_Plain(220, 420, "Einstellungen der Wandtafel", 3, pages,
                                 [](char* text) { std::snprintf(text, REG_STATUS_TEXT_SIZE, "%s", "3 Lastfälle"_cp); },
                                 "Einstellungen");
        },
        {"Einstellungen der Wandtafel"});
}

INSTANTIATE_TEST_SUITE_P(Screens, Every_Sheet, ::testing::Values("1280x1024", "1366x768", "1024x768", "1920x1080"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen_" + name;
                         });

}  // namespace
