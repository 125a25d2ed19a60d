// Hand-over of the EN 1990 factors of the annex in force into the Eurocode
// factor tables, so that every later factor lookup under the Eurocode rule
// uses the annex in force. It lives beside the factor tables because it
// writes them and calls into the checks library; the annex library below
// knows neither.
#pragma once

// The altitude choice of the wall panel ("Höhe NN>1000m"): nonzero when the
// building stands above NN + 1000 m. The panel's Set_Design_Situations sets
// it from its record right before every NAD_Transfer_EC0_Factors, so that
// the snow load takes the combination factors of snow above 1000 m (psi0
// 0.7, psi1 0.5, psi2 0.2 by default) and not those up to 1000 m (0.5, 0.2,
// 0). Hosts of the checks library leave it 0 and choose by
// Nchw_Snow_Switch. 0 at program start.
void NAD_Set_Snow_Above_1000m(int above);

// Copies the building factors of the annex's EN 1990 part into
// the Eurocode_gamma_sup1_* and Eurocode_gamma_inf1_* tables of the normal, special, seismic
// and serviceability situations (action kinds 1 .. 6) and
// Eurocode_psi_{0,1,2,2E} (psi indices 1 .. 11); psi index 7 takes the snow
// row above 1000 m when Nchw_Snow_Switch or the altitude choice is set, else
// the row up to 1000 m. Without an EN 1990 part only the snow entries are
// set, to the standard's values of the chosen row. Then lets the checks
// library bring its checks up to date (Nchw_Update_All_Checks) and redraw an
// open extremisation-rule page (Nchw_Refresh_Extr_Page), whose result it
// returns. What a factor file wrote into these entries is replaced; a second
// call with the same annex changes nothing.
int NAD_Transfer_EC0_Factors();
