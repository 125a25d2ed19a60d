// The graphics core's drawing state, kept here for the core and its
// plot-file target, and the two helpers both write through.
#include "output/uoliplot_state.h"

#include <cmath>

#include "support/clocale.h"
#include "support/numtool.h"

namespace {

constexpr Plot_State INITIAL_STATE = {
    nullptr, 0.0, PLOT_COLOUR_COUNT, 0, 0, 0, 0, 1, 1,
    nullptr, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0, 0, 0,
    {1e100, 1e100, -1e100, -1e100},
    1, 1, 338, {0, 0, 0}, 0.0, {0, 0, 0}, 0.0, 0,
    0, 0, 0, 0, 0.0, 0.0, nullptr,
    0, 1, 0, ".TMP",
    PLOT_OK,
};

Plot_State State = INITIAL_STATE;

}  // namespace

Plot_State* Plot_Get_State() { return &State; }

int Plot_Refuse() {
    if (State.plot_file && State.plot_status == PLOT_OK) State.plot_status = PLOT_ERR_VALUE;
    return PLOT_ERR_VALUE;
}

void Plot_Reset_State_Fields() { State = INITIAL_STATE; }

int Plot_Write_V(FILE* file, const char* format, va_list args) {
    if (!file || !format) return 0;
    C_Numeric_Scope c_numbers;
    return std::vfprintf(file, format, args);
}

double Plot_Print_Value(double x, int digits) {
    if (!(std::fabs(x) < 1e15)) return x;
    double r = Num_Round(x, digits);
    return r == 0.0 ? 0.0 : r;
}
