// Every page of the main sheet by keyboard alone: Tab walks through each
// control of the page once and round, Shift+Tab walks back, Space and the
// arrows act on the control that has the focus, and the focus is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "annex/nad_selection.h"
#include "catalogues/screens/bewehrung_sheets.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/iconbar.h"
#include "kit/screen.h"
#include "kit/state.h"
#include "main_screen_fixture.h"
#include "nachweise/actions/einw_viewopts.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/page_loads.h"
#include "panel/screens/print_settings.h"
#include "panel/screens/page_members.h"
#include "panel/screens/utilisation_page.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/message.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/sheetitems.h"
#include "support/finish.h"
#include "support/gui.h"

namespace {

class Keyboard : public panel_test::Main_Screen {
protected:
    int area = -1;
    // The page built into an area of a sheet as the main sheet lays it out.
    void Build(const std::function<void(int)>& build) {
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 220, 1);
        area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
        Activate_Prop_Sheet();
        Area_Set_Activity(area, 1);
        Area_Clear(area);
        build(area);
    }
    void TearDown() override {
        if (area >= 0) Area_Delete(area);
        Exit_Prop_Sheets();
        Main_Screen::TearDown();
    }
    // Presses the key n times, each handled by the page; the controls that
    // had the focus after each press.
    std::vector<const Area_Item*> Press(const char* key, int n) {
        std::string script;
        for (int i = 0; i < n; ++i) script += std::string("key ") + key + "\n";
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "keys"), 0);
        std::vector<const Area_Item*> seen;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Area_Handle_Key(area), 0) << key;
            seen.push_back(Area_Focused_Item(area));
        }
        return seen;
    }
};

using Place = std::tuple<int, int, int>;  // kind, x, y

// A radio group (the buttons of one variable) is one stop of the keyboard:
// the button chosen, or the first usable one of a group with none chosen.
bool Group_Stop(const Area* a, const Area_Item* it) {
    if (it->kind != AREA_RADIO_BUTTON) return true;
    if (*it->state == it->extra) return true;
    for (const Area_Item* o = a->first; o; o = o->next)
        if (o->kind == AREA_RADIO_BUTTON && o->state == it->state && (!o->enabled || *o->enabled)) {
            if (*o->state == o->extra) return false;
        }
    for (const Area_Item* o = a->first; o; o = o->next)
        if (o->kind == AREA_RADIO_BUTTON && o->state == it->state && (!o->enabled || *o->enabled)) return o == it;
    return false;
}
Place Of(const Area_Item* it) { return it ? Place{it->kind, it->x, it->y} : Place{0, 0, 0}; }

TEST_F(Keyboard, TabReachesEveryControlOfEveryPageOnceAndRound) {
    struct Case {
        const char* name;
        int input_mode;
        std::function<void(int)> build;
    } cases[] = {
        {"Rippen", 1, [](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Beplankung", 1, [](int a) { Draw_Sheathing_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Lasten GZG", 0, [](int a) { Draw_SLS_Combinations_Page(a); }},
        {"Lasten GZT", 0, [](int a) { Draw_ULS_Combinations_Page(a); }},
        {"Lasten charakt.", 1, [](int a) { Draw_Characteristic_Loads_Page(a); }},
        {"Ausnutzung", 1, [](int a) { Draw_Utilisation_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Panel_Data.input_mode = c.input_mode;
        // One combination in each table, its group opened.
        for (Combination_Table* t : {&Panel_Data.design_table, &Panel_Data.service_table}) {
            t->groups[0].used = 1;
            t->groups[0].flag = 1;
            t->groups[0].records[0].used = 1;
        }
        Build(c.build);
        const int n = Area_Focusable_Count(area);
        // Every control the page's user can work with; the utilisation page
        // has none of its own.
        if (std::string(c.name) != "Ausnutzung") {
            EXPECT_GT(n, 3);
        }
        std::set<const Area_Item*> all;
        for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            const bool control = it->kind == AREA_CHECK_BOX || it->kind == AREA_RADIO_BUTTON ||
                                 it->kind == AREA_NUMBER_FIELD || it->kind == AREA_TEXT_FIELD ||
                                 it->kind == AREA_CHOICE_FIELD || it->kind == AREA_PICTURE_CHOICE ||
                                 it->kind == AREA_BITMAP_BUTTON ||
                                 // "mehr ...", the delete marks and the fold marks act as well
                                 (it->kind == AREA_CLICK_AREA && it->enabled && it->target);
            if (control && (!it->enabled || *it->enabled) && Group_Stop(Area_Get(area), it)) all.insert(it);
        }
        EXPECT_EQ(static_cast<int>(all.size()), n);
        if (n == 0) continue;
        const std::vector<const Area_Item*> forward = Press("tab", n + 1);
        std::set<const Area_Item*> reached(forward.begin(), forward.end() - 1);
        EXPECT_EQ(reached, all);
        // Round: the Tab after the last control reaches the first again.
        EXPECT_EQ(forward.back(), forward.front());
        // Shift+Tab walks back the same way.
        const std::vector<const Area_Item*> back = Press("shift+tab", 2);
        EXPECT_EQ(Of(back[0]), Of(forward[n - 1]));
        EXPECT_EQ(Of(back[1]), Of(forward[n - 2 >= 0 ? n - 2 : 0]));
    }
}

TEST_F(Keyboard, SpaceAndArrowsActOnTheFocusedControlAndTheFocusIsDrawn) {
    Panel_Data.input_mode = 1;
    Build([](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); });
    // Tab to the first check box, Space toggles it.
    const Area_Item* box = nullptr;
    for (int i = 0; i < Area_Focusable_Count(area) && !box; ++i) {
        Press("tab", 1);
        if (Area_Focused_Item(area)->kind == AREA_CHECK_BOX) box = Area_Focused_Item(area);
    }
    ASSERT_NE(box, nullptr);
    const int before = *box->state;
    ASSERT_EQ(Wt_Load_Event_Script_Text("key space\n", "keys"), 0);
    EXPECT_EQ(Area_Handle_Key(area), 1);
    EXPECT_NE(*box->state, before);
    // The focus mark: the two rows above the box the check box and its
    // label cover, solid in the mark's colour, two pixels on either side.
    int sx = 0, sy = 0, ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &sx, &sy);
    Area_Inquire_Scroll(area, &ox, &oy);
    int x1, y1, x2, y2;
    Area_Focus_Box(box, sx + box->x - ox, sy + box->y - oy, &x1, &y1, &x2, &y2);
    for (int y : {y1 - 1, y1 - 2}) {
        int mark = 0;
        for (int x = x1 - 2; x <= x2 + 2; ++x) mark += Wt_Pixel(x, y) == FOCUS_CI;
        EXPECT_EQ(mark, x2 - x1 + 5) << y;
    }
    // Tab on to a radio button; the down arrow chooses its neighbour.
    const Area_Item* radio = nullptr;
    for (int i = 0; i < Area_Focusable_Count(area) && !radio; ++i) {
        Press("tab", 1);
        if (Area_Focused_Item(area)->kind == AREA_RADIO_BUTTON) radio = Area_Focused_Item(area);
    }
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(Wt_Load_Event_Script_Text("key down\n", "keys"), 0);
    EXPECT_EQ(Area_Handle_Key(area), 1);
    const Area_Item* next = Area_Focused_Item(area);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind, AREA_RADIO_BUTTON);
    EXPECT_EQ(next->state, radio->state);
    EXPECT_EQ(*next->state, next->extra);
}

TEST_F(Keyboard, TheFocusMarkOfALabelledBoxLiesClearOfItsLabel) {
    // On every page with check boxes and radio buttons, at the smallest and
    // a large screen: the mark's two rings and the box's last column inside
    // them hold no ink of the page as drawn without focus, so the mark
    // never touches or cuts into a label ("Eigengewicht" ends in a "t"
    // whose bar reaches its advance).
    struct Page {
        const char* name;
        std::function<void(int)> build;
    } pages[] = {
        {"Rippen", [](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Beplankung", [](int a) { Draw_Sheathing_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Lasten charakt.", [](int a) { Draw_Characteristic_Loads_Page(a); }},
    };
    for (const char* size : {"1024x768", "1920x1080"}) {
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(size) + " " + page.name);
            TearDown();
            screen_size_ = size;
            SetUp();
            Panel_Data.input_mode = 1;
            Build(page.build);
            int sx = 0, sy = 0, ox = 0, oy = 0;
            Area_Get_Screen_Origin(area, &sx, &sy);
            Area_Inquire_Scroll(area, &ox, &oy);
            int labelled = 0;
            for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
                if ((it->kind != AREA_CHECK_BOX && it->kind != AREA_RADIO_BUTTON) || !it->text || !*it->text) continue;
                if (it->y - oy < 12) continue;  // scrolled out of sight
                ++labelled;
                int x1, y1, x2, y2;
                Area_Focus_Box(it, sx + it->x - ox, sy + it->y - oy, &x1, &y1, &x2, &y2);
                std::vector<std::pair<int, int>> clear;
                for (int y = y1; y <= y2; ++y) clear.push_back({x2, y});
                for (int k = 1; k <= 2; ++k) {
                    for (int x = x1 - k; x <= x2 + k; ++x) clear.insert(clear.end(), {{x, y1 - k}, {x, y2 + k}});
                    for (int y = y1 - k; y <= y2 + k; ++y) clear.insert(clear.end(), {{x1 - k, y}, {x2 + k, y}});
                }
                int ink = 0;
                for (const auto& [x, y] : clear) ink += Wt_Pixel(x, y) == BLACK_CI;
                EXPECT_EQ(ink, 0) << it->text << " (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
            }
            EXPECT_GT(labelled, 2);
        }
    }
    TearDown();
    screen_size_ = "1280x1024";
    SetUp();
}

TEST_F(Keyboard, ARadioGroupIsOneTabStopAndTheArrowsChooseInIt) {
    // The ribs page: the outer ribs' material is one group of eight radio
    // buttons, the service class one of three.
    Panel_Data.input_mode = 1;
    Build([](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); });
    int* material = &Panel_Data.header.rib_material;
    int radios = 0;
    for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) radios += it->state == material;
    ASSERT_GE(radios, 8);
    // Tab over the whole page: the group takes the focus once.
    const int n = Area_Focusable_Count(area);
    int seen = 0;
    for (const Area_Item* it : Press("tab", n)) seen += it && it->kind == AREA_RADIO_BUTTON && it->state == material;
    EXPECT_EQ(seen, 1);
    // On the group, Down chooses the next material and the focus goes with it.
    while (!(Area_Focused_Item(area)->kind == AREA_RADIO_BUTTON && Area_Focused_Item(area)->state == material))
        Press("tab", 1);
    const int before = *material;
    ASSERT_EQ(Wt_Load_Event_Script_Text("key down\n", "keys"), 0);
    EXPECT_EQ(Area_Handle_Key(area), 1);
    EXPECT_NE(*material, before);
    EXPECT_EQ(Area_Focused_Item(area)->extra, *material);
    // Shift+Tab then Tab: back on the group's chosen button.
    Press("shift+tab", 1);
    EXPECT_EQ(Press("tab", 1).back()->extra, *material);
    *material = before;
}

TEST_F(Keyboard, TabInAnOpenChoiceTakesTheHighlightedEntryAndGoesOn) {
    // Settled: Tab in an open list takes the entry lit there and the focus
    // goes on to the next control (Shift+Tab: back), as Enter takes it; Esc
    // leaves the value. A choice field of the ribs page whose entry can go
    // one down.
    Panel_Data.input_mode = 1;
    Build([](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); });
    const int n = Area_Focusable_Count(area);
    int place = 0;
    for (int k = 1; k <= n && !place; ++k) {
        Press("tab", 1);
        const Area_Item* it = Area_Focused_Item(area);
        if (it->kind == AREA_CHOICE_FIELD && *it->state + 1 < it->flags) place = k;
    }
    ASSERT_NE(place, 0);
    struct Case {
        const char* keys;
        int change;  // of the stored entry
        int step;    // of the focus
    } cases[] = {
        {"key space\nkey down\nkey tab\n", 1, 1},
        {"key space\nkey down\nkey shift+tab\n", 1, -1},
        {"key space\nkey down\nkey esc\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Area_Get(area)->focus = place;
        const Area_Item* field = Area_Focused_Item(area);
        const Place at = Of(field);
        const int before = *field->state;
        int* state = field->state;
        ASSERT_EQ(Wt_Load_Event_Script_Text(c.keys, "keys"), 0);
        EXPECT_EQ(Area_Handle_Key(area), 1);
        EXPECT_EQ(*state, before + c.change);
        EXPECT_EQ(Area_Get(area)->focus, place + c.step);
        if (c.step == 0) {
            EXPECT_EQ(Of(Area_Focused_Item(area)), at);
        }
        *state = before;
    }
}

// ---- Whole sheets by Tab alone ------------------------------------------------

// Where the keyboard focus is after a key: a control of the sheet (kind and
// rectangle), of its page (kind and place) or of the icon bar (the icon's
// id). Pages are built anew after every change, so places, not pointers.
struct Stop {
    int sheet_kind = -1, x1 = 0, y1 = 0;
    Place control{0, 0, 0};
    int icon = 0;
    bool operator<(const Stop& o) const {
        return std::tie(sheet_kind, x1, y1, control, icon) < std::tie(o.sheet_kind, o.x1, o.y1, o.control, o.icon);
    }
    bool operator==(const Stop& o) const { return !(*this < o) && !(o < *this); }
};
std::ostream& operator<<(std::ostream& os, const Stop& s) {
    return os << "[" << s.sheet_kind << " " << s.x1 << "," << s.y1 << " " << std::get<0>(s.control) << ":"
              << std::get<1>(s.control) << "," << std::get<2>(s.control) << " icon " << s.icon << "]";
}

// The area of the running sheet (the one area that exists).
int Only_Area() {
    for (int h = 0; h < 256; ++h)
        if (Area_Get(h)) return h;
    return -1;
}

std::vector<Stop> Seen_Stops;
bool With_Icon_Bar = false;  // the main sheet runs: its icon bar counts
std::set<Stop> Every_Control;  // of the sheet and its page, as built last

// Recorded after every event the sheet's edit handles itself (the pointer
// moves of the script between the keys).
void Record_Focus() {
    Stop now;
    if (const Sheet_Item* it = Find_Item(Inquire_Focus_of_PS())) {
        now.sheet_kind = it->kind;
        now.x1 = it->x1;
        now.y1 = it->y1;
    }
    const int area = Only_Area();
    now.control = Of(area >= 0 ? Area_Focused_Item(area) : nullptr);
    now.icon = Iconbar_Focused_Icon(&Main_Iconbar);
    // The focus is in one place at a time: inside the page or the icon bar
    // only while the sheet's focus is on it.
    if (now.control != Place{0, 0, 0} || now.icon) {
        EXPECT_EQ(now.sheet_kind, SI_ESCAPE) << "icon " << now.icon << " control " << std::get<0>(now.control)
                                             << " at " << std::get<1>(now.control) << ", "
                                             << std::get<2>(now.control);
        now.x1 = now.y1 = 0;
    }
    // A key may be followed by more than one event: one record per place.
    if (Seen_Stops.empty() || !(Seen_Stops.back() == now)) Seen_Stops.push_back(now);
    // Every control a user can work with, counted without the focus code:
    // usable buttons, fields, boxes, radio buttons, lists and tabs of the
    // sheet, the active icons, the usable controls of the page.
    Every_Control.clear();
    const int top = Top_Sheet_Index();
    for (auto& [h, it] : Items()) {
        if (it.sheet != top || it.activity != 1) continue;
        switch (it.kind) {
            case SI_BUTTON:
            case SI_HELP:
            case SI_FLOAT:
            case SI_TEXT:
            case SI_TOGGLE:
            case SI_RADIO:
            case SI_LIST:
            case SI_MEMBER: {
                // A radio group is one stop: its button chosen.
                if (it.kind == SI_RADIO && *it.variable != it.on_value) break;
                Stop s;
                s.sheet_kind = it.kind;
                s.x1 = it.x1;
                s.y1 = it.y1;
                Every_Control.insert(s);
                break;
            }
            default: break;
        }
    }
    if (With_Icon_Bar) {
        for (int i = 0; i < Main_Iconbar.count; ++i)
            if (Main_Iconbar.icons[i].state > 0) {
                Stop s;
                s.sheet_kind = SI_ESCAPE;
                s.icon = Main_Iconbar.icons[i].id;
                Every_Control.insert(s);
            }
    }
    if (area >= 0)
        for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            const bool control = it->kind == AREA_CHECK_BOX || it->kind == AREA_RADIO_BUTTON ||
                                 it->kind == AREA_NUMBER_FIELD || it->kind == AREA_TEXT_FIELD ||
                                 it->kind == AREA_CHOICE_FIELD || it->kind == AREA_PICTURE_CHOICE ||
                                 it->kind == AREA_BITMAP_BUTTON;
            if (!control || (it->enabled && !*it->enabled) || !Group_Stop(Area_Get(area), it)) continue;
            Stop s;
            s.sheet_kind = SI_ESCAPE;
            s.control = Of(it);
            Every_Control.insert(s);
        }
}

class Sheet_Walk : public panel_test::Main_Screen {
protected:
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Main_Screen::TearDown();
    }
    // Runs the sheet with n presses of the key, each followed by a pointer
    // move beside every control (the move lets the record be taken); the
    // stops seen after each press.
    std::vector<Stop> Walk(const std::string& key, int n, const std::function<void()>& run) {
        std::string script;
        for (int i = 0; i < n; ++i) script += "key " + key + "\nmove " + std::to_string(500 + i % 2) + " 20\nwait 1\n";
        // A dialog that ends only on its buttons ends on Esc.
        script += "key Escape\nwait 1\nkey Escape\n";
        Seen_Stops.clear();
        Every_Control.clear();
        Define_Call_Allways_Function(Record_Focus);
        Activate_Call_Allways_Function(1);
        // The run before ended by closing the frame: open it again.
        Wt_Events_Reset();
        msStCu(501, 21);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "walk"), 0);
        Kit_Stderr_Of(run);
        Activate_Call_Allways_Function(0);
        return Seen_Stops;
    }
    // Walks forward and back; every control is reached each way, and one
    // round back is the round forward reversed.
    void Expect_Every_Control_Both_Ways(const std::function<void()>& run, int at_least) {
        const int n = 300;
        std::vector<Stop> forward = Walk("tab", n, run);
        const std::set<Stop> every = Every_Control;
        ASSERT_GE(static_cast<int>(every.size()), at_least);
        // A stop that is an escape area with controls of its own is seen
        // while entering it (before its first control); leave those out.
        auto controls_of = [&](const std::vector<Stop>& seen) {
            std::vector<Stop> v;
            for (const Stop& s : seen)
                if (every.count(s)) v.push_back(s);
            return v;
        };
        const std::vector<Stop> f = controls_of(forward);
        EXPECT_EQ(std::set<Stop>(f.begin(), f.end()), every) << "forward";
        const int round = static_cast<int>(every.size());
        ASSERT_GT(static_cast<int>(f.size()), 2 * round);
        // Round: the order repeats after every control was reached once.
        for (int k = 0; k + round < static_cast<int>(f.size()); ++k)
            EXPECT_EQ(f[static_cast<std::size_t>(k)], f[static_cast<std::size_t>(k + round)]) << k;
        std::vector<Stop> backward = Walk("shift+tab", n, run);
        const std::vector<Stop> b = controls_of(backward);
        EXPECT_EQ(std::set<Stop>(b.begin(), b.end()), every) << "backward";
        ASSERT_GT(static_cast<int>(b.size()), round + 1);
        // From the last control back: the forward round reversed.
        std::vector<Stop> one_round(f.begin(), f.begin() + round);
        std::vector<Stop> back_round(b.begin(), b.begin() + round);
        std::reverse(back_round.begin(), back_round.end());
        std::rotate(back_round.begin(),
                    std::find(back_round.begin(), back_round.end(), one_round.front()), back_round.end());
        EXPECT_EQ(back_round, one_round);
    }
};

TEST_F(Sheet_Walk, TabAloneReachesEveryControlOfEveryPageOfTheMainSheetBothWays) {
    // Tabs 1 to 6 (4 with design loads, 5 with characteristic ones); the
    // six tabs, the radio pair (one stop), the active icons and the page's
    // controls.
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE("Reiter " + std::to_string(tab));
        TearDown();
        SetUp();
        Panel_Data.input_mode = tab == 4 ? 0 : 1;
        for (Combination_Table* t : {&Panel_Data.design_table, &Panel_Data.service_table}) {
            t->groups[0].used = 1;
            t->groups[0].flag = 1;
            t->groups[0].records[0].used = 1;
        }
        Main_Tab = tab;
        With_Icon_Bar = true;
        Expect_Every_Control_Both_Ways([] { Main_Prop_Sheet(); }, 6 + 1 + 7);
        EXPECT_EQ(Main_Tab, tab);
    }
}

TEST_F(Sheet_Walk, TheLoadInputRadioPairIsOneTabStopAndTheArrowsChooseInIt) {
    // The sheet opens on the page's first control. The Tab order is the six
    // tabs, the radio pair, the icon bar, the page: Shift+Tab from the page
    // enters the bar at its last icon, eight Shift+Tabs lead back through
    // its eight icons (all usable: the annex is on), the ninth onto the pair
    // on "Charakteristische Lasten eingeben" (chosen). Tab from there goes
    // on to the icon bar's first icon, not to the other radio button.
    const auto script_of = [](const std::string& between) {
        std::string script;
        for (int i = 0; i < 9; ++i) script += "key shift+tab\nmove " + std::to_string(500 + i % 2) + " 20\nwait 1\n";
        script += between + "key tab\nmove 500 20\nwait 1\nkey Escape\nwait 1\nkey Escape\n";
        return script;
    };
    // The stops from the first icon reached on: the eight icons backwards,
    // then the rest.
    const auto from_icons = [](std::vector<Stop> v) {
        while (!v.empty() && v.front().icon != 8) v.erase(v.begin());
        return v;
    };
    struct Case {
        const char* key;  // pressed on the pair, none: Tab at once
        int mode;         // the input mode read back after the key
        int below;        // the focused button lies below the first one
    } cases[] = {{nullptr, 1, 0}, {"down", 0, 1}, {"right", 0, 1}};
    int characteristic_y = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "Tab");
        TearDown();
        SetUp();
        Panel_Data.input_mode = 1;
        Main_Tab = 1;
        With_Icon_Bar = true;
        Seen_Stops.clear();
        Define_Call_Allways_Function(Record_Focus);
        Activate_Call_Allways_Function(1);
        Wt_Events_Reset();
        msStCu(501, 21);
        ASSERT_EQ(Wt_Load_Event_Script_Text(
                      script_of(c.key ? std::string("key ") + c.key + "\nmove 501 20\nwait 1\n" : std::string()),
                      "radio"),
                  0);
        Kit_Stderr_Of([] { Main_Prop_Sheet(); });
        Activate_Call_Allways_Function(0);
        EXPECT_EQ(Panel_Data.input_mode, c.mode);
        const std::vector<Stop> v = from_icons(Seen_Stops);
        const std::size_t pair = c.key ? 10u : 9u;  // after the pair's stop(s)
        ASSERT_GE(v.size(), pair + 1) << "icons, the pair, the next stop";
        for (int k = 0; k < 8; ++k) EXPECT_EQ(v[static_cast<std::size_t>(k)].icon, 8 - k) << v[static_cast<std::size_t>(k)];
        EXPECT_EQ(v[8].sheet_kind, SI_RADIO) << v[8];
        if (!c.key) characteristic_y = v[8].y1;
        EXPECT_EQ(v[pair - 1].sheet_kind, SI_RADIO) << v[pair - 1];
        EXPECT_EQ(v[pair - 1].y1 > characteristic_y, c.below == 1) << v[pair - 1];
        EXPECT_EQ(v[pair].sheet_kind, SI_ESCAPE);
        EXPECT_EQ(v[pair].icon, 1) << v[pair];
    }
    Panel_Data.input_mode = 1;
}

// After each event with an icon focused: whether the name's box stands just
// below that icon's focus mark (a black top line over a white inside, the
// mark's two rows between), and the icon.
std::vector<std::pair<int, bool>> Hint_Seen;
void Record_Hint() {
    const int id = Iconbar_Focused_Icon(&Main_Iconbar);
    if (!id) return;
    for (int i = 0; i < Main_Iconbar.count; ++i) {
        const Iconbar_Item& icon = Main_Iconbar.icons[i];
        if (icon.id != id) continue;
        const int x = Main_Iconbar.x1 + icon.x_offset, y = Main_Iconbar.y1 + icon.y_offset + icon.height + 2;
        int black = 0;
        for (int k = 0; k < 20; ++k) black += Wt_Pixel(std::min(x + k, NPIXEL_X - 6), y) == BLACK_CI;
        const bool white_inside = Wt_Pixel(std::min(x + 2, NPIXEL_X - 8), y + 2) == Nearest_RGB_Color(255, 255, 255);
        Hint_Seen.emplace_back(id, black == 20 && white_inside);
    }
}

TEST_F(Sheet_Walk, TheIconWithTheFocusShowsItsNameAsTheRestingPointerDoes) {
    // The sheet opens on the page's first control: one Shift+Tab reaches the
    // bar's last icon ("Ende"; the bar comes just before the page in the Tab
    // order), Left the one before it; the pointer rests far from the bar,
    // beside the tabs.
    Panel_Data.input_mode = 1;
    Main_Tab = 1;
    std::string script;
    // A pointer move after each key lets the record be taken.
    script += "key shift+tab\nmove 500 20\nwait 1\n";
    script += "key left\nmove 501 20\nwait 1\nkey Escape\nwait 1\nkey Escape\n";
    Hint_Seen.clear();
    Define_Call_Allways_Function(Record_Hint);
    Activate_Call_Allways_Function(1);
    Wt_Events_Reset();
    msStCu(501, 21);
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "hint"), 0);
    Kit_Stderr_Of([] { Main_Prop_Sheet(); });
    Activate_Call_Allways_Function(0);
    ASSERT_FALSE(Hint_Seen.empty());
    std::set<int> icons;
    for (const auto& [id, shown] : Hint_Seen) {
        icons.insert(id);
        EXPECT_TRUE(shown) << "icon " << id;
    }
    EXPECT_EQ(icons.size(), 2u);
}

// The focused control of the page after the last event, as a place.
Place Last_Page_Focus{0, 0, 0};
void Record_Page_Focus() {
    const int area = Only_Area();
    if (area >= 0) Last_Page_Focus = Of(Area_Focused_Item(area));
}

TEST_F(Sheet_Walk, CtrlPageKeysSwitchTheTabsAndFocusThePagesFirstControl) {
    struct Case {
        int from;
        const char* keys;
        int to;
    } cases[] = {
        {1, "key ctrl+pgdn\n", 2},
        {2, "key ctrl+pgup\nwait 20\nkey ctrl+pgup\n", 6},
        {6, "key ctrl+pgdn\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TearDown();
        SetUp();
        Panel_Data.input_mode = 1;
        Main_Tab = c.from;
        Last_Page_Focus = Place{0, 0, 0};
        Define_Call_Allways_Function(Record_Page_Focus);
        Activate_Call_Allways_Function(1);
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(std::string("wait 20\nmove 700 300\nwait 20\n") + c.keys +
                                                "wait 20\nmove 500 20\nwait 20\nmove 501 20\nwait 20\n",
                                            "blättern"),
                  0);
        Kit_Stderr_Of([] { Main_Prop_Sheet(); });
        Activate_Call_Allways_Function(0);
        EXPECT_EQ(Main_Tab, c.to);
        // Tabs 1 and 2 begin with a check box ("innen/außen gleich",
        // "Beplankung 2"); the utilisation page has no control.
        if (c.to != 6) {
            EXPECT_EQ(std::get<0>(Last_Page_Focus), AREA_CHECK_BOX);
        }
    }
    Main_Tab = 1;
}

std::vector<std::string> Dialog_Titles;
void Record_Dialog() {
    if (Sheets().size() > 1) Dialog_Titles.push_back(Sheets().back().title);
}

TEST_F(Sheet_Walk, KeysTypedAheadOverThePageReachTheIconBarAndOpenItsDialog) {
    // The pointer rests on the page; typed without a pause from the page's
    // first control, where the sheet opens: Shift+Tab to the bar's last icon
    // ("Ende", the eighth), six Lefts to the print settings (the second),
    // Space: no key is lost on the way and the sheet opens.
    std::string script = "wait 50\nmove 700 300\nwait 50\nkey shift+tab\n";
    for (int i = 0; i < 6; ++i) script += "key left\n";
    script += "key space\nwait 250\nkey escape\nwait 50\n";
    Dialog_Titles.clear();
    Define_Call_Allways_Function(Record_Dialog);
    Activate_Call_Allways_Function(1);
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "vorweg"), 0);
    Kit_Stderr_Of([] { Main_Prop_Sheet(); });
    ASSERT_FALSE(Dialog_Titles.empty());
    EXPECT_EQ(Dialog_Titles.front(), "Druckeinstellungen");
}

TEST_F(Sheet_Walk, TabAloneReachesEveryControlOfTheDialogsOfTheMainSheetBothWays) {
    struct Case {
        const char* name;
        std::function<void()> run;
        int at_least;  // controls: buttons and the page's
    } cases[] = {
        {"Druckeinstellungen", [] { Print_Settings_Sheet(); }, 3 + 5},
        {"Verbindungsmittel", [] { Fastener_Dialog(&Panel_Data, 0); }, 3 + 3},
        {"freies Material", [] { Free_Material_Dialog(&Panel_Data, 0); }, 4 + 5},
        {"nationaler Anhang", [] { NAD_Selection_Sheet(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        With_Icon_Bar = false;
        Expect_Every_Control_Both_Ways(c.run, c.at_least);
    }
}

}  // namespace

namespace {

// Where the keys go before the user's first key: the sheet's focus, the
// page's focused control, and the focus mark then on the screen.
struct Start_Focus {
    bool taken = false;
    int sheet_kind = -1;
    Place control{0, 0, 0};
    int control_x = 0, control_y = 0;  // its place on the screen
    bool marked = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the mark's inside
    std::string why;
} Start;

void Record_Start() {
    if (Start.taken) return;
    Start.taken = true;
    if (const Sheet_Item* it = Find_Item(Inquire_Focus_of_PS())) Start.sheet_kind = it->kind;
    const int area = Only_Area();
    const Area_Item* it = area >= 0 ? Area_Focused_Item(area) : nullptr;
    Start.control = Of(it);
    if (it) {
        int sx = 0, sy = 0, ox = 0, oy = 0;
        Area_Get_Screen_Origin(area, &sx, &sy);
        Area_Inquire_Scroll(area, &ox, &oy);
        Start.control_x = sx + it->x - ox;
        Start.control_y = sy + it->y - oy;
    }
    Start.marked = Kit_Focus_Mark(&Start.x1, &Start.y1, &Start.x2, &Start.y2, &Start.why);
}

// The program starts on the first tab with the keys on its page's first
// control, "innen/außen gleich" (the ribs page adds it first, at 28, 32 of
// the page), framed by the focus mark: Space typed before any click or Tab
// clears it (the sample's 1 becomes 0), nothing is lost.
TEST_F(Sheet_Walk, TheSheetOpensWithTheFirstControlOfTheFirstTabFramed) {
    Main_Tab = 1;
    Panel_Data.header.inner_ribs_like_outer = 1;
    Start = Start_Focus{};
    Define_Call_Allways_Function(Record_Start);
    Activate_Call_Allways_Function(1);
    Wt_Events_Reset();
    msStCu(501, 21);
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 20\nmove 500 20\nwait 20\nkey space\nwait 20\nmove 501 20\nwait 20\n"
                                        "key Escape\nwait 1\nkey Escape\n",
                                        "start"),
              0);
    Kit_Stderr_Of([] { Main_Prop_Sheet(); });
    Activate_Call_Allways_Function(0);
    ASSERT_TRUE(Start.taken);
    EXPECT_EQ(Start.sheet_kind, SI_ESCAPE) << "the page has the sheet's focus";
    EXPECT_EQ(Start.control, (Place{AREA_CHECK_BOX, 28, 32}));
    ASSERT_TRUE(Start.marked) << Start.why;
    // The mark round the check box: its box (13 pixels from the point the
    // box is drawn at) lies inside the mark's frame.
    EXPECT_LT(Start.x1, Start.control_x) << Start.x1 << "," << Start.y1 << " .. " << Start.x2 << "," << Start.y2;
    EXPECT_GT(Start.x2, Start.control_x);
    EXPECT_LT(Start.y1, Start.control_y);
    EXPECT_GT(Start.y2, Start.control_y - 13);
    EXPECT_EQ(Panel_Data.header.inner_ribs_like_outer, 0);
}

}  // namespace

namespace {

// The stops of the innermost sheet as it opens, before the first key: the
// control with the focus and the kinds of all stops in their Tab order.
struct Opening {
    bool taken = false;
    int kind = -1;             // of the item with the sheet's focus, -1 none
    int code = 0;              // its code
    bool first_float = false;  // a number field, the topmost of the sheet's
    bool page_control = false; // an escape area with a control of its page focused
    int handle = 0;            // of the item with the sheet's focus
    std::vector<int> stops;    // kinds in Tab order
    int first_stop = -1;       // the handle of the first
} Opened;

void Record_Opening() {
    if (Opened.taken) return;
    Opened.taken = true;
    const int top = Top_Sheet_Index();
    int top_float = 1 << 30;
    for (auto& [h, it] : Items()) {
        if (it.sheet != top) continue;
        if (!Item_Focusable(it)) continue;
        if (Opened.stops.empty()) Opened.first_stop = h;
        Opened.stops.push_back(it.kind);
    }
    for (auto& [h, it] : Items())
        if (it.sheet == top && it.kind == SI_FLOAT && it.activity == 1) top_float = std::min(top_float, it.y1);
    if (const Sheet_Item* it = Find_Item(Inquire_Focus_of_PS()); it && it->sheet == top) {
        Opened.kind = it->kind;
        Opened.handle = it->handle;
        Opened.code = it->code;
        Opened.first_float = it->kind == SI_FLOAT && it->y1 == top_float;
        const int area = Only_Area();
        Opened.page_control = it->kind == SI_ESCAPE && area >= 0 && Area_Focused_Item(area) != nullptr;
    }
}

// Every other sheet with fields opens on its first field, OK and cancel
// (and help between them) are the last stops of its Tab order: a Return
// typed at once does not cancel, keys typed at once land in the field. A
// sheet whose only control is its OK keeps the focus there.
TEST_F(Sheet_Walk, EverySheetWithFieldsOpensOnItsFirstFieldAndEndsItsTabOrderWithItsButtons) {
    struct Case {
        const char* name;
        std::function<int()> run;  // 1 when the sheet was cancelled
        int kind;                  // of the control focused at opening
        bool return_checked;       // a Return at once: the result counts
    } cases[] = {
        // Its page: the first control of the first open section.
        {"Nachweiseinstellungen", [] { Nchw_General_Settings_Sheet(); return 0; }, SI_ESCAPE, false},
        // The norm chosen by its choice button (Return on it opens the list).
        {"Ansichtsoptionen", [] { return Einw_Show_View_Options_Page() == 1 ? 0 : 1; }, SI_BUTTON, false},
        // The count of the first bar diameter; confirmed, the counts are 0:
        // the area 0.
        {"Betonstahlquerschnitt", [] { return Bst_Area_Sheet() < 0 ? 1 : 0; }, SI_FLOAT, true},
        // "speichern" (on): confirmed, the state is saved (1).
        {"Bearbeitung beenden", [] { return Ask_Finish_Editing() == 1 ? 0 : 1; }, SI_TOGGLE, true},
        // Nothing but OK.
        {"Bild", [] { return Gui_Picture_Popup("Bild", "Buttons.bmp", 40, 30) == 1 ? 0 : 1; }, SI_BUTTON, true},
    };
    for (const Case& c : cases) {
        for (const bool with_return : {false, true}) {
            if (with_return && !c.return_checked) continue;
            SCOPED_TRACE(std::string(c.name) + (with_return ? " Return" : ""));
            TearDown();
            SetUp();
            Opened = Opening{};
            Define_Call_Allways_Function(Record_Opening);
            Activate_Call_Allways_Function(1);
            Wt_Events_Reset();
            msStCu(7, NPIXEL_Y - 9);
            ASSERT_EQ(Wt_Load_Event_Script_Text(with_return ? "wait 20\nmove 8 10\nkey Return\nwait 20\nkey Escape\n"
                                                            : "wait 20\nmove 8 10\nwait 20\nkey Escape\nwait 20\nkey Escape\n",
                                                "offen"),
                      0);
            int cancelled = -1;
            Kit_Stderr_Of([&] { cancelled = c.run(); });
            Activate_Call_Allways_Function(0);
            ASSERT_TRUE(Opened.taken);
            EXPECT_EQ(Opened.kind, c.kind) << "code " << Opened.code << ", " << Opened.stops.size() << " stops";
            if (c.kind == SI_FLOAT) {
                EXPECT_TRUE(Opened.first_float);
            }
            if (c.kind == SI_ESCAPE) {
                EXPECT_TRUE(Opened.page_control);
            }
            // The buttons (help among them) are the tail of the Tab order.
            bool buttons = false;
            for (const int k : Opened.stops) {
                if (k == SI_BUTTON || k == SI_HELP) buttons = true;
                else {
                    EXPECT_FALSE(buttons) << "a control of kind " << k << " after the buttons";
                }
            }
            EXPECT_EQ(Opened.handle, Opened.first_stop) << "the first stop";
            if (with_return) {
                EXPECT_EQ(cancelled, 0);
            }
        }
    }
}

}  // namespace
