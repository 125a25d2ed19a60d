// Partial factors by material and rule set, DIN factors of the equations,
// equation labels and method names.
#include <gtest/gtest.h>

#include <string>

#include "connection_fixture.h"
#include "connections/vm_gamma.h"

namespace {

class Gamma : public Rule_Set {
protected:
    // Distinct factors, so that a wrong field shows.
    void Use_Marked_Annex() {
        Use_En();
        annex.gamma_m_solid_timber = 1.31;
        annex.gamma_m_glulam = 1.32;
        annex.gamma_m_lvl_plywood_osb = 1.33;
        annex.gamma_m_gypsum = 1.34;
        annex.gamma_m_particleboard = 1.35;
        annex.gamma_m_hard_fibreboard = 1.36;
        annex.gamma_m_medium_fibreboard = 1.37;
        annex.gamma_m_soft_fibreboard = 1.38;
        annex.gamma_m_mdf = 1.39;
        annex.gamma_m_steel_in_connections = 1.40;
        annex.gamma_m_accidental = 1.05;
        annex.gamma_m_connections = 1.41;
    }
};

TEST_F(Gamma, Material_Factor_By_Type_Under_An_Annex) {
    Use_Marked_Annex();
    static Vm_Alu_Factor_Record alu{9.0, 1.42, 1.43};
    Vm_Alu_Factors = &alu;
    struct Case {
        int type, grade;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 1.31},   {1, 5, 1.31},   {-10, 0, 1.31},                              // solid timber
        {2, 0, 1.32},   {3, 0, 1.32},   {10, 0, 1.32},  {11, 0, 1.32}, {17, 1, 1.32},
        {18, 0, 1.32},  {19, 0, 1.32},  {-13, 0, 1.32}, {-12, 0, 1.32}, {-11, 0, 1.32},
        {4, 0, 1.33},   {6, 3, 1.33},   {13, 0, 1.33},                               // LVL, plywood, OSB
        {5, 0, 1.34},   {9, 2, 1.34},                                                // gypsum boards
        {7, 0, 1.35},                                                                // particleboard
        {8, 0, 1.36},   {8, 1, 1.37},   {8, 2, 1.38},   {8, 3, 1.38},  {8, -1, 1.38}, // fibreboard
        {12, 0, 1.40},  {16, 0, 1.42},  {20, 0, 1.3},
        {14, 0, 0.0},   {15, 0, 0.0},   {21, 0, 0.0},   {-14, 0, 0.0}, {-999, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Vm_Get_Gamma_M(c.type, c.grade, 0), c.expected)
            << "type " << c.type << " grade " << c.grade;
        EXPECT_DOUBLE_EQ(Vm_Get_Gamma_M(c.type, c.grade, 1), 1.05) << "accidental " << c.type;
    }
}

TEST_F(Gamma, Without_Annex_Every_Material_Takes_The_Din_Factors) {
    Use_Din();
    for (int type : {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 16, 20, -10, -13, -999}) {
        EXPECT_EQ(Vm_Get_Gamma_M(type, 0, 0), 1.3) << type;
        EXPECT_EQ(Vm_Get_Gamma_M(type, 0, 1), 1.0) << type;
    }
}

TEST_F(Gamma, German_Annex_Defaults) {
    Use_En(1);
    EXPECT_EQ(Vm_Get_Gamma_M(0, 0, 0), 1.3);   // softwood
    EXPECT_EQ(Vm_Get_Gamma_M(4, 0, 0), 1.2);   // OSB
    EXPECT_EQ(Vm_Get_Gamma_M(12, 0, 0), 1.3);  // steel
    EXPECT_EQ(Vm_Get_Gamma_M(0, 0, 1), 1.0);   // accidental
}

TEST_F(Gamma, Aluminium_Without_Factor_Record_Gives_No_Value_And_Reads_Nothing) {
    Use_En();
    Vm_Alu_Factors = nullptr;
    EXPECT_EQ(Vm_Get_Gamma_M(16, 0, 0), 0.0);
}

TEST(Gamma_Of_Equation, Din_Factor_Per_Failure_Mode) {
    const double expected[32] = {
        -1,                                          // 0
        1.3, 1.3, 1.3, 1.2, 1.2, 1.1, 1.3, 1.3, 1.2, 1.1,  // 1..10
        1.3, 1.1, 1.3, 1.2, 1.1, 1.3, 1.2, 1.1, 1.3, 1.1,  // 11..20
        1.3, 1.1, 1.3, 1.1, 1.3, 1.1, 1.3, 1.2, 1.1,       // 21..29
        -1, -1};                                           // 30, 31
    for (int e = 0; e < 32; ++e) EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation(e), expected[e]) << e;
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation(-1), -1);
    EXPECT_EQ(Vm_Get_Gamma_M_Of_Equation(1000), -1);
}

class Labels : public Rule_Set {};

TEST_F(Labels, Letters_Of_The_Failure_Modes_Under_An_Annex) {
    Use_En();
    const char* expected[31] = {
        "Gl.(0)",
        "Gl.(a)", "Gl.(b)", "Gl.(c)", "Gl.(d)", "Gl.(e)", "Gl.(f)", "Gl.(g)", "Gl.(h)",
        "Gl.(j)", "Gl.(k)",                                             // no letter i
        "Gl.(a)", "Gl.(b)", "Gl.(c)", "Gl.(d)", "Gl.(e)", "Gl.(f)", "Gl.(g)", "Gl.(h)",
        "Gl.(j)", "Gl.(k)", "Gl.(l)", "Gl.(m)",                         // 11..22 again from a
        "Gl.(l)", "Gl.(m)", "Gl.(25)", "Gl.(26)", "Gl.(c)", "Gl.(d)", "Gl.(e)",
        "Alu-Lochleibungsspannung"};
    for (int e = 0; e <= 30; ++e) EXPECT_STREQ(Vm_Get_Equation_Label(e), expected[e]) << e;
    EXPECT_STREQ(Vm_Get_Equation_Label(-2), "Gl.(-2)");
    EXPECT_STREQ(Vm_Get_Equation_Label(31), "Gl.(31)");
}

TEST_F(Labels, Numbers_Without_Annex) {
    Use_Din();
    for (int e : {1, 9, 11, 19, 29, 0, 31})
        EXPECT_EQ(std::string(Vm_Get_Equation_Label(e)), "Gl.(" + std::to_string(e) + ")");
    EXPECT_STREQ(Vm_Get_Equation_Label(30), "Alu-Lochleibungsspannung");
}

TEST_F(Labels, Label_Follows_The_Rule_Set_At_Each_Call) {
    Use_En();
    EXPECT_STREQ(Vm_Get_Equation_Label(9), "Gl.(j)");
    Use_Din();
    EXPECT_STREQ(Vm_Get_Equation_Label(9), "Gl.(9)");
}

TEST(Method_Text, Names_With_And_Without_Clause) {
    struct Case {
        int method, clause;
        const char* expected;
    };
    const Case cases[] = {
        {0, 1, "Vereinfachter Nachweis nach NAD 8.2.1"},
        {0, 0, "Vereinfachter Nachweis"},
        {1, 1, "Genauer Nachweis nach DIN EN 1995, 8.2.2"},
        {1, 0, "Genauer Nachweis"},
        {2, 1, "Bemessungswerte-Verfahren"},
        {2, 0, "Bemessungswerte-Verfahren"},
        {3, 1, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Vm_Get_Method_Text(c.method, c.clause), c.expected) << c.method << "/" << c.clause;
}

}  // namespace
