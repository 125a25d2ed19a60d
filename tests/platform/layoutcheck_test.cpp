// The layout check of the sheets on small sheets with one fault each and
// one without; the list rows cut before the scroll strip and the scroll
// thumbs that show the position, as pixel facts.
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/layoutcheck.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/sheetextra.h"
#include "platform/shortedit.h"
#include "platform/snapshot.h"
#include "screen_fixture.h"

namespace {

class Layout : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Screen::TearDown();
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines) all += cp437::To_Utf8(l) + "\n";
        return all;
    }
};

double Value = 2.5;
double Big = 123456.789;
int Flag = 1;
int Row = 0;
double Column_Values[] = {1.0, 2.0};

// Opens the test sheet: framed, with a close box.
void Open(const char* title = "Prüfung"_cp) {
    Define_Prop_Sheet(10, 10, 309, 229, 1, 0, title, 20, 1);
    Set_Windows_Break_Button(-1);
}

// A sound sheet: labels on their fields' rows, a check box, a list whose
// entries fit, a table, a scrollable area with its slider and a field on
// it, a bold heading, two close lines of text, buttons.
void Sound_Sheet() {
    Open("Einstellungen"_cp);
    Draw_Funny_Text_to_PS(20, 55, "Länge:"_cp, FONT_STANDARD, 0);
    Add_Float_to_PS(80, 40, 6, 1, "%.2f", &Value);
    Draw_Funny_Text_to_PS(20, 85, "Breite:", FONT_STANDARD, 0);
    int f = Add_Float_to_PS(80, 70, 6, 2, "%.2f", &Value);
    Add_SingleStep_to_Float(f, 0, 1, 10);
    Add_Toggle_to_PS(20, 100, 3, "speichern", &Flag);
    int list = Add_Stringlist_to_PS(180, 40, 1, 4, 10, 3, 5, &Row);
    for (const char* t : {"C24", "GL24h", "GL28h", "S10"}) Fill_Stringlist_of_PS(list, t, BLACK_CI);
    int table = Add_Tabel_to_PS(20, 125, 2, 5);
    int c = Add_Doub_Column_to_Tabel(table, "Wert", 6, "%.1f");
    Fill_Doub_Column_of_Tabel(table, c, 2, Column_Values);
    int area = Add_Scrollable_Area_to_PS(180, 110, 260, 170, 1, 0, 0, 0, nullptr, nullptr, 0);
    Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    // A field lying on the area as on its ground; a heading drawn bold by
    // drawing it twice.
    Add_Float_to_PS(190, 120, 4, 6, "%.2f", &Value);
    Draw_Funny_Text_to_PS(180, 104, "Kopf", FONT_STANDARD, 0);
    Draw_Funny_Text_to_PS(181, 104, "Kopf", FONT_STANDARD, 0);
    Add_Single_Button_to_PS(20, 195, 1, 7, "Hilfe", nullptr, 0);
    // Two lines set 12 pixels apart, as the font's size.
    Draw_Funny_Text_to_PS(80, 205, "alle Einstellungen", FONT_STANDARD, 0);
    Draw_Funny_Text_to_PS(80, 217, "auf Standard setzen", FONT_STANDARD, 0);
    Add_Single_Button_to_PS(230, 195, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
}

TEST_F(Layout, SoundSheetHasNoFault) {
    Sound_Sheet();
    Activate_Prop_Sheet();
    EXPECT_TRUE(Sheet_Layout_Faults().empty()) << Lines(Sheet_Layout_Faults());
    // By index: the outermost sheet is the same one.
    EXPECT_TRUE(Sheet_Layout_Faults(0).empty());
    EXPECT_TRUE(Sheet_Layout_Faults(3).empty());
    Undefine_Prop_Sheet();
    EXPECT_TRUE(Sheet_Layout_Faults().empty());
}

TEST_F(Layout, EachFaultGivesOneLineNamingTheSheetAndTheItems) {
    struct Case {
        const char* name;
        void (*build)();
        std::vector<std::string> words;  // UTF-8 parts of the one line expected
    } cases[] = {
        {"number wider than its field",
         [] {
             Open();
             Draw_Funny_Text_to_PS(20, 55, "Wert:", FONT_STANDARD, 0);
             Add_Float_to_PS(80, 40, 3, 1, "%.3f", &Big);
         },
         {"Blatt \"Prüfung\"", "Text \"123456.789\"", "breiter als Zahlenfeld"}},
        {"list entry wider than the list",
         [] {
             Open();
             int l = Add_Stringlist_to_PS(20, 40, 1, 1, 6, 3, 5, &Row);
             Fill_Stringlist_of_PS(l, "Holz", BLACK_CI);
             Fill_Stringlist_of_PS(l, "Gebrauchstauglichkeit", BLACK_CI);
         },
         {"\"Gebrauchstauglichkeit\"", "breiter als Liste \"Holz\""}},
        {"header wider than its column",
         [] {
             Open();
             int t = Add_Tabel_to_PS(20, 40, 2, 5);
             int c = Add_Doub_Column_to_Tabel(t, "Lastfallkombination", 4, "%.1f");
             Fill_Doub_Column_of_Tabel(t, c, 2, Column_Values);
         },
         {"\"Lastfallkombination\"", "breiter als die Spalte"}},
        {"texts overlapping",
         [] {
             Open();
             Draw_Funny_Text_to_PS(20, 55, "Verkehrslast:", FONT_STANDARD, 0);
             Draw_Funny_Text_to_PS(60, 55, "Dachlasten", FONT_STANDARD, 0);
         },
         {"Text \"Verkehrslast:\"", "überdeckt Text \"Dachlasten\""}},
        {"field under a check box label",
         [] {
             Open();
             Add_Toggle_to_PS(20, 40, 3, "Nachweis speichern", &Flag);
             Add_Float_to_PS(70, 38, 4, 1, "%.2f", &Value);
         },
         {"Kontrollkästchen \"Nachweis speichern\"", "überdeckt Zahlenfeld \"2.50\""}},
        {"button across the right border",
         [] {
             Open();
             Add_Single_Button_to_PS(280, 100, 1, 7, "Weiter", nullptr, 0);
         },
         {"Schaltfläche \"Weiter\"", "ragt über den Rand des Blatts (12,34)-(307,227)"}},
        {"text under the close box",
         [] {
             Open();
             Draw_Funny_Text_to_PS(240, 28, "Normen", FONT_STANDARD, 0);
         },
         {"Text \"Normen\"", "liegt unter dem Schließfeld"}},
        {"title under the close box",
         [] { Open("Nationale Anwendungsdokumente und Anhänge der Normen"_cp); },
         {"der Titel", "läuft unter das Schließfeld"}},
        {"field across a scroll bar",
         [] {
             Open();
             int a = Add_Scrollable_Area_to_PS(20, 40, 120, 120, 1, 0, 0, 0, nullptr, nullptr, 0);
             Add_VSlider_to_Scrollable_Area(a, 0, 0, 0, 0);
             Add_Float_to_PS(130, 60, 4, 1, "%.2f", &Value);
         },
         {"Bildlaufleiste (121,40)-(137,120)", "Zahlenfeld \"2.50\""}},
        {"label a row above its field",
         [] {
             Open();
             Draw_Funny_Text_to_PS(20, 55, "kmod:", FONT_STANDARD, 0);
             Add_Float_to_PS(80, 62, 4, 1, "%.2f", &Value);
         },
         {"Beschriftung \"kmod:\"", "steht nicht auf der Zeile von Zahlenfeld \"2.50\""}},
        {"sheet past the screen's right edge",
         [] {
             Define_Prop_Sheet(NPIXEL_X - 200, 10, NPIXEL_X + 99, 229, 1, 0, "Prüfung"_cp, 20, 1);
             Set_Windows_Break_Button(-1);
         },
         {"Blatt \"Prüfung\"", "ragt über den Bildschirm (0,0)-(" + std::to_string(NPIXEL_X - 1) + ","}},
        {"blank button",
         [] {
             Open();
             Add_Single_Button_to_PS(20, 100, 1, 7, "", nullptr, 0);
         },
         {"Schaltfläche (20,100)-(55,124) hat weder Text noch Bild"}},
    };
    for (const Case& c : cases) {
        c.build();
        Activate_Prop_Sheet();
        std::vector<std::string> faults = Sheet_Layout_Faults();
        ASSERT_EQ(faults.size(), 1u) << c.name << "\n" << Lines(faults);
        std::string line = cp437::To_Utf8(faults[0]);
        for (const std::string& w : c.words) EXPECT_NE(line.find(w), std::string::npos) << c.name << ": " << line;
        Undefine_Prop_Sheet();
    }
}

// A sheet dragged by the user is checked where it lies now; a nested sheet
// is checked by its index while the outer one stays as it is.
TEST_F(Layout, MovedAndNestedSheetsAreCheckedWhereTheyLie) {
    int dx = 0, dy = 0;
    Sound_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    Script("press 100 20\nmove 60 60\nrelease 60 60\n");
    Edit_Prop_Sheet();
    ASSERT_NE(dx, 0);
    EXPECT_TRUE(Sheet_Layout_Faults().empty()) << Lines(Sheet_Layout_Faults());
    Define_Prop_Sheet(40, 40, 200, 150, 1, 0, "innen", 5, 1);
    Add_Single_Button_to_PS(50, 80, 1, 7, "", nullptr, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Sheet_Layout_Faults(1).size(), 1u);
    EXPECT_TRUE(Sheet_Layout_Faults(0).empty()) << Lines(Sheet_Layout_Faults(0));
    Undefine_Prop_Sheet();
    Undefine_Prop_Sheet();
}

// Watching notes the faults of every sheet edited, each line once.
TEST_F(Layout, WatchingNotesTheFaultsOfEverySheetEdited) {
    Watch_Sheet_Layouts(1);
    for (int round = 0; round < 2; ++round) {
        Open("blank");
        Set_Windows_Break_Button(9);
        Add_Single_Button_to_PS(20, 100, 1, 7, "", nullptr, 0);
        Script("key 27\n");
        EXPECT_EQ(Edit_Prop_Sheet(), 9);
        Undefine_Prop_Sheet();
    }
    Sound_Sheet();
    Script("key 27\n");
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    Watch_Sheet_Layouts(0);
    std::vector<std::string> faults = Take_Watched_Layout_Faults();
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].find("blank"), std::string::npos);
    std::vector<std::string> titles = Take_Watched_Sheet_Titles();
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_TRUE(Take_Watched_Layout_Faults().empty());
}

// List rows end two pixels before the scroll strip; the strip shows a thumb
// whose place follows the first visible row.
TEST_F(Layout, ListRowsStopBeforeTheStripAndItsThumbShowsThePosition) {
    Open();
    int list = Add_Stringlist_to_PS(20, 40, 1, 1, 6, 4, 12, &Row);
    Fill_Stringlist_of_PS(list, "WWWWWWWWWWWWWWWWWWWW", BLACK_CI);
    for (int i = 0; i < 9; ++i) Fill_Stringlist_of_PS(list, "Zeile", BLACK_CI);
    Row = 5;
    Activate_Prop_Sheet();
    Sheet_Item* it = Find_Item(list);
    ASSERT_NE(it, nullptr);
    int x1, y1, x2, y2;
    Item_Rect(*it, &x1, &y1, &x2, &y2);
    int strip = x2 - 17 + 1;
    // The first row (the long text) reaches the cut, then white up to the strip.
    bool text_before_cut = false;
    for (int y = y1 + 3; y < y1 + 17; ++y) {
        text_before_cut |= Wt_Pixel(strip - 6, y) == BLACK_CI;
        EXPECT_EQ(Wt_Pixel(strip - 1, y), WHITE_CI) << y;
        EXPECT_EQ(Wt_Pixel(strip - 2, y), WHITE_CI) << y;
    }
    EXPECT_TRUE(text_before_cut);
    // The thumb: soft grey with a dark border, not the strip's face colour.
    auto thumb_rows = [&] {
        std::vector<int> rows;
        for (int y = y1 + 2; y <= y2 - 2; ++y)
            if (Wt_Pixel((strip + x2 - 2) / 2, y) == Nearest_RGB_Color(160, 160, 160)) rows.push_back(y);
        return rows;
    };
    std::vector<int> top = thumb_rows();
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(Wt_Pixel((strip + x2 - 2) / 2, top.front() - 1), Nearest_RGB_Color(64, 64, 64));
    it->first_row = 6;
    Activate_Prop_Sheet();
    std::vector<int> bottom = thumb_rows();
    ASSERT_FALSE(bottom.empty());
    EXPECT_GT(bottom.front(), top.front());
    Wt_Snapshot_Png((dir + "/list.png").c_str());
    if (const char* keep = std::getenv("WT_KEEP_SNAPSHOT")) Wt_Snapshot_Png(keep);
    Undefine_Prop_Sheet();
}

// The thumb of a scrollable area's slider stands out from the sheet's
// background and has a dark border.
TEST_F(Layout, SliderThumbIsSeenAgainstTheBackground) {
    Open();
    int area = Add_Scrollable_Area_to_PS(20, 40, 120, 150, 1, 0, 0, 0,
                                         [](int, int, int, int, int, int, int, void*) {}, nullptr, 0);
    int slider = Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 100, 440);
    Change_Activity_PS(area, 1);
    Change_Activity_PS(slider, 1);
    Activate_Prop_Sheet();
    int mid = 121 + 8;
    int grey = Nearest_RGB_Color(160, 160, 160), dark = Nearest_RGB_Color(64, 64, 64);
    int first = -1, last = -1;
    for (int y = 40 + 17; y <= 150 - 17; ++y)
        if (Wt_Pixel(mid, y) == grey) {
            if (first < 0) first = y;
            last = y;
        }
    ASSERT_GT(first, 0);
    EXPECT_EQ(Wt_Pixel(mid, first - 1), dark);
    EXPECT_EQ(Wt_Pixel(mid, last + 1), dark);
    EXPECT_EQ(Wt_Pixel(122, (first + last) / 2), dark);
    EXPECT_NE(Wt_Pixel(mid, last + 3), grey);
    Undefine_Prop_Sheet();
}

}  // namespace
