// Assisted rows of load collectives: the rows of the ticked load cases (and
// imperfections) built from the factor tables of a combination rule, check
// kind, combination kind and gamma set, or for bridge rules from the factor
// kernel; the entry for hosts, and the check whose collective is filled.
#pragma once
#include "nachweise/factors/checks_records/nchw_model.h"

// The check whose collective is being filled; set only while its rows are
// built. Bridge rows are made only while it is set; its first option values
// are the factor kernel's settings.
extern Nchw_Check* Nchw_Assist_Check;

// Rows of the ticked load cases in table order and, while Lkom_Calc_Mode is
// 2, of the ticked imperfections (negated number, flag 1, factors 1.0).
// A permanent load case takes gamma_sup[0] when unfavourable, else
// gamma_inf[0] with flag 0, and psi 1.0; kinds 2..6 take gamma_sup[kind - 1],
// accidental and seismic kinds gamma_sup[5]. Under rules 1 and 2 kinds 2 and 4
// read psi_lead at their psi index when their action's table position is
// leading, else psi_acc; under rule 4 every kind but 99 reads psi_lead when
// leading is 1, else psi_acc; otherwise psi is 1.0. Factor 2 is factor x
// gamma. Load cases of other kinds or with a psi index above 10 get no row.
// Nothing ticked: none, the count untouched. A missing table or a failed
// allocation (with its message): none, count 0.
Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows_From_Tables(int rule, int leading, const double* gamma_inf,
                                                  const double* gamma_sup, const double* psi_lead,
                                                  const double* psi_acc, int* count, double factor);

// Bridge rows: one per ticked load case in table order, its factors from the
// factor kernel for the type's code and the bridge category of its folder
// (above 100); a load case without such a folder gives flag 1 and zeros.
// None (count 0) without a ticked load case or without a type.
Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows(const Nchw_Check_Type* type, int* count, int leading);

// The bridge rows while the assisted creation of a collective table is
// active (Nchw_Assist_Check set), else none with the count 0.
Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows_If_Assisted(const Nchw_Check_Type* type, int* count, int leading);

// Chooses the tables of the rule (1, 2, 4, 8, 16, 32), leading action
// position (DIN 18800: 0 main, 1 secondary combination), check kind (1, 2),
// combination kind (1, 2, 4) and gamma set (0..2) and builds the rows; warns
// about accidental and seismic situations (unless the warnings are quiet) and
// always about total factors of 0. None, count 0, for a combination without
// tables, and for bridge rules while Nchw_Assist_Check is not set.
Nchw_Lkom_Entry* Nchw_Make_Assisted_Lkom_Rows(const Nchw_Check_Type* type, int* count, int rule, int leading,
                                              int check_kind, int combination_kind, int gamma_set);

// The count set to 0; the rows of Nchw_Make_Assisted_Lkom_Rows when the
// type's collective mask has the bit of Lkom_Calc_Mode, else none.
Nchw_Lkom_Entry* Nchw_Get_Assisted_Lkom_Rows(const Nchw_Check_Type* type, int* count, int rule, int leading,
                                             int check_kind, int combination_kind, int gamma_set);
