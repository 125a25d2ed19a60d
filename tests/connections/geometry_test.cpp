// Geometry check of a connection: the splitting rule of nailed joints
// (EN 1995-1-1 (8.18) / (8.19)), the DIN 1052 minimum of 24 mm solid
// timber, connector densities, service classes and embedment depths, the
// approval minima of the screw families, in the order the rules are
// reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "connection_fixture.h"
#include "catalogues/vmdat.h"
#include "connections/vm_geometry.h"
#include "kit/files.h"
#include "platform/curob.h"

namespace {

enum Rules { EN_DE, EN_REC, DIN };

constexpr int C24 = 5;  // rho_k 350

// Nail d 4 through 15 mm OSB into 60 mm C24, single shear, not predrilled.
Vm_Connection Base() {
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    c.kind = 0;
    c.d = 4;
    c.dk = 8;
    c.length = 100;
    c.f_uk = 600;
    c.material_1 = 4;
    c.t1 = 15;
    c.material_2 = 0;
    c.grade_2 = C24;
    c.t2 = 60;
    c.shear_planes = 1;
    c.service_class_1 = c.service_class_2 = 1;
    c.washer_diameter = -1;
    c.steel_kind = 1;
    return c;
}

void Timber_1(Vm_Connection& c, double t1) {
    c.material_1 = 0;
    c.grade_1 = C24;
    c.t1 = t1;
}

// Both members user-defined with the record's density.
void User_Members(Vm_Connection& c, double rho) {
    c.material_1 = c.material_2 = 14;
    c.grade_1 = c.grade_2 = -999;
    c.material_record.density = rho;
}

struct Case {
    const char* what;
    Rules rules;
    void (*set)(Vm_Connection&);
    int code;
};

const Case Cases[] = {
    // ---- nails, staples, special nails: t_req = max(14d, (13d - 30) rho / 200)
    {"nail fits", EN_DE, [](Vm_Connection&) {}, 0},
    {"member 2 too thin", EN_DE, [](Vm_Connection& c) { c.t2 = 50; }, 15},
    {"predrilled", EN_DE, [](Vm_Connection& c) { c.t2 = 50; c.predrilled = 1; }, 0},
    {"double shear", EN_DE, [](Vm_Connection& c) { c.t2 = 50; c.shear_planes = 2; }, 16},
    {"7d rule fits", EN_DE, [](Vm_Connection& c) { c.t2 = 50; c.min_thickness_rule = 1; }, 0},
    {"7d rule too thin", EN_DE, [](Vm_Connection& c) { c.t2 = 25; c.min_thickness_rule = 1; }, 19},
    {"7d rule double", EN_DE,
     [](Vm_Connection& c) { c.t2 = 25; c.min_thickness_rule = 1; c.shear_planes = 2; }, 20},
    {"member 1 too thin", EN_DE, [](Vm_Connection& c) { Timber_1(c, 30); }, 14},
    {"member 1, 7d rule", EN_DE,
     [](Vm_Connection& c) { Timber_1(c, 20); c.min_thickness_rule = 1; }, 18},
    {"member 2 reported first", EN_DE, [](Vm_Connection& c) { Timber_1(c, 30); c.t2 = 50; }, 15},
    {"density term d 8: 129.5", EN_DE, [](Vm_Connection& c) { c.d = 8; c.t2 = 129; }, 15},
    {"density term d 8 fits", EN_DE, [](Vm_Connection& c) { c.d = 8; c.t2 = 130; }, 0},
    {"glulam has no splitting rule", EN_DE,
     [](Vm_Connection& c) { c.material_2 = 2; c.grade_2 = 0; c.t2 = 30; }, 0},
    {"staple", EN_DE, [](Vm_Connection& c) { c.kind = 1; c.d = 1.5; c.t2 = 20; }, 15},
    {"special nail, recommended values", EN_REC, [](Vm_Connection& c) { c.kind = 40; }, 89},
    {"special nail, German annex", EN_DE, [](Vm_Connection& c) { c.kind = 40; c.t2 = 50; }, 15},
    {"special nail, DIN", DIN, [](Vm_Connection& c) { c.kind = 40; c.t2 = 50; }, 15},
    {"nail, recommended values", EN_REC, [](Vm_Connection& c) { c.t2 = 50; }, 15},
    // ---- DIN 1052: 24 mm solid timber, before and after the group rules ------
    {"DIN member 1 of 22 mm", DIN, [](Vm_Connection& c) { Timber_1(c, 22); }, 21},
    {"DIN bolt in 22 mm", DIN, [](Vm_Connection& c) { Timber_1(c, 22); c.kind = 30; c.d = 12; }, 21},
    {"DIN ASSY in 22 mm", DIN, [](Vm_Connection& c) { Timber_1(c, 22); c.kind = 14; }, 21},
    {"DIN connector in 22 mm", DIN, [](Vm_Connection& c) { Timber_1(c, 22); c.kind = 26; }, 21},
    {"DIN no connection", DIN, [](Vm_Connection& c) { Timber_1(c, 22); c.kind = -1; }, 0},
    {"DIN staple without wire strength", DIN,
     [](Vm_Connection& c) { Timber_1(c, 22); c.kind = 1; c.f_uk = 5; }, 82},
    {"DIN nail without wire strength", DIN,
     [](Vm_Connection& c) { Timber_1(c, 22); c.f_uk = 5; }, 21},
    {"wood screw without wire strength", EN_DE, [](Vm_Connection& c) { c.kind = 7; c.f_uk = 9.9; }, 82},
    {"DIN member 2 of 22 mm over the splitting rule", DIN, [](Vm_Connection& c) { c.t2 = 22; }, 24},
    {"DIN splitting rule", DIN, [](Vm_Connection& c) { c.t2 = 50; }, 15},
    {"EN has no 24 mm rule", EN_DE, [](Vm_Connection& c) { Timber_1(c, 22); c.d = 1.5; }, 0},
    {"two steel plates", EN_DE,
     [](Vm_Connection& c) { c.material_1 = c.material_2 = 12; c.grade_2 = 0; }, 12},
    {"DIN steel plates, thin", DIN,
     [](Vm_Connection& c) { c.material_1 = c.material_2 = 12; c.grade_2 = 0; c.t1 = 5; }, 12},
    {"steel and aluminium", DIN,
     [](Vm_Connection& c) { c.material_1 = 16; c.material_2 = 12; c.grade_2 = 0; }, 12},
    // ---- connectors (catalogue row: he 15 mm) ----------------------------------------
    {"DIN ring, dense member 2", DIN,
     [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 60); c.grade_2 = -999; c.material_record.density = 520; }, 44},
    {"DIN ring, dense member 1", DIN,
     [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 60); c.grade_1 = -999; c.material_record.density = 520; }, 44},
    {"DIN ring, steel on OSB", DIN,
     [](Vm_Connection& c) {
         c.kind = 25; c.material_1 = 12; c.t1 = 8; c.material_2 = 14; c.grade_2 = -999;
         c.material_record.density = 450;
     }, 45},
    {"DIN ring, dense OSB", DIN,
     [](Vm_Connection& c) { c.kind = 25; c.material_1 = 12; c.t1 = 8; c.material_2 = 4; c.grade_2 = 0; }, 44},
    {"DIN ring, steel on timber", DIN,
     [](Vm_Connection& c) { c.kind = 25; c.material_1 = 12; c.t1 = 8; }, 0},
    {"DIN ring, no timber", DIN, [](Vm_Connection& c) { c.kind = 25; User_Members(c, 450); c.t1 = 60; }, 45},
    {"DIN ring, service class 3", DIN,
     [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 60); c.service_class_2 = 3; }, 81},
    {"ring, service class 3, German annex", EN_DE,
     [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 60); c.service_class_1 = 3; }, 81},
    {"ring, service class 3, recommended values", EN_REC,
     [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 60); c.service_class_1 = 3; }, 0},
    {"ring has no depth rule", EN_DE, [](Vm_Connection& c) { c.kind = 25; Timber_1(c, 10); }, 0},
    {"DIN toothed plate in hardwood", DIN,
     [](Vm_Connection& c) { c.kind = 27; Timber_1(c, 60); c.material_2 = 1; c.grade_2 = 0; }, 97},
    {"toothed, single shear, t1 below 3 he", EN_DE, [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 44.9); }, 25},
    {"toothed, single shear, t2 below 2.25 he", EN_REC,
     [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 45); c.t2 = 33.7; }, 25},
    {"toothed fits", EN_REC, [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 45); c.t2 = 33.75; }, 0},
    {"toothed, double shear", EN_DE,
     [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 50); c.t2 = 56; c.shear_planes = 2; }, 26},
    {"toothed, steel member 1", EN_DE,
     [](Vm_Connection& c) { c.kind = 26; c.material_1 = 12; c.t1 = 8; c.t2 = 33; }, 25},
    {"toothed, steel member 1, double", EN_DE,
     [](Vm_Connection& c) { c.kind = 26; c.material_1 = 12; c.t1 = 8; c.t2 = 56; c.shear_planes = 2; }, 26},
    {"toothed, steel member 2", EN_DE,
     [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 33); c.material_2 = 12; c.grade_2 = 0; }, 25},
    {"DIN toothed, densities fine, too thin", DIN, [](Vm_Connection& c) { c.kind = 26; Timber_1(c, 40); }, 25},
    // ---- SPAX screws -------------------------------------------------------------------
    {"SPAX into OSB", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_2 = 4; c.grade_2 = 0; }, 64},
    {"SPAX through thin OSB", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.t1 = 7; }, 65},
    {"SPAX through OSB", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.t1 = 10; }, 0},
    {"SPAX through plasterboard", EN_DE,
     [](Vm_Connection& c) { c.kind = 12; c.d = 5; c.material_1 = 5; c.t1 = 12.5; }, 27},
    {"SPAX through thin plasterboard", EN_DE,
     [](Vm_Connection& c) { c.kind = 12; c.d = 5; c.material_1 = 5; c.t1 = 5.9; }, 65},
    {"SPAX through gypsum fibre", DIN,
     [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_1 = 9; c.t1 = 12.5; }, 28},
    {"SPAX washer too small", EN_DE,
     [](Vm_Connection& c) { c.kind = 12; c.d = 12; c.dk = 20; c.material_1 = 6; c.t1 = 10; }, 34},
    {"SPAX with washer, plywood too thin", EN_DE,
     [](Vm_Connection& c) { c.kind = 12; c.d = 12; c.dk = 20; c.washer_diameter = 44; c.material_1 = 6; c.t1 = 10; }, 33},
    {"SPAX through thin timber", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 5; Timber_1(c, 11); }, 65},
    {"SPAX through thin Kerto", EN_DE,
     [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_1 = 10; c.t1 = 5; }, 33},
    {"SPAX into thin plywood", EN_DE,
     [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_2 = 6; c.grade_2 = 0; c.t2 = 5; }, 33},
    {"SPAX full thread d 10 35/50", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 10; Timber_1(c, 35); c.t2 = 50; c.species_spruce = 1; }, 37},
    {"SPAX full thread predrilled", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 10; Timber_1(c, 35); c.t2 = 50; c.predrilled = 1; }, 0},
    {"full thread: t1 below 30", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 8; Timber_1(c, 25); c.species_spruce = 1; }, 36},
    {"full thread: t2 below 30", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 8; Timber_1(c, 35); c.t2 = 25; c.species_spruce = 1; }, 39},
    {"full thread: d 12, t1 below 80", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 12; Timber_1(c, 60); c.species_spruce = 1; }, 38},
    {"full thread: d 12, t2 below 80", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 12; Timber_1(c, 90); c.species_spruce = 1; }, 41},
    {"full thread: d 10, t2 below 40", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 10; Timber_1(c, 50); c.t2 = 35; c.species_spruce = 1; }, 40},
    {"full thread through steel", EN_DE,
     [](Vm_Connection& c) { c.kind = 13; c.d = 10; c.material_1 = 12; c.t1 = 5; c.t2 = 35; }, 40},
    {"SPAX in hardwood", DIN,
     [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_2 = 1; c.grade_2 = 0; }, 63},
    {"SPAX d 8 not spruce", EN_DE, [](Vm_Connection& c) { c.kind = 44; c.d = 8; c.dk = 14; }, 58},
    {"SPAX d 8 spruce", EN_DE, [](Vm_Connection& c) { c.kind = 44; c.d = 8; c.dk = 14; c.species_spruce = 1; }, 0},
    {"SPAX double shear through steel", EN_DE,
     [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.material_1 = 12; c.t1 = 5; c.shear_planes = 2; }, 10},
    {"SPAX d below 3", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 2.9; }, 4},
    {"SPAX too short", EN_DE, [](Vm_Connection& c) { c.kind = 11; c.d = 5; c.length = 9.9; }, 5},
    // ---- ASSY screws ---------------------------------------------------------------------
    {"ASSY into plasterboard", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.material_2 = 5; c.grade_2 = 0; }, 29},
    {"ASSY through gypsum fibre", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.material_1 = 9; }, 31},
    {"ASSY cylinder head through steel", EN_DE,
     [](Vm_Connection& c) { c.kind = 14; c.d = 6; c.material_1 = 12; c.t1 = 5; }, 32},
    {"ASSY countersunk through steel", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.material_1 = 12; c.t1 = 5; }, 0},
    {"ASSY through thin OSB", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.t1 = 7; }, 35},
    {"ASSY d 12, t1 60", DIN, [](Vm_Connection& c) { c.kind = 15; c.d = 12; Timber_1(c, 60); }, 51},
    {"ASSY d 10, t1 35", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 10; Timber_1(c, 35); }, 50},
    {"ASSY d 8, t1 25", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 8; Timber_1(c, 25); }, 49},
    {"ASSY d 6, t1 20", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 6; Timber_1(c, 20); }, 47},
    {"ASSY d 12, t2 70", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 12; Timber_1(c, 90); c.t2 = 70; }, 55},
    {"ASSY d 10, t2 35", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 10; Timber_1(c, 45); c.t2 = 35; }, 54},
    {"ASSY d 7.95: member-2 limit 7.9, member-1 limit 7.99", EN_DE,
     [](Vm_Connection& c) { c.kind = 43; c.d = 7.95; Timber_1(c, 26); c.t2 = 26; }, 53},
    {"ASSY d 6, t2 20", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.t2 = 20; }, 48},
    {"ASSY d 8 not spruce", DIN,
     [](Vm_Connection& c) { c.kind = 15; c.d = 8; Timber_1(c, 30); c.t2 = 30; c.steel_kind = 0; }, 57},
    {"ASSY d 8 spruce, carbon steel, class 3", DIN,
     [](Vm_Connection& c) {
         c.kind = 15; c.d = 8; Timber_1(c, 30); c.t2 = 30; c.steel_kind = 0; c.species_spruce = 1;
         c.service_class_2 = 3;
     }, 59},
    {"ASSY d 8 in glulam, EN", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 8; c.material_1 = 2; c.grade_1 = 0; c.t1 = 40; c.material_2 = 2; c.grade_2 = 0; }, 57},
    {"ASSY d 8 in EN glulam, DIN", DIN,
     [](Vm_Connection& c) { c.kind = 15; c.d = 8; c.material_1 = 2; c.grade_1 = 0; c.t1 = 40; c.material_2 = 2; c.grade_2 = 0; }, 0},
    {"ASSY into fibreboard, EN", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.material_2 = 8; c.grade_2 = 0; Timber_1(c, 40); }, 30},
    {"ASSY into fibreboard, DIN", DIN, [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.material_2 = 8; c.grade_2 = 0; Timber_1(c, 40); }, 0},
    {"ASSY carbon steel d 4, class 2", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 4; Timber_1(c, 40); c.steel_kind = 0; c.service_class_1 = 2; }, 60},
    {"ASSY carbon steel d 4, class 1", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 4; Timber_1(c, 40); c.steel_kind = 0; }, 0},
    {"ASSY double shear through steel", EN_DE,
     [](Vm_Connection& c) { c.kind = 15; c.d = 6; c.material_1 = 12; c.t1 = 5; c.shear_planes = 2; }, 10},
    {"ASSY d below 3", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 2.5; Timber_1(c, 40); }, 4},
    {"ASSY too short", EN_DE, [](Vm_Connection& c) { c.kind = 15; c.d = 6; Timber_1(c, 40); c.length = 19; }, 5},
    // ---- kinds without rules of their own ------------------------------------------------
    {"wood screw", EN_DE, [](Vm_Connection& c) { c.kind = 5; c.t2 = 10; }, 0},
    {"dowel", EN_DE, [](Vm_Connection& c) { c.kind = 29; c.d = 12; c.t2 = 10; }, 0},
    {"kind 47", DIN, [](Vm_Connection& c) { c.kind = 47; }, 0},
};

class Geometry : public Rule_Set {
protected:
    void SetUp() override {
        // One row each: dc 50, he 15.
        Write("ec5_schduebel_c1.dat", "1\n1\n50 12 15 1 12 0 0 0 10 16 100\n");
        Write("ec5_schduebel_c5.dat", "1\n1\n50 12 15 1 12 0 0 0 10 16 100\n");
        Write("ec5_ringduebel_a1.dat", "1\n1\n65 30 15 4 0 10 16 100\n");
        Set_CurOb_Privat_Datapath(dir_.c_str());
        VmKat_Forget_Catalogues();
        ASSERT_EQ(VmKat_Read_Schduebel_C1_File(), 1);
        ASSERT_EQ(VmKat_Read_Schduebel_C5_File(), 1);
        ASSERT_EQ(VmKat_Read_Ringduebel_A1_File(), 1);
        ASSERT_EQ(VmKat_Get_Connector_Value(26, 0, "he"), 15);
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(nullptr);
        Rule_Set::TearDown();
    }
    void Write(const char* name, const std::string& text) const { scratch_.Write(name, text); }
    const Kit_Scratch scratch_{"geometry_test"};
    const std::string dir_ = scratch_.path();
};

TEST_F(Geometry, FirstFailingRuleInEachRuleSet) {
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.what);
        if (k.rules == DIN) Use_Din(); else Use_En(k.rules == EN_DE ? 1 : 0);
        Vm_Connection c = Base();
        k.set(c);
        EXPECT_EQ(Vm_Check_Connection_Geometry(c), k.code);
    }
}

TEST_F(Geometry, ChangesNothingAndPushesNothing) {
    Use_Din();
    Vm_Clear_Code_Lists();
    Vm_Connection c = Base();
    Timber_1(c, 22);
    EXPECT_EQ(Vm_Check_Connection_Geometry(c), 21);
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    // Density 0 (no record for a user-defined member): the splitting rule
    // keeps 14 d.
    Use_En(1);
    Vm_Connection u = Base();
    u.grade_2 = -999;
    u.t2 = 55;
    EXPECT_EQ(Vm_Check_Connection_Geometry(u), 15);
    u.t2 = 56;
    EXPECT_EQ(Vm_Check_Connection_Geometry(u), 0);
}

}  // namespace
