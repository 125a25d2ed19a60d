// The checks management sheet run headless: the refusals without actions or
// load cases, the settings sheet before the first check, the configuration
// flags and the hand-back of the selection, the page edits (check number,
// duplicating a collective), the keys and the host's buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/screen.h"
#include "tests/nachweise/factors/headless_screen.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "forms/comment_sheet.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/lkom_dialog.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_manage.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_reset.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "support/comment_wrap.h"
#include "support/gui.h"
#include "support/txtkey.h"

namespace {

class NchwManage : public NchwLibrary {
protected:
    int saved_flags = 0, saved_snow = 0, saved_auto = 0, saved_catalogue = 0, saved_rules = 1;
    Nchw_Check_Type type{};

    void SetUp() override {
        NchwLibrary::SetUp();
        Start_Headless_Screen();
        Init_Prop_Sheets();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        saved_flags = Nchw_Settings_Flags;
        saved_snow = Nchw_Snow_Switch;
        saved_auto = Nchw_Auto_Extr_Situations;
        saved_catalogue = Nchw_Catalogue_Loaded;
        saved_rules = Lkom_Get_Dialog_Choices().stored_rules_allowed;
        Nchw_Catalogue_Loaded = 1;
        Nchw_Settings_Flags = 0;
        Nchw_Get_Host_Values().sheet_button_count = 0;
        Nchw_Get_Page_View().lkom_column_mode = 0;
        type.code = 7;
        std::snprintf(type.name, sizeof type.name, "%-50s", "Testnachweis");
        Fresh_Library();
    }
    void TearDown() override {
        Nchw_Settings_Flags = saved_flags;
        Nchw_Snow_Switch = saved_snow;
        Nchw_Auto_Extr_Situations = saved_auto;
        Nchw_Catalogue_Loaded = saved_catalogue;
        Lkom_Get_Dialog_Choices().stored_rules_allowed = saved_rules;
        Nchw_Get_Host_Values().sheet_button_count = 0;
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
        NchwLibrary::TearDown();
    }

    // No checks; one action with two load cases.
    static void Fresh_Library() {
        NchwLibrary::Clear();
        Nchw_Reset_Action_Table(4);
        Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
        Nchw_Reset_Loadcase_Table(4);
        Nchw_Add_Loadcase_Item(1, "Eigengewicht", 0, 0);
        Nchw_Add_Loadcase_Item(2, "Schnee", 0, 0);
    }

    // The sheet stands about the screen centre (a test that moves it puts
    // it back with the library's reset).
    static int Left() { return NPIXEL_X / 2 - NCHW_MANAGE_WIDTH / 2; }
    static int Top() { return NPIXEL_Y / 2 - NCHW_MANAGE_HEIGHT / 2; }
    static int Page_X() { return Left() + 257; }
    static int Page_Y() { return Top() + 78; }
    static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Bar(int event) {
        return Click(Left() + Nchw_Manage_Button_Offset(event) + 18, Top() + NCHW_MANAGE_BAR_TOP + 12);
    }
    static std::string Host(int index, int count) {
        const int right = Left() + NCHW_MANAGE_WIDTH - 1;
        const int x = right - 46 - NCHW_MANAGE_HOST_PITCH * (count - 1) + NCHW_MANAGE_HOST_PITCH * index;
        return Click(x + 18, Top() + NCHW_MANAGE_BAR_TOP + 12);
    }
    static std::string Finish() { return Bar(11); }
    static std::string Cancel() { return Bar(8); }
    // A number field of the page in front: typed over, ended with Enter.
    static std::string Number_Field(const char* text) {
        return Click(Page_X() + 20, Page_Y() + 30) + "type " + text + "\nkey enter\n";
    }
    static void Script(const std::string& script, const char* name) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, name), 0);
        testing::internal::CaptureStderr();
    }
    static std::string Said() { return testing::internal::GetCapturedStderr(); }
    static bool Says(const std::string& said, const char* text) {
        return said.find(cp437::To_Utf8(text)) != std::string::npos;
    }

    Nchw_Check* Check(int number, const char* name) {
        Nchw_Check* c = Nchw_Create_Check();
        c->number = number;
        c->flags = 1;
        c->tree_state = 2;
        c->type = &type;
        std::snprintf(c->name, sizeof c->name, "%-50s", name);
        return c;
    }
    static Nchw_Lkom* Lkom(Nchw_Check* c, int number, const char* name) {
        Nchw_Lkom* l = Nchw_Create_Lkom(c);
        l->number = number;
        std::snprintf(l->name, sizeof l->name, "%-30s", name);
        ++c->lkom_count;
        return l;
    }
    static std::string Trimmed(const char* text) {
        std::string t = text;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    static std::vector<int> Lkom_Numbers(const Nchw_Check* c) {
        std::vector<int> numbers;
        for (const Nchw_Lkom* l = c->lkom_head; l; l = l->next) numbers.push_back(l->number);
        return numbers;
    }
    // A check with the collectives 1, 3 and 7; collective 3 has two entries.
    Nchw_Check* Check_With_Collectives() {
        Nchw_Check* c = Check(2, "Biegung");
        Lkom(c, 1, "LK eins");
        Nchw_Lkom* three = Lkom(c, 3, "LK drei");
        Lkom(c, 7, "LK sieben");
        three->rule[0] = 2;
        three->rule[1] = 2;
        three->leading[0] = 1;
        three->check_kind[0] = 1;
        three->combination_kind[1] = 4;
        three->gamma_set[0] = 1;
        three->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(2, sizeof(Nchw_Lkom_Entry)));
        three->entries[0] = {1, 1, 1.0, 1.35, 1.35};
        three->entries[1] = {-2, 0, 0.7, 1.5, 1.05};
        three->entry_count = 2;
        return c;
    }
};

// Activity of the bar button of the event on the sheet being edited.
int Bar_Activity(int event) {
    const int sheet = Top_Sheet_Index();
    for (auto& [handle, item] : Items())
        if (item.sheet == sheet && item.code == event && item.kind == SI_BUTTON) return item.activity;
    return 0;
}

struct Seen {
    int calls = 0;
    int activity[15] = {};
    int object_selection_off = -1;
    int stored_rules = -1;
    int manager_open = -1;
};
Seen Host_Seen;
void Look_At_Sheet() {
    ++Host_Seen.calls;
    for (int e = 1; e <= 14; ++e) Host_Seen.activity[e] = Bar_Activity(e);
    Host_Seen.object_selection_off = Nchw_Get_Page_Config().object_selection_off;
    Host_Seen.stored_rules = Lkom_Get_Dialog_Choices().stored_rules_allowed;
    Host_Seen.manager_open = Nchw_Manager_Open;
}

TEST_F(NchwManage, WithoutActionsOrLoadCasesItSaysSoAndReturnsZero) {
    struct Case {
        const char* name;
        bool actions;
        const char* missing;
    } cases[] = {{"ohne_einwirkungen", false, "Einwirkungen"}, {"ohne_lastfaelle", true, "Lastfälle"_cp}};
    for (const Case& c : cases) {
        Nchw_Reset_Action_Table(4);
        if (c.actions) Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
        Nchw_Reset_Loadcase_Table(4);
        Nchw_Manage_Config config = {0, 4, 5, 6, 7, {-1, -1, -1, -1}, nullptr};
        Script(Finish(), c.name);
        EXPECT_EQ(Nchw_Manage_Checks(&config), 0) << c.name;
        const std::string said = Said();
        for (const char* line : {"Es sind aktuell", "(noch) keine", c.missing, "definiert!"})
            EXPECT_TRUE(Says(said, line)) << c.name << ": " << line;
        EXPECT_EQ(config.select_check, 4) << c.name;
        EXPECT_EQ(Nchw_Manager_Open, 0) << c.name;
        EXPECT_EQ(Top_Sheet_Index(), -1) << c.name;
    }
}

// Without a readable catalogue the sheet does not open.
TEST_F(NchwManage, UnreadableCatalogueReturnsZero) {
    char saved_name[sizeof Nchw_Def_File_Name];
    std::memcpy(saved_name, Nchw_Def_File_Name, sizeof saved_name);
    Nchw_Catalogue_Loaded = 0;
    Nchw_Set_Def_File_Name("fehlt_hier.def");
    Nchw_Manage_Config config = {0, 4, 5, 6, 7, {-1, -1, -1, -1}, nullptr};
    Script(Finish(), "ohne_katalog");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 0);
    EXPECT_TRUE(Says(Said(), "Dateieröffnungsfehler:"_cp));
    EXPECT_EQ(config.select_check, 4);
    EXPECT_EQ(Top_Sheet_Index(), -1);
    EXPECT_EQ(Nchw_Manager_Open, 0);
    std::memcpy(Nchw_Def_File_Name, saved_name, sizeof saved_name);
}

TEST_F(NchwManage, WithoutChecksTheSettingsSheetComesFirst) {
    // The Eurocode group without checks fixes the situations on opening,
    // even when the settings sheet is cancelled.
    Nchw_Settings_Flags = 32;
    Nchw_Auto_Extr_Situations = 0;
    const std::string settings_cancel =
        Click(NPIXEL_X / 2 - 180 + 16 + 18, NPIXEL_Y / 2 + 249 - 38 + 12);
    Script(settings_cancel + Cancel(), "einstellungen");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 0);
    Said();
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 11);

    // With a check it does not open.
    Check(1, "Biegung");
    Nchw_Auto_Extr_Situations = 0;
    Script(Cancel(), "mit_nachweis");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 0);
    Said();
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 0);
}

TEST_F(NchwManage, ConfigurationFlagsGreyTheirButtonsForTheRunOnly) {
    Check(1, "Biegung");
    Nchw_Add_Sheet_Button("keins.bmp", "schauen", Look_At_Sheet);
    struct Case {
        const char* name;
        int flags;
        bool with_config;
        int want[6];  // activity of the bar buttons 1 .. 5
        int selection_off, stored_rules;
    } cases[] = {
        {"ohne_record", 0, false, {0, 1, 1, 1, -1, 1}, 0, 1},
        {"nachweis_und_kollektiv", 0x2 | 0x8, true, {0, -1, 1, -1, -1, 1}, 0, 1},
        {"extremierung_generieren", 0x4 | 0x20 | 0x80 | 0x800, true, {0, 1, -1, 1, -1, -1}, 1, 0},
    };
    for (const Case& c : cases) {
        Host_Seen = {};
        Lkom_Get_Dialog_Choices().stored_rules_allowed = 1;
        Nchw_Manage_Config config = {c.flags, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
        Script(Host(0, 1) + Cancel(), c.name);
        EXPECT_EQ(Nchw_Manage_Checks(c.with_config ? &config : nullptr), 0) << c.name;
        Said();
        ASSERT_EQ(Host_Seen.calls, 1) << c.name;
        for (int e = 1; e <= 5; ++e) EXPECT_EQ(Host_Seen.activity[e], c.want[e]) << c.name << " button " << e;
        EXPECT_EQ(Host_Seen.object_selection_off, c.selection_off) << c.name;
        EXPECT_EQ(Host_Seen.stored_rules, c.stored_rules) << c.name;
        EXPECT_EQ(Host_Seen.manager_open, 1) << c.name;
        // Everything per call is back after the run.
        EXPECT_EQ(Nchw_Get_Page_Config().object_selection_off, 0) << c.name;
        EXPECT_EQ(Lkom_Get_Dialog_Choices().stored_rules_allowed, 1) << c.name;
        EXPECT_EQ(Nchw_Manager_Open, 0) << c.name;
        EXPECT_EQ(Nchw_Check_Type_Filter, nullptr) << c.name;
    }
}

TEST_F(NchwManage, AltitudeAndEurocodeGroupsGoForGood) {
    Check(1, "Biegung");
    Nchw_Settings_Flags = 1 | 2 | 4 | 32;
    Nchw_Snow_Switch = 1;
    Nchw_Manage_Config config = {0x40, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
    Script(Cancel(), "ohne_hoehe");
    Nchw_Manage_Checks(&config);
    Said();
    EXPECT_EQ(Nchw_Settings_Flags, 2 | 4);
    EXPECT_EQ(Nchw_Snow_Switch, 0);
}

// Dragged by its title bar 40 pixels right and 30 down, the sheet opens
// there on the next run; after the library's reset (a new project, a new
// test) about the screen's centre again.
TEST_F(NchwManage, OpensWhereTheUserLeftItUntilTheReset) {
    Check(2, "Biegung");
    const int bar_y = Top() + NCHW_MANAGE_BAR_TOP + 12;
    const int finish_x = Left() + Nchw_Manage_Button_Offset(11) + 18;
    const int x = Left() + 300, y = Top() + 10;
    Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 20) + " " +
               std::to_string(y + 15) + "\nrelease " + std::to_string(x + 40) + " " + std::to_string(y + 30) + "\n" +
               Click(finish_x + 40, bar_y + 30),
           "ziehen");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 1);
    Said();
    Script(Click(finish_x + 40, bar_y + 30), "dort");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 1);
    Said();

    Nchw_Reset_Library();
    Nchw_Catalogue_Loaded = 1;
    Fresh_Library();
    Check(2, "Biegung");
    Script(Finish(), "mitte");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 1);
    Said();
}

TEST_F(NchwManage, FinishHandsTheSelectionBackCancelKeepsTheEdits) {
    Nchw_Check* c = Check_With_Collectives();
    Check(5, "Schub");

    // The host preselects collective 3 of check 2; the page shows it.
    Nchw_Manage_Config config = {0, 2, -1, 3, 9, {-1, -1, -1, -1}, nullptr};
    Script(Finish(), "ende");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    EXPECT_EQ(config.select_check, 2);
    EXPECT_EQ(config.select_extr, -1);
    EXPECT_EQ(config.select_lkom, 3);
    EXPECT_EQ(config.select_genrule, 9);  // never written back

    // Renumbering the collective, then cancelling: the new number stays, the
    // record is left alone and the result is 0.
    Script(Number_Field("4") + Cancel(), "abbrechen");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 0);
    Said();
    EXPECT_EQ(Lkom_Numbers(c), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(config.select_lkom, 3);
}

TEST_F(NchwManage, CheckNumberBelowOneBecomesOne) {
    struct Case {
        const char* typed;
        int want;
    } cases[] = {{"0", 1}, {"-5", 1}, {"12", 12}, {"3.7", 3}};
    for (const Case& k : cases) {
        Fresh_Library();
        Nchw_Check* c = Check(6, "Biegung");
        Nchw_Manage_Config config = {0, 6, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
        Script(Number_Field(k.typed) + Finish(), k.typed);
        EXPECT_EQ(Nchw_Manage_Checks(&config), 1) << k.typed;
        Said();
        EXPECT_EQ(c->number, k.want) << k.typed;
        EXPECT_EQ(config.select_check, k.want) << k.typed;
    }
}

TEST_F(NchwManage, DuplicatingCollectiveThreeOfOneThreeSevenGivesEight) {
    Nchw_Check* c = Check_With_Collectives();
    Nchw_Lkom* three = c->lkom_head->next;
    Nchw_Manage_Config config = {0, 2, -1, 3, -1, {-1, -1, -1, -1}, nullptr};
    Script(Click(Page_X() + 212 + 20, Page_Y() + 192 + 10) + Finish(), "duplizieren");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    ASSERT_EQ(Lkom_Numbers(c), (std::vector<int>{1, 3, 7, 8}));
    EXPECT_EQ(c->lkom_count, 4);
    const Nchw_Lkom* copy = c->lkom_tail;
    EXPECT_EQ(std::string(copy->name), "Lastkollektiv 8               ");
    EXPECT_EQ(std::strlen(copy->name), 30u);
    EXPECT_EQ(copy->check, c);
    EXPECT_EQ(std::memcmp(copy->rule, three->rule, sizeof copy->rule), 0);
    EXPECT_EQ(std::memcmp(copy->leading, three->leading, sizeof copy->leading), 0);
    EXPECT_EQ(std::memcmp(copy->check_kind, three->check_kind, sizeof copy->check_kind), 0);
    EXPECT_EQ(std::memcmp(copy->combination_kind, three->combination_kind, sizeof copy->combination_kind), 0);
    EXPECT_EQ(std::memcmp(copy->gamma_set, three->gamma_set, sizeof copy->gamma_set), 0);
    ASSERT_EQ(copy->entry_count, 2);
    ASSERT_NE(copy->entries, three->entries);
    EXPECT_EQ(copy->entries[1].loadcase, -2);
    EXPECT_DOUBLE_EQ(copy->entries[1].factor_1, 0.7);
    EXPECT_DOUBLE_EQ(copy->entries[1].factor_2, 1.5);
    // The copy is shown and selected.
    EXPECT_EQ(config.select_lkom, 8);
}

TEST_F(NchwManage, DeleteUpAndDownKeys) {
    struct Case {
        const char* name;
        const char* key;
        std::vector<int> numbers;
        int selected;
    } cases[] = {
        {"runter", "down", {1, 3, 7}, 7},
        {"hoch", "up", {1, 3, 7}, 1},
        {"entf", "delete", {1, 7}, 7},  // the next collective is shown
        {"anderes", "home", {1, 3, 7}, 3},
    };
    for (const Case& k : cases) {
        Fresh_Library();
        Nchw_Check* c = Check_With_Collectives();
        Nchw_Manage_Config config = {0, 2, -1, 3, -1, {-1, -1, -1, -1}, nullptr};
        Script(std::string("move 5 5\nkey ") + k.key + "\nanswer yes\n" + Finish(), k.name);
        EXPECT_EQ(Nchw_Manage_Checks(&config), 1) << k.name;
        Said();
        EXPECT_EQ(Lkom_Numbers(c), k.numbers) << k.name;
        EXPECT_EQ(config.select_lkom, k.selected) << k.name;
    }
}

int Host_Calls[4];
int Host_Order[8];
int Host_Order_Count = 0;
template <int N>
void Host_Function() {
    ++Host_Calls[N];
    if (Host_Order_Count < 8) Host_Order[Host_Order_Count++] = N;
    // Spoil a factor that the hand-over writes again.
    Nchw_Factor_Tables.Eurocode_psi_0[6] = 99.0;
}

TEST_F(NchwManage, HostButtonsRunAndHandTheFactorsOverAgain) {
    Check(1, "Biegung");
    for (int& n : Host_Calls) n = 0;
    Host_Order_Count = 0;
    Nchw_Add_Sheet_Button("keins.bmp", "eins", Host_Function<0>);
    Nchw_Add_Sheet_Button("keins.bmp", "zwei", Host_Function<1>);
    Nchw_Add_Sheet_Button("keins.bmp", "drei", Host_Function<2>);
    Nchw_Add_Sheet_Button("keins.bmp", "vier", Host_Function<3>);
    Nchw_Add_Sheet_Button("keins.bmp", "fuenf", Host_Function<0>);  // a fifth is refused
    ASSERT_EQ(Nchw_Get_Host_Values().sheet_button_count, 4);
    Script(Host(3, 4) + Host(0, 4) + Host(2, 4) + Host(1, 4) + Cancel(), "host");
    EXPECT_EQ(Nchw_Manage_Checks(nullptr), 0);
    Said();
    for (int n : Host_Calls) EXPECT_EQ(n, 1);
    ASSERT_EQ(Host_Order_Count, 4);
    EXPECT_EQ((std::vector<int>(Host_Order, Host_Order + 4)), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_NE(Nchw_Factor_Tables.Eurocode_psi_0[6], 99.0);
}

// The name fields: a changed name is stored with its apostrophes made grave
// accents and the tree shows it; a check name longer than the field is not
// cut when the field is left unchanged.
TEST_F(NchwManage, NameFieldsStoreChangedNamesOnly) {
    const char* long_name = "Biegung um die starke Achse, Stiel links";
    Nchw_Check* c = Check(2, long_name);
    Nchw_Lkom* l = Lkom(c, 3, "LK drei");
    const std::string name_field = Click(Page_X() + 100, Page_Y() + 30);

    Nchw_Manage_Config config = {0, 2, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
    Script(name_field + "key enter\n" + Finish(), "unveraendert");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    EXPECT_EQ(Trimmed(c->name), long_name);

    config = {0, 2, -1, 3, -1, {-1, -1, -1, -1}, nullptr};
    Script(name_field + "type Wind'links\nkey enter\n" + Finish(), "umbenannt");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    EXPECT_EQ(std::string(l->name), "Wind`links");
    EXPECT_EQ(config.select_lkom, 3);
}

// The delete button follows the page in front (never for the start page or
// an automatic rule), the comment button the current check and the host's
// switch.
TEST_F(NchwManage, DeleteAndCommentButtonsFollowThePage) {
    const int saved_comments = Nchw_Comments_Enabled;
    struct Case {
        const char* name;
        int select_check, select_extr, comments, auto_situations;
        int want_delete, want_comment;
    } cases[] = {
        {"startseite", -1, -1, 1, 0, -1, -1},
        {"nachweis_ohne_anmerkungen", 2, -1, 0, 0, 1, -1},
        {"nachweis_mit_anmerkungen", 2, -1, 1, 0, 1, 1},
        {"extremierung", 2, 4, 1, 0, 1, -1},
        {"automatische_extremierung", 2, 4, 1, 11, -1, -1},
    };
    for (const Case& k : cases) {
        Fresh_Library();
        Nchw_Check* c = Check(2, "Biegung");
        Nchw_Extr* r = Nchw_Create_Extr(c);
        ++c->extr_count;
        r->number = 4;
        r->auto_kind = 1;
        r->table_mode = 2;
        Nchw_Comments_Enabled = k.comments;
        Nchw_Auto_Extr_Situations = k.auto_situations;
        Nchw_Get_Host_Values().sheet_button_count = 0;
        Nchw_Add_Sheet_Button("keins.bmp", "schauen", Look_At_Sheet);
        Host_Seen = {};
        Nchw_Manage_Config config = {0, k.select_check, k.select_extr, -1, -1, {-1, -1, -1, -1}, nullptr};
        Script(Host(0, 1) + Cancel(), k.name);
        Nchw_Manage_Checks(&config);
        Said();
        ASSERT_EQ(Host_Seen.calls, 1) << k.name;
        EXPECT_EQ(Host_Seen.activity[6], k.want_delete) << k.name;
        EXPECT_EQ(Host_Seen.activity[14], k.want_comment) << k.name;
    }
    Nchw_Comments_Enabled = saved_comments;
}

// Every character typed into a check's comment comes back from the checks'
// file as typed, or is refused at the key with a note: » (the file's text
// block writes it as '"') and ╬ (markup in the list the comment is printed
// in).
TEST_F(NchwManage, CommentTakesWhatItsFileKeepsAndRefusesTheRest) {
    const int saved_comments = Nchw_Comments_Enabled;
    Nchw_Comments_Enabled = 1;
    Comment_Sheet_Forget_Place();
    Nchw_Check* c = Check(2, "Biegung");
    // The comment sheet about the screen centre, 600 pixels wide: its
    // confirm button.
    const int sheet_x = NPIXEL_X / 2 - 300, sheet_y = NPIXEL_Y / 2 - 200;
    const std::string confirm = Click(sheet_x + 5 + 590 - 40 + 18, sheet_y + 34 + 15 + 18);
    // Every byte a text field takes from the keyboard: ¶ and § and the
    // printable bytes of the code page.
    std::string script = Bar(14) + "wait 50\nkey x\n";
    std::string kept = "x";
    std::vector<unsigned char> refused;
    for (unsigned char b : Kit_Typable_Bytes()) {
        script += Kit_Key_Line(b);
        if (b == 0xAF || b == 0xCE) refused.push_back(b);
        else kept += static_cast<char>(b);
    }
    kept += "y";
    Nchw_Manage_Config config = {0, 2, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
    Script(script + "key y\n" + confirm + Finish(), "anmerkung");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    const std::string said = Said();
    ASSERT_NE(c->comment, nullptr);
    const std::string comment = c->comment;
    // The sheet keeps a line end of its own after the text typed.
    EXPECT_EQ(comment.substr(0, kept.size()), kept);
    for (unsigned char b : refused)
        EXPECT_NE(said.find(cp437::To_Utf8("Das Zeichen "_cp + std::string(1, static_cast<char>(b)) +
                                           " kann hier nicht gespeichert werden"_cp)),
                  std::string::npos)
            << static_cast<int>(b);
    // The checks' file keeps the comment as a text block: what was taken
    // comes back whole.
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Txb_Write(file, comment.c_str());
    std::rewind(file);
    char* read = Txb_Read(file);
    std::fclose(file);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), comment);
    Txb_Free(read);
    Nchw_Comments_Enabled = saved_comments;
}

// An edit of the factor table replaces the rule's rows by the table's rows.
TEST_F(NchwManage, FactorTableEditReplacesTheRows) {
    Nchw_Check* c = Check(3, "Biegung");
    Nchw_Extr* r = Nchw_Create_Extr(c);
    ++c->extr_count;
    r->number = 4;
    r->table_mode = 2;
    r->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
    r->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
    r->rows[1] = {2, 0.7, 0.5, 1.5, 0.0};
    r->row_count = 2;
    // The gamma_sup cell of the first row: the table stands at (8, 174) of
    // the page, a heading row above the rows; columns of 4 and 5 character
    // cells of 8 pixels with 8 pixels spare.
    const std::string cell = Click(Page_X() + 8 + 40 + 48 + 48 + 20, Page_Y() + 174 + 18 + 9);
    Nchw_Manage_Config config = {0, 3, 4, -1, -1, {-1, -1, -1, -1}, nullptr};
    Script(cell + "type 1.2\nkey enter\n" + Finish(), "tabelle");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    ASSERT_EQ(r->row_count, 2);
    EXPECT_EQ(r->rows[0].number, 1);
    EXPECT_DOUBLE_EQ(r->rows[0].gamma_sup, 1.2);
    EXPECT_DOUBLE_EQ(r->rows[0].psi_dom, 1.0);
    EXPECT_EQ(r->rows[1].number, 2);
    EXPECT_DOUBLE_EQ(r->rows[1].psi_sub, 0.5);
    EXPECT_DOUBLE_EQ(r->rows[1].gamma_sup, 1.5);
}

// Listing a generation rule's collectives leaves no collective current and
// the holder of generated collectives empty; the rule's page stays.
TEST_F(NchwManage, ListingAGenerationRuleLeavesNothingBehind) {
    Nchw_Check* c = Check(3, "Biegung");
    Nchw_Genrule* g = Nchw_Create_Genrule(c);
    ++c->genrule_count;
    g->number = 2;
    Lkom_Generated_Holder.type = nullptr;
    Nchw_Manage_Config config = {0, 3, -1, -1, 2, {-1, -1, -1, -1}, nullptr};
    Script(Click(Page_X() + 160, Page_Y() + 215) + "wait 10\nkey esc\nwait 10\n" + Finish(), "auflisten");
    EXPECT_EQ(Nchw_Manage_Checks(&config), 1);
    Said();
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.type, &type);  // the holder was reset for the rule's check
    EXPECT_EQ(c->lkom_head, nullptr);
    EXPECT_EQ(config.select_check, 3);
}

// "standard" on a rule of a type without standard rows: an empty rule only
// changes its mode; a rule with rows asks first, and "no" keeps everything.
TEST_F(NchwManage, StandardTableModeAsksOnlyWhenTheRowsDiffer) {
    struct Case {
        const char* name;
        int rows;
        const char* answer;
        int mode_after, rows_after;
        bool asked;
    } cases[] = {
        {"leer", 0, "", 1, 0, false},
        {"nein", 2, "answer no\n", 2, 2, true},
        {"ja", 2, "answer yes\n", 1, 0, true},
    };
    for (const Case& k : cases) {
        Fresh_Library();
        Nchw_Check* c = Check(3, "Biegung");
        Nchw_Extr* r = Nchw_Create_Extr(c);
        ++c->extr_count;
        r->number = 4;
        std::snprintf(r->name, sizeof r->name, "%-30s", "Extremierung");
        r->table_mode = 2;
        r->gamma_set[0] = r->gamma_set[1] = 2;
        if (k.rows) {
            r->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
            r->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
            r->rows[1] = {2, 0.7, 0.5, 1.5, 0.0};
            r->row_count = 2;
        }
        Nchw_Manage_Config config = {0, 3, 4, -1, -1, {-1, -1, -1, -1}, nullptr};
        Script(Click(Page_X() + 55, Page_Y() + 136) + k.answer + Finish(), k.name);
        EXPECT_EQ(Nchw_Manage_Checks(&config), 1) << k.name;
        const std::string said = Said();
        EXPECT_EQ(Says(said, "zurückgesetzt werden?"_cp), k.asked) << k.name;
        EXPECT_EQ(r->table_mode, k.mode_after) << k.name;
        EXPECT_EQ(r->row_count, k.rows_after) << k.name;
        EXPECT_EQ(r->gamma_set[0], k.asked && k.mode_after == 1 ? 0 : 2) << k.name;
        EXPECT_EQ(config.select_extr, 4) << k.name;
    }
}

// What a host button finds on the rule's page: the headings of the table
// shown, whether each fits its column, and the ink in the twelve pixel rows
// above the table, where column titles must not float.
struct Table_Look {
    int shown = 0;
    std::vector<std::string> heads;
    bool heads_fit = true;
    int ink_above = -1;
    int radios_shown = 0, radio_chosen = 0;  // the chosen one's value, 0 for none
};
Table_Look Table_Seen;
void Look_At_Rule_Table() {
    Table_Seen = {};
    const int sheet = Top_Sheet_Index();
    const int cell = Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1;
    for (auto& [handle, it] : Items()) {
        if (it.sheet == sheet && it.kind == SI_RADIO && it.activity != 0 && it.variable) {
            ++Table_Seen.radios_shown;
            if (*it.variable == it.on_value) Table_Seen.radio_chosen = it.on_value;
        }
    }
    for (auto& [handle, it] : Items()) {
        if (it.sheet != sheet || it.kind != SI_TABLE || it.activity == 0) continue;
        ++Table_Seen.shown;
        for (const Table_Column& c : it.columns) {
            Table_Seen.heads.push_back(c.header);
            if (4 + Gui_Text_Width_In_Font(c.header.c_str(), FONT_STANDARD) >= c.width * cell + 8) Table_Seen.heads_fit = false;
        }
        int x1, y1, x2, y2;
        Item_Rect(it, &x1, &y1, &x2, &y2);
        const int ground = Wt_Pixel(x2 + 6, y1 - 6);
        Table_Seen.ink_above = 0;
        for (int y = y1 - 12; y < y1; ++y)
            for (int x = x1; x <= x2; ++x) Table_Seen.ink_above += Wt_Pixel(x, y) != ground;
    }
}

// The rule page's table names its columns in its heading row by basis and
// combination rule, and "Überlagerungsregel:" names the rule in force: the
// rule's own, or its check type's standard rule while the rule names none.
TEST_F(NchwManage, RulePageTableHeadingsAndCombinationRule) {
    struct Case {
        int rule, basis, type_rule;
        std::vector<std::string> heads;
        const char* rule_text;
        int table_mode = 2, radio = 2;  // stored mode, radio button shown chosen
    } cases[] = {
        {2, 0, 2, {"Einw.", "ψdom"_cp, "ψsub"_cp, "γsup"_cp, "γinf"_cp}, "Eurocode"},
        {4, 1, 2, {"Lf.", "ψNK"_cp, "ψHK"_cp, "γsup"_cp, "γinf"_cp}, "DIN 18800", 1, 1},
        {8, 1, 2, {"Lf.", "", "", "γsup"_cp, "γinf"_cp}, "\"charakteristisch\""},
        {0, 0, 1, {"Einw.", "ψdom"_cp, "ψsub"_cp, "γsup"_cp, "γinf"_cp}, "DIN 1055-100"},
        // No rule known at all: no placeholder text; a mode that is neither
        // standard nor user-defined (an old file's 0) keeps its own table,
        // so one radio button is chosen all the same.
        {-1, 0, 0, {"Einw.", "ψdom"_cp, "ψsub"_cp, "γsup"_cp, "γinf"_cp}, "", 0, 2},
    };
    Nchw_Add_Sheet_Button("keins.bmp", "sehen", Look_At_Rule_Table);
    for (const Case& k : cases) {
        Fresh_Library();
        type.default_rule = k.type_rule;
        Nchw_Check* c = Check(3, "Biegung");
        Nchw_Extr* r = Nchw_Create_Extr(c);
        ++c->extr_count;
        r->number = 4;
        r->table_mode = k.table_mode;
        r->rule[0] = r->rule[1] = k.rule;
        r->basis[0] = r->basis[1] = k.basis;
        r->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(1, sizeof(Nchw_Factor_Record)));
        r->rows[0] = {1, 1.0, 1.0, 1.35, 1.0};
        r->row_count = 1;
        Nchw_Manage_Config config = {0, 3, 4, -1, -1, {-1, -1, -1, -1}, nullptr};
        Script(Host(0, 1) + Finish(), "regel");
        EXPECT_EQ(Nchw_Manage_Checks(&config), 1) << k.rule;
        Said();
        EXPECT_EQ(Table_Seen.shown, 1) << k.rule;
        EXPECT_EQ(Table_Seen.heads, k.heads) << k.rule;
        EXPECT_TRUE(Table_Seen.heads_fit) << k.rule;
        EXPECT_EQ(Table_Seen.ink_above, 0) << k.rule;
        EXPECT_STREQ(Nchw_Extr_Rule_Text(r), k.rule_text) << k.rule;
        EXPECT_EQ(Table_Seen.radios_shown, 2) << k.rule;
        EXPECT_EQ(Table_Seen.radio_chosen, k.radio) << k.rule;
    }
    type.default_rule = 0;
}

}  // namespace
