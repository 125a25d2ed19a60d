// The check before every analysis refuses exactly the values the one table
// refuses, names the first of them in the order of the walk with the words
// of its rule, and lets every value on or inside a limit pass: over every
// value of the record the analysis reads (every row of both combination
// tables in use, both sheathings, both free materials); a group or row not
// in use is the file reader's alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "panel/input_check.h"
#include "panel/input_rules.h"
#include "panel/paneldata.h"
#include "panel_fixture.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {

// A free material with the values of an OSB/3 board (typical values).
void Sound_Free_Material(Free_Material_Record& m) {
    std::memset(&m, 0, sizeof m);
    m.material_kind = 4;
    for (int j = 0; j < 4; ++j) {
        m.e_mean[j] = 3800, m.g_mean[j] = 1080;
        m.f_m_k[j] = 18.0, m.f_t_k[j] = 9.9, m.f_c_k[j] = 15.9, m.f_v_k[j] = 6.8;
    }
    for (auto& row : m.k_mod)
        for (double& k : row) k = 0.7;
    for (double& k : m.k_def) k = 2.25;
    m.gamma_m = 1.3;
    m.density = 550;
    m.embedding_formula = 1;
    m.embedding_coeffs[0] = 65, m.embedding_coeffs[1] = -0.7, m.embedding_coeffs[2] = 0.1, m.embedding_coeffs[3] = 0;
}

// Two sheathings, each of a free material, every combination in use: every
// value the check looks at.
void Sound_Panel() {
    Set_Panel_Defaults(Panel_Data);
    panel_test::Use_Every_Combination(Panel_Data);
    Panel_Data.header.sheathing2_on = 1;
    for (int s = 0; s < 2; ++s) {
        Panel_Data.sheathing_ints.sheathing_material[s] = PANEL_FREE_MATERIAL;
        Sound_Free_Material(Panel_Data.free_materials[s]);
    }
}

std::vector<Input_Slot> All_Slots() {
    std::vector<Input_Slot> out;
    Input_Walk_Record(
        Panel_Data, INPUT_WALK_IN_USE,
        [](const Input_Slot& s, void* c) { static_cast<std::vector<Input_Slot>*>(c)->push_back(s); }, &out);
    return out;
}

std::string Refusal(const Input_Slot& slot, double value) {
    char text[300];
    Input_Refusal_Text(Input_Rule_Of(slot.field), slot.name, value, text, sizeof text);
    return "Unzulässiger Wert für "_cp + std::string(text);
}

}  // namespace

TEST(Panel_Input_Check, RefusesEveryValueOutsideItsRuleWithItsWordsAndPassesTheLimits) {
    Sound_Panel();
    ASSERT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
    const std::vector<Input_Slot> slots = All_Slots();
    // 11 header values, 2 x 12 per sheathing, 6 drawing sizes, 6 x 5 loads,
    // 2 tables x 6 groups x (40 rows x 7 values + 3 k_mod), 2 x 36 free
    // material values (24 stiffnesses and strengths, the 5 k_mod and the
    // k_def of the sheathing's service class, gamma_M, density, 4
    // coefficients of the embedding formula).
    ASSERT_EQ(slots.size(), 11u + 24u + 6u + 30u + 2u * 6u * (40u * 7u + 3u) + 2u * 36u);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    int refused = 0;
    for (const Input_Slot& slot : slots) {
        const Input_Rule& rule = Input_Rule_Of(slot.field);
        const double step = std::pow(10.0, -rule.decimals);
        const double kept = *slot.value;
        // Outside: one step of the shown decimals beyond a limit, not a
        // number, a fraction where a whole number belongs.
        std::vector<double> outside = {rule.lower - step, rule.upper + step, nan, inf, -inf};
        if (rule.whole) outside.push_back(rule.lower + 0.5);
        for (double bad : outside) {
            *slot.value = bad;
            ASSERT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT) << slot.name << " " << bad;
            ASSERT_EQ(std::string(Panel_Input_Fault_Text(Test_Run())), Refusal(slot, bad));
            ++refused;
        }
        // Inside as the field shows it: the limits, and less than half a
        // step beyond them (rounded to the limit).
        for (double good : {rule.lower, rule.upper, rule.lower - 0.4 * step, rule.upper + 0.4 * step}) {
            if (rule.whole && good != std::floor(good)) continue;
            *slot.value = good;
            ASSERT_EQ(Panel_Input_Check(Test_Run()), 0) << slot.name << " " << good << ": " << Panel_Input_Fault_Text(Test_Run());
            ASSERT_STREQ(Panel_Input_Fault_Text(Test_Run()), "");
        }
        *slot.value = kept;
    }
    EXPECT_GT(refused, 5 * 3000);
}

// With several values outside, the first in the order of the walk is named:
// header before sheathings before loads before the tables before the free
// materials.
TEST(Panel_Input_Check, NamesTheFirstRefusedValueInTheOrderOfTheWalk) {
    Sound_Panel();
    const std::vector<Input_Slot> slots = All_Slots();
    const size_t n = slots.size();
    const size_t pairs[][2] = {{0, n - 1}, {n / 2, n - 1}, {n / 3, 2 * n / 3}, {n - 2, n - 1}, {0, 1}};
    for (const auto& pair : pairs) {
        Sound_Panel();
        const Input_Slot& first = slots[pair[0]];
        *slots[pair[1]].value = std::nan("");
        *first.value = 1e9;
        EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
        EXPECT_EQ(std::string(Panel_Input_Fault_Text(Test_Run())), Refusal(first, 1e9));
    }
    // Sheathing 2 off: its values and its free material are not looked at.
    Sound_Panel();
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.sheathing_values.fastener_diameter[1] = -5;
    Panel_Data.free_materials[1].density = -5;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
}

// A group or row not in use is not read by the analysis: a value outside
// its rule there does not stop the run, and the analysis's walk does not
// name it; the file reader's check still replaces it and names it. The
// same value in use is refused.
TEST(Panel_Input_Check, ACombinationNotInUseIsTheFileReadersAlone) {
    struct Case {
        bool design;
        int group, row;  // row -1: the group's k_mod of the sheathing 1
        bool group_used, row_used;
        double bad;
        const char* name;  // the refused value's name, written out by hand
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {true, 2, -1, false, false, 5.0, "Tragfähigkeit Gruppe 3: kmod Beplankung 1"},
        {true, 1, 6, true, false, 1e308, "Tragfähigkeit Gruppe 2, Kombination 7: zweiter Wert 2"},
        {true, 1, 6, false, true, 1e308, "Tragfähigkeit Gruppe 2, Kombination 7: zweiter Wert 2"},
        {false, 5, 39, false, true, nan, "Gebrauchstauglichkeit Gruppe 6, Kombination 40: Ekl"},
        {false, 0, 0, true, false, -1e9, "Gebrauchstauglichkeit Gruppe 1, Kombination 1: Ekl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sound_Panel();
        static Panel_Record defaults;
        std::memcpy(static_cast<void*>(&defaults), &Panel_Data, sizeof defaults);
        Combination_Group& group = (c.design ? Panel_Data.design_table : Panel_Data.service_table).groups[c.group];
        double* value = c.row < 0 ? &group.kmod_sheathing1
                        : c.design ? &group.records[c.row].values_b[1]
                                   : &group.records[c.row].e_left;
        *value = c.bad;
        group.used = c.group_used;
        if (c.row >= 0) group.records[c.row].used = c.row_used;
        EXPECT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
        for (const Input_Slot& slot : All_Slots()) EXPECT_NE(slot.value, value) << slot.name;
        // In use, the analysis refuses it with its name.
        group.used = 1;
        if (c.row >= 0) group.records[c.row].used = 1;
        EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
        EXPECT_EQ(cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run())).rfind("Unzulässiger Wert für " + std::string(c.name) + ":", 0),
                  0u)
            << cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run()));
        // Not in use, the file reader's check still gives it the default.
        group.used = c.group_used;
        if (c.row >= 0) group.records[c.row].used = c.row_used;
        char name[96] = "";
        EXPECT_EQ(Panel_Refuse_Implausible(Panel_Data, defaults, name, sizeof name), 1);
        EXPECT_EQ(cp437::To_Utf8(name), c.name);
        EXPECT_EQ(std::memcmp(value, reinterpret_cast<const char*>(&defaults) +
                                         (reinterpret_cast<const char*>(value) -
                                          reinterpret_cast<const char*>(&Panel_Data)),
                              sizeof(double)),
                  0);
    }
}

// The file reader's check gives each value outside its rule the default's
// value and names the first one, over every value of the file walk (both
// sheathings, every row of both tables); a value on its limit stays.
TEST(Panel_Input_Check, TheReaderReplacesEveryRefusedValueWithItsDefaultAndNamesTheFirst) {
    Sound_Panel();
    static Panel_Record defaults;
    std::memcpy(static_cast<void*>(&defaults), &Panel_Data, sizeof defaults);
    std::vector<Input_Slot> slots;
    Input_Walk_Record(
        Panel_Data, INPUT_WALK_FILE,
        [](const Input_Slot& s, void* c) { static_cast<std::vector<Input_Slot>*>(c)->push_back(s); }, &slots);
    // 11 header values, 2 x 12 per sheathing, 6 drawing sizes, 6 x 5 loads,
    // 2 tables x 6 groups x (40 rows x 7 values + 3 k_mod); no free material.
    ASSERT_EQ(slots.size(), 11u + 24u + 6u + 30u + 2u * 6u * (40u * 7u + 3u));
    auto offset = [](const Input_Slot& slot) {
        return reinterpret_cast<const char*>(slot.value) - reinterpret_cast<const char*>(&Panel_Data);
    };
    for (const Input_Slot& slot : slots) {
        const Input_Rule& rule = Input_Rule_Of(slot.field);
        const double kept = *slot.value;
        const double fallback = *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&defaults) + offset(slot));
        char name[96] = "x";
        for (double bad : {rule.upper + 1.0 + std::fabs(rule.upper), std::numeric_limits<double>::quiet_NaN()}) {
            *slot.value = bad;
            ASSERT_EQ(Panel_Refuse_Implausible(Panel_Data, defaults, name, sizeof name), 1) << slot.name;
            ASSERT_STREQ(name, slot.name);
            ASSERT_EQ(*slot.value, fallback) << slot.name;
        }
        *slot.value = rule.upper;
        ASSERT_EQ(Panel_Refuse_Implausible(Panel_Data, defaults, name, sizeof name), 0) << slot.name;
        ASSERT_STREQ(name, "");
        ASSERT_EQ(*slot.value, rule.upper) << slot.name;
        *slot.value = kept;
    }
    // Two refused: both replaced, the first of the walk named (a header
    // value before the last row of the design table).
    *slots.back().value = -1e30;
    *slots.front().value = 1e30;
    char name[96];
    EXPECT_EQ(Panel_Refuse_Implausible(Panel_Data, defaults, name, sizeof name), 2);
    EXPECT_STREQ(name, slots.front().name);
    EXPECT_EQ(*slots.back().value, *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&defaults) +
                                                                    offset(slots.back())));
}

// The free material takes every k_mod and k_def of the standard's tables
// for the sheathings it offers (OSB, gypsum plasterboard, plywood,
// particleboard, fibreboard), and the service classes the sheathing does
// not use may stay empty.
TEST(Panel_Input_Check, FreeMaterialTakesTheStandardsValuesAndLeavesUnusedClassesFree) {
    // k_mod, EN 1995-1-1 Table 3.1 by service class, permanent to
    // instantaneous; gypsum plasterboard from the German national annex
    // (Table NA.4, as DIN 1052): 0.20 .. 1.10 and 0.15 .. 0.80.
    struct Kmod {
        const char* board;
        int service_class;
        double k[5];
    } const kmods[] = {
        {"Sperrholz", 1, {0.60, 0.70, 0.80, 0.90, 1.10}}, {"Sperrholz", 2, {0.60, 0.70, 0.80, 0.90, 1.10}},
        {"Sperrholz", 3, {0.50, 0.55, 0.65, 0.70, 0.90}}, {"OSB/2", 1, {0.30, 0.45, 0.65, 0.85, 1.10}},
        {"OSB/3", 1, {0.40, 0.50, 0.70, 0.90, 1.10}},     {"OSB/3", 2, {0.30, 0.40, 0.55, 0.70, 0.90}},
        {"Spanplatte P5", 2, {0.20, 0.30, 0.45, 0.60, 0.80}},
        {"Faserplatte HB.HLA", 2, {0.20, 0.30, 0.45, 0.60, 0.80}},
        {"MDF.LA", 1, {0.20, 0.40, 0.60, 0.80, 1.10}},
        {"Gipskarton", 1, {0.20, 0.40, 0.60, 0.80, 1.10}}, {"Gipskarton", 2, {0.15, 0.30, 0.45, 0.60, 0.80}},
    };
    // k_def, EN 1995-1-1 Table 3.2 (plasterboard: the annex's 3.0 and 4.0).
    const double kdefs[] = {0.80, 1.00, 2.50, 2.25, 1.50, 3.00, 4.00};
    const Input_Rule& kmod = Input_Rule_Of(IN_FREE_KMOD);
    const Input_Rule& kdef = Input_Rule_Of(IN_FREE_KDEF);
    for (const Kmod& row : kmods)
        for (double k : row.k) EXPECT_TRUE(Input_Value_Allowed(kmod, k)) << row.board << " NKL " << row.service_class << ": " << k;
    for (double k : kdefs) EXPECT_TRUE(Input_Value_Allowed(kdef, k)) << k;

    // Gypsum plasterboard in service class 2, permanent: 0.15 is taken by
    // the analysis's check; classes 1 and 3 left empty (0).
    Sound_Panel();
    for (int s = 0; s < 2; ++s) {
        Free_Material_Record& m = Panel_Data.free_materials[s];
        Panel_Data.fastener_codes.sheathing_service_class[s] = 2;
        for (int c = 0; c < 3; ++c) {
            for (int d = 0; d < 5; ++d) m.k_mod[c][d] = c == 1 ? kmods[10].k[d] : 0;
            m.k_def[c] = c == 1 ? 4.0 : 0;
        }
    }
    EXPECT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
    // The class the sheathing uses must be filled: an empty one is refused
    // with its name.
    Panel_Data.fastener_codes.sheathing_service_class[0] = 1;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    EXPECT_NE(std::string(Panel_Input_Fault_Text(Test_Run())).find("kmod st"), std::string::npos) << Panel_Input_Fault_Text(Test_Run());
    EXPECT_NE(std::string(Panel_Input_Fault_Text(Test_Run())).find("Nutzungsklasse 1"), std::string::npos);
    // Below the least value of the tables: refused.
    Panel_Data.fastener_codes.sheathing_service_class[0] = 2;
    Panel_Data.free_materials[0].k_mod[1][0] = 0.14;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
}
