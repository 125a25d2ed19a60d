// The tables and chapters the output list of the panel places between its
// own texts: the design and serviceability combination tables, the table of
// the characteristic load cases, the anchor forces in the edge ribs for
// serviceability, the ultimate limit state and static equilibrium, the
// description of one sheathing with its fasteners (and the values of a
// user-defined material), and the fastener capacities of one sheathing.
//
// Every table skips empty combinations (Combination_Is_Empty, the
// analysis's one rule: all five loads zero) and unused groups and records.
// Each writer returns 0, or -1 when a write failed.
#pragma once

struct Panel_Record;
#include <cstdio>

struct Panel_Run_State;


struct Combination_Table;

// The number of record (group, record) in the list's table of `table`: its
// row among the listed (used, not empty) combinations in table order, 1 ..;
// 0 when it is not listed. The chapters name a combination by this number.
int Listed_Combination_Number(const Combination_Table& table, int group, int record);

// The line that says how an entered combination (design-load and
// serviceability tables) is taken with the horizontal load from the right:
// its vertical loads as entered, not mirrored.
const char* Entered_Combinations_From_The_Right();

// The eccentricity flag: set by the combination tables under DIN 1052 when
// the resultant of a line load lies more than a sixth of the panel width or
// height from the middle.
void Clear_Eccentricity_Flag(Panel_Run_State& run);
int Get_Eccentricity_Flag(const Panel_Run_State& run);

int Write_ULS_Combination_Table(Panel_Run_State& run, FILE* file);
int Write_SLS_Combination_Table(Panel_Run_State& run, FILE* file);
int Write_Characteristic_Force_Table(const Panel_Record& panel, FILE* file);

// The anchor forces in the edge ribs (compression positive), one row per
// combination and direction of the horizontal load (from the left as
// entered, and from the right), the line load and the inner ribs' point
// loads by their lever arms on the rib layout (panel/rib_layout.h); with
// the edge-field option only the edge bays' line loads, the rest going
// down the inner ribs. Then each anchor's largest tension and compression
// with row and direction. The equilibrium table counts the vertical parts
// of a load case with a horizontal force (wind, earthquake) only where
// they lift, and takes each anchor's compression from the strength
// combinations (design_table), counting those parts only where they press;
// each line names its table. The design-load table says that it takes the
// entered combinations, and claims no freedom from tension.
int Write_Anchor_Forces_SLS(const Panel_Record& panel, FILE* file);
int Write_Anchor_Forces_ULS(const Panel_Record& panel, FILE* file);
int Write_Anchor_Forces_EQU(const Panel_Record& panel, FILE* file);

// sheathing: 0 or 1.
int Write_Sheathing_And_Fasteners(const Panel_Record& panel, FILE* file, int sheathing,
                                  unsigned int entered_class = 0);
int Write_Fastener_Capacities(const Panel_Record& panel, FILE* file, int sheathing);
