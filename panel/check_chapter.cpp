// What the check chapters of the output list share (check_chapter.h).
#include "panel/check_chapter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>

#include "output/oliwrite.h"
#include "panel/run_state.h"

bool Characteristic_Mode(const Panel_Record& panel) { return panel.input_mode == 1; }

const char* Utilisation_Verdict(const Panel_Run_State& run, double u) {
    if (!run.output.verdicts_stated) return "╬r"_cp;
    return u <= MET_LIMIT ? " Nachweis erfüllt ╬r"_cp : " Nachweis nicht erfüllt !!!╬r"_cp;
}

int Write_Utilisation_Line(Panel_Run_State& run, FILE* file, double u) {
    assert(std::isfinite(u));  // "nan" would read as "nicht erfüllt", "inf" as a number
    return Oli_Paragraph(file, "⇒ Ausnutzung: ╬bU = %.2lf%s"_cp, u, Utilisation_Verdict(run, u));
}

namespace {

// A_T of a rib: the support forces of the continuous chord under each
// stretch of a line load changing sign that presses at this rib, summed,
// with the stretches named. A stretch lifting elsewhere may press here
// through the continuity of the chord; it counts here.
void Stretch_Lines(FILE* file, List_Status& st, const Counted_Rib_Load& c) {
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

}  // namespace

void Counted_Load_Lines(const Panel_Record& panel, FILE* file, List_Status& st, const Counted_Rib_Load& c, bool edge,
                        double f_v, const char* symbol, const char* tail) {
    if (!c.formed) return;
    const Panel_Header& h = panel.header;
    char rib[64];
    if (edge)
        std::snprintf(rib, sizeof rib, "%s", c.rib == 0 ? "linken Randrippe" : "rechten Randrippe");
    else
        std::snprintf(rib, sizeof rib, "Innenrippe %d von links (größte Kraft)"_cp, c.rib + 1);
    // The side the horizontal force comes from: as entered from the left
    // when F_v,d > 0, from the right when F_v,d < 0; mirrored the other.
    const bool from_right = c.mirrored ? !(f_v < 0.0) : f_v < 0.0;
    char side[160] = "";
    if (c.sides >= 2)
        std::snprintf(side, sizeof side, ", Lastfälle mit Horizontalkraft von %s (%s) maßgebend"_cp,
                      from_right ? "rechts" : "links", c.mirrored ? "gespiegelt" : "wie eingegeben");
    const char* point = edge ? "F╬\\Rand╬r"_cp : "F╬\\innen╬r"_cp;
    // The chord continuous over the ribs: its support force at the rib is
    // linear in the line loads at both ends. Where the loads are counted
    // stands in a line of its own (said once while it stays the same); the
    // loads themselves stand in the figures of the support force.
    const double l = c.span / 1000.0;
    const bool linear = std::fabs(c.q_left - c.q_right) >= 0.0005;
    st += Oli_Paragraph(file, "Gezählt auf der %s%s (Gurt als Durchlaufträger über %d Rippen, Rippenachsen s. o.%s):"_cp, rib,
                        side, c.ribs, linear ? "; Linienlast linear über die Tafelbreite"_cp : "");
    if (linear)
        st += Oli_Paragraph(
            file,
            "A╬\\q╬r = (c╬\\l╬r q╬\\l╬r + c╬\\r╬r q╬\\r╬r) l = (%.4lf ∙ %.3lf + %.4lf ∙ %.3lf) kN/m ∙ %.3lf m = %.3lf kN"_cp,
            c.c_left, c.q_left, c.c_right, c.q_right, l, c.line_force);
    else
        st += Oli_Paragraph(file, "A╬\\q╬r = c q l = %.4lf ∙ %.3lf kN/m ∙ %.3lf m = %.3lf kN"_cp, c.c_left + c.c_right, c.q_left, l,
                            c.line_force);
    const bool dropped = std::fabs(c.point_dropped) >= 0.0005 || std::fabs(c.q_left_dropped) >= 0.0005 ||
                         std::fabs(c.q_right_dropped) >= 0.0005;
    if (dropped)
        st += Oli_Paragraph(
            file, "Nicht gezählt (veränderliche Anteile, hier abhebend): %s = %.3lf kN, q╬\\l╬r = %.3lf kN/m, q╬\\r╬r = %.3lf kN/m"_cp,
            point, c.point_dropped, c.q_left_dropped, c.q_right_dropped);
    char stretch[96] = "";
    char stretch_value[48] = "";
    if (std::fabs(c.stretch_force) >= 0.0005) {
        std::snprintf(stretch, sizeof stretch, "%s", " + A╬\\T╬r"_cp);
        std::snprintf(stretch_value, sizeof stretch_value, " + %.3lf", c.stretch_force);
        Stretch_Lines(file, st, c);
    }
    if (!edge) {
        st += Oli_Paragraph(file, "%s = %s + A╬\\q╬r%s = %.3lf + %.3lf%s = %.3lf kN%s"_cp, symbol, point, stretch, c.point_load,
                            c.line_force, stretch_value, c.force, tail);
        return;
    }
    char factor[48] = "";
    char factor_value[48] = "";
    if (c.racking_factor != 1.0) {
        std::snprintf(factor, sizeof factor, "%s", "x╬\\1╬r "_cp);
        std::snprintf(factor_value, sizeof factor_value, "%.2lf ∙ "_cp, c.racking_factor);
    }
    st += Oli_Paragraph(file, "%s = %s + A╬\\q╬r%s + %sH/B |F╬\\v,d╬r| = %.3lf + %.3lf%s + %s%.0lf/%.0lf ∙ %.3lf = %.3lf kN%s"_cp,
                        symbol, point, stretch, factor, c.point_load, c.line_force, stretch_value, factor_value,
                        h.panel_height * 10.0, h.panel_width * 10.0, std::fabs(f_v), c.force, tail);
}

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
