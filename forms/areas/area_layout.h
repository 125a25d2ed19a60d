// The layout check of the pages the form toolkit draws into scrollable
// areas: what the sheet layer's check cannot see, because the page draws
// its texts and fields itself.
#pragma once
#include <string>
#include <vector>

// Faults of the pages of the areas that lie on the sheet at the index of the
// sheet stack, one line each, every line beginning with the head: a text or
// field that runs past the area's right edge (or its bottom) where the area
// cannot scroll that way; a text, check box, radio button or field that
// overlaps a field, check box or radio button; two fields that overlap; a
// text editor that overlaps anything (a picture too). Texts among
// themselves are not compared (subscripts and bold texts stand close on
// purpose), nor texts and fields with a picture they label. Positions are
// given on the screen.
std::vector<std::string> Area_Layout_Faults(int sheet_index, const std::string& head);
// Makes the sheet layer's layout check include these faults.
void Area_Install_Layout_Check();
