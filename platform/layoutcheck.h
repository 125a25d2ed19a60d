// The layout check of the property sheets: lists what is wrong with the
// layout of an open sheet as readable lines, and can note the faults of
// every sheet that is edited while a test or a user watches.
#pragma once
#include <string>
#include <vector>

// The layout faults of the open sheet at the index of the sheet stack
// (0 = outermost, -1 = the innermost), one line each naming the sheet's
// title, the items, their texts and rectangles; empty when the layout is
// sound or there is no such sheet. Faults: the sheet reaching past the
// screen's edge, a text wider than its item or
// its table column (an entry of a choice field wider than its box), two items' (or texts') drawn extents overlapping, an
// item crossing the sheet's border, a scroll bar or the close box (also the
// title running under the close box), a label ending in ':' whose field
// stands on another row, a button with neither text nor picture. Registers
// and click areas are the ground of what lies on them, and so is a
// scrollable area for items wholly inside it; a text drawn twice a pixel
// apart is one bold text.
// Invisible sheets (mode -2) have no layout and give none.
std::vector<std::string> Sheet_Layout_Faults(int index = -1);

// Watching on (1) makes every Edit_Prop_Sheet note the faults of the sheet
// it edits; off (0) stops it. Switching on empties the notes.
void Watch_Sheet_Layouts(int on);
// Called by the edit loop: notes the faults of the innermost sheet while
// watching is on.
void Note_Sheet_Layout();
// The noted faults, each line once in the order found, and the titles of the
// sheets that were checked; both lists are emptied.
std::vector<std::string> Take_Watched_Layout_Faults();
std::vector<std::string> Take_Watched_Sheet_Titles();

// A further check of a sheet, whose lines the faults of Sheet_Layout_Faults
// include: called with the sheet's index and the head every line begins
// with (the form toolkit checks the pages it draws into scrollable areas).
// One at most; NULL removes it.
void Set_Sheet_Layout_Extension(std::vector<std::string> (*check)(int index, const std::string& head));
// Where an item of a sheet lies: the index of its sheet in the sheet stack
// and its rectangle on the screen as the sheet lies now; false for a handle
// that is no item of an open sheet.
bool Sheet_Item_Place(int handle, int* sheet_index, int* x1, int* y1, int* x2, int* y2);
