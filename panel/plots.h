// The three scaled drawings of the panel: the elevation, the longitudinal
// section and the cross section. Each drawing goes, in one pass, into a
// graphic block of the output list being written and into its plot file for
// the plan-editing tool ("%s01.SPF", "%s02.SPF", "%s03.SPF" of the component
// identifier, in the working directory).
//
// The caller (the output list) has switched the colour opcodes on and calls
// a drawing only when its print option is set and both of its paper sizes
// exceed 1 cm. The drawings read Panel_Data and change nothing in it.
#pragma once
#include <cstdio>

// Each writes one heading paragraph and one graphic block into the open
// output list file at its current position and creates or replaces its plot
// file (a plot file that cannot be made is skipped; the list still gets the
// whole drawing).
void Write_Elevation_Plot(FILE* file);
void Write_Longitudinal_Section_Plot(FILE* file);
void Write_Cross_Section_Plot(FILE* file);
