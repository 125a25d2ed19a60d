// The rib layout of a panel.
#include "panel/rib_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"

namespace {

bool Usable(double W, double a) { return std::isfinite(W) && std::isfinite(a) && W > 0 && a > 0; }

}  // namespace

int Rib_Layout_Count(double W, double a) {
    if (!Usable(W, a)) return 2;
    const double n = W / a + 1.5;
    if (!(n < RIB_LAYOUT_MAX)) return RIB_LAYOUT_MAX;
    return std::max(2, static_cast<int>(n));
}

double Rib_Layout_Position(double W, double a, int k) {
    const int n = Rib_Layout_Count(W, a);
    if (k <= 0 || k >= n) return 0.0;
    if (k == n - 1) return W;
    return k * a;
}

double Rib_Layout_Largest_Bay(double W, double a) {
    if (!Usable(W, a)) return a;
    const int n = Rib_Layout_Count(W, a);
    const double last = W - (n - 2) * a;
    return n > 2 ? std::max(a, last) : last;
}

double Rib_Layout_Smallest_Bay(double W, double a) {
    if (!Usable(W, a)) return a;
    const int n = Rib_Layout_Count(W, a);
    const double last = W - (n - 2) * a;
    return n > 2 ? std::min(a, last) : last;
}

void Rib_Layout_Text(double W, double a, char* out, int size) {
    if (!out || size <= 0) return;
    const int n = Rib_Layout_Count(W, a);
    const std::size_t room = static_cast<std::size_t>(size);
    if (!Usable(W, a)) {
        std::snprintf(out, room, "%d Rippen", n);
        return;
    }
    const double last = W - (n - 2) * a;
    if (n > 2 && std::fabs(last - a) < 1e-9) {
        std::snprintf(out, room, "%d Rippen, Achsabstände %d x %.1f cm"_cp, n, n - 1, a);
        return;
    }
    if (n == 2)
        std::snprintf(out, room, "%s", "2 Rippen, Achsabstand ");
    else
        std::snprintf(out, room, "%d Rippen, Achsabstände %d x %.1f cm + "_cp, n, n - 2, a);
    const std::size_t used = std::strlen(out);
    if (used + 1 < room) std::snprintf(out + used, room - used, "%.1f cm", last);
}
