// The warning that the annex named in a project was not found and that
// another annex ("Deutschland") is in force instead.
#pragma once

// Shows the sheet "Warnung" naming the missing annex and the annex now in
// force (the current name); its button leads to the annex selection sheet.
// Ends with Enter, Esc or that button. The program's start-up makes it the
// host's warning of a project's missing annex (Host_Services::missing_annex,
// platform/host.h).
void NAD_Show_Missing_Warning(const char* missing_name);

// Where the warning sheet for the missing name stands on the screen as it
// would open now (screen coordinates, inclusive): the sheet, its text area
// and the button; the texts and name boxes end left of the button.
struct NAD_Warning_Geometry {
    int x1, y1, x2, y2;
    int area_x1, area_y1, area_x2, area_y2;
    int button_x1, button_y1, button_x2, button_y2;
};
void NAD_Missing_Warning_Geometry(const char* missing_name, NAD_Warning_Geometry* geometry);
