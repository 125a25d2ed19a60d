// What the output list's check chapters share: the status of the writes,
// the limit of a met check, the utilisation line with its verdict, the
// E_0,05 and buckling lines of the chord and the studs, and the loads a
// check of vertical forces counted on one rib. Each kind's chapter writer
// (its head and its lines) lies in a file of its own and is reached
// through its kind's row of the list's chapter table (check_chapters.h).
#pragma once

#include <cstdio>

#include "output/olipara.h"
#include "panel/paneldata.h"
#include "platform/cp437.h"

struct Panel_Run_State;

// Collects the results of the writes: any negative one marks the list failed.
struct List_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

// A check is met up to this utilisation; the summary uses the same limit.
inline constexpr double MET_LIMIT = 1.001;

// The panel's loads were entered characteristic (input_mode 1): the
// program formed the design combinations.
bool Characteristic_Mode(const Panel_Record& panel);

// The verdict that closes a utilisation line after "U = <u>": with the
// bold ended; none where the list states no verdicts
// (run.output.verdicts_stated).
const char* Utilisation_Verdict(const Panel_Run_State& run, double u);

// "⇒ Ausnutzung: U = <u>" with its verdict; u finite.
int Write_Utilisation_Line(Panel_Run_State& run, FILE* file, double u);

// E_0,05 of the buckling factor with its source: the grade's E_0,mean by
// the catalogue's ratio (2/3 for softwood and LVL, 5/6 for the others), not
// a table value of the product standard; or a product's own value
// (e0_mean 0).
int Write_E005_Line(FILE* file, double e005, double e0_mean);

// "k = ..., k_c = ..., β_c = ..., λ_rel,c = ..., λ = ..." of the chord and the studs.
template <class Result>
int Write_Buckling_Line(FILE* file, const Result& r) {
    return Oli_Paragraph(
        file, "k = %.3lf, k╬\\c╬r = %.3lf, %s╬\\c╬r = %.3lf, %s╬\\rel,c╬r = %.4lf, %s = %.2lf"_cp,
        r.k_inst, r.kc, "β"_cp, r.beta_c, "λ"_cp, r.rel_slenderness, "λ"_cp, r.slenderness);
}

// The loads a check of vertical forces counted on one rib, the chord model
// that carried the line load to it and the sum: what the force printed
// after them is made of. edge: an end rib (with the racking term f_v, the
// combination's horizontal force), else the inner rib of the largest
// force. symbol: the force's name in the chapter ("∑F╬\\c,d Rand╬r" ...).
// tail: written after the sum in its line (", ... = ..."; "" none).
// Nothing when the load was not formed.
void Counted_Load_Lines(const Panel_Record& panel, FILE* file, List_Status& st, const Counted_Rib_Load& c, bool edge,
                        double f_v, const char* symbol, const char* tail = "");
