// The EN 1992 (concrete) part of a national annex: partial factors of
// concrete and reinforcing steel for buildings and bridges, minimum concrete
// cover per exposure class, the nationally determined parameters of
// EN 1992-1-1, EN 1992-2 and EN 1992-1-2 with their form selectors; the
// section "#EC2" of annex files and legacy blocks (format versions 0 to 18),
// defaults by component type and from the shipped German annex, the check of
// switches and selectors, compare and copy.
#pragma once
#include <cstdio>

// Format version the writer writes.
inline constexpr int NAD_EC2_VERSION = 18;

inline constexpr int NAD_EC2_EXPOSURE_CLASSES = 12;
inline constexpr int NAD_EC2_SURFACES = 4;
inline constexpr int NAD_EC2_SITUATIONS = 4;
inline constexpr int NAD_EC2_STATIC_SYSTEMS = 5;

// Design situations of the partial factors, in the order of the arrays.
enum NAD_EC2_Situation { NAD_EC2_PERSISTENT = 0, NAD_EC2_FATIGUE = 1, NAD_EC2_SEISMIC = 2, NAD_EC2_ACCIDENTAL = 3 };

// Form selectors: 1 the parameter is a fixed value, any other value (2 by
// default) the factor of the standard's formula.
inline constexpr int NAD_EC2_FIXED_VALUE = 1;
inline constexpr int NAD_EC2_FORMULA_FACTOR = 2;

// Fields in this order; covers in cm. The record holds no pointers and is
// copied as a whole.
struct NAD_EC2_Params {
    int variant;  // 0 recommended values, else national rules
    int version;  // format version (1 after init; the version read)
    char exposure_names[NAD_EC2_EXPOSURE_CLASSES][5];  // "---", "X0 ", "XC1" ... "XS3"
    char surface_names[NAD_EC2_SURFACES][11];          // joint surfaces "verzahnt" ... "sehr glatt"
    char situation_names[NAD_EC2_SITUATIONS][21];      // in the order of NAD_EC2_Situation
    double c_min_dur[NAD_EC2_EXPOSURE_CLASSES];        // 4.4.1.2(5)
    double delta_c_dur_gamma[NAD_EC2_EXPOSURE_CLASSES];  // 4.4.1.2(6)
    double gamma_c[NAD_EC2_SITUATIONS];          // buildings, 2.4.2.4(1)
    double gamma_s[NAD_EC2_SITUATIONS];
    double gamma_c_bridge[NAD_EC2_SITUATIONS];   // concrete bridges
    double gamma_s_bridge[NAD_EC2_SITUATIONS];
    double gamma_c_sls;                          // 2.4.2.4(2)
    double gamma_s_sls;
    double delta_c_dev;                          // 4.4.1.3(1)P
    double delta_c_dur_st;                       // 4.4.1.2(7)
    double delta_c_dur_add;                      // 4.4.1.2(8)
    double alpha_cc;                             // 3.1.6(1)P
    double alpha_ct;                             // 3.1.6(2)P
    double alpha_cc_pl;                          // 12.3.1(1)
    double alpha_ct_pl;
    double alpha_lcc;                            // 11.3.5(1)
    double alpha_lct;                            // 11.3.5(2)
    double gamma_ce;                             // 5.8.6(3)
    double as_min_beam;          // 9.2.1.1(1), times f_ctm/f_yk b_t d
    double column_factor;        // 9.5.2(2), times N_Ed/f_yd
    double as_vmin_wall;         // 9.6.2(1), times A_c
    double factor_b;
    double column_lower_bound;   // A_s,min of columns at least this times A_c
    double redistribution_k[6];  // k1 .. k6, 5.5(4)
    double factor_f;
    double c_rd_c;               // 6.2.2(1), divided by gamma_c
    double v_min;
    double k1_shear;
    double nu_shear;             // 6.2.2(6)
    double nu_torsion;           // 6.3.2(4)
    double c_lrd_c;              // lightweight concrete, 11.6.1
    double v_l_min;
    double k_l1;
    double nu_l;
    double nu_l_second;          // 11.6.2
    double cot_theta_min;        // 6.2.3(2)
    double cot_theta_max;
    double nu1;                  // 6.2.3(3)
    double nu_1l;                // 11.6.2(1)
    double alpha_cw;             // 6.2.3(3)
    double k_flange;             // 6.2.4(6)
    double joint_c[NAD_EC2_SURFACES];      // 6.2.5(1), in the order of surface_names
    double joint_mu[NAD_EC2_SURFACES];
    double joint_third[NAD_EC2_SURFACES];
    double rho_w_min;            // 9.2.2(5)
    double cot_theta_f_tension;  // 6.2.4(4)
    double cot_theta_f_compression;
    double k_p;                  // 12.6.3(2)
    double crack_k3;             // 7.3.4(3)
    double crack_k4;
    double fatigue_k1;           // 6.8.7(1)
    double gamma_f_fat;          // 6.8.4(1)
    double deflection_k[NAD_EC2_STATIC_SYSTEMS];  // 7.4.2(2): "Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"
    double bar_spacing_k1;       // 8.2(2)
    double beta1;                // 9.2.1.2(1)
    double beta2;                // 9.2.1.4(1)
    double theta0_denominator;   // 5.2(6), theta0 = 1/x
    double fire_conductivity_factor;  // fire 3.3.3(1): lambda_c = lambda_cu + x (lambda_co - lambda_cu)
    double fire_k_hsc;                // fire 6.4.2.1(3)
    double fire_km_hsc;               // fire 6.4.2.2(2)
    double lambda_lim_factor;         // 5.8.3.1(1)
    // Concrete bridges.
    double bridge_alpha_cc;      // 3.1.6(101)P
    double bridge_alpha_ct;      // 3.1.6(102)P
    double bridge_c_rd_c;        // 6.2.2(101)
    double bridge_v_min;
    double bridge_k1_shear;
    double bridge_cot_theta_min;
    double bridge_cot_theta_max;
    double bridge_alpha_cw;      // 6.2.3(103)
    double bridge_nu1;
    double bridge_fatigue_k1;    // 6.8.7(101)
    double bridge_stress_k[5];   // k1 .. k5, 7.2(102), 7.2(3)
    double bridge_min_reinforcement;
    double bridge_min_reinforcement_lower;
    // Prestress scatter factors, 5.10.9(1)P.
    double r_sup_pre;            // pre-tensioned or unbonded
    double r_sup_post;           // post-tensioned
    double r_inf_pre;
    double r_inf_post;
    // Form selectors (NAD_EC2_FIXED_VALUE or the formula factor).
    int sel_as_min_beam;
    int sel_column;
    int sel_as_vmin_wall;
    int sel_k2;                  // k2 and k4: factor of (0.6 + 0.0014/eps_cu2)
    int sel_k4;
    int sel_v_min;               // factor of k^3/2 f_ck^1/2 / gamma_c
    int sel_nu;                  // shear and torsion: factor of (1 - f_ck/250)
    int sel_v_l_min;
    int sel_nu_l;
    int sel_nu1;
    int sel_nu_1l;
    int sel_rho_w_min;
    // Fire switches.
    int fire_conductivity_switch;  // 1: upper or lower limit by the design options; else interpolated
    int fire_steel_class_switch;   // 1: class X (table 3.2b); else class N (table 3.2a)
    int hsc_class;                 // class of high-strength concrete, 1 .. 3
    int sel_lambda_lim;            // 1 fixed value; else factor over n^1/2
    int bridge_sel_min_reinforcement;
    int bridge_sel_v_min;
    int bridge_sel_nu1;
    double d1;
    double d2;
    int w5;
};

// Every default (variant 0, format version 1); returns the part. A NULL part
// is returned unchanged.
NAD_EC2_Params* NAD_Init_EC2(NAD_EC2_Params* part);

// Component type 4 or 21: exactly NAD_Init_EC2. Any other type: the values
// of the German national annex (variant 1), the joint coefficients by the
// edition selector (NAD_Get_Edition_Flag nonzero: the older editions); the
// bridges' stress-limit factors and the prestress scatter factors keep what
// the part held. Returns the part.
NAD_EC2_Params* NAD_Init_EC2_By_Type(int component_type, NAD_EC2_Params* part);

// Every field of the EN 1992 part of the shipped German annex "Deutschland",
// read once, at the first call (its defaults when the file is missing or is
// no annex file). Returns the part.
NAD_EC2_Params* NAD_Init_EC2_From_German(NAD_EC2_Params* part);

void NAD_Set_EC2_Variant(NAD_EC2_Params* part, int variant);

// Writes the section body (without the keyword line "#EC2") in format 18.
// Stops at the first write that fails. 0 on success; 1 after a write error
// or for a NULL file or part (nothing written).
int NAD_Write_EC2(FILE* file, const NAD_EC2_Params* part);

// Reads a section body (after the "#EC2" line or a legacy block) into the
// part, which first gets its defaults. Older formats keep the defaults of
// what they lack and convert what changed meaning; a version-12 section
// carries three words that are skipped. A number that cannot be read ends
// the reading: the fields read so far stay, the rest keep their defaults
// (the conversions of an older format still apply once its version was
// read). Then NAD_Check_EC2 (part, 0). 1 after a complete read, 0
// otherwise; nothing for a NULL file or part.
int NAD_Read_EC2(FILE* file, NAD_EC2_Params* part);

// With a nonzero variant k and k_m of high-strength concrete become 1.0.
// Returns the number of form selectors outside 1..2, of a steel-class switch
// above 1, of W5 above 2 and of a class of high-strength concrete outside
// 1..3; with fix nonzero they are corrected (selectors 2, steel class 0, W5
// 1, class 1). 0 for NULL.
int NAD_Check_EC2(NAD_EC2_Params* part, int fix);

// 1 when any int field differs or any double by more than 0.0001, else 0.
// The format version, the names, D1 and D2 are not compared. The same part
// (or two NULLs) is equal; one NULL differs.
int NAD_Compare_EC2(const NAD_EC2_Params* a, const NAD_EC2_Params* b);

// Copies every field but the format version; nothing when either is NULL.
void NAD_Copy_EC2(NAD_EC2_Params* destination, const NAD_EC2_Params* source);
