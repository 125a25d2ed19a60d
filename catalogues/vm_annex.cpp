// The design-code pointer and the material and fastener predicates.
#include "catalogues/vm_annex.h"

NAD_EC5_Params* Vm_Annex_EC5 = nullptr;

int Vm_Is_Wood_Screw(int kind) {
    unsigned k = static_cast<unsigned>(kind);
    return (k >= 2u && k <= 10u) ? 1 : 0;
}

int Vm_Is_Special_Nail_Kind(int kind) {
    return ((kind >= 16 && kind <= 24) || (kind >= 34 && kind <= 42) || kind == 45 ||
            kind == 46)
               ? 1
               : 0;
}

int Vm_Is_I_Joist_Product(int type) { return (type == -13 || type == -12) ? 1 : 0; }

int Vm_Is_Timber_Or_Glulam(int type) {
    return ((type >= 0 && type <= 3) || type == -10) ? 1 : 0;
}

int Vm_Is_Solid_Timber(int type) { return (type == 0 || type == 1 || type == -10) ? 1 : 0; }

int Vm_Is_Glulam(int type) { return (type == 2 || type == 3) ? 1 : 0; }
