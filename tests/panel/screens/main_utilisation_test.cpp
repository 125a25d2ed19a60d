// The utilisation page drawn from a given check list: rows, per cent texts,
// bars in proportion with the overflow bar above 100 %, the totals, the
// error box of the analysis codes and its message-box form.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/analysis.h"
#include "panel/input_check.h"
#include "panel/paneldata.h"
#include "panel/racking.h"
#include "panel/screens/utilisation_page.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "tests/panel/test_run.h"

namespace {

using panel_test::Rgb;

constexpr std::uint32_t BAR_BACKGROUND = 0xDCDCDC;  // (220, 220, 220)
constexpr std::uint32_t BAR_FRAME = 0x787878;       // (120, 120, 120)
constexpr std::uint32_t OVERFLOW_RED = 0xFF0000;
constexpr std::uint32_t BAND = 0xFFF0CE;            // (255, 240, 206)
const std::uint32_t Bar_Lines[10] = {0x005900, 0x006C00, 0x008000, 0x00A400, 0x00BB00,
                                     0x00E600, 0x00BB00, 0x00A400, 0x008000, 0x006C00};

// A text of the page: start, baseline, font and where it ends.
struct Text_Item {
    int x, y, font;
    std::string text;
    int end;
};

class Utilisation_Page : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        area_ = Open_Page_Sheet();
        ASSERT_GE(area_, 0);
        Area_Get_Screen_Origin(area_, &ox_, &oy_);
    }
    // The check list of the checks given; the kind of entry i is codes[i],
    // or check i (CHECK_* order) where no codes are given.
    void Set_Checks(const std::vector<std::pair<std::string, double>>& checks, const std::vector<int>& codes = {}) {
        Check_List& list = Panel_Data.check_list;
        std::memset(&list, 0, sizeof list);
        list.count = static_cast<int>(checks.size());
        for (std::size_t i = 0; i < checks.size(); ++i) {
            std::snprintf(list.names[i], PANEL_CHECK_NAME, "%s", checks[i].first.c_str());
            list.utilisations[i] = checks[i].second;
            list.codes[i] = i < codes.size() ? codes[i] : static_cast<int>(i);
        }
    }
    void Draw(int code, double total) {
        Draw_Utilisation_Results(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, code, total);
    }
    // Colour of a pixel of the page, in content coordinates.
    std::uint32_t At(int x, int y) const { return Wt_Palette_Rgb(Wt_Pixel(ox_ + x, oy_ + y)); }
    std::vector<Text_Item> Texts() const {
        std::vector<Text_Item> out;
        for (const Area_Item* it = Area_Get(area_)->first; it; it = it->next)
            if (it->kind == AREA_TEXT && it->text)
                out.push_back({it->x, it->y, it->font, it->text,
                               it->x + Area_Text_Width_In_Font(it->text, it->font)});
        return out;
    }
    std::optional<Text_Item> Find_Text(const std::string& text) const {
        for (const Text_Item& t : Texts())
            if (t.text == text) return t;
        return std::nullopt;
    }
    int Item_Count() const {
        int n = 0;
        for (const Area_Item* it = Area_Get(area_)->first; it; it = it->next) ++n;
        return n;
    }

    int area_ = -1;
    int ox_ = 0, oy_ = 0;
};

TEST(Utilisation_Bar, LengthCutTowardsZeroWithOverflowAbove200) {
    struct Case {
        double u;
        int length;
    };
    const Case cases[] = {
        {0.0, 0},     {0.5, 100},   {0.9999, 199}, {1.0, 200},   {1.004, 200},
        {1.005, 200}, {1.006, 201}, {3.2, 201},    {-0.2, 0},    {1e300, 201},
        {std::numeric_limits<double>::quiet_NaN(), 201},         {std::numeric_limits<double>::infinity(), 201},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilisation_Bar_Length(c.u), c.length) << c.u;
}

TEST_F(Utilisation_Page, SevenRowsWithPerCentAndBars) {
    Set_Checks({{"Scheibenbeanspruchung", 0.5},
                {"Schwellenpressung", 1.004},
                {"Druckgurt", 1.006},
                {"Vertikale Rippen außen"_cp, 0.0},
                {"Vertikale Rippen innen", 0.25},
                {"Verformung Tragfähigkeit"_cp, 0.999},
                {"Verformung Gebrauchstauglichkeit"_cp, 0.123}});
    Draw(0, 1.006);
    const char* const percents[7] = {"50%", "100%", "101%", "0%", "25%", "100%", "12%"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const int r = 168 + 20 * i;
        const std::optional<Text_Item> name = Find_Text(Panel_Data.check_list.names[i]);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(name->x, 147);
        EXPECT_EQ(name->y, r);
        // The per cent text ends at 538.
        bool percent_found = false;
        for (const Text_Item& t : Texts())
            if (t.y == r && t.end == 538 && t.text == percents[i]) percent_found = true;
        EXPECT_TRUE(percent_found) << percents[i];
        // Frame of every bar: its left and right line.
        EXPECT_EQ(At(544, r - 4), BAR_FRAME);
        EXPECT_EQ(At(746, r - 4), BAR_FRAME);
    }
    // 50 %: the green ends at 545 + 100, the background follows.
    EXPECT_EQ(At(645, 168 - 4), Bar_Lines[5]);
    EXPECT_EQ(At(646, 168 - 4), BAR_BACKGROUND);
    // 100.4 %: a full green bar, every line in its own shade.
    for (int k = 1; k < 9; ++k) EXPECT_EQ(At(745, 188 - 9 + k), Bar_Lines[k]) << k;
    // 100.6 %: red with a row of white x.
    EXPECT_EQ(At(745, 208 - 4), OVERFLOW_RED);
    int white = 0;
    for (int x = 547; x < 745; ++x)
        for (int y = 208 - 8; y <= 208 - 1; ++y) white += At(x, y) == Rgb(255, 255, 255);
    EXPECT_GT(white, 25);
    const std::optional<Text_Item> xs = Find_Text("xxxxxxxxxxxxxxxxxxxxxxxxx");
    ASSERT_TRUE(xs.has_value());
    EXPECT_EQ(xs->x, 547);
    EXPECT_EQ(xs->y, 206);
    // 0 %: the framed background with lines of no length.
    EXPECT_EQ(At(546, 228 - 4), BAR_BACKGROUND);
    EXPECT_EQ(At(700, 228 - 4), BAR_BACKGROUND);
    // Totals below the rows: the overall utilisation in red as well.
    const std::optional<Text_Item> total = Find_Text("Gesamtnachweis");
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(total->y, 168 + 7 * 20 + 20);
    EXPECT_EQ(At(700, 328 - 4), OVERFLOW_RED);
    EXPECT_EQ(At(200, 20), BAND);
}

// A panel of two ribs has no inner studs: their row says "entfällt" where
// the bar would stand (from 547, as the overflow's x), and has no bar; the
// rows below keep their places.
TEST_F(Utilisation_Page, InnerStudsOfATwoRibPanelAreNoCheck) {
    for (double ribs : {2.0, 3.0}) {
        SCOPED_TRACE(ribs);
        Panel_Data.header.rib_count = ribs;
        Set_Checks({{"Scheibenbeanspruchung", 0.5},
                    {"Schwellenpressung", 0.4},
                    {"Druckgurt", 0.3},
                    {"Vertikale Rippen außen"_cp, 0.2},
                    {"Vertikale Rippen innen", 0.0},
                    {"Verformung Tragfähigkeit"_cp, 0.6},
                    {"Verformung Gebrauchstauglichkeit"_cp, 0.1}});
        Draw(0, 0.6);
        const int r = 168 + 20 * CHECK_INNER_STUDS;
        const std::optional<Text_Item> dropped = Find_Text("entfällt"_cp);
        const std::optional<Text_Item> zero = Find_Text("0%");
        if (ribs < 3) {
            ASSERT_TRUE(dropped.has_value());
            EXPECT_EQ(dropped->y, r);
            EXPECT_EQ(dropped->x, 547);
            EXPECT_FALSE(zero.has_value());
            // No bar: neither its frame nor its background.
            EXPECT_NE(At(544, r - 4), BAR_FRAME);
            EXPECT_NE(At(600, r - 4), BAR_BACKGROUND);
        } else {
            EXPECT_FALSE(dropped.has_value());
            ASSERT_TRUE(zero.has_value());
            EXPECT_EQ(At(544, r - 4), BAR_FRAME);
        }
        const std::optional<Text_Item> next = Find_Text("Verformung Tragfähigkeit"_cp);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->y, r + 20);
    }
}

// Each row takes the rules of its entry's kind, found by the kind's code,
// whatever place the entry has in the list: of a two-rib panel narrower
// than H/4, with the inner studs listed first and the racking second, the
// first row says "entfällt" and the second alone is marked failed by the
// width rule; a code no kind has gets a bar and no kind's rule.
TEST_F(Utilisation_Page, EachRowTakesTheRulesOfItsKindWhateverItsPlace) {
    Test_Run().verdict_reason_override = [] { return PANEL_VERDICT_GIVEN; };
    Panel_Data.header.rib_count = 2;
    Panel_Data.results.width_fault = 1;
    Set_Checks({{"Vertikale Rippen innen", 0.0},
                {"Scheibenbeanspruchung", 0.5},
                {"Verformung Gebrauchstauglichkeit"_cp, 0.2},
                {"Unbekannt", 0.3}},
               {CHECK_INNER_STUDS, CHECK_RACKING, CHECK_SLS_DEFORMATION, PANEL_CHECK_KINDS});
    Draw(PANEL_ERROR_MIN_WIDTH, 0.5);
    Test_Run().verdict_reason_override = nullptr;
    const std::vector<Text_Item> texts = Texts();
    auto row_of = [&](const std::string& text) {
        std::vector<int> rows;
        for (const Text_Item& t : texts)
            if (t.text == text) rows.push_back((t.y - 168) / 20);
        return rows;
    };
    EXPECT_EQ(row_of("entfällt"_cp), std::vector<int>{0});
    EXPECT_EQ(row_of("nicht erfüllt (Tafelbreite)"_cp), std::vector<int>{1});
    EXPECT_EQ(row_of("50%"), (std::vector<int>{1, 5}));  // the racking row and the total
    EXPECT_EQ(row_of("20%"), std::vector<int>{2});
    EXPECT_EQ(row_of("30%"), std::vector<int>{3});
    // Bars on the rows of a check the panel has, none on the inner studs'.
    EXPECT_NE(At(544, 168 - 4), BAR_FRAME);
    for (int row : {1, 2, 3}) EXPECT_EQ(At(544, 168 + 20 * row - 4), BAR_FRAME) << row;
}

// Every text of a row stays inside its column, whatever the value: the
// names left of the column line at x = 497, the per cent between that line
// and the bar's left frame at x = 544 (one pixel clear of each), and
// "entfällt", which stands where the bar would, inside the bar's frame
// (545 to 745). The per cent of a utilisation of 10 (1000 %) and more does
// not fit there (four digits and the per cent sign are some 42 pixels of
// the standard font, more than the 39 from the line's right to 538): it
// shows as ">999%" in the small font; the bar says overflow.
TEST_F(Utilisation_Page, EveryTextStaysInsideItsColumn) {
    Panel_Data.header.rib_count = 2;  // the inner studs: "entfällt"
    for (double u : {0.0, 0.5, 1.0, 9.994, 10.0, 123.4, 1e6, 1e300}) {
        SCOPED_TRACE(u);
        Set_Checks({{"Scheibenbeanspruchung", u},
                    {"Schwellenpressung", 0.4},
                    {"Druckgurt", 0.3},
                    {"Vertikale Rippen außen"_cp, 0.2},
                    {"Vertikale Rippen innen", 0.0},
                    {"Verformung Tragfähigkeit"_cp, 0.6},
                    {"Verformung Gebrauchstauglichkeit"_cp, u}});
        Draw(0, u);
        const int last_row = 168 + 20 * 6, total_row = last_row + 20 + 20;
        int per_cent_texts = 0, dropped = 0;
        for (const Text_Item& t : Texts()) {
            if (t.y < 168 || t.y > total_row) continue;
            SCOPED_TRACE(t.text);
            if (t.x < 497) {
                EXPECT_EQ(t.x, 147);
                EXPECT_LT(t.end, 497);
            } else if (t.text == "entfällt"_cp) {
                ++dropped;
                EXPECT_EQ(t.y, 168 + 20 * CHECK_INNER_STUDS);
                EXPECT_GE(t.x, 545);
                EXPECT_LE(t.end, 745);
            } else if (t.x < 544) {
                ++per_cent_texts;
                EXPECT_GE(t.x, 499);
                EXPECT_LE(t.end, 543);
            }
        }
        EXPECT_EQ(dropped, 1);
        EXPECT_EQ(per_cent_texts, 7);  // six checks and the total
        // The value itself where it fits, else the sign that it is beyond.
        const std::string shown = u < 9.995 ? std::to_string(static_cast<int>(std::lround(100 * u))) + "%" : ">999%";
        const std::optional<Text_Item> first = Find_Text(shown);
        ASSERT_TRUE(first.has_value()) << shown;
        EXPECT_EQ(first->end, 538);
    }
}

// The total ("Gesamtnachweis", in bold) says what the rows say, over the
// whole range from 0 to beyond 10: its per cent is the rounded value up to
// 999 % and ">999%" from 1000 % on, whether or not the bold text is wider
// than the standard one, right-aligned at 538 inside its column (499 to
// 543), and its bar is the row's bar (overflow above 100.5 %). By hand:
// 1.17 is "117%", 9.9949 "999%", 9.9951 "1000%", shown as ">999%".
TEST_F(Utilisation_Page, TheTotalSaysWhatTheRowsSayOverTheWholeRange) {
    std::vector<double> values = {0.0,  0.0049, 0.0051, 0.9949, 0.9951, 1.0,  1.0049, 1.0051, 1.17,
                                  1.5,  9.9949, 9.9951, 10.0,   12.3,   99.99, 1e6, 1e300};
    for (int k = 0; k <= 120; ++k) values.push_back(0.1 * k + 0.037);
    for (double u : values) {
        SCOPED_TRACE(u);
        Set_Checks({{"Scheibenbeanspruchung", u}, {"Schwellenpressung", 0.4}});
        Draw(0, u);
        const int row = 168, total_row = 168 + 2 * 20 + 20;
        const std::string shown =
            100 * u < 999.5 ? std::to_string(static_cast<long long>(std::lround(100 * u))) + "%" : ">999%";
        int found = 0;
        for (const Text_Item& t : Texts()) {
            if ((t.y != row && t.y != total_row) || t.x < 497 || t.x >= 544) continue;
            SCOPED_TRACE(t.y == row ? "row" : "total");
            ++found;
            EXPECT_EQ(t.text, shown);
            EXPECT_GE(t.x, 499);
            EXPECT_EQ(t.end, 538);
        }
        EXPECT_EQ(found, 2);
        // The bars: the total's as the row's, overflow red above 200 pixels.
        const bool overflow = u * 200 >= 201;
        for (int y : {row, total_row}) {
            EXPECT_EQ(At(545 + 199, y - 4) == OVERFLOW_RED, overflow) << "bar at " << y;
            EXPECT_EQ(At(545, y - 4), At(545, row - 4)) << "bar at " << y;
        }
    }
}

TEST_F(Utilisation_Page, NoChecksPutsTheTotalsUnderTheHeads) {
    Set_Checks({});
    Draw(0, 0.0);
    const std::optional<Text_Item> head = Find_Text("Teilnachweis");
    const std::optional<Text_Item> total = Find_Text("Gesamtnachweis");
    ASSERT_TRUE(head.has_value());
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(head->y, 138);
    EXPECT_EQ(total->y, 188);
    EXPECT_TRUE(Find_Text("Ausnutzung").has_value());
    EXPECT_TRUE(Find_Text("0%").has_value());
}

TEST_F(Utilisation_Page, LongNameShownWhole) {
    const std::string name(69, 'N');
    Set_Checks({{name, 0.3}});
    Draw(0, 0.3);
    EXPECT_TRUE(Find_Text(name).has_value());
}

// A refused input (a free material of zeros, a load out of range) points
// at the value its fault names, not at the sheathing's thickness.
TEST_F(Utilisation_Page, ARefusedInputPointsAtTheValueNamed) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    std::memset(&Panel_Data.free_materials[0], 0, sizeof Panel_Data.free_materials[0]);
    double u[8];
    const int code = Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6], &u[7]);
    ASSERT_EQ(code, PANEL_ERROR_INPUT) << Panel_Input_Fault_Text(Test_Run());
    EXPECT_NE(std::string(Panel_Input_Fault_Text(Test_Run())).find("Freies Material"), std::string::npos)
        << Panel_Input_Fault_Text(Test_Run());
    const std::string input = Panel_Get_Error_Input(Panel_Data, code);
    EXPECT_EQ(input.find("Dicke"), std::string::npos) << input;
    EXPECT_NE(input.find("genannten Wert"), std::string::npos) << input;
}

TEST_F(Utilisation_Page, AnalysisErrorShowsItsTextInACentredBox) {
    for (int code : {67, 71, 74}) {
        SCOPED_TRACE(code);
        Set_Checks({{"Druckgurt", 0.4}});
        Draw(code, 0.0);
        const std::string text = Panel_Get_Error_Text(Test_Run(), code);
        const std::optional<Text_Item> shown = Find_Text(text);
        ASSERT_TRUE(shown.has_value());
        // Under the fault, the input to mend, on the line below.
        const std::string input = Panel_Get_Error_Input(Panel_Data, code);
        const std::optional<Text_Item> mend = Find_Text(input);
        ASSERT_TRUE(mend.has_value());
        EXPECT_EQ(mend->y, shown->y + 20);
        EXPECT_EQ(mend->x, shown->x);
        const int w = std::max(Measure_Label(text.c_str(), FONT_STANDARD | FONT_FLAG_BOLD), Measure_Label(input.c_str(), FONT_STANDARD));
        const int cx = (NPIXEL_X - 1) / 2, cy = (NPIXEL_Y - 1) / 2;
        EXPECT_EQ(shown->x, cx - w / 2);
        EXPECT_EQ(shown->y, cy);
        // No rows, no column heads.
        EXPECT_FALSE(Find_Text("Druckgurt").has_value());
        EXPECT_FALSE(Find_Text("Teilnachweis").has_value());
        // Red frame around the light green inside.
        const int x0 = cx - w / 2;
        EXPECT_EQ(At(x0 - 13, cy), Rgb(250, 0, 0));
        EXPECT_EQ(At(cx, cy - 17), Rgb(250, 0, 0));
        EXPECT_EQ(At(x0 - 8, cy), Rgb(196, 236, 176));
        EXPECT_EQ(At(x0 + w + 8, cy - 12), Rgb(196, 236, 176));
        EXPECT_EQ(At(x0 + w + 17, cy), At(5, 700));  // outside: the page
    }
}

TEST_F(Utilisation_Page, ErrorBoxOfCodeZeroDrawsNothing) {
    Area_Clear(area_);
    EXPECT_EQ(Draw_Error_Box(area_, 300, 300, 0), 0);
    EXPECT_EQ(Item_Count(), 0);
    EXPECT_EQ(Draw_Error_Box(-1, 300, 300, 0), 0);
}

TEST_F(Utilisation_Page, ErrorBoxWithoutAreaIsAMessage) {
    const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Draw_Error_Box(-1, 0, 0, 71), 71); });
    EXPECT_NE(said.find("Fehler"), std::string::npos) << said;
    EXPECT_NE(said.find("Schraubendurchmesser muss >= 4.0 mm sein"), std::string::npos) << said;
}

TEST_F(Utilisation_Page, PageRunsTheAnalysis) {
    // One sheathing on ribs of 3 x 14 cm: the analysis refuses the ratio.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.header.rib_width = 3.0;
    Panel_Data.header.inner_rib_width = 3.0;
    Panel_Data.header.member_depth = 14.0;
    Draw_Utilisation_Page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_TRUE(Find_Text(Panel_Get_Error_Text(Test_Run(), 67)).has_value());
    // Ribs of 6 x 14 cm pass; without a design combination there is nothing
    // to check, and the page says so instead of bars of 0 %.
    Panel_Data.header.rib_width = 6.0;
    Panel_Data.header.inner_rib_width = 6.0;
    Panel_Data.input_mode = 0;
    for (Combination_Group& g : Panel_Data.design_table.groups) g.used = 0;
    Draw_Utilisation_Page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_TRUE(Find_Text("Keine Lastkombinationen - kein Nachweis geführt"_cp).has_value());
    EXPECT_TRUE(Find_Text(Panel_Get_Error_Input(Panel_Data, PANEL_NO_COMBINATIONS)).has_value());
    EXPECT_FALSE(Find_Text("Gesamtnachweis").has_value());
    // One combination: one row per check of the list.
    Panel_Data.design_table.groups[0].used = 1;
    Panel_Data.design_table.groups[0].records[0].used = 1;
    Panel_Data.design_table.groups[0].records[0].f_v = 5.0;
    Draw_Utilisation_Page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_GT(Panel_Data.check_list.count, 0);
    for (int i = 0; i < Panel_Data.check_list.count; ++i)
        EXPECT_TRUE(Find_Text(Panel_Data.check_list.names[i]).has_value()) << i;
    EXPECT_TRUE(Find_Text("Gesamtnachweis").has_value());
}

}  // namespace
