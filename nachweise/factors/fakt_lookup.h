// The factor lookup: for one action of a design situation, the combination
// factors psi (leading, accompanying) and the partial safety factors gamma
// (unfavourable, favourable) from the factor tables, chosen by rule set,
// check kind, design situation, variant and check type. Bridge actions go
// to the factor kernel. Factors always travel in the order psi_dom,
// psi_sub, gamma_sup, gamma_inf.
#pragma once

#include "nachweise/factors/fakt_kernel.h"

struct Nchw_Check;

// Rule sets (one bit each).
inline constexpr int FAKT_RULE_DIN1055 = 1;   // DIN 1055-100, tables DIN1045_*
inline constexpr int FAKT_RULE_EUROCODE = 2;
inline constexpr int FAKT_RULE_DIN18800 = 4;
inline constexpr int FAKT_RULE_CHARACTERISTIC = 8;
inline constexpr int FAKT_RULE_BRIDGE_A = 16;  // factor kernel
inline constexpr int FAKT_RULE_BRIDGE_B = 32;  // factor kernel

// Design situations (one bit each).
inline constexpr int FAKT_SITUATION_PERSISTENT = 1;  // persistent and transient
inline constexpr int FAKT_SITUATION_ACCIDENTAL = 2;
inline constexpr int FAKT_SITUATION_SEISMIC = 4;
inline constexpr int FAKT_SITUATION_NONE = 8;        // zero factors
inline constexpr int FAKT_SITUATION_SPECIAL = 16;    // DIN 1055-100: as 1; Eurocode: as 2

// Flags of a request.
inline constexpr int FAKT_FLAG_SNOW = 1;             // DIN1045_psi_*snow tables
inline constexpr int FAKT_FLAG_FATIGUE_PSI = 65536;  // check type 43, Eurocode: psi1 / psi2

// What a program hands to the lookup for one action.
struct Fakt_Factor_Request {
    int check_type;  // code of the asking check type (the wall panel: 221)
    int check_kind;  // 1 ultimate limit state, 2 serviceability
    int rule;        // FAKT_RULE_*
    int variant;     // bits 1, 2, 4: DIN 1055-100 gamma set (norm, nor1, nor2) in
                     // the ultimate state; characteristic, frequent,
                     // quasi-permanent in the serviceability state
    int situation;   // FAKT_SITUATION_*
    int action_kind; // 1 permanent, 2 variable, 3 fluid pressure and machine
                     // loads, 4 restraint, 5 prestress, 6 accidental,
                     // 7 seismic; 7 and above 98 use the entries of kind 6
    int psi_index;   // 1 .. 11, see fakt_tables.h
    int category;    // bridge category (above 100) for the factor kernel
    int flags;       // FAKT_FLAG_*
    const Fakt_Check_Settings* settings;  // of the asking check, or nullptr
};

// The request taken for a NULL request: check type 0, ultimate limit state,
// DIN 1055-100, variant 2, persistent, variable action of psi index 1,
// category -1, flags 0, no settings.
extern const Fakt_Factor_Request Fakt_Default_Request;

// The four factors of one action.
struct Fakt_Factors {
    double psi_dom;    // psi of the action when it leads
    double psi_sub;    // psi when it accompanies
    double gamma_sup;  // gamma when unfavourable
    double gamma_inf;  // gamma when favourable
};

// A host's replacement of the lookup; nothing registers one.
using Fakt_Override_Function = int (*)(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub,
                                       double* gamma_sup, double* gamma_inf);
extern Fakt_Override_Function Fakt_Override_Hook;

// The public entry. A NULL request means Fakt_Default_Request. The override
// hook, when one is registered, answers instead of the lookup; its answer
// then goes through the same result rule as the lookup's: both psi zero ->
// both gamma 0, result 0; else both gamma zero -> both psi 0, result 0.
// Every non-NULL output is written (0 where nothing applies). 1 when the
// factors apply to the action, 0 when it is not to be combined.
int Fakt_Get_Request_Factors(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub,
                             double* gamma_sup, double* gamma_inf);

// The lookup itself, with the same NULL rules and result.
int Fakt_Lookup_Request_Factors(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub,
                                double* gamma_sup, double* gamma_inf);

// Prepares a request from the settings of the checks library: the snow
// switch and the DIN 1055-100 gamma set selector are the check's first and
// third option value, or without a check Nchw_Snow_Switch and
// Nchw_Din1055_Gamma_G_Set. An ultimate-limit-state request gets the low
// three variant bits 2 (selector 2), 4 (selector 3) or 1 (other selectors),
// its other bits kept; every request gets FAKT_FLAG_SNOW set exactly when
// the snow switch is nonzero. 0 for a NULL request, else 1.
int Fakt_Set_Request_Variant(Fakt_Factor_Request* request, const Nchw_Check* check);
