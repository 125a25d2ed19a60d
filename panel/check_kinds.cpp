// The table of the panel's check kinds (check_kinds.h).
#include "panel/check_kinds.h"

#include <cstring>

#include "panel/deformation.h"
#include "panel/member_checks.h"
#include "panel/racking.h"
#include "panel/run_state.h"
#include "platform/cp437.h"

namespace {

bool Always(const Panel_Record&) { return true; }

// The racking check writes the second sheathing's members only when the
// panel has one.
bool With_Second_Sheathing(const Panel_Record& panel) { return panel.header.sheathing2_on != 0; }

// A check's compute function into its entry [g][r] of the result array
// Array (a member of Analysis_Results); the emptying of count entries of a
// row from first on.
template <auto Array, auto Compute>
double Compute_Into(Panel_Run_State& run, int g, int r) {
    return Compute(run, g, r, &(run.panel().results.*Array)[g][r]);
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

// CHECK-KIND: one row per kind, in the order of its code.
constexpr Panel_Check_Kind Panel_Check_Kinds[PANEL_CHECK_KINDS] = {
    {CHECK_RACKING, "Scheibenbeanspruchung"_cp, CHECK_TABLE_DESIGN, true, Always,
     Compute_Into<RACKING, Compute_Racking_Utilisation>, Clear_Into<RACKING>, With_Second_Sheathing, true},
    {CHECK_SILL, "Schwellenpressung"_cp, CHECK_TABLE_DESIGN, false, Always, Compute_Into<SILL, Compute_Sill_Utilisation>,
     Clear_Into<SILL>, Always, false},
    {CHECK_CHORD, "Druckgurt"_cp, CHECK_TABLE_DESIGN, false, Always, Compute_Into<CHORD, Compute_Chord_Utilisation>,
     Clear_Into<CHORD>, Always, false},
    {CHECK_OUTER_STUDS, "Vertikale Rippen außen"_cp, CHECK_TABLE_DESIGN, false, Always,
     Compute_Into<OUTER, Compute_Outer_Stud_Utilisation>, Clear_Into<OUTER>, Always, false},
    {CHECK_INNER_STUDS, "Vertikale Rippen innen"_cp, CHECK_TABLE_DESIGN, false, Panel_Has_Inner_Ribs,
     Compute_Into<INNER, Compute_Inner_Stud_Utilisation>, Clear_Into<INNER>, Always, false},
    {CHECK_ULS_DEFORMATION, "Verformung Tragfähigkeit"_cp, CHECK_TABLE_DESIGN, false, Always,
     Compute_Into<ULS, Compute_ULS_Deformation>, Clear_Into<ULS>, Always, false},
    {CHECK_SLS_DEFORMATION, "Verformung Gebrauchstauglichkeit"_cp, CHECK_TABLE_SERVICE, false, Always,
     Compute_Into<SLS, Compute_SLS_Deformation>, Clear_Into<SLS>, Always, false},
};

namespace {

// Every row in its place: row i has code i. A kind added to the codes
// without its row leaves a row of zeros here. (Whether each row names every
// function is a test's question: the compiler with the sanitizers does not
// compare a function's address in a constant expression.)
consteval bool Every_Row_In_Place() {
    for (int i = 0; i < PANEL_CHECK_KINDS; ++i)
        if (Panel_Check_Kinds[i].code != i) return false;
    return true;
}
static_assert(Every_Row_In_Place(), "CHECK-KIND: every check kind needs its row in Panel_Check_Kinds, row i with code i");

}  // namespace

bool Panel_Check_Applies(const Panel_Record& panel, int check) {
    if (check < 0 || check >= PANEL_CHECK_KINDS) return true;
    return Panel_Check_Kinds[check].applies(panel);
}
