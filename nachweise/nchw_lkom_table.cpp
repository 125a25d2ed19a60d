// The assisted load-collective table sheet and the overview of a check's
// load collectives.
#include "nachweise/nchw_lkom_table.h"

#include "nachweise/nchw_add.h"
#include "nachweise/nchw_model.h"

int Nchw_Create_Lkom_Table_Dialog(Nchw_Check_Type* type, Nchw_Lkom* lkom) {
    (void)type;
    (void)lkom;
    return 0;
}

namespace {
void Run_Table_Dialog(Nchw_Lkom* lkom) {
    if (lkom && lkom->check) Nchw_Create_Lkom_Table_Dialog(lkom->check->type, lkom);
}
}  // namespace

void Nchw_Install_Lkom_Table_Dialog() { Nchw_Lkom_Table_Dialog = Run_Table_Dialog; }

int Nchw_Show_Lkom_Overview() {
    if (!Nchw_Current_Lkom || !Nchw_Current_Lkom->check) return 0;
    return 0;
}
