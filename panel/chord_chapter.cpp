// The compression-chord check's chapter of the output list (chord_chapter.h).
#include "panel/chord_chapter.h"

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

void Chord_Header(const Panel_Record& panel, FILE* file, List_Status& st, const Chord_Result& r) {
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

void Chord_Lines(Panel_Run_State& run, FILE* file, List_Status& st, const Chord_Result& r, int group, int rec) {
    // The design strength in a line of its own (said once for a duration
    // class); the combination's force (entered design loads: with its sign;
    // characteristic loads: the chapter's head states it), the stress and
    // its utilisation in one.
    st += Oli_Paragraph(
        file, "f╬\\c0d╬r = k╬\\mod╬r f╬\\c0k╬r / %s╬\\M╬r = %.3lf ∙ %.1lf / %.2lf = %.2lf N/mm╬/2╬r, U = %s╬\\c0,d╬r / (k╬\\c╬r f╬\\c0d╬r)"_cp,
        "γ"_cp, r.kmod, r.fc0_k / 1000.0, r.gamma_m, r.fc0_d, "σ"_cp);
    char entered[48] = "";
    if (!Characteristic_Mode(run.panel()))
        std::snprintf(entered, sizeof entered, "F╬\\v,d╬r = %.0lf N, "_cp,
                      run.panel().design_table.groups[group].records[rec].f_v * 1000.0);
    st += Oli_Paragraph(
        file,
        "%sF╬\\c,d╬r = |F╬\\v,d╬r| = %.0lf N, ╬b%s╬\\c0,d╬r╬b = F╬\\c,d╬r / A = %.2lf N/mm╬/2╬r, U = %.2lf / (%.3lf ∙ %.2lf)"_cp,
        entered, r.force, "σ"_cp, r.stress, r.stress, r.kc, r.fc0_d);
    st += Write_Utilisation_Line(run, file, r.utilisation);
}

}  // namespace

void Chord_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record) {
    Chord_Header(panel, file, st, panel.results.chord[group][record]);
}

void Chord_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record) {
    Chord_Lines(run, file, st, run.panel().results.chord[group][record], group, record);
}
