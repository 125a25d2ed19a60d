// One reset of a whole run: after an analysis of a damaged project whose
// fastener design failed, Reset_Panel_Run leaves the state of a fresh
// process, and a second analysis gives what it gives in one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_design.h"
#include "connections/vm_records.h"
#include "kit/files.h"
#include "panel/analysis.h"
#include "panel/input_rules.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/run_reset.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "panel/verdict.h"
#include "panel_fixture.h"
#include "platform/cp437.h"
#include "support/projlock.h"
#include "panel/result_tables.h"
#include "panel/input_check.h"
#include "panel/matfactors.h"
#include "tests/panel/test_run.h"

namespace {

// A fastener design that fails: no capacity, and an error code in the list.
constexpr int FAILED_DESIGN_CODE = 6;  // "Verbindungsmittel ist zu kurz"
int Failing_Design(Vm_Connection, Vm_Result* result) {
    Vm_Reset_Result(result);
    Vm_Push_Error(FAILED_DESIGN_CODE);
    return FAILED_DESIGN_CODE;
}

// Runs the analysis over all combinations with every check on; its code.
// *total receives the largest utilisation.
int Analyse_All(double* total) {
    double u[PANEL_CHECK_KINDS];
    return Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
}

const std::string Sample() { return Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"); }

// The first run: the sample cut inside the serviceability table (before
// line 499 of 1049, its first record) read as component W1, file 3, with a title, analysed with the
// failing design and the memo switched off; its save failed.
void First_Run() {
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "W1", 3), 1);
    std::snprintf(Test_Run().identity.position_title, sizeof Test_Run().identity.position_title, "%s", "Erster Lauf");
    std::string cut = Sample();
    std::size_t at = 0;
    for (int line = 1; line < 499; ++line) at = cut.find('\n', at) + 1;
    Kit_Write_File(Test_Run().identity.project_file_path, cut.substr(0, at));
    Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
    ASSERT_EQ(Test_Run().project_file.damaged, 1);
    ASSERT_EQ(Test_Run().project_file.damaged_line, 499);
    Test_Run().fastener_memo.design = Failing_Design;
    Test_Run().fastener_memo.enabled = false;
    double total = -1;
    EXPECT_EQ(Analyse_All(&total), FAILED_DESIGN_CODE);
    // The analysis empties the code lists as it goes; a single design of the
    // first sheathing's fastener, as the fastener page makes it, leaves its
    // code there.
    Vm_Connection connection{};
    Fill_Panel_Connection(Panel_Data, &connection, 0, 3, MEMBER_OUTER_RIBS, 0);
    Vm_Result result{};
    EXPECT_EQ(Test_Run().fastener_memo.design(connection, &result), FAILED_DESIGN_CODE);
    EXPECT_EQ(Vm_Error_Count, 1);
    EXPECT_TRUE(Test_Run().analysis.zero_capacity_seen);
    Test_Run().project_file.save_failed = 1;
    // The run holds the project's lock, as a start takes it; the result
    // tables met an eccentric load and a test forced the verdict.
    Lock_Holder holder;
    ASSERT_EQ(Lock_Take(Test_Run().identity.project_file_path, &holder), LOCK_TAKEN);
    Test_Run().analysis.eccentricity_flag = 1;
    Test_Run().verdict_reason_override = [] { return PANEL_VERDICT_GIVEN; };
}

// The largest utilisation of the named check (UTF-8) in the check list; -1
// when it is not listed.
double Listed(const char* check) {
    const std::string name = cp437::From_Utf8(check);
    const Check_List& list = Panel_Data.check_list;
    for (int k = 0; k < list.count; ++k)
        if (name == list.names[k]) return list.utilisations[k];
    return -1;
}

// The state of a fresh process, field by field.
void Expect_Fresh() {
    EXPECT_STREQ(Test_Run().identity.component_id, "");
    EXPECT_STREQ(Test_Run().identity.component_name, "");
    EXPECT_EQ(Test_Run().identity.file_id, 0);
    EXPECT_STREQ(Test_Run().identity.project_file_path, "");
    EXPECT_STREQ(Test_Run().identity.output_list_path, "");
    EXPECT_STREQ(Test_Run().identity.position_title, "");
    EXPECT_STREQ(Test_Run().identity.private_data_path, "");
    EXPECT_EQ(Test_Run().project_file.version, 0);
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
    EXPECT_EQ(Test_Run().project_file.damaged_line, 0);
    EXPECT_EQ(Test_Run().project_file.empty, 0);
    EXPECT_EQ(Test_Run().project_file.lines, 0);
    EXPECT_EQ(Test_Run().project_file.read_stopped, 0);
    EXPECT_EQ(Test_Run().project_file.save_failed, 0);
    EXPECT_EQ(Test_Run().analysis.rib_product_table, nullptr);
    EXPECT_EQ(Test_Run().analysis.inner_rib_product_table, nullptr);
    EXPECT_FALSE(Test_Run().analysis.zero_capacity_seen);
    EXPECT_EQ(Vm_Error_Count, 0);
    EXPECT_EQ(Vm_Hint_Count, 0);
    for (int k = 0; k < VM_CODE_LIST_SIZE; ++k) ASSERT_EQ(Vm_Error_List[k], 0) << k;
    EXPECT_EQ(Vm_Alu_Factors, nullptr);
    EXPECT_EQ(Vm_Steel_Factors, nullptr);
    EXPECT_EQ(Vm_Annex_EC5, nullptr);
    EXPECT_TRUE(Test_Run().fastener_memo.design == Vm_Design_Connection);
    EXPECT_TRUE(Test_Run().fastener_memo.enabled);
    EXPECT_EQ(Fastener_Memo_Designs(Test_Run()), 0);
    EXPECT_EQ(Fastener_Memo_Hits(Test_Run()), 0);
    EXPECT_STREQ(Input_Last_Note(Test_Run()), "");
    EXPECT_STREQ(Panel_Input_Fault_Text(Test_Run()), "");
    EXPECT_EQ(Get_Eccentricity_Flag(Test_Run()), 0);
    EXPECT_EQ(Test_Run().verdict_reason_override, nullptr);
    EXPECT_STREQ(Test_Run().project_file.refused_field, "");
    EXPECT_TRUE(Test_Run().project_file.damaged_original.empty());
    EXPECT_FALSE(Test_Run().project_file.seen.known);
    EXPECT_FALSE(Test_Run().fastener_memo.open);
    EXPECT_FALSE(Test_Run().kmod_memo.open);
    EXPECT_EQ(Panel_Run(Test_Run()), 0u);
    EXPECT_TRUE(Test_Run().output.plots.empty());
    EXPECT_FALSE(Test_Run().output.set_open);
    // No project lock: a fresh process holds none.
    EXPECT_EQ(Lock_Held_File(), "");
    // The panel of a fresh start: its defaults, byte for byte.
    Panel_Record now;
    std::memcpy(static_cast<void*>(&now), &Panel_Data, sizeof now);
    Set_Panel_Defaults(Panel_Data);
    EXPECT_EQ(std::memcmp(&now, &Panel_Data, sizeof now), 0) << "Panel_Data is not the defaulted panel";
}

}  // namespace

// First a damaged project analysed with a failing fastener design, then
// the reset, then the second run: the shipped sample, or the default panel
// without a project file. Each second run gives what it gives first thing
// in a process.
TEST(Run_State, ASecondRunAfterTheResetAnswersAsInAFreshProcess) {
    struct Second_Run {
        const char* name;
        std::function<void()> run_and_check;
    };
    const Second_Run cases[] = {
        {"the sample",
         [] {
             // The sample's racking check by hand (DIN EN 1995-1-1 with the
             // German annex): staples 1.83 x 55 mm at a_v = 75 mm through OSB
             // 15 mm into C24 (rho_k 350), wind "kurz/sehr kurz" (Table NA.1):
             // k_mod (0.9 + 1.1) / 2 = 1.0 for both, gamma_M 1.3:
             //   f_h,1,k = 65 d^-0.7 t^0.1 = 55.82 N/mm², f_h,2,k = 0.082
             //   rho_k d^-0.3 = 23.95 N/mm², M_y,Rk = 150 d³ = 919.3 Nmm,
             //   one leg (8.6 f) 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y
             //   f_h,1 d) = 386.2 N; the staple 2 legs * 0.7 (crown along the
             //   grain) * 1.2 (shear-stiff edges) = 648.8 N;
             //   F_v,Rd = 1.0 * 648.8 / 1.3 = 499.1 N;
             //   U = 1.5 * 9.5 kN / (F_v,Rd / 75 mm * 2500 mm) = 0.857.
             // Sill by hand: N_e = 1.35 P_k + H/W F_v + 11/28 q l with the
             // wind leading = 17.725 kN on A_ef = 160 * 90 mm²,
             //   U = 1.2309 / (1.25 * 1.2 * 1.0 * 2.5 / 1.3) = 0.427.
             ASSERT_EQ(Set_Run_Identity(Test_Run(), "W1", 1), 1);
             Kit_Write_File(Test_Run().identity.project_file_path, Sample());
             const std::string said = Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
             EXPECT_EQ(said, "");
             EXPECT_EQ(Test_Run().project_file.damaged, 0);
             EXPECT_EQ(Test_Run().project_file.version, 57);
             EXPECT_EQ(Test_Run().project_file.lines, 1049);
             double total = -1;
             ASSERT_EQ(Analyse_All(&total), 0);
             const double d = 1.83, rho_k = 350.0;
             const double f_h1 = 65.0 * std::pow(d, -0.7) * std::pow(15.0, 0.1);
             const double f_h2 = 0.082 * rho_k * std::pow(d, -0.3);
             const double m_y = 150.0 * d * d * d;
             const double beta = f_h2 / f_h1;
             const double leg = 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * m_y * f_h1 * d);
             const double racking = 1.5 * 9500.0 / (1.0 * 2.0 * 0.7 * 1.2 * leg / 1.3 / 75.0 * 2500.0);
             EXPECT_NEAR(Listed("Scheibenbeanspruchung"), racking, 0.005);
             EXPECT_NEAR(total, racking, 0.005);
             const double g_1 = 2.0 * 0.06 * 0.16 * 4.2 + 0.015 * 2.6 * 8.0;
             const double q_wind = 1.35 * (g_1 + 4.5) + 1.5 * 0.7 * 3.0 + 1.5 * 0.5 * 2.0;
             const double n_edge =
                 (1.35 * 0.06 * 0.16 * 2.6 * 4.2 + 2600.0 / 2500.0 * 1.5 * 9.5 + 11.0 / 28.0 * q_wind * 0.625) * 1000.0;
             const double sill = n_edge / (160.0 * 90.0) / (1.25 * 1.2 * 1.0 * 2.5 / 1.3);
             EXPECT_NEAR(Listed("Schwellenpressung"), sill, 0.005 * sill);
             EXPECT_EQ(Vm_Error_Count, 0);
             EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_VERDICT_GIVEN);
             // The list names this run's title only (the sample has none).
             ASSERT_EQ(Write_Output_List(Test_Run()), 0);
             const std::string list = Kit_Read_File(Test_Run().identity.output_list_path);
             EXPECT_EQ(list.find("Erster Lauf"), std::string::npos);
             EXPECT_EQ(list.find("beschädigt"_cp), std::string::npos);
         }},
        {"the default panel",
         [] {
             // No project file: the defaults carry no load, so nothing is
             // utilised and there is no verdict; no fastener error is left.
             Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
             EXPECT_EQ(Test_Run().project_file.damaged, 0);
             EXPECT_EQ(Test_Run().project_file.version, 0);
             double total = -1;
             EXPECT_EQ(Analyse_All(&total), 0);
             EXPECT_EQ(total, 0.0);
             EXPECT_EQ(Vm_Error_Count, 0);
             EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_NO_COMBINATIONS);
         }},
    };
    for (const Second_Run& c : cases) {
        SCOPED_TRACE(c.name);
        panel_test::Project_Directory directory;
        First_Run();
        if (HasFatalFailure()) return;
        Reset_Panel_Run(Test_Run());
        Expect_Fresh();
        // The lock file the first run took is gone with its lock.
        EXPECT_FALSE(std::filesystem::exists("W1_03.inp.lock"));
        c.run_and_check();
        Reset_Panel_Run(Test_Run());
    }
}

// Each piece of run state that a test or a run may leave, set by hand, is
// back at its start value after the reset.
TEST(Run_State, TheResetReachesEveryLibrarysRunState) {
    Vm_Alu_Factor_Record alu{};
    Vm_Steel_Factor_Record steel{};
    NAD_EC5_Params annex{};
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"identity", [] { Set_Run_Identity(Test_Run(), "Wand_Süd", 12); }},
        {"title and private path",
         [] {
             std::snprintf(Test_Run().identity.position_title, sizeof Test_Run().identity.position_title, "%s", "Titel");
             std::snprintf(Test_Run().identity.private_data_path, sizeof Test_Run().identity.private_data_path, "%s", "/tmp/daten");
         }},
        {"project file state",
         [] {
             Test_Run().project_file.version = 40;
             Test_Run().project_file.damaged = 1;
             Test_Run().project_file.damaged_line = 7;
             Test_Run().project_file.empty = 1;
             Test_Run().project_file.lines = 9;
             Test_Run().project_file.read_stopped = 1;
             Test_Run().project_file.save_failed = 1;
         }},
        {"product tables and zero mark",
         [] {
             Test_Run().analysis.rib_product_table = Get_Wall_Stud_Catalogue(1000);
             Test_Run().analysis.inner_rib_product_table = Get_Joist_Catalogue(1000);
             Panel_Mark_Zero_Capacity(Test_Run());
         }},
        {"code lists",
         [] {
             for (int k = 0; k < 3; ++k) Vm_Push_Error(100 + k);
             Vm_Push_Hint(5);
         }},
        {"factor records and annex part",
         [&] {
             Vm_Alu_Factors = &alu;
             Vm_Steel_Factors = &steel;
             Vm_Annex_EC5 = &annex;
         }},
        {"design hook, memo and note",
         [] {
             Test_Run().fastener_memo.design = Failing_Design;
             Test_Run().fastener_memo.enabled = false;
             Open_Fastener_Memo(Test_Run());
             Input_Note(Test_Run(), "Notiz");
         }},
        {"panel record",
         [] {
             Panel_Data.header.panel_width = 333;
             Panel_Data.design_table.groups[3].records[7].f_v = 12.5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        Reset_Panel_Run(Test_Run());
        Expect_Fresh();
    }
    // An override of the verdict goes too.
    Test_Run().verdict_reason_override = [] { return PANEL_VERDICT_GIVEN; };
    Reset_Panel_Run(Test_Run());
    EXPECT_EQ(Test_Run().verdict_reason_override, nullptr);
}

// The product tables are built anew after the reset with the scale of the
// call that builds them, in place: a table's address and its rows stay.
TEST(Run_State, ProductTablesAreBuiltAnewInPlace) {
    Reset_Product_Tables();
    Stud_Catalogue* wall = Get_Wall_Stud_Catalogue(1);
    const Stud_Product* rows = wall->rows;
    // Flange modulus of the wall studs: 11000 N/mm² times the scale.
    EXPECT_EQ(wall->material_values[4], 11000.0);
    EXPECT_EQ(Get_Wall_Stud_Catalogue(1000)->material_values[4], 11000.0);  // built once
    Reset_Product_Tables();
    EXPECT_EQ(Get_Wall_Stud_Catalogue(1000), wall);
    EXPECT_EQ(wall->rows, rows);
    EXPECT_EQ(wall->material_values[4], 11000.0 * 1000);
    EXPECT_EQ(wall->rows[0].e_mean, 10884.0 * 1000);  // "SW LVL,HB 45/160"
    EXPECT_EQ(wall->count, 8);
    Stud_Catalogue* joist = Get_Joist_Catalogue(1000);
    EXPECT_EQ(joist->count, 23);
    EXPECT_STREQ(joist->rows[22].name, "SJ LVL,HB 60/500");
}
