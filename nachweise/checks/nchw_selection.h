// The selection list of the checks library's sheets: a scrollable,
// multi-column list of the actions or load cases (and imperfections) of the
// hand-over tables, ticked by a click or by a rubber band over entries, with
// the favourable/unfavourable symbol of the permanent load cases.
#pragma once

// 0 the action table, 1 the load-case table.
extern int& Nchw_List_Basis;
// With basis 0: only actions of kind 2, 3 or 4.
extern int& Nchw_List_Variable_Only;
// Set by the assisted collective tables; 3 or 4 shows no symbols.
extern int& Nchw_List_Table_Kind;
// 14 in the rule and table sheets, 99999 (one column) in the generation.
extern int& Nchw_List_Rows_Per_Column;
// Widest label of the shown table plus 30 (plus 40 with symbols).
extern int& Nchw_List_Column_Width;
// Horizontal scroll position the area's drawing last received (the
// vertical one is the record's scroll_offset_y); a sheet opening a new
// list area sets both to 0.
extern int& Nchw_List_Scroll_Offset;

// Row distance of the list.
inline constexpr int NCHW_LIST_ROW_HEIGHT = 16;

// Recomputes Nchw_List_Column_Width from the shown table and the symbols.
void Nchw_Update_List_Column_Width();

// Draws the list with its first column at (x + 30, y + 21) and inverts the
// flags of every entry whose box meets the hit rectangle; all -1 toggles
// nothing.
void Nchw_Draw_Selection_List(int x, int y, int hit_left, int hit_top, int hit_right, int hit_bottom);
// Drawing callback of the scrollable area: draws the list shifted left and
// up by the scroll position and keeps it for the redraws and hit tests.
void Nchw_Selection_List_Callback(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                  void* data);
// Fills the rectangle and draws the list at (left - horizontal offset,
// top - vertical offset).
void Nchw_Redraw_Selection_List(int left, int top, int right, int bottom);
// Follows a left-button press in the list area: a move of more than 8
// pixels sideways or 9 up or down starts a rubber band; after the release
// the entries under the band (or the press point) are toggled, found in the
// list as scrolled by the kept offsets.
void Nchw_Track_Selection_Click(int left, int top, int right, int bottom);

// Place of the list in the sheets that show it, relative to the sheet's
// top left.
inline constexpr int NCHW_LIST_AREA_X1 = 193, NCHW_LIST_AREA_Y1 = 68;
inline constexpr int NCHW_LIST_AREA_X2 = 572, NCHW_LIST_AREA_Y2 = 309;

// Puts the list into the sheet whose top left is (x, y): a sunken frame, an
// escape area ending the edit with the code, and the scrollable area with a
// horizontal slider over the virtual width, drawn by
// Nchw_Selection_List_Callback; the kept scroll offsets start at 0. Returns
// the area's handle.
int Nchw_Add_Selection_List_Area(int x, int y, int code, int virtual_width);

// What the list shows and where, in one record; the names above are its
// fields, at their program-start values (14 rows per column, the rest 0),
// with the vertical scroll position and the top left of the sheet that
// shows the list (sheet_x, sheet_y), where the menu handlers below redraw
// it.
struct Nchw_Selection_List {
    int basis = 0;
    int variable_only = 0;
    int table_kind = 0;
    int rows_per_column = 14;
    int column_width = 0;
    int scroll_offset = 0;
    int scroll_offset_y = 0;
    int sheet_x = 0;
    int sheet_y = 0;
};
// Puts the list's values back to their program-start values.
void Nchw_Reset_Selection_List();
// The record, for the sheets that show the list and place it.
Nchw_Selection_List& Nchw_Get_Selection_List();
// Menu handlers "alle auswählen", "alle abwählen", "invertieren" of the
// sheet that shows the list.
void Nchw_Select_All_Handler();
void Nchw_Select_None_Handler();
void Nchw_Invert_Selection_Handler();
// The sheets' menu of the three handlers, in that order; a right press in
// the list opens it with Menue_Manager.
struct MENUE;
extern MENUE Nchw_Selection_Menu;

struct Nchw_Check;
// "Rot dargestellte Listenelemente" / "sind im aktuellen Nachweis" / the
// check's name / "nicht erlaubt!".
void Nchw_Show_Not_Allowed_Hint(const Nchw_Check* check);
