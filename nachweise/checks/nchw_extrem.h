// Automatic extremisation: Eurocode ultimate-limit-state checks get one
// extremisation rule per design situation switched on in the general
// settings (persistent and transient, accidental, snow of the North German
// Plain, seismic) in place of their standard rules.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

// Snow of the North German Plain as an accidental action: the factors of
// the snow action's rows in the automatic rule "automatisch (NdT)".
inline constexpr double NCHW_NDT_GAMMA_SUP = 2.3;
inline constexpr double NCHW_NDT_GAMMA_INF = 0.0;
inline constexpr double NCHW_NDT_PSI = 1.0;

// 1 when the automatic extremisation applies to the check: the Eurocode
// group (bit 32) of Nchw_Settings_Flags is set, the check has a type with
// check kind 1 (ultimate limit state only), rule mask exactly 2 (Eurocode)
// and bit 0 of its calculation mode set, the type's code is none of 81, 82,
// 43, 224, and Nchw_Auto_Extr_Situations is not 0; else 0.
int Nchw_Uses_Auto_Extr(const Nchw_Check* check);

// Replaces the check's rules of table mode 1 by the automatic rules of the
// situations of Nchw_Auto_Extr_Situations that the action table calls for:
// "automatisch (suv Bs)" (bit 1, always), "automatisch (ag Bs)" (bit 2, an
// accidental action), "automatisch (NdT)" (bit 4, a snow action: kind 2,
// psi index 6), "automatisch (Erdbeben)" (bit 8, a seismic action), in this
// order at the head of the rule list, then the user's rules of table mode 2
// in their old order; all rules numbered 1, 2, 3 ... from the head. A page
// shown of a rule is hidden and Nchw_Current_Extr cleared. The rows come
// from Nchw_Build_User_Factor_Records (Eurocode, actions, ultimate limit
// state) without warnings; the selected flags of the actions are left as
// the last rule needed them.
void Nchw_Make_Auto_Extr_Rules(Nchw_Check* check);
