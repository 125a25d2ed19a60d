// Scrollable view areas: the table of 20 areas of a property sheet, their
// typed items bound to the caller's variables, building a page (clear,
// append, publish), the content extent and the remembered scroll position.
#pragma once
#include "platform/fontcodes.h"
#include "support/choice_entry.h"

constexpr int AREA_COUNT = 20;
constexpr int AREA_HANDLE_FREE = -1;
constexpr int AREA_HANDLE_RESERVED = 9999;

// Item kinds.
enum {
    AREA_TEXT = 1,
    AREA_LINE = 2,
    AREA_BITMAP = 3,
    AREA_USER_DRAWING = 4,
    AREA_MASK = 5,
    AREA_BOXED_TEXT = 6,
    AREA_CHECK_BOX = 7,
    AREA_RADIO_BUTTON = 8,
    AREA_LIST_ENTRY = 9,
    AREA_NUMBER_FIELD = 10,
    AREA_RECTANGLE = 11,
    AREA_CLICK_AREA = 12,
    AREA_MARKER = 13,
    AREA_IMAGE = 14,
    AREA_TEXT_FIELD = 15,
    AREA_CHOICE_FIELD = 16,
    AREA_PICTURE_CHOICE = 17,
    AREA_BITMAP_BUTTON = 18,
    AREA_TEXT_EDITOR = 19,
};

// Flag bits above the window library's font code.
constexpr int AREA_FONT_BOLD = FONT_FLAG_BOLD;
constexpr int AREA_FONT_SHADED = FONT_FLAG_SHADED;
constexpr int AREA_FONT_SHADED_LIGHT = FONT_FLAG_SHADED_LIGHT;
constexpr int AREA_FONT_FIELD = 0x1000;          // removed by number and text fields
constexpr int AREA_FONT_STANDARD = FONT_STANDARD;

// The most characters a text field may hold (its editing buffer has 512).
constexpr int AREA_TEXT_FIELD_MAX = 511;

// A one-bit picture: rows of bits, most significant bit leftmost.
struct Area_Mask {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char* bits;
};

// One entry of a choice list, Area_Choice_Entry, is defined below the
// toolkit (support/choice_entry.h), so that the catalogues fill lists
// without the screen.

struct Area_Item;

// State of a multi-line text editor item, created when the item is appended.
struct Area_Editor {
    int line_capacity;     // 50 at creation
    int line_count;        // line starts laid out
    int cursor_mark_x;     // where the cursor line was drawn; x 0 = not drawn
    int cursor_mark_y;
    int box_x1, box_y1, box_x2, box_y2;  // screen box while edited
    int font;              // 4099 at creation; 0 = fixed cells of 8 pixels
    int background;
    int text_colour;
    int capacity;          // the buffer holds capacity + 1 bytes
    int length;
    int last_visible_line;
    int first_visible_line;
    char** line_starts;
    char* cursor;
    char* text;
    char* selection_start;
    char* selection_end;
    Area_Item* owner;
};

// Caller-drawn box: screen corners and the caller's data.
typedef void (*Area_Draw_Function)(int x1, int y1, int x2, int y2, void* data);
// Called after the user changed a bound value: number fields pass their
// double, check boxes, radio buttons and choices the new value of their int.
typedef void (*Area_Number_Callback)(double* value);
typedef void (*Area_Int_Callback)(int value);

// One item. Coordinates are content pixels (before scrolling); for texts y is
// the baseline. Which fields a kind uses is listed at each Area_Add_* below.
struct Area_Item {
    int kind;
    int value;
    int font;
    int extra;
    int x, y, x2, y2;
    int flags;
    int* state;
    int* enabled;
    double* number;
    char* text;
    char* text2;
    Area_Draw_Function draw;
    Area_Int_Callback on_change;
    Area_Number_Callback on_number_change;
    void* data;                        // 4 caller data, 5 Area_Mask*, 7/8 on image, 15/19 unkept bytes
    void* data2;                       // 7/8 off image, 14 image, 19 Area_Editor*
    int value2;                        // 9 the entry's value, 12 the value stored
    int* target;                       // 9 the selection int, 12 the target int
    const Area_Choice_Entry* entries;  // 16
    Area_Item* next;
};

struct Area {
    int x1, y1, x2, y2;  // visible rectangle in sheet coordinates (after sliders)
    int background;
    int frame_flag;
    int content_width, content_height;
    int scroll_x, scroll_y;  // remembered offsets
    int handle;              // -1 free, 9999 reserved, else the sheet's handle
    int vslider;  // the sheet's slider handles, 0 when absent
    int hslider;
    int active;
    int hover_key_exit;
    int hover_right_exit;
    int* hover_stop;
    int hover_region;
    int hover_x1, hover_y1, hover_x2, hover_y2;
    int esc_value;
    int* esc_target;
    int enter_value;
    int* enter_target;
    int f1_value;
    int focus;  // keyboard focus: the focusable item's place from 1, 0 none
    int* f1_target;
    Area_Item* first;
    Area_Item* last;
};

// Whether the area is attached to a scrollable area of the sheet (holds a
// handle that is neither none nor the reservation mark).
bool Area_Attached(const Area* a);

// The record of an area that is in use or reserved, else null.
Area* Area_Get(int area);

// The user's short-key settings, read at the first Area_Create:
// 0 Esc, 1 Enter, 2 F1, 3 jump. Area_Any_Short_Key: one of the four is on.
enum { AREA_KEY_ESC = 0, AREA_KEY_ENTER = 1, AREA_KEY_F1 = 2, AREA_KEY_JUMP = 3 };
int Area_Short_Key_Setting(int which);
int Area_Any_Short_Key();

// Life cycle.
int Area_Create(int x1, int y1, int x2, int y2, int with_horizontal_slider, int with_vertical_slider);
int Area_Reserve();
void Area_Attach(int area, int x1, int y1, int x2, int y2, int with_horizontal_slider,
                 int with_vertical_slider);
void Area_Update(int area);
void Area_Clear(int area);
void Area_Delete(int area);
void Area_Delete_All();
// Forgets what the areas looked up once per run, the default background's
// colour index and the short-key settings: the next area looks them up anew
// in the palette and the settings as they are then. For a test whose screen
// was started anew (a new palette) or that starts over.
void Area_Forget_Lookups();
// Corners in screen pixels.
void Area_Reshape(int area, int x1, int y1, int x2, int y2);
void Area_Set_Activity(int area, int state);
void Area_Set_Background(int area, int colour);
int Area_Get_Background(int area);  // -1 for a bad number or a free slot
void Area_Set_Frameflag(int area, int flag);
void Area_Set_Break_Key(int area, int value, int* target);
void Area_Set_Ok_Key(int area, int value, int* target);
void Area_Set_Help_Key(int area, int value, int* target);

// Scrolling and geometry. Offsets set here take effect at the next Area_Update.
void Area_Set_Scroll_Fraction(int area, double fx, double fy);
void Area_Get_Scroll_Fraction(int area, double* fx, double* fy);
// Moves by dx, dy, clamped to the content; dx, dy become the movement made.
void Area_Scroll_By(int area, int* dx, int* dy);
// The sheet's current offsets (the remembered ones while not attached).
void Area_Inquire_Scroll(int area, int* x, int* y);
// Remembers the sheet's current offsets.
void Area_Save_Scroll(int area);
void Area_Get_Screen_Origin(int area, int* x, int* y);
void Area_Get_Visible_Size(int area, int* w, int* h);
void Area_Get_Extent(int area, int* w, int* h);
// Width in pixels of the first n characters in the current font.
int Area_Text_Width(const char* text, int n);
// Width of a text in a font code (flag bits removed), the font left as it was.
int Area_Text_Width_In_Font(const char* text, int font);
// Width of a character cell of font 0: the pixels per character of a choice field.
int Area_Cell_Width();

// Appending items. Each returns 1 when the item was appended, 0 when the
// area is not usable or a bound variable the item needs is null.
// Grows the content extent; "font" may carry the flag bits above.
Area_Item* Area_Append_Item(int area, int kind);
// alignment 1: the text ends at x; else it starts there.
int Area_Add_Text(int area, int x, int y, const char* text, int font, int colour, int alignment);
int Area_Add_Line(int area, int x1, int y1, int x2, int y2, int colour);
int Area_Add_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int transparent);
int Area_Add_User_Drawing(int area, int x1, int y1, int x2, int y2, void* data,
                          Area_Draw_Function draw);
int Area_Add_Mask(int area, int x, int y, const Area_Mask* mask, int colour);
// angle 90, 180 or 270; any other value draws horizontally.
int Area_Add_Boxed_Text(int area, int x, int y, const char* text, int font, int colour, int angle);
int Area_Add_Check_Box(int area, int x, int y, const char* text, int font, int colour, int* state,
                       int* enabled);
int Area_Add_Radio_Button(int area, int x, int y, const char* text, int font, int colour,
                          int own_value, int* state, int* enabled);
int Area_Add_List_Entry(int area, int x, int y, const char* text, int font, int colour,
                        int alignment, int highlight, int value, int* selection);
int Area_Add_Number_Field(int area, int x, int y, double* number, const char* format, int font,
                          int colour, int* enabled);
int Area_Add_Rectangle(int area, int x1, int y1, int x2, int y2, int colour);
int Area_Add_Click_Area(int area, int x1, int y1, int x2, int y2, int value, int* target);
int Area_Add_Marker(int area, int key);
int Area_Add_Image(int area, const void* image, int x1, int y1, int x2, int y2, int colour);
// The caller's buffer is edited in place; its capacity is its length now.
// The edit works on the text without the blanks that pad its end and, when
// taken, stores it so; a character past the capacity, or a text longer
// than it, is told in the editor's note (platform/shortedit.h).
int Area_Add_Text_Field(int area, int x, int y, char* text, int font, int colour, int* enabled);
int Area_Add_Choice_Field(int area, int x, int y, const Area_Choice_Entry* entries, int font,
                          int width_chars, int count, int* selected, int* enabled);
int Area_Add_Picture_Choice(int area, int x, int y, const char* strip, int picture_width,
                            int picture_height, int count, int caller_value, int* selected,
                            int* enabled);
int Area_Add_Bitmap_Button(int area, int x, int y, int width, int height, const char* strip,
                           int row_y, int transparent, int cursor, const char* hover_text,
                           int value, int* target, int* enabled);
int Area_Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* text, int capacity,
                         int text_colour, int background, int frame_flag, int* enabled);

// Changing the last appended item; nothing when it is of another kind.
void Area_Pin_Last_Bitmap(int area);
void Area_Set_Check_Images(int area, const void* on_image, const void* off_image);
void Area_Set_Click_Cursor(int area, int shape);
void Area_Set_Click_Hint(int area, const char* text, int font, int colour, int flag);
// The last click area becomes a stop of the keyboard's Tab order: with the
// focus on it, Space or Enter act as a click.
void Area_Set_Click_Tab_Stop(int area);
void Area_Set_Text_Field_Width(int area, int characters);
void Area_Set_Inactive_Text(int area, const char* text);
void Area_Set_Change_Callback(int area, Area_Number_Callback function);  // number fields
void Area_Set_Change_Callback(int area, Area_Int_Callback function);     // 7, 8, 16, 17
void Area_Set_Editor_Font(int area, int font);
// The last text field or multi-line editor refuses typed (and pasted)
// bytes of the set (NUL-ended; NULL: none) with a note under its box: the
// characters the file that keeps its text cannot hold. The set is kept by
// pointer (in the item's data) and must outlive the item.
void Area_Set_Unkept_Bytes(int area, const char* bytes);

// Frees the first marker with the key and every item after it.
void Area_Remove_From_Marker(int area, int key);

// Hover settings (used by the hover tracking). A waiting key ends the
// tracking whatever the key exit says.
void Area_Set_Hover_Key_Exit(int area, int flag);
void Area_Set_Hover_Right_Exit(int area, int flag);
void Area_Set_Hover_Stop_Flag(int area, int* stop);
void Area_Set_Hover_Region(int area, int x1, int y1, int x2, int y2);
