// Icon bars run headless over the main screen's bar of eight icons and over
// a small bar with a sub-bar: clicks return ids only after the release with
// the pressed frame shown meanwhile, borders and gaps light nothing, hints
// appear after a second of hovering and stay on the screen, sub-bars close
// by the pointer's way and by wall time, and the timer is set back on every
// return.
#include "forms/iconbar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/files.h"
#include "kit/screen.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds_Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

constexpr std::uint32_t KEY = 0xC0C0C0;
constexpr int FRAME_Y[4] = {51, 89, 127, 165};  // normal, hover, inactive, pressed
constexpr int ICON_W = 39, ICON_H = 37;

// An RGB picture of the screen: the frame buffer, or a snapshot file.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * w + x)]; }
};

Picture Buffer() {
    Picture p;
    p.w = NPIXEL_X;
    p.h = NPIXEL_Y;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) p.rgb.push_back(Wt_Palette_Rgb(Wt_Pixel(x, y)));
    return p;
}

Picture Read_Png(const std::string& path) {
    Picture p;
    p.rgb = Kit_Read_Png(path, &p.w, &p.h);
    return p;
}

bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 24 || d < -24) return false;
    }
    return true;
}

class IconbarScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Kit_Start_Screen("1024x768", KIT_PICTURES);
    }
    void SetUp() override {
        ASSERT_EQ(Wt_Read_Bmp("Buttons.bmp", &strip), WT_BMP_OK);
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Iconbar_Set_Clear_Background(1);
        pxBuff(0);
        pxSBop(0);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ground = GetRWBColor(-1);
        pxFgc(ground);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Build_Main_Bar();
        Iconbar_Draw(&main_bar);
        pxFlsh();
    }
    void TearDown() override { Wt_Events_Reset(); }

    // The main screen's bar: eight icons 43 pixels apart near the right edge.
    void Build_Main_Bar() {
        static const char* const hints[8] = {"nationaler Anhang zum EC", "Druckeinstellung", "Vorschau", "drucken",
                                             "Pläne"_cp, "sichern", "Hilfe", "Ende"};
        for (int k = 0; k < 8; ++k) {
            Iconbar_Item& it = main_icons[k];
            it = Iconbar_Item{};
            it.width = ICON_W;
            it.height = ICON_H;
            const int sx = 600 + 43 * k;
            it.normal_x = it.hover_x = it.inactive_x = it.pressed_x = sx;
            it.normal_y = FRAME_Y[0];
            it.hover_y = FRAME_Y[1];
            it.inactive_y = FRAME_Y[2];
            it.pressed_y = FRAME_Y[3];
            it.x_offset = 43 * k;
            it.y_offset = 6;
            it.state = 1;
            it.id = k + 1;
            it.hint = hints[k];
        }
        main_bar = Iconbar{8, NPIXEL_X - 346, 3, NPIXEL_X - 6, 42, "Buttons.bmp", main_icons};
    }
    int Icon_X(int k) const { return main_bar.x1 + 43 * k; }  // first column of icon k
    int Icon_Y() const { return main_bar.y1 + 6; }             // first row of every icon
    int Centre_X(int k) const { return Icon_X(k) + 19; }
    int Centre_Y() const { return Icon_Y() + 18; }

    // Runs the bar with the pointer at (x, y) and the event script.
    int Run(const Iconbar* bar, int x, int y, const std::string& script) {
        Wt_Events_Reset();
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "iconbar"), 0);
        M_XPOS = x;
        M_YPOS = y;
        return Iconbar_Run(bar);
    }
    std::string Png(const std::string& name) const { return scratch.File(name + ".png"); }

    // Pixels of icon frame f (0..3) of strip icon k that the picture at
    // (x, y) does not show; transparent pixels must show the sheet ground.
    int Frame_Mismatches(const Picture& p, int x, int y, int k, int f) const {
        int bad = 0;
        const std::uint32_t ground_rgb = Wt_Palette_Rgb(ground);
        for (int j = 0; j < ICON_H; ++j)
            for (int i = 0; i < ICON_W; ++i) {
                std::uint32_t want = strip.rgb[static_cast<std::size_t>((FRAME_Y[f] + j) * strip.width + 600 + 43 * k + i)];
                if (want == KEY) want = ground_rgb;
                bad += !Near(p.At(x + i, y + j), want);
            }
        return bad;
    }

    Wt_Bitmap strip;
    Iconbar_Item main_icons[8];
    Iconbar main_bar{};
    int ground = 0;
    Kit_Scratch scratch{"wt_iconbar"};
};

// ---- Drawing ------------------------------------------------------------------------

TEST_F(IconbarScreen, FramesByKindAndInactiveIconsAlwaysInactive) {
    struct Case {
        int state, kind, frame;
    };
    const Case cases[] = {
        {1, ICONBAR_FRAME_NORMAL, 0}, {1, ICONBAR_FRAME_HOVER, 1}, {1, ICONBAR_FRAME_INACTIVE, 2},
        {1, ICONBAR_FRAME_PRESSED, 3}, {1, 0, 0},  {1, 99, 0},
        {0, ICONBAR_FRAME_HOVER, 2},  {-1, ICONBAR_FRAME_PRESSED, 2}, {-1, ICONBAR_FRAME_NORMAL, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " kind " << c.kind);
        Iconbar_Item icon = main_icons[5];
        icon.state = c.state;
        Iconbar_Draw_Icon_Frame(100, 200, &icon, "Buttons.bmp", c.kind);
        const Picture p = Buffer();
        EXPECT_EQ(Frame_Mismatches(p, 100 + 43 * 5, 206, 5, c.frame), 0);
        for (int other = 0; other < 4; ++other)
            if (other != c.frame) {
                EXPECT_GT(Frame_Mismatches(p, 100 + 43 * 5, 206, 5, other), 40) << other;
            }
    }
    // The whole bar: active icons in their normal frame, an inactive one greyed.
    main_icons[0].state = -1;
    Iconbar_Draw(&main_bar);
    const Picture p = Buffer();
    EXPECT_EQ(Frame_Mismatches(p, Icon_X(0), Icon_Y(), 0, 2), 0);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(Frame_Mismatches(p, Icon_X(k), Icon_Y(), k, 0), 0) << k;
}

TEST_F(IconbarScreen, WithoutClearingTheGroundShowsThroughTransparentPixels) {
    const int red = Nearest_RGB_Color(255, 0, 0);
    for (int flag : {0, 1}) {
        pxFgc(red);
        pxRect(550, 300, 610, 350);
        Iconbar_Set_Clear_Background(flag);
        Iconbar_Draw_Icon(300, 300, &main_icons[6], "Buttons.bmp");
        // Corner pixels of the help icon's normal frame are transparent.
        EXPECT_EQ(Wt_Pixel(300 + 43 * 6, 306), flag ? ground : red) << flag;
    }
}

// ---- Clicks -----------------------------------------------------------------------------

TEST_F(IconbarScreen, ClickReturnsTheIdAfterTheReleaseWithThePressedFrameMeanwhile) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const int x = Centre_X(k), y = Centre_Y();
        const std::string held = Png("held" + std::to_string(k));
        const auto start = Clock::now();
        const int id = Run(&main_bar, x, y,
                           "move " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait 150\nsnapshot " +
                               held + "\nrelease\n");
        EXPECT_EQ(id, k + 1);
        EXPECT_GE(Seconds_Since(start), 0.14);
        EXPECT_EQ(M_LEFT, 0);
        const Picture shot = Read_Png(held);
        ASSERT_EQ(shot.w, NPIXEL_X);
        EXPECT_EQ(Frame_Mismatches(shot, Icon_X(k), Icon_Y(), k, 3), 0);
        EXPECT_GT(Frame_Mismatches(shot, Icon_X(k), Icon_Y(), k, 0), 40);
        // Afterwards the icon is drawn normal again.
        EXPECT_EQ(Frame_Mismatches(Buffer(), Icon_X(k), Icon_Y(), k, 0), 0);
    }
}

// A quick click: the caller took the pointer's arrival (and maybe the
// press) before the bar runs, so the first event the bar sees is the press,
// or the button is down already. Every such click is the icon's, whatever
// the pause after the pointer came; the sub-bar icon is armed by it.
TEST_F(IconbarScreen, AClickAtOnceAfterThePointerCameIsTheIcons) {
    struct Case {
        const char* what;
        const char* before;  // script ahead of the click
        bool held;           // the button is down when the bar starts
    };
    const Case cases[] = {
        {"press as the first event", "", false},
        {"press after 50 ms", "wait 50\n", false},
        {"press after 100 ms", "wait 100\n", false},
        {"press after 150 ms", "wait 150\n", false},
        {"button down already", "", true},
    };
    for (const Case& c : cases) {
        for (int k : {0, 4, 7}) {
            SCOPED_TRACE(std::string(c.what) + ", icon " + std::to_string(k + 1));
            const int x = Centre_X(k), y = Centre_Y();
            const std::string at = std::to_string(x) + " " + std::to_string(y);
            Wt_Events_Reset();
            ASSERT_EQ(Wt_Load_Event_Script_Text(std::string(c.before) + (c.held ? "release " : "click ") + at + "\n",
                                                "iconbar"),
                      0);
            M_XPOS = x;
            M_YPOS = y;
            M_LEFT = c.held ? 1 : 0;
            EXPECT_EQ(Iconbar_Run(&main_bar), k + 1);
            EXPECT_EQ(M_LEFT, 0);
            // Drawn normal again afterwards.
            EXPECT_EQ(Frame_Mismatches(Buffer(), Icon_X(k), Icon_Y(), k, 0), 0);
        }
    }
}

TEST_F(IconbarScreen, BordersGapsAndInactiveIconsLightNothingAndAPressThereEndsWithZero) {
    main_icons[2].state = -1;
    Iconbar_Draw(&main_bar);
    pxFlsh();
    const Picture quiet = Buffer();
    const int y = Centre_Y();
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"first column of icon 1", Icon_X(0), y},
        {"last column of icon 1", Icon_X(0) + ICON_W - 1, y},
        {"gap after icon 4", Icon_X(3) + ICON_W, y},
        {"gap after icon 4, last column", Icon_X(3) + 42, y},
        {"top row of icon 5", Centre_X(4), Icon_Y()},
        {"above the icons", Centre_X(5), main_bar.y1},
        {"inactive icon 3", Centre_X(2), y},
        {"right end of the bar", main_bar.x2, y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shot = Png("border");
        const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        EXPECT_EQ(Run(&main_bar, c.x, c.y, "move " + at + "\nwait 200\nsnapshot " + shot + "\nclick " + at + "\n"), 0);
        const Picture p = Read_Png(shot);
        ASSERT_EQ(p.w, NPIXEL_X);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Frame_Mismatches(p, Icon_X(k), Icon_Y(), k, k == 2 ? 2 : 0), 0) << k;
        EXPECT_EQ(M_LEFT, 0);
    }
    EXPECT_EQ(Buffer().rgb, quiet.rgb);
}

TEST_F(IconbarScreen, ALitIconStaysLitOnItsBorderAndTakesAClickThere) {
    const int x = Centre_X(4), y = Centre_Y(), edge = Icon_X(4);
    const std::string shot = Png("edge");
    const std::string script = "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\nmove " +
                               std::to_string(edge) + " " + std::to_string(y) + "\nwait 150\nsnapshot " + shot +
                               "\nclick " + std::to_string(edge) + " " + std::to_string(y) + "\n";
    EXPECT_EQ(Run(&main_bar, x, y, script), 5);
    EXPECT_EQ(Frame_Mismatches(Read_Png(shot), Icon_X(4), Icon_Y(), 4, 1), 0);
}

// ---- Leaving and returning -------------------------------------------------------------

TEST_F(IconbarScreen, LeavingReturnsZeroAndEveryReturnSetsTheTimerBack) {
    const int x = Centre_X(1), y = Centre_Y();
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    struct Case {
        const char* what;
        int start_x, start_y;
        std::string script;
        int id;
    };
    const Case cases[] = {
        {"pointer leaves", x, y, "move " + at + "\nwait 150\nmove 10 300\n", 0},
        {"pointer leaves after lighting two icons", x, y,
         "move " + at + "\nmove " + std::to_string(Centre_X(2)) + " " + std::to_string(y) + "\nwait 150\nmove 10 300\n",
         0},
        {"click", x, y, "move " + at + "\nclick " + at + "\n", 2},
        {"started outside", 10, 300, "wait 100\n", 0},
        {"frame closed while hovering", x, y, "move " + at + "\n", 0},
    };
    for (const Case& c : cases) {
        for (int timer_before : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", timer " << timer_before);
            RWBSetTimer(timer_before);
            Wt_Events_Reset();
            RWBSetTimer(timer_before);
            ASSERT_EQ(Wt_Load_Event_Script_Text(c.script, "iconbar"), 0);
            M_XPOS = c.start_x;
            M_YPOS = c.start_y;
            EXPECT_EQ(Iconbar_Run(&main_bar), c.id);
            EXPECT_EQ(RWBSetTimer(0), timer_before);
        }
    }
    // The screen is as before: no lit icon, no hint left behind.
    Iconbar_Draw(&main_bar);
    const Picture p = Buffer();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Frame_Mismatches(p, Icon_X(k), Icon_Y(), k, 0), 0) << k;
}

TEST_F(IconbarScreen, StartingOutsideReturnsAtOnceOrAfterTheRelease) {
    auto start = Clock::now();
    EXPECT_EQ(Run(&main_bar, 10, 300, "wait 2000\n"), 0);
    EXPECT_LT(Seconds_Since(start), 1.0);

    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 200\nrelease 10 300\n", "iconbar"), 0);
    M_XPOS = 10;
    M_YPOS = 300;
    M_LEFT = 1;
    start = Clock::now();
    EXPECT_EQ(Iconbar_Run(&main_bar), 0);
    EXPECT_GE(Seconds_Since(start), 0.19);
    EXPECT_EQ(M_LEFT, 0);
}

// ---- Hints ------------------------------------------------------------------------------

TEST_F(IconbarScreen, HintAppearsAfterASecondOfHoveringAndEndsAtTheRightEdge) {
    const std::uint32_t white = 0xFFFFFF, black = 0x000000;
    struct Case {
        int icon;
        const char* hint;
    };
    const Case cases[] = {{2, "Vorschau"}, {7, "Ende"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const Picture before = Buffer();
        const int x = Centre_X(c.icon), y = Centre_Y();
        const std::string early = Png("early"), late = Png("late");
        const std::string script = "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 500\nsnapshot " +
                                   early + "\nwait 900\nsnapshot " + late + "\nmove 10 300\n";
        EXPECT_EQ(Run(&main_bar, x, y, script), 0);
        Pop_RFont(FONT_STANDARD);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        pxQTxX(c.hint, -1, &x1, &y1, &x2, &y2);
        const int h = RFONT_HEIGHT + 5;
        Push_RFont();
        const int w = x2 - x1 + 10;
        int left = x, right = x + w;
        if (right >= NPIXEL_X - 4) {
            left -= right - (NPIXEL_X - 5);
            right = NPIXEL_X - 5;
        }
        const int top = y + 20, bottom = y + 20 + h;

        const Picture e = Read_Png(early);
        ASSERT_EQ(e.w, NPIXEL_X);
        EXPECT_NE(e.At(left, top), black);
        EXPECT_NE(e.At(left + 2, top + 2), white);

        const Picture l = Read_Png(late);
        ASSERT_EQ(l.w, NPIXEL_X);
        for (int px : {left, right}) {
            EXPECT_EQ(l.At(px, top + 3), black) << px;
            EXPECT_EQ(l.At(px, bottom - 1), black) << px;
        }
        EXPECT_EQ(l.At(left + 2, bottom), black);
        EXPECT_EQ(l.At(left + 1, top + 1), white);
        EXPECT_EQ(l.At(right - 1, bottom - 1), white);
        EXPECT_NE(l.At(right + 1, top + 3), black);
        EXPECT_NE(l.At(left, bottom + 1), black);
        int ink = 0;
        for (int yy = top + 1; yy < bottom; ++yy)
            for (int xx = left + 1; xx < right; ++xx) ink += l.At(xx, yy) == black;
        EXPECT_GT(ink, 10);  // the text
        if (c.icon == 7) {
            EXPECT_EQ(right, NPIXEL_X - 5);
            EXPECT_EQ(l.At(NPIXEL_X - 5, top + 3), black);
            EXPECT_NE(l.At(NPIXEL_X - 4, top + 3), black);
        }
        // The hint and the lit icon are gone again.
        EXPECT_EQ(Buffer().rgb, before.rgb);
    }
}

TEST_F(IconbarScreen, HintOfSeveralLinesAndIconsWithoutHintText) {
    Iconbar_Item icons[2] = {main_icons[0], main_icons[1]};
    icons[0].x_offset = 0;
    icons[1].x_offset = 100;
    icons[0].hint = "erste Zeile\nzweite Zeile";
    icons[1].hint = nullptr;
    const Iconbar bar{2, 200, 300, 340, 340, "Buttons.bmp", icons};
    Iconbar_Draw(&bar);
    const std::string two = Png("two"), none = Png("none");
    // Icon 1 at (200, 306): pointer at its centre; icon 2 at (300, 306).
    EXPECT_EQ(Run(&bar, 219, 324,
                  "move 219 324\nwait 1300\nsnapshot " + two + "\nmove 319 324\nwait 1300\nsnapshot " + none +
                      "\nmove 10 10\n"),
              0);
    Pop_RFont(FONT_STANDARD);
    const int bottom = 324 + 20 + 2 * RFONT_HEIGHT + 5;
    Push_RFont();
    const Picture p = Read_Png(two);
    ASSERT_EQ(p.w, NPIXEL_X);
    EXPECT_EQ(p.At(219, bottom), 0x000000u);
    EXPECT_EQ(p.At(221, bottom - 1), 0xFFFFFFu);
    EXPECT_NE(p.At(221, bottom + 1), 0x000000u);
    const Picture q = Read_Png(none);
    ASSERT_EQ(q.w, NPIXEL_X);
    for (int yy = 344; yy < bottom; ++yy) EXPECT_NE(q.At(321, yy), 0xFFFFFFu) << yy;
}

// ---- Sub-bars -----------------------------------------------------------------------------

class SubBars : public IconbarScreen {
protected:
    void SetUp() override {
        IconbarScreen::SetUp();
        sub_icons[0] = main_icons[2];
        sub_icons[1] = main_icons[3];
        sub_icons[0].x_offset = 5;
        sub_icons[1].x_offset = 48;
        sub_icons[0].y_offset = sub_icons[1].y_offset = 2;
        sub_icons[0].id = 21;
        sub_icons[1].id = 22;
        sub = Iconbar{2, 100, 152, 190, 192, "Buttons.bmp", sub_icons};
        parent_icon = main_icons[4];
        parent_icon.x_offset = 0;
        parent_icon.y_offset = 10;  // icon (100, 100) - (138, 136)
        parent_icon.sub_bar = &sub;
        bar = Iconbar{1, 100, 90, 139, 147, "Buttons.bmp", &parent_icon};
        Iconbar_Draw(&bar);
        pxFlsh();
    }
    // The sub-bar's top edge is drawn in the soft shadow colour.
    static bool Sub_Bar_Open(const Picture& p) { return p.At(150, 150) == Wt_Palette_Rgb(GetRWBColor(-15)); }

    Iconbar_Item sub_icons[2];
    Iconbar sub{};
    Iconbar_Item parent_icon{};
    Iconbar bar{};
};

TEST_F(SubBars, StraightDownKeepsItOpenAndAClickInItReturnsItsId) {
    const Picture before = Buffer();
    const std::string first = Png("first"), second = Png("second");
    const int id = Run(&bar, 120, 118,
                       "move 120 118\nwait 300\nmove 120 142\nwait 200\nmove 125 172\nwait 200\nsnapshot " + first +
                           "\nmove 165 172\nwait 200\nsnapshot " + second + "\nclick 165 172\n");
    EXPECT_EQ(id, 22);
    const Picture p = Read_Png(first), q = Read_Png(second);
    ASSERT_EQ(p.w, NPIXEL_X);
    ASSERT_EQ(q.w, NPIXEL_X);
    EXPECT_TRUE(Sub_Bar_Open(p));
    EXPECT_EQ(Frame_Mismatches(p, 105, 154, 2, 1), 0);  // the sub-bar's first icon lit
    EXPECT_EQ(Frame_Mismatches(p, 148, 154, 3, 0), 0);
    // Moving on to its second icon leaves the sub-bar standing.
    EXPECT_TRUE(Sub_Bar_Open(q));
    EXPECT_EQ(Frame_Mismatches(q, 105, 154, 2, 0), 0);
    EXPECT_EQ(Frame_Mismatches(q, 148, 154, 3, 1), 0);
    EXPECT_EQ(Buffer().rgb, before.rgb);  // sub-bar put back, icon normal
}

TEST_F(SubBars, UpwardsClosesAtOnceAndRestingInTheCorridorAfterOneSecond) {
    const std::string up = Png("up");
    EXPECT_EQ(Run(&bar, 120, 118, "move 120 118\nwait 400\nmove 120 95\nwait 100\nsnapshot " + up + "\nmove 10 300\n"),
              0);
    const Picture u = Read_Png(up);
    ASSERT_EQ(u.w, NPIXEL_X);
    EXPECT_FALSE(Sub_Bar_Open(u));

    const std::string rest1 = Png("rest1"), rest2 = Png("rest2");
    EXPECT_EQ(Run(&bar, 120, 118,
                  "move 120 118\nwait 50\nmove 120 142\nwait 500\nsnapshot " + rest1 + "\nwait 1000\nsnapshot " + rest2 +
                      "\nmove 10 300\n"),
              0);
    const Picture r1 = Read_Png(rest1), r2 = Read_Png(rest2);
    ASSERT_EQ(r1.w, NPIXEL_X);
    ASSERT_EQ(r2.w, NPIXEL_X);
    EXPECT_TRUE(Sub_Bar_Open(r1));
    EXPECT_FALSE(Sub_Bar_Open(r2));

    // Resting below the bar: the run ends once the second has passed, on wall
    // time, long before the script would end.
    const auto start = Clock::now();
    EXPECT_EQ(Run(&bar, 120, 118, "move 120 118\nmove 120 149\nwait 4000\n"), 0);
    const double took = Seconds_Since(start);
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 3.0);
}

TEST_F(SubBars, AnArmedIconKeepsItOpenUntilAPressOutside) {
    const Picture before = Buffer();
    const std::string far = Png("far");
    EXPECT_EQ(Run(&bar, 120, 118,
                  "move 120 118\nwait 300\nclick 120 118\nmove 20 120\nwait 1300\nsnapshot " + far +
                      "\nclick 20 120\n"),
              0);
    const Picture f = Read_Png(far);
    ASSERT_EQ(f.w, NPIXEL_X);
    EXPECT_TRUE(Sub_Bar_Open(f));
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Buffer().rgb, before.rgb);
}

}  // namespace
