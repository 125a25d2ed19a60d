// The warning that the annex named in a project was not found and that
// "Deutschland" is in force instead.
#pragma once

// Shows the "Warnung" naming the missing annex and the annex now in force
// (the current name).
void NAD_Show_Missing_Warning(const char* missing_name);
