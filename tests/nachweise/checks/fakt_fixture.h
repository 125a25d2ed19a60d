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
#include "nachweise/factors/fakt_lookup.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/nad_transfer.h"
#include "nachweise/factors/nchw_settings.h"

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
    const std::string& Desk() const { return zozu_; }
    ~Annex_Environment() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

private:
    Annex_Environment() {
        char pattern[] = "/tmp/fakt_test_XXXXXX";
        if (const char* made = mkdtemp(pattern)) root_ = made;
        const std::string data = root_ + "/data";
        zozu_ = root_ + "/zozu";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(zozu_ + "/NADS");
        std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", data + "/NAD",
                              std::filesystem::copy_options::recursive);
        setenv("DATA", data.c_str(), 1);
        setenv("ZOZU", zozu_.c_str(), 1);
        NAD_Get_EC0();
    }
    std::string root_;
    std::string zozu_;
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
