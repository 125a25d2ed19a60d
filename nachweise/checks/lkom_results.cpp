// The results of the last generation of load collectives.
#include "nachweise/checks/lkom_results.h"

#include "nachweise/checks/lkom_store.h"

Lkom_Generation_Results Lkom_Generation_Results_Data;
Nchw_Check& Lkom_Generated_Holder = Lkom_Generation_Results_Data.generated_holder;
int& N_GENERATED_LKOMS_EXIST = Lkom_Generation_Results_Data.generated_count;
int& Lkom_Tree_In_Use = Lkom_Generation_Results_Data.tree_in_use;

void Lkom_Reset_Generation_Results() {
    if (Lkom_Generation_Results_Data.holder_ready)
        while (Lkom_Generated_Holder.lkom_head) Nchw_Free_Lkom(Lkom_Generated_Holder.lkom_head);
    Lkom_Store_Clear();
    Lkom_Generation_Results_Data = Lkom_Generation_Results{};
}
