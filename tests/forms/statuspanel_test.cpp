// Status panel and busy message: bar lengths and counters as the area items
// a redraw adds, line numbers out of range, the five-line limit, the
// panel's switch, the sheet's remembered centre, and the busy message
// opened once, redrawn, obeying the output switch and always closable.
#include "forms/statuspanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/msglog.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/busy.h"

namespace {

class StatusPanel : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        Status_Enable();
        Status_Init_Record(&panel, 1);
        std::snprintf(panel.title, sizeof panel.title, "%s", "Berechnung");
        panel.width = 264;
    }
    void TearDown() override {
        Status_Close();
        Status_Enable();
        Busy_Close();
        Msg_Output_On();
        Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        DrawScreen::TearDown();
    }
    // The one area in use: the open panel's.
    static int Panel_Area() {
        int found = -1;
        for (int i = 0; i < AREA_COUNT; ++i)
            if (Area_Get(i)) found = i;
        return found;
    }
    // Fills of the bar colour (the first of the seven bar fills of a line).
    std::vector<Area_Item*> Bar_Fills() {
        std::vector<Area_Item*> out;
        for (Area_Item* i : Items(Panel_Area(), AREA_RECTANGLE))
            if (i->value == Nearest_RGB_Color(0, 88, 176)) out.push_back(i);
        return out;
    }
    bool Has_Text(const std::string& text) {
        for (Area_Item* i : Items(Panel_Area(), AREA_TEXT))
            if (i->text && text == i->text) return true;
        return false;
    }
    Status_Panel panel{};
};

TEST_F(StatusPanel, BarIsProportionalToTheValue) {
    struct Case {
        int width, maximum, value, style;
        int bar_end;
        const char* counter;
    } cases[] = {
        {264, 10, 5, 0, 122, "5 von 10"},
        {264, 10, 0, 0, 22, "0 von 10"},
        {264, 3, 1, 1, 22 + 67, "1 von maximal 3"},  // 200 / 3 rounded
        {264, 10, 10, 0, 222, "10 von 10"},
        {100, 10, 5, 0, 22 + 68, "5 von 10"},  // held to 200 pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Status_Init_Record(&panel, 1);
        panel.width = c.width;
        panel.lines[0].maximum = c.maximum;
        panel.lines[0].style = c.style;
        std::snprintf(panel.lines[0].caption, sizeof panel.lines[0].caption, "%s", "Lastfälle"_cp);
        Status_Open(&panel);
        ASSERT_EQ(Status_Is_Open(), 1);
        ASSERT_GE(Panel_Area(), 0);
        Status_Set_Value(0, c.value);
        if (c.value == 0) Status_Draw();
        std::vector<Area_Item*> bars = Bar_Fills();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->x, 22);
        EXPECT_EQ(bars[0]->x2, c.bar_end);
        EXPECT_EQ(bars[0]->y, 30 + 9);
        EXPECT_EQ(bars[0]->y2, 30 + 20);
        EXPECT_TRUE(Has_Text(c.counter));
        EXPECT_TRUE(Has_Text("Lastfälle"_cp));
        EXPECT_EQ(Items(Panel_Area(), AREA_RECTANGLE).size(), 8u);  // ground and seven bar fills
        Status_Close();
        EXPECT_EQ(Status_Is_Open(), 0);
        EXPECT_EQ(Panel_Area(), -1);
    }
}

TEST_F(StatusPanel, LinesOutsideZeroToFourAreIgnored) {
    panel.lines[0].maximum = 4;
    Status_Open(&panel);
    for (int line : {5, -1, 1000}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status_Get_Value(line), -1);
        Status_Set_Text(line, "x");
        Status_Set_Max(line, 3);
        Status_Step(line);
        Status_Step_Text(line, "y");
        Status_Set_Value(line, 2);
        Status_Disable_Line(line);
    }
    // A line without progress does not count.
    Status_Disable_Line(2);
    Status_Step(2);
    Status_Step_Text(2, "z");
    Status_Set_Value(2, 7);
    EXPECT_EQ(Status_Get_Value(2), 0);

    Status_Step(0);
    Status_Step_Text(0, "Kombination 2");
    EXPECT_EQ(Status_Get_Value(0), 2);
    EXPECT_TRUE(Has_Text("2 von 4"));
    EXPECT_TRUE(Has_Text("Kombination 2"));
    Status_Set_Max(0, 8);
    EXPECT_EQ(Status_Get_Value(0), 0);
    EXPECT_TRUE(Has_Text("0 von 8"));

    // Status texts are cut to 99 characters.
    std::string long_text(150, 'a');
    Status_Set_Text(0, long_text.c_str());
    EXPECT_TRUE(Has_Text(long_text.substr(0, 99)));
}

TEST_F(StatusPanel, HoldsUpToFiveCountedLines) {
    Status_Init_Record(&panel, 7);
    EXPECT_EQ(panel.line_count, 5);
    panel.width = 300;
    const char* captions[] = {"eins", "zwei", "drei", "vier", "fünf"_cp};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel.lines[i].maximum, 0);
        std::snprintf(panel.lines[i].caption, sizeof panel.lines[i].caption, "%s", captions[i]);
        panel.lines[i].maximum = i % 2 ? 0 : 10;
    }
    panel.line_count = 9;  // a record filled by hand: only five lines exist
    Status_Open(&panel);
    Status_Draw();
    int area = Panel_Area();
    ASSERT_GE(area, 0);
    Area* a = Area_Get(area);
    EXPECT_EQ(a->y2 - a->y1, 48 * 5 + 31 - 15);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        bool found = false;
        for (Area_Item* it : Items(area, AREA_TEXT))
            if (it->text && std::string(it->text) == captions[i] && it->y == 30 + 47 * i && it->x == 20) found = true;
        EXPECT_TRUE(found);
    }
    // Lines with a maximum have a bar, the others an empty grey box.
    EXPECT_EQ(Bar_Fills().size(), 3u);
    size_t grey = 0;
    for (Area_Item* it : Items(area, AREA_RECTANGLE))
        if (it->value == Nearest_RGB_Color(225, 225, 225)) ++grey;
    EXPECT_EQ(grey, 2u);
}

TEST_F(StatusPanel, SwitchedOffPanelNeitherOpensNorRedraws) {
    panel.lines[0].maximum = 10;
    Status_Disable();
    Status_Open(&panel);
    EXPECT_EQ(Status_Is_Open(), 0);
    EXPECT_EQ(Panel_Area(), -1);

    Status_Enable();
    Status_Open(&panel);
    Status_Set_Value(0, 5);
    ASSERT_EQ(Bar_Fills().size(), 1u);
    EXPECT_EQ(Bar_Fills()[0]->x2, 122);
    const int cx = (Area_Get(Panel_Area())->x1 + Area_Get(Panel_Area())->x2) / 2;
    const int cy = (Area_Get(Panel_Area())->y1 + Area_Get(Panel_Area())->y2) / 2;
    EXPECT_NE(Px(cx, cy), BLACK_CI);  // the sheet covers the black screen

    Status_Disable();
    EXPECT_EQ(Status_Is_Open(), 0);
    Status_Set_Value(0, 8);
    EXPECT_EQ(Status_Get_Value(0), 8);
    EXPECT_EQ(Bar_Fills()[0]->x2, 122);  // not redrawn
    // Closing while switched off still removes the sheet and its area.
    Status_Close();
    EXPECT_EQ(Panel_Area(), -1);
    EXPECT_EQ(Px(cx, cy), BLACK_CI);
}

TEST_F(StatusPanel, NextPanelOpensWhereTheLastOneWasMovedTo) {
    Status_Open(&panel);
    const int first_x = Area_Get(Panel_Area())->x1 - 14;
    const int first_y = Area_Get(Panel_Area())->y1 - 42;
    Status_Close();
    // A screen base that ends 50 pixels before the sheet's right edge.
    Set_Prop_Sheet_Screen_Base(0, 0, first_x + 264 + 13 - 50, NPIXEL_Y - 1);
    Status_Open(&panel);
    EXPECT_EQ(Area_Get(Panel_Area())->x1 - 14, first_x - 50);
    Status_Close();
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Status_Open(&panel);
    EXPECT_EQ(Area_Get(Panel_Area())->x1 - 14, first_x - 50);
    EXPECT_EQ(Area_Get(Panel_Area())->y1 - 42, first_y);
    // Opening again without closing replaces the panel: one area, one sheet.
    Status_Open(&panel);
    int in_use = 0;
    for (int i = 0; i < AREA_COUNT; ++i)
        if (Area_Get(i)) ++in_use;
    EXPECT_EQ(in_use, 1);
}

// ---- Busy message ----------------------------------------------------------------

class BusyMessage : public StatusPanel {
protected:
    static int Count(const std::string& s, const std::string& what) {
        int n = 0;
        for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
        return n;
    }
    // The status strip under the message.
    static std::vector<int> Strip() {
        std::vector<int> out;
        const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
        for (int y = cy + 47; y <= cy + 59; ++y)
            for (int x = cx - 131; x <= cx + 123; ++x) out.push_back(Px(x, y));
        return out;
    }
    static int Black_In_Strip() {
        std::vector<int> s = Strip();
        return static_cast<int>(std::count(s.begin(), s.end(), BLACK_CI));
    }
};

TEST_F(BusyMessage, ShowTwiceOpensOnceAndRedrawsTheText) {
    testing::internal::CaptureStderr();
    Busy_Update("Kombination %d", 1);  // before any show: nothing
    EXPECT_EQ(Anim_Is_Running(), 0);
    Busy_Show("Lastfall %d von %d", 1, 6);
    EXPECT_EQ(Anim_Is_Running(), 1);
    std::vector<int> first = Strip();
    EXPECT_GT(Black_In_Strip(), 0);
    Busy_Show("Lastfall %d von %d", 2, 6);
    std::vector<int> second = Strip();
    Busy_Update("%s", "100%");  // a percent sign in the text is shown as it is
    std::vector<int> third = Strip();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Bitte etwas Geduld"), 1);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_GT(Black_In_Strip(), 0);

    Busy_Close();
    EXPECT_EQ(Anim_Is_Running(), 0);
    // Closed: an update draws nothing, a new show opens again.
    testing::internal::CaptureStderr();
    Busy_Update("nichts");
    Busy_Show("wieder");
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Bitte etwas Geduld"), 1);
}

TEST_F(BusyMessage, OutputSwitchIsObeyedButAShownMessageCanAlwaysClose) {
    Msg_Output_Off();
    testing::internal::CaptureStderr();
    Busy_Show("still");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Bitte etwas Geduld"), 0);
    EXPECT_EQ(Anim_Is_Running(), 0);
    EXPECT_EQ(Black_In_Strip(), static_cast<int>(Strip().size()));  // untouched black screen

    Msg_Output_On();
    Busy_Show("laut");
    EXPECT_EQ(Anim_Is_Running(), 1);
    Msg_Output_Off();
    Busy_Close();
    EXPECT_EQ(Anim_Is_Running(), 0);
    Msg_Output_On();
    testing::internal::CaptureStderr();
    Busy_Update("%s", "nach dem Schließen"_cp);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(said, "Bitte etwas Geduld"), 0);
}

TEST_F(BusyMessage, LongTextsAreCut) {
    std::string long_text(600, 'x');
    Busy_Show("%s", long_text.c_str());
    EXPECT_EQ(Anim_Is_Running(), 1);
    Busy_Update("%s%s", long_text.c_str(), long_text.c_str());
    Busy_Close();
}

}  // namespace
