// The factor kernel for bridge actions; every category answers zeros for
// now.
#include "nachweise/fakt_kernel.h"

#include <initializer_list>

const Fakt_Check_Settings Fakt_Default_Check_Settings = {0, 0, 0};

void Fakt_Get_Action_Factors(int /*check_type*/, int /*category*/, const Fakt_Check_Settings* /*settings*/,
                             double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf) {
    for (double* out : {psi_dom, psi_sub, gamma_sup, gamma_inf})
        if (out) *out = 0.0;
}
