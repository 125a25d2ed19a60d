// General check settings of the whole structure: the groups a host lets the
// user edit, automatic extremisation, altitude, service class, timber and
// concrete partial factors, kmod and kdef, deflection limits, the DIN 18800
// combination rule and the gamma_G set of DIN 1055-100. They hold their
// defaults from program start; the settings sheet, the checks file section
// and the host set them.
// Kept in the factors' folder checks_records/: the factors and every
// library above share these settings.
#pragma once

// Groups shown by the settings sheet: 1 altitude, 2 DIN 18800, 4 DIN 1045-1,
// 8 DIN 1055-100, 16 timber, 32 Eurocode ultimate-limit-state checks.
extern int Nchw_Settings_Flags;
// Design situations with automatic extremisation rules: 1 persistent and
// transient, 2 accidental, 4 North German Plain, 8 seismic.
extern int Nchw_Auto_Extr_Situations;
// 1: the structure stands above NN + 1000 m.
extern int Nchw_Snow_Switch;
// 0, 1, 2 for service classes 1, 2, 3.
extern int Nchw_Service_Class;
// 4: DIN 18800 main and secondary combinations; 1: as DIN 1055-100.
extern int Nchw_Din18800_Rule;
// 1: 1.35 / 1.00, 2: 1.10 / 0.90, 3: 1.05 / 0.95.
extern int Nchw_Din1055_Gamma_G_Set;
extern int Nchw_Standard_Gamma_M;
extern double Nchw_Gamma_M_Persistent;
extern double Nchw_Gamma_M_Seismic;
extern double Nchw_Gamma_M_Accidental;
extern int Nchw_Standard_Kmod;
// kmod for permanent, long, medium, short, very short load duration.
extern double Nchw_Kmod_Table[5];
extern double Nchw_Kdef;
extern int Nchw_Standard_Deflection_Limits;
// Divisors n of l / n: w_Q,inst span and cantilever, w_fin - w_G,inst span
// and cantilever, w_fin - w_0 span and cantilever.
extern double Nchw_Deflection_Limits[6];

// Rows of Nchw_Concrete_Factors, each a pair gamma_C, gamma_S.
inline constexpr int NCHW_CONCRETE_PERSISTENT = 0;
inline constexpr int NCHW_CONCRETE_FATIGUE = 1;
inline constexpr int NCHW_CONCRETE_SEISMIC = 2;
inline constexpr int NCHW_CONCRETE_ACCIDENTAL = 3;
extern double Nchw_Concrete_Factors[4][2];

// Standard values the settings sheet applies.
inline constexpr double NCHW_STANDARD_GAMMA_M[3] = {1.3, 1.3, 1.0};  // persistent, seismic, accidental
inline constexpr double NCHW_STANDARD_KMOD[3][5] = {
    {0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}};
inline constexpr double NCHW_STANDARD_KDEF[3] = {0.6, 0.8, 2.0};
inline constexpr double NCHW_STANDARD_DEFLECTION_LIMITS[6] = {300, 150, 200, 100, 200, 100};
inline constexpr double NCHW_STANDARD_CONCRETE_FACTORS[4][2] = {
    {1.5, 1.15}, {1.5, 1.15}, {1.5, 1.15}, {1.3, 1.0}};
