// The sheet "Übernahmemodus" of the generation dialog: how many collectives
// the generation gives, the choice between generating them now and storing
// the rule (each refused in red above its limit), the look at the generated
// collectives, and whether the check's existing collectives are deleted;
// the rules of the adoption mode and the choices kept for the run.
#pragma once

struct Nchw_Check;

// Adoption modes of the sheet "Übernahmemodus".
inline constexpr int LKOM_ADOPT_NOW = 0;
inline constexpr int LKOM_ADOPT_STORE_RULE = 1;
inline constexpr int LKOM_ADOPT_NEITHER = 2;

// 1 when the check's existing collectives are kept at adoption, 0 when they
// are freed first (the check box "bestehende Lastkollektive zum Nachweis
// vorher löschen"). Kept for the run of the program; 1 at start.
extern int& Lkom_Keep_Existing;

// The choices kept for the run in one record (1 and 1 at program start),
// Lkom_Keep_Existing its first field, and its reset.
struct Lkom_Dialog_Choices {
    int keep_existing = 1;
    // 1 when the host allows storing generation rules; the checks
    // management sheet sets it 0 while its configuration flag 0x800 is set.
    int stored_rules_allowed = 1;
};
void Lkom_Reset_Dialog_Choices();
// The record, for the management sheet that sets the host's permission.
Lkom_Dialog_Choices& Lkom_Get_Dialog_Choices();

// The initial adoption mode for n collectives: store the rule when an
// existing rule is edited or when n fits the rule limit and the host allows
// stored rules, else generate now; above the immediate limit store the rule,
// and neither when also above the rule limit or without stored rules.
int Lkom_Initial_Adoption_Mode(int n, int editing_rule, int rules_allowed);

// The user chose mode (0 generate now, 1 store the rule) for n collectives:
// generate-now above the immediate limit is refused with "Es ergeben sich
// zu viele" / "Lastkollektive für die" / "ausgewählte Methode!" and gives 1;
// with an edited rule generate-now tells that the rule is given up. Returns
// the mode in force.
int Lkom_Choose_Adoption_Mode(int mode, int n, int editing_rule);

// Shows the sheet after a generation of n collectives (the holder of
// lkom_generate.h) for the check; editing_rule 1 when an existing rule is
// edited. The initial mode is Lkom_Initial_Adoption_Mode with
// the choices' stored_rules_allowed; in mode 2 only break and the look at the
// collectives remain. OK (event 10) returns the mode chosen (0 or 1), break
// (event 11, the close box, Esc) returns -1; both set Lkom_Keep_Existing
// to the opposite of the check box "bestehende Lastkollektive zum Nachweis
// vorher löschen" (usable only when the check has collectives).
int Lkom_Adoption_Sheet(const Nchw_Check* check, int n, int editing_rule);

// The sheet's count line: "über %d Lastkollektive." with
// Lkom_Max_Collectives when n exceeds it, else "%d Lastkollektive.".
void Lkom_Adoption_Count_Line(int n, char* line, int size);
