// Unknown material types, grade indices and directions: every accessor gives
// its not-found answer, leaves the outputs alone and never reads outside a
// table (the sanitizer build watches the reads).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "catalogues/free_material.h"
#include "catalogues/holzgueten.h"
#include "catalogues/holzwerkstoffe.h"
#include "catalogues/vm_annex.h"
#include "code_fixture.h"

namespace {

class Bad_Input : public Design_Code {};

const int Odd_Grades[] = {INT_MIN, -1000, -998, -2, -1, 6, 8, 12, 14, 15, 99, 1000, 65535, 0x10000, INT_MAX};
const double Odd_Sizes[] = {-100.0, -0.0, 0.0, 1e-300, 1.0, 600.0, 1e300};

TEST_F(Bad_Input, EveryTypeGradeAndDirectionStaysInsideTheTables) {
    Free_Material_Record rec{};
    rec.density = 500;
    for (bool en : {true, false}) {
        Use(en);
        for (int type = -1001; type <= 25; ++type) {
            if (type < -20 && type != -999 && type != -1001 && type != -1000) continue;
            for (int grade : {-999, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 22, 23, 100, INT_MAX, INT_MIN}) {
                double v[6] = {0, 0, 0, 0, 0, 0};
                Mat_Get_Unit_Weight(type, grade);
                Mat_Get_E90(type, grade, v);
                Mat_Get_Density_Factor(type, grade);
                Mat_Get_Ft90(type, grade);
                for (int sc = -1; sc <= 4; ++sc) {
                    for (int dc = -1; dc <= 9; ++dc) {
                        Mat_Get_Kmod(type, grade, sc, dc, v, nullptr);
                        Mat_Get_Kmod(type, grade, sc, dc, v, &rec);
                    }
                    Mat_Get_Kdef(type, grade, sc, v);
                    Mat_Get_Fc90(type, grade, sc, 0);
                    Mat_Get_Fc90(type, grade, sc, 1);
                }
                for (double t : Odd_Sizes) {
                    Mat_Get_Density(type, grade, t, v, nullptr);
                    Mat_Get_Density(type, grade, t, v, &rec);
                    const double k = Mat_Get_Kcr(type, grade, t, t);
                    EXPECT_TRUE(std::isfinite(k));
                    for (int dir = -1; dir <= 10; ++dir) {
                        Mat_Get_Stiffness(type, grade, dir, t, &v[0], &v[1], &v[2], &v[3]);
                        Mat_Get_Strengths(type, grade, 1, dir, t, t, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
                        for (int i = 0; i < 6; ++i) ASSERT_FALSE(std::isnan(v[i]));
                    }
                }
            }
        }
    }
}

TEST_F(Bad_Input, GradesOutsideATableAreNotFound) {
    // Types whose values come from a grade table or graded rows, with the
    // number of grades each has.
    struct Graded { int type; int count_en; int count_din; };
    const Graded graded[] = {{0, 12, 12}, {1, 8, 6},  {2, 14, 14}, {3, 8, 8},   {4, 3, 3},
                             {5, 3, 3},   {6, 6, 6},  {7, 4, 4},   {8, 2, 2},   {9, 5, 5},
                             {10, 1, 1},  {11, 2, 2}, {13, 12, 12}, {17, 2, 2}, {18, 3, 3},
                             {19, 3, 3},  {-11, 1, 1}};
    for (bool en : {true, false}) {
        Use(en);
        for (const Graded& g : graded) {
            const int count = en ? g.count_en : g.count_din;
            for (int grade : Odd_Grades) {
                if (grade >= 0 && grade < count) continue;
                SCOPED_TRACE(testing::Message() << (en ? "EN" : "DIN") << " type " << g.type
                                                << " grade " << grade);
                double a = UNTOUCHED, b = UNTOUCHED, c = UNTOUCHED, d = UNTOUCHED, e = UNTOUCHED,
                       f = UNTOUCHED;
                EXPECT_EQ(Mat_Get_Stiffness(g.type, grade, 6, 20, &a, &b, &c, &d), 0);
                EXPECT_EQ(Mat_Get_Strengths(g.type, grade, 1, 6, 20, 20, &a, &b, &c, &d, &e, &f), 0);
                EXPECT_EQ(Mat_Get_E90(g.type, grade, &a), 0);
                EXPECT_DOUBLE_EQ(Mat_Get_Fc90(g.type, grade, 1, 1), 0.0);
                // Veneer-layered wood weighs 8 kN/m³ and the LVL products
                // 480 kg/m³ whatever the grade.
                if (g.type != 13) {
                    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(g.type, grade), 0.0);
                }
                if (g.type != 19 && g.type != -11) {
                    EXPECT_EQ(Mat_Get_Density(g.type, grade, 20, &a, nullptr), 0);
                }
                for (double x : {a, b, c, d, e, f}) EXPECT_DOUBLE_EQ(x, UNTOUCHED);
            }
        }
    }
}

TEST_F(Bad_Input, UnknownTypesAreNotFound) {
    for (bool en : {true, false}) {
        Use(en);
        for (int type : {-1000, -998, -14, -9, -1, 15, 20, 21, 1000, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << "type " << type);
            double a = UNTOUCHED;
            EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(type, 0), 0.0);
            EXPECT_EQ(Mat_Get_Density(type, 0, 12, &a, nullptr), 0);
            EXPECT_EQ(Mat_Get_Kmod(type, 0, 1, 2, &a, nullptr), 0);
            EXPECT_EQ(Mat_Get_E90(type, 0, &a), 0);
            EXPECT_EQ(Mat_Get_Stiffness(type, 0, 5, 12, &a, &a, &a, &a), 0);
            EXPECT_EQ(Mat_Get_Strengths(type, 0, 1, 5, 12, 12, &a, &a, &a, &a, &a, &a), 0);
            EXPECT_DOUBLE_EQ(Mat_Get_Fc90(type, 0, 1, 1), 0.0);
            EXPECT_DOUBLE_EQ(a, UNTOUCHED);
            double k = UNTOUCHED;
            EXPECT_EQ(Mat_Get_Kdef(type, 0, 1, &k), 1);
            EXPECT_DOUBLE_EQ(k, 0.0);
        }
    }
}

TEST_F(Bad_Input, NullOutputsAreSkipped) {
    Use_En();
    EXPECT_EQ(Mat_Get_Strengths(0, 5, 1, 6, 100, 100, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Get_Strengths(4, 1, 1, 5, 12, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Get_Stiffness(18, 2, 3, 25, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Get_Density(7, 0, 10, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Get_Kmod(-999, 0, 1, 1, nullptr, nullptr), 1);
    EXPECT_EQ(Mat_Get_Kdef(0, 0, 1, nullptr), 1);
    EXPECT_EQ(Mat_Get_E90(0, 0, nullptr), 1);
}

TEST(Predicates, FastenerKindsAndMaterialGroups) {
    for (int kind = -3; kind <= 48; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Vm_Is_Wood_Screw(kind), kind >= 2 && kind <= 10 ? 1 : 0);
        const bool special = (kind >= 16 && kind <= 24) || (kind >= 34 && kind <= 42) || kind == 45 || kind == 46;
        EXPECT_EQ(Vm_Is_Special_Nail_Kind(kind), special ? 1 : 0);
    }
    EXPECT_EQ(Vm_Is_Wood_Screw(INT_MIN + 2), 0);
    for (int type : {-999, -14, -13, -12, -11, -10, -1, 0, 1, 2, 3, 4, 13, 14, 17}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Vm_Is_I_Joist_Product(type), type == -12 || type == -13 ? 1 : 0);
        EXPECT_EQ(Vm_Is_Timber_Or_Glulam(type), (type >= 0 && type <= 3) || type == -10 ? 1 : 0);
        EXPECT_EQ(Vm_Is_Solid_Timber(type), type == 0 || type == 1 || type == -10 ? 1 : 0);
        EXPECT_EQ(Vm_Is_Glulam(type), type == 2 || type == 3 ? 1 : 0);
    }
}

}  // namespace
