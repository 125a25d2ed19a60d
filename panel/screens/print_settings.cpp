// The print settings sheet: its page, the edit loop and the remarks editor
// hand-over. The option copies and the remarks being edited are static and
// reach Panel_Data only on OK; the plot sizes are edited in place.
#include "panel/screens/print_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/comment_sheet.h"
#include "panel/screens/input_ranges.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/strtool.h"
#include "support/ttool.h"
#include "support/urto.h"

namespace {

constexpr int CODE_HELP = 0;
constexpr int CODE_PAGE = 1;
constexpr int CODE_OK = 8;
constexpr int CODE_CANCEL = 9;

constexpr int FONT_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;
constexpr int PAGE_WIDTH = 380;  // usable width of the page area
constexpr int OPTION_COUNT = 8;
// A remarks text needs more than this many characters to be kept.
constexpr std::size_t REMARKS_MIN_LENGTH = 4;

struct Sheet_State {
    bool placed;                  // the centre has been set
    int centre_x, centre_y;       // centre of the sheet, moved by dragging
    int options[OPTION_COUNT];    // bits 0..7 of print_options
    int line_load_only;           // edge_field_line_load_only
    char* remarks;                // remarks being edited (Mem_ heap) or NULL
    int edit_request;             // set by a click on the remarks line
    int line_count;               // lines of the remarks
    char line_count_text[32];
    Remarks_Editor editor;
};
Sheet_State State = {false, 0, 0, {}, 0, nullptr, 0, 0, "", nullptr};
// The usability int of the items that are always usable.
int Always_On = 1;

// A new copy of a non-empty text; the program ends when memory runs out.
char* Copy_Or_Abort(const char* text) {
    char* copy = Mem_Strdup(__FILE__, __LINE__, "remarks", text);
    if (!copy) Abort_Out_Of_Memory();
    return copy;
}

void Release(char** text) {
    if (*text) Mem_Free(__FILE__, __LINE__, "remarks", *text);
    *text = nullptr;
}

// The page again after every event, then the remarks edit it asked for.
void Redraw_And_Edit(int area) {
    Draw_Print_Settings_Page(area);
    if (Edit_Remarks_On_Request()) Draw_Print_Settings_Page(area);
}

// A band across the page with its title.
void Band(int area, int y, const char* title, int colour) {
    Area_Add_Rectangle(area, 0, y, 390, y + 20, colour);
    Area_Add_Text(area, 25, y + 15, title, FONT_BOLD, BLACK_CI, 2);
}

// A plot check box with its size line: label and fields usable while the
// box is set.
void Plot_Option(int area, int y, const char* label, int* option, double* width, double* height,
                 int grey) {
    Area_Add_Check_Box(area, 45, y, label, FONT_STANDARD, BLACK_CI, option, &Always_On);
    const int colour = *option ? BLACK_CI : grey;
    // Each label ends 12 pixels before its field's box, each unit stands 10
    // pixels after it, whatever width the font gives the texts.
    // The box reaches 7 pixels left of a field's x.
    const int box = Area_Text_Width_In_Font("00000", FONT_STANDARD) + 14;
    const char* height_label = "Höhe:"_cp;
    const int width_x = std::max(95, 45 + Area_Text_Width_In_Font("Breite:", FONT_STANDARD) + 12 + 7);
    const int height_x = std::max(226, width_x + box + 20 + Area_Text_Width_In_Font("cm", FONT_STANDARD) +
                                           Area_Text_Width_In_Font(height_label, FONT_STANDARD) + 12 + 7);
    Area_Add_Text(area, 45, y + 20, "Breite:", FONT_STANDARD, colour, 0);
    Area_Add_Number_Field(area, width_x, y + 20, width, "%5.1f", FONT_STANDARD, colour, option);
    Area_Add_Text(area, width_x + box, y + 20, "cm", FONT_STANDARD, colour, 0);
    Area_Add_Text(area, height_x - 7 - 12 - Area_Text_Width_In_Font(height_label, FONT_STANDARD), y + 20, height_label,
                  FONT_STANDARD, colour, 0);
    Area_Add_Number_Field(area, height_x, y + 20, height, "%5.1f", FONT_STANDARD, colour, option);
    Area_Add_Text(area, height_x + box, y + 20, "cm", FONT_STANDARD, colour, 0);
}

}  // namespace

void Set_Remarks_Editor(Remarks_Editor editor) { State.editor = editor; }

int Edit_Remarks_On_Request() {
    int ran = 0;
    if (State.edit_request) {
        char* given = !Str_Empty(State.remarks) ? Copy_Or_Abort(State.remarks) : nullptr;
        Release(&State.remarks);
        Remarks_Editor editor = State.editor ? State.editor : Comment_Edit_Sheet;
        if (editor == Comment_Edit_Sheet) Comment_Sheet_Refuse_Next(PROJECT_REMARKS_UNKEPT);
        // The editor returns the text it was given (cancel) or a new one,
        // having released the given one; either way it is ours now.
        char* result = editor(given, "Vorbemerkungen");
        if (result && std::strlen(result) > REMARKS_MIN_LENGTH)
            State.remarks = Copy_Or_Abort(result);
        Release(&result);
        State.edit_request = 0;
        ran = 1;
    }
    // The lines of the text: each line end closes one, and text after the
    // last line end is one more.
    State.line_count = 0;
    for (const char* p = State.remarks; p && *p; ++p)
        if (*p == '\n' || p[1] == '\0') ++State.line_count;
    return ran;
}

void Draw_Print_Settings_Page(int area) {
    Print_Settings& ps = Panel_Data.print_settings;
    int* opt = State.options;
    const int band = Nearest_RGB_Color(203, 248, 235);
    const int grey = Nearest_RGB_Color(200, 200, 200);

    Area_Clear(area);
    Band(area, 0, "Systemdaten", band);

    // The line count stands behind the remarks line, however wide the font
    // draws it; the click area takes the whole line, the ascenders of its
    // text too (the focus mark goes round it).
    const int remarks_end = 45 + Area_Text_Width_In_Font("Vorbemerkungen", FONT_STANDARD);
    Area_Add_Text(area, 45, 45, "Vorbemerkungen", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Bitmap(area, "act_but.bmp", 25, 36, 38, 49, WHITE_CI);
    Area_Add_Click_Area(area, 25, 34, std::max(122, remarks_end), 49, 1, &State.edit_request);
    Area_Set_Click_Cursor(area, 18);
    Area_Set_Click_Hint(area, "Vorbemerkungen", FONT_STANDARD, BLACK_CI, 0);
    // The keyboard reaches the remarks too: Tab to the line, Space or Enter.
    Area_Set_Click_Tab_Stop(area);
    std::snprintf(State.line_count_text, sizeof State.line_count_text,
                  State.line_count == 1 ? " (%d Zeile)" : " (%d Zeilen)", State.line_count);
    Area_Add_Text(area, std::max(140, remarks_end + 4), 45, State.line_count_text, FONT_STANDARD,
                  BLACK_CI, 0);

    Plot_Option(area, 65, "Plot Ansicht", &opt[PRINT_PLOT_ELEVATION], &ps.elevation_width,
                &ps.elevation_height, grey);
    Plot_Option(area, 110, "Plot Längsschnitt"_cp, &opt[PRINT_PLOT_LONGITUDINAL],
                &ps.section_width, &ps.section_height, grey);
    Plot_Option(area, 155, "Plot Querschnitt", &opt[PRINT_PLOT_CROSS], &ps.cross_width,
                &ps.cross_height, grey);
    Area_Add_Check_Box(area, 45, 200, "Masstab optimal", FONT_STANDARD, BLACK_CI,
                       &opt[PRINT_SCALE_OPTIMAL], &Always_On);

    Band(area, 225, "Nachweisergebnisse", band);
    Area_Add_Check_Box(area, 45, 270, "Nur maßgebende Kombination drucken"_cp, FONT_STANDARD,
                       BLACK_CI, &opt[PRINT_GOVERNING_ONLY], &Always_On);

    Band(area, 300, "Ankerkräfte"_cp, band);
    Area_Add_Check_Box(area, 45, 345, "Ankerkräfte für Gebrauchstauglichkeit drucken"_cp,
                       FONT_STANDARD, BLACK_CI, &opt[PRINT_ANCHORS_SLS], &Always_On);
    Area_Add_Check_Box(area, 45, 365, "Ankerkräfte für Tragfähigkeit drucken"_cp, FONT_STANDARD,
                       BLACK_CI, &opt[PRINT_ANCHORS_ULS], &Always_On);
    // The indented line takes the small font when the standard one would
    // run past the page.
    const char* line_load = "Nur Randfelder auf die Anker, Innenlasten über Innenrippen"_cp;
    const int line_load_font =
        65 + Area_Text_Width_In_Font(line_load, FONT_STANDARD) > PAGE_WIDTH ? FONT_SMALL
                                                                            : FONT_STANDARD;
    Area_Add_Check_Box(area, 65, 385, line_load, line_load_font,
                       opt[PRINT_ANCHORS_ULS] ? BLACK_CI : grey, &State.line_load_only,
                       &opt[PRINT_ANCHORS_ULS]);

    Band(area, 415, "Nachweise", band);
    Area_Add_Check_Box(area, 45, 460, "Parameter des nationalen Anhangs", FONT_STANDARD, BLACK_CI,
                       &opt[PRINT_ANNEX_PARAMETERS], &Always_On);
    Area_Update(area);
}

int Print_Settings_Sheet() {
    Print_Settings& ps = Panel_Data.print_settings;
    // The plot sizes are refused outside their ranges, with their names.
    Register_Panel_Input_Ranges();
    if (!State.placed) {
        State.centre_x = NPIXEL_X / 2;
        State.centre_y = NPIXEL_Y / 2;
        State.placed = true;
    }
    int left = State.centre_x - 200, top = State.centre_y - 280;
    int right = State.centre_x + 199, bottom = State.centre_y + 279;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    State.centre_x = left + 200;
    State.centre_y = top + 280;

    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Druckeinstellungen", 50, 1);
    // The close box and Esc cancel.
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms, wherever the pointer is
    // The sheet holds the remarks typed and the options: when the frame is
    // to close they are taken as by OK, and the close asks after it.
    Set_Close_Takes_Code_to_PS(CODE_OK);
    // The Tab order is the order of adding: the page's controls, help, then
    // cancel and OK as the last stops.
    const int events = Add_Escape_Area_to_PS(left + 10, top + 42, right - 30, bottom - 45, 0,
                                             CODE_PAGE);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 29, 1, 0, 0, "Druckeinstellungen");
    Add_Single_Button_to_PS(left + 14, bottom - 29, 1, CODE_CANCEL, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(right - 40, bottom - 29, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(events, 1);
    // Keys reach the page's controls wherever the pointer is; Tab leads
    // through the page's controls and the buttons. The page's first control
    // has the keyboard focus first (Enter still confirms from there).
    Set_KeyboardBreakEvent_to_PS(CODE_PAGE);
    Set_Escape_Area_to_TabStop(events, 1);
    Set_Focus_to_Item_of_PS(events);
    const int area = Area_Create(left + 10, top + 42, right - 10, bottom - 45, 0, 0);
    if (Area* a = Area_Get(area)) a->focus = 1;
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (int bit = 0; bit < OPTION_COUNT; ++bit)
        State.options[bit] = Ttool_Test_Bit(ps.print_options, bit) ? 1 : 0;
    Release(&State.remarks);
    if (!Str_Empty(Panel_Data.remarks)) State.remarks = Copy_Or_Abort(Panel_Data.remarks);
    State.line_load_only = ps.edge_field_line_load_only;
    State.edit_request = 0;

    Edit_Remarks_On_Request();
    Redraw_And_Edit(area);

    for (;;) {
        int code = Edit_Prop_Sheet();
        // A closed frame leaves the sheet as a cancel does.
        if (Wt_Frame_Closed() && code != CODE_OK) code = CODE_CANCEL;
        if (code == CODE_OK || code == CODE_CANCEL) {
            State.centre_x += dx;
            State.centre_y += dy;
            Area_Delete(area);
            Undefine_Prop_Sheet();
            if (code == CODE_OK) {
                for (int bit = 0; bit < OPTION_COUNT; ++bit)
                    Ttool_Set_Bit_To(State.options[bit], &ps.print_options, bit);
                Release(&Panel_Data.remarks);
                if (!Str_Empty(State.remarks)) Panel_Data.remarks = Copy_Or_Abort(State.remarks);
                ps.edge_field_line_load_only = State.line_load_only;
            }
            return 0;
        }
        if (code == CODE_HELP) {
            Helpview("Haupt");
        } else if (code == CODE_PAGE) {
            Area_Handle_Event(area);
        }
        Redraw_And_Edit(area);
    }
}

void Print_Settings_Forget_Place() { State.placed = false; }
