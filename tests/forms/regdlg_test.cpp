// Register dialogs run headless: the decorator (or the first page build)
// learns where the sheet lies and loads the event script for it. Layout
// with and without a register, the modes' "Weiter" button, check callbacks
// with scaled values, preset codes, page switches refused or onto inactive
// pages, the remembered page and position, nesting deeper than five levels,
// and the plain driver.
#include "forms/regdlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw_screen.h"
#include "forms/areas/area.h"
#include "forms/fields.h"
#include "forms/widget.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/script.h"

namespace {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What the callbacks saw.
struct Seen {
    Rect sheet;
    std::vector<Rect> sheets;        // every decorator call
    std::vector<int> drawn;          // page of every build
    std::vector<Rect> area_of_page;  // area rectangle per page
    std::vector<double> shown;       // the scaled value right after its field
    std::vector<double> at_check;    // the stored value when the check ran
    std::vector<std::pair<int, int>> switches;
    std::vector<int> hover_active;
    int checks = 0;
    int check_answer_once = 0;  // the first check's answer
    int cancel_checks = 0;
    int cancel_answer_once = 0;
};
Seen seen;
double value = 2.5;
int editable = 1;
// Builds the script once the sheet's rectangle is known.
std::function<std::string(const Rect&)> script_for;

void Load(const std::string& script) { EXPECT_EQ(Wt_Load_Event_Script_Text(script, "dialog"), 0) << script; }

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
}

void Decorator(int x1, int y1, int x2, int y2) {
    seen.sheet = Rect{x1, y1, x2, y2};
    seen.sheets.push_back(seen.sheet);
    if (script_for) Load(script_for(seen.sheet));
}

template <int P>
void Draw(int area, int) {
    seen.drawn.push_back(P);
    if (seen.area_of_page.size() <= static_cast<std::size_t>(P)) seen.area_of_page.resize(P + 1);
    const Area* a = Area_Get(area);
    seen.area_of_page[P] = Rect{a->x1, a->y1, a->x2, a->y2};
    seen.hover_active.push_back(Widget_Hover_Active);
    if (P == 0) {
        Widget_Add_Scaled_Number(10, 30, &value, 1000, 2, &editable);
        seen.shown.push_back(value);
    }
}

int Check(int) {
    seen.at_check.push_back(value);
    return seen.checks++ == 0 ? seen.check_answer_once : 0;
}

int Cancel_Check() { return seen.cancel_checks++ == 0 ? seen.cancel_answer_once : 0; }

int Refuse_Switch(int old_page, int new_page) {
    seen.switches.emplace_back(old_page, new_page);
    return 1;
}

class RegDialogs : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        seen = Seen{};
        value = 2.5;
        script_for = nullptr;
        Reg_Mouse_To_Default_On();
        Reg_Init_Dialog(&dialog);
        dialog.decorator = Decorator;
        Reg_Init_Pages(3, pages);
        pages[0].draw = Draw<0>;
        pages[1].draw = Draw<1>;
        pages[2].draw = Draw<2>;
        pages[0].check = Check;
        std::snprintf(pages[0].tab_text, sizeof pages[0].tab_text, "Eins");
        std::snprintf(pages[1].tab_text, sizeof pages[1].tab_text, "Zwei");
        std::snprintf(pages[2].tab_text, sizeof pages[2].tab_text, "Drei");
    }
    void TearDown() override {
        // Every dialog has closed what it opened.
        EXPECT_EQ(Reg_Level_Count(), 0);
        EXPECT_EQ(Field_Get_Dialog_Level(), 0);
        EXPECT_EQ(Widget_Layout_Count(), 0);
        script_for = nullptr;
        DrawScreen::TearDown();
    }
    // Points of the sheet's buttons (descriptor driver, default margins).
    static std::string Ok(const Rect& r, int dx = 0, int dy = 0) { return Click(r.x2 - 8 - 23 + 10 + dx, r.y2 - 29 + 10 + dy); }
    static std::string Cancel(const Rect& r, int dx = 0, int dy = 0) { return Click(r.x1 + 8 - 3 + 10 + dx, r.y2 - 29 + 10 + dy); }
    // Tab of page p with n visible pages of the automatic width.
    static std::string Tab(const Rect& r, int p, int n) {
        const int width = (200 + 20 - (n - 1)) / n;
        return Click(r.x1 + 8 + p * (width + 1) + 20, r.y1 + 33 + 8 + 15);
    }
    Reg_Dialog dialog;
    Reg_Page pages[3];
};

TEST_F(RegDialogs, DefaultsOfDescriptorAndPages) {
    EXPECT_EQ(dialog.mode, 0);
    EXPECT_EQ(dialog.item_reserve, 40);
    EXPECT_EQ(dialog.height, 150);
    EXPECT_EQ(dialog.width, 200);
    EXPECT_EQ(dialog.left + dialog.right + dialog.top + dialog.bottom, 32);
    EXPECT_EQ(dialog.page, -1);
    EXPECT_EQ(dialog.preset, -1);
    EXPECT_EQ(pages[2].state, 1);
    EXPECT_EQ(pages[2].active_colour, -9);
    EXPECT_EQ(pages[2].inactive_colour, -6);
    EXPECT_EQ(pages[2].area_x, -1);
    EXPECT_EQ(pages[2].scroll_y, -1);
    EXPECT_EQ(pages[2].table_width, -1);
    EXPECT_EQ(pages[2].table_left, 30);
    EXPECT_EQ(pages[2].table_top, 10);
    // No pages: nothing shown, cancelled.
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 0, pages), 0);
    EXPECT_TRUE(seen.sheets.empty());
}

TEST_F(RegDialogs, OnePageFillsTheSheetBelowTheTitleAndIgnoresTabCodes) {
    struct Case {
        int n;
        int preset;
        int page_top;  // below the sheet's top
        int inner;     // margin of the page inside the register
        std::vector<int> drawn;
    } cases[] = {
        {1, 1000, 33 + 8, 0, {0, 0}},
        {1, 1001, 33 + 8, 0, {0, 0}},
        {2, 1001, 33 + 8 + 30 + 10, 10, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " pages, preset " << c.preset);
        seen = Seen{};
        dialog.preset = c.preset;
        dialog.page = -1;
        script_for = [](const Rect& r) { return Ok(r); };
        EXPECT_EQ(Reg_Run_Dialog(&dialog, c.n, pages), 1);
        EXPECT_EQ(dialog.preset, -1);
        EXPECT_EQ(seen.drawn, c.drawn);
        const Rect& s = seen.sheet;
        EXPECT_EQ(s.x2 - s.x1 + 1, 8 + 200 + 2 * c.inner + 8);
        const Rect& a = seen.area_of_page[0];
        EXPECT_EQ(a.x1, s.x1 + 8 + c.inner);
        EXPECT_EQ(a.y1, s.y1 + c.page_top);
        EXPECT_EQ(a.x2, s.x2 - 8 - c.inner);
        EXPECT_EQ(a.y2, s.y2 - c.inner - 8 - 27);
    }
}

TEST_F(RegDialogs, WeiterCancelsInMode1AndConfirmsInMode3) {
    struct Case {
        int mode;
        int cancel_answer;
        int result;
        int cancel_checks;
        int checks;
        int hover;
        const char* to_default;  // keys from where the dialog opens to its default button
    } cases[] = {
        {1, 0, 0, 1, 0, 0, ""},
        {1, 7, 0, 2, 0, 0, ""},  // the cancel check keeps it open once
        {3, 0, 1, 0, 1, 0, ""},
        // Modes 0 and 5 open on the page's field, the page the first stop:
        // Tab leads on to cancel, mode 0's default button; Shift+Tab round
        // to the last stop, OK, mode 5's.
        {0, 0, 0, 1, 0, 1, "key tab\nwait 20\n"},
        {5, 0, 1, 0, 1, 1, "key shift+tab\nwait 20\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " cancel check " << c.cancel_answer);
        seen = Seen{};
        seen.cancel_answer_once = c.cancel_answer;
        dialog.mode = c.mode;
        dialog.cancel_check = Cancel_Check;
        // The default button has the keyboard focus: Space presses it (the
        // pointer stays where it was).
        script_for = [&c](const Rect&) { return std::string(c.to_default) + "key space\nwait 20\nkey space\n"; };
        EXPECT_EQ(Reg_Run_Dialog(&dialog, 1, pages), c.result);
        EXPECT_EQ(seen.cancel_checks, c.cancel_checks);
        EXPECT_EQ(seen.checks, c.checks);
        ASSERT_FALSE(seen.hover_active.empty());
        EXPECT_EQ(seen.hover_active[0], c.hover);
    }
}

// A dialog with cancel and OK opens on the first field of its page, the
// buttons last: a number typed at once is the field's, Return confirms. The
// field shows the value times 1000: 3 typed stores 0.003.
TEST_F(RegDialogs, CancelAndOkDialogsOpenOnTheFirstFieldOfThePage) {
    for (const int mode : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        seen = Seen{};
        value = 2.5;
        dialog.mode = mode;
        script_for = [](const Rect&) { return std::string("wait 20\ntype 3\nkey Enter\nwait 20\nkey Return\nwait 20\n"); };
        EXPECT_EQ(Reg_Run_Dialog(&dialog, 1, pages), 1);
        EXPECT_DOUBLE_EQ(value, 0.003);
    }
}

TEST_F(RegDialogs, RefusingCheckKeepsTheDialogOpenAndScaledValuesShowUnchanged) {
    seen.check_answer_once = 5;
    script_for = [](const Rect& r) { return Ok(r) + Ok(r); };
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 1, pages), 1);
    EXPECT_EQ(seen.checks, 2);
    // Converted back before every check, shown times 1000 at every build.
    EXPECT_EQ(seen.at_check, (std::vector<double>{2.5, 2.5}));
    ASSERT_GE(seen.shown.size(), 2u);
    for (double v : seen.shown) EXPECT_DOUBLE_EQ(v, 2500);
    EXPECT_DOUBLE_EQ(value, 2.5);
}

TEST_F(RegDialogs, PresetCodeIsTakenWithoutInput) {
    struct Case {
        int preset;
        int result;
    } cases[] = {{200, 1}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        Wt_Events_Reset();  // no script: the first wait would close the frame
        Script_Clear();
        dialog.preset = c.preset;
        EXPECT_EQ(Reg_Run_Dialog(&dialog, 1, pages), c.result);
        EXPECT_EQ(dialog.preset, -1);
        EXPECT_EQ(Wt_Frame_Closed(), 0);
    }
    // Without a preset the closed frame ends the dialog as cancelled.
    Wt_Events_Reset();
    Script_Clear();
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 2, pages), 0);
    EXPECT_EQ(Wt_Frame_Closed(), 1);
}

TEST_F(RegDialogs, PageSwitchesRefusedByTheCheckOrOntoInactivePagesKeepTheShownPage) {
    struct Case {
        const char* what;
        int n;
        bool refuse;
        int inactive;
        std::vector<std::pair<int, int>> switches;
    } cases[] = {
        {"check refuses", 2, true, -1, {{0, 1}}},
        {"inactive page", 3, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen = Seen{};
        Reg_Init_Pages(3, pages);
        pages[0].draw = Draw<0>;
        pages[1].draw = Draw<1>;
        pages[2].draw = Draw<2>;
        if (c.inactive >= 0) pages[c.inactive].state = REG_PAGE_INACTIVE;
        dialog.page_switch_check = c.refuse ? Refuse_Switch : nullptr;
        dialog.page = -1;
        const int n = c.n;
        script_for = [n](const Rect& r) { return Tab(r, 1, n) + Tab(r, 1, n) + Ok(r); };
        EXPECT_EQ(Reg_Run_Dialog(&dialog, c.n, pages), 1);
        EXPECT_EQ(dialog.page, 0);
        for (int p : seen.drawn) EXPECT_EQ(p, 0);
        EXPECT_GE(seen.drawn.size(), 3u);
        EXPECT_EQ(seen.switches.size(), c.switches.empty() ? 0u : 2u);
        if (!c.switches.empty()) {
            EXPECT_EQ(seen.switches[0], c.switches[0]);
        }
    }
}

TEST_F(RegDialogs, ReopenedDialogRemembersItsPageAndWhereTheUserMovedIt) {
    script_for = [](const Rect& r) {
        const int x = r.x1 + 60, y = r.y1 + 10;
        return Tab(r, 1, 2) + "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " +
               std::to_string(x + 40) + " " + std::to_string(y - 20) + "\nrelease " + std::to_string(x + 40) + " " +
               std::to_string(y - 20) + "\nwait 20\n" + Ok(r, 40, -20);
    };
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 2, pages), 1);
    EXPECT_EQ(dialog.page, 1);
    const Rect first = seen.sheet;
    int x = 0, y = 0;
    Reg_Get_Sheet_Position(&x, &y);
    EXPECT_EQ(x, first.x1 + 40);
    EXPECT_EQ(y, first.y1 - 20);

    seen = Seen{};
    script_for = [](const Rect& r) { return Cancel(r); };
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 2, pages), 0);
    EXPECT_EQ(seen.sheet.x1, first.x1 + 40);
    EXPECT_EQ(seen.sheet.y1, first.y1 - 20);
    ASSERT_FALSE(seen.drawn.empty());
    EXPECT_EQ(seen.drawn[0], 1);
    // Back where it was, for the other tests.
    script_for = [](const Rect& r) {
        const int x = r.x1 + 60, y = r.y1 + 10;
        return "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x - 40) + " " +
               std::to_string(y + 20) + "\nrelease " + std::to_string(x - 40) + " " + std::to_string(y + 20) +
               "\nwait 20\n" + Cancel(r, -40, 20);
    };
    EXPECT_EQ(Reg_Run_Dialog(&dialog, 2, pages), 0);
}

int tall_range = 0;
void Tall_Draw(int area, int) {
    Area_Add_Rectangle(area, 0, 0, 100, 2000, BLACK_CI);
    int cw = 0, ch = 0, vw = 0, vh = 0;
    Area_Get_Extent(area, &cw, &ch);
    Area_Get_Visible_Size(area, &vw, &vh);
    tall_range = ch - vh;
}

TEST_F(RegDialogs, ScrollPositionKeptFromTheLastRunIsRestoredToThePixel) {
    pages[0].draw = Tall_Draw;
    pages[0].vertical_slider = 1;
    for (int kept : {40, 333, 5000}) {
        SCOPED_TRACE(kept);
        pages[0].scroll_x = 0;
        pages[0].scroll_y = kept;
        dialog.preset = REG_CODE_CONFIRM;
        Wt_Events_Reset();
        EXPECT_EQ(Reg_Run_Dialog(&dialog, 1, pages), 1);
        // Kept again at the end: where the page was shown (the end of the
        // range for an offset beyond it).
        ASSERT_GT(tall_range, 1000);
        EXPECT_EQ(pages[0].scroll_y, std::min(kept, tall_range));
        EXPECT_EQ(pages[0].scroll_x, 0);
    }
}

// ---- Nesting ------------------------------------------------------------------------------------

constexpr int kDepth = 8;
constexpr int kNest = 7;  // the preset code that opens the next level
Reg_Dialog nested[kDepth];
Reg_Page nested_pages[kDepth][1];
double nested_values[kDepth];
int nested_checks[kDepth];
double nested_seen_at_check[kDepth];
int deepest_field_level = 0;
int deepest_count = 0;
std::vector<int> nested_results;
std::vector<int> layouts_after_inner;

template <int L>
void Nested_Draw(int, int) {
    Widget_Add_Scaled_Number(10, 30, &nested_values[L], 10, 1, &editable);
    deepest_field_level = std::max(deepest_field_level, Field_Get_Dialog_Level());
    deepest_count = std::max(deepest_count, Reg_Level_Count());
}

template <int L>
int Nested_Check(int) {
    ++nested_checks[L];
    nested_seen_at_check[L] = nested_values[L];
    return 0;
}

int Nested_Filter(int code) {
    if (code != kNest) return 0;
    const int depth = Reg_Level_Count();
    if (depth < kDepth) {
        nested_results.push_back(Reg_Run_Dialog(&nested[depth], 1, nested_pages[depth]));
        layouts_after_inner.push_back(Widget_Layout_Count());
    } else {
        // The innermost commits every level from the innermost outwards.
        EXPECT_EQ(Reg_Commit_All(), 0);
    }
    Reg_Request_Confirm();
    return 1;
}

template <int... L>
void Set_Up_Levels(std::integer_sequence<int, L...>) {
    ((Reg_Init_Dialog(&nested[L]), nested[L].preset = kNest, nested[L].event_filter = Nested_Filter,
      Reg_Init_Pages(1, nested_pages[L]), nested_pages[L][0].draw = Nested_Draw<L>,
      nested_pages[L][0].check = Nested_Check<L>, nested_values[L] = L + 1.0, nested_checks[L] = 0),
     ...);
}

TEST_F(RegDialogs, NestingDeeperThanFiveLevelsGrowsItsLevels) {
    Set_Up_Levels(std::make_integer_sequence<int, kDepth>{});
    nested_results.clear();
    layouts_after_inner.clear();
    deepest_field_level = deepest_count = 0;
    Wt_Events_Reset();  // presets only: no wait for the user at any level
    EXPECT_EQ(Reg_Run_Dialog(&nested[0], 1, nested_pages[0]), 1);
    EXPECT_EQ(deepest_count, kDepth);
    EXPECT_EQ(deepest_field_level, kDepth);
    EXPECT_EQ(nested_results, std::vector<int>(kDepth - 1, 1));
    // Each level's layout went when its dialog ended, the outer ones stayed.
    std::vector<int> expected;
    for (int d = kDepth - 1; d >= 1; --d) expected.push_back(d);
    EXPECT_EQ(layouts_after_inner, expected);
    for (int l = 0; l < kDepth; ++l) {
        SCOPED_TRACE(l);
        EXPECT_DOUBLE_EQ(nested_values[l], l + 1.0);
        // Once by the innermost's commit of all levels, once at its own
        // confirm, which converted the level's value back first.
        EXPECT_EQ(nested_checks[l], 2);
        EXPECT_DOUBLE_EQ(nested_seen_at_check[l], l + 1.0);
    }
    EXPECT_EQ(Wt_Frame_Closed(), 0);
}

// ---- The plain driver --------------------------------------------------------------------------------

int plain_loaded = 0;
std::string plain_script;
void Plain_Draw(int area, int) {
    seen.drawn.push_back(area);
    if (plain_loaded++) return;
    // Two pages: margin 10, button row 35.
    const Area* a = Area_Get(area);
    const int x1 = a->x1 - 20, x2 = a->x2 + 20, y2 = a->y2 + 35 + 10;
    std::string s = plain_script;
    auto put = [&](const char* key, int x, int y) {
        const std::size_t at = s.find(key);
        if (at != std::string::npos) s.replace(at, std::string(key).size(), Click(x, y));
    };
    for (int k = 0; k < 3; ++k) {
        put("OK", x2 - 10 - 20 + 10, y2 - 29 + 10);
        put("CANCEL", x1 + 10 - 3 + 10, y2 - 29 + 10);
    }
    Load(s);
}

TEST_F(RegDialogs, PlainDriverConfirmsAfterTheChecksAndStartsOffAnInactivePage) {
    Reg_Init_Pages(2, pages);
    pages[0].draw = Plain_Draw;
    pages[1].draw = Plain_Draw;
    pages[1].check = Check;
    struct Case {
        const char* what;
        const char* script;
        int first_state;
        int check_answer;
        int result;
        int checks;
    } cases[] = {
        {"OK refused once", "OKOK", 1, 4, 1, 2},
        {"cancel", "CANCEL", 1, 0, 0, 0},
        {"the pointer starts on cancel", "press\nrelease\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen = Seen{};
        seen.check_answer_once = c.check_answer;
        plain_loaded = 0;
        plain_script = c.script;
        pages[0].state = c.first_state;
        EXPECT_EQ(Reg_Run_Dialog_Plain(200, 300, "Plain", 2, pages, nullptr, ""), c.result);
        EXPECT_EQ(seen.checks, c.checks);
        ASSERT_FALSE(seen.drawn.empty());
        // The inactive first page gives way to the next one.
        if (c.first_state == 0) {
            for (int area : seen.drawn) EXPECT_EQ(area, seen.drawn[0]);
        }
    }
}

// The plain driver too opens on the first field of its page: 3 typed at
// once stores 0.003 (shown times 1000), Return confirms.
TEST_F(RegDialogs, PlainDriverOpensOnTheFirstFieldOfThePage) {
    Reg_Init_Pages(1, pages);
    pages[0].draw = Draw<0>;
    value = 2.5;
    Load("wait 20\ntype 3\nkey Enter\nwait 20\nkey Return\nwait 20\n");
    EXPECT_EQ(Reg_Run_Dialog_Plain(200, 300, "Plain", 1, pages, nullptr, ""), 1);
    EXPECT_DOUBLE_EQ(value, 0.003);
}

}  // namespace
