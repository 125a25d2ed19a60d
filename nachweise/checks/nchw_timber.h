// Timber values of the checks library: kmod of an action under DIN 1052 (the
// general settings) and under DIN EN 1995-1-1 (the EN 1995 part of the annex
// in force), the kmod groups of an extremisation rule, the tests for
// accidental and seismic actions in rules and collectives, and the factor
// rows of the partial deflection checks. The combination records of the
// analysis input and the output-list tables of timber rules are built on
// them.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

struct Nchw_Action_Item;
struct NAD_EC5_Params;

// ---- Values of the EN 1995 part ------------------------------------------

// The EN 1995 values the checks library reads.
struct Nchw_Timber_Annex_Values {
    double k_mod[5][3];   // [permanent .. very short][service class 1..3]
    double k_def[3];      // by service class
    double gamma_1;       // gamma_M persistent and transient, solid timber
    double gamma_2;       // gamma_M persistent and transient, glulam
    double gamma_a;       // gamma_M accidental
    double gamma_fi;      // gamma_M fire
    int net_deflection_mode;  // 1 characteristic, otherwise quasi-permanent
    int wind_mean;        // 1: wind of automatic class takes the short/very-short mean
                          // (the part's wind class is "kurz/sehr kurz")
};

// The values of the part, or without a part (none) the recommended values of
// EN 1995-1-1 for solid timber (tables 3.1 and 3.2, gamma_M 1.3, 1.3, 1.0,
// 1.0, net-deflection mode 1, no averaging).
Nchw_Timber_Annex_Values Nchw_Timber_Annex_Values_Of(const NAD_EC5_Params* part);
// The values of the annex in force (NAD_Get_EC5).
Nchw_Timber_Annex_Values Nchw_Get_Timber_Annex_Values();

// Nchw_Service_Class as an index 0..2 (a value outside is taken as the
// nearest class).
int Nchw_Service_Class_Index();

// ---- kmod --------------------------------------------------------------------

// Nchw_Kmod_Table[class] for the classes 0..4, else 0.
double Nchw_Get_Kmod(int duration_class);
// The DIN 1052 kmod of an action: Nchw_Get_Kmod of its class; 0 for none.
double Nchw_Get_Action_Kmod(const Nchw_Action_Item* action);
// The EN 1995 kmod of an action at Nchw_Service_Class: k_mod of its class
// (0 above class 4), or, for a wind action (kind 2, psi index 7) whose class
// was chosen automatically while the part averages, the mean of the classes
// short and very short. 0 for none.
double Nchw_Get_Annex_Kmod(const Nchw_Action_Item* action);
// The same with the given values.
double Nchw_Annex_Kmod_Of(const Nchw_Action_Item* action, const Nchw_Timber_Annex_Values& values);

// The largest DIN 1052 (resp. EN 1995) kmod over the load cases of the
// entries; entries whose load case or action is unknown (imperfections too)
// are skipped; 0 for no entries.
double Nchw_Max_Kmod(int count, const Nchw_Lkom_Entry* entries);
double Nchw_Max_Annex_Kmod(int count, const Nchw_Lkom_Entry* entries);

// The addresses of Nchw_Service_Class, Nchw_Standard_Gamma_M,
// Nchw_Standard_Kmod, Nchw_Standard_Deflection_Limits, the three gamma_M
// (persistent, seismic, accidental), Nchw_Kmod_Table, Nchw_Kdef and the six
// deflection limits, in this order. Any output may be none.
void Nchw_Get_Timber_Settings(int** service_class, int** standard_gamma_m, int** standard_kmod,
                              int** standard_deflection_limits, double** gamma_m_persistent,
                              double** gamma_m_seismic, double** gamma_m_accidental, double** kmod_table,
                              double** kdef, double** limit_1, double** limit_2, double** limit_3,
                              double** limit_4, double** limit_5, double** limit_6);

// ---- Accidental and seismic actions --------------------------------------------

// Results of the last test of a rule: the action found first and its DIN
// kmod (Nchw_Get_Kmod of its class).
extern double& Nchw_Extr_Accidental_Kmod;
extern double& Nchw_Extr_Seismic_Kmod;
extern const Nchw_Action_Item*& Nchw_Extr_Special_Action;
// The three in one record, the names above its fields (0 and none at
// program start), and its reset.
struct Nchw_Special_Action_Test {
    double accidental_kmod = 0.0;
    double seismic_kmod = 0.0;
    const Nchw_Action_Item* special_action = nullptr;
};
void Nchw_Reset_Special_Action_Test();

// The action of a row of the rule: the action of that number (basis 0) or
// the action of the load case of that number (basis 1); none when unknown.
const Nchw_Action_Item* Nchw_Extr_Row_Action(const Nchw_Extr* rule, int row);

// 1 when the action of a row has kind 99 (resp. 100); the first such action
// and its DIN kmod are noted above. 0 for no rule or no rows.
int Nchw_Extr_Has_Accidental_Action(const Nchw_Extr* rule);
int Nchw_Extr_Has_Seismic_Action(const Nchw_Extr* rule);

// 1 when an entry is the number of a load case whose action has kind 99
// (resp. 100); 0 otherwise, also for none or no entries.
int Nchw_Lkom_Has_Accidental_Action(const Nchw_Lkom* lkom);
int Nchw_Lkom_Has_Seismic_Action(const Nchw_Lkom* lkom);

// ---- kmod groups -----------------------------------------------------------------

// kmod of the rows by DIN 1052 or by the EN 1995 part.
inline constexpr int NCHW_KMOD_DIN = 0;
inline constexpr int NCHW_KMOD_ANNEX = 1;

// Rows grouped by kmod: group g (1..count) holds the rows of the g-th
// smallest kmod value (values within 0.0001 count as one); a row whose kmod
// is 0 or less has group 0 and belongs to no group. A row whose action is
// unknown has kmod 0.01.
struct Nchw_Kmod_Groups {
    int count;           // number of groups
    int row_count;
    double* row_kmod;    // per row
    int* row_group;      // per row, 0 none
    double* group_kmod;  // per group, index g - 1
};

// Forms the groups of the rule (every distinct value gets its group). 0 on
// success (also for a rule without rows: no groups); 1 when the working
// arrays cannot be allocated (nothing to free then).
int Nchw_Form_Kmod_Groups(const Nchw_Extr* rule, int kind, Nchw_Kmod_Groups* groups);
void Nchw_Free_Kmod_Groups(Nchw_Kmod_Groups* groups);
// Rows of group 1 .. n.
int Nchw_Kmod_Case_Rows(const Nchw_Kmod_Groups& groups, int n);

// ---- Partial deflection checks ---------------------------------------------------

// Which combination a row is taken into.
inline constexpr int NCHW_PART_DIN_A = 1;      // DIN 1052: w_Q,inst, permanent rows 0
inline constexpr int NCHW_PART_DIN_B = 2;      // DIN 1052: w_fin - w_G,inst
inline constexpr int NCHW_PART_DIN_CREEP = 3;  // DIN 1052: gammas times (1 + k_def)
inline constexpr int NCHW_PART_EC_A = 4;       // EN 1995: w_inst, unchanged
inline constexpr int NCHW_PART_EC_B = 5;       // EN 1995: w_fin, eqs. (2.3) to (2.5)
inline constexpr int NCHW_PART_EC_C = 6;       // EN 1995: w_net,fin by the net-deflection mode

// Row kinds.
inline constexpr int NCHW_ROW_PERMANENT = 1;  // action of kind 1
inline constexpr int NCHW_ROW_OTHER = 2;      // another action, or none known

// The factors of row `row` of the rule in the partial check: DIN k_def is
// Nchw_Kdef, EN k_def that of the values at Nchw_Service_Class. psi2 (may be
// none) receives the DIN 1055-100 (DIN parts) or EN 1990 (EN parts) psi2 of
// the row's action, 1.0 without a known action. A row without a known
// action is weighted as a variable action with psi2 1.0. Returns the row
// kind; 0 for a bad argument (out untouched).
int Nchw_Partial_Check_Row(const Nchw_Extr* rule, int row, int part, const Nchw_Timber_Annex_Values& values,
                           Nchw_Factor_Record* out, double* psi2);
