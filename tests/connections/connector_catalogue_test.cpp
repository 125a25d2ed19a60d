// Connectors chosen from the shipped catalogue files: every size of every
// connector family designed in a joint of C24 members (rho_k = 350) thick
// enough for it, loaded along the grain, gives the basic capacity of DIN EN
// 1995-1-1 (8.61), (8.72), (8.73) with the diameter and embedment depth of
// its row (the toothed plates with k2 of their least end distance).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogues/vmdat.h"
#include "connection_fixture.h"
#include "connections/vm_design.h"
#include "platform/curob.h"

namespace {

constexpr int kC24 = 5;  // grade of C24 in the softwood table

class Connector_Catalogue : public Rule_Set {
protected:
    void SetUp() override {
        VmKat_Forget_Catalogues();
        data_ = std::string(WT_SOURCE_DIR) + "/data";
        Set_CurOb_Privat_Datapath(data_.c_str());
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(nullptr);
        Rule_Set::TearDown();
    }
    std::string data_;
};

// A bolted joint with the connector of the catalogue row: timber on timber,
// or (shear plate) a steel plate on timber; both members 200 mm thick.
Vm_Connection Joint(int kind, int row, bool steel_plate) {
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    c.kind = kind;
    c.catalogue_row = row;
    c.d = VmKat_Get_Diameter(kind, row);
    c.bolt_d = VmKat_Get_Connector_Value(kind, row, "db_min");
    c.d1 = c.bolt_d;
    c.fitted_hole = 1;
    c.steel_grade = -1;
    c.f_uk = 400;
    c.material_1 = steel_plate ? 12 : 0;
    c.grade_1 = steel_plate ? 0 : kC24;
    c.material_2 = 0;
    c.grade_2 = kC24;
    c.t1 = steel_plate ? 10 : 200;
    c.t2 = 200;
    c.length = c.l_ef = c.t1 + c.t2;
    c.shear_planes = 1;
    c.method = 0;
    c.axis_grain_angle = 90;
    c.washer_diameter = -1;
    c.gamma_m_1 = c.gamma_m_2 = 1.3;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.kmod_given = 0.8;
    c.fastener_count = 1;
    c.moisture_content = 12;
    return c;
}

TEST_F(Connector_Catalogue, EverySizeGivesTheBasicCapacityOfItsRow) {
    Use_En(1);
    struct Family {
        int kind;
        int (*read)();
        bool steel_plate;
        double c;  // toothed plates: F = c dc^1.5; rings: min(k4 35 dc^1.5, 31.5 dc he), k4 = -c
    } families[] = {
        {25, VmKat_Read_Ringduebel_A1_File, false, -1.0}, {26, VmKat_Read_Schduebel_C1_File, false, 18},
        {27, VmKat_Read_Schduebel_C5_File, false, 18},    {28, VmKat_Read_Schduebel_C10_File, false, 25},
        {31, VmKat_Read_Schduebel_B1_File, true, -1.1},   {32, VmKat_Read_Schduebel_C2_File, false, 18},
        {33, VmKat_Read_Schduebel_C11_File, false, 25},
    };
    int designed = 0;
    for (const Family& f : families) {
        ASSERT_EQ(f.read(), 1) << f.kind;
        const int n = VmKat_Get_Record_Count(f.kind);
        ASSERT_GE(n, 2) << f.kind;
        for (int row = 0; row < n; ++row) {
            SCOPED_TRACE(testing::Message() << "kind " << f.kind << " row " << row);
            Vm_Result r{};
            ASSERT_EQ(Vm_Design_Connection(Joint(f.kind, row, f.steel_plate), &r), 0);
            const double dc = VmKat_Get_Diameter(f.kind, row);
            const double he = VmKat_Get_Connector_Value(f.kind, row, "he");
            const double root = std::pow(dc, 1.5);
            double F = std::min(-f.c * 35.0 * root, 31.5 * dc * he);
            if (f.c > 0) {
                // The toothed plates with k2 of the least end distance a3,t.
                const double d = VmKat_Get_Connector_Value(f.kind, row, "db_min");
                const bool ring = f.c == 25;
                const double a3t = std::max({(ring ? 1.5 : 1.1) * dc, 7.0 * d, 80.0});
                const double k2 = std::min(1.0, a3t / ((ring ? 2.0 : 1.5) * dc));
                EXPECT_NEAR(r.k2, k2, 1e-12);
                F = k2 * f.c * root;
            }
            EXPECT_NEAR(r.f_v_rk_connector, F, 1e-9 * F);
            EXPECT_EQ(r.k1, 1.0);  // 200 mm is thick enough for every size
            EXPECT_NEAR(r.k3, 1.0, 1e-12);
            EXPECT_GE(r.t_req_2, std::max(5.0 * he, 24.0));
            EXPECT_GT(r.f_v_rd, 0.0);
            ++designed;
        }
    }
    EXPECT_GE(designed, 25);
}

}  // namespace
