// The warning that the annex named in a project was not found and that
// another annex ("Deutschland") is in force instead.
#pragma once

// Shows the sheet "Warnung" naming the missing annex and the annex now in
// force (the current name); its button leads to the annex selection sheet.
// Ends with Enter, Esc or that button. The program's start-up makes it the
// host's warning of a project's missing annex (Host_Services::missing_annex,
// platform/host.h).
void NAD_Show_Missing_Warning(const char* missing_name);
