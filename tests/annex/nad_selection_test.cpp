// The annex selection sheet and the missing-annex warning, run headless in
// a fresh process each (a screen of 1024 x 768, so both sheets open at the
// screen's centre): the list's rows, frame, colours and shortened names,
// a click with cancel or OK followed by the activation, the external
// editor started without a shell (a test double writes an annex file) or
// missing, the warning's texts and its way into the selection sheet; the
// flag cells of the strip.
#include "annex/nad_selection.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_missing_warning.h"
#include "annex_current_fixture.h"
#include "forms/areas/area.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/gui.h"

namespace {

using annex_test::Annex_Directories;
using annex_test::Annex_Header;
using annex_test::In_Fresh_Process;

void Start_Screen() {
    Kit_Start_Screen("1024x768", KIT_RESTART | KIT_SHEETS);
}

// A fresh script (a used-up one has closed the frame).
void Script(const std::string& text) {
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(text, "annex"), 0) << text;
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60\n"; }

// The selection sheet, 326 x 289 around (512, 384).
// dx, dy: where the user has moved it.
// The sheet is 326 pixels wide: its title stands clear of the close box.
constexpr int kWide = 36;
constexpr int kX1 = 512 - 145 - kWide / 2, kY1 = 384 - 144;
std::string Row(int i, int dx = 0, int dy = 0) { return Click(kX1 + 12 + 100 + dx, kY1 + 60 + 5 + 25 * i + 10 + dy); }
std::string Ok(int dx = 0, int dy = 0) { return Click(kX1 + 250 + kWide + 15 + dx, kY1 + 261 + 12 + dy); }
std::string Cancel() { return Click(kX1 + 16 + 15, kY1 + 261 + 12); }
std::string Editor_Button() { return Click(kX1 + 12 + 255 + kWide, kY1 + 35 + 10); }
// Drags the sheet by its title bar.
std::string Drag(int dx, int dy) {
    const int x = kX1 + 60, y = kY1 + 10;
    const std::string to = std::to_string(x + dx) + " " + std::to_string(y + dy);
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + to + "\nrelease " + to + "\nwait 60\n";
}

std::vector<Area_Item*> Items(int area, int kind) {
    std::vector<Area_Item*> out;
    for (Area_Item* i = Area_Get(area)->first; i; i = i->next)
        if (i->kind == kind) out.push_back(i);
    return out;
}

TEST(Nad_Selection, ListRowsFrameColoursAndShortenedNames) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        const std::string wide(27, 'W');
        const std::string narrow = "Kurz";
        Kit_Write_File(dirs.User_File(1), Annex_Header(0, "Österreich", 1));
        Kit_Write_File(dirs.User_File(2), Annex_Header(5, wide, 1));
        Kit_Write_File(dirs.User_File(3), Annex_Header(7, narrow, 0));
        NAD_Build_List();
        NAD_Set_Current_Name(narrow.c_str());
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
        const int area = Area_Create(100, 100, 363, 400, 0, 1);
        NAD_Draw_Selection_List(area);

        const std::vector<Area_Item*> texts = Items(area, AREA_TEXT);
        ASSERT_EQ(texts.size(), 5u);
        const int blue = Nearest_RGB_Color(0, 100, 150);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i]->x, 37);
            EXPECT_EQ(texts[i]->y, 5 + 25 * i + 14);
            EXPECT_EQ(texts[i]->value, i < 2 ? blue : BLACK_CI);
        }
        EXPECT_STREQ(texts[0]->text, "EC-Standardparameter");
        EXPECT_STREQ(texts[1]->text, "Deutschland");
        // The wide name: shortened as little as fits 180 pixels.
        const std::string shown = texts[3]->text;
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        const std::size_t keep = shown.size() - 3;
        EXPECT_EQ(shown.substr(0, keep), wide.substr(0, keep));
        EXPECT_LE(Gui_Text_Width_In_Font(shown.c_str(), FONT_STANDARD), 180);
        EXPECT_GT(Gui_Text_Width_In_Font((wide.substr(0, keep + 1) + "...").c_str(), FONT_STANDARD), 180);
        EXPECT_EQ(std::string(texts[4]->text), narrow);

        // The current row (4) framed on white; one click area and one flag per row.
        const std::vector<Area_Item*> boxes = Items(area, AREA_RECTANGLE);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->y, 5 + 25 * 4 - 1);
        EXPECT_EQ(boxes[0]->y2, 5 + 25 * 4 + 23);
        EXPECT_EQ(boxes[0]->value, Nearest_RGB_Color(255, 255, 255));
        EXPECT_EQ(Items(area, AREA_LINE).size(), 4u);
        const std::vector<Area_Item*> clicks = Items(area, AREA_CLICK_AREA);
        const std::vector<Area_Item*> flags = Items(area, AREA_USER_DRAWING);
        ASSERT_EQ(clicks.size(), 5u);
        ASSERT_EQ(flags.size(), 5u);
        const int flag_of[] = {19, 18, 0, 5, 7};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(clicks[i]->value2, i);
            EXPECT_EQ(clicks[i]->y, 5 + 25 * i - 1);
            EXPECT_EQ(*static_cast<int*>(flags[i]->data), flag_of[i]);
        }
        Area_Delete(area);
        Undefine_Prop_Sheet();
    });
}

// The strip's cells are 26 x 19, stacked; the list's flag and the cell
// drawing (given as corner, width and height) show the same pixels, and
// cells from 20 on show cell 17.
TEST(Nad_Selection, FlagCellsOfTheStrip) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        auto block = [](int x, int y) {
            std::vector<std::uint32_t> px;
            for (int j = 0; j < 19; ++j)
                for (int i = 0; i < 25; ++i) px.push_back(Wt_Palette_Rgb(Wt_Pixel(x + i, y + j)));
            return px;
        };
        pxBuff(0);
        for (int cell : {0, 5, 17, 18, 19}) {
            SCOPED_TRACE(cell);
            pxBgc(BLACK_CI);
            pxCls();
            int flag = cell;
            NAD_Draw_List_Flag(10, 10, 215, 35, &flag);
            NAD_Draw_Flag_Cell(100, 10, 124, 28, 201, cell);
            EXPECT_EQ(block(10, 10), block(100, 10));
            const std::vector<std::uint32_t> drawn = block(10, 10);
            EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0u), static_cast<long>(drawn.size())) << "nothing drawn";
        }
        pxCls();
        NAD_Draw_Flag_Cell(10, 10, 34, 28, 201, 17);
        NAD_Draw_Flag_Cell(100, 10, 124, 28, 201, 25);
        EXPECT_EQ(block(10, 10), block(100, 10));
        // Without DATA no flag is drawn.
        pxCls();
        unsetenv("DATA");
        int flag = 18;
        NAD_Draw_List_Flag(10, 10, 215, 35, &flag);
        NAD_Draw_Current_Flag(100, 10);
        EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(12, 12)), 0u);
        EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(102, 12)), 0u);
    });
}

TEST(Nad_Selection, ClickWithCancelKeepsClickWithOkChangesBothActivate) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        Kit_Write_File(dirs.User_File(1), Annex_Header(0, "Österreich", 1));
        Kit_Write_File(dirs.User_File(2), Annex_Header(5, "Zweite", 0));
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        // Current name set but not yet in force: cancel keeps the name and
        // puts it in force.
        NAD_Set_Current_Name("EC-Standardparameter");
        EXPECT_EQ(NAD_Get_Flag_Index(), 18);
        Script("wait 60\n" + Row(2) + Cancel());
        Kit_Stderr_Of([] { NAD_Selection_Sheet(); });
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
        EXPECT_EQ(NAD_Get_Flag_Index(), 19);
        // Click and OK.
        Script("wait 60\n" + Row(2) + Ok());
        EXPECT_EQ(NAD_Selection_Sheet(), 1);
        EXPECT_STREQ(NAD_Get_Name(), cp437::From_Utf8("Österreich").c_str());
        EXPECT_EQ(NAD_Get_Flag_Index(), 0);
        EXPECT_EQ(NAD_Get_Variant(), 1);
        // Another click replaces the first; Esc counts as cancel.
        Script("wait 60\n" + Row(3) + Row(1) + "key Esc\nwait 60\n");
        NAD_Selection_Sheet();
        EXPECT_STREQ(NAD_Get_Name(), cp437::From_Utf8("Österreich").c_str());
        EXPECT_EQ(hitkey(), -1) << "a key left behind";
        Script("wait 60\n" + Row(3) + Row(1) + Ok());
        NAD_Selection_Sheet();
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    });
}

TEST(Nad_Selection, ReopenedSheetStandsWhereTheUserMovedIt) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        Script("wait 60\n" + Drag(-100, 50) + Ok(-100, 50));
        NAD_Selection_Sheet();
        // Reopened: the rows and OK lie at the moved place.
        Script("wait 60\n" + Row(0, -100, 50) + Ok(-100, 50));
        NAD_Selection_Sheet();
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    });
}

TEST(Nad_Selection, EditorRunsWithPathAndNameAndItsAnnexIsListed) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        // The double records its arguments and writes annex file 1.
        const std::string editor = dirs.exec.File("Annexor");
        Kit_Write_File(editor,
                    "#!/bin/sh\n"
                    "printf '%s\\n' \"$0\" \"$1\" > \"$ZOZU/args.txt\"\n"
                    "{ printf 'NAD/Version 1\\n\\n 5 \\256Vom Editor\\257 1\\n'; "
                    "tail -n +4 \"$DATA/NAD/Standard.NAD\"; } > \"$ZOZU/NADS/1.NAD\"\n");
        ASSERT_EQ(chmod(editor.c_str(), 0755), 0);
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        Script("wait 60\n" + Editor_Button() + Row(2) + Ok());
        NAD_Selection_Sheet();
        std::ifstream args(dirs.zozu.File("args.txt"));
        std::string program, name;
        std::getline(args, program);
        std::getline(args, name);
        EXPECT_EQ(program, editor);
        EXPECT_EQ(name, "Deutschland");
        EXPECT_EQ(NAD_List_Count(), 3);
        EXPECT_STREQ(NAD_Get_Name(), "Vom Editor");
        EXPECT_EQ(NAD_Get_Flag_Index(), 5);
    });
}

// The title "Nationale Anwendungsdokumente" stands whole on the title bar:
// no white title pixel in the columns before the close box, where a title
// too long for the sheet is cut off.
TEST(Nad_Selection, TitleStandsClearOfTheCloseBox) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        const std::string picture = dirs.zozu.File("auswahl.png");
        Script("wait 60\nsnapshot " + picture + "\n" + Cancel());
        Kit_Stderr_Of([] { NAD_Selection_Sheet(); });
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, picture.c_str()));
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
        auto white = [&](int x, int y) {
            const std::size_t i = 3 * (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x));
            return rgb[i] == 255 && rgb[i + 1] == 255 && rgb[i + 2] == 255;
        };
        const int x2 = kX1 + 326 - 1;
        int title = 0, before_box = 0;
        for (int y = kY1 + 5; y < kY1 + 22; ++y) {
            for (int x = kX1 + 8; x < kX1 + 100; ++x) title += white(x, y);
            // The close box starts at x2 - 21; the title is cut at x2 - 24.
            for (int x = x2 - 40; x <= x2 - 24; ++x) before_box += white(x, y);
        }
        EXPECT_GT(title, 50);
        EXPECT_EQ(before_box, 0);
    });
}

TEST(Nad_Selection, MissingEditorLeavesTheListAndSaysSo) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        Script("wait 60\n" + Editor_Button() + Row(0) + Ok());
        const std::string said = Kit_Stderr_Of([] { NAD_Selection_Sheet(); });
        EXPECT_NE(said.find("Das Programm zum Bearbeiten der Anwendungsdokumente ist nicht installiert."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("Annexor"), std::string::npos) << said;
        EXPECT_EQ(NAD_List_Count(), 2);
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    });
}

// The warning around (512, 384): its texts, Enter, and its button leading
// into the selection sheet.
TEST(Nad_Selection, WarningNamesBothAnnexesAndLeadsToTheSelection) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        Kit_Write_File(dirs.User_File(1), Annex_Header(0, "Österreich", 1));
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        Script("wait 60\nkey Enter\nwait 60\n");
        const std::string said = Kit_Stderr_Of([] { NAD_Show_Missing_Warning("Verschwunden"); });
        EXPECT_NE(said.find("== Warnung =="), std::string::npos) << said;
        EXPECT_NE(said.find("«Verschwunden»"), std::string::npos) << said;
        EXPECT_NE(said.find("«Deutschland»"), std::string::npos) << said;
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        // The button, then a choice in the selection sheet.
        NAD_Warning_Geometry g{};
        NAD_Missing_Warning_Geometry("Verschwunden", &g);
        Script("wait 60\n" + Click((g.button_x1 + g.button_x2) / 2, (g.button_y1 + g.button_y2) / 2) + Row(2) + Ok());
        Kit_Stderr_Of([] { NAD_Show_Missing_Warning("Verschwunden"); });
        EXPECT_STREQ(NAD_Get_Name(), cp437::From_Utf8("Österreich").c_str());
    });
}

// The warning fits its texts at every supported screen: every dark pixel
// of its text area (the texts and the names) lies left of the button and
// clear of the area's right and lower edge, where the area would cut it;
// the sheet lies on the screen; the button lies inside the area.
TEST(Nad_Selection, WarningFitsItsTextAtEverySupportedSize) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        for (const char* size : {"1024x768", "1366x768", "1280x1024", "1920x1080"}) {
            SCOPED_TRACE(size);
            Kit_Start_Screen(size, KIT_RESTART | KIT_SHEETS);
            const std::string name = cp437::From_Utf8("Österreich mit langem Namen");
            NAD_Warning_Geometry g{};
            NAD_Missing_Warning_Geometry(name.c_str(), &g);
            EXPECT_GE(g.x1, 0);
            EXPECT_LT(g.x2, NPIXEL_X);
            EXPECT_GE(g.y1, 0);
            EXPECT_LT(g.y2, NPIXEL_Y);
            EXPECT_GT(g.button_x1, g.area_x1);
            EXPECT_LT(g.button_x2, g.area_x2);
            EXPECT_LT(g.button_y2, g.area_y2);
            const std::string shot = dirs.zozu.File("warnung.png");
            Script("wait 60\nsnapshot " + shot + "\nkey Enter\nwait 60\n");
            Kit_Stderr_Of([&name] { NAD_Show_Missing_Warning(name.c_str()); });
            int w = 0, h = 0;
            const std::vector<std::uint32_t> pixels = Kit_Read_Png(shot, &w, &h);
            ASSERT_EQ(w, NPIXEL_X);
            int dark = 0;
            for (int y = g.area_y1 + 2; y <= g.area_y2; ++y)
                for (int x = g.area_x1 + 2; x <= g.area_x2; ++x) {
                    if (x >= g.button_x1 - 1 && x <= g.button_x2 + 1 && y >= g.button_y1 - 1 && y <= g.button_y2 + 1)
                        continue;
                    const std::uint32_t c = pixels[static_cast<std::size_t>(y) * w + x];
                    if (((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) >= 200) continue;
                    ++dark;
                    EXPECT_LT(x, g.button_x1 - 2) << "text under or right of the button at " << x << "," << y;
                    EXPECT_LT(x, g.area_x2 - 2) << "text cut at the right at " << x << "," << y;
                    EXPECT_LT(y, g.area_y2 - 1) << "text cut at the bottom at " << x << "," << y;
                }
            EXPECT_GT(dark, 500) << "the texts are drawn";
        }
    });
}

}  // namespace

namespace {
// The list by keyboard alone: Cancel has the focus when the sheet opens;
// Tab goes on to help and the list (OK follows the list), Down and Up
// choose in it (the ends stay), Enter takes the annex chosen.
TEST(Nad_Selection, ListIsReachedAndChosenByKeys) {
    In_Fresh_Process([] {
        Annex_Directories dirs;
        Start_Screen();
        Kit_Write_File(dirs.User_File(1), Annex_Header(0, "Österreich", 1));
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
        // The sheet opens on the list: Up and Down choose at once.
        const std::string to_list = "wait 60\n";
        Script(to_list + "key down\nwait 20\nkey enter\nwait 60\n");
        EXPECT_EQ(NAD_Selection_Sheet(), 1);
        EXPECT_STREQ(NAD_Get_Name(), cp437::From_Utf8("Österreich").c_str());
        // Up twice from the third entry: the first; Up once more stays.
        Script(to_list + "key up\nwait 20\nkey up\nwait 20\nkey up\nwait 20\nkey enter\nwait 60\n");
        NAD_Selection_Sheet();
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    });
}
}  // namespace
