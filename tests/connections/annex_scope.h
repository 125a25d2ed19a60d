// Puts an EN 1995 part with its default values in force for one scope, or
// none (DIN 1052), and restores the pointer found before.
#pragma once
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"

struct Annex_Scope {
    NAD_EC5_Params annex{};
    NAD_EC5_Params* saved;
    explicit Annex_Scope(bool on) : saved(Vm_Annex_EC5) {
        NAD_Init_EC5(&annex);
        Vm_Annex_EC5 = on ? &annex : nullptr;
    }
    ~Annex_Scope() { Vm_Annex_EC5 = saved; }
    Annex_Scope(const Annex_Scope&) = delete;
    Annex_Scope& operator=(const Annex_Scope&) = delete;
};
