// The records of the two shipped annex files "Standard.NAD" and
// "Deutschland.NAD", from which the generator writes them and against which
// the tests check the files in data/NAD. Change values here and run
// gen_nad to write the files anew.
#pragma once
#include <cstring>

#include "annex/nad_file.h"
#include "annex/nad_util.h"

namespace nad_shipped {

// Header and the parts an annex file stores; the EN 1991 part stays zero
// (its values live in the wind and snow value files).
inline void Set_Header(NAD_Record* record, int flag_index, const char* name, int variant) {
    std::memset(record, 0, sizeof *record);
    record->flag_index = flag_index;
    record->user_flag = 0;
    record->variant = variant;
    std::strncpy(record->name, name, NAD_NAME_SIZE - 1);
}

// "EC-Standardparameter": the recommended values of the Eurocodes.
// EN 1995-1-1 Table 2.3: solid timber 1.3, glued laminated timber 1.25, LVL,
// plywood, OSB 1.2, particleboards and fibreboards 1.3, connections 1.3,
// punched metal plate fasteners 1.25, accidental combinations 1.0. No
// clause of a national annex is switched on.
inline void Standard_Record(NAD_Record* record) {
    Set_Header(record, 19, "EC-Standardparameter", 0);
    NAD_Init_EC0(&record->ec0);
    NAD_Init_EC2(&record->ec2);
    NAD_Init_EC3(&record->ec3);
    NAD_Init_EC6(&record->ec6);
    NAD_Init_EC9(&record->ec9);

    NAD_EC5_Params& t = *NAD_Init_EC5(&record->ec5);
    t.variant = 0;
    t.gamma_m_solid_timber = 1.3;
    t.gamma_m_glulam = 1.25;
    t.gamma_m_lvl_plywood_osb = 1.2;
    t.gamma_m_particleboard = 1.3;
    t.gamma_m_hard_fibreboard = 1.3;
    t.gamma_m_medium_fibreboard = 1.3;
    t.gamma_m_mdf = 1.3;
    t.gamma_m_soft_fibreboard = 1.3;
    t.gamma_m_connections = 1.3;
    t.gamma_m_punched_plates = 1.25;
    t.gamma_m_accidental = 1.0;
    t.use_table_na1 = 0;
    t.use_na11_penetration = 0;
    t.use_table_na4 = 0;
    t.use_table_na15 = 0;
    t.threaded_rods_na = 0;
    t.ltb_na = 0;
    t.simplified_fastener_method_na = 0;
    t.kmod_short_mean_na1b = 0;
    t.k_cr_mode = 1;
    t.net_deflection_mode = 1;
    t.use_na20_reduction = 0;
    t.use_na21_sill_increase = 0;
    t.use_na816_tension_reduction = 0;
    t.use_na7_hole_plus_1mm = 0;
    t.k_shape_slope = 0.15;
    t.k_shape_max = 2.0;
}

// "Deutschland": the German national annexes. EN 1990 part: its defaults,
// which are the values of DIN EN 1990/NA for buildings. EN 1992 part: the
// values of DIN EN 1992-1-1/NA in their present edition (joint
// coefficients c and mu of 6.2.5). EN 1993, 1996, 1999: the values of
// their national variant. EN 1995 part after DIN EN 1995-1-1/NA: gamma_M
// 1.3 for timber and every wood-based material, connections 1.3, punched
// metal plate fasteners 1.25, accidental combinations 1.0; the clauses of
// the German annex switched on (Table NA.1 with the mean k_mod of the class
// short/very short, NA.4, NA.11, NA.15, glued-in rods, the simplified
// fastener method, the crack factor k_cr of NA-DE, NA.20, NA.21, NA.8.1.6,
// NA.7 and k_shape = 1 + 0.05 h/b <= 1.3). The lateral torsional buckling
// check of 6.3.3(7) and the net final deflection keep the rules of EN 1995;
// a user annex may switch them.
inline void German_Record(NAD_Record* record) {
    Set_Header(record, 18, "Deutschland", 1);
    NAD_Init_EC0(&record->ec0);
    int edition = NAD_Get_Edition_Flag();
    NAD_Set_Edition_Flag(0);
    NAD_Init_EC2_By_Type(0, NAD_Init_EC2(&record->ec2));
    NAD_Set_Edition_Flag(edition);
    NAD_Init_EC3_Variant(&record->ec3);
    NAD_Init_EC6_Variant(&record->ec6);
    NAD_Init_EC9_Variant(&record->ec9);

    NAD_EC5_Params& t = *NAD_Init_EC5(&record->ec5);
    t.variant = 1;
    t.gamma_m_solid_timber = 1.3;
    t.gamma_m_glulam = 1.3;
    t.gamma_m_lvl_plywood_osb = 1.3;
    t.gamma_m_particleboard = 1.3;
    t.gamma_m_hard_fibreboard = 1.3;
    t.gamma_m_medium_fibreboard = 1.3;
    t.gamma_m_mdf = 1.3;
    t.gamma_m_soft_fibreboard = 1.3;
    t.gamma_m_gypsum = 1.3;
    t.gamma_m_clt = 1.3;
    t.gamma_m_connections = 1.3;
    t.gamma_m_punched_plates = 1.25;
    t.gamma_m_accidental = 1.0;
    t.use_table_na1 = 1;
    t.kmod_short_mean_na1b = 1;
    t.use_table_na4 = 1;
    t.use_na11_penetration = 1;
    t.use_table_na15 = 1;
    t.threaded_rods_na = 1;
    t.simplified_fastener_method_na = 1;
    t.ltb_na = 0;
    t.k_cr_mode = 2;
    t.net_deflection_mode = 1;
    t.use_na20_reduction = 1;
    t.use_na21_sill_increase = 1;
    t.use_na816_tension_reduction = 1;
    t.use_na7_hole_plus_1mm = 1;
    t.k_shape_slope = 0.05;
    t.k_shape_max = 1.3;
}

}  // namespace nad_shipped
