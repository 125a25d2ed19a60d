// General check settings: the values at program start.
#include <gtest/gtest.h>

#include <string>

#include "nachweise/factors/checks_records/nchw_settings.h"

namespace {

// Runs before anything in this program changes a setting (ctest starts every
// test in a process of its own).
TEST(NchwSettings, DefaultsAtProgramStart) {
    struct Int_Setting {
        const char* name;
        int value, expected;
    } ints[] = {
        {"Nchw_Settings_Flags", Nchw_Settings_Flags, 31},
        {"Nchw_Auto_Extr_Situations", Nchw_Auto_Extr_Situations, 0},
        {"Nchw_Snow_Switch", Nchw_Snow_Switch, 0},
        {"Nchw_Service_Class", Nchw_Service_Class, 0},
        {"Nchw_Din18800_Rule", Nchw_Din18800_Rule, 4},
        {"Nchw_Din1055_Gamma_G_Set", Nchw_Din1055_Gamma_G_Set, 1},
        {"Nchw_Standard_Gamma_M", Nchw_Standard_Gamma_M, 1},
        {"Nchw_Standard_Kmod", Nchw_Standard_Kmod, 1},
        {"Nchw_Standard_Deflection_Limits", Nchw_Standard_Deflection_Limits, 1},
    };
    for (const Int_Setting& s : ints) EXPECT_EQ(s.value, s.expected) << s.name;

    struct Double_Setting {
        std::string name;
        double value, expected;
    } doubles[] = {
        {"gamma_M persistent", Nchw_Gamma_M_Persistent, 1.3},
        {"gamma_M seismic", Nchw_Gamma_M_Seismic, 1.3},
        {"gamma_M accidental", Nchw_Gamma_M_Accidental, 1.0},
        {"kmod permanent", Nchw_Kmod_Table[0], 0.6},
        {"kmod long", Nchw_Kmod_Table[1], 0.7},
        {"kmod medium", Nchw_Kmod_Table[2], 0.8},
        {"kmod short", Nchw_Kmod_Table[3], 0.9},
        {"kmod very short", Nchw_Kmod_Table[4], 1.1},
        {"kdef", Nchw_Kdef, 0.6},
        {"w_Q,inst span", Nchw_Deflection_Limits[0], 300},
        {"w_Q,inst cantilever", Nchw_Deflection_Limits[1], 150},
        {"w_fin - w_G,inst span", Nchw_Deflection_Limits[2], 200},
        {"w_fin - w_G,inst cantilever", Nchw_Deflection_Limits[3], 100},
        {"w_fin - w_0 span", Nchw_Deflection_Limits[4], 200},
        {"w_fin - w_0 cantilever", Nchw_Deflection_Limits[5], 100},
        {"gamma_C persistent", Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][0], 1.5},
        {"gamma_S persistent", Nchw_Concrete_Factors[NCHW_CONCRETE_PERSISTENT][1], 1.15},
        {"gamma_C fatigue", Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][0], 1.5},
        {"gamma_S fatigue", Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][1], 1.15},
        {"gamma_C seismic", Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0], 1.5},
        {"gamma_S seismic", Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1], 1.15},
        {"gamma_C accidental", Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][0], 1.3},
        {"gamma_S accidental", Nchw_Concrete_Factors[NCHW_CONCRETE_ACCIDENTAL][1], 1.0},
    };
    for (const Double_Setting& s : doubles) EXPECT_EQ(s.value, s.expected) << s.name;
}

// The standard values of the sheet: service class 3 has its own kmod and
// kdef; the defaults are the class-1 values.
TEST(NchwSettings, StandardValuesByServiceClass) {
    const double class3_kmod[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(NCHW_STANDARD_KMOD[0][i], NCHW_STANDARD_KMOD[1][i]) << i;
        EXPECT_EQ(NCHW_STANDARD_KMOD[2][i], class3_kmod[i]) << i;
    }
    const double kdef[3] = {0.6, 0.8, 2.0};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(NCHW_STANDARD_KDEF[c], kdef[c]) << c;
    const double gamma_m[3] = {1.3, 1.3, 1.0};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NCHW_STANDARD_GAMMA_M[i], gamma_m[i]) << i;
    const double limits[6] = {300, 150, 200, 100, 200, 100};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(NCHW_STANDARD_DEFLECTION_LIMITS[i], limits[i]) << i;
    const double concrete[4][2] = {{1.5, 1.15}, {1.5, 1.15}, {1.5, 1.15}, {1.3, 1.0}};
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 2; ++k) EXPECT_EQ(NCHW_STANDARD_CONCRETE_FACTORS[s][k], concrete[s][k]) << s << k;
}

}  // namespace
