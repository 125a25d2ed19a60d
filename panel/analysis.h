// The panel analysis: the design combinations, the sheathing fastener
// designs, the checks of every kind (check_kinds.h) per combination with
// their governing combinations, and the check list the utilisation page
// draws and the output list prints; the self weight of the panel for load
// case LF1.
#pragma once

#include "catalogues/products.h"
#include "panel/check_codes.h"
#include "panel/paneldata.h"

struct Panel_Run_State;

// The error codes of the analysis and PANEL_UTILISATION_UNDEFINED are in
// check_codes.h. The product tables of the outer and inner ribs for a run
// (the wall-stud table for material -12, the joist table for -13, else
// NULL) are set at the start of every Compute_Panel_Checks into
// run.analysis (run_state.h); a check that meets a capacity of 0 marks the
// run there too (Panel_Mark_Zero_Capacity).

// Text of an error code of the analysis or of the connection design, code
// page 437, in a static buffer; NULL for 0. For 74 after a run it names the
// spacing or edge-distance problem (sheathing, member, values).
const char* Panel_Get_Error_Text(const Panel_Run_State& run, int code);

// Makes every value of the run's panel that follows from others, from the record
// alone: the wind class and the snow and imposed-load options of the annex
// in force; the derived sizes, spacing and rib count (Apply_Derived_Values);
// the grade and service-class rules of LVL members and of the sheathings,
// their thickness and joint limits (one horizontal joint with shear-stiff
// edges unless the annex's recommended values are in force); "wie Bpl. 1";
// the members alike; the staples' minimum tensile strength; gamma_M of
// the sheathings and ribs (seismic off); the automatic self weight; in characteristic mode the
// generated design combinations; the k_mod of every used group. The
// analysis runs it first; the main sheet after every event and after
// reading the project file. Running it twice changes nothing more.
void Normalise_Panel_Data(Panel_Run_State& run);

// Staples are designed with a tensile strength of at least 800 N/mm²
// (EN 14592): the record and the fastener dialog's field hold that minimum.
inline constexpr double STAPLE_MIN_TENSILE_STRENGTH = 800.0;
void Clamp_Staple_Tensile_Strength(double* strength);

// The one rule of an empty combination: all five of its loads (e_left,
// e_right, both point loads, f_v) lie strictly between -0.00001 and
// 0.00001. An empty combination is not numbered, not checked and not
// listed; every other one is all three (analysis, output list, verdict).
bool Combination_Is_Empty(const Combination_Record& c);

// 1 when the sheathings may have one horizontal joint at most: shear-stiff
// edges and no annex in force, or an annex with its national values.
bool Horizontal_Joints_Limited(const Panel_Record& panel);

// 1 when sheathing s (0/1) is in use (sheathing 2 only while it is on) and
// stands in a lower service class than the ribs and chords: the board's
// k_mod and k_def then come from a drier climate than the frame's. The two
// classes stay separate inputs; the screens ask about such a board where a
// class is entered and the output list names it, both by this rule.
bool Sheathing_Class_Below_Frame(const Panel_Record& panel, int s);

// Where the user mends the input an error code points to (CP437, a static
// text): the tab and the fields; NULL for 0.
const char* Panel_Get_Error_Input(const Panel_Record& panel, int code);

// Runs the analysis on the run's panel (Normalise_Panel_Data first). A run over
// all combinations (every selector -1) starts from empty per-combination
// results, so nothing of an earlier run reaches the output list. group/record select design combinations
// (-1: all), service_group/service_record those of service_table. Each
// check pointer given switches its check on and receives the utilisation of
// every combination examined (the last one stays); NULL switches it off and
// leaves it out of the check list. total receives the largest utilisation
// of the checks that ran (0 when none exceeded 0). The outcome stays in
// the run as well (run.checks).
// Without a design combination in range the fasteners are designed once
// all the same (their spacing rules hold whatever the loads). A spacing or
// edge-distance problem (results.spacing_fault, PANEL_ERROR_SPACING) fails
// the racking check by its rule: its entry in the check list, its pointer
// and total keep the computed utilisations (governing[0] the combination of
// the largest), and the list and the utilisation page mark the check failed
// by the rule named. The fastener designs of the combination
// governing the racking check are kept in results.fastener_results (with
// results.fastener_pair); when no design combination is examined, those of
// the design without load (pair -1, -1).
// A panel narrower than a quarter of its height (results.width_fault) fails
// the racking check by that rule in the same way (PANEL_ERROR_MIN_WIDTH,
// racking.h, when no other code is returned).
// Returns 0; 67 or 71 from the input tests (nothing computed); else the code
// of the fastener design of the last design combination examined, or
// PANEL_ERROR_ZERO_CAPACITY when a check met a capacity of 0 and the
// fastener designs reported nothing, or PANEL_ERROR_MIN_WIDTH.
// CHECK-KIND: one pointer per check kind, in the order of the codes; a kind
// without its pointer fails the build (analysis.cpp).
int Compute_Panel_Checks(Panel_Run_State& run, int group, int record, int service_group, int service_record,
                         double* total, double* racking, double* sill, double* chord,
                         double* outer_studs, double* inner_studs, double* uls_deformation,
                         double* sls_deformation);

// The analysis over every combination with every check, as the output
// list, the utilisation page and the main job ask for it: the same as
// Compute_Panel_Checks with every selector -1 and every pointer given.
// What it came to stays in the run (run.checks, run_state.h) for them to
// read; returns its code.
int Analyse_Panel(Panel_Run_State& run);

// Writes the self weight of the panel into the load case (the load page
// passes LF1): f_c_right (edge rib with the chord pieces over the larger
// overhang) and f_c_inner in kN, e_left = e_right in kN/m, f_v 0.
void Compute_Self_Weight(const Panel_Record& panel, Load_Case_Record* lc);
