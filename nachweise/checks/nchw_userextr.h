// The sheet "Generierung benutzerdefinierter Extremierungsvorschriften": the
// combination settings and the ticked actions or load cases from which a
// user-defined extremisation rule gets its factor rows.
#pragma once

struct Nchw_Check;
struct Nchw_Extr;
struct RWB_Image;

// Return codes of the sheet.
inline constexpr int NCHW_UEXTR_GAMMA = 0;
inline constexpr int NCHW_UEXTR_RULE = 1;
inline constexpr int NCHW_UEXTR_BASIS = 2;
inline constexpr int NCHW_UEXTR_CHECK_KIND = 3;
inline constexpr int NCHW_UEXTR_COMBINATION = 4;
inline constexpr int NCHW_UEXTR_LIST = 5;
inline constexpr int NCHW_UEXTR_MOVED = 6;
inline constexpr int NCHW_UEXTR_STANDARD = 20;
inline constexpr int NCHW_UEXTR_CANCEL = 30;
inline constexpr int NCHW_UEXTR_HELP = 31;
inline constexpr int NCHW_UEXTR_GENERATE = 32;

// The picture of the buttons that set a sheet's choices back to standard
// (this sheet's and the collective-table sheet's): a monochrome 32 x 21
// raster of an arrow turning back on itself.
const RWB_Image* Nchw_Standard_Button_Picture();

// Position of the set bit of a combination rule code (1 -> 0 .. 32 -> 5);
// 0 for any other code.
int Nchw_Rule_Index(int rule_code);

// Usability of the check-kind, combination-kind and gamma_G lists for the
// chosen indices.
int Nchw_User_Extr_Check_Kind_Usable(int rule_index);
int Nchw_User_Extr_Combination_Usable(int rule_index, int check_kind_index);
int Nchw_User_Extr_Gamma_Usable(int rule_index, int check_kind_index);

// Ticks from the rule's rows: basis 1 ticks the load cases that are row
// numbers and their actions (all other actions unticked); basis 0 ticks the
// actions that are row numbers and their load cases.
void Nchw_User_Extr_Initial_Ticks(const Nchw_Extr* rule);
// The standard ticks: every action of kind below 99.
void Nchw_User_Extr_Standard_Ticks();
// Stores the choices into the rule's first copies and replaces its rows by
// those of the ticked entries.
void Nchw_Store_User_Extr(Nchw_Check* check, Nchw_Extr* rule, int rule_index, int basis, int check_kind_index,
                          int combination_index, int gamma_set);

// The sheet; returns 0. Generate stores as above, cancel changes nothing.
// A right press in the selection list opens the menu of the selection
// handlers (tick all, untick all, invert).
int Nchw_Generate_User_Extr_Dialog(Nchw_Check* check, Nchw_Extr* rule);
