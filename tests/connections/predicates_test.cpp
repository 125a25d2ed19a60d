// Fastener and material predicates as one table over all kinds and types,
// the screw operations and the copying of user-defined screw blocks.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "connections/vm_predicates.h"

namespace {

std::set<int> Range(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> s;
    for (auto [lo, hi] : ranges)
        for (int v = lo; v <= hi; ++v) s.insert(v);
    return s;
}

struct Predicate {
    const char* name;
    std::function<int(int)> test;
    std::set<int> members;
};

TEST(Predicates, Fastener_Kinds) {
    const std::vector<Predicate> table = {
        {"Wood_Screw", Vm_Is_Wood_Screw, Range({{2, 10}})},
        {"SPAX", Vm_Is_SPAX_Screw, Range({{11, 13}, {44, 44}})},
        {"ASSY", Vm_Is_ASSY_Screw, Range({{14, 15}, {43, 43}})},
        {"Approval_Screw", Vm_Is_Approval_Screw, Range({{11, 15}, {43, 44}})},
        {"Special_Nail", Vm_Is_Special_Nail_Kind, Range({{16, 24}, {34, 42}, {45, 46}})},
        {"Nail", Vm_Is_Nail, Range({{0, 0}, {16, 24}, {34, 42}, {45, 46}})},
        {"Nail_Or_Screw", Vm_Is_Nail_Or_Screw, Range({{0, 0}, {2, 24}, {34, 46}})},
        {"Nail_Staple_Or_Screw", Vm_Is_Nail_Staple_Or_Screw, Range({{0, 24}, {34, 46}})},
        {"Nail_Staple_Or_Screw_Copy", Vm_Is_Nail_Staple_Or_Screw_Copy, Range({{0, 24}, {34, 46}})},
        {"Connector", Vm_Is_Connector, Range({{25, 28}, {31, 33}})},
        {"Screw_Kind", Vm_Is_Screw_Kind, Range({{2, 15}, {43, 44}})},
        {"Ring_Or_Toothed_Connector", Vm_Is_Ring_Or_Toothed_Connector, Range({{25, 28}})},
        {"Toothed_Plate", Vm_Is_Toothed_Plate, Range({{26, 28}, {32, 33}})},
        {"Fully_Threaded(0,0)", [](int k) { return Vm_Is_Fully_Threaded_Screw(k, 0, 0); },
         Range({{13, 15}})},
        {"Fully_Threaded(2,1)", [](int k) { return Vm_Is_Fully_Threaded_Screw(k, 2, 1); },
         Range({{13, 15}, {43, 44}})},
        {"Countersunk(0)", [](int k) { return Vm_Is_Countersunk_Screw(k, 0); },
         {11, 13, 15, 43}},
        {"Countersunk(4)", [](int k) { return Vm_Is_Countersunk_Screw(k, 4); },
         {11, 13, 15, 44}},
    };
    for (const Predicate& p : table)
        for (int kind = -3; kind <= 48; ++kind)
            EXPECT_EQ(p.test(kind), p.members.count(kind) ? 1 : 0) << p.name << " kind " << kind;
    // Far outside: unsigned comparison must not let large values through.
    for (const Predicate& p : table) {
        EXPECT_EQ(p.test(-2147483647 - 1), 0) << p.name;
        EXPECT_EQ(p.test(2147483647), 0) << p.name;
    }
}

TEST(Predicates, Material_Types) {
    const std::vector<Predicate> table = {
        {"Solid_Timber", Vm_Is_Solid_Timber, {0, 1, -10}},
        {"Glulam", Vm_Is_Glulam, {2, 3}},
        {"Timber_Or_Glulam", Vm_Is_Timber_Or_Glulam, {0, 1, 2, 3, -10}},
        {"I_Joist_Product", Vm_Is_I_Joist_Product, {-13, -12}},
        {"Metal_Plate", Vm_Is_Metal_Plate, {12, 16}},
        {"Board_Material", Vm_Is_Board_Material, {4, 5, 7, 8, 9}},
        {"Panel_Or_Product", Vm_Is_Panel_Or_Product_Material,
         Range({{4, 11}, {18, 19}, {-13, -10}})},
        {"LVL", Vm_Is_LVL_Material, {-11, 10, 11, 17, 18, 19}},
        {"Steico_LVL", Vm_Is_Steico_LVL, {-11, 19}},
    };
    for (const Predicate& p : table) {
        for (int type = -15; type <= 22; ++type)
            EXPECT_EQ(p.test(type), p.members.count(type) ? 1 : 0) << p.name << " type " << type;
        EXPECT_EQ(p.test(-999), 0) << p.name;
    }
}

TEST(Predicates, Screw_Codes_Of_User_Defined_Screws) {
    struct Case {
        int assy, spax;
        int kind_43, kind_44;
    };
    const Case threaded[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 2, 1, 1}, {4, 3, 0, 0}, {-1, -1, 0, 0}};
    for (const Case& c : threaded) {
        EXPECT_EQ(Vm_Is_Fully_Threaded_Screw(43, c.assy, c.spax), c.kind_43) << c.assy;
        EXPECT_EQ(Vm_Is_Fully_Threaded_Screw(44, c.assy, c.spax), c.kind_44) << c.spax;
    }
    const int heads_43[] = {1, 1, 1, 1, 0, 0};  // head codes 0..5
    const int heads_44[] = {0, 0, 1, 0, 1, 0};
    for (int h = 0; h <= 5; ++h) {
        EXPECT_EQ(Vm_Is_Countersunk_Screw(43, h), heads_43[h]) << h;
        EXPECT_EQ(Vm_Is_Countersunk_Screw(44, h), heads_44[h]) << h;
    }
    EXPECT_EQ(Vm_Is_Countersunk_Screw(43, -1), 0);
}

TEST(Screw_Operations, Table_Diameter_By_Variant) {
    struct Case {
        int variant;
        double d;
        double expected;
    };
    const Case cases[] = {
        {1, 4, 3},     {1, 4.5, 3.5}, {1, 5, 3.5},  {1, 6, 4},     {1, 7, 5},    {1, 8, 6},
        {1, 10, 7},    {1, 12, 8},    {1, 14, 9},   {0, 4, 2.5},   {0, 4.5, 2.5}, {0, 5, 3},
        {0, 6, 4},     {0, 7, 4},     {0, 8, 5},    {0, 10, 6},    {0, 12, 7},   {2, 14, 8},
        {0, 4.1, 2.5}, {1, 7.95, 6},  {0, 16, -1},  {1, 9, -1},    {1, 4.25, -1}, {1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vm_Get_Screw_Table_Diameter(c.variant, c.d), c.expected)
            << "variant " << c.variant << " d " << c.d;
}

TEST(Screw_Operations, Screw_In_Limit_Above_6_mm) {
    struct Case {
        int kind;
        double d;
        int expected;
    };
    const Case cases[] = {{2, 8, 30},   {2, 6, 0},   {15, 6.002, 30}, {15, 6.001, 0},
                          {43, 10, 30}, {44, 12, 30}, {0, 8, 0},      {16, 8, 0},
                          {29, 12, 0},  {1, 10, 0},  {30, 16, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Vm_Get_Screw_Limit_By_Diameter(c.kind, c.d), c.expected)
            << "kind " << c.kind << " d " << c.d;
}

Vm_User_Screw Block(double base, int washer) {
    Vm_User_Screw s{};
    s.steel_kind = 1;
    s.washer = washer;
    s.d = base + 1;
    s.dk = base + 2;
    s.d1 = base + 3;
    s.length = base + 4;
    s.head_thread_length = base + 5;
    s.l_ef = base + 6;
    s.washer_diameter = base + 7;
    s.axis_grain_angle = base + 8;
    return s;
}

TEST(Screw_Operations, User_Screw_Block_Copied_Only_For_Its_Kind) {
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    c.user_screw_assy = Block(100, 1);
    c.user_screw_spax = Block(200, 0);
    c.washer_diameter = 33;
    c.d = 5;

    c.kind = 44;  // the ASSY block is not the kind's: nothing changes
    EXPECT_EQ(Vm_Apply_User_Screw_Assy(&c), &c);
    EXPECT_EQ(c.d, 5);
    EXPECT_EQ(c.washer_diameter, 33);

    EXPECT_EQ(Vm_Apply_User_Screw_Spax(&c), &c);
    EXPECT_EQ(c.steel_kind, 1);
    EXPECT_EQ(c.washer_diameter, -1);  // block without washer
    EXPECT_EQ(c.d, 201);
    EXPECT_EQ(c.dk, 202);
    EXPECT_EQ(c.d1, 203);
    EXPECT_EQ(c.length, 204);
    EXPECT_EQ(c.l_ef, 206);
    EXPECT_EQ(c.axis_grain_angle, 208);

    c.kind = 43;
    Vm_Apply_User_Screw_Assy(&c);
    EXPECT_EQ(c.washer_diameter, 107);  // block with washer
    EXPECT_EQ(c.d, 101);
    EXPECT_EQ(c.l_ef, 106);

    c.kind = 2;
    Vm_Apply_User_Screw_Spax(&c);
    EXPECT_EQ(c.d, 101);
    EXPECT_EQ(Vm_Apply_User_Screw_Assy(nullptr), nullptr);
    EXPECT_EQ(Vm_Apply_User_Screw_Spax(nullptr), nullptr);
}

}  // namespace
