// The table of the panel's check kinds (check_kinds.h).
#include "panel/check_kinds.h"

#include <cstring>

#include "panel/chord_chapter.h"
#include "panel/deformation.h"
#include "panel/deformation_chapter.h"
#include "panel/member_checks.h"
#include "panel/racking.h"
#include "panel/racking_chapter.h"
#include "panel/run_state.h"
#include "panel/sill_chapter.h"
#include "panel/stud_chapter.h"
#include "platform/cp437.h"

namespace {

bool Always(const Panel_Record&) { return true; }

// A check's compute function into its entry [g][r] of the result array
// Array (a member of Analysis_Results); the entries' k_mod; the emptying
// of count entries of a row from first on.
template <auto Array, auto Compute>
double Compute_Into(Panel_Run_State& run, int g, int r) {
    return Compute(run, g, r, &(run.panel().results.*Array)[g][r]);
}
template <auto Array>
double Kmod_Of(const Analysis_Results& a, int g, int r) {
    return (a.*Array)[g][r].kmod;
}
template <auto Array>
void Clear_Into(Analysis_Results& a, int g, int first, int count) {
    auto& row = (a.*Array)[g];
    std::memset(static_cast<void*>(&row[first]), 0, sizeof row[0] * static_cast<std::size_t>(count));
}

constexpr auto RACKING = &Analysis_Results::racking;
constexpr auto SILL = &Analysis_Results::sill;
constexpr auto CHORD = &Analysis_Results::chord;
constexpr auto OUTER = &Analysis_Results::outer_studs;
constexpr auto INNER = &Analysis_Results::inner_studs;
constexpr auto ULS = &Analysis_Results::uls_deformation;
constexpr auto SLS = &Analysis_Results::sls_deformation;

}  // namespace

const Panel_Check_Kind Panel_Check_Kinds[PANEL_CHECK_KINDS] = {
    {CHECK_RACKING, "Scheibenbeanspruchung"_cp, "Nachweis der Scheibenbeanspruchung", CHECK_TABLE_DESIGN, false,
     true, Always, Compute_Into<RACKING, Compute_Racking_Utilisation>, nullptr, Clear_Into<RACKING>,
     Racking_Chapter_Head, Racking_Chapter_Lines, true},
    {CHECK_SILL, "Schwellenpressung"_cp, "Nachweis der Schwellenpressung", CHECK_TABLE_DESIGN, true, false, Always,
     Compute_Into<SILL, Compute_Sill_Utilisation>, Kmod_Of<SILL>, Clear_Into<SILL>, Sill_Chapter_Head,
     Sill_Chapter_Lines, false},
    {CHECK_CHORD, "Druckgurt"_cp, "Nachweis des Druckgurtes", CHECK_TABLE_DESIGN, false, false, Always,
     Compute_Into<CHORD, Compute_Chord_Utilisation>, Kmod_Of<CHORD>, Clear_Into<CHORD>, Chord_Chapter_Head,
     Chord_Chapter_Lines, false},
    {CHECK_OUTER_STUDS, "Vertikale Rippen außen"_cp, "Nachweis der vertikalen Randrippen (außen)"_cp,
     CHECK_TABLE_DESIGN, true, false, Always, Compute_Into<OUTER, Compute_Outer_Stud_Utilisation>, Kmod_Of<OUTER>,
     Clear_Into<OUTER>, Outer_Stud_Chapter_Head, Outer_Stud_Chapter_Lines, false},
    {CHECK_INNER_STUDS, "Vertikale Rippen innen"_cp, "Nachweis der vertikalen Rippen (innen)", CHECK_TABLE_DESIGN,
     true, false, Panel_Has_Inner_Ribs, Compute_Into<INNER, Compute_Inner_Stud_Utilisation>, Kmod_Of<INNER>,
     Clear_Into<INNER>, Inner_Stud_Chapter_Head, Inner_Stud_Chapter_Lines, false},
    {CHECK_ULS_DEFORMATION, "Verformung Tragfähigkeit"_cp,
     "Nachweis der Verformung im Grenzzustand der Tragfähigkeit"_cp, CHECK_TABLE_DESIGN, true, false, Always,
     Compute_Into<ULS, Compute_ULS_Deformation>, nullptr, Clear_Into<ULS>, ULS_Deformation_Chapter_Head,
     ULS_Deformation_Chapter_Lines, false},
    {CHECK_SLS_DEFORMATION, "Verformung Gebrauchstauglichkeit"_cp,
     "Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit", CHECK_TABLE_SERVICE, true, false, Always,
     Compute_Into<SLS, Compute_SLS_Deformation>, nullptr, Clear_Into<SLS>, SLS_Deformation_Chapter_Head,
     SLS_Deformation_Chapter_Lines, false},
};

bool Panel_Check_Applies(const Panel_Record& panel, int check) {
    if (check < 0 || check >= PANEL_CHECK_KINDS) return true;
    return Panel_Check_Kinds[check].applies(panel);
}
