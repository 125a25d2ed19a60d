// The EN 1990 editor page: pictures of the factor tables with the number
// fields of NAD_EC0_Params laid over their rows.
#include "annex/nad_edit_ec0.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "annex/nad_apprules.h"
#include "annex/nad_edit_frame.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rwbenv.h"

namespace {

constexpr int kPitch = 22;
constexpr int kGammaSup = 262, kGammaInf = 321;
constexpr int kPsi0 = 231, kPsi1 = 281, kPsi2 = 331, kPsi2Seismic = 381;
constexpr const char* kGammaFormat = "%5.2f";
constexpr const char* kPsiFormat = "%4.2f";
constexpr int kFirstTop = 14;

int Editable = 0;
int Building_Open = 1;
int Bridge_Open = 1;
int Box_Enabled = 1;
int Header_Colour = 0;

std::string Picture(const char* name) { return std::string("NAD") + RWB_PATH_SEP + name; }

double* Slot(NAD_EC0_Params* part, int slot) { return &part->values[slot - 1]; }

void Picture_Box(int area, const char* name, int x1, int y1, int x2, int y2) {
    Area_Add_Bitmap(area, Picture(name).c_str(), x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
}

void Gamma_Row(int area, NAD_EC0_Params* part, int y, int sup_slot, int inf_slot) {
    NAD_Frame_Number(area, kGammaSup, y, Slot(part, sup_slot), kGammaFormat, &Editable, NAD_EC0_Value_Kind(sup_slot));
    NAD_Frame_Number(area, kGammaInf, y, Slot(part, inf_slot), kGammaFormat, &Editable, NAD_EC0_Value_Kind(inf_slot));
}

void Building_Gamma(int area, NAD_EC0_Params* part, int situation, int row, int y) {
    Gamma_Row(area, part, y, NAD_EC0_Building_Gamma(situation, row, 0), NAD_EC0_Building_Gamma(situation, row, 1));
}

void Bridge_Gamma(int area, NAD_EC0_Params* part, int situation, int row, int y) {
    Gamma_Row(area, part, y, NAD_EC0_Bridge_Gamma(situation, row, 0), NAD_EC0_Bridge_Gamma(situation, row, 1));
}

void Psi(int area, NAD_EC0_Params* part, int x, int y, int slot) {
    NAD_Frame_Number(area, x, y, Slot(part, slot), kPsiFormat, &Editable, NAD_EC0_Value_Kind(slot));
}

void Header(int area, int y, const char* title, int* open) {
    Area_Add_Rectangle(area, 10, y, 350, y + 19, Header_Colour);
    Area_Add_Check_Box(area, 35, y + 14, "                         ", 0, BLACK_CI, open, &Box_Enabled);
    Area_Add_Text(area, 35, y + 15, title, FONT_FLAG_BOLD | FONT_HEADING, BLACK_CI, 0);
}

void Building_Body(int area, NAD_EC0_Params* part) {
    Picture_Box(area, "NAD-Kbws.bmp", 0, 30, 519, 1530);
    for (int r = 0; r < 5; ++r) Building_Gamma(area, part, 0, r, 124 + kPitch * r);
    for (int r = 0; r < 6; ++r) Building_Gamma(area, part, 1, r, 369 + kPitch * r);
    // The earthquake situation has no field for accidental actions (row 5).
    for (int r = 0; r < 5; ++r) Building_Gamma(area, part, 2, r, 613 + kPitch * r);
    Building_Gamma(area, part, 2, 6, 745);
    for (int r = 0; r < 5; ++r) Building_Gamma(area, part, 3, r, 861 + kPitch * r);
    // A free row after the third and after the sixth category.
    for (int k = 0; k < 12; ++k) {
        const int y = 1113 + kPitch * (k + (k >= 3) + (k >= 6));
        Psi(area, part, kPsi0, y, NAD_EC0_Building_Psi(k, 0));
        Psi(area, part, kPsi1, y, NAD_EC0_Building_Psi(k, 1));
        Psi(area, part, kPsi2, y, NAD_EC0_Building_Psi(k, 2));
        Psi(area, part, kPsi2Seismic, y, NAD_EC0_Building_Psi(k, 3));
    }
}

// Situation rows 0..10 from first; then the further rows (row, y) given.
void Bridge_Situation(int area, NAD_EC0_Params* part, int situation, int first, std::initializer_list<std::pair<int, int>> further) {
    for (int r = 0; r <= 10; ++r) Bridge_Gamma(area, part, situation, r, first + kPitch * r);
    for (const auto& [row, y] : further) Bridge_Gamma(area, part, situation, row, y);
}

void Bridge_Body(int area, NAD_EC0_Params* part, int yB) {
    Picture_Box(area, "NAD_bridge_str_b.bmp", 0, yB + 15, 381, yB + 390);
    Bridge_Situation(area, part, 0, yB + 109, {{12, yB + 373}});
    Picture_Box(area, "NAD_bridge_ausser.bmp", 0, yB + 401, 381, yB + 801);
    Bridge_Situation(area, part, 1, yB + 495, {{12, yB + 759}, {13, yB + 781}});
    Picture_Box(area, "NAD_bridge_erdbeben.bmp", 0, yB + 809, 381, yB + 1209);
    Bridge_Situation(area, part, 2, yB + 903, {{12, yB + 1167}, {14, yB + 1189}});
    Picture_Box(area, "NAD_bridge_gebrauch.bmp", 0, yB + 1217, 381, yB + 1592);
    Bridge_Situation(area, part, 3, yB + 1311, {{12, yB + 1575}});

    Picture_Box(area, "NAD_bridge_str_psi.bmp", 0, yB + 1603, 381, yB + 2003);
    for (int r = 0; r < 14; ++r)
        for (int p = 0; p < 3; ++p) Psi(area, part, kPsi0 + 50 * p, yB + 1678 + kPitch * r, NAD_EC0_Road_Psi(r, p));
    Picture_Box(area, "NAD_bridge_fuss_psi.bmp", 0, yB + 1991, 381, yB + 2232);
    for (int r = 0; r < 7; ++r)
        for (int p = 0; p < 3; ++p) Psi(area, part, kPsi0 + 50 * p, yB + 2066 + kPitch * r, NAD_EC0_Foot_Psi(r, p));
    Picture_Box(area, "NAD_bridge_bahn_psi.bmp", 0, yB + 2225, 381, yB + 3089);
    for (int r = 0; r < 31; ++r) {
        const int y = r <= 8 ? yB + 2300 + kPitch * r : yB + 2516 + kPitch * (r - 9);
        for (int p = 0; p < 3; ++p) {
            // Rows 0, 1 and 8 have no frequent value.
            if (p == 1 && (r == 0 || r == 1 || r == 8)) continue;
            Psi(area, part, kPsi0 + 50 * p, y, NAD_EC0_Rail_Psi(r, p));
        }
    }
    for (int tracks = 1; tracks <= 3; ++tracks)
        NAD_Frame_Number(area, kPsi1, yB + 3030 + kPitch * (tracks - 1), Slot(part, NAD_EC0_Track_Factor(tracks)),
                         kPsiFormat, &Editable, NAD_EC0_Value_Kind(NAD_EC0_Track_Factor(tracks)));
}

}  // namespace

int NAD_Edit_EC0(int area, NAD_EC0_Params* part, int editable) {
    Editable = editable ? 1 : 0;
    Area_Clear(area);
    Header_Colour = Nearest_RGB_Color(83, 217, 190);
    if (!Area_Get(area)) return 0;
    NAD_Scan_Application_Rules();
    const bool building = NAD_Rule_Row_Visible(0, 0);
    if (building && part) {
        Header(area, kFirstTop, "Faktoren für den Hochbau"_cp, &Building_Open);
        if (Building_Open) Building_Body(area, part);
    }
    if (NAD_Rule_Row_Visible(0, 1) && part) {
        const int yB = !building ? kFirstTop : Building_Open ? 1555 : 44;
        Header(area, yB, "Faktoren für den Brückenbau"_cp, &Bridge_Open);
        if (Bridge_Open) Bridge_Body(area, part, yB);
    }
    Area_Update(area);
    return 1;
}
