// Figures for the connection design: one design of a sheathing nail (goal
// under 20 µs) in the three rule sets and both methods, and the designs of a
// full panel analysis, two sheathings on four rib groups (goal far under
// 1 ms).
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>

#include "annex/nad_ec5.h"
#include "connections/vm_design.h"

namespace {

using Clock = std::chrono::steady_clock;

Vm_Connection Sheathing_Nail(int kind, int sheathing, int rib_group) {
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    Vm_Set_Panel_Connection_Defaults(&c);
    c.kind = kind;
    c.d = kind == 1 ? 1.53 : 2.8;
    c.d1 = c.d;
    c.dk = kind == 1 ? 11.2 : 7.0;
    c.length = 65;
    c.l_ef = 65;
    c.material_1 = sheathing == 0 ? 4 : 9;  // OSB/3, gypsum fibreboard
    c.grade_1 = sheathing == 0 ? 1 : 0;
    c.t1 = sheathing == 0 ? 15 : 12.5;
    c.material_2 = 0;
    c.grade_2 = 5;  // C24
    c.t2 = 60 + 20 * rib_group;
    c.gamma_m_1 = 1.3;
    c.gamma_m_2 = 1.3;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.washer_diameter = -1;
    c.crown_angle_1 = c.crown_angle_2 = 90;
    c.f_uk = kind == 1 ? 900 : 600;
    c.resin_coated = kind == 1;
    c.rope_effect = 1;
    c.moisture_content = 12;
    return c;
}

// Mean time of one call of work in µs over enough repetitions.
template <class Work>
double Mean_Us(int repetitions, Work work) {
    for (int i = 0; i < repetitions / 10 + 1; ++i) work();  // warm up
    const auto start = Clock::now();
    for (int i = 0; i < repetitions; ++i) work();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    return took.count() / repetitions;
}

volatile double g_sink = 0.0;

}  // namespace

int Run(int, char**) {
    NAD_EC5_Params annex{};
    NAD_Init_EC5(&annex);
    const char* rule_names[] = {"DIN 1052", "EN recommended values", "EN German annex"};
    std::printf("Eine Bemessung eines Verbindungsmittels der Beplankung:\n");
    double worst = 0.0;
    for (int rules = 0; rules < 3; ++rules) {
        if (rules == 0) {
            Vm_Annex_EC5 = nullptr;
        } else {
            NAD_Set_EC5_Variant(&annex, rules - 1);
            Vm_Annex_EC5 = &annex;
        }
        for (int method = 0; method < 3; ++method) {
            for (int kind : {0, 1, 2}) {
                Vm_Connection c = Sheathing_Nail(kind, 0, 0);
                c.method = method;
                Vm_Result r{};
                const int code = Vm_Design_Connection(c, &r);
                const double us = Mean_Us(20000, [&] {
                    Vm_Clear_Code_Lists();
                    Vm_Design_Connection(c, &r);
                    g_sink = g_sink + r.f_v_rd;
                });
                if (us > worst) worst = us;
                char what[96];
                std::snprintf(what, sizeof what, "  %-22s Verfahren %d Art %d (Code %d, Fv,Rd %.1f N)", rule_names[rules],
                              method, kind, code, r.f_v_rd);
                Bench_Figure(what, us, "us", 20.0);
            }
        }
    }
    Bench_Figure("  langsamste", worst, "us", 20.0);

    // A panel analysis: every design of two sheathings on four rib groups.
    NAD_Set_EC5_Variant(&annex, 1);
    Vm_Annex_EC5 = &annex;
    Vm_Connection panel[2][4];
    for (int s = 0; s < 2; ++s)
        for (int g = 0; g < 4; ++g) panel[s][g] = Sheathing_Nail(0, s, g);
    Vm_Result results[2][4];
    const double panel_us = Mean_Us(5000, [&] {
        Vm_Clear_Code_Lists();
        for (int s = 0; s < 2; ++s)
            for (int g = 0; g < 4; ++g) Vm_Design_Connection(panel[s][g], &results[s][g]);
        g_sink = g_sink + results[1][3].f_v_rd;
    });
    Bench_Figure("Bemessungen einer Analyse (2 Beplankungen x 4 Rippengruppen)", panel_us, "us", 100.0);
    Vm_Annex_EC5 = nullptr;
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
