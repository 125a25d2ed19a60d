// Hand-over of the EN 1990 factors of the annex in force into the Eurocode
// factor tables, so that every later factor lookup under the Eurocode rule
// uses the annex in force. It lives beside the factor tables because it
// writes them; the annex library below knows neither. What the checks do
// after a hand-over they install here (NAD_Set_Transfer_Refresh).
#pragma once

// The altitude choice of the wall panel ("Höhe NN>1000m"): nonzero when the
// building stands above NN + 1000 m. The panel's Set_Design_Situations sets
// it from its record right before every NAD_Transfer_EC0_Factors, so that
// the snow load takes the combination factors of snow above 1000 m (psi0
// 0.7, psi1 0.5, psi2 0.2 by default) and not those up to 1000 m (0.5, 0.2,
// 0). Hosts of the checks library leave it 0 and choose by
// Nchw_Snow_Switch. 0 at program start.
void NAD_Set_Snow_Above_1000m(int above);
// The altitude choice back to 0, as at the program's start (the installed
// refresh stays).
void NAD_Forget_Transfer_State();

// Copies the building factors of the annex's EN 1990 part into
// the Eurocode_gamma_sup1_* and Eurocode_gamma_inf1_* tables of the normal, special, seismic
// and serviceability situations (action kinds 1 .. 6) and
// Eurocode_psi_{0,1,2,2E} (psi indices 1 .. 11); psi index 7 takes the snow
// row above 1000 m when Nchw_Snow_Switch or the altitude choice is set, else
// the row up to 1000 m. Without an EN 1990 part only the snow entries are
// set, to the standard's values of the chosen row. Then calls the refresh
// the checks installed (bringing their checks up to date and redrawing an
// open extremisation-rule page) and returns its result; 0 without one. What
// a factor file wrote into these entries is replaced; a second call with the
// same annex changes nothing.
int NAD_Transfer_EC0_Factors();

// What follows every hand-over: the checks library installs its update of
// the checks and the redraw of an open rule page (Nchw_Install_Factor_Refresh
// in nachweise/checks/nchw_update.h), which returns 1 when a page was
// redrawn. nullptr: none (the start).
using NAD_Transfer_Refresh_Function = int (*)();
void NAD_Set_Transfer_Refresh(NAD_Transfer_Refresh_Function refresh);
