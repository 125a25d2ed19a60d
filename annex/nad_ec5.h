// The EN 1995-1-1 (timber) part of a national annex: partial factors,
// modification and deformation factors, deflection limits, crack factor,
// torsion shape factor and the switches of the German national annex.
#pragma once

// One instance lives in each annex record; the timber design reads the one
// of the annex in force through Vm_Annex_EC5. Fields in this order; the
// record holds no pointers and is copied as a whole.
struct NAD_EC5_Params {
    int variant;                       // 0 recommended EN values, else German annex
    int version;                       // format version of the data (17)
    int use_table_na1;                 // Table NA.1: actions to load-duration classes
    int use_na11_penetration;          // nailed timber joints, penetration > 4 d (NA.11)
    double gamma_m_lvl_plywood_osb;    // gamma_M LVL, plywood, OSB
    double gamma_m_particleboard;
    double gamma_m_hard_fibreboard;
    double gamma_m_medium_fibreboard;
    double gamma_m_mdf;
    double gamma_m_soft_fibreboard;
    double gamma_m_connections;
    double gamma_m_punched_plates;
    double gamma_m_steel_in_connections;
    double gamma_m_gypsum;
    int use_table_na4;                 // Table NA.4 (modification factors)
    int use_table_na15;                // f_ax and f_head of profiled nails, Table NA.15
    int threaded_rods_na;              // glued-in threaded rods per NA-DE
    int ltb_na;                        // lateral torsional buckling per NA-DE
    int simplified_fastener_method_na; // simplified fastener method per NA-DE
    int kmod_short_mean_na1b;          // class "kurz/sehr kurz" keeps its own k_mod (mean)
    int reserve_switch;                // stored and copied only
    double gamma_m_solid_timber;
    double gamma_m_glulam;
    double gamma_m_accidental;
    double gamma_m_fire;
    double k_mod[5][3];                // [permanent..instantaneous][service class 1..3]
    double k_def[3];                   // by service class 1..3
    double deflection_limits[3][2];    // [w_inst, w_fin, w_net,fin][normal, cantilever]
    int k_cr_mode;                     // 1 the two fixed values, 2 the rule of NA-DE
    int net_deflection_mode;           // 1 characteristic, 2 quasi-permanent w_inst
    double k_cr_solid_glulam;          // k_cr of solid timber and glulam (mode 1)
    double k_cr_other;                 // k_cr of all other materials (mode 1)
    int use_na20_reduction;            // NA.20 racking capacity reduction
    int use_na21_sill_increase;        // NA.21 sill compression +20 %
    int use_na816_tension_reduction;   // NA.8.1.6 tension reduction
    int use_na7_hole_plus_1mm;         // NA.7 hole diameter in steel + 1 mm
    double k_shape_slope;              // torsion: k_shape = 1 + slope * h/b ...
    double k_shape_max;                // ... at most this value
    double ltb_slenderness_factor;     // NCI to 6.3.3(2), glulam only
    double gamma_m_clt;                // gamma_M cross-laminated timber
};

// Writes every default (version 17, variant 0) into the record and returns
// it; a NULL record is returned unchanged.
NAD_EC5_Params* NAD_Init_EC5(NAD_EC5_Params* record);
