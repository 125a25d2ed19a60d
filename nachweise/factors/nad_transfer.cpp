// Hand-over of the annex's EN 1990 building factors into the Eurocode
// factor tables.
#include "nachweise/factors/nad_transfer.h"

#include "annex/nad_current.h"
#include "annex/nad_ec0.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

namespace {

int Snow_Above_1000m = 0;
NAD_Transfer_Refresh_Function Refresh = nullptr;

// Rows of the building gamma block.
constexpr int SITUATION_PERSISTENT = 0;
constexpr int SITUATION_ACCIDENTAL = 1;
constexpr int SITUATION_SEISMIC = 2;
constexpr int SITUATION_SERVICEABILITY = 3;
constexpr int ROW_ACCIDENTAL = 5;
constexpr int ROW_EARTHQUAKE = 6;
constexpr int ROWS_TO_KINDS = 5;  // permanent .. prestress feed action kinds 1 .. 5
constexpr int KIND_6 = 5;         // entry of action kind 6
constexpr int SUP = 0;
constexpr int INF = 1;

// Building psi categories.
constexpr int CATEGORY_SNOW_LOW = 6;   // snow and ice up to NN + 1000 m
constexpr int CATEGORY_SNOW_HIGH = 7;  // above NN + 1000 m
constexpr int PSI_SNOW = 6;            // entry of psi index 7

// The standard's snow factors psi0, psi1, psi2, psi2E without an EN 1990 part.
constexpr double SNOW_LOW[4] = {0.5, 0.2, 0.0, 0.5};
constexpr double SNOW_HIGH[4] = {0.7, 0.5, 0.2, 0.5};

// The category of psi index i + 1.
int Category_Of(int i, bool high) {
    if (i < PSI_SNOW) return i;
    if (i == PSI_SNOW) return high ? CATEGORY_SNOW_HIGH : CATEGORY_SNOW_LOW;
    return i + 1;
}

}  // namespace

void NAD_Set_Snow_Above_1000m(int above) { Snow_Above_1000m = above ? 1 : 0; }

void NAD_Forget_Transfer_State() { Snow_Above_1000m = 0; }

void NAD_Set_Transfer_Refresh(NAD_Transfer_Refresh_Function refresh) { Refresh = refresh; }

int NAD_Transfer_EC0_Factors() {
    Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    double* psi[4] = {t.Eurocode_psi_0, t.Eurocode_psi_1, t.Eurocode_psi_2, t.Eurocode_psi_2E};
    const bool high = Nchw_Snow_Switch != 0 || Snow_Above_1000m != 0;

    if (const NAD_EC0_Params* ec0 = NAD_Get_EC0()) {
        auto gamma = [ec0](int situation, int row, int which) {
            return ec0->values[NAD_EC0_Building_Gamma(situation, row, which) - 1];
        };
        for (int k = 0; k < ROWS_TO_KINDS; ++k) {
            t.Eurocode_gamma_sup1_norm[k] = gamma(SITUATION_PERSISTENT, k, SUP);
            t.Eurocode_gamma_inf1_norm[k] = gamma(SITUATION_PERSISTENT, k, INF);
            t.Eurocode_gamma_sup1_spec[k] = gamma(SITUATION_ACCIDENTAL, k, SUP);
            t.Eurocode_gamma_inf1_spec[k] = gamma(SITUATION_ACCIDENTAL, k, INF);
            t.Eurocode_gamma_sup1_seis[k] = gamma(SITUATION_SEISMIC, k, SUP);
            t.Eurocode_gamma_inf1_seis[k] = gamma(SITUATION_SEISMIC, k, INF);
            t.Eurocode_gamma_sup1_serv[k] = gamma(SITUATION_SERVICEABILITY, k, SUP);
            t.Eurocode_gamma_inf1_serv[k] = gamma(SITUATION_SERVICEABILITY, k, INF);
        }
        // Accidental and seismic actions act only in their own situation,
        // with their unfavourable factor either way.
        t.Eurocode_gamma_sup1_norm[KIND_6] = t.Eurocode_gamma_inf1_norm[KIND_6] = 0.0;
        t.Eurocode_gamma_sup1_spec[KIND_6] = t.Eurocode_gamma_inf1_spec[KIND_6] =
            gamma(SITUATION_ACCIDENTAL, ROW_ACCIDENTAL, SUP);
        t.Eurocode_gamma_sup1_seis[KIND_6] = t.Eurocode_gamma_inf1_seis[KIND_6] =
            gamma(SITUATION_SEISMIC, ROW_EARTHQUAKE, SUP);
        t.Eurocode_gamma_sup1_serv[KIND_6] = t.Eurocode_gamma_inf1_serv[KIND_6] = 0.0;

        for (int i = 0; i < FAKT_PSI_COUNT; ++i)
            for (int j = 0; j < 4; ++j) psi[j][i] = ec0->values[NAD_EC0_Building_Psi(Category_Of(i, high), j) - 1];
    } else {
        for (int j = 0; j < 4; ++j) psi[j][PSI_SNOW] = high ? SNOW_HIGH[j] : SNOW_LOW[j];
    }

    return Refresh ? Refresh() : 0;
}
