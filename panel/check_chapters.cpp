// The chapters of the check kinds in the output list (check_chapters.h).
#include "panel/check_chapters.h"

#include "panel/chord_chapter.h"
#include "panel/deformation_chapter.h"
#include "panel/racking_chapter.h"
#include "panel/sill_chapter.h"
#include "panel/stud_chapter.h"
#include "platform/cp437.h"

namespace {

// The k_mod of entry [g][r] of the result array Array (a member of
// Analysis_Results).
template <auto Array>
double Kmod_Of(const Analysis_Results& a, int g, int r) {
    return (a.*Array)[g][r].kmod;
}

// CHECK-KIND: one chapter per kind, found by its code.
constexpr Panel_Check_Chapter Chapters[] = {
    {CHECK_RACKING, "Nachweis der Scheibenbeanspruchung", false, nullptr, Racking_Chapter_Head,
     Racking_Chapter_Lines},
    {CHECK_SILL, "Nachweis der Schwellenpressung", true, Kmod_Of<&Analysis_Results::sill>, Sill_Chapter_Head,
     Sill_Chapter_Lines},
    {CHECK_CHORD, "Nachweis des Druckgurtes", false, Kmod_Of<&Analysis_Results::chord>, Chord_Chapter_Head,
     Chord_Chapter_Lines},
    {CHECK_OUTER_STUDS, "Nachweis der vertikalen Randrippen (außen)"_cp, true,
     Kmod_Of<&Analysis_Results::outer_studs>, Outer_Stud_Chapter_Head, Outer_Stud_Chapter_Lines},
    {CHECK_INNER_STUDS, "Nachweis der vertikalen Rippen (innen)", true, Kmod_Of<&Analysis_Results::inner_studs>,
     Inner_Stud_Chapter_Head, Inner_Stud_Chapter_Lines},
    {CHECK_ULS_DEFORMATION, "Nachweis der Verformung im Grenzzustand der Tragfähigkeit"_cp, true, nullptr,
     ULS_Deformation_Chapter_Head, ULS_Deformation_Chapter_Lines},
    {CHECK_SLS_DEFORMATION, "Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit", true, nullptr,
     SLS_Deformation_Chapter_Head, SLS_Deformation_Chapter_Lines},
};

// Every code of the kinds' table (0 .. PANEL_CHECK_KINDS - 1) has exactly
// one chapter; no chapter of another code. (That each names its title,
// head and lines is a test's question, as for the kinds' rows.)
consteval bool Every_Kind_Has_Its_Chapter() {
    for (int code = 0; code < PANEL_CHECK_KINDS; ++code) {
        int found = 0;
        for (const Panel_Check_Chapter& c : Chapters) found += c.code == code;
        if (found != 1) return false;
    }
    for (const Panel_Check_Chapter& c : Chapters)
        if (c.code < 0 || c.code >= PANEL_CHECK_KINDS) return false;
    return true;
}
static_assert(Every_Kind_Has_Its_Chapter(),
              "CHECK-KIND: every check kind needs one chapter in the output list's table (check_chapters.cpp), "
              "found by its code");

}  // namespace

const Panel_Check_Chapter* Panel_Check_Chapter_Of(int code) {
    for (const Panel_Check_Chapter& c : Chapters)
        if (c.code == code) return &c;
    return nullptr;
}
