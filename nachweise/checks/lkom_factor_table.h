// The factorisation tab of the generation dialog: the choice between
// standard and user-defined factors, the design situation or the basis, and
// the table of psi and gamma factors per action or load case (and the
// imperfection factors of non-linear checks), drawn into a scrollable view
// area of the sheet and bound to the factor rows of the working state.
#pragma once

// Builds the table into the area (a slot of forms/areas/area.h) from the
// working state (lkom_genrule.h) and shows it. The check at
// Lkom_Check_Index decides the offered situations; without a check only
// user-defined factors are offered (and set).
void Lkom_Draw_Factor_Table(int area);

// Hands the sheet's pending event to the area. When the factorisation
// changed to standard, the question "Faktoren auf "standard" zurücksetzen?"
// follows: yes sets situation 0 and the standard factors, no goes back to
// user-defined; when only the situation changed the standard factors are
// recomputed. The table is redrawn after every change. 1 when something
// changed, else 0.
int Lkom_Factor_Table_Event(int area);

// 1 when the design situations are offered for the rule index and check
// kind: the ultimate limit state of DIN 1055-100 and Eurocode, and DIN 18800.
int Lkom_Situations_Offered(int rule_index, int check_kind);
