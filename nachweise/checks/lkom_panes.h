// List panes of the generation dialog of load collectives: the thirteen
// lists of the generator's working state (lkom_genrule.h) shown as panes of
// icons and labels, dragging an entry from pane to pane, the grouping panes
// chosen by a horizontal slider (with their numbers as big digits from
// "bigdigit.bmp"), taking the state columns into the item settings, and the
// compiled-in icons of the lists.
//
// Pane codes: 21 both ways, 22 always unfavourable, 23 always favourable
// (the tab "Die Lastfälle wirken ..."); 31 not grouped, 32 and 33 the two
// visible grouping panes (the tab "Lastfallgruppierungen").
//
// Use by the dialog: Lkom_Alloc_Lists at the start; for each pane an escape
// area (its event) and a scrollable area with Lkom_Pane_Draw_Callback over
// the same rectangle, then Lkom_Set_Pane_Area with the area's handle and
// rectangle (again after the sheet moved); the horizontal slider is a
// scrollable area with Lkom_Pane_Slider_Callback whose content is
// LKOM_PANE_SLIDER_RANGE wider than its visible part (Lkom_Set_Slider_Area).
// On the event of a pane: Lkom_Drag_List_Entry (pane code). Before the tab
// "Die Lastfälle wirken ..." is shown and at OK: Lkom_Apply_Columns. At the
// end: Lkom_Free_Lists.
#pragma once

#include "nachweise/checks/lkom_genrule.h"

inline constexpr int LKOM_PANE_BOTH = 21;
inline constexpr int LKOM_PANE_UNFAVOURABLE = 22;
inline constexpr int LKOM_PANE_FAVOURABLE = 23;
inline constexpr int LKOM_PANE_UNGROUPED = 31;
inline constexpr int LKOM_PANE_GROUP_FIRST = 32;
inline constexpr int LKOM_PANE_GROUP_SECOND = 33;

// Line height of a list pane; the first line's text base lies
// LKOM_PANE_FIRST_BASE below the pane's top.
inline constexpr int LKOM_PANE_LINE_HEIGHT = 16;
inline constexpr int LKOM_PANE_FIRST_BASE = 14;

// Range of the slider over the grouping panes.
inline constexpr int LKOM_PANE_SLIDER_RANGE = 4000;

// Index (0..7) of the first of the two visible grouping panes: pane 32
// shows grouping pane Lkom_First_Visible_Pane + 1, pane 33 the next. Kept
// for the run of the program.
extern int Lkom_First_Visible_Pane;

// ---- Lists --------------------------------------------------------------------

// Allocates the thirteen lists anew (each with room for every load case and
// imperfection): every load case and imperfection stands in the both-ways
// column and in the not-grouped list, panes and the other columns are empty;
// every pane's state setting and every item's state setting is 3, its pane
// 0. The actions' leading flags and the visible grouping panes stay.
void Lkom_Alloc_Lists();
// Lkom_Free_Lists (lkom_genrule.h) frees them.

// Takes the columns into the settings: every entry of a column sets its
// item's state setting (both ways 3, unfavourable 2, favourable 1; a pane
// entry the pane's), the columns are rebuilt from the panes and the
// not-grouped list (non-empty panes by their setting, then the not-grouped
// items by theirs), and every member of a pane takes the pane's setting.
void Lkom_Apply_Columns();

// The list a pane code shows (for 32 and 33 the visible grouping panes),
// none for another code or without lists.
Lkom_List_Entry* Lkom_Pane_List(int pane_code);
// Number of entries before the end entry (0 for none).
int Lkom_List_Length(const Lkom_List_Entry* list);
// Moves the entry at index of the source pane's list into the target
// pane's list (appended, then the target sorted by kind and table
// position; the source closes up). Both panes must lie on the same tab and
// differ; returns 1 when moved, 0 when nothing changed.
int Lkom_Move_List_Entry(int source_code, int index, int target_code);

// ---- Panes on the screen -----------------------------------------------------

// Registers the scrollable area of a pane and its screen rectangle (both
// corners included); again after the sheet moved.
void Lkom_Set_Pane_Area(int pane_code, int area, int x1, int y1, int x2, int y2);
// Registers the vertical slider of a pane's area (redrawn with the pane).
void Lkom_Set_Pane_Slider(int pane_code, int slider);
// Registers the slider's scrollable area (for the redraw of the visible
// grouping panes when it moves).
void Lkom_Set_Slider_Area(int area);
// Forgets every registered area (at the end of the dialog).
void Lkom_Forget_Pane_Areas();
// The pane code whose registered rectangle (of the tab of the given pane
// code: 2x or 3x) holds the point, 0 when none.
int Lkom_Pane_At(int tab_code, int x, int y);
// Height of the pane's content in pixels (its lines and a margin).
int Lkom_Pane_Content_Height(int pane_code);
// Redraws a registered pane: a usable area through its callback (its
// content height set anew, its slider redrawn), a pane registered without
// area directly; nothing for an area that is not usable (the other tab).
void Lkom_Redraw_Pane(int pane_code);

// Draws one pane into the rectangle x1..y2 (both included) with its content
// scrolled up by scroll_y: background RGB (255, 251, 240), one line of 16
// pixels per entry with its icon and label; the grouping panes first their
// number as a big digit. Drawing is clipped to the rectangle.
void Lkom_Draw_List_Pane(int pane_code, int x1, int y1, int x2, int y2, int scroll_y);

// Drawing callback of the pane areas (RWB_Area_Callback): the pane is found
// by the area handle registered with Lkom_Set_Pane_Area (whose rectangle
// then follows the one drawn and whose content height is set), else by the
// record when it points to an int pane code.
void Lkom_Pane_Draw_Callback(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             void* record);
// Callback of the slider area: scroll_x is the slider position p; the
// visible pair becomes Lkom_Visible_Pair(p) and, when it changed, the two
// grouping panes are redrawn from their top. Draws nothing in its own area.
void Lkom_Pane_Slider_Callback(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                               void* record);
// k = (p + 150) / 500, 7 from p = 3850 on (0 below 0).
int Lkom_Visible_Pair(int slider_position);
// The slider position that shows the pair (500 k), to set the slider when
// the dialog opens with Lkom_First_Visible_Pane.
int Lkom_Slider_Position(int pair);

// Drag and drop of the entry under the pointer (M_XPOS, M_YPOS) in the
// pane: the line of 16 pixels from 10 above to 2 below the text base, over
// icon and label. While the left button is held the entry is drawn at the
// pointer, the screen below saved and restored. On release over another
// pane of the same tab the entry moves there (Lkom_Move_List_Entry) and
// both panes are redrawn; a release elsewhere changes nothing. Returns 1
// when an entry moved.
int Lkom_Drag_List_Entry(int pane_code);

// ---- Icons ------------------------------------------------------------------------

// Resolve the palettes of the compiled-in icons once each: load case
// (11 x 11: white, blue, grey), imperfection (11 x 11: green (0, 128, 0) and
// (200, 200, 170)), grouping pane (12 x 11: blue and red).
void Lkom_Init_Loadcase_Icon_Colours();
void Lkom_Init_Imperfection_Icon_Colours();
void Lkom_Init_Pane_Icon_Colours();
