// Withdrawal, head pull-through and tensile parameters, washer areas and the
// rope-effect predicate in the three rule states (DIN 1052, EN 1995 with
// recommended values, EN 1995 with the German annex).
#include <gtest/gtest.h>

#include "connections/vm_axparam.h"
#include "connection_fixture.h"

namespace {

enum Rules { DIN, EN_REC, EN_DE };

class Axial_Params : public Rule_Set {
protected:
    void Use(Rules rules) {
        if (rules == DIN) Use_Din();
        else Use_En(rules == EN_DE ? 1 : 0);
    }
};

const char* Name(Rules rules) { return rules == DIN ? "DIN" : rules == EN_REC ? "EN/0" : "EN/NA"; }

TEST_F(Axial_Params, Withdrawal_Parameter_Of_Nails_Staples_And_Special_Nails) {
    struct Case {
        Rules rules;
        int kind;
        double u;
        int predrilled, narrow;
        double rho, expected;
    };
    const Case cases[] = {
        {DIN, 0, 12, 0, 0, 350, 2.205},
        {DIN, 0, 12, 0, 0, 600, 4.5},  // density counted up to 500
        {EN_DE, 0, 12, 0, 0, 600, 5.0},
        {DIN, 1, 20, 0, 0, 400, 2.88},
        {DIN, 1, 20.0001, 0, 0, 400, 2.88 * 0.3333333},
        {EN_DE, 1, 20, 0, 0, 400, 3.2},
        {EN_DE, 1, 20.0001, 0, 0, 400, 3.2 * 2.0 / 3.0},
        {DIN, 16, 12, 0, 0, 350, 3.675},
        {DIN, 37, 12, 0, 0, 350, 4.9},
        {EN_DE, 37, 12, 1, 0, 350, 0.0},
        {EN_REC, 19, 12, 1, 0, 350, 0.0},
        {EN_REC, 19, 12, 0, 0, 350, 4.9},
        {EN_REC, 22, 12, 0, 0, 350, 0.0},  // class 3 has no recommended value
        {EN_DE, 40, 12, 0, 0, 350, 6.125},
        {EN_DE, 40, 12, 0, 1, 350, 6.125 * 0.7},
        {EN_DE, 24, 12, 1, 0, 350, 0.0},  // a wide hole ends withdrawal in every class
        {DIN, 22, 12, 0, 0, 600, 12.5},
        {DIN, 29, 12, 0, 0, 350, 0.0},
        {EN_DE, 45, 12, 0, 1, 350, 0.0},
        {EN_DE, 2, 12, 0, 0, 350, 0.0},
    };
    for (const Case& c : cases) {
        Use(c.rules);
        EXPECT_DOUBLE_EQ(Vm_Get_Withdrawal_Parameter(c.kind, c.u, c.predrilled, c.narrow, c.rho),
                         c.expected)
            << Name(c.rules) << " kind " << c.kind << " u " << c.u << " rho " << c.rho;
    }
}

TEST_F(Axial_Params, Withdrawal_Parameter_Of_Screws) {
    struct Case {
        Rules rules;
        int kind;
        double rho, d, expected;
    };
    const Case cases[] = {
        {EN_REC, 2, 350, 6, 0.0},   {EN_REC, 14, 350, 6, 0.0},  {DIN, 2, 600, 6, 15.0},
        {EN_DE, 6, 350, 6, 8.575},  {DIN, 9, 350, 6, 9.8},      {DIN, 11, 350, 5, 14.0},
        {DIN, 12, 350, 6, 12.0},    {EN_DE, 13, 350, 8.001, 12}, {EN_DE, 44, 350, 10, 11.5},
        {DIN, 11, 350, 12, 11.0},   {DIN, 11, 350, 14, 10.0},   {EN_DE, 14, 350, 5.5, 10.0},
        {DIN, 14, 350, 5.5, 9.8},   {DIN, 43, 600, 8, 20.0},    {EN_DE, 15, 350, 8, 11.0},
        {EN_DE, 0, 350, 6, 0.0},    {DIN, 30, 350, 12, 0.0},
    };
    for (const Case& c : cases) {
        Use(c.rules);
        EXPECT_DOUBLE_EQ(Vm_Get_Screw_Withdrawal_Parameter(c.kind, 0, 0, c.rho, c.d), c.expected)
            << Name(c.rules) << " kind " << c.kind << " d " << c.d;
    }

    const double assy[][2] = {{2.5, 10},  {2.99, 12}, {5.001, 12}, {5.5, 10}, {5.99, 11.5},
                              {7.001, 11.5}, {7.5, 10}, {8, 11}, {8.5, 10}, {12, 10}};
    for (const auto& row : assy)
        EXPECT_DOUBLE_EQ(Vm_Get_ASSY_Withdrawal_Parameter(row[0]), row[1]) << "d " << row[0];
    const double spax[][2] = {{4, 14}, {5.99, 14}, {6, 12}, {8.001, 12}, {8.01, 11.5},
                              {10.001, 11.5}, {12.001, 11}, {12.01, 10}};
    for (const auto& row : spax)
        EXPECT_DOUBLE_EQ(Vm_Get_SPAX_Withdrawal_Parameter(row[0]), row[1]) << "d " << row[0];
}

TEST_F(Axial_Params, Head_Pull_Through_Parameter_Of_Nails_And_Special_Nails) {
    struct Case {
        Rules rules;
        int kind, wet;
        double rho, expected;
    };
    const Case cases[] = {
        {DIN, 0, 1, 600, 15.000000000000002},  // no wet factor under DIN 1052
        {EN_DE, 0, 0, 400, 11.2},
        {EN_DE, 1, 1, 400, 11.2 * 2.0 / 3.0},
        {EN_REC, 0, 0, 600, 17.499999999999996},
        {DIN, 36, 0, 350, 19.6},
        {DIN, 20, 0, 350, 9.8},
        {EN_REC, 16, 0, 350, 0.0},
        {EN_DE, 35, 1, 350, 17.15 * 2.0 / 3.0},
        {EN_DE, 24, 0, 600, 25.0},
        {EN_DE, 2, 0, 350, 0.0},
        {DIN, 45, 0, 350, 0.0},
    };
    for (const Case& c : cases) {
        Use(c.rules);
        EXPECT_DOUBLE_EQ(Vm_Get_Head_Pull_Through_Parameter(c.kind, c.wet, c.rho), c.expected)
            << Name(c.rules) << " kind " << c.kind << " rho " << c.rho;
    }
}

TEST_F(Axial_Params, Screw_Head_Parameter_By_Head_Class_And_Member) {
    Use_Din();
    // Wood screws by head class; the stored values at rho_k 500 and above.
    EXPECT_EQ(Vm_Get_Screw_Head_Parameter(2, 0, 600, 30, 8, 0), 15.000000000000002);
    EXPECT_DOUBLE_EQ(Vm_Get_Screw_Head_Parameter(6, 4, 600, 10, 8, 1), 20.0);
    EXPECT_DOUBLE_EQ(Vm_Get_Screw_Head_Parameter(10, 5, 350, 3, 30, 0), 12.25);

    struct Case {
        int kind, type;
        double rho, t, dk;
        int washer;
        double expected;
    };
    const Case cases[] = {
        {11, 0, 350, 30, 12, 0, 15.0},     // countersunk: 27 - dk
        {11, 0, 350, 30, 16.1, 0, 10.9},
        {13, 0, 350, 30, 20, 0, 10.2},     // 11 - 0.2 (dk - 16)
        {11, 0, 350, 30, 40, 0, 7.8},      // dk counted up to 32
        {11, 0, 350, 30, 20, 1, 13.0},     // washer: the washer-head values
        {12, 0, 350, 30, 12, 0, 17.0},
        {12, 0, 350, 30, 24, 0, 12.0},
        {12, 12, 350, 5, 24, 0, 12.0},     // steel plate: no thickness rule
        {11, 4, 550, 15, 12, 0, 8.0},      // panel 12..20 mm
        {11, 4, 550, 25, 12, 0, 15.0},     // thicker panels follow the head
        {11, 6, 350, 10, 8, 0, 9.8},       // thin plywood: 80e-6 rho²
        {11, 6, 450, 10, 8, 0, 11.552000000000001},
        {11, 6, 450, 10, 9, 0, 0.0},       // 1.2 dk above t
        {11, 9, 350, 10, 8, 0, 0.0},       // gypsum fibreboard
        {11, 4, 550, 7, 5, 0, 0.0},        // OSB below 8 mm
        {11, 8, 350, 6, 5, 0, 9.8},        // fibreboard from 6 mm
        {11, 18, 350, 10, 5, 0, 0.0},
        {44, 0, 350, 30, 12, 0, 0.0},
        {30, 0, 350, 30, 12, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Vm_Get_Screw_Head_Parameter(c.kind, c.type, c.rho, c.t, c.dk, c.washer),
                         c.expected)
            << "kind " << c.kind << " type " << c.type << " t " << c.t << " dk " << c.dk;

    Use_En(0);
    EXPECT_EQ(Vm_Get_Screw_Head_Parameter(2, 0, 350, 30, 8, 0), 0.0);
    EXPECT_EQ(Vm_Get_Screw_Head_Parameter(11, 0, 350, 30, 12, 0), 0.0);
    Use_En(1);
    EXPECT_DOUBLE_EQ(Vm_Get_Screw_Head_Parameter(11, 0, 350, 30, 12, 0), 15.0);
}

TEST_F(Axial_Params, Screw_Tensile_Capacity_By_Diameter) {
    const double rows[][3] = {
        // d, with annex, without
        {2.4, 0, 0},          {2.49, 2000, 1000},  {3.0, 2800, 1400},   {3.5, 3800, 1900},
        {4.0, 5000, 2400},    {4.5, 6400, 3100},   {5.0, 7900, 3800},   {5.6, 9900, 3800},
        {6.0, 11000, 5500},   {7.0, 13000, 7500},  {8.0, 17000, 17000}, {10.0, 28000, 28000},
        {12.0, 38000, 38000}, {16.0, 38000, 38000},
    };
    for (const auto& row : rows) {
        Use_En(1);
        EXPECT_EQ(Vm_Get_Screw_Tensile_Capacity(row[0]), row[1]) << "annex d " << row[0];
        Use_Din();
        EXPECT_EQ(Vm_Get_Screw_Tensile_Capacity(row[0]), row[2]) << "DIN d " << row[0];
    }
}

TEST_F(Axial_Params, Washer_Areas) {
    Use_Din();
    const double table[][3] = {{12, 44, 1550}, {12, 43, 1550}, {12, 45, 1550}, {16, 56, 2670},
                               {8, 21, 390},   {24, 105, 9430}};
    for (const auto& row : table)
        EXPECT_EQ(Vm_Calc_Washer_Area(row[0], row[1]), row[2]) << "D " << row[1];
    // Between the bands the spread area; a washer wider than 4d reduces it.
    EXPECT_NEAR(Vm_Calc_Washer_Area(12, 40), 1422.6990214100902, 1e-9);
    EXPECT_NEAR(Vm_Calc_Washer_Area(12, 60), 1953.4953482050903, 1e-9);

    Use_En(1);
    EXPECT_NEAR(Vm_Calc_Washer_Area(12, 44), 4099.77841293495, 1e-9);
    EXPECT_NEAR(Vm_Calc_Washer_Ring_Area(12, 44), 0.7853981633975 * 1767.0, 1e-9);
    EXPECT_NEAR(Vm_Calc_Plate_Washer_Area(12, 99, 3), 0.7853981633975 * (1296.0 - 169.0), 1e-9);
    EXPECT_NEAR(Vm_Calc_Plate_Washer_Area(12, 0, 10), 0.7853981633975 * (2304.0 - 169.0), 1e-9);
}

TEST_F(Axial_Params, Rope_Effect_Applicability) {
    struct Case {
        Rules rules;
        int kind, resin, predrilled, m1, m2, expected;
    };
    const Case cases[] = {
        {EN_DE, 2, 0, 0, 5, 0, 0},    // gypsum plasterboard: never
        {DIN, 30, 0, 0, 5, 0, 0},
        {EN_DE, 2, 0, 0, 10, 12, 0},  // LVL against a steel plate
        {EN_DE, 2, 0, 0, 12, 11, 0},
        {EN_DE, 2, 0, 0, 10, 0, 1},
        {DIN, 1, 1, 0, 4, 0, 1},      // staples: resin-coated only
        {DIN, 1, 0, 0, 4, 0, 0},
        {DIN, 30, 0, 1, 0, 0, 1},     // screws, bolts, connectors
        {DIN, 44, 0, 0, 0, 0, 1},
        {DIN, 26, 0, 0, 0, 0, 1},
        {DIN, 25, 0, 0, 0, 0, 0},
        {DIN, 29, 0, 0, 0, 0, 0},
        {DIN, 31, 0, 0, 0, 0, 0},
        {DIN, 0, 0, 0, 9, 0, 1},      // nails under DIN: gypsum fibreboard only
        {DIN, 0, 0, 0, 4, 0, 0},
        {DIN, 22, 0, 0, 4, 0, 1},     // special nails of class 3 also in panels
        {DIN, 40, 0, 0, 4, 0, 0},
        {DIN, 19, 0, 0, 4, 0, 0},
        {DIN, 45, 0, 0, 9, 0, 1},
        {EN_DE, 0, 0, 1, 4, 0, 0},    // predrilled nails: never
        {EN_REC, 0, 0, 0, 13, 0, 1},
        {EN_REC, 0, 0, 1, 13, 0, 0},
        {EN_DE, 0, 0, 0, 13, 0, 0},
        {EN_DE, 16, 0, 0, 17, 0, 0},
        {EN_DE, 0, 0, 0, 4, 0, 1},
        {EN_DE, 0, 0, 0, 0, 0, 1},
        {EN_DE, 46, 0, 0, -12, 0, 1},
        {EN_DE, 47, 0, 0, 0, 0, 0},
        {EN_DE, -1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Use(c.rules);
        EXPECT_EQ(Vm_Is_Rope_Effect_Applicable(c.kind, c.resin, c.predrilled, 0, c.m1, c.m2),
                  c.expected)
            << Name(c.rules) << " kind " << c.kind << " m1 " << c.m1 << " m2 " << c.m2;
    }
}

}  // namespace
