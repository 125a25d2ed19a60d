// The display options of the annex editors and tables ("Darstellungsoptionen"):
// every rule shown, or the display optimised for one program of the
// environment that has a rule entry.
#pragma once

// Runs the sheet. 1 when the user confirmed with "ok": the rule selection
// (optimised, entry, part mask, application number, show-all) is set from
// the choice. 0 after cancel or the window's close button: the selection
// is as it was.
int NAD_Display_Options_Sheet();

// Corners of the sheet for a number of rule entries around the remembered
// centre, fitted to the screen: 320 pixels wide, 18 per entry + 130 high
// unless that reaches the screen height less 59, then the screen height.
void NAD_Display_Options_Frame(int entries, int* x1, int* y1, int* x2, int* y2);
