// Pop-up lists of the choice fields and picture choices of an area: a modal
// list beside the field that follows the mouse, scrolls with the wheel, the
// arrow keys and its scroll bar, and stores the chosen index.
#pragma once

struct Area_Item;

// Geometry and position of an open list.
struct Popup_State {
    int L, T, R, B;  // the list on the screen
    int n;           // entries
    int r;           // visible rows
    int c;           // highlighted entry
    int f;           // first visible entry
    int t;           // thumb length, 0 = no scroll bar
    int o;           // thumb offset
    float s;         // pixels per scrolled row
    int pitch;       // row pitch
    int picture;     // 1 for a picture list
    int hot;         // picture list: the pointer is over the list
};

// Choice field (kind 16); X, Y = the field's text position on the screen.
// 1 when the list was left with Enter, Tab or Shift+Tab (each takes the
// highlighted entry; LAST_SHEET_EDIT_KEY says which), else 0. The pointer
// is never moved.
int Popup_Choice_List(int X, int Y, Area_Item* item);
// Picture choice (kind 17); X, Y = the field's top-left corner on the
// screen, area_top and area_bottom the area's screen limits.
int Popup_Picture_List(int area_top, int area_bottom, int X, int Y, Area_Item* item);
// Draw an open list with its current c, f, t and o.
void Popup_Draw_Choice_List(const Popup_State* list, int X, const Area_Item* item);
void Popup_Draw_Picture_List(const Popup_State* list, const Area_Item* item);

// The geometry the lists open with (exposed for the drawing and for tests).
void Popup_Choice_Geometry(int X, int Y, const Area_Item* item, Popup_State* list);
void Popup_Picture_Geometry(int area_top, int area_bottom, int X, int Y, const Area_Item* item,
                            Popup_State* list);
// Forgets the colour indices looked up once per run: the next drawing looks
// them up anew. For a test whose screen was started anew (a new palette)
// or that starts over.
void Popup_Forget_Colours();
