// The checks management sheet "Verwaltung der Nachweise": the checks tree
// on the left, the page of the chosen check, extremisation rule, load
// collective or generation rule on the right, the button bar above both.
// A host opens it with a configuration record that switches buttons off,
// names the objects to select and filters the check types.
#pragma once

#include "nachweise/checks/nchw_file.h"

// Flags of the configuration record.
inline constexpr int NCHW_MANAGE_NO_NEW_CHECK = 0x2;
inline constexpr int NCHW_MANAGE_NO_NEW_EXTR = 0x4;
inline constexpr int NCHW_MANAGE_NO_NEW_LKOM = 0x8;
inline constexpr int NCHW_MANAGE_NO_GENERATION = 0x20;
inline constexpr int NCHW_MANAGE_NO_ALTITUDE_EUROCODE = 0x40;  // settings groups 1 and 32 go for good
inline constexpr int NCHW_MANAGE_NO_OBJECT_SELECTION = 0x80;
inline constexpr int NCHW_MANAGE_NO_STORED_RULES = 0x800;
inline constexpr int NCHW_MANAGE_FULL_SCREEN = 0x1000;

// Size of the sheet (without the full-screen flag) and where the buttons of
// the bar stand: their top edge below the sheet's top, and the left edge
// of each of the eleven buttons right of the sheet's left edge (-1 for an
// event without a bar button). Host buttons stand at the bar's right end,
// NCHW_MANAGE_HOST_PITCH pixels apart, the last 46 pixels left of the
// sheet's right edge.
inline constexpr int NCHW_MANAGE_WIDTH = 693;
inline constexpr int NCHW_MANAGE_HEIGHT = 500;
inline constexpr int NCHW_MANAGE_BAR_TOP = 42;
inline constexpr int NCHW_MANAGE_HOST_PITCH = 37;
int Nchw_Manage_Button_Offset(int event);

// Runs the sheet (config none: flags 0, nothing selected, no type filter).
// 1 when the user ended with "Ende Nachweise" (then the numbers of the
// check, rule and collective shown last go into words 2 to 4 of the
// record); 0 for "Nachweisbearbeitung abbrechen", an unreadable catalogue
// and when no action or no load case exists. Every edit stays in the
// library's objects either way.
int Nchw_Manage_Checks(Nchw_Manage_Config* config);
// The same without a record.
int Nchw_Manage_Checks_Default();
// Forgets where the user left the sheet: the next run opens it about the
// screen's centre again, as at the program's start.
void Nchw_Forget_Manage_Place();
