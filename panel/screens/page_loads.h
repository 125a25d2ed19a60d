// Tabs 3 to 5 of the main sheet: the serviceability combinations
// (service_table), the design combinations of the ultimate limit state
// (design_table, in groups of one load-duration class) and the six
// characteristic load cases, all edited in place in Panel_Data.
#pragma once

#include "panel/paneldata.h"
#include "platform/cp437.h"

// Page builders called by the main sheet with the page area. Each clears the
// area, carries out the request a click of the last event left (show or
// hide a group's rows, add or delete a group or a combination), appends its
// items and ends with Area_Update.
// In characteristic mode the serviceability page carries the hint
// SLS_CHARACTERISTIC_HINT under its groups (not above SLS_HINT_TOP).
void Draw_SLS_Combinations_Page(int area);
inline constexpr const char* SLS_CHARACTERISTIC_HINT =
    "Lasten für den Nachweis der Gebrauchstauglichkeit (1.0-fach) werden hier eingegeben, auch bei charakteristischen Lasten."_cp;
inline constexpr int SLS_HINT_TOP = 300;
void Draw_ULS_Combinations_Page(int area);
void Draw_Characteristic_Loads_Page(int area);

// Packs design_table: used groups move to the lowest slots (a vacated slot
// is reset to an unused group with one empty row, shown expanded, load-
// duration class of its slot - 1, k_mod 0.6), and the used combinations of
// each group to its lowest rows (vacated rows all zero).
void Compact_Combination_Table();
// The same on any table (the serviceability page packs service_table).
void Compact_Table(Combination_Table* table);

// Eccentricity of the vertical line load E_l .. E_r on a panel W wide, cm:
// |W/2 - (W/3)(E_l + 2 E_r)/(E_l + E_r)|, 0 for a sum within 1e-5 of zero
// and whenever an annex part is in force.
double Combination_Eccentricity(double e_left, double e_right, double width);

// Forgets the colour indices the load pages looked up once per run: the
// next drawing looks them up anew. For a test whose screen was started anew
// (a new palette) or that starts over.
void Load_Pages_Forget_Colours();
