// The main sheet of the panel program and its event loop: the register of
// six tabs over the page area, the icon bar, the radio pair of the load
// input, the annex refresh after every event, the dialogs the sheathing
// page asks for, and the end of editing.
#include "panel/screens/main_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_selection.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_edit.h"
#include "forms/areas/area_ranges.h"
#include "output/screens/oliview.h"
#include "panel/screens/output_preview.h"
#include "panel/analysis.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/screens/page_loads.h"
#include "panel/screens/page_members.h"
#include "panel/paneldata.h"
#include "panel/screens/previous_board.h"
#include "panel/screens/print_settings.h"
#include "panel/projfile.h"
#include "panel/screens/ribs_pages.h"
#include "panel/screens/utilisation_page.h"
#include "platform/bitmap.h"
#include "platform/closenote.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/message.h"
#include "platform/propsheet.h"
#include "platform/rwbproc.h"
#include "connections/vm_predicates.h"
#include "support/envtools.h"
#include "support/strtool.h"
#include "panel/screens/screen_run.h"

int Main_Tab = 1;

namespace {

// The project file as it was read or saved last: the record has unsaved
// changes while the file it would write differs from this text.
std::string Saved_Text;
bool Saved_Text_Set = false;

// The service classes before an event: a board that comes to stand below
// its frame's class by the event is asked about (Ask_Board_Classes).
struct Noted_Classes {
    bool below[2] = {false, false};
};
Noted_Classes Classes;

void Note_Boards() {
    for (int s = 0; s < 2; ++s) Classes.below[s] = Sheathing_Class_Below_Frame(Panel_Data, s);
    // The board each sheathing had before its material became the free
    // one, for the free-material dialog.
    Note_Previous_Boards(Panel_Data);
}

// The frame title's mark of unsaved changes, and the status line's where
// the title cannot be seen (its place: the first row's right end).
constexpr const char* UNSAVED_MARK = "*";
constexpr const char* STATUS_UNSAVED_MARK = "* nicht gesichert";
constexpr int STATUS_UNSAVED_MARK_WIDTH = 120;

constexpr int STATUS_X = 636;   // right of the radio labels
constexpr int STATUS_MIN_WIDTH = 200;  // narrower, it goes below the page
constexpr int STATUS_BELOW_HEIGHT = 26;
constexpr int ICONBAR_WIDTH = 346;  // from the screen's right edge
constexpr int KEY_CTRL_S = 19;  // Ctrl+S as getkey gives it
// No input while a preview's set is finished after its viewer closed: the
// loop looks at the finishing, waiting for it at most this long each time
// (input that comes ends the wait).
constexpr int MAIN_EVENT_IDLE = 99;
constexpr int FINISHING_POLL_MS = 10;

constexpr const char* BUTTONS_BITMAP = "Buttons.bmp";
constexpr int ICON_COUNT = 8;
constexpr int ICON_WIDTH = 39;
constexpr int ICON_HEIGHT = 37;
constexpr int ICON_PITCH = 43;
// Frames of icon k in the bitmap: x 600 + 43 k; y of the normal, hover,
// inactive and pressed frame.
constexpr int ICON_SOURCE_X = 600;
constexpr int FRAME_NORMAL_Y = 51;
constexpr int FRAME_HOVER_Y = 89;
constexpr int FRAME_INACTIVE_Y = 127;
constexpr int FRAME_PRESSED_Y = 165;


// The shown load input: +1 design loads, -1 characteristic loads.
constexpr int SHOWN_DESIGN = 1;
constexpr int SHOWN_CHARACTERISTIC = -1;

constexpr Iconbar_Item Icon(int k, const char* hint) {
    return Iconbar_Item{ICON_WIDTH,
                        ICON_HEIGHT,
                        ICON_SOURCE_X + ICON_PITCH * k,
                        FRAME_NORMAL_Y,
                        ICON_SOURCE_X + ICON_PITCH * k,
                        FRAME_HOVER_Y,
                        ICON_SOURCE_X + ICON_PITCH * k,
                        FRAME_INACTIVE_Y,
                        ICON_SOURCE_X + ICON_PITCH * k,
                        FRAME_PRESSED_Y,
                        ICON_PITCH * k,
                        6,
                        1,
                        k + 1,
                        hint,
                        nullptr};
}

Iconbar_Item Main_Icons[ICON_COUNT] = {
    Icon(0, "nationaler Anhang zum EC"), Icon(1, "Druckeinstellung"), Icon(2, "Vorschau"),
    Icon(3, "drucken"),                  Icon(4, "Pläne"_cp),         Icon(5, "sichern"),
    Icon(6, "Hilfe"),                    Icon(7, "Ende"),
};

struct Tab_Entry {
    int x1, x2;         // the tab on the register strip
    const char* topic;  // help topic
};
constexpr Tab_Entry Tabs[MAIN_TABS] = {
    {4, 59, "Rippen"},          {60, 115, "Beplankung"},     {116, 171, "Schnittgr_Gebr"},
    {172, 227, "Schnittgr_Trag"}, {228, 283, "Schnittgr_Ch"}, {284, 339, "Ausnutzungen"},
};

// The loop's own state while the sheet stands.
struct Main_Loop {
    int area = -1;
    int members[MAIN_TABS] = {};
    int radio_characteristic = 0;
    int radio_design = 0;
    int page_events = 0;
    int dx = 0, dy = 0;
    int shown = SHOWN_DESIGN;
    int last_mode = 0;  // input_mode after the last event
    // The sheet opened, or another tab was chosen (by Ctrl+PgDn, Ctrl+PgUp
    // or a click on it): the keyboard starts at the first control of its
    // page, or on the tab itself when the page has none.
    bool focus_first = false;
};

// The design table as entered, kept while the input is characteristic:
// switching back without any other change brings it back instead of the
// generated combinations.
struct Kept_Design_Table {
    bool valid = false;
    Combination_Table table;
    std::string text;  // the project file right after the switch
};
Kept_Design_Table Kept;

void Follow_Input_Mode(Main_Loop& loop) {
    Panel_Record& p = Panel_Data;
    const int mode = p.input_mode;
    if (mode == loop.last_mode) return;
    if (loop.last_mode == 0 && mode == 1) {
        Kept.table = p.design_table;
        Normalise_Panel_Data(Panel_Screens_Run());
        Kept.text = Project_File_Text(Panel_Data);
        Kept.valid = true;
    } else if (mode == 0 && Kept.valid) {
        p.input_mode = 1;
        Normalise_Panel_Data(Panel_Screens_Run());
        if (Project_File_Text(Panel_Data) == Kept.text) p.design_table = Kept.table;
        p.input_mode = 0;
        Kept.valid = false;
    }
    loop.last_mode = mode;
}

int Shown_From_Input_Mode() { return Panel_Data.input_mode != 0 ? SHOWN_CHARACTERISTIC : SHOWN_DESIGN; }

// Builds the page of Main_Tab. Tab 4 is built only while design loads are
// shown, tab 5 only while characteristic loads are; 0 when the page was not
// built.
int Build_Page(const Main_Loop& loop) {
    const int a = loop.area;
    switch (Main_Tab) {
        case 1: Draw_Ribs_Page(a, loop.dx, loop.dy, NPIXEL_X - 1, NPIXEL_Y - 1); return 1;
        case 2: Draw_Sheathing_Page(a, loop.dx, loop.dy, NPIXEL_X - 1, NPIXEL_Y - 1); return 1;
        case 3: Draw_SLS_Combinations_Page(a); return 1;
        case 4:
            if (loop.shown != SHOWN_DESIGN) return 0;
            Draw_ULS_Combinations_Page(a);
            return 1;
        case 5:
            if (loop.shown != SHOWN_CHARACTERISTIC) return 0;
            Draw_Characteristic_Loads_Page(a);
            return 1;
        case 6: Draw_Utilisation_Page(a, loop.dx, loop.dy, NPIXEL_X - 1, NPIXEL_Y - 1); return 1;
        default: return 0;
    }
}

void Build_Sheet(Main_Loop& loop) {
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Mat_Ensure_Lists();

    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 220, 1);
    pxFgc(GetRWBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The tab strip: 560 x 54 pixels of the bitmap from (6, 7), drawn at the
    // screen's corner; (219, 213, 203) is transparent.
    pxDrawPartialTransparentDIB(BUTTONS_BITMAP, 6, 7, 6 + 560 - 1, 7 + 54 - 1, 0, 0, 560 - 1, 54 - 1, 201, -1,
                                219, 213, 203);

    const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    for (int t = 0; t < MAIN_TABS; ++t)
        loop.members[t] = Add_Member_to_Register(reg, Tabs[t].x1, Tabs[t].x2, 1, MAIN_EVENT_TAB_BASE + t + 1);
    const int selected = Main_Tab >= 1 && Main_Tab <= MAIN_TABS ? Main_Tab : 1;
    Set_Selected_Register_Member(loop.members[selected - 1]);

    // The radio pair of the load input beside the tabs. The Tab order is the
    // order of adding: the tabs, the radio pair, the icon bar, the page.
    loop.radio_characteristic =
        Add_Alternativ_Button_to_PS(380, 7, &Panel_Data.input_mode, RADIO_BUTTON_LAYOUT, 1, 1, 1, 0);
    loop.radio_design = Add_Alternativ_Button_to_PS(380, 27, &Panel_Data.input_mode, RADIO_BUTTON_LAYOUT, 1, 1, 0, 0);

    Main_Iconbar.x1 = NPIXEL_X - ICONBAR_WIDTH;
    Main_Iconbar.x2 = NPIXEL_X - 6;
    const int bar_events = Add_Escape_Area_to_PS(Main_Iconbar.x1, Main_Iconbar.y1, Main_Iconbar.x2,
                                                 Main_Iconbar.y2, 0, MAIN_EVENT_ICONBAR);
    Set_Escape_Area_to_MouseMoveEvent(bar_events, 1);
    Set_Escape_Area_to_TabStop(bar_events, 1);
    // The page down to the status line when that stands below it.
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    const int page_bottom = Main_Status_Rect(NPIXEL_X, NPIXEL_Y, &sx1, &sy1, &sx2, &sy2) ? sy1 - 4 : NPIXEL_Y - 13;
    loop.page_events = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, page_bottom, 0, MAIN_EVENT_PAGE);
    Set_Escape_Area_to_MouseMoveEvent(loop.page_events, 1);
    Set_Escape_Area_to_TabStop(loop.page_events, 1);
    loop.area = Area_Create(9, 55, NPIXEL_X - 14, page_bottom, 0, 0);
    Area_Set_Activity(loop.area, 0);
    // Keys reach the loop wherever the pointer is (the page's hover tracking
    // ends on a key).
    Area_Set_Hover_Key_Exit(loop.area, 1);
    Set_KeyboardBreakEvent_to_PS(MAIN_EVENT_KEY);
    NAD_Startup_Stub();
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&loop.dx, &loop.dy);

    Main_Refresh_Annex();
    Normalise_Panel_Data(Panel_Screens_Run());
    loop.shown = Shown_From_Input_Mode();
    loop.last_mode = Panel_Data.input_mode;
    Kept.valid = false;
    Forget_Previous_Boards();
    Note_Boards();
}

// The status line (the editing loop's notices and the sheet's own), beside
// the radio labels up to the icon bar. Where the user cannot see the frame
// title, its first row ends in the mark of unsaved changes while there are
// some; the notices keep the rest.
void Draw_Status(const Main_Loop& loop) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Main_Status_Rect(NPIXEL_X, NPIXEL_Y, &x1, &y1, &x2, &y2);
    int mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    Main_Unsaved_Mark_Rect(NPIXEL_X, NPIXEL_Y, &mx1, &my1, &mx2, &my2);
    const bool mark = Main_Status_Shows_Unsaved();
    Area_Draw_Status_Line(loop.dx + x1, loop.dy + y1, loop.dx + (mark ? mx1 - 6 : x2), loop.dy + y2);
    if (!mark) return;
    const int keep = pxQFgc();
    pxFgc(GetRWBColor(-1));
    pxRect(loop.dx + mx1 - 5, loop.dy + y1, loop.dx + mx2, loop.dy + y2);
    Pop_RFont(FONT_STANDARD);
    pxFgc(BLACK_CI);
    pxText(loop.dx + mx1, loop.dy + my1 + 14, STATUS_UNSAVED_MARK, -1);
    Push_RFont();
    pxFgc(keep);
}

// The page's focus stays on a control that is there: when the control it
// was on is gone (a row deleted, a group folded), the page's last control
// takes it; a page left without controls hands it to its tab. No stop
// without the focus mark.
void Keep_Page_Focus(const Main_Loop& loop) {
    Area* a = Area_Get(loop.area);
    if (!a || a->focus <= 0 || Inquire_Focus_of_PS() != loop.page_events) return;
    const int n = Area_Focusable_Count(loop.area);
    if (a->focus <= n) return;
    if (n == 0) {
        Set_Focus_to_Item_of_PS(loop.members[Main_Tab - 1]);
        return;
    }
    a->focus = n;
    Area_Redraw(loop.area);
}

// After a value of the page changed: the dialogs the sheathing page asked
// for, then the page once more (tabs 4 and 5 only in their mode; a page not
// built turns the shown mode the other way).
void After_Page_Change(Main_Loop& loop) {
    if (Free_Material_Request == FREE_MATERIAL_REQUEST_SHEATHING_1)
        Free_Material_Dialog(&Panel_Data, 0);
    else if (Free_Material_Request == FREE_MATERIAL_REQUEST_SHEATHING_2)
        Free_Material_Dialog(&Panel_Data, 1);
    Free_Material_Request = 0;
    if (Fastener_Request[0] == FASTENER_REQUEST_SHEATHING_1) {
        Fastener_Dialog(&Panel_Data, 0);
        Fastener_Request[0] = 0;
    }
    if (Fastener_Request[1] == FASTENER_REQUEST_SHEATHING_2) {
        Fastener_Dialog(&Panel_Data, 1);
        Fastener_Request[1] = 0;
    }
    Normalise_Panel_Data(Panel_Screens_Run());
    const int built = Build_Page(loop);
    Keep_Page_Focus(loop);
    if (!built && Main_Tab == 4) loop.shown = SHOWN_CHARACTERISTIC;
    if (!built && Main_Tab == 5) loop.shown = SHOWN_DESIGN;
}

// A class entered on the ribs or the sheathing page has put a sheathing in
// a lower service class than the ribs and chords (the rule of the core,
// Sheathing_Class_Below_Frame): the user is asked whether the board takes
// the frame's class (Ja, the default) or keeps its own (Nein; the output
// list names it). A board whose material is not meant for the frame's
// class keeps its own, and the status line says why.
void Ask_Board_Classes() {
    Panel_Record& p = Panel_Data;
    const unsigned frame = p.fastener_codes.rib_service_class;
    std::string lines[2];
    bool ask = false;
    for (int s = 0; s < 2; ++s) {
        if (Classes.below[s] || !Sheathing_Class_Below_Frame(p, s)) continue;
        const unsigned board = p.fastener_codes.sheathing_service_class[s];
        const int material = p.sheathing_ints.sheathing_material[s];
        if (Vm_Is_Board_Material(material) && frame > 2) {
            Main_Set_Status(("Beplankung " + std::to_string(s + 1) + " bleibt in Nutzungsklasse " +
                             std::to_string(board) + ": " + Str_Trim(Mat_Get_Grade_Name(material, -1)) +
                             " ist für Nutzungsklasse 3 nicht vorgesehen (Rippen und Gurte: 3)."_cp)
                                .c_str());
            continue;
        }
        lines[s] = "Beplankung " + std::to_string(s + 1) + ": Nutzungsklasse " + std::to_string(board) +
                   ", Rippen und Gurte: Nutzungsklasse " + std::to_string(frame) + ".";
        ask = true;
    }
    if (!ask) return;
    Init_Message();
    Set_Message_Title("Nutzungsklasse der Beplankung");
    for (const std::string& line : lines)
        if (!line.empty()) Fill_Message(line.c_str());
    Fill_Message("Die Beplankung hat eine eigene Nutzungsklasse. Liegt sie unter der");
    Fill_Message("des Rahmens, gelten k_mod und k_def der Platte für ein trockeneres Klima."_cp);
    Fill_Message(("Beplankung in Nutzungsklasse " + std::to_string(frame) + " setzen?").c_str());
    Fill_Message("(Nein: die Beplankung behält ihre Klasse, die Ausgabeliste nennt sie.)"_cp);
    const int yes = Answer_is_Yes(1);
    for (int s = 0; s < 2; ++s) {
        if (lines[s].empty()) continue;
        if (yes)
            p.fastener_codes.sheathing_service_class[s] = frame;
        else
            Main_Set_Status(("Beplankung " + std::to_string(s + 1) + " bleibt in Nutzungsklasse " +
                             std::to_string(p.fastener_codes.sheathing_service_class[s]) +
                             ", unter der von Rippen und Gurten (" + std::to_string(frame) + ").")
                                .c_str());
    }
}

// The output list, then its viewer or printer: read and laid out once,
// page 1 shown first; when the analysis failed, a message box says why (a
// failed write has said so itself).
void Output_List(int print) {
    const int code = Preview_Output_List(print);
    if (code > 0) Draw_Error_Box(-1, 0, 0, code);
}

// "sichern": the project file, and the status line says so.
void Save_Project() {
    if (Write_Data_File(Panel_Screens_Run(), 0) == 0) {
        Main_Mark_Saved();
        // A confirmation, not a warning: drawn in green.
        Area_Set_Confirmation("Der aktuelle Datenzustand wurde gesichert.");
    }
}

// A key the sheet handed to the loop (handed, with the count of keys taken
// then) and nothing used: F1 opens the help of the current tab, Ctrl+S
// saves, Ctrl+PgDn and Ctrl+PgUp switch the tabs; any other key is taken away unused, so that it cannot act later in
// another sheet. A key used by the page, and every key after it, stays for
// the next edit.
void Take_Key(Main_Loop& loop, int handed, long taken_before) {
    // The page's controls used it (an edit took it and what followed): a
    // key in the buffer now is the user's next one.
    if (Wt_Keys_Taken() != taken_before || Wt_Buffered_Key() != handed) return;
    const int key = getkey();
    if (key == RWB_KEY_F1) Helpview(Main_Help_Topic(Main_Tab));
    else if (key == KEY_CTRL_S) Save_Project();
    else if (key == RWB_KEY_CTRL_PGDN || key == RWB_KEY_CTRL_PGUP) {
        // The next or the previous tab, round; the keyboard starts at the
        // page's first control.
        Main_Tab = (Main_Tab - 1 + (key == RWB_KEY_CTRL_PGDN ? 1 : MAIN_TABS - 1)) % MAIN_TABS + 1;
        Set_Selected_Register_Member(loop.members[Main_Tab - 1]);
        loop.focus_first = true;
    }
}

// The icon pressed (by the pointer or the keyboard); 1 when the user ended
// editing.
int Run_Icon(int icon) {
    switch (icon) {
        case MAIN_ICON_ANNEX:
            NAD_Selection_Sheet();
            // The chosen annex counts until the next event's refresh.
            Refresh_Annex_EC5(Panel_Data);
            return 0;
        case MAIN_ICON_PRINT_SETTINGS: Print_Settings_Sheet(); return 0;
        case MAIN_ICON_PREVIEW: Output_List(0); return 0;
        case MAIN_ICON_PRINT: Output_List(1); return 0;
        case MAIN_ICON_PLANS: Env_Edit_Plan(Panel_Screens_Run().identity.component_id); return 0;
        case MAIN_ICON_SAVE: Save_Project(); return 0;
        case MAIN_ICON_HELP: Helpview(Main_Help_Topic(Main_Tab)); return 0;
        case MAIN_ICON_END: {
            // Nothing to lose: the finish sheet is not needed.
            if (!Main_Unsaved_Changes()) return 1;
            const int answer = Main_Ask_Save();
            // Closing the frame saves nothing, whatever the sheet showed.
            if (Wt_Frame_Closed()) return 1;
            if (answer < 0) return 0;
            // A project file that could not be written keeps the user in the
            // sheet (the message said so): ending now would lose the input.
            if (answer == 1 && Write_Data_File(Panel_Screens_Run(), 0) != 0) return 0;
            return 1;
        }
        default: return 0;
    }
}

// The load tab of the other input mode: a line that says why it is empty.
void Draw_Other_Mode_Note(int area, int tab) {
    Area_Clear(area);
    if (tab == 4 || tab == 5)
        Area_Add_Text(area, 20, 30,
                      tab == 4 ? "Die Lasten werden charakteristisch eingegeben. Für Bemessungslasten oben "
                                 "\"Bemessungslasten eingeben\" wählen."_cp
                               : "Die Lasten werden als Bemessungswerte eingegeben. Für charakteristische Lasten "
                                 "oben \"Charakteristische Lasten eingeben\" wählen."_cp,
                      FONT_STANDARD, BLACK_CI, 0);
    Area_Update(area);
}

}  // namespace

Iconbar Main_Iconbar = {ICON_COUNT, 0, 3, 0, 42, BUTTONS_BITMAP, Main_Icons};

int Main_Status_Rect(int width, int height, int* x1, int* y1, int* x2, int* y2) {
    const int right = width - ICONBAR_WIDTH - 8;
    if (right - STATUS_X >= STATUS_MIN_WIDTH) {
        *x1 = STATUS_X;
        *y1 = 4;
        *x2 = right;
        *y2 = 48;
        return 0;
    }
    *x1 = 9;
    *y1 = height - 8 - STATUS_BELOW_HEIGHT;
    *x2 = width - 14;
    *y2 = height - 8;
    return 1;
}

void Main_Unsaved_Mark_Rect(int width, int height, int* x1, int* y1, int* x2, int* y2) {
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    Main_Status_Rect(width, height, &sx1, &sy1, &sx2, &sy2);
    *x1 = sx2 - STATUS_UNSAVED_MARK_WIDTH;
    *y1 = sy1;
    *x2 = sx2;
    *y2 = std::min(sy2, sy1 + 16);
}

const char* Main_Status_Unsaved_Mark() { return STATUS_UNSAVED_MARK; }

int Main_Status_Shows_Unsaved() { return !Wt_Frame_Shows_Title() && Main_Unsaved_Changes(); }

const char* Main_Help_Topic(int tab) {
    if (tab < 1 || tab > MAIN_TABS) return "Allgemeines";
    return Tabs[tab - 1].topic;
}

void Main_Refresh_Annex() {
    if (Panel_Data.header.annex_mode == 1) {
        Main_Icons[0].state = 1;
        Refresh_Annex_EC5(Panel_Data);
    } else {
        Main_Icons[0].state = -1;
        Vm_Annex_EC5 = nullptr;
    }
}

void Main_Set_Status(const char* text) { Area_Set_Status(text); }

const char* Main_Status() { return Area_Status(); }

void Main_Mark_Saved() {
    // Compared as Main_Unsaved_Changes makes it: after the normalisation.
    Normalise_Panel_Data(Panel_Screens_Run());
    Saved_Text = Project_File_Text(Panel_Data);
    Saved_Text_Set = true;
}

int Main_Unsaved_Changes() {
    Normalise_Panel_Data(Panel_Screens_Run());
    return !Saved_Text_Set || Project_File_Text(Panel_Data) != Saved_Text;
}

int Main_Close_Drops() { return Wt_Close_Drops_Note() ? 1 : 0; }

int Main_Ask_Save() {
    Init_Message();
    Set_Message_Title("BEARBEITUNG BEENDEN");
    // A dialog whose entries the close drops has noted so (closenote.h).
    const Wt_Close_Note* drops = Wt_Close_Drops_Note();
    if (drops) {
        const std::string dropped =
            "Die Eingaben in \"" + drops->title + "\" sind unvollständig und werden verworfen."_cp;
        Fill_Message(dropped.c_str());
        if (!drops->reason.empty()) Fill_Message(drops->reason.c_str());
        if (!drops->kept.empty()) Fill_Message(drops->kept.c_str());
    }
    Fill_Message("Bearbeitungszustand speichern?");
    if (drops)
        Fill_Message(("(Schließfeld oder Esc: zurück zu \""_cp + drops->title + "\")").c_str());
    else
        Fill_Message("(Schließfeld oder Esc: zurück zum Programm)"_cp);
    const int answer = Answer_Yes_No_Back(1);
    return answer < 0 ? -1 : (answer != 0 ? 1 : 0);
}

void Main_Show_Unsaved_Mark() {
    // The title as the start-up set it, without a mark of an earlier call.
    std::string title = RWB_Frame_Title();
    if (title.rfind(UNSAVED_MARK, 0) == 0) title.erase(0, std::strlen(UNSAVED_MARK));
    if (Main_Unsaved_Changes()) title = UNSAVED_MARK + title;
    if (title != RWB_Frame_Title()) RWBSetFrameTitle(title.c_str());
}

void Main_Prop_Sheet() {
    Main_Loop loop;
    // A hint left from an earlier sheet goes before the screen is filled.
    Iconbar_Hide_Focus_Hint();
    Build_Sheet(loop);
    // From the start the first control of the page takes the keys, framed:
    // nothing typed before the first click or Tab is lost.
    loop.focus_first = true;
    for (;;) {
        // The focused icon's hint goes before the page is drawn anew: taken
        // away later it would bring back pixels of the page before.
        Iconbar_Hide_Focus_Hint();
        Iconbar_Draw(&Main_Iconbar);
        Area_Set_Activity(loop.area, 1);
        Area_Clear(loop.area);
        Change_Activity_PS(loop.page_events, 1);
        // The page's first control takes the focus as the page is drawn.
        if (loop.focus_first) {
            Set_Focus_to_Item_of_PS(loop.page_events);
            if (Area* a = Area_Get(loop.area)) a->focus = 1;
        }
        // A page not built is empty on the screen as well, saying why.
        if (!Build_Page(loop)) Draw_Other_Mode_Note(loop.area, Main_Tab);
        // A page without controls (the results, the note of the other
        // input): the tab keeps the focus, where the arrows and Ctrl+PgDn
        // go on.
        if (loop.focus_first && Area_Focusable_Count(loop.area) == 0) {
            Set_Focus_to_Item_of_PS(loop.members[Main_Tab - 1]);
            if (Area* a = Area_Get(loop.area)) a->focus = 0;
        }
        loop.focus_first = false;
        Keep_Page_Focus(loop);
        Draw_Funny_Text_to_PS(loop.dx + 400, loop.dy + 18, "Charakteristische Lasten eingeben", FONT_STANDARD, 2);
        Draw_Funny_Text_to_PS(loop.dx + 400, loop.dy + 38, "Bemessungslasten eingeben", FONT_STANDARD, 2);
        Draw_Status(loop);
        // The focused icon's name over the page drawn anew.
        Iconbar_Show_Focus_Hint(&Main_Iconbar);
        Main_Show_Unsaved_Mark();
        loop.shown = Shown_From_Input_Mode();
        Change_Activity_PS(loop.radio_characteristic, 1);
        Change_Activity_PS(loop.radio_design, 1);

        // A preview closed before its set was in place: the set is finished
        // between the user's events, and the status line says when.
        if (Oli_View_Finishing_Pending()) Set_Idle_Code_to_PS(MAIN_EVENT_IDLE);
        Note_Boards();
        int event = Edit_Prop_Sheet();
        while (event == MAIN_EVENT_IDLE) {
            if (!Oli_View_Poll_Finishing(FINISHING_POLL_MS)) {
                Set_Idle_Code_to_PS(-1);
                Draw_Status(loop);
                pxFlsh();
            }
            event = Edit_Prop_Sheet();
        }
        // The frame was closed while the process goes on: the close handler
        // has taken the sheets down; nothing is saved.
        if (Wt_Frame_Closed()) break;
        // A key the sheet handed over (it waits in the buffer); keys typed
        // ahead are not read yet and stay for the next edit.
        const int handed_key = !M_LEFT ? Wt_Buffered_Key() : -1;
        const long keys_taken = Wt_Keys_Taken();
        Main_Refresh_Annex();
        Follow_Input_Mode(loop);
        Normalise_Panel_Data(Panel_Screens_Run());
        if (event > MAIN_EVENT_TAB_BASE && event <= MAIN_EVENT_TAB_BASE + MAIN_TABS) {
            Main_Tab = event - MAIN_EVENT_TAB_BASE;
            // Another page: the keyboard starts again at its first control.
            loop.focus_first = true;
        } else if (event == MAIN_EVENT_ICONBAR) {
            // A key for the icon bar (it has the focus), else the pointer
            // over it.
            const int icon = !M_LEFT && hitkey() >= 0 ? Iconbar_Handle_Key(&Main_Iconbar) : Iconbar_Run(&Main_Iconbar);
            if (icon > 0 && Run_Icon(icon)) break;
        } else if (event == MAIN_EVENT_PAGE || event == MAIN_EVENT_KEY) {
            // Keys reach the page's controls wherever the pointer is.
            const bool key = !M_LEFT && hitkey() >= 0;
            const int keyed = key ? Area_Handle_Key(loop.area) : -1;
            if (keyed > 0 || (keyed < 0 && event == MAIN_EVENT_PAGE && Area_Handle_Event(loop.area) != 0)) {
                if (Main_Tab == 1) Ribs_Page_Follow_Material_Change();
                Normalise_Panel_Data(Panel_Screens_Run());
                Ask_Board_Classes();
                After_Page_Change(loop);
            }
        }
        if (handed_key >= 0) Take_Key(loop, handed_key, keys_taken);
    }
    // "Ende" while a preview's set is being finished: it is finished first.
    Oli_View_Finish_Pending();
    Area_Delete(loop.area);
    // After a close the close handler has taken the sheets down already.
    if (!Wt_Frame_Closed()) Undefine_Prop_Sheet();
}
