// The graphics core's drawing state, kept here for the core and its
// plot-file target, and the two helpers both write through.
#include "output/uoliplot_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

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

namespace {

// The text of a format that holds only the conversions the plot writers
// use ("%d", "%s", "%f" and "%lf" with or without a precision, "%%"), each
// as vfprintf writes it in the C numeric form; false for any other
// conversion or a figure that is not finite (vfprintf writes those).
bool Format_Plain(std::string* out, const char* format, va_list args) {
    char buffer[400];
    for (const char* p = format; *p;) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out->append(p);
            break;
        }
        out->append(p, static_cast<std::size_t>(percent - p));
        const char* q = percent + 1;
        if (*q == '%') {
            out->push_back('%');
            p = q + 1;
            continue;
        }
        int precision = -1;
        if (*q == '.') {
            ++q;
            if (*q < '0' || *q > '9') return false;
            precision = 0;
            while (*q >= '0' && *q <= '9' && precision < 100) precision = precision * 10 + (*q++ - '0');
        }
        const bool wide = *q == 'l';
        if (wide) ++q;
        if (*q == 'f') {
            const double value = va_arg(args, double);
            if (!std::isfinite(value) || precision > 60) return false;
            const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                         std::chars_format::fixed, precision < 0 ? 6 : precision);
            if (r.ec != std::errc()) return false;
            out->append(buffer, r.ptr);
        } else if (*q == 'd' && !wide && precision < 0) {
            const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, va_arg(args, int));
            out->append(buffer, r.ptr);
        } else if (*q == 's' && !wide && precision < 0) {
            const char* text = va_arg(args, const char*);
            out->append(text ? text : "(null)");
        } else {
            return false;
        }
        p = q + 1;
    }
    return true;
}

}  // namespace

int Plot_Write_V(FILE* file, const char* format, va_list args) {
    if (!file || !format) return 0;
    // The plot writers' lines are formatted here and written at once; a
    // format of another kind goes to the library.
    std::string text;
    va_list copy;
    va_copy(copy, args);
    const bool plain = Format_Plain(&text, format, copy);
    va_end(copy);
    if (plain) {
        if (text.empty()) return 0;
        // The graphics core runs on one thread (its state is static).
        return fwrite_unlocked(text.data(), 1, text.size(), file) == text.size() ? static_cast<int>(text.size()) : -1;
    }
    C_Numeric_Scope c_numbers;
    return std::vfprintf(file, format, args);
}

double Plot_Print_Value(double x, int digits) {
    if (!(std::fabs(x) < 1e15)) return x;
    double r = Num_Round(x, digits);
    return r == 0.0 ? 0.0 : r;
}
