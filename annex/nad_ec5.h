// The EN 1995-1-1 (timber) part of a national annex: partial factors,
// modification and deformation factors, deflection limits, crack factor,
// torsion shape factor and the switches of the German national annex; its
// section in annex files (format versions 0 to 17), compare and copy.
#pragma once
#include <cstdio>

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

// Load-duration classes of the wind as the part decides them.
inline constexpr int NAD_WIND_SHORT = 3;             // "kurz"
inline constexpr int NAD_WIND_SHORT_VERY_SHORT = 5;  // "kurz/sehr kurz"

// The load-duration class of the wind under the part, the one rule for
// every design that takes one: NAD_WIND_SHORT_VERY_SHORT (k_mod the mean of
// "kurz" and "sehr kurz") when the part holds the national rules (variant
// not 0), applies Table NA.1 (the wind "kurz/sehr kurz") and its index (b)
// (the class-5 switch); otherwise NAD_WIND_SHORT: the recommended values,
// either switch clear, or no part (NULL).
int NAD_EC5_Wind_Duration_Class(const NAD_EC5_Params* part);

// Format version the writer writes.
inline constexpr int NAD_EC5_VERSION = 17;

// Writes the section body (without the keyword line "#EC5") in the newest
// format. Stops at the first write that fails. 0 on success, 1 after a write
// error or for a NULL file or record (nothing written).
int NAD_Write_EC5(FILE* file, const NAD_EC5_Params* record);

// Reads a section body into the record. The version field becomes 0 first;
// a NULL file leaves every other field as it was. Otherwise the record gets
// its defaults and then what the file gives; an older format keeps the
// defaults for what it lacks (the NA switches and the torsion shape factor
// then follow the variant), newer formats are read like 17. Titled nonzero:
// the file stands after the "#EC5" line; zero: a legacy block, whose title
// line " EC5 Parameter" is looked for from the current position up to the
// next "#NAD" line (not found: all defaults). A number that cannot be read
// ends the reading: the fields read so far stay, the rest keep their plain
// defaults. Returns 1 after a complete read, 0 otherwise.
int NAD_Read_EC5(FILE* file, NAD_EC5_Params* record, int titled);

// Stores the annex variant into the record (0 recommended values, else
// German annex).
void NAD_Set_EC5_Variant(NAD_EC5_Params* record, int variant);

// 1 when the parts differ, 0 when equal. Parts whose version is below 10
// are equal to every part. version, reserve_switch and gamma_m_fire are not
// compared; the rest exactly, without tolerance. The same record (or two
// NULLs) is equal; one NULL differs.
int NAD_Compare_EC5(const NAD_EC5_Params* a, const NAD_EC5_Params* b);

// Copies every field except version; nothing when either is NULL.
void NAD_Copy_EC5(NAD_EC5_Params* destination, const NAD_EC5_Params* source);
