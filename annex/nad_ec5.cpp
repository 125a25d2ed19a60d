// Defaults of the EN 1995 part of a national annex.
#include "annex/nad_ec5.h"

NAD_EC5_Params* NAD_Init_EC5(NAD_EC5_Params* record) {
    if (!record) return record;
    static const double kmod_default[5][3] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    static const double limits_default[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    NAD_EC5_Params& p = *record;
    p = NAD_EC5_Params{};
    p.variant = 0;
    p.version = 17;
    p.use_table_na1 = 0;
    p.use_na11_penetration = 0;
    p.gamma_m_lvl_plywood_osb = 1.2;
    p.gamma_m_particleboard = 1.3;
    p.gamma_m_hard_fibreboard = 1.3;
    p.gamma_m_medium_fibreboard = 1.3;
    p.gamma_m_mdf = 1.3;
    p.gamma_m_soft_fibreboard = 1.3;
    p.gamma_m_connections = 1.3;
    p.gamma_m_punched_plates = 1.25;
    p.gamma_m_steel_in_connections = 1.3;
    p.gamma_m_gypsum = 1.3;
    p.use_table_na4 = 0;
    p.use_table_na15 = 0;
    p.threaded_rods_na = 0;
    p.ltb_na = 0;
    p.simplified_fastener_method_na = 0;
    p.kmod_short_mean_na1b = 0;
    p.reserve_switch = 1;
    p.gamma_m_solid_timber = 1.3;
    p.gamma_m_glulam = 1.3;
    p.gamma_m_accidental = 1.0;
    p.gamma_m_fire = 1.0;
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) p.k_mod[d][s] = kmod_default[d][s];
    p.k_def[0] = 0.6;
    p.k_def[1] = 0.8;
    p.k_def[2] = 2.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) p.deflection_limits[r][c] = limits_default[r][c];
    p.k_cr_mode = 1;
    p.net_deflection_mode = 1;
    p.k_cr_solid_glulam = 0.67;
    p.k_cr_other = 1.0;
    p.use_na20_reduction = 1;
    p.use_na21_sill_increase = 1;
    p.use_na816_tension_reduction = 1;
    p.use_na7_hole_plus_1mm = 1;
    p.k_shape_slope = 0.15;
    p.k_shape_max = 2.0;
    p.ltb_slenderness_factor = 1.0;
    p.gamma_m_clt = 1.3;
    return record;
}
