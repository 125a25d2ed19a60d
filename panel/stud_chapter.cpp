// The chapters of the stud checks in the output list (stud_chapter.h).
#include "panel/stud_chapter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "output/olipara.h"
#include "output/oliwrite.h"
#include "panel/check_chapter.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {

void Stud_Header(FILE* file, List_Status& st, const Stud_Result& r) {
    st += Write_E005_Line(file, r.e005, r.e0_mean);
    st += Oli_Paragraph(
        file, "f╬\\c0k╬r = %.1lf N/mm╬/2╬r, h = H = %s cm, i╬\\r╬r = %.1lf mm, A = %.0lf mm╬/2╬r"_cp,
        r.fc0_k / 1000.0, Oli_Used_Figure(r.buckling_length / 10.0).c_str(), r.radius, r.area);
    st += Write_Buckling_Line(file, r);
}

void Stud_Lines(Panel_Run_State& run, FILE* file, List_Status& st, const Stud_Result& r, bool edge) {
    // The design strength and the rules in a line of their own (said once
    // for a duration class); the stress and its utilisation's figures in
    // a line after the force.
    st += Oli_Paragraph(
        file, "f╬\\c0d╬r = k╬\\mod╬r f╬\\c0k╬r / %s╬\\M╬r = %.3lf ∙ %.1lf / %.2lf = %.2lf N/mm╬/2╬r, ╬b%s╬\\c╬r╬b = ∑F╬\\c,d╬r / A, U = %s╬\\c╬r / (k╬\\c╬r f╬\\c0d╬r)"_cp,
        "γ"_cp, r.kmod, r.fc0_k / 1000.0, r.gamma_m, r.fc0_d, "σ"_cp, "σ"_cp);
    char stress[128];
    std::snprintf(stress, sizeof stress, "%s╬\\c╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r, U = %.2lf / (%.3lf ∙ %.2lf)"_cp, "σ"_cp,
                  r.force, r.area, r.stress, r.stress, r.kc, r.fc0_d);
    // The inner rib's sum is short: its stress follows in its line (the
    // utilisation's figures stand in the rule above and the stress).
    char inner_stress[96];
    std::snprintf(inner_stress, sizeof inner_stress, ", %s╬\\c╬r = %.0lf / %.0lf = %.2lf N/mm╬/2╬r"_cp, "σ"_cp, r.force, r.area,
                  r.stress);
    const std::string tail = inner_stress;
    const bool joined = !edge && r.counted.formed;
    Counted_Load_Lines(run.panel(), file, st, r.counted, edge, r.horizontal_force, "∑F╬\\c,d╬r"_cp,
                       joined ? tail.c_str() : "");
    if (!joined) st += Oli_Paragraph(file, "∑F╬\\c,d╬r = %.0lf N: %s"_cp, r.force, stress);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

}  // namespace

void Outer_Stud_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Stud_Header(file, st, panel.results.outer_studs[group][record]);
}

void Inner_Stud_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Stud_Header(file, st, panel.results.inner_studs[group][record]);
}

void Outer_Stud_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Stud_Lines(run, file, st, run.panel().results.outer_studs[group][record], true);
}

void Inner_Stud_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Stud_Lines(run, file, st, run.panel().results.inner_studs[group][record], false);
}
