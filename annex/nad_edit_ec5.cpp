// The EN 1995 editor page: picture sections over the strip
// NAD/EC5VumboNads.bmp and the clause table with the switches of the
// national annex.
#include "annex/nad_edit_ec5.h"

#include <string>

#include "annex/nad_ec5_rows.h"
#include "annex/nad_edit_frame.h"
#include "forms/areas/area.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rwbenv.h"

namespace {

NAD_Edit_Frame Frame{};
int Open[NAD_EC5_ROW_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
NAD_EC5_Params* Edited = nullptr;
int K_Cr_Enabled = 0;
int K_Cr_Box = 0;
int Pictures[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Picture strip: top, bottom, width, height of pictures 1 to 9.
struct Strip_Picture {
    int top, bottom, width, height;
};
constexpr Strip_Picture kStrip[10] = {{0, 0, 0, 0},        {0, 130, 368, 130},   {142, 237, 368, 95},
                                      {244, 304, 368, 60}, {310, 415, 368, 105}, {418, 541, 368, 123},
                                      {540, 697, 376, 157}, {700, 829, 376, 129}, {832, 944, 376, 112},
                                      {940, 1049, 376, 109}};

constexpr int kClosedHeight = 25;
constexpr const char* kFactor = "%4.2f";

void Picture(int area, int number, int x1, int y1, int x2, int y2) {
    Area_Add_User_Drawing(area, x1, y1, x2, y2, &Pictures[number], NAD_Draw_EC5_Picture);
}

void Number(int area, int x, int y, double* value, const char* format, int kind, int* enabled = &Frame.editable) {
    // A field of the limits table takes its kind from there, as the reader
    // of annex files does.
    const int listed = NAD_EC5_Field_Kind(Edited, value);
    NAD_Frame_Number(area, x, y, value, format, enabled, listed >= 0 ? listed : kind);
}

// A section header at y; the section's height (closed or open) is returned
// and its body built by the function when open.
template <typename Body>
int Section(int area, int y, int flag, const char* title, int open_height, Body body) {
    if (!NAD_EC5_Row_Flags[flag]) return 0;
    if (!NAD_Frame_Header(area, &Frame, y, title, &Open[flag])) return kClosedHeight;
    body(y);
    return open_height;
}

// A clause row: the clause in the standard font, the explanation small (kept
// back until the rows are there, as it lies in the cells of its row).
int Clause_Row(int area, int y, const char* clause, const char* explanation) {
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return NAD_Draw_EC5_Editor_Row(area, y, 23, clause, "", "", NAD_FONT_STANDARD);
}

// Text of the parameter column in the small font; a text too wide for the
// column is broken at a blank into two lines.
void Parameter_Text(int area, int y, const char* text) {
    constexpr int kWidth = 128;
    const std::string whole = text;
    const std::size_t blank = whole.rfind(' ', whole.size() / 2 + 4);
    if (Area_Text_Width_In_Font(text, NAD_FONT_SMALL) <= kWidth || blank == std::string::npos) {
        NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, y, text);
        return;
    }
    NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, y - 5, whole.substr(0, blank).c_str());
    NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, y + 6, whole.substr(blank + 1).c_str());
}

// A switch row: an empty check box at x 62 bound to the int (after the
// row's cells, which would cover it), the text in the parameter column.
int Switch_Row(int area, int y, const char* clause, const char* text, const char* explanation, int* value) {
    const int next = NAD_Draw_EC5_Editor_Row(area, y, 20, clause, "", "", NAD_FONT_STANDARD);
    Area_Add_Check_Box(area, 62, y, "", NAD_FONT_STANDARD, BLACK_CI, value, &Frame.editable);
    Parameter_Text(area, y, text);
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return next;
}

int Gamma_M_Row(int area, int y, const char* clause, const char* explanation, double* value) {
    NAD_Frame_Symbol(area, NAD_COLUMN_PARAMETER, y, "\xC0", "M");
    NAD_Frame_Name_Next((std::string("γM "_cp) + explanation).c_str());
    Number(area, 136, y, value, "%5.2f", NAD_VALUE_GAMMA_M);
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return NAD_Draw_EC5_Editor_Row(area, y, 18, clause, "", "", NAD_FONT_STANDARD);
}

void Clause_Table(int area, int y, NAD_EC5_Params* p) {
    y = NAD_Frame_Column_Heading(area, NAD_Draw_EC5_Editor_Row, y + 32, 11);
    y = Clause_Row(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    y = Switch_Row(area, y, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &p->use_table_na1);
    y = Clause_Row(area, y, "2.4.1", "Teilsicherheitsbeiwerte");
    struct Gamma {
        const char* explanation;
        double* value;
    };
    const Gamma gammas[] = {
        {"Vollholz", &p->gamma_m_solid_timber},
        {"Brettschichtholz", &p->gamma_m_glulam},
        {"Brettsperrholz", &p->gamma_m_clt},
        {"LVL, Sperrholz, OSB", &p->gamma_m_lvl_plywood_osb},
        {"Spanplatten", &p->gamma_m_particleboard},
        {"Harte Faserplatten", &p->gamma_m_hard_fibreboard},
        {"Mittelharte Faserplatten", &p->gamma_m_medium_fibreboard},
        {"MDF-Faserplatten", &p->gamma_m_mdf},
        {"Weiche Faserplatten", &p->gamma_m_soft_fibreboard},
        {"Verbindungen", &p->gamma_m_connections},
        {"Nagelplatten", &p->gamma_m_punched_plates},
        {"Außergewöhnliche Kombinationen"_cp, &p->gamma_m_accidental},
    };
    bool first = true;
    for (const Gamma& g : gammas) {
        y = Gamma_M_Row(area, y, first ? "Tab. 2.3" : "", g.explanation, g.value);
        first = false;
    }
    if (p->variant == 0) {
        y = Clause_Row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        const char* kinds[2] = {"Voll- und Brettschichtholz", "Andere"};
        double* values[2] = {&p->k_cr_solid_glulam, &p->k_cr_other};
        for (int i = 0; i < 2; ++i) {
            NAD_Frame_Symbol(area, NAD_COLUMN_PARAMETER, y, "k", "cr");
            Number(area, 136, y, values[i], "%5.2f", NAD_VALUE_FACTOR);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, kinds[i]);
            y = NAD_Draw_EC5_Editor_Row(area, y, 18, i == 0 ? "(2)" : "", "", "", NAD_FONT_STANDARD);
        }
        return;
    }
    y = Gamma_M_Row(area, y, "", "Stahl in Verbindungen", &p->gamma_m_steel_in_connections);
    y = Gamma_M_Row(area, y, "", "Gipskarton, etc.", &p->gamma_m_gypsum);
    y = Switch_Row(area, y, "3.1.3", "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", &p->use_table_na4);
    y = Switch_Row(area, y, "8.3.2", "Tabelle NA.15 anwenden", "fax, fhead für profilierte Nägel"_cp,
                   &p->use_table_na15);
    y = Clause_Row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = Switch_Row(area, y, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &p->use_na11_penetration);
    // 6.1.7: the box shows whether k_cr follows the German annex and sets
    // the mode at once.
    y = Clause_Row(area, y, "6.1.7", "GZT: Schub");
    K_Cr_Box = p->k_cr_mode == 2 ? 1 : 0;
    const int k_cr_row = y;
    y = NAD_Draw_EC5_Editor_Row(area, y, 20, "(2)", "", "", NAD_FONT_STANDARD);
    Area_Add_Check_Box(area, 62, k_cr_row, "", NAD_FONT_STANDARD, BLACK_CI, &K_Cr_Box, &Frame.editable);
    Area_Set_Change_Callback(area, static_cast<Area_Int_Callback>(NAD_EC5_K_Cr_Changed));
    Area_Add_Text(area, NAD_COLUMN_PARAMETER, k_cr_row, "k", NAD_FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, NAD_COLUMN_PARAMETER, k_cr_row, "   cr nach NA-DE anwenden", NAD_FONT_SMALL, BLACK_CI, 0);
    y = Clause_Row(area, y, "8.5.3", "");
    y = Switch_Row(area, y, "(2)", "Gewindestangen nach NA-DE", "Gewindestangen zulassen", &p->threaded_rods_na);
    y = Clause_Row(area, y, "6.3.3", "");
    y = Switch_Row(area, y, "(7)", "Biegedrillknicken nach NA-DE", "Biegedrillknicknachweis", &p->ltb_na);
    y = Clause_Row(area, y, "8.2.4", "");
    y = Switch_Row(area, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", "Verbindungsmittel",
                   &p->simplified_fastener_method_na);
    y = Clause_Row(area, y, "9.2.4.2", "Wandscheiben Verfahren A");
    y = Switch_Row(area, y, "", "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_cp, &p->use_na20_reduction);
    y = Switch_Row(area, y, "", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_cp, &p->use_na21_sill_increase);
    y = Switch_Row(area, y, "", "NA.8.1.6 anwenden", "Zugverbindungen", &p->use_na816_tension_reduction);
    Switch_Row(area, y, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->use_na7_hole_plus_1mm);
}

}  // namespace

int NAD_Draw_EC5_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font) {
    NAD_Frame_Set_Statics(&Frame);
    return NAD_Frame_Row(area, &Frame, NAD_ROW_EC5, y, h, clause, parameter, explanation, font);
}

void NAD_Draw_EC5_Picture(int x, int y, int, int, void* picture) {
    const int number = picture ? *static_cast<const int*>(picture) : 0;
    if (number < 1 || number > 9) return;
    const Strip_Picture& s = kStrip[number];
    const std::string file = std::string("NAD") + RWB_PATH_SEP + "EC5VumboNads.bmp";
    pxDrawPartialTransparentDIB(file.c_str(), 0, s.top, s.width, s.bottom, x, y, x + s.width, y + s.height, 201, -1,
                                255, 251, 240);
}

void NAD_EC5_K_Cr_Changed(int state) {
    if (Edited) Edited->k_cr_mode = state ? 2 : 1;
}

int NAD_Edit_EC5(int area, NAD_EC5_Params* part, int editable) {
    NAD_Set_EC5_Row_Flags();
    Edited = part;
    if (!NAD_Frame_Begin(area, &Frame, editable)) return 0;
    if (!part) {
        Area_Update(area);
        return 1;
    }
    NAD_EC5_Params* p = part;
    K_Cr_Enabled = Frame.editable && p->k_cr_mode == 1 ? 1 : 0;
    int y = 7;
    if (NAD_EC5_Row_Flags[NAD_EC5_ROW_LTB]) {
        Area_Add_Text(area, 6, 20, "Parameter für alle zorv-Stabwerksprogramme"_cp, FONT_FLAG_SHADED | FONT_HEADING, BLACK_CI, 0);
        y = 32;
    }
    y += Section(area, y, NAD_EC5_ROW_MATERIAL, "Materialsicherheitsbeiwerte", 263, [&](int t) {
        Picture(area, 5, 16, t + 26, 410, t + 166);
        NAD_Frame_Name_Next("γM Vollholz"_cp);
        Number(area, 201, t + 62, &p->gamma_m_solid_timber, kFactor, NAD_VALUE_GAMMA_M);
        NAD_Frame_Name_Next("γM Brettschichtholz"_cp);
        Number(area, 201, t + 84, &p->gamma_m_glulam, kFactor, NAD_VALUE_GAMMA_M);
        NAD_Frame_Name_Next("γM außergewöhnliche Kombinationen"_cp);
        Number(area, 201, t + 138, &p->gamma_m_accidental, kFactor, NAD_VALUE_GAMMA_M);
        Picture(area, 8, 17, t + 161, 410, t + 301);
        NAD_Frame_Name_Next("γM Brandfall"_cp);
        Number(area, 201, t + 196, &p->gamma_m_fire, kFactor, NAD_VALUE_GAMMA_M);
    });
    y += Section(area, y, NAD_EC5_ROW_K_MOD, "Modifikationsbeiwerte", 310, [&](int t) {
        Area_Add_Text(area, 16, t + 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", FONT_FLAG_SHADED_LIGHT | FONT_NOTE,
                      BLACK_CI, 0);
        Picture(area, 1, 16, t + 48, 410, t + 188);
        const int columns[3] = {94, 148, 202};
        for (int k = 0; k < 5; ++k)
            for (int s = 0; s < 3; ++s) {
                static const char* const durations[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
                NAD_Frame_Name_Next(("kmod " + std::string(durations[k]) + ", Nutzungsklasse " + std::to_string(s + 1)).c_str());
                Number(area, columns[s], t + 99 + 18 * k, &p->k_mod[k][s], kFactor, NAD_VALUE_KMOD);
            }
        Area_Add_Text(area, 16, t + 198, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", FONT_FLAG_SHADED_LIGHT | FONT_NOTE,
                      BLACK_CI, 0);
        Picture(area, 2, 16, t + 208, 410, t + 298);
        Area_Add_Check_Box(area, 38, t + 221, "                                   ", NAD_FONT_STANDARD, BLACK_CI,
                           &p->kmod_short_mean_na1b, &Frame.editable);
    });
    y += Section(area, y, NAD_EC5_ROW_K_DEF, "Verformungsbeiwerte", 120, [&](int t) {
        Area_Add_Text(area, 16, t + 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", FONT_FLAG_SHADED_LIGHT | FONT_NOTE,
                      BLACK_CI, 0);
        Picture(area, 3, 16, t + 48, 410, t + 188);
        const int columns[3] = {92, 146, 200};
        for (int s = 0; s < 3; ++s) {
            NAD_Frame_Name_Next(("kdef Nutzungsklasse " + std::to_string(s + 1)).c_str());
            Number(area, columns[s], t + 100, &p->k_def[s], kFactor, NAD_VALUE_KDEF);
        }
    });
    y += Section(area, y, NAD_EC5_ROW_DEFLECTION_LIMITS, "Verformungsgrenzwerte", 165, [&](int t) {
        Area_Add_Text(area, 16, t + 38, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp, FONT_FLAG_SHADED_LIGHT | FONT_NOTE, BLACK_CI, 0);
        Picture(area, 4, 16, t + 48, 410, t + 153);
        const int rows[3] = {103, 124, 145};
        const int columns[2] = {106, 170};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                Number(area, columns[c], t + rows[r], &p->deflection_limits[r][c], "%3.0f", NAD_VALUE_DIVISOR);
    });
    y += Section(area, y, NAD_EC5_ROW_K_CR, "Tragfähigkeit: Rissfaktor"_cp, 185, [&](int t) {
        Picture(area, 6, 16, t + 23, 410, t + 183);
        Area_Add_Radio_Button(area, 114, t + 86, "        ", NAD_FONT_STANDARD, BLACK_CI, 1, &p->k_cr_mode,
                              &Frame.editable);
        Area_Add_Radio_Button(area, 114, t + 129, "        ", NAD_FONT_STANDARD, BLACK_CI, 2, &p->k_cr_mode,
                              &Frame.editable);
        Number(area, 187, t + 85, &p->k_cr_solid_glulam, kFactor, NAD_VALUE_FACTOR, &K_Cr_Enabled);
        Number(area, 187, t + 103, &p->k_cr_other, kFactor, NAD_VALUE_FACTOR, &K_Cr_Enabled);
    });
    y += Section(area, y, NAD_EC5_ROW_K_SHAPE, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, 140, [&](int t) {
        Picture(area, 9, 16, t + 23, 410, t + 183);
        Number(area, 290, t + 103, &p->k_shape_slope, kFactor, NAD_VALUE_FACTOR);
        Number(area, 290, t + 121, &p->k_shape_max, kFactor, NAD_VALUE_FACTOR);
    });
    y += Section(area, y, NAD_EC5_ROW_NET_DEFLECTION, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, [&](int t) {
        Picture(area, 7, 16, t + 23, 410, t + 153);
        Area_Add_Radio_Button(area, 160, t + 107, "                  ", NAD_FONT_STANDARD, BLACK_CI, 1,
                              &p->net_deflection_mode, &Frame.editable);
        Area_Add_Radio_Button(area, 160, t + 128, "                  ", NAD_FONT_STANDARD, BLACK_CI, 2,
                              &p->net_deflection_mode, &Frame.editable);
    });
    y += Section(area, y, NAD_EC5_ROW_LTB, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 80,
                 [&](int t) {
                     Area_Add_Text(area, 16, t + 38,
                                   "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp, FONT_FLAG_SHADED_LIGHT | FONT_NOTE,
                                   BLACK_CI, 0);
                     Area_Add_Text(area, 16, t + 58, "Faktor                   (nur für Brettschichtholz)"_cp,
                                   NAD_FONT_STANDARD, BLACK_CI, 0);
                     Number(area, 76, t + 58, &p->ltb_slenderness_factor, kFactor, NAD_VALUE_FACTOR);
                 });
    if (NAD_EC5_Row_Flags[NAD_EC5_ROW_CLAUSES] &&
        NAD_Frame_Header(area, &Frame, y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &Open[NAD_EC5_ROW_CLAUSES]))
        Clause_Table(area, y, p);
    NAD_Frame_Flush(area);
    Area_Update(area);
    return 1;
}
