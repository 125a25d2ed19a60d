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
#include <utility>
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

// A double of the panel the project file keeps, with the decimals the file
// holds it with.
struct Saved_Field {
    std::string name;
    double* value;
    int decimals;
};

// Every double the project file holds, by the rows of the file: the
// frame's count and lengths, the sheathings and their fasteners, the
// partial factors and kept values, the combination tables, the print
// sizes, the free materials, the inner rib's width and the load cases.
std::vector<Saved_Field> Saved_Fields(Panel_Record& p) {
    std::vector<Saved_Field> f;
    auto add = [&](std::string name, double* v, int decimals) { f.push_back({std::move(name), v, decimals}); };
    auto add2 = [&](const std::string& name, double* v, int decimals) {
        for (int s = 0; s < 2; ++s) add(name + "[" + std::to_string(s) + "]", &v[s], decimals);
    };
    Panel_Header& h = p.header;
    Sheathing_Values& sv = p.sheathing_values;
    add("rib_count", &h.rib_count, 0);
    add("kept_number", &h.kept_number, 0);
    for (auto [name, v] : {std::pair<const char*, double*>{"rib_width", &h.rib_width}, {"member_depth", &h.member_depth},
                           {"chord_width", &h.chord_width}, {"bottom_chord_width", &h.bottom_chord_width},
                           {"rib_spacing", &h.rib_spacing}, {"overhang_left", &h.overhang_left},
                           {"overhang_right", &h.overhang_right}, {"panel_width", &h.panel_width},
                           {"panel_height", &h.panel_height}})
        add(name, v, 3);
    add2("sheathing_thickness", sv.sheathing_thickness, 3);
    add2("fastener_spacing", sv.fastener_spacing, 3);
    add2("fastener_diameter", sv.fastener_diameter, 3);
    add2("fastener_head_diameter", sv.fastener_head_diameter, 3);
    add2("fastener_length", sv.fastener_length, 3);
    add2("fastener_effective_length", sv.fastener_effective_length, 3);
    add("gamma_m[5]", &p.gamma_m[5], 3);
    add2("vertical_joints", sv.vertical_joints, 0);
    add2("horizontal_joints", sv.horizontal_joints, 0);
    for (int k = 0; k < 8; ++k) add("kept_values[" + std::to_string(k) + "]", &p.kept_values[k], 3);
    for (int t = 0; t < 2; ++t) {
        Combination_Table& table = t ? p.service_table : p.design_table;
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            Combination_Group& group = table.groups[g];
            const std::string at = (t ? "service" : "design") + std::string(" group ") + std::to_string(g) + " ";
            add(at + "kmod_ribs", &group.kmod_ribs, 2);
            add(at + "kmod_sheathing1", &group.kmod_sheathing1, 2);
            add(at + "kmod_sheathing2", &group.kmod_sheathing2, 2);
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                Combination_Record& rec = group.records[r];
                const std::string row = at + "row " + std::to_string(r) + " ";
                add(row + "e_left", &rec.e_left, 6);
                add(row + "e_right", &rec.e_right, 6);
                add(row + "f_v", &rec.f_v, 6);
                for (int k = 0; k < 2; ++k) {
                    add(row + "values_a[" + std::to_string(k) + "]", &rec.values_a[k], 6);
                    add(row + "values_b[" + std::to_string(k) + "]", &rec.values_b[k], 6);
                }
            }
        }
    }
    Print_Settings& ps = p.print_settings;
    for (auto [name, v] : {std::pair<const char*, double*>{"elevation_width", &ps.elevation_width},
                           {"elevation_height", &ps.elevation_height}, {"section_width", &ps.section_width},
                           {"section_height", &ps.section_height}, {"cross_width", &ps.cross_width},
                           {"cross_height", &ps.cross_height}})
        add(name, v, 6);
    add2("fastener_d1", sv.fastener_d1, 6);
    add2("staple_crown_angle", sv.staple_crown_angle, 6);
    add2("washer_diameter", sv.washer_diameter, 6);
    add2("fastener_tensile_strength", sv.fastener_tensile_strength, 6);
    for (int m = 0; m < 2; ++m) {
        Free_Material_Record& r = p.free_materials[m];
        const std::string at = "free material " + std::to_string(m) + " ";
        add(at + "density", &r.density, 6);
        for (int j = 0; j < 4; ++j) {
            const std::string i = "[" + std::to_string(j) + "]";
            add(at + "e_mean" + i, &r.e_mean[j], 6);
            add(at + "g_mean" + i, &r.g_mean[j], 6);
            add(at + "f_m_k" + i, &r.f_m_k[j], 6);
            add(at + "f_t_k" + i, &r.f_t_k[j], 6);
            add(at + "f_c_k" + i, &r.f_c_k[j], 6);
            add(at + "f_v_k" + i, &r.f_v_k[j], 6);
            add(at + "embedding_coeffs" + i, &r.embedding_coeffs[j], 6);
        }
        for (int c = 0; c < 3; ++c) {
            for (int d = 0; d < 5; ++d)
                add(at + "k_mod[" + std::to_string(c) + "][" + std::to_string(d) + "]", &r.k_mod[c][d], 6);
            add(at + "k_def[" + std::to_string(c) + "]", &r.k_def[c], 6);
        }
        add(at + "gamma_m", &r.gamma_m, 6);
    }
    add("inner_rib_width", &h.inner_rib_width, 6);
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = p.load_cases[k];
        const std::string at = "load case " + std::to_string(k) + " ";
        add(at + "e_left", &lc.e_left, 6);
        add(at + "e_right", &lc.e_right, 6);
        add(at + "f_c_right", &lc.f_c_right, 6);
        add(at + "f_c_inner", &lc.f_c_inner, 6);
        add(at + "f_v", &lc.f_v, 6);
        add(at + "kept_value", &lc.kept_value, 6);
    }
    return f;
}

// Every double the file keeps, each given more digits than the file holds
// (a sample panel's value plus a third or a seventh of a thousandth),
// rounded as saved is the value of the "%.*f" text read back, and a save
// and a read give it back bit for bit: the analysis takes none of them
// otherwise than the file gives it. Not compared, as the reader gives them
// anew: gamma_M of sheathing 1 (fixed on reading, formed by each analysis
// from the materials) and the value pairs of a combination row beyond the
// first two (read as zeros, no check reads them).
TEST_F(Save_Reopen_List, EveryValueTheFileKeepsIsRoundedAsSaved) {
    Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    Read_Data_File(Test_Run());
    ASSERT_EQ(Test_Run().project_file.damaged, 0);
    Panel_Header& h = Panel_Data.header;
    // No value copied from another on reading: both sheathings of their
    // own, inner ribs and chords of their own widths, the spacing as typed.
    h.sheathing2_on = 1;
    h.sheathing2_like_1 = 0;
    h.inner_ribs_like_outer = 0;
    h.chords_alike = 0;
    h.standard_spacing = 0;
    Panel_Data.input_mode = 0;
    panel_test::Use_Every_Combination(Panel_Data);
    std::vector<Saved_Field> fields = Saved_Fields(Panel_Data);
    std::vector<double> expected;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        double& v = *fields[i].value;
        v += (1 + i % 5) / 3.0 * 1e-3 + (i % 2 ? 1 : -1) / 7.0 * 1e-7;
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", fields[i].decimals, v);
        const double read = std::strtod(text, nullptr);
        expected.push_back(read == 0.0 ? 0.0 : read);
    }
    Round_As_Saved(Panel_Data);
    const Panel_Record kept = Panel_Data;
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    Set_Panel_Defaults(Panel_Data);
    Read_Data_File(Test_Run());
    ASSERT_EQ(Test_Run().project_file.damaged, 0) << Test_Run().project_file.refused_field;
    Panel_Record copy = kept;
    const std::vector<Saved_Field> rounded = Saved_Fields(copy);
    int wrong = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double in_memory = *rounded[i].value, from_file = *fields[i].value;
        const bool same = std::memcmp(&in_memory, &from_file, sizeof in_memory) == 0 &&
                          std::memcmp(&in_memory, &expected[i], sizeof in_memory) == 0;
        if (!same && ++wrong <= 20)
            ADD_FAILURE() << fields[i].name << ": " << std::hexfloat << in_memory << " rounded, " << from_file
                          << " from the file, " << expected[i] << " as the text gives it";
    }
    EXPECT_EQ(wrong, 0) << "of " << fields.size();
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
