// The view-options sheet "Darstellungsoptionen" of the actions management
// sheet: the user chooses the view norm under whose rules the actions'
// kinds and categories are shown.
#pragma once

// Runs the sheet over the view norms the management sheet offers. OK sets
// the view norm, rewrites the kind and category captions and shows the
// action page shown again under the new norm; cancel changes nothing.
// Returns 1 for OK, 0 otherwise.
int Einw_Show_View_Options_Page();

// Forgets where the sheet stood: the next one opens in the screen's
// centre, as at the program's start.
void Einw_Forget_View_Options_Place();
