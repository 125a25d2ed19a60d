// Test-only reference copy of the generation of load collectives, as the
// library generated before its compact index: same names as in
// nachweise/lkom_generate.h, same contracts, in namespace lkom_reference.
// Its results go to the library's holder of generated collectives.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

namespace lkom_reference {

void Do_Generate_Lkoms();
void Lkom_Generate_Keeping_Leading_Flags();
void Lkom_Generate_Per_Leading_Action();
Nchw_Lkom* Lkom_Build_Candidate(int number, int leading);
int Lkom_Insert_Candidate();
int Lkom_Check_Group_Consistency();

}  // namespace lkom_reference
