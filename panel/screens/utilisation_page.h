// The utilisation tab of the main sheet: a fresh analysis of the panel shown
// as one row per check with its utilisation in per cent and a coloured bar,
// the overall utilisation below; an analysis error as its text in a framed
// box. Also the program's general way of showing an error code.
#pragma once

// Builds the page into the area: runs the analysis of every combination and
// check, then draws the result (Draw_Utilisation_Results). x, y is the
// sheet's displacement, width and height limit the screen's last pixel.
void Draw_Utilisation_Page(int area, int x, int y, int width_limit, int height_limit);

// The line under the totals when no serviceability combination was checked.
inline constexpr const char* UTILISATION_SLS_NOT_CHECKED =
    "Gebrauchstauglichkeit nicht nachgewiesen (keine Kombinationen GZG eingegeben)";

// Draws the page for an analysis that returned code with the overall
// utilisation total, from the check list of Panel_Data: heading band, then
// the error box (code not 0) or the column heads, the rows, the totals.
// With PANEL_ERROR_SPACING, or with PANEL_ERROR_MIN_WIDTH (a panel
// narrower than H/4), every row is drawn, the racking row marked failed
// and the rule named under the totals; without a serviceability
// check made, UTILISATION_SLS_NOT_CHECKED stands under them.
// Ends with Area_Update.
void Draw_Utilisation_Results(int area, int x, int y, int width_limit, int height_limit, int code,
                              double total);

// Draws the page for a panel that gives no verdict (a reason of
// Panel_Verdict_Reason): heading band, then the reason and what to do in a
// framed box, no rows. Ends with Area_Update.
void Draw_No_Verdict(int area, int x, int y, int width_limit, int height_limit, int reason);

// One bar of 200 pixels for the utilisation u (1.0 full), its bottom edge
// at y: green lines as long as the share used, or above 100.5 % a red bar
// with a row of white x. failed: the check fails by a rule whatever its
// utilisation; the share used is drawn in red.
void Draw_Utilisation_Bar(int area, int y, double u, bool failed = false);

// Length in pixels of the green part of a bar: 200 u cut towards zero;
// 201 (overflow) above 200 and for a utilisation that is not a number;
// never below 0.
int Utilisation_Bar_Length(double u);

// Shows the text of an error code centred on (x, y) of the area in a red
// frame on light green, or, for a negative area, in a message box titled
// "Fehler". Returns 0 at once for code 0, else the code.
int Draw_Error_Box(int area, int x, int y, int code);

// Forgets the colour indices of the bars and the error box looked up once
// per run: the next drawing looks them up anew. For a test whose screen was
// started anew (a new palette) or that starts over.
void Utilisation_Forget_Colours();
