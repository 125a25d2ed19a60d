// A small panel for the analysis tests and a connection design with fixed
// results that records what it was asked.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_design.h"
#include "panel/analysis.h"
#include "panel/run_state.h"
#include "panel/paneldata.h"
#include "panel/sheathing_capacity.h"
#include "tests/panel/test_run.h"

namespace analysis_test {

// Results the fake design gives, per sheathing (the call order of one
// combination is sheathing 1 with its four members, then sheathing 2).
struct Fake_Values {
    double f_v_rd[2] = {400.0, 400.0};   // N
    double f_v_rk[2] = {600.0, 600.0};
    double k_ser[2] = {300.0, 300.0};    // N/mm
    double gamma_m_pin[2] = {0.0, 0.0};  // the gamma_M the design reports
    double required_spacing = 30.0;      // mm
    std::vector<int> codes;              // return code per call (0 beyond the list)
    std::vector<double> required;        // required spacing per call (the above beyond)
    bool leave_result = false;           // stop like a failed geometry check
};

inline Fake_Values Fake;
inline std::vector<Vm_Connection> Seen;

inline int Fake_Design(Vm_Connection c, Vm_Result* r) {
    const int call = static_cast<int>(Seen.size());
    Seen.push_back(c);
    const int s = call % 8 / 4;
    const int code = call < static_cast<int>(Fake.codes.size()) ? Fake.codes[call] : 0;
    if (Fake.leave_result) return code;
    r->f_v_rd = Fake.f_v_rd[s];
    r->f_v_rk = Fake.f_v_rk[s];
    r->k_ser = Fake.k_ser[s];
    r->gamma_m_pin = Fake.gamma_m_pin[s];
    // The design's minimum spacing a1 in the sheathing (20 d stands in for
    // it without an annex).
    r->spacing_1[0] = r->required_spacing =
        call < static_cast<int>(Fake.required.size()) ? Fake.required[call] : Fake.required_spacing;
    return code;
}

// One sheathing of OSB 12 mm on C24 ribs 6/14 cm, 200 x 240 cm, ribs at
// 62.5 cm, nails 2.5 mm at 50 mm in one row, edges shear-stiff; no annex
// (DIN 1052 rules) unless a test sets one. Design loads: group 0 (class
// "kurz") with one record of F_v = 10 kN and 5 kN/m.
class Panel_Analysis : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Panel_Header& h = Panel_Data.header;
        h.sheathing2_on = 0;
        h.sheathing2_like_1 = 0;
        h.inner_ribs_like_outer = 1;
        h.chords_alike = 1;
        h.rib_material = h.chord_material = h.inner_rib_material = h.bottom_chord_material = 0;
        h.rib_grade = h.chord_grade = h.inner_rib_grade = h.bottom_chord_grade = 5;  // C24
        h.rib_orientation = h.chord_orientation = h.inner_rib_orientation = h.bottom_chord_orientation = 0;
        h.rib_width = h.inner_rib_width = h.chord_width = h.bottom_chord_width = 6;
        h.member_depth = 14;
        h.panel_width = 200;
        h.panel_height = 240;
        h.rib_spacing = 62.5;
        h.rib_count = 4;
        h.standard_spacing = 1;
        h.vertical_loads_via_ribs = 1;
        Panel_Data.fastener_codes.fastener_kind[0] = Panel_Data.fastener_codes.fastener_kind[1] = 0;
        Panel_Data.fastener_codes.fastener_rows[0] = Panel_Data.fastener_codes.fastener_rows[1] = 0;
        Panel_Data.sheathing_values.fastener_diameter[0] = Panel_Data.sheathing_values.fastener_diameter[1] = 2.5;
        Panel_Data.input_mode = 0;
        Add_Record(0, 0, 10.0, 5.0);
        Fake = Fake_Values{};
        Seen.clear();
        Test_Run().fastener_memo.design = Fake_Design;
        // The fake answers by call order, not by its input: every
        // combination designs anew.
        Test_Run().fastener_memo.enabled = false;
        Vm_Annex_EC5 = nullptr;
        NAD_Init_EC5(&annex);
    }
    void TearDown() override {
        Test_Run().fastener_memo.design = Vm_Design_Connection;
        Test_Run().fastener_memo.enabled = true;
        Vm_Annex_EC5 = nullptr;
    }

    // A used design record (group class "kurz") with F_v and e = e_left = e_right.
    static Combination_Record& Add_Record(int g, int r, double f_v, double e) {
        Combination_Group& group = Panel_Data.design_table.groups[g];
        group.used = 1;
        group.duration_class = 3;
        Combination_Record& c = group.records[r];
        c.used = 1;
        c.duration_class = 3;
        c.f_v = f_v;
        c.e_left = c.e_right = e;
        return c;
    }
    static Combination_Record& Add_Service_Record(int g, int r, double f_v) {
        Combination_Group& group = Panel_Data.service_table.groups[g];
        group.used = 1;
        group.duration_class = 3;
        Combination_Record& c = group.records[r];
        c.used = 1;
        c.f_v = f_v;
        return c;
    }
    // Sheathing s of a free material with k_mod 1 and gamma_M 1, so its
    // design strengths are the entered ones: f_v 5, f_t 10, f_c 8 N/mm²,
    // G 1000 N/mm²; t = 12 mm, fasteners at 50 mm.
    static void Simple_Free_Sheathing(int s) {
        Free_Material_Record& f = Panel_Data.free_materials[s];
        f = Free_Material_Record{};
        f.material_kind = 4;
        // The stiffnesses the checks do not read, inside the ranges of the
        // dialog (the analysis refuses a free material with a 0 there).
        for (int j = 0; j < 4; ++j) f.e_mean[j] = 3000.0, f.g_mean[j] = 1000.0;
        f.f_v_k[3] = 5.0;
        f.f_t_k[3] = 10.0;
        f.f_c_k[3] = 8.0;
        f.g_mean[3] = 1000.0;
        f.density = 600.0;
        f.gamma_m = 1.0;
        for (auto& row : f.k_mod)
            for (double& k : row) k = 1.0;
        Panel_Data.sheathing_ints.sheathing_material[s] = PANEL_FREE_MATERIAL;
        Panel_Data.sheathing_values.sheathing_thickness[s] = 12.0;
        Panel_Data.sheathing_values.fastener_spacing[s] = 50.0;
    }
    // Every check on.
    int Run_All(double* total = nullptr) {
        return Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    }

    NAD_EC5_Params annex{};
    double u[PANEL_CHECK_KINDS] = {-5, -5, -5, -5, -5, -5, -5};
};

}  // namespace analysis_test
