// Items of the property sheets that the program uses without the
// environment giving them a name. Their names are ours and are kept
// together here:
//   - Add_Toggle_to_PS: the yes/no toggle (check box) on an int;
//   - SYMBOLIC_REMOVE_RASTER: the remove (delete) picture of buttons;
//   - SYMBOLIC_HELP_RASTER: the picture of help buttons.
// (The string list, the text field returning a code and the radio button on
// an int have names: Add_Stringlist_to_PS, Add_Text_to_PS and
// Add_Alternativ_Button_to_PS in propsheet.h.)
#pragma once
#include "platform/propsheet.h"

// A check box at (x, y) (13 x 13 pixels, the label right of it) bound to the
// int: a click switches it between 0 and 1 and ends the edit with the code.
int Add_Toggle_to_PS(int x, int y, int code, const char* label, int* value);

extern const RWB_Image* const SYMBOLIC_REMOVE_RASTER;
extern const RWB_Image* const SYMBOLIC_HELP_RASTER;
