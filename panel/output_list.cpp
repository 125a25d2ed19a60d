// The output list of the panel: the analysis, then the document with its
// input data, load tables, drawings, design code, fastener capacities,
// check chapters, anchor forces and summary. The list is written under a
// temporary name and takes its place only when it is complete.
#include "panel/output_list.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "output/nad_tables.h"
// The renderer's paragraph record before the writer's function of that name.
#include "output/olipdf.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "support/clocale.h"
#include "output/uoliplot.h"
#include "panel/analysis.h"
#include "panel/check_kinds.h"
#include "panel/combinations.h"
#include "panel/fastener_spacing.h"
#include "panel/main.h"
#include "panel/matfactors.h"
#include "panel/member_checks.h"
#include "panel/paneldata.h"
#include "panel/output_set.h"
#include "panel/position_title.h"
#include "panel/plots.h"
#include "panel/projfile.h"
#include "panel/racking.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "panel/result_tables.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/filename.h"
#include "platform/message.h"
#include "platform/olilayout.h"
#include "platform/tempfile.h"
#include "support/atomfile.h"
#include "support/comment_wrap.h"
#include "support/ttool.h"
#include "support/version.h"

namespace {

// Collects the results of the writes: any negative one marks the list failed.
struct Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

// A check is met up to this utilisation; the summary uses the same limit.
constexpr double MET_LIMIT = 1.001;
constexpr double SMALL_RATIO = 0.001;

// The serviceability deformation check ran (a loaded combination of tab 3).
bool Serviceability_Checked(const Panel_Record& panel) { return panel.results.sls_deformation_done != 0; }

const char* const SLS_NOT_CHECKED = "Gebrauchstauglichkeit nicht nachgewiesen (keine Kombinationen GZG eingegeben)";

// Whether the list states verdicts ("erfüllt", "nicht erfüllt"): not when
// the data read were damaged (Panel_Verdict_Reason), set per document in
// the run's record (output.verdicts_stated).

bool Bit(const Panel_Record& panel, int bit) { return Ttool_Test_Bit(panel.print_settings.print_options, bit) != 0; }

bool Characteristic_Mode(const Panel_Record& panel) { return panel.input_mode == 1; }


double Density_Of(int type, int grade) {
    double rho = 0.0;
    Mat_Get_Density(type, grade, 0.0, &rho, nullptr);
    return rho;
}

// "Einbau hochkant " / "Einbau liegend " after a member of an LVL kind.
int Write_Orientation(FILE* file, int material, int orientation) {
    if (!Vm_Is_Steico_LVL(material)) return 0;
    return Oli_Paragraph(file, "%s", orientation == 1 ? "Einbau hochkant " : "Einbau liegend ");
}

// One member line: "<label> ╬b<b> / <h> cm╬r aus <grade> mit ρk = ... kg/m³<tail>".
int Write_Member(const Panel_Record& panel, FILE* file, const char* label, double width, int material, int grade,
                 bool with_spacing) {
    const Panel_Header& h = panel.header;
    if (with_spacing)
        return Oli_Paragraph(
            file, "%s ╬b%.1f / %.1f cm╬r aus %s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r, a╬\\r╬r = %.1lf cm"_cp,
            label, width, h.member_depth, Mat_Get_Grade_Name(material, grade), "ρ"_cp,
            Density_Of(material, grade), h.rib_spacing);
    return Oli_Paragraph(file, "%s ╬b%.1f / %.1f cm╬r aus %s mit %s╬\\k╬r = %.0lf kg/m╬/3╬r"_cp, label,
                         width, h.member_depth, Mat_Get_Grade_Name(material, grade), "ρ"_cp,
                         Density_Of(material, grade));
}

// ---- Check chapters -----------------------------------------------------------------

const char* Mode_Text(int mode) {
    switch (mode) {
    case 0: return "Verbindungsmittel";
    case 1: return "Schubbeanspruchung";
    case 2: return "Beulen";
    default: return "unbekannt";
    }
}

int Write_Utilisation_Line(Panel_Run_State& run, FILE* file, double u) {
    assert(std::isfinite(u));  // "nan" would read as "nicht erfüllt", "inf" as a number
    if (!run.output.verdicts_stated) return Oli_Paragraph(file, "⇒ Ausnutzung: ╬bU = %.2lf╬r"_cp, u);
    if (u <= MET_LIMIT)
        return Oli_Paragraph(file, "⇒ Ausnutzung: ╬bU = %.2lf Nachweis erfüllt ╬r"_cp, u);
    return Oli_Paragraph(file, "⇒ Ausnutzung: ╬bU = %.2lf Nachweis nicht erfüllt !!!╬r"_cp, u);
}

// "k = ..., k_c = ..., β_c = ..., λ_rel,c = ..., λ = ..." of the chord and the studs.
template <class Result>
int Write_Buckling_Line(FILE* file, const Result& r) {
    return Oli_Paragraph(
        file, "k = %.3lf, k╬\\c╬r = %.3lf, %s╬\\c╬r = %.3lf, %s╬\\rel,c╬r = %.4lf, %s = %.2lf"_cp,
        r.k_inst, r.kc, "β"_cp, r.beta_c, "λ"_cp, r.rel_slenderness, "λ"_cp, r.slenderness);
}

// The clause of k_v1 and k_v2 under the design code in force.
const char* Racking_Factor_Clause() {
    return Vm_Annex_EC5 ? "DIN EN 1995-1-1/NA, NCI zu 9.2.4.2"_cp : "DIN 1052:2008, 8.7";
}

void Racking_Header(const Panel_Record& panel, FILE* file, Status& st, const Racking_Result& r) {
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
void Racking_Fastener_Derivation(const Panel_Record& panel, FILE* file, Status& st, const Racking_Result& r, int s) {
    const Racking_Sheathing& rs = r.sheathing[s];
    const int rows = static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1;
    const char* x = Vm_Annex_EC5 ? "F╬\\v,R"_cp : "R╬\\"_cp;
    const char* clause = Vm_Annex_EC5 ? "; DIN EN 1995-1-1, 2.3.2.1 (2), Gl. (2.6)"_cp : "";
    const double root = std::sqrt(std::max(rs.fastener_kmod[0] * rs.fastener_kmod[1], 0.0));
    char per[48] = "";
    if (rows > 1) std::snprintf(per, sizeof per, " je Verbindungsmittel");
    if (rs.fastener_method == 2) {
        st += Oli_Paragraph(
            file,
            "Verbindungsmittel (Anschluss an %s): %sd╬r aus Bemessungswerten f╬\\h,d╬r, M╬\\y,d╬r mit k╬\\mod,1╬r = %.3lf (Beplankung), k╬\\mod,2╬r = %.3lf (Holz), k╬\\mod╬r = %s(k╬\\mod,1╬r ∙ k╬\\mod,2╬r) = %.3lf (1 Beplankung, 2 Holz%s)"_cp,
            Frame_Member_Name(rs.fastener_member), x, rs.fastener_kmod[0], rs.fastener_kmod[1], "√"_cp, root, clause);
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

void Racking_Sheathing_Lines(const Panel_Record& panel, FILE* file, Status& st, const Racking_Result& r, int s,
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
void Combined_Capacity_Lines(FILE* file, Status& st, const Racking_Result& r) {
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

void Racking_Lines(Panel_Run_State& run, FILE* file, Status& st, const Racking_Result& r, int group, int rec) {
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

// Under DIN 1052 k_c,90 and the overturning factor x_1 follow 8.7.5; under
// the annex k_c,90 follows EN 1995-1-1, 6.1.5, and x_1 does not apply. The
// clear distance l_1 of k_c,90 and the rule of the contact areas follow.
void Sill_Header(const Panel_Record& panel, FILE* file, Status& st, const Sill_Result& r) {
    char l1[48];
    std::snprintf(l1, sizeof l1, ", l╬\\1╬r = %s mm"_cp, Oli_Used_Figure(r.clear_distance).c_str());
    if (Vm_Annex_EC5 && Panel_Has_Inner_Ribs(panel))
        st += Oli_Paragraph(
            file,
            "A╬\\ef li╬r = %.0lf mm╬/2╬r, A╬\\ef innen╬r = %.0lf mm╬/2╬r, A╬\\ef re╬r = %.0lf mm╬/2╬r, k╬\\c90╬r = %.2lf n. DIN EN 1995-1-1, 6.1.5%s"_cp,
            r.area_left, r.area_inner, r.area_right, r.kc90, l1);
    else if (Vm_Annex_EC5)
        st += Oli_Paragraph(
            file,
            "A╬\\ef links╬r = %.0lf mm╬/2╬r, A╬\\ef rechts╬r = %.0lf mm╬/2╬r, k╬\\c90╬r = %.2lf n. DIN EN 1995-1-1, 6.1.5%s"_cp,
            r.area_left, r.area_right, r.kc90, l1);
    else if (Panel_Has_Inner_Ribs(panel))
        st += Oli_Paragraph(
            file,
            "A╬\\ef li╬r = %.0lf mm╬/2╬r, A╬\\ef innen╬r = %.0lf mm╬/2╬r, A╬\\ef re╬r = %.0lf mm╬/2╬r, x╬\\1╬r = %.2lf DIN 1052, 8.7.5, k╬\\c90╬r = %.2lf%s"_cp,
            r.area_left, r.area_inner, r.area_right, r.overturning_factor, r.kc90, l1);
    else
        st += Oli_Paragraph(
            file,
            "A╬\\ef links╬r = %.0lf mm╬/2╬r, A╬\\ef rechts╬r = %.0lf mm╬/2╬r, x╬\\1╬r = %.2lf n. DIN 1052, 8.7.5, k╬\\c90╬r = %.2lf%s"_cp,
            r.area_left, r.area_right, r.overturning_factor, r.kc90, l1);
    // Ribs of solid section: the contact length grows by 30 mm on each side,
    // at an end rib outwards only by the overhang up to 30 mm; catalogue
    // products take their own bearing areas.
    const Panel_Header& h = panel.header;
    const bool products = Vm_Is_I_Joist_Product(h.rib_material) || Vm_Is_I_Joist_Product(h.inner_rib_material);
    if (!products)
        st += Oli_Paragraph(
            file, "%s",
            "A╬\\ef╬r = h (b + 30 mm + 30 mm), an den Randrippen außen nur der Überstand bis 30 mm"_cp);
}

// A_T of a rib: the support forces of the continuous chord under each
// stretch of a line load changing sign that presses at this rib, summed,
// with the stretches named. A stretch lifting elsewhere may press here
// through the continuity of the chord; it counts here.
void Stretch_Lines(FILE* file, Status& st, const Counted_Rib_Load& c) {
    if (c.stretches < 1 || c.stretches > PANEL_RIB_STRETCHES) {
        st += Oli_Paragraph(
            file, "A╬\\T╬r = %.3lf kN aus Teilstrecken von Linienlasten wechselnden Vorzeichens, je Teilstrecke nur wo sie an dieser Rippe drückt"_cp,
            c.stretch_force);
        return;
    }
    std::string sum;
    char part[64];
    for (int k = 0; k < c.stretches; ++k) {
        std::snprintf(part, sizeof part, "%s%.3f", k ? " + " : "", c.stretch_part[k]);
        sum += part;
    }
    st += Oli_Paragraph(file, "%s",
                        "Teilstrecken von Linienlasten wechselnden Vorzeichens am Durchlaufträger, jede nur, wo ihre Auflagerkraft an dieser Rippe drückt:"_cp);
    for (int k = 0; k < c.stretches; ++k)
        st += Oli_Paragraph(file, "x = %s bis %s cm, q = %.3lf bis %.3lf kN/m (linear): A╬\\T,%d╬r = %.3lf kN"_cp,
                            Oli_Used_Figure(c.stretch_x0[k]).c_str(), Oli_Used_Figure(c.stretch_x1[k]).c_str(),
                            c.stretch_q0[k], c.stretch_q1[k], k + 1, c.stretch_part[k]);
    if (c.stretches > 1)
        st += Oli_Paragraph(file, "A╬\\T╬r = %s = %.3lf kN"_cp, sum.c_str(), c.stretch_force);
    else
        st += Oli_Paragraph(file, "A╬\\T╬r = %.3lf kN"_cp, c.stretch_force);
}

// The loads a check of vertical forces counted on one rib, the chord model
// that carried the line load to it and the sum: what the force printed
// after them is made of. edge: an end rib (with the racking term), else
// the inner rib of the largest force. symbol: the force's name in the
// chapter ("∑F╬\c,d Rand╬r" ...).
void Counted_Load_Lines(const Panel_Record& panel, FILE* file, Status& st, const Counted_Rib_Load& c, bool edge,
                        double f_v, const char* symbol) {
    if (!c.formed) return;
    const Panel_Header& h = panel.header;
    char rib[64];
    if (edge)
        std::snprintf(rib, sizeof rib, "%s", c.rib == 0 ? "linken Randrippe" : "rechten Randrippe");
    else
        std::snprintf(rib, sizeof rib, "Innenrippe %d von links (größte Kraft)"_cp, c.rib + 1);
    const char* side = c.sides < 2 ? ""
                       : c.mirrored ? ", Lastfälle mit Horizontalkraft von rechts (gespiegelt) maßgebend"_cp
                                    : ", Lastfälle mit Horizontalkraft von links (wie eingegeben) maßgebend"_cp;
    const char* point = edge ? "F╬\\Rand╬r"_cp : "F╬\\innen╬r"_cp;
    st += Oli_Paragraph(file, "Gezählt auf der %s%s: %s = %.3lf kN, q╬\\l╬r = %.3lf kN/m, q╬\\r╬r = %.3lf kN/m"_cp, rib,
                        side, point, c.point_load, c.q_left, c.q_right);
    const bool dropped = std::fabs(c.point_dropped) >= 0.0005 || std::fabs(c.q_left_dropped) >= 0.0005 ||
                         std::fabs(c.q_right_dropped) >= 0.0005;
    if (dropped)
        st += Oli_Paragraph(
            file, "Nicht gezählt (veränderliche Anteile, hier abhebend): %s = %.3lf kN, q╬\\l╬r = %.3lf kN/m, q╬\\r╬r = %.3lf kN/m"_cp,
            point, c.point_dropped, c.q_left_dropped, c.q_right_dropped);
    // The chord continuous over the ribs: its support force at the rib is
    // linear in the line loads at both ends.
    const double l = c.span / 1000.0;
    if (std::fabs(c.q_left - c.q_right) >= 0.0005)
        st += Oli_Paragraph(file, "%s", "Linienlast linear über die Tafelbreite: q(x) = q╬\\l╬r + (q╬\\r╬r - q╬\\l╬r) x / B"_cp);
    if (std::fabs(c.q_left - c.q_right) < 0.0005)
        st += Oli_Paragraph(
            file,
            "Gurt als Durchlaufträger über %d Rippen (Rippenachsen s. o.), Auflagerkraft: A╬\\q╬r = c q l = %.4lf ∙ %.3lf kN/m ∙ %.3lf m = %.3lf kN"_cp,
            c.ribs, c.c_left + c.c_right, c.q_left, l, c.line_force);
    else
        st += Oli_Paragraph(
            file,
            "Gurt als Durchlaufträger über %d Rippen (Rippenachsen s. o.), Auflagerkraft: A╬\\q╬r = (c╬\\l╬r q╬\\l╬r + c╬\\r╬r q╬\\r╬r) l = (%.4lf ∙ %.3lf + %.4lf ∙ %.3lf) kN/m ∙ %.3lf m = %.3lf kN"_cp,
            c.ribs, c.c_left, c.q_left, c.c_right, c.q_right, l, c.line_force);
    char stretch[96] = "";
    char stretch_value[48] = "";
    if (std::fabs(c.stretch_force) >= 0.0005) {
        std::snprintf(stretch, sizeof stretch, "%s", " + A╬\\T╬r"_cp);
        std::snprintf(stretch_value, sizeof stretch_value, " + %.3lf", c.stretch_force);
        Stretch_Lines(file, st, c);
    }
    if (!edge) {
        st += Oli_Paragraph(file, "%s = %s + A╬\\q╬r%s = %.3lf + %.3lf%s = %.3lf kN"_cp, symbol, point, stretch, c.point_load,
                            c.line_force, stretch_value, c.force);
        return;
    }
    char factor[48] = "";
    char factor_value[48] = "";
    if (c.racking_factor != 1.0) {
        std::snprintf(factor, sizeof factor, "%s", "x╬\\1╬r "_cp);
        std::snprintf(factor_value, sizeof factor_value, "%.2lf ∙ "_cp, c.racking_factor);
    }
    st += Oli_Paragraph(file, "%s = %s + A╬\\q╬r%s + %sH/B |F╬\\v,d╬r| = %.3lf + %.3lf%s + %s%.0lf/%.0lf ∙ %.3lf = %.3lf kN"_cp,
                        symbol, point, stretch, factor, c.point_load, c.line_force, stretch_value, factor_value,
                        h.panel_height * 10.0, h.panel_width * 10.0, std::fabs(f_v), c.force);
}

void Sill_Lines(Panel_Run_State& run, FILE* file, Status& st, const Sill_Result& r) {
    // The factor 1.2 on f_c,90,d is named with its reason.
    const int raise = r.raise > 1.0 ? Sill_Bearing_Raise(run.panel()) : SILL_RAISE_NONE;
    if (!(r.raise > 1.0))
        st += Oli_Paragraph(
            file, "f╬\\c90d╬r = k╬\\mod╬r f╬\\c90k╬r / %s╬\\M╬r = %.3lf ∙ %.2lf / %.2lf = %.2lf N/mm╬/2╬r"_cp, "γ"_cp,
            r.kmod, r.fc90_k, r.gamma_m, r.fc90_d);
    else
        st += Oli_Paragraph(
            file, "f╬\\c90d╬r = 1.2 k╬\\mod╬r f╬\\c90k╬r / %s╬\\M╬r = 1.2 ∙ %.3lf ∙ %.2lf / %.2lf = %.2lf N/mm╬/2╬r (%s)"_cp,
            "γ"_cp, r.kmod, r.fc90_k, r.gamma_m, r.fc90_d,
            raise == SILL_RAISE_LVL ? "Faktor 1.2 für Furnierschichtholz in Nutzungsklasse 1"_cp
                                    : Vm_Annex_EC5 ? "Faktor 1.2 des NA zu 9.2.4.2 für Schwellenpressung"_cp
                                                   : "Faktor 1.2 für Schwellenpressung"_cp);
    Counted_Load_Lines(run.panel(), file, st, r.counted_edge, true, r.horizontal_force, "∑F╬\\c,d Rand╬r"_cp);
    // The force of the end rib that carries more (counted above) is taken
    // for both ends, each over its own contact area.
    const char* which = r.counted_edge.formed ? (r.counted_edge.rib == 0 ? "der linken"_cp : "der rechten"_cp) : "der";
    st += Oli_Paragraph(
        file,
        "∑F╬\\c,d Rand╬r = %.0lf N (die größere Kraft beider Randrippen, %s Randrippe; für beide Ränder angesetzt)"_cp,
        r.force_edge, which);
    st += Oli_Paragraph(file, "%s╬\\c,d li╬r = ∑F╬\\c,d Rand╬r / A╬\\ef li╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp, "σ"_cp,
                        r.force_edge, r.area_left, r.stress_left);
    st += Oli_Paragraph(file, "%s╬\\c,d re╬r = ∑F╬\\c,d Rand╬r / A╬\\ef re╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp, "σ"_cp,
                        r.force_edge, r.area_right, r.stress_right);
    if (Panel_Has_Inner_Ribs(run.panel())) {
        Counted_Load_Lines(run.panel(), file, st, r.counted_inner, false, r.horizontal_force, "∑F╬\\c,d innen╬r"_cp);
        st += Oli_Paragraph(file, "%s╬\\c,d innen╬r = ∑F╬\\c,d innen╬r / A╬\\ef innen╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp,
                            "σ"_cp, r.force_inner, r.area_inner, r.stress_inner);
    }
    st += Oli_Paragraph(file, "U = max %s╬\\c,d╬r / (k╬\\c90╬r f╬\\c90d╬r) = max %s╬\\c,d╬r / (%.2lf ∙ %.2lf)"_cp, "σ"_cp,
                        "σ"_cp, r.kc90, r.fc90_d);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

// E_0,05 of the buckling factor with its source: the grade's E_0,mean by
// the catalogue's ratio (2/3 for softwood and LVL, 5/6 for the others), not
// a table value of the product standard; or a product's own value.
int Write_E005_Line(FILE* file, double e005, double e0_mean) {
    if (!(e0_mean > 0.0))
        return Oli_Paragraph(file, "E╬\\0,05╬r = %.0lf N/mm╬/2╬r (Wert des Produkts)"_cp, e005 / 1000.0);
    const double ratio = e005 / e0_mean;
    char name[16];
    if (std::fabs(ratio - 2.0 / 3.0) < 1e-9)
        std::snprintf(name, sizeof name, "%s", "2/3");
    else if (std::fabs(ratio - 5.0 / 6.0) < 1e-9)
        std::snprintf(name, sizeof name, "%s", "5/6");
    else
        std::snprintf(name, sizeof name, "%.4f", ratio);
    return Oli_Paragraph(
        file,
        "E╬\\0,05╬r = %s E╬\\0,mean╬r = %s ∙ %.0lf = %.0lf N/mm╬/2╬r (Ansatz des Programms aus E╬\\0,mean╬r, nicht der Tabellenwert E╬\\0,05╬r der Festigkeitsklasse)"_cp,
        name, name, e0_mean / 1000.0, e005 / 1000.0);
}

void Chord_Header(const Panel_Record& panel, FILE* file, Status& st, const Chord_Result& r) {
    st += Write_E005_Line(file, r.e005, r.e0_mean);
    st += Oli_Paragraph(
        file, "f╬\\c0k╬r = %.1lf N/mm╬/2╬r, l = B = %s cm, i╬\\r╬r = 0.289 b = 0.289 ∙ %s = %.1lf mm, A = %.0lf mm╬/2╬r"_cp,
        r.fc0_k / 1000.0, Oli_Used_Figure(r.buckling_length / 10.0).c_str(),
        Oli_Used_Figure(panel.header.chord_width * 10.0).c_str(), r.radius, r.area);
    if (panel.header.chords_braced)
        st += Oli_Paragraph(file, "%s", "Gurte sind gegen Knicken senkrecht zur Wandebene gesichert");
    else
        st += Write_Buckling_Line(file, r);
}

void Chord_Lines(Panel_Run_State& run, FILE* file, Status& st, const Chord_Result& r, int group, int rec) {
    // Entered design loads: the combination's horizontal force with its sign
    // (characteristic loads: the chapter's head states it).
    if (!Characteristic_Mode(run.panel()))
        st += Oli_Paragraph(file, "F╬\\v,d╬r = %.0lf N"_cp,
                            run.panel().design_table.groups[group].records[rec].f_v * 1000.0);
    st += Oli_Paragraph(
        file,
        "f╬\\c0d╬r = k╬\\mod╬r f╬\\c0k╬r / %s╬\\M╬r = %.3lf ∙ %.1lf / %.2lf = %.2lf N/mm╬/2╬r, F╬\\c,d╬r = |F╬\\v,d╬r| = %.0lf N, ╬b%s╬\\c0,d╬r╬b = F╬\\c,d╬r / A = %.2lf N/mm╬/2╬r"_cp,
        "γ"_cp, r.kmod, r.fc0_k / 1000.0, r.gamma_m, r.fc0_d, r.force, "σ"_cp, r.stress);
    st += Oli_Paragraph(file, "U = %s╬\\c0,d╬r / (k╬\\c╬r f╬\\c0d╬r) = %.2lf / (%.3lf ∙ %.2lf)"_cp, "σ"_cp, r.stress, r.kc,
                        r.fc0_d);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

void Stud_Header(FILE* file, Status& st, const Stud_Result& r) {
    st += Write_E005_Line(file, r.e005, r.e0_mean);
    st += Oli_Paragraph(
        file, "f╬\\c0k╬r = %.1lf N/mm╬/2╬r, h = H = %s cm, i╬\\r╬r = %.1lf mm, A = %.0lf mm╬/2╬r"_cp,
        r.fc0_k / 1000.0, Oli_Used_Figure(r.buckling_length / 10.0).c_str(), r.radius, r.area);
    st += Write_Buckling_Line(file, r);
}

void Stud_Lines(Panel_Run_State& run, FILE* file, Status& st, const Stud_Result& r, bool edge) {
    Counted_Load_Lines(run.panel(), file, st, r.counted, edge, r.horizontal_force, "∑F╬\\c,d╬r"_cp);
    st += Oli_Paragraph(
        file,
        "f╬\\c0d╬r = k╬\\mod╬r f╬\\c0k╬r / %s╬\\M╬r = %.3lf ∙ %.1lf / %.2lf = %.2lf N/mm╬/2╬r, ∑F╬\\c,d ╬r = %.0lf N ⇒ ╬bσ╬\\c╬r╬b = ∑F╬\\c,d╬r / A = %.2lf N/mm╬/2╬r"_cp,
        "γ"_cp, r.kmod, r.fc0_k / 1000.0, r.gamma_m, r.fc0_d, r.force, r.stress);
    st += Oli_Paragraph(file, "U = %s╬\\c╬r / (k╬\\c╬r f╬\\c0d╬r) = %.2lf / (%.3lf ∙ %.2lf)"_cp, "σ"_cp, r.stress, r.kc,
                        r.fc0_d);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

// " je Position aus 2 Verbindungsmitteln": the stiffness of sheathing s is
// that of one position of n fasteners side by side; "" for one row.
std::string Position_Label(const Panel_Record& panel, int s) {
    const int rows = static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1;
    if (rows < 2) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, " je Position aus %d Verbindungsmitteln", rows);
    return text;
}

const char* const Member_Names[4] = {"Randrippen", "Innenrippen", "Gurt oben", "Gurt unten"};

// The slip modulus of sheathing s as the fastener designs took it: the
// rule of the fastener kind, the mean density of sheathing and member and
// K_ser of each member, and the mean over the fastener lines.
void Slip_Modulus_Source(const Panel_Record& panel, FILE* file, Status& st, const Deformation_Result& r, int s) {
    const Fastener_Codes& fc = panel.fastener_codes;
    const char* prefix = r.sheathings == 2 ? (s == 0 ? "Beplankung 1: " : "Beplankung 2: ") : "";
    if (fc.fastener_kind[s] == VMKAT_STAPLE) {
        if (Vm_Annex_EC5)
            st += Oli_Paragraph(
                file,
                "%sKlammern: K╬\\ser╬r = ρ╬\\m╬r╬/1.5╬r d╬/0.8╬r / 80 je Klammer (beide Schenkel), DIN EN 1995-1-1, Tab. 7.1"_cp,
                prefix);
        else
            st += Oli_Paragraph(
                file, "%sKlammern: K╬\\ser╬r = ρ╬\\k╬r╬/1.5╬r d╬/0.8╬r / 60 je Klammer (beide Schenkel), DIN 1052"_cp, prefix);
    } else if (fc.fastener_kind[s] == VMKAT_NAIL && !fc.predrilled[s]) {
        if (Vm_Annex_EC5)
            st += Oli_Paragraph(
                file, "%sNägel ohne Vorbohrung: K╬\\ser╬r = ρ╬\\m╬r╬/1.5╬r d╬/0.8╬r / 30, DIN EN 1995-1-1, Tab. 7.1"_cp, prefix);
        else
            st += Oli_Paragraph(file, "%sNägel ohne Vorbohrung: K╬\\ser╬r = ρ╬\\k╬r╬/1.5╬r d╬/0.8╬r / 25, DIN 1052"_cp,
                                prefix);
    }
    // Members alike give one line.
    bool alike = true;
    for (int m = 1; m < 4; ++m) {
        if (m == 1 && r.ribs <= 2) continue;
        alike = alike && r.k_ser_member[s][m] == r.k_ser_member[s][0];
    }
    const char* rho = Vm_Annex_EC5 ? "ρ╬\\m╬r = √(ρ╬\\m,1╬r ρ╬\\m,2╬r)"_cp : "ρ╬\\k╬r = √(ρ╬\\k,1╬r ρ╬\\k,2╬r)"_cp;
    const char* rho_mean = "";
    if (Vm_Annex_EC5)
        st += Oli_Paragraph(
            file, "%s%s"_cp, prefix,
            "ρ╬\\m,i╬r = 1.2 ρ╬\\k,i╬r für Holz und Platten (Ansatz dieses Programms für die mittlere Rohdichte)"_cp);
    for (int m = 0; m < 4; ++m) {
        if (m == 1 && r.ribs <= 2) continue;
        if (alike && m > 0) break;
        const double r1 = r.rho_m_member[s][m][0], r2 = r.rho_m_member[s][m][1];
        st += Oli_Paragraph(
            file, "%s%s: %s = √(%.0lf ∙ %.0lf) = %.1lf kg/m╬/3╬r%s, d = %.2lf mm ⇒ K╬\\ser╬r = %.1lf N/mm%s"_cp, prefix,
            alike ? "alle Rippen und Gurte" : Member_Names[m], rho, r1, r2, std::sqrt(r1 * r2), rho_mean,
            panel.sheathing_values.fastener_diameter[s], r.k_ser_member[s][m], Position_Label(panel, s).c_str());
    }
    if (!alike)
        st += Oli_Paragraph(
            file,
            "%sMittel der Verbindungslinien: K╬\\ser╬r = (B (K╬\\o╬r + K╬\\u╬r) + H (2 K╬\\Rand╬r + (n - 2) K╬\\innen╬r)) / (2 B + n H) = %.1lf N/mm"_cp,
            prefix, r.k_ser[s]);
}

// The slip modulus and the sheathing values the deformation uses: at the
// ultimate limit state the design values, at serviceability the mean ones.
// Two sheathings are two springs side by side, each with its own K, a_v, G
// and t.
void Slip_Modulus_Lines(const Panel_Record& panel, FILE* file, Status& st, const Deformation_Result& r, bool ultimate) {
    for (int s = 0; s < r.sheathings; ++s) {
        Slip_Modulus_Source(panel, file, st, r, s);
        char prefix[32] = "";
        if (r.sheathings == 2) std::snprintf(prefix, sizeof prefix, "Beplankung %d: ", s + 1);
        if (ultimate)
            st += Oli_Paragraph(
                file,
                "%s%s╬\\M╬r = (%s╬\\M,Beplankung╬r + %s╬\\M,Rippen╬r) / 2 = (%.2lf + %.2lf) / 2 = %.3lf: K╬\\u,d╬r = 2/3 K╬\\ser╬r / %s╬\\M╬r = 2/3 ∙ %.1lf / %.3lf = %.1lf N/mm%s, G╬\\d╬r = G╬\\mean╬r / %s╬\\M╬r = %.0lf / %.3lf = %.1lf N/mm╬/2╬r, a╬\\v╬r = %s mm, t = %.1lf mm"_cp,
                prefix, "γ"_cp, "γ"_cp, "γ"_cp, r.gamma_sheathing_own[s], r.gamma_frame, r.gamma_sheathing[s], "γ"_cp,
                r.k_ser[s], r.gamma_sheathing[s],
                r.sheathing_stiffness[s], Position_Label(panel, s).c_str(), "γ"_cp, r.g_mean[s], r.gamma_sheathing[s], r.sheathing_g_modulus[s],
                Oli_Used_Figure(r.sheathing_spacing[s]).c_str(), r.sheathing_thickness[s]);
        else
            st += Oli_Paragraph(file, "%sK╬\\ser╬r = %.1lf N/mm%s, a╬\\v╬r = %s mm, G╬\\mean╬r = %.1lf N/mm╬/2╬r, t = %.1lf mm"_cp,
                                prefix, r.sheathing_stiffness[s], Position_Label(panel, s).c_str(), Oli_Used_Figure(r.sheathing_spacing[s]).c_str(),
                                r.sheathing_g_modulus[s], r.sheathing_thickness[s]);
    }
}

void Deformation_Header(const Panel_Record& panel, FILE* file, Status& st, const Deformation_Result& r, bool ultimate) {
    Slip_Modulus_Lines(panel, file, st, r, ultimate);
    // E of studs and chords: their mean weighted by length when they differ.
    char e_mean[200];
    if (r.e_rib == r.e_chord)
        std::snprintf(e_mean, sizeof e_mean, "%.0lf", r.e_rib);
    else
        std::snprintf(e_mean, sizeof e_mean, "(n E╬\\Rippe╬r H + 2 E╬\\Gurt╬r B) / (n H + 2 B) = (%.0lf ∙ %.0lf ∙ %.0lf + 2 ∙ %.0lf ∙ %.0lf) / (%.0lf ∙ %.0lf + 2 ∙ %.0lf) = %.1lf"_cp,
                      r.ribs, r.e_rib, r.height, r.e_chord, r.width, r.ribs, r.height, r.width, r.e_mean);
    // The frame's own gamma_M, as in the slip line (gamma_M there is the
    // mean of board and frame).
    if (ultimate)
        st += Oli_Paragraph(
            file,
            "E╬\\d╬r = E╬\\0,mean╬r / %s╬\\M,Rippen╬r = %s / %.2lf = %.1lf N/mm╬/2╬r, f╬\\c90,d╬r = f╬\\c90,k╬r / %s╬\\M,Rippen╬r = %.2lf / %.2lf = %.2lf N/mm╬/2╬r"_cp,
            "γ"_cp, e_mean, r.gamma_frame, r.e_modulus, "γ"_cp, r.fc90_k, r.gamma_frame, r.bearing_strength);
    else
        st += Oli_Paragraph(file, "E╬\\0,mean╬r = %s N/mm╬/2╬r, f╬\\c90,k╬r = %.2lf N/mm╬/2╬r"_cp, e_mean,
                            r.bearing_strength);
    st += Oli_Paragraph(
        file,
        "A╬\\r╬r = (n A╬\\Rippe╬r H + (A╬\\Gurt,o╬r + A╬\\Gurt,u╬r) B) / (n H + 2 B) = (%.0lf ∙ %.0lf ∙ %.0lf + (%.0lf + %.0lf) ∙ %.0lf) / (%.0lf ∙ %.0lf + 2 ∙ %.0lf) = %.1lf mm╬/2╬r (mittlerer Querschnitt der Rippen und Gurte)"_cp,
        r.ribs, r.rib_area, r.height, r.chord_area_top, r.chord_area_bottom, r.width, r.ribs, r.height, r.width,
        r.area);
    st += Oli_Paragraph(file, "k╬\\c90╬r = %.2lf mit l╬\\1╬r = %s mm (lichter Abstand der Rippen)"_cp, r.kc90,
                        Oli_Used_Figure(r.clear_distance).c_str());
    if (ultimate)
        st += Oli_Paragraph(file, "u╬\\zul╬r = H/100 = %.1lf mm (Grenze dieses Programms für die Verformung unter Bemessungslasten)"_cp,
                            r.limit);
    else
        st += Oli_Paragraph(
            file,
            "u╬\\zul╬r = H/150 = %.1lf mm (Grenze dieses Programms; Grenzen der Gebrauchstauglichkeit sind nach EN 1990, A1.4.2 je Bauvorhaben zu vereinbaren)"_cp,
            r.limit);
}

// Where u_v comes from: the compression of the sill under the bearing
// stress of the combination, 2 H/B sigma / (1.2 k_c90 f_c90) times 1 mm,
// the indentation at sigma = 1.2 k_c90 f_c90; at the ultimate limit state
// the bearing stress of the sill check (with the vertical loads), at
// serviceability that of the racking force alone.
int Write_Bearing_Term(FILE* file, const Deformation_Result& r, bool ultimate) {
    Status st;
    if (ultimate)
        st += Oli_Paragraph(
            file,
            "%s╬\\c90╬r = 2 ∑F╬\\c,d Rand╬r / (A╬\\ef li╬r + A╬\\ef re╬r) = 2 ∙ %.0lf / (%.0lf + %.0lf) = %.2lf N/mm╬/2╬r (aus dem Nachweis der Schwellenpressung, mit den vertikalen Lasten)"_cp,
            "σ"_cp, r.bearing_force, r.bearing_area_left, r.bearing_area_right, r.bearing_stress);
    else
        st += Oli_Paragraph(
            file,
            "%s╬\\c90╬r = (H/B F) / ((A╬\\ef li╬r + A╬\\ef re╬r) / 2) = %.0lf / ((%.0lf + %.0lf) / 2) = %.2lf N/mm╬/2╬r (aus der Horizontalkraft allein; die vertikalen Lasten der Kombination sind hier nicht angesetzt)"_cp,
            "σ"_cp, r.bearing_force, r.bearing_area_left, r.bearing_area_right, r.bearing_stress);
    const char* f_name = ultimate ? "f╬\\c90,d╬r"_cp : "f╬\\c90,k╬r"_cp;
    st += Oli_Paragraph(
        file,
        "u╬\\v╬r = 2 H/B ∙ %s╬\\c90╬r / (1.2 k╬\\c90╬r %s) ∙ 1 mm = 2 ∙ %.0lf/%.0lf ∙ %.2lf / (1.2 ∙ %.2lf ∙ %.2lf) ∙ 1 mm = %.2lf mm (Eindrückung der Schwelle: 1 mm bei %s╬\\c90╬r = 1.2 k╬\\c90╬r %s)"_cp,
        "σ"_cp, f_name, r.height, r.width, r.bearing_stress, r.kc90, r.bearing_strength, r.u_bearing, "σ"_cp, f_name);
    return st.result;
}

// The length of the fastener lines of sheathing s that the slip term takes:
// L = 2 B + n_h B + 2 H + n_v H.
double Line_Length(const Deformation_Result& r, int s) {
    return 2.0 * r.width + r.joints_h[s] * r.width + 2.0 * r.height + r.joints_v[s] * r.height;
}

void Deformation_Lines(Panel_Run_State& run, FILE* file, Status& st, const Deformation_Result& r, bool ultimate,
                       int group, int rec) {
    const char* modulus = ultimate ? "K╬\\u,d╬r"_cp : "K╬\\ser╬r"_cp;
    const char* g_name = ultimate ? "G╬\\d╬r"_cp : "G╬\\mean╬r"_cp;
    const char* e_name = ultimate ? "E╬\\d╬r"_cp : "E╬\\0,mean╬r"_cp;
    // The combination's horizontal force with its sign, then its amount.
    const Combination_Table& table = ultimate ? run.panel().design_table : run.panel().service_table;
    const char* f_name = ultimate ? "F╬\\v,d╬r"_cp : "F╬\\v╬r"_cp;
    if (ultimate && Characteristic_Mode(run.panel()))  // the head states F_v,d of the governing combination
        st += Oli_Paragraph(file, "F = |%s| = %.0lf N"_cp, f_name, r.force);
    else
        st += Oli_Paragraph(file, "%s = %.0lf N, F = |%s| = %.0lf N"_cp, f_name,
                            table.groups[group].records[rec].f_v * 1000.0, f_name, r.force);
    if (r.sheathings == 2) {
        for (int s = 0; s < 2; ++s)
            st += Oli_Paragraph(file, "L╬\\%d╬r = 2 B + n╬\\h╬r B + 2 H + n╬\\v╬r H = 2 ∙ %.0lf + %.0lf ∙ %.0lf + 2 ∙ %.0lf + %.0lf ∙ %.0lf = %.0lf mm (Verbindungslinien der Beplankung %d)"_cp,
                                s + 1, r.width, r.joints_h[s], r.width, r.height, r.joints_v[s], r.height,
                                Line_Length(r, s), s + 1);
        // The figures of both springs as the sheathing lines above give them.
        st += Oli_Paragraph(file, "%s", "Zwei Beplankungen als Federn nebeneinander:");
        st += Oli_Paragraph(
            file,
            "u╬\\k╬r = F / ∑ (%s B╬/2╬r / (L╬\\i╬r a╬\\v,i╬r)) = %.0lf / (%.1lf ∙ %.0lf╬/2╬r / (%.0lf ∙ %s) + %.1lf ∙ %.0lf╬/2╬r / (%.0lf ∙ %s)) = %.2lf mm"_cp,
            ultimate ? "K╬\\u,d,i╬r"_cp : "K╬\\ser,i╬r"_cp, r.force, r.sheathing_stiffness[0], r.width, Line_Length(r, 0), Oli_Used_Figure(r.sheathing_spacing[0]).c_str(),
            r.sheathing_stiffness[1], r.width, Line_Length(r, 1), Oli_Used_Figure(r.sheathing_spacing[1]).c_str(), r.u_fastener);
        st += Oli_Paragraph(
            file,
            "u╬\\G╬r = F H / (B ∑ %s t╬\\i╬r) = %.0lf ∙ %.0lf / (%.0lf ∙ (%.1lf ∙ %.1lf + %.1lf ∙ %.1lf)) = %.2lf mm"_cp,
            ultimate ? "G╬\\d,i╬r"_cp : "G╬\\mean,i╬r"_cp, r.force, r.height, r.width, r.sheathing_g_modulus[0], r.sheathing_thickness[0],
            r.sheathing_g_modulus[1], r.sheathing_thickness[1], r.u_shear);
    } else {
        st += Oli_Paragraph(
            file,
            "L = 2 B + n╬\\h╬r B + 2 H + n╬\\v╬r H = 2 ∙ %.0lf + %.0lf ∙ %.0lf + 2 ∙ %.0lf + %.0lf ∙ %.0lf = %.0lf mm (n╬\\h╬r, n╬\\v╬r Anzahl der horizontalen, vertikalen Stöße)"_cp,
            r.width, r.joints_h[0], r.width, r.height, r.joints_v[0], r.height, Line_Length(r, 0));
        st += Oli_Paragraph(
            file, "u╬\\k╬r = L a╬\\v╬r F / (%s B╬/2╬r) = %.0lf ∙ %s ∙ %.0lf / (%.1lf ∙ %.0lf╬/2╬r) = %.2lf mm"_cp, modulus,
            Line_Length(r, 0), Oli_Used_Figure(r.sheathing_spacing[0]).c_str(), r.force, r.sheathing_stiffness[0], r.width,
            r.u_fastener);
        st += Oli_Paragraph(file, "u╬\\G╬r = F H / (%s t B) = %.0lf ∙ %.0lf / (%.1lf ∙ %.1lf ∙ %.0lf) = %.2lf mm"_cp, g_name,
                            r.force, r.height, r.sheathing_g_modulus[0], r.sheathing_thickness[0], r.width, r.u_shear);
    }
    st += Oli_Paragraph(
        file, "u╬\\E╬r = (B + H╬/3╬r / B╬/2╬r) ∙ 2/3 F / (%s A╬\\r╬r) = (%.0lf + %.0lf╬/3╬r / %.0lf╬/2╬r) ∙ 2/3 ∙ %.0lf / (%.1lf ∙ %.1lf) = %.2lf mm"_cp,
        e_name, r.width, r.height, r.width, r.force, r.e_modulus, r.area, r.u_strain);
    st += Write_Bearing_Term(file, r, ultimate);
    // A panel that does not move has no stiffness to show.
    char stiffness[32];
    if (r.panel_stiffness == 0.0)
        std::snprintf(stiffness, sizeof stiffness, "%s", "---");
    else
        OLI_Format_Number(stiffness, sizeof stiffness, r.panel_stiffness, 2);
    st += Oli_Paragraph(file, "K╬\\d╬r = F / %s u = %s N/mm (Steifigkeit der Tafel)"_cp, "∑"_cp, stiffness);
    assert(std::isfinite(r.utilisation) && std::isfinite(r.u_total));
    if (!run.output.verdicts_stated)
        st += Oli_Paragraph(file, "%s u = u╬\\k╬r + u╬\\G╬r + u╬\\E╬r + u╬\\v╬r = %.2lf mm ⇒ Ausnutzung: ╬bU = %.2lf╬r"_cp, "∑"_cp,
                            r.u_total, r.utilisation);
    else if (r.utilisation <= MET_LIMIT)
        st += Oli_Paragraph(file, "%s u = u╬\\k╬r + u╬\\G╬r + u╬\\E╬r + u╬\\v╬r = %.2lf mm ⇒ Ausnutzung: ╬bU = %.2lf Nachweis erfüllt ╬r"_cp,
                            "∑"_cp, r.u_total, r.utilisation);
    else
        st += Oli_Paragraph(
            file, "%s u = u╬\\k╬r + u╬\\G╬r + u╬\\E╬r + u╬\\v╬r = %.2lf mm ⇒ Ausnutzung: ╬bU = %.2lf Nachweis nicht erfüllt !!!╬r"_cp,
            "∑"_cp, r.u_total, r.utilisation);
}

void Chapter_Header(const Panel_Record& panel, FILE* file, Status& st, int chapter, int g, int r) {
    const Analysis_Results& a = panel.results;
    switch (chapter) {
    case 0: Racking_Header(panel, file, st, a.racking[g][r]); break;
    case 1: Sill_Header(panel, file, st, a.sill[g][r]); break;
    case 2: Chord_Header(panel, file, st, a.chord[g][r]); break;
    case 3: Stud_Header(file, st, a.outer_studs[g][r]); break;
    case 4: Stud_Header(file, st, a.inner_studs[g][r]); break;
    case 5: Deformation_Header(panel, file, st, a.uls_deformation[g][r], true); break;
    default: Deformation_Header(panel, file, st, a.sls_deformation[g][r], false); break;
    }
}

void Chapter_Lines(Panel_Run_State& run, FILE* file, Status& st, int chapter, int g, int r) {
    const Analysis_Results& a = run.panel().results;
    switch (chapter) {
    case 0: Racking_Lines(run, file, st, a.racking[g][r], g, r); break;
    case 1: Sill_Lines(run, file, st, a.sill[g][r]); break;
    case 2: Chord_Lines(run, file, st, a.chord[g][r], g, r); break;
    case 3: Stud_Lines(run, file, st, a.outer_studs[g][r], true); break;
    case 4: Stud_Lines(run, file, st, a.inner_studs[g][r], false); break;
    case 5: Deformation_Lines(run, file, st, a.uls_deformation[g][r], true, g, r); break;
    default: Deformation_Lines(run, file, st, a.sls_deformation[g][r], false, g, r); break;
    }
}

bool Valid_Pair(const Governing_Pair& p) {
    return p.group >= 0 && p.group < PANEL_GROUPS && p.record >= 0 &&
           p.record < PANEL_GROUP_RECORDS;
}

// Whether a listed combination of the table has a horizontal load.
bool Has_Listed_Horizontal_Load(const Combination_Table& table) {
    for (const Combination_Group& g : table.groups) {
        if (!g.used) continue;
        for (const Combination_Record& r : g.records)
            if (r.used && !Combination_Is_Empty(r) && (r.f_v > 0.00001 || r.f_v < -0.00001)) return true;
    }
    return false;
}

// One check chapter (0 racking .. 6 deformation at serviceability).
void Write_Check_Chapter(Panel_Run_State& run, FILE* file, Status& st, int chapter) {
    const Panel_Check_Kind& kind = Panel_Check_Kinds[chapter];
    const bool characteristic = Characteristic_Mode(run.panel());
    // The design table was formed from the characteristic loads: its
    // chapters give the governing combination alone.
    const bool formed = characteristic && kind.table == CHECK_TABLE_DESIGN;
    const bool governing_only = Bit(run.panel(), PRINT_GOVERNING_ONLY) || formed;
    const Combination_Table& table =
        kind.table == CHECK_TABLE_SERVICE ? run.panel().service_table : run.panel().design_table;
    Governing_Pair gov = run.panel().results.governing[chapter];
    if (!Valid_Pair(gov)) gov = {0, 0};

    st += Oli_Heading(file, 2, "%s", kind.title);
    if (formed) {
        const Combination_Record& rec = table.groups[gov.group].records[gov.record];
        const char* formula = Format_Combination_Formula(run.panel(), gov.group, gov.record, 255);
        if (!kind.kmod)
            st += Oli_Paragraph(file, "Maßgebend: %s"_cp, formula);
        else
            st += Oli_Paragraph(file, "Maßgebend: %s ⇒ k╬\\mod╬r = %.3lf"_cp, formula,
                                kind.kmod(run.panel().results, gov.group, gov.record));
        st += Oli_Paragraph(
            file,
            "F╬\\v,d╬r = %.3lf kN, E╬\\d,l╬r = %.3lf kN/m, E╬\\d,r╬r = %.3lf kN/m, F╬\\d,Rand╬r = %.3lf kN, F╬\\d,innen╬r = %.3lf kN"_cp,
            rec.f_v, rec.e_left, rec.e_right, rec.values_a[0], rec.values_a[1]);
        // The checks of vertical forces take the combination part by part.
        if (kind.vertical_parts)
            st += Oli_Paragraph(
                file, "%s",
                "Vertikale Anteile veränderlicher Lastfälle jeder für sich nur, wo sie drücken (abhebende = 0); Lastfälle mit Horizontalkraft auch von rechts, an der Tafelmitte gespiegelt; maßgebend die größere Kraft"_cp);
    }
    // Entered combinations with a horizontal load: the checks of vertical
    // forces take it from both sides with the vertical loads as entered.
    if (!formed && kind.vertical_parts && Has_Listed_Horizontal_Load(table))
        st += Oli_Paragraph(file, "%s", Entered_Combinations_From_The_Right());
    // The head from the combination it heads: with one combination printed
    // (the governing one) before it; with every combination printed under
    // each one's heading, since the values of the head differ between
    // combinations (gamma_M of a seismic one) and an empty row has none.
    if (governing_only) Chapter_Header(run.panel(), file, st, chapter, gov.group, gov.record);

    const bool headings = !formed;
    auto one = [&](int g, int r) {
        const Combination_Group& group = table.groups[g];
        const Combination_Record& rec = group.records[r];
        if (!group.used || !rec.used || Combination_Is_Empty(rec)) return;
        if (headings) {
            // The number of the row in the combination table printed above.
            const int number = Listed_Combination_Number(table, g, r);
            if (Bit(run.panel(), PRINT_GOVERNING_ONLY))
                st += Oli_Heading(file, 3, "Maßgebende Lastkombination %d"_cp, number);
            else
                st += Oli_Heading(file, 3, "Lastkombination %d", number);
        }
        if (!governing_only) Chapter_Header(run.panel(), file, st, chapter, g, r);
        Chapter_Lines(run, file, st, chapter, g, r);
    };
    if (governing_only) {
        one(gov.group, gov.record);
    } else {
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) one(g, r);
    }
}

// ---- The document -----------------------------------------------------------------------

int Write_Contents(Panel_Run_State& run, FILE* file) {
    Status st;
    st += RWB_STDIO_FCT->Fprintf(file, "%s", "#CONTENTS\n");
    // Every page's head: a position without title file is named with the
    // directory it lies in, as the frame names it.
    st += RWB_STDIO_FCT->Fprintf(file, " %s", Position_Frame_Title(run).c_str());
    st += RWB_STDIO_FCT->Fprintf(file, "%s", " \n");
    return st.result;
}

// Today's date as "13.12.2026".
std::string Date_Text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// The name of a file without the directories before it: a calculation
// document names the annex file, not where one machine keeps it.
const char* File_Name_Only(const char* path) {
    if (!path) return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

// The editions of the design code in force and, where the program forms
// the combinations, of the code of the actions: DIN EN 1995-1-1:2010-12
// with DIN EN 1995-1-1/NA:2013-08 and DIN EN 1990:2010-12 with
// DIN EN 1990/NA:2010-12 under the German annex; the recommended values of
// EN 1995-1-1 and EN 1990 under the annex of recommended values; DIN
// 1052:2008-12 without an annex.
int Write_Code_Editions(const Panel_Record& panel, FILE* file) {
    Status st;
    const bool combinations = Characteristic_Mode(panel);
    if (!Vm_Annex_EC5) {
        st += Oli_Paragraph(file, "%s", "Bemessung nach DIN 1052:2008-12");
        return st.result;
    }
    if (Vm_Annex_EC5->variant != 0) {
        st += Oli_Paragraph(file, "%s", "Bemessung nach DIN EN 1995-1-1:2010-12 mit DIN EN 1995-1-1/NA:2013-08");
        if (combinations)
            st += Oli_Paragraph(
                file, "%s",
                "Teilsicherheitsbeiwerte γ╬\\F╬r und Kombinationsbeiwerte ψ der Einwirkungen nach DIN EN 1990:2010-12 mit DIN EN 1990/NA:2010-12"_cp);
    } else {
        st += Oli_Paragraph(file, "%s",
                            "Bemessung nach EN 1995-1-1:2004 + A1:2008 (DIN EN 1995-1-1:2010-12) mit den empfohlenen Werten");
        if (combinations)
            st += Oli_Paragraph(
                file, "%s",
                "Teilsicherheitsbeiwerte γ╬\\F╬r und Kombinationsbeiwerte ψ der Einwirkungen nach EN 1990:2002 + A1:2005 (DIN EN 1990:2010-12), empfohlene Werte"_cp);
    }
    return st.result;
}

// The partial factors of the materials that the checks below take, each
// under its own name (the frame's is that of the bottom chord, which the
// member checks use).
int Write_Partial_Factors(const Panel_Record& panel, FILE* file) {
    const char* clause = Vm_Annex_EC5 ? " (DIN EN 1995-1-1, 2.4.1, Tab. 2.3 mit NA)"_cp : "";
    // The connections' factor of the annex; under DIN 1052 the fastener
    // chapter gives the factor of the governing failure mode.
    char connections[64] = "";
    if (Vm_Annex_EC5)
        std::snprintf(connections, sizeof connections, ", Verbindungen %.2f", Vm_Annex_EC5->gamma_m_connections);
    // The simplified method takes its own factor: named where it is used.
    std::string simplified;
    const int sheets = panel.header.sheathing2_on ? 2 : 1;
    for (int s = 0; s < sheets; ++s) {
        const Vm_Result& r = panel.results.fastener_results[s][0];
        if (panel.sheathing_ints.verification_method[s] != 0 || !(r.gamma_m_pin > 0.0)) continue;
        if (Vm_Annex_EC5 && r.gamma_m_pin == Vm_Annex_EC5->gamma_m_connections) continue;
        char part[120];
        std::snprintf(part, sizeof part, "%s der Verbindungsmittel%s im vereinfachten Nachweis = %.2f",
                      simplified.empty() ? "" : ",", sheets == 2 ? (s == 0 ? " der Beplankung 1" : " der Beplankung 2") : "",
                      r.gamma_m_pin);
        simplified += part;
    }
    Status st;
    if (panel.header.sheathing2_on)
        st += Oli_Paragraph(
            file, "Teilsicherheitsbeiwerte %s╬\\M╬r%s: Rippen und Gurte %.2lf, Beplankung 1 %.2lf, Beplankung 2 %.2lf%s"_cp,
            "γ"_cp, clause, panel.gamma_m[2], panel.gamma_m[0], panel.gamma_m[1], connections);
    else
        st += Oli_Paragraph(file, "Teilsicherheitsbeiwerte %s╬\\M╬r%s: Rippen und Gurte %.2lf, Beplankung %.2lf%s"_cp,
                            "γ"_cp, clause, panel.gamma_m[2], panel.gamma_m[0], connections);
    if (!simplified.empty()) st += Oli_Paragraph(file, "%s╬\\M╬r%s"_cp, "γ"_cp, simplified.c_str());
    return st.result;
}

// The head of page 1: the program's version and the date, the design code
// with the annex file and its version in force, or the one line why the
// chosen annex is not in force and the parameter set used instead; and the
// annex the project asked for when it is not installed. A position without
// title file is named under the first line by its component and file
// number, its project file and the directory it lies in.
int Write_Document_Head(Panel_Run_State& run, FILE* file) {
    Status st;
    st += Oli_Paragraph(file, "Wandtafel Version %s, Ausgabe vom %s", Wt_Version(), Date_Text().c_str());
    if (!run.identity.project_directory.empty()) {
        char base[PROJECT_PATH_SIZE];
        std::snprintf(base, sizeof base, "%s_%02d", run.identity.component_name, run.identity.file_id);
        st += Oli_Paragraph(file, "%s, Projektdatei %s.inp (ohne Titeldatei %s.txt)", run.identity.position_title,
                            base, base);
        st += Oli_Paragraph(file, "Projektverzeichnis %s", run.identity.project_directory.c_str());
    }
    if (!Vm_Annex_EC5) {
        st += Oli_Paragraph(file, "%s", "Nachweise nach DIN 1052, kein nationaler Anhang in Kraft");
    } else if (NAD_Chosen_Annex_In_Force()) {
        st += Oli_Paragraph(file, "Nationaler Anhang: %s, Datei %s (NAD/Version %s)", NAD_Get_Document_Name(),
                            File_Name_Only(NAD_Get_File_In_Force()), NAD_Get_File_Version());
    } else {
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, NAD_Get_Not_In_Force_Reason());
        st += Oli_Paragraph(file, "Es gelten die %s", NAD_Get_Document_Name());
    }
    // The annex the project asked for, when another one stands in for it.
    if (Vm_Annex_EC5 && *NAD_Project_Missing_Annex_Notice())
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, NAD_Project_Missing_Annex_Notice());
    st += Write_Code_Editions(run.panel(), file);
    if (run.project_file.empty)
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, Panel_No_Verdict_Text(run, PANEL_NO_VERDICT_EMPTY_FILE));
    return st.result;
}

int Write_Remarks(const Panel_Record& panel, FILE* file) {
    const char* remarks = panel.remarks;
    if (!remarks || !remarks[0]) return 0;
    OliText_Set_Comment_Calls();
    Status st;
    st += OliText_Printf(file, "%s", "╬HVorbemerkungen\n"_cp);
    Comment_Write_Wrapped(file, panel.remarks);
    st += OliText_End(file);
    return st.result;
}

void Write_Plots(Panel_Run_State& run, FILE* file) {
    const Print_Settings& p = run.panel().print_settings;
    if (Bit(run.panel(), PRINT_PLOT_ELEVATION) && p.elevation_width > 1 && p.elevation_height > 1)
        Write_Elevation_Plot(run, file);
    if (Bit(run.panel(), PRINT_PLOT_LONGITUDINAL) && p.section_width > 1 && p.section_height > 1)
        Write_Longitudinal_Section_Plot(run, file);
    if (Bit(run.panel(), PRINT_PLOT_CROSS) && p.cross_width > 1 && p.cross_height > 1)
        Write_Cross_Section_Plot(run, file);
}

int Write_Anchor_Chapters(Panel_Record& panel, FILE* file) {
    Status st;
    if (Bit(panel, PRINT_ANCHORS_SLS)) st += Write_Anchor_Forces_SLS(panel, file);
    if (Bit(panel, PRINT_ANCHORS_ULS)) {
        if (Characteristic_Mode(panel)) {
            Empty_Combination_Table(&panel.equilibrium_table);
            Build_Equilibrium_Combinations(panel);
            if (panel.load_cases[5].active) Build_Equilibrium_Seismic_Combinations(panel);
            st += Write_Anchor_Forces_EQU(panel, file);
        } else {
            st += Write_Anchor_Forces_ULS(panel, file);
        }
    }
    return st.result;
}

// After a spacing or edge-distance problem, or for a panel narrower than
// H/4, the panel fails by that rule, whatever its utilisations: the
// summary gives the largest one and the rule. true when written.
// Without a loaded combination there is no utilisation to give.
bool Write_Spacing_Summary(const Panel_Record& panel, FILE* file, Status& st, double total, bool loaded) {
    const Spacing_Fault& fault = panel.results.spacing_fault;
    if (fault.code == 0 && !panel.results.width_fault) return false;
    std::string reasons;
    char reason[240];
    if (fault.code != 0) {
        Spacing_Fault_Text(fault, reason, sizeof reason);
        reasons = reason;
    }
    if (panel.results.width_fault) {
        Minimum_Width_Text(panel, reason, sizeof reason);
        reasons += (reasons.empty() ? "" : "; ") + std::string(reason);
    }
    char number[64] = "";
    assert(std::isfinite(total));
    OLI_Format_Number(number, sizeof number, total, 2);
    const std::string head = loaded ? "Maximale Ausnutzung aller Nachweise U╬\\max╬r = "_cp + std::string(number) + "; "
                                    : std::string("Keine Lastkombinationen; ");
    st += Oli_Paragraph_Keep(file, (head + reasons + " ⇒ ╬bNachweis nicht erfüllt╬r"_cp).c_str(), 0);
    return true;
}

int Write_Summary(Panel_Run_State& run, FILE* file, double total) {
    Status st;
    st += Oli_Heading(file, 1, "%s", "Zusammenfassung");
    const int reason = Panel_Verdict_Reason(run);
    // A damaged read gives no verdict at all; a spacing problem fails the
    // panel whatever its loads; without loads nothing is proved.
    // The read data stand behind a spacing fault too: it fails the panel.
    const bool whole_data = Panel_Verdict_Words_Allowed(run) != 0;
    if (whole_data && Write_Spacing_Summary(run.panel(), file, st, total, reason == PANEL_VERDICT_GIVEN)) {
        if (reason == PANEL_VERDICT_GIVEN && !Serviceability_Checked(run.panel()))
            st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
        return st.result;
    }
    if (reason != PANEL_VERDICT_GIVEN) {
        // No verdict, whatever the numbers say.
        const std::string text = "╬b"_cp + std::string(Panel_No_Verdict_Text(run, reason)) + "╬r"_cp;
        st += Oli_Paragraph_Keep(file, text.c_str(), 0);
        if (Get_Eccentricity_Flag(run))
            st += Oli_Paragraph(file, "%s", "╬bFehlerhafte Berechnung! Zu große Ausmitte der Lasten!╬r"_cp);
        return st.result;
    }
    char number[64];
    assert(std::isfinite(total));
    OLI_Format_Number(number, sizeof number, total, 2);
    const std::string head = "Maximale Ausnutzung aller Nachweise U╬\\max╬r = "_cp + std::string(number);
    // Without serviceability combinations only the checks made are met.
    const bool all_checks = Serviceability_Checked(run.panel());
    if (total > MET_LIMIT)
        st += Oli_Paragraph_Keep(file, (head + " > 1 ⇒ ╬bNachweis nicht erfüllt╬r"_cp).c_str(), 0);
    else if (all_checks)
        st += Oli_Paragraph_Keep(file, (head + " ≤ 1 ⇒ ╬bAlle Nachweise erfüllt╬r"_cp).c_str(), 1);
    else
        st += Oli_Paragraph_Keep(file, (head + " ≤ 1 ⇒ ╬bAlle geführten Nachweise erfüllt╬r"_cp).c_str(), 1);
    if (!all_checks) st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
    if (Get_Eccentricity_Flag(run))
        st += Oli_Paragraph(file, "%s", "╬bFehlerhafte Berechnung! Zu große Ausmitte der Lasten!╬r"_cp);
    return st.result;
}

// The rib layout the checks and the drawings use: count and bays.
int Write_Rib_Layout(const Panel_Record& panel, FILE* file) {
    char layout[160];
    Panel_Rib_Layout_Text(panel, layout, sizeof layout);
    return Oli_Paragraph(file, "Rippenachsen: %s", layout);
}

int System_Description(const Panel_Record& panel, FILE* file) {
    const Panel_Header& h = panel.header;
    Status st;
    st += Oli_Heading(file, 2, "%s", "Rippen (senkrecht), Gurte (waagerecht)");
    st += Oli_Paragraph(file, "%s", Service_Class_Text(panel.fastener_codes.rib_service_class));
    st += Oli_Paragraph(file, "Tafelbreite/-höhe = ╬b%.1f / %.1f cm╬r%s"_cp, h.panel_width, h.panel_height,
                  h.edges_shear_stiff ? ", Plattenränder allseitig schubsteif"_cp : "");
    if (h.inner_ribs_like_outer) {
        st += Write_Member(panel, file, "Rippen", h.rib_width, h.rib_material, h.rib_grade, true);
        st += Write_Orientation(file, h.rib_material, h.rib_orientation);
    } else {
        st += Write_Member(panel, file, "Rippen außen"_cp, h.rib_width, h.rib_material, h.rib_grade, false);
        st += Write_Orientation(file, h.rib_material, h.rib_orientation);
        st += Write_Member(panel, file, "Rippen innen", h.inner_rib_width, h.inner_rib_material, h.inner_rib_grade,
                     true);
        st += Write_Orientation(file, h.inner_rib_material, h.inner_rib_orientation);
    }
    st += Write_Rib_Layout(panel, file);
    const bool product = Vm_Is_I_Joist_Product(h.rib_material) ||
                         (!h.inner_ribs_like_outer && Vm_Is_I_Joist_Product(h.inner_rib_material));
    if (h.half_bearing && product)
        st += Oli_Paragraph(file, "%s",
                      "╬bEs ist halbe Lagerung gemäß Konstruktionsheft Steicoträger zu gewährleisten"_cp);
    if (h.chords_alike) {
        st += Write_Member(panel, file, "Gurte", h.chord_width, h.chord_material, h.chord_grade, false);
        st += Write_Orientation(file, h.chord_material, h.chord_orientation);
    } else {
        st += Write_Member(panel, file, "Gurt oben ", h.chord_width, h.chord_material, h.chord_grade, false);
        st += Write_Orientation(file, h.chord_material, h.chord_orientation);
        st += Write_Member(panel, file, "Gurt unten", h.bottom_chord_width, h.bottom_chord_material,
                     h.bottom_chord_grade, false);
        st += Write_Orientation(file, h.bottom_chord_material, h.bottom_chord_orientation);
    }
    if (h.overhang_left > 0 || h.overhang_right > 0)
        st += Oli_Paragraph(file, "Überstand links / rechts =  ╬b%.1f / %.1f cm╬r"_cp, h.overhang_left,
                      h.overhang_right);
    return st.result;
}

// No design combination with a load: the check chapters are left out.
bool Without_Combinations(const Panel_Record& panel) { return Panel_Loaded_Design_Combinations(panel) == 0; }

// ---- The output set of one preview -------------------------------------------
// The list and its plot files are written complete under their staging
// names (each file's name and ".wt~"); what was written is handed over in
// memory and laid out once for the viewer and the PDF (the files are not
// read back), which is written under its staging name too; then the staged
// files are synced and all are put in place together (output_set.h).
// When one of them fails, none is, and the files of the last preview stay.

// The one message of a set that could not be written: the file and why.
void Show_Failure(const std::string& file, int error, bool unfinished) {
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message("Die Druckliste kann nicht erzeugt werden!");
    const std::string line = File_Name_Text(file) + ": " + Atomic_Error_Text(error);
    Fill_Message(line.c_str());
    if (unfinished)
        Fill_Message("Die neuen Dateien werden beim nächsten Start an ihren Platz gebracht."_cp);
    else
        Fill_Message("Die Dateien der letzten Vorschau bleiben unverändert."_cp);
    Draw_Message();
}

// The files of one set: the list, the plot files (as far as written) and
// the PDF, each with its staging name.
struct Staged_Set {
    std::string list, staged_list, pdf, staged_pdf;
    std::vector<Staged_Plot> plots;
    // The component's plot files this set leaves as they are (drawings the
    // list was written without): its marker names them too.
    std::vector<std::string> absent;
    // The bytes of the list and the plots as written, by their staged names.
    std::vector<Oli_Written> written;
};

// The files a marker of this list may hold, each with its staged name.
std::vector<Output_Set_File> Set_Files(Panel_Run_State& run) {
    std::vector<Output_Set_File> files;
    for (const std::string& own : {std::string(run.identity.output_list_path), Oli_Pdf_Path(run.identity.output_list_path)})
        files.push_back({own, Atomic_Temp_Path(own), true});
    for (const char* suffix : {"01.SPF", "02.SPF", "03.SPF"}) {
        const std::string plot = std::string(run.identity.component_id) + suffix;
        files.push_back({plot, Output_Set_Shared_Staged_Path(run.identity.output_list_path, plot)});
    }
    return files;
}


// Writes the list and its plot files under their staging names; "" when
// both are complete, else the file that failed (and its errno), with
// nothing left behind.
std::string Stage_Output_Set(Panel_Run_State& run, double total, Staged_Set* set, int* error) {
    set->list = run.identity.output_list_path;
    set->staged_list = Atomic_Temp_Path(set->list);
    set->pdf = Oli_Pdf_Path(set->list.c_str());
    set->staged_pdf = Atomic_Temp_Path(set->pdf);
    *error = 0;
    // A set that a killed run left half in place is completed first.
    Recover_Output_Set(run);
    Show_Output_Set_Recovery(run);
    // What is written is kept in memory as well, so that the preview needs
    // not read it back; the files are synced once, when the set is put in
    // place (Finish_Output_Set), not while the user waits for page 1.
    Atomic_Keep_Copies(true);
    FILE* file = Atomic_Open(set->staged_list, "w");
    if (!file) {
        *error = Atomic_Last_Error();
        Atomic_Take_Copies();
        return set->list;
    }
    Plots_Begin_Set(run);
    const bool ok = Write_Output_Document(run, file, total) == 0;
    // Complete under its staging name also when only the directory's sync
    // failed. Each file's reason is the one its own write that failed was
    // given (the list's stream and each plot keep theirs), never an errno
    // that later calls left.
    const int committed = Atomic_Commit(file, set->staged_list, ok);
    for (Atomic_Copy& copy : Atomic_Take_Copies())
        set->written.push_back({copy.target, std::make_shared<const std::string>(std::move(copy.bytes))});
    const bool list_failed = committed == ATOMIC_FAILED || committed == ATOMIC_NOT_RENAMED;
    const int list_error = Atomic_Last_Error();
    const unsigned long list_order = Atomic_Last_Failure_Order();
    const Plot_Set_Fault plot_fault = Plots_Set_Fault(run);
    // The plots are written while the list is: of both, the one whose
    // write failed first is named (a full disk fails every write after it).
    const bool plot_first = list_order == 0 || (plot_fault.order != 0 && plot_fault.order < list_order);
    if (plot_fault.code != 0 && (!list_failed || plot_first)) {
        *error = plot_fault.error;
        Plots_Abandon_Set(run);
        std::remove(set->staged_list.c_str());
        return plot_fault.target;
    }
    if (list_failed) {
        Plots_Abandon_Set(run);
        *error = list_error;
        return set->list;
    }
    set->plots = Plots_Staged(run);
    Plots_Forget_Set(run);
    for (const Output_Set_File& f : Set_Files(run)) {
        bool staged = f.always;
        for (const Staged_Plot& p : set->plots) staged = staged || p.target == f.target;
        if (!staged) set->absent.push_back(f.target);
    }
    return std::string();
}

void Abandon_Output_Set(const Staged_Set& set) {
    for (const Staged_Plot& p : set.plots) std::remove(p.staged.c_str());
    std::remove(set.staged_pdf.c_str());
    std::remove(set.staged_list.c_str());
}

// What putting a staged set in place came to: in place, or the file that
// failed, the system's reason and whether the set is left half in place.
struct Set_Placed {
    bool done = false;  // the file work was done (by Place_Output_Set)
    bool in_place = false;
    std::string failed;
    int error = 0;
    bool unfinished = false;
};

// The file work of ending a staged set once its PDF was written
// (pdf_written) or could not be (the report names the file and the
// reason): puts all in place, or removes the staged files. Draws and says
// nothing, so that any thread may do it; each file is synced once.
Set_Placed Place_Output_Set(const Staged_Set& set, bool pdf_written, const Oli_Render_Report& report) {
    Set_Placed placed;
    placed.done = true;
    if (!pdf_written) {
        Abandon_Output_Set(set);
        // The PDF that could not be written, or the list that could not be read.
        const bool unread = report.error == 0 && report.code == OLI_READ_FILE;
        placed.failed = unread ? set.list : set.pdf;
        placed.error = report.error;
        return placed;
    }
    // The staged list and plots on the disk before any of them moves.
    std::vector<std::pair<std::string, std::string>> staged;  // target, staged
    for (const Staged_Plot& p : set.plots) staged.push_back({p.target, p.staged});
    staged.push_back({set.list, set.staged_list});
    for (const auto& [target, file] : staged) {
        if (const int error = Atomic_Sync_Path(file)) {
            Abandon_Output_Set(set);
            placed.failed = target;
            placed.error = error;
            return placed;
        }
    }
    // The plots, the PDF and last the list take their places.
    std::vector<Output_Set_File> files;
    for (const Staged_Plot& p : set.plots) files.push_back({p.target, p.staged});
    files.push_back({set.pdf, set.staged_pdf});
    files.push_back({set.list, set.staged_list});
    const int result =
        Output_Set_Commit(files, Output_Set_Marker_Path(set.list), &placed.failed, &placed.error, set.absent);
    placed.in_place = result == OUTPUT_SET_IN_PLACE;
    placed.unfinished = result == OUTPUT_SET_UNFINISHED;
    return placed;
}

// Says what Place_Output_Set found (a failure in one message); true when
// the set is in place.
bool Tell_Output_Set(const Set_Placed& placed) {
    if (placed.in_place) return true;
    Show_Failure(placed.failed, placed.error, placed.unfinished);
    return false;
}

// Ends a staged set once its PDF was written (pdf_written) or could not be
// (the report names the file and the reason): puts all in place, or removes
// the staged files; a failure is said in one message. true when in place.
bool Finish_Output_Set(const Staged_Set& set, bool pdf_written, const Oli_Render_Report& report) {
    return Tell_Output_Set(Place_Output_Set(set, pdf_written, report));
}

// The staged files of a set from the analysis the run keeps (one over every
// combination with every check, made now when the run keeps none);
// OUTPUT_LIST_WRITE_ERROR when a file could not be written (said in the
// message), the analysis's code when it failed, else 0.
int Begin_Output_Set(Panel_Run_State& run, Staged_Set* set) {
    if (!run.checks.all_asked) Analyse_Panel(run);
    const int code = run.checks.code;
    // A fastener spacing below the minimum, or a panel narrower than H/4,
    // is shown as a failed racking check in the list; every other code
    // leaves no list.
    if (code != 0 && code != PANEL_ERROR_SPACING && code != PANEL_ERROR_MIN_WIDTH) return code;
    int error = 0;
    const std::string failed = Stage_Output_Set(run, run.checks.total, set, &error);
    if (!failed.empty()) {
        Show_Failure(failed, error, false);
        return OUTPUT_LIST_WRITE_ERROR;
    }
    return 0;
}

// The preview of a staged set: read from its staging names, the PDF to its
// staging name, the set put in place after it.
Oli_Preview Preview_Of(const Staged_Set& set) {
    Oli_Preview preview;
    preview.list = set.staged_list;
    for (const Staged_Plot& p : set.plots) preview.plots.push_back(p.staged);
    preview.pdf = set.staged_pdf;
    preview.pdf_final = set.pdf;
    preview.written = set.written;
    // The file work may be done apart (the viewer's PDF worker does it):
    // the finish then says what it found, once.
    auto placed = std::make_shared<Set_Placed>();
    preview.place = [set, placed](bool written, const Oli_Render_Report& report) {
        *placed = Place_Output_Set(set, written, report);
    };
    preview.finish = [set, placed](bool written, const Oli_Render_Report& report) {
        const Set_Placed result = placed->done ? *placed : Place_Output_Set(set, written, report);
        *placed = Set_Placed();
        return Tell_Output_Set(result);
    };
    return preview;
}

}  // namespace

int Write_Output_Document(Panel_Run_State& run, FILE* file, double total) {
    // Every figure of the list in the C form, also those the chapter
    // writers format themselves, whatever the process locale is.
    C_Numeric_Scope c_numbers;
    const Panel_Header& h = run.panel().header;
    Status st;
    run.output.verdicts_stated = Panel_Verdict_Words_Allowed(run) != 0;
    Plot_Set_Colour_Groups(1);
    st += Oli_Begin_Document(file);
    Oli_Init_Headings(3, 2, 1);
    st += Write_Contents(run, file);
    st += Write_Document_Head(run, file);
    if (run.project_file.damaged) st += Oli_Paragraph(file, "%s\n", Project_File_Damage_Notice(run));
    st += Write_Remarks(run.panel(), file);

    st += Oli_Heading(file, 1, "%s", "Eingabedaten");
    st += System_Description(run.panel(), file);
    st += Write_Sheathing_And_Fasteners(run.panel(), file, 0, run.analysis.sheathing_class_entered[0]);
    if (h.sheathing2_on)
        st += Write_Sheathing_And_Fasteners(run.panel(), file, 1, run.analysis.sheathing_class_entered[1]);

    Clear_Eccentricity_Flag(run);
    if (Characteristic_Mode(run.panel()))
        st += Write_Characteristic_Force_Table(run.panel(), file);
    else
        st += Write_ULS_Combination_Table(run, file);
    st += Write_SLS_Combination_Table(run, file);

    Write_Plots(run, file);

    if (Vm_Annex_EC5) {
        st += Oli_Heading(file, 1, "Nachweise nach DIN EN 1995-1-1, %s", NAD_Get_Document_Name());
        if (Bit(run.panel(), PRINT_ANNEX_PARAMETERS)) {
            st += Oli_Paragraph(file, "%s", "   \n");
            st += NAD_Print_EC5_Table(file);
        }
    } else {
        st += Oli_Heading(file, 1, "%s", "Nachweise nach DIN 1052:2008");
    }
    st += Write_Partial_Factors(run.panel(), file);
    st += Write_Fastener_Capacities(run.panel(), file, 0);
    if (h.sheathing2_on) st += Write_Fastener_Capacities(run.panel(), file, 1);

    if (Without_Combinations(run.panel())) {
        // Nothing was checked: no chapters of zeros.
        st += Oli_Paragraph(file, "╬b%s╬r"_cp, Panel_No_Verdict_Text(run, PANEL_NO_VERDICT_NO_COMBINATIONS));
    } else {
        for (const Panel_Check_Kind& kind : Panel_Check_Kinds) {
            if (!kind.applies(run.panel())) continue;
            if (kind.table == CHECK_TABLE_SERVICE && !Serviceability_Checked(run.panel())) {
                // Said where its chapter would stand.
                st += Oli_Paragraph(file, "╬b%s╬r"_cp, SLS_NOT_CHECKED);
                continue;
            }
            Write_Check_Chapter(run, file, st, kind.code);
        }
        st += Write_Anchor_Chapters(run.panel(), file);
    }
    st += Write_Summary(run, file, total);
    st += Oli_Close_Bookmarks(file);
    st += Oli_End_Document(file);
    return st.result;
}

void Write_System_Description(const Panel_Record& panel, FILE* file) { System_Description(panel, file); }

int Write_Output_List(Panel_Run_State& run) {
    Analyse_Panel(run);
    return Write_Analysed_Output_List(run);
}

int Write_Analysed_Output_List(Panel_Run_State& run) {
    Staged_Set set;
    const int code = Begin_Output_Set(run, &set);
    if (code != 0) return code;
    // Read once, laid out once, its PDF written; then the set is put in place.
    Oli_Render_Report report;
    const Oli_Preview preview = Preview_Of(set);
    Oli_Printout* printout =
        Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, &report);
    const bool written =
        printout && Oli_Printout_Pdf(printout, set.staged_pdf.c_str(), &report) != OLI_RENDER_NO_OUTPUT;
    Oli_Printout_Free(printout);
    return Finish_Output_Set(set, written, report) ? 0 : OUTPUT_LIST_WRITE_ERROR;
}

int Stage_Output_Preview(Panel_Run_State& run, Oli_Preview* preview) {
    if (!preview) return OUTPUT_LIST_WRITE_ERROR;
    Analyse_Panel(run);
    Staged_Set set;
    const int code = Begin_Output_Set(run, &set);
    if (code != 0) return code;
    *preview = Preview_Of(set);
    return 0;
}

int Recover_Output_Set(Panel_Run_State& run) {
    run.output.recovery_result = Output_Set_Recover(Output_Set_Marker_Path(run.identity.output_list_path), Set_Files(run), &run.output.recovery_lost);
    return run.output.recovery_result;
}

void Show_Output_Set_Recovery(Panel_Run_State& run) {
    const int result = run.output.recovery_result;
    run.output.recovery_result = OUTPUT_SET_NO_MARKER;
    if (result != OUTPUT_SET_ROLLED_BACK && result != OUTPUT_SET_INCOMPLETE && result != OUTPUT_SET_DAMAGED) return;
    // The files as the user named them.
    const std::string marker = File_Name_Text(Output_Set_Marker_Path(run.identity.output_list_path));
    const std::string list = File_Name_Text(run.identity.output_list_path);
    Init_Message();
    Set_Message_Title("Ausgabe unvollständig"_cp);
    std::string line;
    if (result != OUTPUT_SET_DAMAGED)
        line = "Zur unterbrochenen Vorschau von " + list + " (Satzdatei " +
               marker + ") fehlt (gelöscht oder von einem anderen Programm ersetzt):"_cp;
    else if (!run.output.recovery_lost.empty())
        line = "Die Satzdatei " + marker + " der unterbrochenen Vorschau von " + list +
               " nennt nicht jede Datei des Satzes; es fehlt:";
    else
        line = "Die Satzdatei " + marker + " der unterbrochenen Vorschau von " + list +
               " ist beschädigt."_cp;
    Fill_Message(line.c_str());
    for (const std::string& lost : run.output.recovery_lost) Fill_Message(("   " + File_Name_Text(lost)).c_str());
    if (result == OUTPUT_SET_INCOMPLETE)
        Fill_Message("Ein Teil ihrer Dateien stand schon an seinem Platz; die übrigen wurden verworfen: die Ausgabe ist nicht vollständig."_cp);
    else
        Fill_Message("Keine ihrer Dateien wurde an ihren Platz gebracht; die Dateien der vorigen Vorschau bleiben unverändert."_cp);
    Fill_Message("Bitte die Vorschau neu erzeugen.");
    Draw_Message();
}
