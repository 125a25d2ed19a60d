// Shared helpers of the factor-table, lookup and hand-over tests: the
// annex library prepared once with the shipped annexes in scratch
// directories, and a fixture that gives every test the build-time tables,
// the snow settings off and the annex in force as it was.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/nad_current.h"
#include "kit/environment.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/factors/fakt_lookup.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/factors/nad_transfer.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

namespace fakt_test {

// The tables as the program starts with them: the tables are constant-
// initialised, so this copy is taken before any test writes them.
inline const Nchw_Factor_Table_Set Build_Time_Tables = Nchw_Factor_Tables;

// DATA (a copy of the shipped annexes) and ZOZU (an empty desk with its
// "NADS") in scratch directories for the whole test program; the annex
// library is prepared there once, so "Deutschland" is the annex in force.
class Annex_Environment {
public:
    static Annex_Environment& Get() {
        static Annex_Environment environment;
        return environment;
    }
    const std::string& Desk() const { return Kit_Annex_Data(); }

private:
    Annex_Environment() {
        Kit_Annex_Data();
        NAD_Get_EC0();
        // The checks' refresh after every hand-over, as a program with the
        // checks installs it.
        Nchw_Install_Factor_Refresh();
    }
};

}  // namespace fakt_test

class FaktTables : public ::testing::Test {
protected:
    void SetUp() override {
        fakt_test::Annex_Environment::Get();
        saved_ec0_ = *NAD_Get_EC0();
        saved_selector_a_ = NAD_Get_EC1()->selector_a;
        saved_selector_b_ = NAD_Get_EC1()->selector_b;
        Reset();
    }
    void TearDown() override {
        *NAD_Get_EC0() = saved_ec0_;
        NAD_Get_EC1()->selector_a = saved_selector_a_;
        NAD_Get_EC1()->selector_b = saved_selector_b_;
        Reset();
    }
    static void Reset() {
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        Nchw_Snow_Switch = 0;
        NAD_Set_Snow_Above_1000m(0);
        Fakt_Override_Hook = nullptr;
    }

private:
    NAD_EC0_Params saved_ec0_{};
    int saved_selector_a_ = 2;
    int saved_selector_b_ = 2;
};
