// Connection records: clearing, the callers' defaults, the code lists, the
// connection partial factor and the aluminium factor guard.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "connection_fixture.h"
#include "connections/vm_records.h"

namespace {

template <class T>
bool All_Bytes_Zero(const T& record) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        if (p[i] != 0) return false;
    return true;
}

TEST(Connection_Record, Clearing_Zeroes_Every_Byte_Including_Nested_Blocks) {
    Vm_Connection c;
    std::memset(static_cast<void*>(&c), 0xA5, sizeof c);
    Vm_Clear_Connection(&c);
    EXPECT_TRUE(All_Bytes_Zero(c));
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.user_screw_spax.l_ef, 0.0);
    EXPECT_EQ(c.material_record.density, 0.0);
    Vm_Clear_Connection(nullptr);  // no crash
}

TEST(Connection_Record, Result_Reset_Leaves_Only_The_Two_Partial_Factors_At_One) {
    Vm_Result r;
    std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
    Vm_Reset_Result(&r);
    EXPECT_EQ(r.gamma_m_pin, 1.0);
    EXPECT_EQ(r.gamma_m_connector, 1.0);
    r.gamma_m_pin = 0.0;
    r.gamma_m_connector = 0.0;
    EXPECT_TRUE(All_Bytes_Zero(r));
    Vm_Reset_Result(nullptr);
}

TEST(Connection_Record, Value_Initialised_Records_Hold_Zero) {
    Vm_Connection c{};
    Vm_Result r{};
    EXPECT_EQ(c.kmod_given, 0.0);
    EXPECT_EQ(c.user_screw_assy.washer, 0);
    EXPECT_EQ(r.hint_code, 0);
    EXPECT_EQ(r.spacing_2[5], 0.0);
}

// The fields the two callers set; a field a caller does not set keeps the
// sentinel it had.
TEST(Connection_Record, Caller_Defaults_Of_Panel_And_Fastener_Page) {
    constexpr double KEEP = 77.0;
    struct Field {
        const char* name;
        std::function<double(const Vm_Connection&)> get;
        double panel;
        double page;
    };
    const std::vector<Field> fields = {
        {"fastener_count", [](const Vm_Connection& c) { return c.fastener_count; }, 1, 1},
        {"reserved_flag", [](const Vm_Connection& c) { return c.reserved_flag; }, 1, 1},
        {"shear_planes", [](const Vm_Connection& c) { return c.shear_planes; }, 1, 1},
        {"steel_grade", [](const Vm_Connection& c) { return c.steel_grade; }, 0, 0},
        {"load_grain_angle_1", [](const Vm_Connection& c) { return c.load_grain_angle_1; }, 0, KEEP},
        {"load_grain_angle_2", [](const Vm_Connection& c) { return c.load_grain_angle_2; }, 0, KEEP},
        {"axis_grain_angle", [](const Vm_Connection& c) { return c.axis_grain_angle; }, 90, 90},
        {"kmod_given", [](const Vm_Connection& c) { return c.kmod_given; }, -1, 0},
        {"kmod_from_materials", [](const Vm_Connection& c) { return c.kmod_from_materials; }, 1, 0},
        {"load_duration", [](const Vm_Connection& c) { return c.load_duration; }, KEEP, 2},
        {"d", [](const Vm_Connection& c) { return c.d; }, KEEP, KEEP},
        {"method", [](const Vm_Connection& c) { return c.method; }, KEEP, KEEP},
    };
    auto sentinel = [&] {
        Vm_Connection c;
        Vm_Clear_Connection(&c);
        c.fastener_count = c.reserved_flag = c.shear_planes = c.steel_grade = 77;
        c.kmod_from_materials = c.load_duration = c.method = 77;
        c.load_grain_angle_1 = c.load_grain_angle_2 = c.axis_grain_angle = c.kmod_given = c.d = KEEP;
        return c;
    };
    Vm_Connection panel = sentinel();
    Vm_Set_Panel_Connection_Defaults(&panel);
    Vm_Connection page = sentinel();
    Vm_Set_Fastener_Page_Defaults(&page);
    for (const Field& f : fields) {
        EXPECT_EQ(f.get(panel), f.panel) << "panel " << f.name;
        EXPECT_EQ(f.get(page), f.page) << "page " << f.name;
    }
    // The page's kmod_given 0 is below the threshold that would make it used.
    EXPECT_LT(page.kmod_given, 0.0000001);
    Vm_Set_Panel_Connection_Defaults(nullptr);
    Vm_Set_Fastener_Page_Defaults(nullptr);
}

TEST(Connection_Record, Wire_Strength_Only_From_User_For_Staples_Wood_Screws_Special_Nails) {
    struct Case {
        int kind;
        double expected;
    };
    const Case cases[] = {{0, 600},  {1, 800},  {2, 800},  {10, 800}, {11, 600}, {15, 600},
                          {16, 800}, {24, 800}, {25, 600}, {29, 600}, {30, 600}, {33, 600},
                          {34, 800}, {42, 800}, {43, 600}, {44, 600}, {45, 800}, {46, 800},
                          {-1, 600}, {47, 600}};
    for (const Case& c : cases)
        EXPECT_EQ(Vm_Default_Wire_Strength(c.kind, 800.0), c.expected) << "kind " << c.kind;
}

class Code_Lists : public ::testing::Test {
protected:
    void SetUp() override { Vm_Clear_Code_Lists(); }
    void TearDown() override { Vm_Clear_Code_Lists(); }
};

TEST_F(Code_Lists, Count_Saturates_At_500_And_The_501st_Code_Is_Dropped) {
    for (int i = 1; i <= 501; ++i) Vm_Push_Hint(1000 + i);
    EXPECT_EQ(Vm_Hint_Count, 500);
    EXPECT_EQ(Vm_Hint_List[0], 1001);
    EXPECT_EQ(Vm_Hint_List[499], 1500);
    // Nothing spilled into the other list.
    EXPECT_EQ(Vm_Error_Count, 0);
    for (int i = 0; i < VM_CODE_LIST_SIZE; ++i) ASSERT_EQ(Vm_Error_List[i], 0) << i;

    for (int i = 1; i <= 600; ++i) Vm_Push_Error(i);
    EXPECT_EQ(Vm_Error_Count, 500);
    EXPECT_EQ(Vm_Error_List[499], 500);
    EXPECT_EQ(Vm_Hint_List[0], 1001);
}

TEST_F(Code_Lists, Clearing_Resets_Both_Lists_And_Both_Counts) {
    Vm_Push_Error(74);
    Vm_Push_Error(71);
    Vm_Push_Hint(1002);
    Vm_Clear_Code_Lists();
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    EXPECT_EQ(Vm_Error_List[0], 0);
    EXPECT_EQ(Vm_Error_List[1], 0);
    EXPECT_EQ(Vm_Hint_List[0], 0);
    Vm_Push_Error(9);
    EXPECT_EQ(Vm_Error_Count, 1);
    EXPECT_EQ(Vm_Error_List[0], 9);
}

// Whatever was pushed, with counts reset or set in between, a clear leaves
// every entry of both lists 0, up to the last one.
TEST_F(Code_Lists, Clearing_Leaves_Every_Entry_Zero_After_Any_Pushes) {
    const struct {
        const char* what;
        void (*pushes)();
    } cases[] = {
        {"ten, counts reset, three",
         [] {
             for (int i = 1; i <= 10; ++i) Vm_Push_Error(i), Vm_Push_Hint(100 + i);
             Vm_Reset_Code_Counts();
             for (int i = 1; i <= 3; ++i) Vm_Push_Error(50 + i);
         }},
        {"both lists full", [] {
             for (int i = 1; i <= 600; ++i) Vm_Push_Error(i), Vm_Push_Hint(i);
         }},
        {"count set near the end", [] {
             Vm_Error_Count = Vm_Hint_Count = 497;
             for (int i = 1; i <= 5; ++i) Vm_Push_Error(i), Vm_Push_Hint(i);
         }},
        {"clear, then one", [] {
             for (int i = 1; i <= 40; ++i) Vm_Push_Hint(i);
             Vm_Clear_Code_Lists();
             Vm_Push_Hint(7);
         }},
    };
    for (const auto& c : cases) {
        c.pushes();
        Vm_Clear_Code_Lists();
        EXPECT_EQ(Vm_Error_Count, 0) << c.what;
        EXPECT_EQ(Vm_Hint_Count, 0) << c.what;
        for (int i = 0; i < VM_CODE_LIST_SIZE; ++i) {
            ASSERT_EQ(Vm_Error_List[i], 0) << c.what << ", entry " << i;
            ASSERT_EQ(Vm_Hint_List[i], 0) << c.what << ", entry " << i;
        }
    }
}

// The reset of a run: both lists as after a clear (every entry 0, also
// those a full list wrote), and no factor record a caller installed.
TEST_F(Code_Lists, Run_Reset_Empties_Both_Lists_And_Drops_The_Factor_Records) {
    Vm_Alu_Factor_Record alu{};
    Vm_Steel_Factor_Record steel{};
    for (int i = 1; i <= 600; ++i) Vm_Push_Error(i), Vm_Push_Hint(i);
    Vm_Alu_Factors = &alu;
    Vm_Steel_Factors = &steel;
    Vm_Reset_Run_State();
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    for (int i = 0; i < VM_CODE_LIST_SIZE; ++i) {
        ASSERT_EQ(Vm_Error_List[i], 0) << i;
        ASSERT_EQ(Vm_Hint_List[i], 0) << i;
    }
    EXPECT_EQ(Vm_Alu_Factors, nullptr);
    EXPECT_EQ(Vm_Steel_Factors, nullptr);
    // The lists fill again from their start.
    Vm_Push_Error(74);
    EXPECT_EQ(Vm_Error_Count, 1);
    EXPECT_EQ(Vm_Error_List[0], 74);
}

TEST_F(Code_Lists, Count_Reset_Keeps_The_Contents_And_Pushes_Start_Over) {
    Vm_Push_Error(22);
    Vm_Push_Hint(137);
    Vm_Reset_Code_Counts();
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    EXPECT_EQ(Vm_Error_List[0], 22);
    EXPECT_EQ(Vm_Hint_List[0], 137);
    Vm_Push_Hint(138);
    EXPECT_EQ(Vm_Hint_List[0], 138);
}

TEST_F(Code_Lists, A_Count_Outside_The_List_Writes_Nothing) {
    Vm_Error_Count = -3;
    Vm_Push_Error(5);
    EXPECT_EQ(Vm_Error_Count, -3);
    Vm_Hint_Count = 12345;
    Vm_Push_Hint(5);
    EXPECT_EQ(Vm_Hint_Count, 12345);
}

class Factors : public Rule_Set {};

TEST_F(Factors, Connection_Partial_Factor_By_Rule_Set) {
    Use_Din();
    EXPECT_EQ(Vm_Get_Gamma_M_Connection(), 1.3);
    Use_En();
    EXPECT_EQ(Vm_Get_Gamma_M_Connection(), 1.3);
    annex.gamma_m_connections = 1.25;
    EXPECT_EQ(Vm_Get_Gamma_M_Connection(), 1.25);
}

TEST_F(Factors, Aluminium_Member_Without_Factor_Record_Is_Rejected) {
    static Vm_Alu_Factor_Record alu{0.0, 1.2, 1.25};
    struct Case {
        int material_1, material_2;
        bool record;
        int expected;
    };
    const Case cases[] = {
        {16, 0, false, VM_ERROR_NO_ALU_FACTORS}, {0, 16, false, VM_ERROR_NO_ALU_FACTORS},
        {16, 16, false, VM_ERROR_NO_ALU_FACTORS}, {16, 0, true, 0},
        {12, 0, false, 0}, {4, 0, false, 0},
    };
    for (bool en : {false, true}) {
        en ? Use_En() : Use_Din();
        for (const Case& c : cases) {
            Vm_Connection con;
            Vm_Clear_Connection(&con);
            con.material_1 = c.material_1;
            con.material_2 = c.material_2;
            Vm_Alu_Factors = c.record ? &alu : nullptr;
            EXPECT_EQ(Vm_Check_Alu_Factors(&con), c.expected)
                << c.material_1 << "/" << c.material_2 << " record " << c.record << " en " << en;
        }
    }
    Vm_Alu_Factors = nullptr;
    EXPECT_EQ(Vm_Check_Alu_Factors(nullptr), 0);
}

}  // namespace
