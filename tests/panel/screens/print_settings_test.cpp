// The print settings sheet run headless with event scripts: the eight option
// bits and the line-load option written back on OK only, the plot sizes
// edited in place, the remarks editor's text kept or dropped, and the option
// bits through the project file.
#include "panel/screens/print_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/comment_sheet.h"
#include "kit/screen.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "tests/panel/panel_fixture.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/urto.h"
#include "tests/panel/test_run.h"

namespace {

// What the stand-in of the comment sheet saw and does.
struct Editor_Script {
    int calls = 0;
    std::string given;   // text handed over ("<none>" for NULL)
    std::string title;
    bool confirm = true;
    std::string result;  // text returned on confirmation
};
Editor_Script editor;

// Takes over the text as the comment sheet does: confirmed, a new copy of
// the result and the given text released; else the given text back.
char* Fake_Editor(char* text, const char* title) {
    ++editor.calls;
    editor.given = text ? text : "<none>";
    editor.title = title;
    if (!editor.confirm) return text;
    if (text) Mem_Free(__FILE__, __LINE__, "test", text);
    return Mem_Strdup(__FILE__, __LINE__, "test", editor.result.c_str());
}

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

class Print_Settings_Sheet_Test : public ::testing::Test {
protected:
    panel_test::Project_Directory dir;
    Print_Settings& ps = Panel_Data.print_settings;

    static void SetUpTestSuite() {
        Kit_Start_Screen("1024x768", KIT_SHEETS | KIT_PICTURES);
    }
    void SetUp() override {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Set_Panel_Defaults(Panel_Data);
        Print_Settings_Forget_Place();
        Comment_Sheet_Forget_Place();
        editor = Editor_Script{};
        Set_Remarks_Editor(Fake_Editor);
    }
    void TearDown() override { Set_Remarks_Editor(nullptr); }

    // The sheet stays where it first opened: centred on the screen.
    static int Left() { return NPIXEL_X / 2 - 200; }
    static int Top() { return NPIXEL_Y / 2 - 280; }
    static int Right() { return NPIXEL_X / 2 + 199; }
    static int Bottom() { return NPIXEL_Y / 2 + 279; }
    // Screen point of a content point of the page.
    static int Px(int x) { return Left() + 10 + x; }
    static int Py(int y) { return Top() + 42 + y; }
    // A check box of the page at content (x, y): on its box.
    static std::string Box(int x, int y) { return Click(Px(x) - 10, Py(y) - 4); }
    static std::string Ok() { return Click(Right() - 40 + 18, Bottom() - 29 + 12); }
    static std::string Cancel() { return Click(Left() + 14 + 18, Bottom() - 29 + 12); }
    static std::string Remarks_Line() { return Click(Px(60), Py(42)); }

    static void Run(const std::string& script) {
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Print_Settings_Sheet(), 0);
        testing::internal::GetCapturedStderr();
    }
};

struct Option_Box {
    int bit;
    int x, y;
};
const Option_Box OPTION_BOXES[] = {
    {PRINT_PLOT_ELEVATION, 45, 65},  {PRINT_PLOT_LONGITUDINAL, 45, 110},
    {PRINT_PLOT_CROSS, 45, 155},     {PRINT_GOVERNING_ONLY, 45, 270},
    {PRINT_ANCHORS_SLS, 45, 345},    {PRINT_ANCHORS_ULS, 45, 365},
    {PRINT_ANNEX_PARAMETERS, 45, 460}, {PRINT_SCALE_OPTIMAL, 45, 200},
};

TEST_F(Print_Settings_Sheet_Test, OpeningLeavesThePointerWhereTheUserPutIt) {
    // The pointer rests on the icon bar where the user pressed the icon;
    // the sheet opens and closes on Esc, and the pointer has not moved.
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 20\nkey Escape\n", "test"), 0);
    msStCu(980, 25);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Print_Settings_Sheet(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(M_XPOS, 980);
    EXPECT_EQ(M_YPOS, 25);
}

TEST_F(Print_Settings_Sheet_Test, EachOptionBitTogglesOnOkAndSurvivesTheProjectFile) {
    for (const Option_Box& box : OPTION_BOXES) {
        SCOPED_TRACE(box.bit);
        for (int start : {0, 0xFF}) {
            Set_Panel_Defaults(Panel_Data);
            ps.print_options = start;
            Run(Box(box.x, box.y) + Ok());
            EXPECT_EQ(ps.print_options, start ^ (1 << box.bit));
            const int written = ps.print_options;
            ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
            Set_Panel_Defaults(Panel_Data);
            Read_Data_File(Test_Run());
            EXPECT_EQ(ps.print_options, written);
        }
    }
}

TEST_F(Print_Settings_Sheet_Test, CancelKeepsTheOptionsButNotTheTypedPlotSize) {
    ps.print_options = 1 << PRINT_PLOT_ELEVATION;
    ps.elevation_width = 12;
    // The elevation width field at content (95, 85), then "Plot Ansicht".
    Run(Click(Px(95) + 10, Py(85) - 4) + "wait 50\ntype 15\nkey Enter\n" + Box(45, 65) +
        Cancel());
    EXPECT_EQ(ps.print_options, 1 << PRINT_PLOT_ELEVATION);
    EXPECT_DOUBLE_EQ(ps.elevation_width, 15.0);
    // The same clicks with OK: the box is off now.
    Run(Box(45, 65) + Ok());
    EXPECT_EQ(ps.print_options, 0);
}

TEST_F(Print_Settings_Sheet_Test, SizeFieldsOfAPlotThatIsOffCannotBeEdited) {
    ps.print_options = 0;
    ps.section_width = 12;
    Run(Click(Px(95) + 10, Py(130) - 4) + "wait 50\ntype 15\nkey Enter\n" + Ok());
    EXPECT_DOUBLE_EQ(ps.section_width, 12.0);
}

TEST_F(Print_Settings_Sheet_Test, LineLoadOptionOnlyWithUltimateAnchorForces) {
    struct Case {
        int uls;
        int expected;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uls);
        ps.print_options = c.uls << PRINT_ANCHORS_ULS;
        ps.edge_field_line_load_only = 0;
        Run(Box(65, 385) + Ok());
        EXPECT_EQ(ps.edge_field_line_load_only, c.expected);
    }
    // Switched on, then cancelled: stays as it was.
    ps.print_options = 1 << PRINT_ANCHORS_ULS;
    ps.edge_field_line_load_only = 0;
    Run(Box(65, 385) + Cancel());
    EXPECT_EQ(ps.edge_field_line_load_only, 0);
}

TEST_F(Print_Settings_Sheet_Test, RemarksReplacedOnOkKeptOnCancelAndShortOnesDropped) {
    struct Case {
        const char* name;
        const char* before;    // NULL: no remarks
        bool confirm;          // in the editor
        const char* typed;
        bool ok;               // on the sheet
        const char* after;     // NULL: no remarks
    } cases[] = {
        {"typed and confirmed", nullptr, true, "Wand im EG\nAchse 3", true, "Wand im EG\nAchse 3"},
        {"replaced", "Alter Text", true, "Neuer Text", true, "Neuer Text"},
        {"editor cancelled", "Alter Text", false, "", true, "Alter Text"},
        {"sheet cancelled", "Alter Text", true, "Neuer Text", false, "Alter Text"},
        {"sheet cancelled, none before", nullptr, true, "Neuer Text", false, nullptr},
        {"four characters are dropped", "Alter Text", true, "abcd", true, nullptr},
        {"five are kept", nullptr, true, "abcde", true, "abcde"},
        {"emptied", "Alter Text", true, "", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        if (c.before) Panel_Data.remarks = Mem_Strdup(__FILE__, __LINE__, "test", c.before);
        editor = Editor_Script{};
        editor.confirm = c.confirm;
        editor.result = c.typed;
        Run(Remarks_Line() + (c.ok ? Ok() : Cancel()));
        EXPECT_EQ(editor.calls, 1);
        EXPECT_EQ(editor.title, "Vorbemerkungen");
        EXPECT_EQ(editor.given, c.before ? c.before : "<none>");
        if (c.after) {
            ASSERT_NE(Panel_Data.remarks, nullptr);
            EXPECT_STREQ(Panel_Data.remarks, c.after);
        } else {
            EXPECT_EQ(Panel_Data.remarks, nullptr);
        }
    }
    // Opened again after the cancel without remarks: the editor gets none.
    editor = Editor_Script{};
    editor.confirm = false;
    Run(Remarks_Line() + Ok());
    EXPECT_EQ(editor.given, "<none>");
    EXPECT_EQ(Panel_Data.remarks, nullptr);
}

// The remarks line opens the comment sheet itself (1024 x 768: its area
// starts at 217, 218 and is 590 pixels wide).
TEST_F(Print_Settings_Sheet_Test, RemarksTypedInTheCommentSheet) {
    Set_Remarks_Editor(nullptr);
    const std::string into_editor = Click(217 + 100, 218 + 100);
    const std::string confirm = Click(217 + 590 - 40 + 18, 218 + 15 + 18);
    const std::string cancel = Click(217 + 590 - 120 + 18, 218 + 15 + 18);
    Run(Remarks_Line() + into_editor + "type Wand im EG\nkey Enter\ntype Achse 3\n" + confirm +
        Ok());
    ASSERT_NE(Panel_Data.remarks, nullptr);
    const std::string typed = Panel_Data.remarks;
    EXPECT_NE(typed.find("Wand im EG\nAchse 3"), std::string::npos) << typed;
    // Typed again and cancelled in the comment sheet: the remarks stay.
    Run(Remarks_Line() + into_editor + "type verworfen\n" + cancel + Ok());
    ASSERT_NE(Panel_Data.remarks, nullptr);
    EXPECT_EQ(std::string(Panel_Data.remarks), typed);
}

// The page shows the number of lines of the remarks being edited.
TEST_F(Print_Settings_Sheet_Test, PageCountsTheLineEndsOfTheRemarks) {
    Define_Prop_Sheet(100, 100, 600, 700, 1, 1, "Test", 10, 1);
    const int area = Area_Create(110, 142, 590, 655, 0, 0);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Erste Zeile\nZweite Zeile\nDritte Zeile", " (3 Zeilen)"},
        {"Erste Zeile\nZweite Zeile", " (2 Zeilen)"},
        {"Erste Zeile\nZweite Zeile\n", " (2 Zeilen)"},
        {"Nur eine Zeile", " (1 Zeile)"},
        {"kurz", " (0 Zeilen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editor.result = c.typed;
        Draw_Print_Settings_Page(area);
        // A click on the remarks line sets the request through its target.
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_CLICK_AREA) *it->target = it->value2;
        EXPECT_EQ(Edit_Remarks_On_Request(), 1);
        EXPECT_EQ(Edit_Remarks_On_Request(), 0);  // nothing pending now
        Draw_Print_Settings_Page(area);
        bool found = false;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_TEXT && it->text && std::strstr(it->text, " Zeile"))
                found = std::strcmp(it->text, c.shown) == 0;
        EXPECT_TRUE(found);
    }
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

// A plot size outside its range, or a text that is no number, is refused
// with a message naming the size and its range; the size stays.
TEST_F(Print_Settings_Sheet_Test, PlotSizeOutsideItsRangeIsRefusedAndNamed) {
    struct Case {
        const char* typed;
        const char* said;
    } cases[] = {
        {"1e5", "Breite der Ansicht: 1e5 cm ist zu groß."},
        {"-50", "Breite der Ansicht: -50 cm ist zu klein."},
        {"0", "Breite der Ansicht: 0 cm ist zu klein."},
        {"zwei", "Breite der Ansicht: \"zwei\" ist keine Zahl."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ps.print_options = 1 << PRINT_PLOT_ELEVATION;
        ps.elevation_width = 12;
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(Click(Px(95) + 10, Py(85) - 4) + "wait 50\ntype " + c.typed +
                                                "\nkey Enter\n" + Ok(),
                                            "test"),
                  0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Print_Settings_Sheet(), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(ps.elevation_width, 12.0);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("Zulässig sind Werte von 0.5 bis 18 cm."), std::string::npos) << said;
    }
}

// Each size line: label, field and unit on one baseline, every label ending
// before its field's box and every unit after it.
TEST_F(Print_Settings_Sheet_Test, SizeLabelsAndUnitsStandClearOfTheirFields) {
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
    const int area = Area_Create(100, 100, 490, 700, 0, 0);
    Draw_Print_Settings_Page(area);
    int lines = 0;
    for (int y : {85, 130, 175}) {
        SCOPED_TRACE(y);
        std::vector<const Area_Item*> texts, fields;
        for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            if (it->y != y) continue;
            if (it->kind == AREA_TEXT) texts.push_back(it);
            if (it->kind == AREA_NUMBER_FIELD) fields.push_back(it);
        }
        ASSERT_EQ(fields.size(), 2u);
        ASSERT_EQ(texts.size(), 4u);  // "Breite:", "cm", "Höhe:", "cm"
        for (int k = 0; k < 2; ++k) {
            const Area_Item* label = texts[2 * k];
            const Area_Item* unit = texts[2 * k + 1];
            const int box_left = fields[k]->x - 7;
            const int box_right = fields[k]->x + Area_Number_Box_Width(fields[k]) + 7;
            EXPECT_LE(label->x + Area_Text_Width_In_Font(label->text, FONT_STANDARD) + 6, box_left) << label->text;
            EXPECT_GE(unit->x, box_right + 4);
            // The line stays on the page.
            EXPECT_LE(unit->x + Area_Text_Width_In_Font(unit->text, FONT_STANDARD), 390);
        }
        ++lines;
    }
    EXPECT_EQ(lines, 3);
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {
// The keyboard alone reaches the remarks: the sheet opens on the page's
// first control, the "Vorbemerkungen" line. The Tab order is the page's
// controls, help, cancel, OK, round: Shift+Tab from the line goes to OK, the
// Tab after it back into the page onto the line (never onto cancel), and
// Space opens the editor.
TEST_F(Print_Settings_Sheet_Test, RemarksLineIsATabStop) {
    editor = Editor_Script{};
    editor.confirm = true;
    editor.result = "Mit der Tastatur";
    Run("wait 20\nkey shift+tab\nwait 10\nkey tab\nwait 10\nkey space\nwait 20\n" + Ok());
    EXPECT_EQ(editor.calls, 1);
    ASSERT_NE(Panel_Data.remarks, nullptr);
    EXPECT_STREQ(Panel_Data.remarks, "Mit der Tastatur");
}
}  // namespace
