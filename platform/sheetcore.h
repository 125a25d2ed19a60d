// The store behind the property sheets: the stack of open sheets, the items
// they hold, and the drawing of sheet frames, 3-D edges and the symbolic
// button pictures. Only the sheet files of the layer include this header.
#pragma once
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/focusmark.h"
#include "platform/fontcodes.h"
#include "platform/propsheet.h"

// A code that is not set.
inline constexpr int SHEET_NO_CODE = INT_MIN;

enum Sheet_Item_Kind {
    SI_BUTTON,
    SI_HELP,
    SI_ESCAPE,
    SI_FLOAT,
    SI_TEXT,
    SI_TOGGLE,
    SI_RADIO,
    SI_LIST,
    SI_REGISTER,
    SI_MEMBER,
    SI_AREA,
    SI_VSLIDER,
    SI_HSLIDER,
    SI_TABLE,
};

struct Table_Column {
    bool is_text = false;
    int width = 8;  // characters
    std::string format = "%g";
    std::string header;
    int code = SHEET_NO_CODE;
    std::vector<double> values;
    std::vector<std::string> texts;
};

struct Sheet_Item {
    int handle = 0;
    int sheet = -1;  // index in the sheet stack; -1 once removed
    Sheet_Item_Kind kind = SI_BUTTON;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle when added
    int base_dx = 0, base_dy = 0;         // the sheet's displacement then
    int code = 0;
    int activity = 1;  // 1 usable, -1 greyed, 0 hidden
    // Buttons
    int frame = 1;
    std::string text;
    const RWB_Image* picture = nullptr;
    int action_state = 1;
    std::string comment;
    std::vector<std::uint8_t> face;  // snapped face, (x2-x1-3) x (y2-y1-3)
    int text_colour = -7;
    int face_colour = -5;
    const char* connected = nullptr;  // connected text drawn beside the button
    int connected_font = FONT_STANDARD;
    int connected_colour = -9;
    int connected_ground = -1;
    int html_style = 0;
    // Help
    std::string key;
    // Escape areas
    int move_events = 0;
    int frame_flag = 0;
    int tab_stop = 0;  // a stop of the sheet's Tab order
    // A stop of its own (a list its sheet works with keys): the focus mark
    // goes round this box, given as the item's rectangle is.
    bool own_frame = false;
    int frame_x1 = 0, frame_y1 = 0, frame_x2 = 0, frame_y2 = 0;
    // Fields
    double* value = nullptr;
    std::string format;
    int width = 0;  // characters shown
    bool has_step = false;
    double step_min = 0, step = 1, step_max = 0;
    char* buffer = nullptr;
    int capacity = 0;  // characters a text field holds
    // Toggles and radio buttons
    int* variable = nullptr;
    int on_value = 1;
    std::string label;
    // String lists
    int* position = nullptr;
    int rows = 0;
    int list_capacity = 0;
    int first_row = 0;
    std::vector<std::string> entries;
    std::vector<int> colours;
    // Registers and members
    int tab_bottom = 0;
    int selected = 0;    // register: handle of the selected member
    int owner = 0;       // member: its register; slider: its area
    // Scrollable areas
    RWB_Area_Callback callback = nullptr;
    void* record = nullptr;
    int scroll_x = 0, scroll_y = 0;
    int content_w = 0, content_h = 0;
    int vslider = 0, hslider = 0;
    double speed = 0.1;
    // Tables
    std::vector<Table_Column> columns;
    int row_count = 0;
};

struct Sheet_Decoration {
    int kind = 0;  // 1 text, 2 line, 3 area
    int style = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // as drawn
    int base_dx = 0, base_dy = 0;         // the sheet's displacement then
    int font = 0;
    std::string text;
};

struct Sheet {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // as defined
    std::string title;
    int framed = 1;
    int style = 0;
    int capacity = 0;
    int counted = 0;
    int mode = 1;
    bool active = false;
    bool saved = false;  // the screen under it is saved
    int save_x1 = 0, save_y1 = 0, save_x2 = 0, save_y2 = 0;
    int dx = 0, dy = 0;
    int* bind_dx = nullptr;
    int* bind_dy = nullptr;
    int break_code = SHEET_NO_CODE;
    int ok_code = SHEET_NO_CODE;
    int shortkey_ok_code = SHEET_NO_CODE;
    int move_code = SHEET_NO_CODE;
    int key_code = SHEET_NO_CODE;
    int outside_code = SHEET_NO_CODE;
    int idle_code = SHEET_NO_CODE;  // returned when no input waits (Set_Idle_Code_to_PS)
    int close_code = SHEET_NO_CODE;  // returned when the frame is to close (Set_Close_Takes_Code_to_PS)
    int text_field = 0;              // the field the sheet is for (Set_Text_Field_Purpose_of_PS)
    bool text_field_opens = false;   // its edit opens at the next edit of the sheet
    int forced_item = 0;
    int marked_item = 0;
    bool float_auto = false;
    std::vector<Sheet_Decoration> decorations;
    // The keyboard focus: the item's handle (0 none); set when Tab led into
    // an escape area whose controls have not yet taken it.
    int focus = 0;
    bool focus_entered = false;
    // The mark drawn for the focus and the pixels under it.
    Focus_Mark focus_mark;
    // The marks of the sheets under it, taken away while it is open (see
    // Focus_Marks_Take_All): back when it closes.
    std::vector<Focus_Mark::Pixel> marks_under;
};

// ---- Store ---------------------------------------------------------------------
std::vector<Sheet>& Sheets();
// The innermost sheet, or none.
Sheet* Top_Sheet();
int Top_Sheet_Index();
// The item of a handle that still belongs to an open sheet, or none.
Sheet_Item* Find_Item(int handle);
// The items of the open sheets by handle (in the order they were added;
// handles are never given out twice).
std::map<int, Sheet_Item>& Items();
// Forgets the items of a sheet (when it is removed).
void Drop_Items(int sheet_index);
// Adds an item to the innermost sheet. Counted items use the sheet's declared
// capacity: beyond it the item is refused with a console line naming the
// call, and none is returned. Without a sheet the same.
Sheet_Item* New_Item(Sheet_Item_Kind kind, bool counted, const char* caller);

// Screen rectangle of an item (its definition moved by the sheet's
// displacement), and of a sheet.
void Item_Rect(const Sheet_Item& it, int* x1, int* y1, int* x2, int* y2);
void Sheet_Rect(const Sheet& s, int* x1, int* y1, int* x2, int* y2);
bool Inside(int x, int y, int x1, int y1, int x2, int y2);

// ---- Drawing -------------------------------------------------------------------
// 3-D edges: raised (light top and left, dark bottom and right) or sunken,
// one or two pixels wide.
void Draw_Edge(int x1, int y1, int x2, int y2, bool raised, int width);
// A sheet body: background, frame, title bar with the title (framed sheets).
void Draw_Sheet_Body(const Sheet& s);
// Height of the title bar of framed sheets; the close box lies in it.
inline constexpr int SHEET_TITLE_HEIGHT = 24;
void Close_Box_Rect(const Sheet& s, int* x1, int* y1, int* x2, int* y2);
// Draws the close box of a framed sheet.
void Draw_Close_Box(const Sheet& s);
// Draws a symbolic picture (or a monochrome raster) into the rectangle,
// centred; greyed draws it in the disabled colour.
void Draw_Symbol(const RWB_Image* image, int x1, int y1, int x2, int y2, bool greyed);
// Redraws everything of the sheet: body, decorations and items.
void Redraw_Sheet(int index);
// Draws one decoration moved by the sheet's displacement.
void Draw_Decoration(const Sheet& s, const Sheet_Decoration& d);
