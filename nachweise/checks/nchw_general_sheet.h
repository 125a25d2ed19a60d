// The sheet "Allgemeine Nachweiseinstellungen": the general check settings
// of the structure, in the groups the host lets the user edit.
#pragma once

// Runs the modal sheet over the groups of Nchw_Settings_Flags (nothing at
// all when the flags are 0). OK stores the working values and brings the
// checks up to date; cancel keeps every setting, except the defaults the
// opening itself fixes (Eurocode situations 11 without checks, a snow
// switch of -1 as 0). OK refuses a factor, kmod, kdef or deflection divisor
// that is not a positive number with a message and keeps the sheet open.
void Nchw_General_Settings_Sheet();
// Forgets which sections the user opened or closed and where the sheet was
// moved: it opens as after start-up (for a caller that starts afresh, such
// as a test).
void Nchw_General_Settings_Forget();

// Fills the area with the sheet's content as the sheet shows it when it
// opens: working copies of the current settings, the sections in their
// open or closed state. The sheet builds its own area the same way.
void Nchw_General_Settings_Fill_Area(int area);

// The first refused working value as a German message, or nullptr when all
// are usable. Used by the sheet before it stores on OK.
const char* Nchw_General_Settings_Invalid(const double* gamma_m, const double* kmod, double kdef,
                                          const double* limits, const double (*concrete)[2]);
