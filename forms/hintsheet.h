// The page that shows how many of the program's four hints the user has
// switched off and switches them all on again with one button; a page
// building function of a register dialog, run at every build of its page.
#pragma once

// The caller's switches: nonzero = the hint is shown, 0 = switched off.
struct Hint_Switches {
    int on[4];
};

// Set to 1 by the page's button; the next build switches all four on and
// sets it back to 0 (every build consumes it).
extern int Hint_Reactivate_Request;

// Builds the page in the area for a page width pixels wide.
void Hint_Reactivation_Page(int area, Hint_Switches* switches, int width);
