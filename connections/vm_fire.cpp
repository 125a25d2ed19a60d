// Fire-design values (see vm_fire.h).
#include "connections/vm_fire.h"

#include "catalogues/kind_codes.h"

double Vm_Get_Kfi(int type) {
    if (type == MAT_NADELHOLZ || type == MAT_LAUBHOLZ) return 1.25;
    if (type >= MAT_BSH_EC && type <= MAT_KERTO_Q) return 1.15;
    if ((type >= MAT_GL75 && type <= MAT_STEICO_LVL) || (type >= MAT_STEICO_JOIST && type <= MAT_STEICO_GLVL))
        return 1.1;
    return 1.0;
}

double Vm_Calc_K0(int is_protected, double t, double t_ch) {
    const bool by_protection = is_protected && t_ch >= 20.0;
    if (t < 20.0) return by_protection ? t / t_ch : t / 20.0;
    return by_protection && t < t_ch ? t / t_ch : 1.0;
}

double Vm_Calc_Char_Depth_Ef(double beta_n, double t, double t_f, double t_ch, double k2,
                             double k3) {
    if (t_ch <= 0.01) return beta_n * t + (t < 20.0 ? 7.0 * t / 20.0 : 7.0);
    const double k0_d0 = 7.0 * Vm_Calc_K0(1, t, t_ch);
    if (t_ch >= t_f - 0.001) return k0_d0 + 25.0;
    if (k3 == 0.0) return -1.0;
    const double dt = t_f - t_ch;
    return k0_d0 + beta_n * dt + (25.0 - beta_n * k2 * dt) / k3;
}

double Vm_Calc_Kmod_Fi(int exposure, double d_ef, double b, double h) {
    double br = b, hr = h, perimeter = 0.0;
    if (exposure == 0) {
        br = b - 2.0 * d_ef;
        hr = h - 2.0 * d_ef;
        perimeter = 2.0 * (br + hr);
    } else if (exposure == 1 || exposure == 3) {
        br = b - 2.0 * d_ef;
        hr = h - d_ef;
        perimeter = br + 2.0 * hr;
    } else if (exposure == 2 || exposure == 4) {
        hr = h - 2.0 * d_ef;
        br = b - d_ef;
        perimeter = hr + 2.0 * br;
    }
    // A side burnt through leaves no residual section, even where the two
    // negative sides would multiply to a positive area.
    if (br <= 0.0 || hr <= 0.0) return 0.001;
    return 1.0 - perimeter / (225.0 * br * hr);
}

double Vm_Calc_Product_By_Option(int option, double a, double b) {
    if (option == 0) return 25.0 * a * b;
    if (option == 1) return 30.0 * a * b;
    return 0.0;
}
