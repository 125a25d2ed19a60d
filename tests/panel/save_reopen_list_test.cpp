// The list of a panel is a function of its project file: made from the
// panel as it stands in memory (values typed or formed with more digits
// than the file keeps) it is the list of the same panel saved and opened
// again, byte for byte; and of two rib forces equal but for the last bits
// of a double the first rib holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "panel/member_checks.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

// The list without its line of the date it was written.
std::string Without_Date(const std::string& list) {
    std::istringstream in(list);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("Ausgabe vom") == std::string::npos) out += line + '\n';
    return out;
}

// How often each rib is named as the one a force was counted on.
std::string Ribs_Named(const std::string& list) {
    std::string out;
    for (const char* rib : {"linken Randrippe", "rechten Randrippe", "Innenrippe 2 von", "Innenrippe 4 von"}) {
        int n = 0;
        for (std::size_t p = list.find(rib); p != std::string::npos; p = list.find(rib, p + 1)) ++n;
        out += std::string(rib) + ": " + std::to_string(n) + "; ";
    }
    return out;
}

class Save_Reopen_List : public ::testing::Test {
protected:
    void SetUp() override {
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s",
                      "W1_03.oli");
    }
    panel_test::Project_Directory directory_;
};

// The sample panel (250 cm, five ribs at 62.5 cm, every load even over the
// width): both edge ribs and the inner ribs 2 and 4 carry equal forces.
// Its self-weight taken as last formed, the automatic one switched off,
// and the permanent load typed with more digits than the file keeps (each
// value its figure in the list rounded alike, so that the list cannot
// tell): the rounding decides, in the last bits, which of two equal ribs
// is larger. The list written before the save is the one written after the
// file is opened again, and it names the first of equal ribs (the left
// edge rib, the inner rib 2), as the sample shipped names them.
TEST_F(Save_Reopen_List, TheListBeforeASaveIsTheListOfTheFileOpenedAgain) {
    struct Case {
        double self_weight, permanent;  // kN/m
    };
    const Case cases[] = {{0.3 + 5 / 7.0, 4.0 + 5 / 3.0},
                          {0.3 + 17 / 7.0, 4.0 + 17 / 3.0},
                          {0.3 + 27 / 7.0, 13.0},
                          {0.3 + 31 / 7.0, 4.0 + 31 / 3.0},
                          {0.39264 + 1e-9, 4.5 - 3e-8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.self_weight);
        Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
        Read_Data_File(Test_Run());
        ASSERT_EQ(Panel_Data.input_mode, 1);
        Panel_Data.self_weight_auto = 0;
        Load_Case_Record& self = Panel_Data.load_cases[0];
        self.e_left = self.e_right = c.self_weight;
        Load_Case_Record& permanent = Panel_Data.load_cases[1];
        permanent.e_left = permanent.e_right = c.permanent;
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string before = Without_Date(Kit_Read_File("W1_03.oli"));
        ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
        Read_Data_File(Test_Run());
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string after = Without_Date(Kit_Read_File("W1_03.oli"));
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(Ribs_Named(before), Ribs_Named(after));
        EXPECT_TRUE(before == after) << "the list changed by a save and a reopen";
        // The sill, the edge studs (per rib and in the racking line) name the
        // left edge rib; the right one is never named.
        EXPECT_EQ(Ribs_Named(before), "linken Randrippe: 3; rechten Randrippe: 0; Innenrippe 2 von: 2; "
                                      "Innenrippe 4 von: 0; ");
    }
}

// Two forces are a tie when they differ by less than 1e-9 of the larger:
// over forces from 1 N to 10 MN, of either sign, a difference of up to a
// thousand units in the last place (or 1e-10 of the force) in either order
// is no larger force, so that the first holds; a difference of 1e-7 of the
// force (0.1 N in 1000 kN) is one, in its direction only.
TEST(Force_Tie, ForcesEqualButForRoundingAreATieAndTheFirstHolds) {
    for (double f = 1e-3; f <= 1e4; f *= 1.37) {
        for (double sign : {1.0, -1.0}) {
            const double a = sign * f;
            double up = a, down = a;
            for (int k = 0; k < 1000; ++k) {
                up = std::nextafter(up, HUGE_VAL);
                down = std::nextafter(down, -HUGE_VAL);
            }
            for (double b : {a, up, down, a * (1 + 1e-10), a * (1 - 1e-10), a + 3e-10 * f}) {
                EXPECT_FALSE(Panel_Larger_Beyond_Rounding(a, b)) << a << " " << b;
                EXPECT_FALSE(Panel_Larger_Beyond_Rounding(b, a)) << a << " " << b;
            }
            const double more = a + 1e-7 * f;
            EXPECT_TRUE(Panel_Larger_Beyond_Rounding(more, a)) << a;
            EXPECT_FALSE(Panel_Larger_Beyond_Rounding(a, more)) << a;
        }
    }
    // Around zero: a force and zero are no tie, equal zeros are.
    EXPECT_TRUE(Panel_Larger_Beyond_Rounding(1e-12, 0.0));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(0.0, 1e-12));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(0.0, -0.0));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(-0.0, 0.0));
    // Not a number is never larger nor exceeded; an infinite force is larger
    // than every finite one.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(nan, 1.0));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(1.0, nan));
    EXPECT_TRUE(Panel_Larger_Beyond_Rounding(inf, 1e300));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(1e300, inf));
    EXPECT_FALSE(Panel_Larger_Beyond_Rounding(inf, inf));
    EXPECT_TRUE(Panel_Larger_Beyond_Rounding(1.0, -inf));
}

// The rounding takes its quick way for most values: it must give what the
// writer's text read back gives, bit for bit, over the whole range of
// magnitudes, both signs, and right beside the halves where the printed
// decimal turns (three decimals for a length, six for a load).
TEST_F(Save_Reopen_List, RoundingAsSavedIsTheWritersTextReadBackForEveryValue) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-10, 14);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i)
        values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random)));
    // Halves and their neighbours: (k + 1/2) / 10^d and a few ulps either side.
    for (int d : {3, 6})
        for (long k = -3000; k <= 3000; k += 7) {
            const double half = (static_cast<double>(k) + 0.5) / std::pow(10.0, d);
            double below = half, above = half;
            for (int u = 0; u < 4; ++u) {
                values.push_back(below);
                values.push_back(above);
                below = std::nextafter(below, -HUGE_VAL);
                above = std::nextafter(above, HUGE_VAL);
            }
        }
    int wrong = 0;
    for (double v : values) {
        Panel_Data.header.panel_width = v;
        Panel_Data.load_cases[0].e_left = v;
        Round_As_Saved(Panel_Data);
        char text[400];
        for (int d : {3, 6}) {
            std::snprintf(text, sizeof text, "%.*f", d, v);
            double read = std::strtod(text, nullptr);
            if (read == 0.0) read = 0.0;
            const double got = d == 3 ? Panel_Data.header.panel_width : Panel_Data.load_cases[0].e_left;
            if (std::memcmp(&read, &got, sizeof read) != 0 && ++wrong <= 5)
                ADD_FAILURE() << std::hexfloat << v << " with " << d << " decimals: " << got << " instead of " << read;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << values.size();
}

// Values rounded as saved are the values a save and a read give back, bit
// for bit (the frame's width and rib spacing, the load cases and every
// combination row); rounding them again changes nothing.
TEST_F(Save_Reopen_List, ValuesRoundedAsSavedAreTheValuesTheFileGivesBack) {
    const double odd[] = {1 / 3.0, 2.0000005, -1e-9, 12.3456789012, 0.1 + 0.2, 7.0, -2 / 7.0};
    int i = 0;
    auto next = [&] {
        const double v = odd[i % 7] * (1 + i % 4);
        ++i;
        return v;
    };
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 250.0004;
    h.rib_spacing = 200.0 / 3.4;
    h.standard_spacing = 0;
    for (Load_Case_Record& lc : Panel_Data.load_cases)
        for (double* v : {&lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner, &lc.f_v}) *v = next();
    Panel_Data.input_mode = 0;
    panel_test::Use_Every_Combination(Panel_Data);
    for (Combination_Table* table : {&Panel_Data.design_table, &Panel_Data.service_table})
        for (Combination_Group& g : table->groups)
            for (Combination_Record& r : g.records) {
                for (double* v : {&r.e_left, &r.e_right, &r.f_v}) *v = next();
                // The pairs beyond the first two are read back as zeros.
                for (int k = 0; k < 2; ++k) r.values_a[k] = r.values_b[k] = next();
            }
    Round_As_Saved(Panel_Data);
    // 250.0004 cm as the file keeps it: 250.000; 200 / 3.4 cm: 58.824; 1/3 kN/m:
    // 0.333333; -1e-9 kN: 0, without a sign.
    EXPECT_EQ(h.panel_width, 250.0);
    EXPECT_EQ(h.rib_spacing, 58.824);
    EXPECT_EQ(Panel_Data.load_cases[0].e_left, 0.333333);
    EXPECT_EQ(Panel_Data.load_cases[0].f_c_right, 0.0);
    EXPECT_FALSE(std::signbit(Panel_Data.load_cases[0].f_c_right));
    const Panel_Record kept = Panel_Data;
    const std::string text = Project_File_Text(Panel_Data);
    Round_As_Saved(Panel_Data);
    EXPECT_EQ(Project_File_Text(Panel_Data), text);
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    Read_Data_File(Test_Run());
    ASSERT_EQ(Test_Run().project_file.damaged, 0);
    EXPECT_EQ(Panel_Data.header.panel_width, kept.header.panel_width);
    EXPECT_EQ(Panel_Data.header.rib_spacing, kept.header.rib_spacing);
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        const Load_Case_Record& a = Panel_Data.load_cases[k];
        const Load_Case_Record& b = kept.load_cases[k];
        EXPECT_EQ(a.e_left, b.e_left) << k;
        EXPECT_EQ(a.e_right, b.e_right) << k;
        EXPECT_EQ(a.f_c_right, b.f_c_right) << k;
        EXPECT_EQ(a.f_c_inner, b.f_c_inner) << k;
        EXPECT_EQ(a.f_v, b.f_v) << k;
    }
    int differ = 0;
    for (int t = 0; t < 2; ++t) {
        const Combination_Table& a = t ? Panel_Data.service_table : Panel_Data.design_table;
        const Combination_Table& b = t ? kept.service_table : kept.design_table;
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                const Combination_Record& x = a.groups[g].records[r];
                const Combination_Record& y = b.groups[g].records[r];
                differ += x.e_left != y.e_left || x.e_right != y.e_right || x.f_v != y.f_v;
                for (int k = 0; k < PANEL_VALUE_PAIRS; ++k)
                    differ += x.values_a[k] != y.values_a[k] || x.values_b[k] != y.values_b[k];
            }
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
