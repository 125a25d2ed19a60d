// Designations of the design standards for the titles of the annex tables
// and the literature entries of each standard. Both share one code
// numbering (0 to 32); both return texts in static buffers that the next
// call of the same service overwrites.
#pragma once

// Short designation of the standard (CP437). with_edition nonzero appends
// the edition; short_form nonzero gives the short form. Undefined code: "".
// The edition selector (NAD_Get_Edition_Flag) picks the older editions.
const char* NAD_Get_Standard_Designation(unsigned code, int with_edition, int short_form);

// Fills entries[0..n-1] with the literature entries of the standard and
// returns n (0 to 6); entries must hold 10 pointers. Entries that begin with
// two blanks continue the entry before. The national-annex entries come only
// when the annex in force is named exactly "Deutschland". Undefined code:
// one empty entry.
int NAD_Get_Literature(unsigned code, char** entries);

// The same for a given annex name (the lookup above passes NAD_Get_Name()).
int NAD_Get_Literature_For_Annex(unsigned code, const char* annex_name, char** entries);
