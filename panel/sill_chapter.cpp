// The sill-pressure check's chapter of the output list (sill_chapter.h).
#include "panel/sill_chapter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "panel/check_chapter.h"
#include "panel/member_checks.h"
#include "panel/panel_ribs.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {

// Under DIN 1052 k_c,90 and the overturning factor x_1 follow 8.7.5; under
// the annex k_c,90 follows EN 1995-1-1, 6.1.5, and x_1 does not apply. The
// clear distance l_1 of k_c,90 and the rule of the contact areas follow.
void Sill_Header(const Panel_Record& panel, FILE* file, List_Status& st, const Sill_Result& r) {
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

void Sill_Lines(Panel_Run_State& run, FILE* file, List_Status& st, const Sill_Result& r) {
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
    // for both ends, each over its own contact area: the rule in a line of
    // its own, the combination's figures in one.
    const char* which = r.counted_edge.formed ? (r.counted_edge.rib == 0 ? "der linken"_cp : "der rechten"_cp) : "der";
    st += Oli_Paragraph(
        file,
        "%s╬\\c,d╬r = ∑F╬\\c,d╬r / A╬\\ef╬r; ∑F╬\\c,d Rand╬r die größere Kraft beider Randrippen (%s Randrippe), für beide Ränder angesetzt"_cp,
        "σ"_cp, which);
    st += Oli_Paragraph(
        file, "∑F╬\\c,d Rand╬r = %.0lf N: %s╬\\c,d li╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r, %s╬\\c,d re╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp,
        r.force_edge, "σ"_cp, r.force_edge, r.area_left, r.stress_left, "σ"_cp, r.force_edge, r.area_right, r.stress_right);
    if (Panel_Has_Inner_Ribs(run.panel())) {
        // The stress of the inner rib after its force, in its line.
        char stress[96];
        std::snprintf(stress, sizeof stress, ", %s╬\\c,d innen╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp, "σ"_cp, r.force_inner,
                      r.area_inner, r.stress_inner);
        if (r.counted_inner.formed)
            Counted_Load_Lines(run.panel(), file, st, r.counted_inner, false, r.horizontal_force, "∑F╬\\c,d innen╬r"_cp,
                               stress);
        else
            st += Oli_Paragraph(file, "∑F╬\\c,d innen╬r = %.0lf N%s"_cp, r.force_inner, stress);
    }
    st += Oli_Paragraph(file, "U = max %s╬\\c,d╬r / (k╬\\c90╬r f╬\\c90d╬r) = max %s╬\\c,d╬r / (%.2lf ∙ %.2lf)"_cp, "σ"_cp,
                        "σ"_cp, r.kc90, r.fc90_d);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

}  // namespace

void Sill_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Sill_Header(panel, file, st, panel.results.sill[group][record]);
}

void Sill_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Sill_Lines(run, file, st, run.panel().results.sill[group][record]);
}
