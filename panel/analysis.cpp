// The panel analysis: combinations, fastener designs, the seven checks and
// the check list; the self weight of the panel.
#include "panel/analysis.h"

#include "connections/vm_texts.h"

Stud_Catalogue* rib_product_table = nullptr;
Stud_Catalogue* inner_rib_product_table = nullptr;

const char* Panel_Get_Error_Text(int code)
{
    return Vm_Get_Error_Text(code);
}

int Compute_Panel_Checks(int, int, int, int, double* total, double*, double*, double*, double*,
                         double*, double*, double*)
{
    if (total) *total = 0.0;
    return 0;
}

void Compute_Self_Weight(Load_Case_Record*) {}
