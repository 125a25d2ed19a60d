// The bearing of a pin in an aluminium plate bounds the pin's lateral
// capacity together with its rope share: no plate thickness gives more than
// the bearing.
#include <gtest/gtest.h>

#include <cmath>

#include "axial_test_util.h"
#include "catalogues/alguete.h"
#include "connection_fixture.h"
#include "connections/vm_design.h"
#include "connections/vm_gamma.h"

namespace {

class Alu_Rope : public Rule_Set {
protected:
};

TEST_F(Alu_Rope, RopeShareNeverLiftsThePinAboveTheBearing) {
    Use_En(1);
    Vm_Alu_Factor_Record alu{0.0, 1.1, 1.25};
    Vm_Alu_Factors = &alu;
    int with_rope = 0, bearing_governs = 0;
    for (double t1 = 1.0; t1 <= 30.0; t1 += 0.5) {
        SCOPED_TRACE(t1);
        // A bolt with a washer through an aluminium plate into C24, rope effect on.
        Vm_Connection c = Axial_Connection(30, 12, 24);
        c.d1 = 12;
        c.bolt_d = 12;
        c.washer_diameter = 44;
        c.f_uk = 400;
        c.material_1 = 16;
        c.grade_1 = 0;
        c.t1 = t1;
        c.t2 = 120;
        c.length = c.l_ef = t1 + 120;
        c.method = 1;
        c.rope_effect = 1;
        c.gamma_m_connection = 1.3;
        c.service_class_1 = c.service_class_2 = 1;
        c.load_duration = 2;
        c.kmod_given = 0.8;
        Vm_Result r{};
        ASSERT_EQ(Vm_Design_Connection(c, &r), 0);
        ASSERT_GT(r.alu_f_b_rk, 0.0);
        EXPECT_LE(r.f_v_rk_pin, r.alu_f_b_rk * (1 + 1e-12));
        EXPECT_TRUE(std::isfinite(r.f_v_rd_pin));
        with_rope += r.rope_effect > 0.0;
        bearing_governs += r.equation == 30;
    }
    // The cases hold both kinds.
    EXPECT_GT(with_rope, 0);
    EXPECT_GT(bearing_governs, 0);
}

}  // namespace
