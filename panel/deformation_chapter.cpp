// The chapters of the deformation checks in the output list (deformation_chapter.h).
#include "panel/deformation_chapter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "panel/check_chapter.h"
#include "panel/run_state.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

namespace {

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
void Slip_Modulus_Source(const Panel_Record& panel, FILE* file, List_Status& st, const Deformation_Result& r, int s) {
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
        // Each member's K under the name the mean over the lines uses.
        static const char* const k_names[4] = {"K╬\\Rand╬r"_cp, "K╬\\innen╬r"_cp, "K╬\\o╬r"_cp, "K╬\\u╬r"_cp};
        st += Oli_Paragraph(
            file, "%s%s: %s = √(%.0lf ∙ %.0lf) = %.1lf kg/m╬/3╬r%s, d = %.2lf mm ⇒ %s = %.1lf N/mm%s"_cp, prefix,
            alike ? "alle Rippen und Gurte" : Member_Names[m], rho, r1, r2, std::sqrt(r1 * r2), rho_mean,
            panel.sheathing_values.fastener_diameter[s], alike ? "K╬\\ser╬r"_cp : k_names[m], r.k_ser_member[s][m],
            Position_Label(panel, s).c_str());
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
void Slip_Modulus_Lines(const Panel_Record& panel, FILE* file, List_Status& st, const Deformation_Result& r, bool ultimate) {
    for (int s = 0; s < r.sheathings; ++s) {
        Slip_Modulus_Source(panel, file, st, r, s);
        char prefix[32] = "";
        if (r.sheathings == 2) std::snprintf(prefix, sizeof prefix, "Beplankung %d: ", s + 1);
        if (ultimate) {
            // In three lines: as one they would pass the writer's limit.
            st += Oli_Paragraph(file, "%s%s╬\\M╬r = (%s╬\\M,Beplankung╬r + %s╬\\M,Rippen╬r) / 2 = (%.2lf + %.2lf) / 2 = %.3lf"_cp,
                                prefix, "γ"_cp, "γ"_cp, "γ"_cp, r.gamma_sheathing_own[s], r.gamma_frame,
                                r.gamma_sheathing[s]);
            st += Oli_Paragraph(file, "%sK╬\\u,d╬r = 2/3 K╬\\ser╬r / %s╬\\M╬r = 2/3 ∙ %.1lf / %.3lf = %.1lf N/mm%s"_cp,
                                prefix, "γ"_cp, r.k_ser[s], r.gamma_sheathing[s], r.sheathing_stiffness[s],
                                Position_Label(panel, s).c_str());
            st += Oli_Paragraph(file, "%sG╬\\d╬r = G╬\\mean╬r / %s╬\\M╬r = %.0lf / %.3lf = %.1lf N/mm╬/2╬r, a╬\\v╬r = %s mm, t = %.1lf mm"_cp,
                                prefix, "γ"_cp, r.g_mean[s], r.gamma_sheathing[s], r.sheathing_g_modulus[s],
                                Oli_Used_Figure(r.sheathing_spacing[s]).c_str(), r.sheathing_thickness[s]);
        } else
            st += Oli_Paragraph(file, "%sK╬\\ser╬r = %.1lf N/mm%s, a╬\\v╬r = %s mm, G╬\\mean╬r = %.1lf N/mm╬/2╬r, t = %.1lf mm"_cp,
                                prefix, r.sheathing_stiffness[s], Position_Label(panel, s).c_str(), Oli_Used_Figure(r.sheathing_spacing[s]).c_str(),
                                r.sheathing_g_modulus[s], r.sheathing_thickness[s]);
    }
}

void Deformation_Header(const Panel_Record& panel, FILE* file, List_Status& st, const Deformation_Result& r, bool ultimate) {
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
// The rules in lines of their own (said once), the combination's figures
// in one.
int Write_Bearing_Term(FILE* file, const Deformation_Result& r, bool ultimate) {
    List_Status st;
    if (ultimate)
        st += Oli_Paragraph(
            file,
            "%s╬\\c90╬r = 2 ∑F╬\\c,d Rand╬r / (A╬\\ef li╬r + A╬\\ef re╬r) (aus dem Nachweis der Schwellenpressung, mit den vertikalen Lasten)"_cp,
            "σ"_cp);
    else
        st += Oli_Paragraph(
            file,
            "%s╬\\c90╬r = (H/B F) / ((A╬\\ef li╬r + A╬\\ef re╬r) / 2) (aus der Horizontalkraft allein; die vertikalen Lasten der Kombination sind hier nicht angesetzt)"_cp,
            "σ"_cp);
    const char* f_name = ultimate ? "f╬\\c90,d╬r"_cp : "f╬\\c90,k╬r"_cp;
    st += Oli_Paragraph(
        file,
        "u╬\\v╬r = 2 H/B ∙ %s╬\\c90╬r / (1.2 k╬\\c90╬r %s) ∙ 1 mm (Eindrückung der Schwelle: 1 mm bei %s╬\\c90╬r = 1.2 k╬\\c90╬r %s)"_cp,
        "σ"_cp, f_name, "σ"_cp, f_name);
    if (ultimate)
        st += Oli_Paragraph(file, "%s╬\\c90╬r = 2 ∙ %.0lf / (%.0lf + %.0lf) = %.2lf N/mm╬/2╬r"_cp, "σ"_cp, r.bearing_force,
                            r.bearing_area_left, r.bearing_area_right, r.bearing_stress);
    else
        st += Oli_Paragraph(file, "%s╬\\c90╬r = %.0lf / ((%.0lf + %.0lf) / 2) = %.2lf N/mm╬/2╬r"_cp, "σ"_cp, r.bearing_force,
                            r.bearing_area_left, r.bearing_area_right, r.bearing_stress);
    st += Oli_Paragraph(file, "u╬\\v╬r = 2 ∙ %.0lf/%.0lf ∙ %.2lf / (1.2 ∙ %.2lf ∙ %.2lf) ∙ 1 mm = %.2lf mm"_cp, r.height, r.width,
                        r.bearing_stress, r.kc90, r.bearing_strength, r.u_bearing);
    return st.result;
}

// The length of the fastener lines of sheathing s that the slip term takes:
// L = 2 B + n_h B + 2 H + n_v H.
double Line_Length(const Deformation_Result& r, int s) {
    return 2.0 * r.width + r.joints_h[s] * r.width + 2.0 * r.height + r.joints_v[s] * r.height;
}

void Deformation_Lines(Panel_Run_State& run, FILE* file, List_Status& st, const Deformation_Result& r, bool ultimate,
                       int group, int rec) {
    const char* modulus = ultimate ? "K╬\\u,d╬r"_cp : "K╬\\ser╬r"_cp;
    const char* g_name = ultimate ? "G╬\\d╬r"_cp : "G╬\\mean╬r"_cp;
    const char* e_name = ultimate ? "E╬\\d╬r"_cp : "E╬\\0,mean╬r"_cp;
    // The combination's horizontal force with its sign, then its amount.
    const Combination_Table& table = ultimate ? run.panel().design_table : run.panel().service_table;
    const char* f_name = ultimate ? "F╬\\v,d╬r"_cp : "F╬\\v╬r"_cp;
    // The combination's force leads the line of the slip term, the panel's
    // stiffness follows the shear term (a panel that does not move has no
    // stiffness to show); the rules stand once above their figures.
    char stiffness[32];
    if (r.panel_stiffness == 0.0)
        std::snprintf(stiffness, sizeof stiffness, "%s", "---");
    else
        OLI_Format_Number(stiffness, sizeof stiffness, r.panel_stiffness, 2);
    char stiff[96];
    std::snprintf(stiff, sizeof stiff, "K╬\\d╬r = F / %s u = %s N/mm"_cp, "∑"_cp, stiffness);
    char force[96];
    if (ultimate && Characteristic_Mode(run.panel()))  // the head states F_v,d of the governing combination
        std::snprintf(force, sizeof force, "F = |%s| = %.0lf N"_cp, f_name, r.force);
    else
        std::snprintf(force, sizeof force, "%s = %.0lf N, F = |%s| = %.0lf N"_cp, f_name,
                      table.groups[group].records[rec].f_v * 1000.0, f_name, r.force);
    st += Oli_Paragraph(file, "u╬\\E╬r = (B + H╬/3╬r / B╬/2╬r) ∙ 2/3 F / (%s A╬\\r╬r), K╬\\d╬r = F / %s u (Steifigkeit der Tafel)"_cp,
                        e_name, "∑"_cp);
    if (r.sheathings == 2) {
        for (int s = 0; s < 2; ++s)
            st += Oli_Paragraph(file, "L╬\\%d╬r = 2 B + n╬\\h╬r B + 2 H + n╬\\v╬r H = 2 ∙ %.0lf + %.0lf ∙ %.0lf + 2 ∙ %.0lf + %.0lf ∙ %.0lf = %.0lf mm (Verbindungslinien der Beplankung %d)"_cp,
                                s + 1, r.width, r.joints_h[s], r.width, r.height, r.joints_v[s], r.height,
                                Line_Length(r, s), s + 1);
        // The figures of both springs as the sheathing lines above give them.
        st += Oli_Paragraph(file, "%s, %s"_cp, force, stiff);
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
        // The terms' rules in a line of their own (said once), the
        // combination's figures in one.
        st += Oli_Paragraph(file, "u╬\\k╬r = L a╬\\v╬r F / (%s B╬/2╬r), u╬\\G╬r = F H / (%s t B)"_cp, modulus, g_name);
        st += Oli_Paragraph(file, "%s, u╬\\k╬r = %.0lf ∙ %s ∙ %.0lf / (%.1lf ∙ %.0lf╬/2╬r) = %.2lf mm"_cp, force, Line_Length(r, 0),
                            Oli_Used_Figure(r.sheathing_spacing[0]).c_str(), r.force, r.sheathing_stiffness[0], r.width,
                            r.u_fastener);
        st += Oli_Paragraph(file, "u╬\\G╬r = %.0lf ∙ %.0lf / (%.1lf ∙ %.1lf ∙ %.0lf) = %.2lf mm, %s"_cp, r.force, r.height,
                            r.sheathing_g_modulus[0], r.sheathing_thickness[0], r.width, r.u_shear, stiff);
    }
    st += Oli_Paragraph(file, "u╬\\E╬r = (%.0lf + %.0lf╬/3╬r / %.0lf╬/2╬r) ∙ 2/3 ∙ %.0lf / (%.1lf ∙ %.1lf) = %.2lf mm"_cp, r.width,
                        r.height, r.width, r.force, r.e_modulus, r.area, r.u_strain);
    st += Write_Bearing_Term(file, r, ultimate);
    assert(std::isfinite(r.utilisation) && std::isfinite(r.u_total));
    st += Oli_Paragraph(file, "%s u = u╬\\k╬r + u╬\\G╬r + u╬\\E╬r + u╬\\v╬r = %.2lf mm ⇒ Ausnutzung: ╬bU = %.2lf%s"_cp, "∑"_cp,
                        r.u_total, r.utilisation, Utilisation_Verdict(run, r.utilisation));
}

}  // namespace

void ULS_Deformation_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Deformation_Header(panel, file, st, panel.results.uls_deformation[group][record], true);
}

void SLS_Deformation_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Deformation_Header(panel, file, st, panel.results.sls_deformation[group][record], false);
}

void ULS_Deformation_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Deformation_Lines(run, file, st, run.panel().results.uls_deformation[group][record], true, group, record);
}

void SLS_Deformation_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Deformation_Lines(run, file, st, run.panel().results.sls_deformation[group][record], false, group, record);
}
