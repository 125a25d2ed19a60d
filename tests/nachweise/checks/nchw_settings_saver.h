// The general check settings of the library saved before a test and put
// back after it, so a test may change any of them.
#pragma once
#include <cstring>

#include "nachweise/checks/nchw_file.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"

struct Nchw_Saved_Settings {
    int flags, snow, din18800, gamma_g_set, service_class, standard_gamma_m, standard_kmod, extra, standard_limits,
        auto_extr, use_extr_rules;
    double gamma_m[3], kmod[5], kdef, limits[6], concrete[4][2];

    void Save() {
        flags = Nchw_Settings_Flags;
        snow = Nchw_Snow_Switch;
        din18800 = Nchw_Din18800_Rule;
        gamma_g_set = Nchw_Din1055_Gamma_G_Set;
        service_class = Nchw_Service_Class;
        standard_gamma_m = Nchw_Standard_Gamma_M;
        standard_kmod = Nchw_Standard_Kmod;
        extra = Nchw_Timber_Extra_Switch;
        standard_limits = Nchw_Standard_Deflection_Limits;
        auto_extr = Nchw_Auto_Extr_Situations;
        use_extr_rules = Nchw_Use_Extr_Rules;
        gamma_m[0] = Nchw_Gamma_M_Persistent;
        gamma_m[1] = Nchw_Gamma_M_Seismic;
        gamma_m[2] = Nchw_Gamma_M_Accidental;
        std::memcpy(kmod, Nchw_Kmod_Table, sizeof kmod);
        kdef = Nchw_Kdef;
        std::memcpy(limits, Nchw_Deflection_Limits, sizeof limits);
        std::memcpy(concrete, Nchw_Concrete_Factors, sizeof concrete);
    }
    void Restore() const {
        Nchw_Settings_Flags = flags;
        Nchw_Snow_Switch = snow;
        Nchw_Din18800_Rule = din18800;
        Nchw_Din1055_Gamma_G_Set = gamma_g_set;
        Nchw_Service_Class = service_class;
        Nchw_Standard_Gamma_M = standard_gamma_m;
        Nchw_Standard_Kmod = standard_kmod;
        Nchw_Timber_Extra_Switch = extra;
        Nchw_Standard_Deflection_Limits = standard_limits;
        Nchw_Auto_Extr_Situations = auto_extr;
        Nchw_Use_Extr_Rules = use_extr_rules;
        Nchw_Gamma_M_Persistent = gamma_m[0];
        Nchw_Gamma_M_Seismic = gamma_m[1];
        Nchw_Gamma_M_Accidental = gamma_m[2];
        std::memcpy(Nchw_Kmod_Table, kmod, sizeof kmod);
        Nchw_Kdef = kdef;
        std::memcpy(Nchw_Deflection_Limits, limits, sizeof limits);
        std::memcpy(Nchw_Concrete_Factors, concrete, sizeof concrete);
    }
};
