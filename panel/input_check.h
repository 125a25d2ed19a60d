// The panel's inputs checked against the one table of limits
// (panel/input_rules.h): by the project-file reader (a value outside its
// range keeps its default) and by the analysis before it computes anything
// (a value outside refuses the run with the words the number field uses);
// the codes and counts read from files.
#pragma once

#include "panel/paneldata.h"

struct Panel_Run_State;

// Code of Compute_Panel_Checks when an input lies outside its range; its
// text is Panel_Input_Fault_Text(run).
inline constexpr int PANEL_ERROR_INPUT = 180;

// Checks every input the analysis uses: finite values inside their ranges,
// whole where the rule says so (sheathing 2 and a free material only when
// in use), the overhangs shorter than the wall,
// 2 to 1001 ribs, and the codes of materials, fastener kinds, rows and
// service classes. Empties the check list. 0 when all
// hold, else PANEL_ERROR_INPUT with the text of the first field outside.
int Panel_Input_Check(Panel_Run_State& run);

// "Unzulässiger Wert für <Feld>: <Wert> <Einheit> ist zu groß. Zulässig sind
// Werte von .. bis .." of the last failed check (code page 437), "" when
// the last check passed.
const char* Panel_Input_Fault_Text(const Panel_Run_State& run);

// Gives every value of the record that is not finite, lies outside its
// range or is a fraction where a whole number belongs the value of the
// defaults record (both sheathings; a free material is left to the
// analysis: a new one is all 0 and is written so). Returns the number of values
// replaced; names receives the name of the first one ("" for none).
int Panel_Refuse_Implausible(Panel_Record& record, const Panel_Record& defaults, char* name, int name_size);

// 1 for a material code the members and sheathings know: -999, -13 .. -10,
// 0 .. 19.
int Panel_Material_Code_Known(int code);

// Largest stored fastener row count (rows minus one, "9-reihig").
inline constexpr unsigned int PANEL_MAX_FASTENER_ROWS = 8;
