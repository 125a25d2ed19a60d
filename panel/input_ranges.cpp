// The ranges and names of the panel program's number fields, and the
// reasons the status line gives when a rule moves a typed value.
#include "panel/input_ranges.h"

#include <cstdio>
#include <deque>
#include <string>

#include "catalogues/holzgueten.h"
#include "forms/areas/area_ranges.h"
#include "panel/fastener_dialog.h"
#include "panel/paneldata.h"
#include "panel/startup.h"
#include "platform/cp437.h"

namespace {

// Names made from parts (per row or load case) live here for the run.
std::deque<std::string> Made_Names;

const char* Keep(const std::string& name) {
    Made_Names.push_back(name);
    return Made_Names.back().c_str();
}

// Loads in kN and kN/m: both signs, a generous magnitude.
constexpr double LOAD_LIMIT = 100000.0;

const char* Sheathing_Thickness_Reason(const double* value) {
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    const int s = value == &sv.sheathing_thickness[1] ? 1 : 0;
    const int material = Panel_Data.sheathing_ints.sheathing_material[s];
    const int grade = Panel_Data.sheathing_ints.sheathing_grade[s];
    switch (material) {
        case MAT_OSB: return "OSB-Platten: 6 bis 25 mm";
        case MAT_KERTO_S: return "Kerto-S: 21 bis 75 mm";
        case MAT_KERTO_Q: return grade == 1 ? "Kerto-Q dieser Sorte: 27 bis 69 mm" : "Kerto-Q dieser Sorte: 21 bis 24 mm";
        default: return nullptr;
    }
}

const char* Spacing_Reason(const double*) { return "der Abstand a_v liegt zwischen 10 und 150 mm"; }

void Load_Ranges(double* const values[5], const std::string& row, int decimals) {
    static const char* const names[5] = {"Fv", "e links", "e rechts", "Fc rechts", "Fc innen"};
    static const char* const units[5] = {"kN", "kN/m", "kN/m", "kN", "kN"};
    for (int c = 0; c < 5; ++c)
        Area_Set_Range(values[c], Keep(row + ": " + names[c]), -LOAD_LIMIT, LOAD_LIMIT, units[c], decimals);
}

}  // namespace

void Register_Panel_Input_Ranges() {
    Panel_Header& h = Panel_Data.header;
    Area_Set_Range(&h.panel_width, "Breite"_cp, 10, 2000, "cm", 1);
    Area_Set_Range(&h.panel_height, "Höhe"_cp, 10, 1000, "cm", 1);
    Area_Set_Range(&h.rib_width, "Breite b der Rippen", 1, 50, "cm", 1);
    Area_Set_Range(&h.inner_rib_width, "Breite b der inneren Rippen", 1, 50, "cm", 1);
    Area_Set_Range(&h.chord_width, "Breite b der Gurte", 1, 50, "cm", 1);
    Area_Set_Range(&h.bottom_chord_width, "Breite b des unteren Gurts", 1, 50, "cm", 1);
    Area_Set_Range(&h.member_depth, "Höhe h der Rippen und Gurte"_cp, 1, 50, "cm", 1);
    Area_Set_Range(&h.rib_spacing, "Rippenabstand a_r", 10, 250, "cm", 1);
    Area_Set_Range(&h.overhang_left, "Überstand links"_cp, 0, 100, "cm", 1);
    Area_Set_Range(&h.overhang_right, "Überstand rechts"_cp, 0, 100, "cm", 1);

    Sheathing_Values& sv = Panel_Data.sheathing_values;
    for (int s = 0; s < 2; ++s) {
        const std::string b = " (Beplankung " + std::to_string(s + 1) + ")";
        Area_Set_Range(&sv.sheathing_thickness[s], Keep("Dicke t" + b), 1, 100, "mm", 1);
        Area_Set_Range_Reason(&sv.sheathing_thickness[s], Sheathing_Thickness_Reason);
        Area_Set_Range(&sv.horizontal_joints[s], Keep("Stösse hor."_cp + b), 0, 9, "", 0);
        Area_Set_Range(&sv.vertical_joints[s], Keep("Stösse vert."_cp + b), 0, 9, "", 0);
    }

    for (int t = 0; t < 2; ++t) {
        Combination_Table& table = t == 0 ? Panel_Data.service_table : Panel_Data.design_table;
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                Combination_Record& c = table.groups[g].records[r];
                double* values[5] = {&c.f_v, &c.e_left, &c.e_right, &c.values_a[0], &c.values_a[1]};
                char row[64];
                std::snprintf(row, sizeof row, "Kombination %d", r + 1);
                Load_Ranges(values, row, 3);
            }
    }
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = Panel_Data.load_cases[k];
        double* values[5] = {&lc.f_v, &lc.e_left, &lc.e_right, &lc.f_c_right, &lc.f_c_inner};
        const char* name = Load_Type_Name(k);
        Load_Ranges(values, name && *name ? name : "Lastfall", 3);
    }

    Print_Settings& ps = Panel_Data.print_settings;
    Area_Set_Range(&ps.elevation_width, "Breite der Ansicht", 2, 18, "cm", 1);
    Area_Set_Range(&ps.elevation_height, "Höhe der Ansicht"_cp, 2, 25, "cm", 1);
    Area_Set_Range(&ps.section_width, "Breite des Längsschnitts"_cp, 2, 18, "cm", 1);
    Area_Set_Range(&ps.section_height, "Höhe des Längsschnitts"_cp, 2, 25, "cm", 1);
    Area_Set_Range(&ps.cross_width, "Breite des Querschnitts", 2, 18, "cm", 1);
    Area_Set_Range(&ps.cross_height, "Höhe des Querschnitts"_cp, 2, 25, "cm", 1);

    Fastener_Work_Record& w = Fastener_Work;
    Area_Set_Range(&w.fastener_spacing, "Abstand a_v", 1, 1000, "mm", 1);
    Area_Set_Range_Reason(&w.fastener_spacing, Spacing_Reason);
    Area_Set_Range(&w.fastener_diameter, "Durchmesser d", 0.5, 50, "mm", 2);
    Area_Set_Range(&w.fastener_d1, "Kerndurchmesser d1", 0.5, 50, "mm", 2);
    Area_Set_Range(&w.fastener_length, "Länge l"_cp, 5, 1000, "mm", 1);
    Area_Set_Range(&w.fastener_head_diameter, "Kopfdurchmesser", 0, 100, "mm", 2);
    Area_Set_Range(&w.fastener_effective_length, "Gewindelänge"_cp, 0, 1000, "mm", 1);
    Area_Set_Range(&w.washer_diameter, "Durchmesser der Unterlegscheibe", 0, 200, "mm", 1);
    Area_Set_Range(&w.staple_crown_angle, "Winkel des Klammerrückens"_cp, 0, 90, "°"_cp, 1);
    Area_Set_Range(&w.fastener_tensile_strength, "Zugfestigkeit", 100, 2500, "N/mm²"_cp, 0);
}

void Register_Free_Material_Ranges(Free_Material_Record* m) {
    if (!m) return;
    static const char* const directions[4] = {"Platte parallel", "Platte rechtwinklig", "Scheibe parallel",
                                              "Scheibe rechtwinklig"};
    for (int j = 0; j < 4; ++j) {
        const std::string d = std::string(" (") + directions[j] + ")";
        Area_Set_Range(&m->e_mean[j], Keep("E-Modul" + d), 1, 100000, "N/mm²"_cp, 0);
        Area_Set_Range(&m->g_mean[j], Keep("Schubmodul" + d), 1, 100000, "N/mm²"_cp, 0);
        Area_Set_Range(&m->f_m_k[j], Keep("Biegefestigkeit" + d), 0, 500, "N/mm²"_cp, 2);
        Area_Set_Range(&m->f_t_k[j], Keep("Zugfestigkeit" + d), 0, 500, "N/mm²"_cp, 2);
        Area_Set_Range(&m->f_c_k[j], Keep("Druckfestigkeit" + d), 0, 500, "N/mm²"_cp, 2);
        Area_Set_Range(&m->f_v_k[j], Keep("Schubfestigkeit" + d), 0, 500, "N/mm²"_cp, 2);
    }
    static const char* const durations[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
    for (int c = 0; c < 3; ++c) {
        for (int d = 0; d < 5; ++d)
            Area_Set_Range(&m->k_mod[c][d],
                           Keep("kmod " + std::string(durations[d]) + ", Nutzungsklasse " + std::to_string(c + 1)),
                           0.05, 1.5, "", 2);
        Area_Set_Range(&m->k_def[c], Keep("kdef Nutzungsklasse " + std::to_string(c + 1)), 0, 10, "", 2);
    }
    Area_Set_Range(&m->gamma_m, "Sicherheitsbeiwert γM"_cp, 1.0, 2.0, "", 2);
    Area_Set_Range(&m->density, "Rohdichte"_cp, 50, 3000, "kg/m³"_cp, 0);
    Area_Set_Range(&m->embedding_coeffs[0], "Faktor der Lochleibungsformel", 0, 1000, "", 2);
    Area_Set_Range(&m->embedding_coeffs[1], "Exponent von d", -5, 5, "", 2);
    Area_Set_Range(&m->embedding_coeffs[2], "Exponent von t", -5, 5, "", 2);
    Area_Set_Range(&m->embedding_coeffs[3], "Exponent von ρ"_cp, -5, 5, "", 2);
}

void Note_Joint_Limit(int sheathing, double typed) {
    char text[200];
    std::snprintf(text, sizeof text, "%s",
                  ("Stösse hor. (Beplankung "_cp + std::to_string(sheathing + 1) + "): " +
                   std::to_string(static_cast<int>(typed)) +
                   " wurde zu 1 (bei allseitig schubsteifen Plattenrändern ist höchstens ein horizontaler Stoß "
                   "zulässig)."_cp)
                      .c_str());
    Area_Set_Status(text);
}
