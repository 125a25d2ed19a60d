// The three scaled drawings of the panel: the elevation, the longitudinal
// section and the cross section. Each drawing goes, in one pass, into a
// graphic block of the output list being written and into its plot file for
// the plan-editing tool ("%s01.SPF", "%s02.SPF", "%s03.SPF" of the component
// identifier, in the working directory).
//
// The caller (the output list) has switched the colour opcodes on and calls
// a drawing only when its print option is set and both of its paper sizes
// exceed 1 cm. The drawings read the run's panel and change nothing in it.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "panel/run_state.h"

// Each writes one heading paragraph and one graphic block into the open
// output list file at its current position and creates or replaces its plot
// file (a plot file that cannot be made is skipped; the list still gets the
// whole drawing).
void Write_Elevation_Plot(Panel_Run_State& run, FILE* file);
void Write_Longitudinal_Section_Plot(Panel_Run_State& run, FILE* file);
void Write_Cross_Section_Plot(Panel_Run_State& run, FILE* file);

// The plot files of one output set (a preview): between Plots_Begin_Set and
// Plots_Forget_Set or Plots_Abandon_Set each drawing writes its plot file
// complete under its staging name (the list's stem, the file's name and
// ".wt~": the component's plot files are shared by the lists of all its
// files, each stages its own, Output_Set_Shared_Staged_Path); the old
// plot files stay as they are until the output set puts the staged ones in
// place. Outside a set a drawing replaces its plot file when that is
// complete.
// The staged plots and the first fault of a set are the run's
// (Staged_Plot, Plot_Set_Fault in run_state.h).
// Starts a set: staged files of an earlier set are removed, no fault.
void Plots_Begin_Set(Panel_Run_State& run);
const Plot_Set_Fault& Plots_Set_Fault(const Panel_Run_State& run);
// The plot files complete under their staging names so far.
const std::vector<Staged_Plot>& Plots_Staged(const Panel_Run_State& run);
// Ends the set and leaves its staged files to the caller (who puts them in
// place with the rest of the output set).
void Plots_Forget_Set(Panel_Run_State& run);
// Removes the staged plot files; the old ones stay.
void Plots_Abandon_Set(Panel_Run_State& run);
