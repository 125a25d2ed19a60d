// Drawing in widget coordinates: the mapping and its rounding, the items
// that lines, frames, circles, arcs, polygons, discs and dimension lines
// add, the lines switch, and the filled polygon on the screen.
#include "forms/widgetdraw.h"

#include <cmath>
#include <vector>

#include "draw_screen.h"
#include "forms/areas/area_draw.h"
#include "forms/widget.h"
#include "platform/pixel.h"

namespace {

struct Seg {
    int x1, y1, x2, y2;
    bool operator==(const Seg& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};

std::ostream& operator<<(std::ostream& os, const Seg& s) {
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

class WidgetDraw : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        area = Area_Create(100, 100, 700, 600, 0, 0);
        ASSERT_GE(area, 0);
        Area_Set_Frameflag(area, 0);
        Widget_Select_Area(area);
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines(1);
    }
    void TearDown() override {
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines(1);
        DrawScreen::TearDown();
    }
    std::vector<Seg> Lines() {
        std::vector<Seg> out;
        for (Area_Item* it : Items(area, AREA_LINE)) out.push_back({it->x, it->y, it->x2, it->y2});
        return out;
    }
    size_t Count(int kind) { return Items(area, kind).size(); }
    int area = -1;
};

TEST_F(WidgetDraw, MappingRoundsHalvesAwayFromZero) {
    Widget_Add_Line(10.4, 20.5, 30, 40);
    Widget_Add_Line(-2.5, -0.5, 2.5, 0.49);
    EXPECT_EQ(Lines(), (std::vector<Seg>{{10, 21, 30, 40}, {-3, -1, 3, 0}}));
    EXPECT_EQ(Items(area, AREA_LINE)[0]->value, Widget_Text_Color);
}

TEST_F(WidgetDraw, TransformAndItsInverse) {
    struct Case {
        double x0, y0, angle, scale, x, y, X, Y;
    } cases[] = {
        {0, 0, M_PI / 2, 1, 10, 0, 0, -10},
        {5, -3, 0, 2, 10, 1, 15, 5},
        {1, 2, 0.4, 0.5, -7, 9, 0, 0},
    };
    for (Case c : cases) {
        Widget_Set_Transform(c.x0, c.y0, c.angle, c.scale);
        EXPECT_EQ(Widget_Get_Scale(), c.scale);
        if (c.X == 0 && c.Y == 0) {
            double u = c.x * c.scale - c.x0, v = c.y * c.scale - c.y0;
            c.X = u * std::cos(c.angle) + v * std::sin(c.angle);
            c.Y = v * std::cos(c.angle) - u * std::sin(c.angle);
        }
        double x = c.x, y = c.y;
        Widget_Transform_Point(&x, &y);
        EXPECT_NEAR(x, c.X, 1e-9);
        EXPECT_NEAR(y, c.Y, 1e-9);
        Widget_Untransform_Point(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    Widget_Set_Transform(0, 0, M_PI / 2, 1);
    Widget_Add_Line(10, 0, 0, 0);
    EXPECT_EQ(Lines(), (std::vector<Seg>{{0, -10, 0, 0}}));
    Widget_Set_Transform(0, 0, 0, 2);
    EXPECT_NEAR(Widget_Distance(0, 0, 3, 4), 10.0, 1e-12);
}

TEST_F(WidgetDraw, LinesSwitchLeavesFilledShapesAndDimensions) {
    const double xs[3] = {0, 50, 50}, ys[3] = {0, 0, 50};
    struct Case {
        const char* name;
        void (*add)(const double*, const double*);
        size_t lines, rects;
    } cases[] = {
        {"line", [](const double*, const double*) { Widget_Add_Line(0, 0, 10, 10); }, 1, 0},
        {"frame", [](const double*, const double*) { Widget_Add_Frame(0, 0, 10, 10); }, 4, 0},
        {"circle", [](const double*, const double*) { Widget_Add_Circle(50, 50, 20); }, 72, 0},
        {"arc", [](const double*, const double*) { Widget_Add_Arc(50, 50, 20, 0, 1); }, 11, 0},
        {"polygon", [](const double* x, const double* y) { Widget_Add_Polygon(3, x, y); }, 3, 0},
        {"underlined text",
         [](const double*, const double*) { Widget_Add_Underlined_Text(10, 20, "Rippe", nullptr); }, 1, 0},
        {"filled rectangle", [](const double*, const double*) { Widget_Fill_Rect(0, 0, 10, 10); }, 0, 1},
        {"boxed text", [](const double*, const double*) { Widget_Add_Boxed_Text(10, 20, "Rippe", nullptr); }, 0, 1},
        {"disc", [](const double*, const double*) { Widget_Fill_Disc(50, 50, 5); }, 0, 16},
        {"dimension", [](const double*, const double*) { Widget_Add_Dimension(2, 0, 0, 100, 0, 10); }, 3, 0},
    };
    for (int on : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
            Area_Clear(area);
            Widget_Set_Lines(on);
            c.add(xs, ys);
            bool filled = c.rects > 0 || std::string(c.name) == "dimension";
            EXPECT_EQ(Count(AREA_LINE), on || filled ? c.lines : 0u);
            EXPECT_EQ(Count(AREA_RECTANGLE), c.rects);
        }
    }
}

TEST_F(WidgetDraw, ArcsStepByFiveDegreesAndStopAtAFullTurn) {
    struct Case {
        const char* name;
        double t1, t2;
        size_t lines;
    } cases[] = {
        {"0 to 0.2 rad: points at 0, 5 and 10 degrees", 0, 0.2, 2},
        {"end point itself is never taken", 0, 10 * M_PI / 180 + 1e-12, 2},
        {"a single point", 0, 0.05, 0},
        {"t2 below t1", 1, 0.5, 0},
        {"t2 equal to t1", 1, 1, 0},
        {"two turns: 73 points at most", 0, 4 * M_PI, 72},
        {"an absurdly long arc", -1e6, 1e6, 72},
        {"end not a number", 0, NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area_Clear(area);
        Widget_Add_Arc(100, 100, 50, c.t1, c.t2);
        EXPECT_EQ(Count(AREA_LINE), c.lines);
    }
    // The chain is open and starts at t1.
    Area_Clear(area);
    Widget_Add_Arc(100, 100, 50, 0, 0.2);
    std::vector<Seg> l = Lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x1, 150);
    EXPECT_EQ(l[0].y1, 100);
    EXPECT_EQ(l[0].x2, l[1].x1);
    EXPECT_EQ(l[1].x2, static_cast<int>(std::lround(100 + 50 * std::cos(10 * M_PI / 180))));
}

TEST_F(WidgetDraw, DiscRectangleCountsAndCircleCloses) {
    struct Case {
        double r;
        size_t rects;
    } cases[] = {{1, 16}, {9.99, 16}, {10, 32}, {99.9, 32}, {100, 64}, {250, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Area_Clear(area);
        Widget_Set_Background(Nearest_RGB_Color(0, 128, 0));
        Widget_Fill_Disc(200, 200, c.r);
        std::vector<Area_Item*> r = Items(area, AREA_RECTANGLE);
        EXPECT_EQ(r.size(), c.rects);
        // The first rectangle is the vertical strip through the centre.
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0]->value, Nearest_RGB_Color(0, 128, 0));
    }
    Area_Clear(area);
    Widget_Add_Circle(100, 100, 40);
    std::vector<Seg> l = Lines();
    ASSERT_EQ(l.size(), 72u);
    EXPECT_EQ(l[0].x1, 140);
    EXPECT_EQ(l[71].x2, 140);  // closing line back to the 0-degree vertex
    EXPECT_EQ(l[71].y2, 100);
}

TEST_F(WidgetDraw, PolygonOutline) {
    const double xs[3] = {0, 10, 10}, ys[3] = {0, 0, 10};
    Widget_Add_Polygon(3, xs, ys);
    EXPECT_EQ(Lines(), (std::vector<Seg>{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}));
    Area_Clear(area);
    Widget_Add_Polygon(1, xs, ys);
    EXPECT_EQ(Lines(), (std::vector<Seg>{{0, 0, 0, 0}}));
    Area_Clear(area);
    Widget_Add_Polygon(0, xs, ys);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(WidgetDraw, DimensionLineWithExtensions) {
    Widget_Set_Lines(0);  // dimension lines ignore the switch
    Widget_Add_Dimension(2, 10, 50, 110, 50, 20);
    EXPECT_EQ(Lines(), (std::vector<Seg>{{5, 50, 115, 50}, {10, 45, 10, 70}, {110, 45, 110, 70}}));
    // Drawn from right to left the line still overshoots both ends.
    Area_Clear(area);
    Widget_Add_Dimension(2, 110, 50, 10, 50, 20);
    std::vector<Seg> l = Lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(std::min(l[0].x1, l[0].x2), 5);
    EXPECT_EQ(std::max(l[0].x1, l[0].x2), 115);
    // Vertical, with the scale: 5 pixels beyond the ends whatever the scale.
    Area_Clear(area);
    Widget_Set_Transform(0, 0, 0, 2);
    Widget_Add_Dimension(2, 50, 10, 50, 60, 10);
    l = Lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(std::min(l[0].y1, l[0].y2), 15);
    EXPECT_EQ(std::max(l[0].y1, l[0].y2), 125);
    EXPECT_EQ(l[0].x1, 100);
}

TEST_F(WidgetDraw, FilledPolygonIsDrawnInPlaceAtEveryRedraw) {
    const int ground = Nearest_RGB_Color(255, 255, 255);
    const int fill = Nearest_RGB_Color(200, 0, 0);
    Area_Set_Background(area, ground);
    Widget_Set_Background(fill);
    const double xs[4] = {20, 80, 80, 20}, ys[4] = {30, 30, 60, 60};
    Widget_Fill_Polygon(4, xs, ys);
    ASSERT_EQ(Count(AREA_USER_DRAWING), 1u);
    Area_Update(area);
    std::vector<int> first, second;
    for (int pass = 0; pass < 2; ++pass) {
        Area_Redraw(area);
        std::vector<int>& out = pass == 0 ? first : second;
        for (int y = 120; y <= 170; ++y)
            for (int x = 110; x <= 190; ++x) out.push_back(Px(x, y));
    }
    EXPECT_EQ(first, second);
    // Area (100, 100) + polygon (20..80, 30..60).
    EXPECT_EQ(Px(120, 130), fill);
    EXPECT_EQ(Px(180, 160), fill);
    EXPECT_EQ(Px(150, 145), fill);
    EXPECT_EQ(Px(119, 145), ground);
    EXPECT_EQ(Px(150, 161), ground);
    // A second filled polygon replaces the first: both items draw the later one.
    const double xs2[3] = {200, 260, 200}, ys2[3] = {200, 200, 260};
    Widget_Fill_Polygon(3, xs2, ys2);
    Area_Redraw(area);
    EXPECT_EQ(Px(310, 310), fill);
    EXPECT_EQ(Px(150, 145), ground);
}

}  // namespace
