// The warning that the annex named in a project was not found and that
// another annex ("Deutschland") is in force instead.
#pragma once

// Shows the sheet "Warnung" naming the missing annex and the annex now in
// force (the current name); its button leads to the annex selection sheet.
// Ends with Enter, Esc or that button.
void NAD_Show_Missing_Warning(const char* missing_name);

// Installs NAD_Show_Missing_Warning as the warning of a project's missing
// annex (NAD_Set_Missing_Warning).
void NAD_Install_Missing_Warning();
