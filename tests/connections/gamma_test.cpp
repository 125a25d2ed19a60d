// Partial factors by material and rule set, DIN factors of the equations,
// equation labels, method names and the net area a fastener takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogues/vmdat.h"
#include "connection_fixture.h"
#include "connections/vm_gamma.h"
#include "platform/curob.h"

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

namespace {

// ---- Net area of a fastener ---------------------------------------------------------------

class Net_Area : public Rule_Set {
protected:
    void SetUp() override {
        VmKat_Forget_Catalogues();
        data_ = std::string(WT_SOURCE_DIR) + "/data";
        Set_CurOb_Privat_Datapath(data_.c_str());
        VmKat_Init_Dowel_Bolt_Lists();
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(nullptr);
        Rule_Set::TearDown();
    }
    std::string data_;
};

TEST_F(Net_Area, LossByKindWorkedOutByHand) {
    struct Case {
        const char* name;
        bool annex;
        int kind;
        double d;
        int predrilled, fitted;
        double t, expected;
    };
    const Case cases[] = {
        {"nail 4, not predrilled", false, 0, 4, 0, 0, 24, 0},
        {"nail 4, predrilled, DIN", false, 0, 4, 1, 0, 24, 4 * 0.9 * 24},
        {"nail 7, DIN", false, 0, 7, 0, 0, 24, 7 * 0.9 * 24},
        {"nail 7, annex", true, 0, 7, 0, 0, 24, 7 * 24},
        {"wood screw 8, annex", true, 5, 8, 0, 0, 40, 8 * 40},
        {"special nail 6, not predrilled", true, 16, 6, 0, 0, 40, 0},
        {"approval nail 8 (46)", true, 46, 8, 0, 0, 40, 8 * 40},
        {"staple 2, never", true, 1, 2, 1, 0, 24, 0},
        {"staple 7, DIN", false, 1, 7, 0, 0, 24, 2 * 7 * 0.9 * 24},
        {"dowel 12", true, 29, 12, 0, 0, 40, 12 * 40},
        {"bolt 12", false, 30, 12, 0, 0, 40, 13 * 40},
        {"bolt 12, fitted", false, 30, 12, 0, 1, 40, 12 * 40},
        {"other kind", true, 47, 12, 1, 0, 40, 0},
        {"thickness 0", true, 29, 12, 0, 0, 0, 0},
        {"thickness nan", true, 29, 12, 0, 0, std::nan(""), 0},
        {"diameter nan", true, 30, std::nan(""), 0, 0, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.annex) Use_En();
        else Use_Din();
        EXPECT_NEAR(Vm_Calc_Net_Area_Loss(c.kind, c.d, 0, 0, c.predrilled, c.fitted, c.t), c.expected, 1e-9);
    }
}

TEST_F(Net_Area, ConnectorsTakeTheirRowAndTheBoltHole) {
    Use_En();
    ASSERT_GT(VmKat_Read_Ringduebel_A1_File(), 0);
    ASSERT_GT(VmKat_Read_Schduebel_C1_File(), 0);
    const double bolt = VmKat_Get_Diameter(30, 2);
    ASSERT_GT(bolt, 0);
    // Ring connector: F + (t - he)·(bolt + 1); toothed plate: F + t·bolt (fitted).
    const double f_a1 = VmKat_Get_Connector_Value(25, 0, "F"), he_a1 = VmKat_Get_Connector_Value(25, 0, "he");
    ASSERT_GT(he_a1, 0);
    EXPECT_NEAR(Vm_Calc_Net_Area_Loss(25, 0, 0, 2, 0, 0, 100), f_a1 + (100 - he_a1) * (bolt + 1), 1e-9);
    const double f_c1 = VmKat_Get_Connector_Value(26, 0, "F");
    EXPECT_NEAR(Vm_Calc_Net_Area_Loss(26, 0, 0, 2, 0, 1, 100), f_c1 + 100 * bolt, 1e-9);
}

TEST_F(Net_Area, ByCatalogueRowWithTheHoleWidth) {
    ASSERT_GT(VmKat_Read_Nagel_File(), 0);
    const double d_nail = VmKat_Get_Diameter(0, 0), bolt = VmKat_Get_Diameter(30, 1);
    ASSERT_GT(bolt, 0);
    double hole = -1;
    // Nails: w = d - 1, counted when predrilled.
    EXPECT_NEAR(Vm_Calc_Net_Area_Loss_Row(0, 0, 0, 1, 0, 30, &hole), (d_nail - 1) * 0.9 * 30, 1e-9);
    EXPECT_NEAR(hole, d_nail - 1, 1e-12);
    // Bolts of the built-in list: w = d + 1, d when fitted.
    EXPECT_NEAR(Vm_Calc_Net_Area_Loss_Row(30, 1, 0, 0, 0, 30, &hole), (bolt + 1) * 30, 1e-9);
    EXPECT_NEAR(hole, bolt + 1, 1e-12);
    EXPECT_NEAR(Vm_Calc_Net_Area_Loss_Row(30, 1, 0, 0, 1, 30, &hole), bolt * 30, 1e-9);
    // Another kind: nothing taken, the hole is the row's diameter; no hole pointer is fine.
    EXPECT_EQ(Vm_Calc_Net_Area_Loss_Row(25, 0, 0, 0, 0, 30, nullptr), 0.0);
    EXPECT_EQ(Vm_Calc_Net_Area_Loss_Row(30, 1, 0, 0, 0, -5, &hole), 0.0);
}

}  // namespace
