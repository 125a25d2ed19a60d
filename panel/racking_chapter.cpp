// The racking check's chapter of the output list (racking_chapter.h).
#include "panel/racking_chapter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogues/vm_annex.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "panel/check_chapter.h"
#include "panel/combinations.h"
#include "panel/fastener_spacing.h"
#include "panel/matfactors.h"
#include "panel/racking.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "platform/cp437.h"

namespace {

constexpr double SMALL_RATIO = 0.001;

const char* Mode_Text(int mode) {
    switch (mode) {
    case 0: return "Verbindungsmittel";
    case 1: return "Schubbeanspruchung";
    case 2: return "Beulen";
    default: return "unbekannt";
    }
}

// The clause of k_v1 and k_v2 under the design code in force.
const char* Racking_Factor_Clause() {
    return Vm_Annex_EC5 ? "DIN EN 1995-1-1/NA, NCI zu 9.2.4.2"_cp : "DIN 1052:2008, 8.7";
}

void Racking_Header(const Panel_Record& panel, FILE* file, List_Status& st, const Racking_Result& r) {
    const Analysis_Results& a = panel.results;
    st += Oli_Paragraph(file, "%s", "╬_Beplankung╬r"_cp);
    if (panel.header.sheathing2_on)
        st += Oli_Paragraph(
            file,
            "%s╬\\M,1╬r = %.2lf, %s╬\\M,2╬r = %.2lf, f╬\\tk1╬r = %.2lf N/mm╬/2╬r, f╬\\vk1╬r = %.2lf N/mm╬/2╬r, f╬\\ck1╬r = %.2lf N/mm╬/2╬r, f╬\\tk2╬r = %.2lf N/mm╬/2╬r, f╬\\vk2╬r = %.2lf N/mm╬/2╬r, f╬\\ck2╬r = %.2lf N/mm╬/2╬r"_cp,
            "γ"_cp, panel.gamma_m[0], "γ"_cp, panel.gamma_m[1], r.sheathing[0].f_t_k / 1000.0,
            r.sheathing[0].f_v_k / 1000.0, r.sheathing[0].f_c_k / 1000.0, r.sheathing[1].f_t_k / 1000.0,
            r.sheathing[1].f_v_k / 1000.0, r.sheathing[1].f_c_k / 1000.0);
    else
        st += Oli_Paragraph(
            file, "%s╬\\M╬r = %.2lf, f╬\\tk╬r = %.2lf N/mm╬/2╬r, f╬\\vk╬r = %.2lf N/mm╬/2╬r, f╬\\ck╬r = %.2lf N/mm╬/2╬r"_cp,
            "γ"_cp, panel.gamma_m[0], r.sheathing[0].f_t_k / 1000.0, r.sheathing[0].f_v_k / 1000.0,
            r.sheathing[0].f_c_k / 1000.0);
    // k_v1 and k_v2 with their rule (the analysis sets them so).
    st += Oli_Paragraph(
        file,
        "k╬\\v1╬r = %.2lf (%s), k╬\\v2╬r = %.2lf (%s), %s"_cp, a.kv1,
        panel.header.edges_shear_stiff ? "Plattenränder allseitig schubsteif verbunden; sonst 0.66"_cp
                                       : "Plattenränder nicht allseitig schubsteif verbunden; sonst 1.00"_cp,
        a.kv2, panel.header.sheathing2_on ? "zweiseitig beplankt; einseitig 0.33" : "einseitig beplankt; zweiseitig 0.50",
        Racking_Factor_Clause());
}

// Name of a frame member of the fastener designs (MEMBER_*).
const char* Frame_Member_Name(int member) {
    switch (member) {
    case MEMBER_OUTER_RIBS: return "Randrippen";
    case MEMBER_INNER_RIBS: return "Innenrippen";
    case MEMBER_TOP_CHORD: return "Obergurt";
    case MEMBER_BOTTOM_CHORD: return "Untergurt";
    default: return "?";
    }
}

// "min(a; b; c) = m" of three candidates, two decimals.
std::string Minimum_Text(double a, double b, double c, double m) {
    char text[160];
    std::snprintf(text, sizeof text, "min(%.2f; %.2f; %.2f) = %.2f", a, b, c, m);
    return text;
}

// How the fastener value of sheathing s was formed: the member design with
// the smallest F_v,Rd, its F_v,Rk and the k_mod of both members by the
// root rule, divided by gamma_M; the design-value method names its values.
void Racking_Fastener_Derivation(const Panel_Record& panel, FILE* file, List_Status& st, const Racking_Result& r, int s) {
    const Racking_Sheathing& rs = r.sheathing[s];
    const int rows = static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1;
    const char* x = Vm_Annex_EC5 ? "F╬\\v,R"_cp : "R╬\\"_cp;
    const char* clause = Vm_Annex_EC5 ? "; DIN EN 1995-1-1, 2.3.2.1 (2), Gl. (2.6)"_cp : "";
    const double root = std::sqrt(std::max(rs.fastener_kmod[0] * rs.fastener_kmod[1], 0.0));
    char per[48] = "";
    if (rows > 1) std::snprintf(per, sizeof per, " je Verbindungsmittel");
    if (rs.fastener_method == 2) {
        // Two lines: together they would pass the writer's limit.
        st += Oli_Paragraph(file, "Verbindungsmittel (Anschluss an %s): %sd╬r aus Bemessungswerten f╬\\h,d╬r, M╬\\y,d╬r mit"_cp,
                            Frame_Member_Name(rs.fastener_member), x);
        st += Oli_Paragraph(
            file,
            "k╬\\mod,1╬r = %.3lf (Beplankung), k╬\\mod,2╬r = %.3lf (Holz), k╬\\mod╬r = %s(k╬\\mod,1╬r ∙ k╬\\mod,2╬r) = %.3lf (1 Beplankung, 2 Holz%s)"_cp,
            rs.fastener_kmod[0], rs.fastener_kmod[1], "√"_cp, root, clause);
        return;
    }
    st += Oli_Paragraph(
        file,
        "Verbindungsmittel (Anschluss an %s): k╬\\mod╬r = %s(k╬\\mod,1╬r ∙ k╬\\mod,2╬r) = %s(%.3lf ∙ %.3lf) = %.3lf (1 Beplankung, 2 Holz%s)"_cp,
        Frame_Member_Name(rs.fastener_member), "√"_cp, "√"_cp, rs.fastener_kmod[0], rs.fastener_kmod[1], root, clause);
    // gamma_M,V: the fastener's own factor, apart from the board's gamma_M
    // stated for the sheathing (the simplified method's 1.10 among them).
    st += Oli_Paragraph(file, "%sd╬r = k╬\\mod╬r %sk╬r / %s╬\\M,V╬r = %.3lf ∙ %.1lf N / %.2lf = %.1lf N%s"_cp, x, x, "γ"_cp,
                        root, rs.fastener_rk / rows, rs.fastener_gamma,
                        rs.fastener_gamma > 0 ? root * rs.fastener_rk / rows / rs.fastener_gamma : 0.0, per);
}

void Racking_Sheathing_Lines(const Panel_Record& panel, FILE* file, List_Status& st, const Racking_Result& r, int s,
                             int group) {
    const Racking_Sheathing& rs = r.sheathing[s];
    st += Oli_Paragraph(file, "%s", s == 0 ? "╬_Beplankung 1╬r"_cp : "╬_Beplankung 2╬r"_cp);
    // The design strengths of the sheathing with their k_mod and gamma_M.
    const int duration = panel.design_table.groups[group].duration_class;
    st += Oli_Paragraph(
        file,
        "k╬\\mod╬r = %.3lf (%s, KLED %s), %s╬\\M╬r = %.2lf: f╬\\d╬r = k╬\\mod╬r f╬\\k╬r / %s╬\\M╬r%s"_cp,
        rs.k_mod, Service_Class_Text(panel.fastener_codes.sheathing_service_class[s]),
        Duration_Class_Name(static_cast<unsigned int>(duration < 0 ? 0 : duration)), "γ"_cp, rs.gamma_m, "γ"_cp,
        Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 2.4.1, Gl. (2.14))"_cp : "");
    // Class 5 ("kurz/sehr kurz") takes the mean of the two classes' k_mod.
    if (duration == 5)
        st += Oli_Paragraph(file, "%s",
                            "k╬\\mod╬r der KLED kurz/sehr kurz: Mittel der Werte für kurz und sehr kurz"_cp);
    st += Oli_Paragraph(file, "f╬\\td╬r = %.3lf N/mm╬/2╬r, f╬\\vd╬r = %.3lf N/mm╬/2╬r, f╬\\cd╬r = %.3lf N/mm╬/2╬r"_cp,
                        rs.f_t_d, rs.f_v_d, rs.f_c_d);
    Racking_Fastener_Derivation(panel, file, st, r, s);
    // fastener_rd is that of one position: n fasteners side by side.
    const int rows = static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1;
    const char* symbol = Vm_Annex_EC5 ? "F╬\\v,R"_cp : "R╬\\"_cp;
    const double spacing = panel.sheathing_values.fastener_spacing[s];
    if (rows > 1) {
        char per_length[64];
        if (spacing > 0)
            std::snprintf(per_length, sizeof per_length, "%.2f N/mm", rs.fastener_rd / spacing);
        else
            std::snprintf(per_length, sizeof per_length, "%s", "---");
        st += Oli_Paragraph(
            file,
            "%sd╬r = %.1lf N je Verbindungsmittel, %d Reihen: f = n %sd╬r / a╬\\v╬r = %d ∙ %.1lf N / %s mm = %s"_cp,
            symbol, rs.fastener_rd / rows, rows, symbol, rows, rs.fastener_rd / rows, Oli_Used_Figure(spacing).c_str(), per_length);
    } else {
        st += Oli_Paragraph(file, "%sd╬r = %.1lf N, a╬\\v╬r = %s mm"_cp, symbol, rs.fastener_rd, Oli_Used_Figure(spacing).c_str());
    }
    // A seismic combination: the gamma_M the value was taken with.
    if (r.seismic && r.seismic_factor[s] != 1.0)
        st += Oli_Paragraph(
            file, "Erdbeben: %sd╬r mit %s╬\\M,A╬r = %.2lf statt %s╬\\M,V╬r = %.2lf, also %sd╬r ∙ %.2lf / %.2lf"_cp, symbol,
            "γ"_cp, r.gamma_m_accidental, "γ"_cp, r.gamma_m_design[s], symbol, r.gamma_m_design[s],
            r.gamma_m_accidental);
    else if (r.seismic)
        st += Oli_Paragraph(file, "Erdbeben: %sd╬r mit %s╬\\M,V╬r der Bemessung des Verbindungsmittels (%.2lf)"_cp,
                            symbol, "γ"_cp, r.gamma_m_design[s]);
    // The candidates of both capacities and the one that governs.
    const double t = panel.sheathing_values.sheathing_thickness[s];
    const char* f_term = rows > 1 ? "f"_cp : Vm_Annex_EC5 ? "F╬\\v,Rd╬r"_cp : "R╬\\d╬r"_cp;
    char c_i_rule[160];
    if (!Vm_Annex_EC5)
        std::snprintf(c_i_rule, sizeof c_i_rule, "%s", "");
    else if (rs.c_i == 1.0)
        std::snprintf(c_i_rule, sizeof c_i_rule, "%s", ", c╬\\i╬r = 1.00 (B ≥ H/2, DIN EN 1995-1-1, 9.2.4.2 (3))"_cp);
    else
        std::snprintf(c_i_rule, sizeof c_i_rule, ", c╬\\i╬r = B / (H/2) = %s / (%s/2) = %.3f (DIN EN 1995-1-1, 9.2.4.2 (3))"_cp,
                      Oli_Used_Figure(panel.header.panel_width).c_str(), Oli_Used_Figure(panel.header.panel_height).c_str(),
                      rs.c_i);
    st += Oli_Paragraph(file, "t = %.1lf mm, a╬\\r╬r = %s mm (größtes Rippenfeld)%s"_cp, t, Oli_Used_Figure(r.rib_bay).c_str(), c_i_rule);
    const char* c_i_term = Vm_Annex_EC5 ? " c╬\\i╬r"_cp : "";
    const double h_least = std::min(r.h_fastener[s], std::min(r.h_shear[s], r.h_buckling[s]));
    const std::string h_min = Minimum_Text(r.h_fastener[s], r.h_shear[s], r.h_buckling[s], h_least);
    st += Oli_Paragraph(
        file,
        "f╬\\v0d╬r = min(k╬\\v1╬r%s %s / a╬\\v╬r; k╬\\v1╬r k╬\\v2╬r t min(f╬\\vd╬r, f╬\\td╬r); k╬\\v1╬r k╬\\v2╬r 35 t╬/2╬r f╬\\vd╬r / a╬\\r╬r) = %s N/mm (%s)"_cp,
        c_i_term, f_term, h_min.c_str(), Mode_Text(r.mode_h[s]));
    if (r.joint_reduction[s])
        st += Oli_Paragraph(file, "f╬\\v0d╬r = %.2lf / 1.2 = %.2lf N/mm (horizontaler Stoß, B ≤ H/2%s)"_cp,
                            h_least, rs.capacity_h, Vm_Annex_EC5 ? ", NA.20" : "");
    const std::string v_min = Minimum_Text(r.v_fastener[s], r.v_shear[s], r.v_buckling[s], rs.capacity_v);
    st += Oli_Paragraph(
        file, "f╬\\v90d╬r = min(%s / a╬\\v╬r; k╬\\v2╬r t f╬\\cd╬r; k╬\\v2╬r 20 t╬/2╬r f╬\\cd╬r / a╬\\r╬r) = %s N/mm (%s)"_cp,
        f_term, v_min.c_str(), Mode_Text(r.mode_v[s]));
}

// The combined capacities of two sheathings with the rule and its factor:
// alike sheathings add up; different ones max + beta min, beta chosen by
// the ratio rho of their K_ser / a_v under the annex.
void Combined_Capacity_Lines(FILE* file, List_Status& st, const Racking_Result& r) {
    if (r.combination_factor == 1.0) {
        st += Oli_Paragraph(
            file, "⇒ Gesamtbeanspruchbarkeit gleicher Beplankungen f╬\\1╬r + f╬\\2╬r: f╬\\v0d╬r = %.2lf N/mm, f╬\\v90d╬r = %.2lf N/mm"_cp,
            r.capacity_h_total, r.capacity_v_total);
        return;
    }
    char why[96] = "";
    if (Vm_Annex_EC5 && r.stiffness_ratio > 0)
        std::snprintf(why, sizeof why, " (%s = (K╬\\ser,1╬r/a╬\\v,1╬r) / (K╬\\ser,2╬r/a╬\\v,2╬r) = %.2f)"_cp, "ρ"_cp,
                      r.stiffness_ratio);
    st += Oli_Paragraph(
        file,
        "⇒ Gesamtbeanspruchbarkeit max(f╬\\1╬r, f╬\\2╬r) + %s min(f╬\\1╬r, f╬\\2╬r) mit %s = %.2lf%s: f╬\\v0d╬r = %.2lf N/mm, f╬\\v90d╬r = %.2lf N/mm"_cp,
        "β"_cp, "β"_cp, r.combination_factor, why, r.capacity_h_total, r.capacity_v_total);
}

void Racking_Lines(Panel_Run_State& run, FILE* file, List_Status& st, const Racking_Result& r, int group, int rec) {
    const Combination_Record& record = run.panel().design_table.groups[group].records[rec];
    const double u0 = r.racking_ratio, u90 = r.vertical_ratio, u = r.utilisation;
    assert(std::isfinite(u0) && std::isfinite(u90) && std::isfinite(u));
    const bool h_on = u0 > SMALL_RATIO, v_on = u90 > SMALL_RATIO;
    if (h_on && v_on)
        st += Oli_Paragraph(
            file, "%s",
            "Wandtafel unter vertikaler und horizontaler Scheibenbeanspruchung ⇒ Ausnutzung gemäß 8.7.7"_cp);
    else if (h_on)
        st += Oli_Paragraph(file, "%s", "Wandtafel unter horizontaler Scheibenbeanspruchung");
    else if (v_on)
        st += Oli_Paragraph(file, "%s", "Wandtafel unter vertikaler Scheibenbeanspruchung");
    Racking_Sheathing_Lines(run.panel(), file, st, r, 0, group);
    if (run.panel().header.sheathing2_on) {
        Racking_Sheathing_Lines(run.panel(), file, st, r, 1, group);
        Combined_Capacity_Lines(file, st, r);
    }
    // A spacing or edge-distance problem, or a panel narrower than H/4,
    // fails the check by its rule, whatever the capacities give; the
    // utilisation is shown all the same.
    const bool spaced = r.spacing.code != 0;
    if (spaced) {
        char reason[240];
        Spacing_Fault_Text(r.spacing, reason, sizeof reason);
        st += Oli_Paragraph(file, "%s", reason);
    }
    if (r.width_fault) {
        char reason[240];
        Minimum_Width_Text(run.panel(), reason, sizeof reason);
        st += Oli_Paragraph(file, "%s", reason);
    }
    // U_0d from the force and the capacity printed above.
    if (h_on && r.capacity_h_total > 0)
        st += Oli_Paragraph(file, "U╬\\0d╬r = |F╬\\v,d╬r| / (B f╬\\v0d╬r) = %.3lf kN / (%.3lf m ∙ %.2lf kN/m) = %.2lf"_cp,
                            std::fabs(record.f_v), run.panel().header.panel_width / 100.0, r.capacity_h_total, u0);
    const bool met = u <= MET_LIMIT && !spaced && !r.width_fault;
    // U90 is formed only where the vertical loads go through the sheathing.
    char u90_text[32];
    if (u90 < 0)
        std::snprintf(u90_text, sizeof u90_text, "%s", "entfällt"_cp);
    else
        std::snprintf(u90_text, sizeof u90_text, "= %.2f", u90);
    const char* verdict = !run.output.verdicts_stated ? "╬r"_cp : met ? "  Nachweis erfüllt╬r"_cp : "  Nachweis nicht erfüllt!!!╬r"_cp;
    if (!(h_on && v_on))
        st += Oli_Paragraph(file, "⇒ Ausnutzung: U╬\\0d╬r = %.2lf, U╬\\90╬r %s ⇒ ╬bU = %.2lf%s"_cp, u0, u90_text, u,
                            verdict);
    else
        st += Oli_Paragraph(file, "⇒ Ausnutzung: U╬\\0d╬r = %.2lf, U╬\\90╬r = %.2lf ⇒ ╬bU = %.2lf/0.7 = %.2lf%s"_cp,
                            u0, u90, u0 > u90 ? u0 : u90, u, verdict);
}

}  // namespace

void Racking_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Racking_Header(panel, file, st, panel.results.racking[group][record]);
}

void Racking_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Racking_Lines(run, file, st, run.panel().results.racking[group][record], group, record);
}
