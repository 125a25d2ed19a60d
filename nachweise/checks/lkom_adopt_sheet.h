// The sheet "Übernahmemodus" of the generation dialog: how many collectives
// the generation gives, the choice between generating them now and storing
// the rule (each refused in red above its limit), the look at the generated
// collectives, and whether the check's existing collectives are deleted.
#pragma once

struct Nchw_Check;

// Shows the sheet after a generation of n collectives (the holder of
// lkom_generate.h) for the check; editing_rule 1 when an existing rule is
// edited. The initial mode is Lkom_Initial_Adoption_Mode with
// Lkom_Stored_Rules_Allowed; in mode 2 only break and the look at the
// collectives remain. OK (event 10) returns the mode chosen (0 or 1), break
// (event 11, the close box, Esc) returns -1; both set Lkom_Keep_Existing
// to the opposite of the check box "bestehende Lastkollektive zum Nachweis
// vorher löschen" (usable only when the check has collectives).
int Lkom_Adoption_Sheet(const Nchw_Check* check, int n, int editing_rule);

// The sheet's count line: "über %d Lastkollektive." with
// Lkom_Max_Collectives when n exceeds it, else "%d Lastkollektive.".
void Lkom_Adoption_Count_Line(int n, char* line, int size);
