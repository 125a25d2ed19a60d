// Drawing utilities and start-up glue on the headless screen.
#include <cstdint>
#include <string>
#include <vector>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/envstdio.h"
#include "platform/fontcodes.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "support/envstart.h"
#include "support/gui.h"
#include "tests/platform/screen_fixture.h"

namespace {

class Gui : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        Init_Prop_Sheets();
        Gui_Set_Hit_Tolerance(3);
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Screen::TearDown();
    }
    std::vector<int> Pixels(int x1, int y1, int x2, int y2) {
        std::vector<int> p;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) p.push_back(Wt_Pixel(x, y));
        return p;
    }
    // A 24-bit BMP of one colour.
    std::string Bmp(int w, int h, std::uint32_t rgb) {
        int row = (w * 3 + 3) / 4 * 4;
        int size = 54 + row * h;
        std::string b(static_cast<std::size_t>(size), '\0');
        auto put = [&](int at, int v, int n) {
            for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        b[0] = 'B';
        b[1] = 'M';
        put(2, size, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, w, 4);
        put(22, h, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int at = 54 + y * row + 3 * x;
                b[static_cast<std::size_t>(at)] = static_cast<char>(rgb & 0xFF);
                b[static_cast<std::size_t>(at + 1)] = static_cast<char>((rgb >> 8) & 0xFF);
                b[static_cast<std::size_t>(at + 2)] = static_cast<char>((rgb >> 16) & 0xFF);
            }
        return b;
    }
};

TEST_F(Gui, HitLineKeepsToTheToleranceBesideAndBeyondTheSegment) {
    EXPECT_EQ(Gui_Get_Hit_Tolerance(), 3);
    struct Case {
        int x1, y1, x2, y2, px, py, hit;
    } cases[] = {
        {10, 50, 100, 50, 50, 53, 1},   {10, 50, 100, 50, 50, 47, 1},  {10, 50, 100, 50, 50, 54, 0},
        {10, 50, 100, 50, 50, 46, 0},   {10, 50, 100, 50, 103, 50, 1}, {10, 50, 100, 50, 104, 50, 0},
        {10, 50, 100, 50, 6, 50, 0},    {100, 50, 10, 50, 50, 53, 1},  {20, 20, 20, 20, 20, 20, 0},
        {0, 0, 30, 40, 18, 21, 1},      {0, 0, 30, 40, 21, 19, 0},     {5, 10, 5, 90, 8, 40, 1},
        {5, 10, 5, 90, 9, 40, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui_Hit_Line(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " at " << c.px << "," << c.py;
    Gui_Set_Hit_Tolerance(0);
    EXPECT_EQ(Gui_Hit_Line(10, 50, 100, 50, 50, 50), 1);
    EXPECT_EQ(Gui_Hit_Line(10, 50, 100, 50, 50, 51), 0);
}

TEST_F(Gui, TextAreaWithoutColoursDrawsOnlyTheFrame) {
    int ground = Nearest_RGB_Color(20, 120, 20);
    pxFgc(ground);
    pxRect(0, 0, 319, 239);
    std::vector<int> inside = Pixels(21, 21, 99, 59);
    Gui_Draw_Text_Area(20, 20, 100, 60, "Ausnutzung", 209, 1, FONT_STANDARD, GUI_NO_COLOUR, GUI_NO_COLOUR);
    EXPECT_EQ(Pixels(21, 21, 99, 59), inside);
    EXPECT_NE(Wt_Pixel(20, 20), ground);
    EXPECT_NE(Wt_Pixel(100, 60), ground);
    EXPECT_EQ(Wt_Pixel(19, 19), ground);
    EXPECT_EQ(Wt_Pixel(101, 61), ground);

    // Fill and text: the inside takes the fill, the text its colour, nothing
    // leaves the rectangle even for a long text; colour and viewport stay.
    pxFgc(ground);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    Gui_Draw_Text_Area(20, 100, 60, 130, "sehr langer Text über den Rand"_cp, 201, 4, FONT_STANDARD, BLACK_CI, WHITE_CI);
    EXPECT_EQ(Wt_Pixel(40, 128), WHITE_CI);
    std::vector<int> area = Pixels(22, 102, 58, 128);
    EXPECT_NE(std::find(area.begin(), area.end(), BLACK_CI), area.end());
    for (int y = 95; y <= 135; ++y) EXPECT_EQ(Wt_Pixel(61, y), ground) << y;
    EXPECT_EQ(pxQFgc(), ground);
    int ax1, ay1, ax2, ay2;
    pxQVwp(&ax1, &ay1, &ax2, &ay2);
    EXPECT_EQ(ax1, vx1);
    EXPECT_EQ(ay2, vy2);
}

TEST_F(Gui, TextWidthsUseTheFontAndLeaveItSelected) {
    Pop_RFont(FONT_SMALL);
    int current = Wt_Current_Font();
    EXPECT_EQ(Gui_Text_Width(nullptr), 0);
    EXPECT_EQ(Gui_Text_Width_In_Font(nullptr, FONT_STANDARD), 0);
    int standard = Gui_Text_Width_In_Font("Beplankung", FONT_STANDARD);
    EXPECT_EQ(Wt_Current_Font(), current);
    EXPECT_GT(standard, Gui_Text_Width("Beplankung"));
    EXPECT_EQ(Gui_Item_Text_Width("Beplankung", FONT_STANDARD | FONT_FLAG_BOLD), standard + 3);
    EXPECT_EQ(Gui_Item_Text_Width("Beplankung", FONT_SMALL | FONT_FLAG_BOLD | 0x100000 | FONT_FLAG_SHADED_LIGHT), Gui_Text_Width("Beplankung") + 3);
    Push_RFont();
}

TEST_F(Gui, RubberBandEndsAtTheReleaseAndLeavesTheScreen) {
    pxFgc(Nearest_RGB_Color(90, 90, 200));
    pxRect(0, 0, 319, 239);
    std::vector<int> before = Pixels(0, 0, 319, 239);
    ASSERT_EQ(Wt_Load_Event_Script_Text("press 10 10\nmove 40 30\nmove 60 70\nrelease 62 75\nwait 10\n", "t"), 0);
    RWB_Message m;
    InitRWBMessage(&m);
    ASSERT_EQ(GetRWBMessage(RWB_EV_LEFT_DOWN, &m), RWB_EV_LEFT_DOWN);
    int ex = 0, ey = 0;
    Gui_Rubber_Band(10, 10, &ex, &ey);
    EXPECT_EQ(ex, 62);
    EXPECT_EQ(ey, 75);
    EXPECT_EQ(Pixels(0, 0, 319, 239), before);
}

TEST_F(Gui, ResetButtonSnapsItsFaceAndTakesTheComment) {
    Define_Prop_Sheet(10, 10, 200, 150, 1, 0, "Knöpfe"_cp, 3, 1);
    int b = Add_Single_Button_to_PS(40, 60, 1, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Activate_Prop_Sheet();
    Sheet_Item* it = Find_Item(b);
    ASSERT_NE(it, nullptr);
    int stripe = Nearest_RGB_Color(250, 0, 250);
    pxFgc(stripe);
    pxRect(it->x1, it->y1, it->x2, it->y2);
    Gui_Reset_Button(b, 1, "weitere Angaben");
    EXPECT_EQ(it->action_state, 0);
    EXPECT_EQ(it->comment, "weitere Angaben");
    // The face is the stripe; drawing the button again keeps it.
    pxFgc(WHITE_CI);
    pxRect(it->x1, it->y1, it->x2, it->y2);
    Reset_Button_Frame(b);
    EXPECT_EQ(Wt_Pixel((it->x1 + it->x2) / 2, (it->y1 + it->y2) / 2), stripe);
    Gui_Reset_Button(0, 1, nullptr);
    Undefine_Prop_Sheet();
}

TEST_F(Gui, PicturePopupShowsThePictureAndEndsWithItsButton) {
    pxFgc(Nearest_RGB_Color(0, 0, 90));
    pxRect(0, 0, 319, 239);
    std::vector<int> before = Pixels(0, 0, 319, 239);
    std::string bmp = Write_File("Detail.bmp", Bmp(60, 40, 0xC08000));
    int left = 160 - 64 / 2, top = 120 - 106 / 2;
    // The button lies at (142, top + 77) and is 36 x 25 pixels.
    ASSERT_EQ(Wt_Load_Event_Script_Text("snapshot " + dir + "/popup.png\nclick 160 " + std::to_string(top + 89) +
                                            "\nwait 10\n",
                                        "t"),
              0);
    EXPECT_EQ(Gui_Picture_Popup("Detail", bmp.c_str(), 60, 40), 1);
    int w = 0, h = 0;
    std::vector<std::uint32_t> shot = Read_Png(dir + "/popup.png", &w, &h);
    ASSERT_EQ(w, 320);
    EXPECT_EQ(shot[static_cast<std::size_t>((top + 50) * 320 + left + 30)], 0xC08000u);
    EXPECT_EQ(M_XPOS, 160);
    EXPECT_EQ(Pixels(0, 0, 319, 239), before);
}

TEST_F(Gui, PictureFileDrawsTheBitmapOrTheVectorPicture) {
    Set_CurOb_Privat_Datapath(dir.c_str());
    Write_File("wand.rpc", "C 200 0 0\nR 0 0 5 5\n");
    Gui_Draw_Picture_File("WAND", 100, 100);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(10, 45)), 0xEBF5E1u);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(103, 103)), 0xC80000u);
    std::vector<int> corner = Pixels(249, 220, 319, 239);
    EXPECT_NE(std::find(corner.begin(), corner.end(), Nearest_RGB_Color(170, 170, 170)), corner.end());
    Write_File("WAND.BMP", Bmp(20, 10, 0x0000FF));
    Gui_Draw_Picture_File("wand", 100, 100);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(160, 137)), 0x0000FFu);  // centred in the page
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(103, 103)), 0xEBF5E1u);
    Set_CurOb_Privat_Datapath(nullptr);
}

TEST_F(Gui, StartUpHandsOverTheStdioTableAndSwitchesTheWheelOn) {
    Set_MouseWheel_Activity(0);
    Env_Start_Up();
    EXPECT_EQ(RWB_STDIO_FCT, &Env_Stdio_Table);
    EXPECT_EQ(Env_Stdio_Table.Count, 18);
    ASSERT_EQ(Wt_Load_Event_Script_Text("wheel 2\nwait 10\n", "t"), 0);
    M_SCROLL = 0;
    RWB_Message m;
    InitRWBMessage(&m);
    EXPECT_EQ(GetRWBMessage(RWB_EV_WHEEL, &m), RWB_EV_WHEEL);
    EXPECT_EQ(M_SCROLL, 2);
    RWBSetStdioFctPtr(RWB_Default_Stdio_Table());
    Env_Start_Up_2();
    EXPECT_EQ(RWB_STDIO_FCT, &Env_Stdio_Table);
    RWBSetStdioFctPtr(RWB_Default_Stdio_Table());
}

}  // namespace
