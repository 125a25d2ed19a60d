// The EN 1992 editor page: clause blocks of EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2 with their number fields, radio pairs of fixed value or factor
// of a function, and the formula pictures NAD/NAD_Func*.bmp.
#include "annex/nad_edit_ec2.h"

#include <initializer_list>
#include <string>

#include "annex/nad_ec2_rows.h"
#include "annex/nad_edit_frame.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/rwbenv.h"

namespace {

NAD_Edit_Frame Frame{};
int Open_Buildings = 1;
int Open_Fire = 0;
int Open_Bridges = 1;
// Enabled flag that is never set: items bound to it are shown greyed.
int Never = 0;

constexpr const char* kGamma = "\xC0";
constexpr const char* kAlpha = "\xE0";
constexpr const char* kDelta = "\xA3";
constexpr const char* kTheta = "\xB0";
constexpr const char* kBeta = "\xBB";
constexpr const char* kLambda = "\xC5";
constexpr const char* kNu = "\xC7";
constexpr const char* kRho = "\xCB";

const int* R = NAD_EC2_Row_Flags;

// The page being built: its area, the next row's y and the record.
struct Page {
    int area;
    int y;
    NAD_EC2_Params* p;
    bool national;  // variant nonzero
};

int Row(Page& pg, int h, const char* clause, const char* parameter = "") {
    const int y = pg.y;
    pg.y = NAD_Draw_EC2_Editor_Row(pg.area, y, h, clause, parameter, "", NAD_FONT_STANDARD);
    return y;
}

// Small texts lie in or near the cells of rows that follow: kept back.
void Small_Later(const Page& pg, int x, int y, const char* text) { NAD_Frame_Later_Small(pg.area, x, y, text); }

void Text(const Page& pg, int x, int y, const char* text) {
    Area_Add_Text(pg.area, x, y, text, NAD_FONT_STANDARD, BLACK_CI, 0);
}

int Height_Of(int lines) { return lines <= 1 ? 18 : 10 * lines + 8; }

// Explanation lines at the explanation column from y down.
void Lines(const Page& pg, int y, std::initializer_list<const char*> lines) {
    int i = 0;
    for (const char* line : lines) Small_Later(pg, NAD_COLUMN_EXPLANATION, y + 10 * i++, line);
}

// A row with a clause or paragraph and explanation lines; returns its y.
int Lined_Row(Page& pg, const char* clause, std::initializer_list<const char*> lines, int min_height = 18) {
    Lines(pg, pg.y, lines);
    const int h = Height_Of(static_cast<int>(lines.size()));
    return Row(pg, h > min_height ? h : min_height, clause);
}

void Symbol(const Page& pg, int x, int y, const char* letter, const char* index) {
    NAD_Frame_Symbol(pg.area, x, y, letter, index);
}

void Field(const Page& pg, int x, int y, double* value, const char* format = "%5.2f", int kind = NAD_VALUE_FACTOR) {
    NAD_Frame_Number(pg.area, x, y, value, format, &Frame.editable, kind);
}

// A parameter row: symbol at the parameter column, field at x 136.
int Value_Row(Page& pg, const char* clause, const char* letter, const char* index, double* value,
              std::initializer_list<const char*> lines, const char* format = "%5.2f", int x = 136) {
    Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, letter, index);
    Field(pg, x, pg.y, value, format);
    return Lined_Row(pg, clause, lines);
}

void Picture(const Page& pg, const char* name, int y1, int y2) {
    const std::string file = std::string("NAD") + RWB_PATH_SEP + name;
    NAD_Frame_Later_Bitmap(pg.area, file.c_str(), NAD_COLUMN_EXPLANATION, y1, 382, y2, Nearest_RGB_Color(255, 255, 255));
}

// A radio pair: a fixed value (mode 1) or the factor x of a function (any
// other mode), bound to the block's mode and value.
struct Pair {
    int* mode;
    double* value;
    const char* letter;
    const char* index;
    const char* picture;
    const char* format_fixed = "%5.2f";
    const char* format_factor = "%5.2f";
    int* enabled = &Frame.editable;
    int fixed_x = 136;          // 121 for the pairs with eta_1 behind the field
    bool eta_suffix = false;    // " η" and "1" behind the fixed value
    bool fixed_is_limit = false;  // lambda_c: no field, "=  Grenzwert"
    int factor_x = 136;         // 121 for the pairs with "/γc" behind x
    bool gamma_c_suffix = false;
    bool short_text = false;    // "= Funkt. von x" at 99
    // Rows whose rules the national annex replaces (9.2.1.1, 9.2.2, 9.6.2).
    bool national_rule = false;
    bool national_without_x = false;  // 9.2.1.1, 9.2.2: no "   x" in mode 1
    const char* national_symbol = nullptr;
    const char* national_index = nullptr;
};

void Radio_Pair(Page& pg, const Pair& d, const char* clause, std::initializer_list<const char*> lines) {
    const int y = pg.y;
    // The row's cells first: the radio buttons at x 55 reach into the
    // clause cell.
    const int h = Height_Of(static_cast<int>(lines.size()));
    Row(pg, 36 + (lines.size() ? h : 0), clause);
    Area_Add_Radio_Button(pg.area, 55, y, "", NAD_FONT_STANDARD, BLACK_CI, 1, d.mode, d.enabled);
    Area_Add_Radio_Button(pg.area, 55, y + 18, "", NAD_FONT_STANDARD, BLACK_CI, 2, d.mode, d.enabled);
    Symbol(pg, NAD_COLUMN_PARAMETER, y, d.letter, d.index);
    const bool national = pg.national && d.national_rule;
    if (*d.mode == 1) {
        if (d.fixed_is_limit) {
            Text(pg, 87, y, "=  Grenzwert");
        } else {
            Field(pg, d.fixed_x, y, d.value, d.format_fixed);
            if (d.eta_suffix) {
                Text(pg, 171, y, " \xC1");
                Small_Later(pg, 183, y + 2, "1");
            }
        }
        if (!(national && d.national_without_x)) Text(pg, 55, y + 18, "   x");
        Small_Later(pg, 82, y + 18, "(Funktion wird ignoriert)");
    } else if (national) {
        Small_Later(pg, 105, y, "(Fkt. wird ignoriert)");
        Text(pg, 55, y + 18, d.national_symbol);
        Small_Later(pg, 76, y + 20, d.national_index);
        Text(pg, 105, y + 18, "s. NA-DE");
    } else {
        if (d.short_text)
            Text(pg, 99, y, "= Funkt. von x");
        else
            Text(pg, 87, y, "= Funktion von x");
        Text(pg, 55, y + 18, "   mit x =");
        Field(pg, d.factor_x, y + 18, d.value, d.format_factor);
        if (d.gamma_c_suffix) {
            Text(pg, 178, y + 18, "/\xC0");
            Small_Later(pg, 193, y + 20, "c");
        }
    }
    Picture(pg, d.picture, y - 10, y + 28);
    Lines(pg, y + 40, lines);
}

// The row "min A_s,min = x A_c" below the pair of 9.5.2 (2).
void Lower_Limit(Page& pg, double* value) {
    const int y = Row(pg, 18, "");
    Text(pg, 55, y, "   min A");
    Small_Later(pg, 110, y + 2, "s,min");
    Field(pg, 136, y, value, "%5.3f");
    Symbol(pg, 180, y, "A", "c");
}

// A torsion row: the mode pair of its shear row, greyed, with its own x.
void Torsion_Pair(Page& pg, const Pair& shear, double* value, const char* clause, const char* second_line) {
    Pair torsion = shear;
    torsion.enabled = &Never;
    torsion.value = value;
    Radio_Pair(pg, torsion, clause, {"Festigkeitsabminderungsbeiwert", second_line});
}

// 6.2.2: C_Rd,c over γ_c, the pair of ν_min, k_1 (buildings and bridges).
void Shear_Without_Links(Page& pg, const char* paragraph, double* c_rd_c, int* v_min_mode, double* v_min, double* k1) {
    Lined_Row(pg, "6.2.2", {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Lines(pg, pg.y, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, "C", "Rd,c");
    Field(pg, 121, pg.y, c_rd_c, "%5.3f");
    Text(pg, 178, pg.y, "/\xC0");
    Small_Later(pg, 193, pg.y + 2, "c");
    Row(pg, 28, paragraph);
    Radio_Pair(pg, Pair{.mode = v_min_mode, .value = v_min, .letter = kNu, .index = "min", .picture = "NAD_Func2a.bmp",
                        .format_fixed = "%5.3f", .format_factor = "%6.4f", .factor_x = 121, .gamma_c_suffix = true,
                        .short_text = true},
               "", {});
    Value_Row(pg, "", "k", "1", k1, {});
}

// 6.2.3: the limits of cot θ, α_cw and the pair of ν_1 (buildings and bridges).
void Shear_With_Links(Page& pg, const char* paragraph, double* cot_min, double* cot_max, double* alpha_cw, int* nu1_mode,
                      double* nu1) {
    Lined_Row(pg, "6.2.3", {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Lines(pg, pg.y, {"Grenzen für die Druckstrebenneigung"_cp});
    Row(pg, 18, "(2)");
    Text(pg, NAD_COLUMN_PARAMETER, pg.y, "min  cot \xB0");
    Field(pg, 142, pg.y, cot_min);
    Lined_Row(pg, "", {"untere Grenze"});
    Text(pg, NAD_COLUMN_PARAMETER, pg.y, "max cot \xB0");
    Field(pg, 142, pg.y, cot_max);
    Lined_Row(pg, "", {"obere Grenze"});
    Lined_Row(pg, paragraph, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp});
    Value_Row(pg, "", kAlpha, "cw", alpha_cw, {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"});
    Radio_Pair(pg, Pair{.mode = nu1_mode, .value = nu1, .letter = kNu, .index = "1", .picture = "NAD_Func7a.bmp",
                        .format_fixed = "%5.3f", .format_factor = "%5.3f"},
               "", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"});
}

// ---- EN 1992-1-1 ------------------------------------------------------------------

void Partial_Factors(Page& pg, double* gamma_c, double* gamma_s, bool bridges) {
    Lined_Row(pg, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp,
                              bridges ? "Beton und Betonstahl nach Tab. 2.1DE" : "Beton und Betonstahl"});
    Symbol(pg, 76, pg.y, kGamma, "c");
    Symbol(pg, 136, pg.y, kGamma, "s");
    Lined_Row(pg, "(1)", {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"});
    const char* situations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben", "außergewöhnlich"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && !R[1]) break;
        Field(pg, 76, pg.y, &gamma_c[i], "%5.2f", NAD_VALUE_GAMMA_M);
        Field(pg, 136, pg.y, &gamma_s[i], "%5.2f", NAD_VALUE_GAMMA_M);
        Lined_Row(pg, "", {cp437::From_Utf8(situations[i]).c_str()});
    }
}

void Buildings(Page& pg) {
    NAD_EC2_Params* p = pg.p;
    if (R[0]) {
        Partial_Factors(pg, p->gamma_c, p->gamma_s, false);
        Field(pg, 76, pg.y, &p->gamma_c_sls, "%5.2f", NAD_VALUE_GAMMA_M);
        Field(pg, 136, pg.y, &p->gamma_s_sls, "%5.2f", NAD_VALUE_GAMMA_M);
        Lined_Row(pg, "(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    }
    if (R[30]) {
        Lined_Row(pg, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        if (R[2])
            Value_Row(pg, "(1)P", kAlpha, "cc", &p->alpha_cc, {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
        if (R[3])
            Value_Row(pg, "(2)P", kAlpha, "ct", &p->alpha_ct, {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
    }
    if (R[4]) {
        Lined_Row(pg, "11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        Value_Row(pg, "(1)", kAlpha, "lcc", &p->alpha_lcc, {"Betondruckfestigkeit bei", "Leichtbeton"});
        Value_Row(pg, "(2)", kAlpha, "lct", &p->alpha_lct, {"Betonzugfestigkeit bei", "Leichtbeton"});
    }
    if (R[5]) {
        Lined_Row(pg, "12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        Value_Row(pg, "(1)", kAlpha, "cc,pl", &p->alpha_cc_pl, {"Betondruckfestigkeit bei", "unbewehrtem Beton"});
        Value_Row(pg, "", kAlpha, "ct,pl", &p->alpha_ct_pl, {"Betonzugfestigkeit bei", "unbewehrtem Beton"});
    }
    if (R[6]) {
        Lined_Row(pg, "4.4.1.2", {"Mindestbetondeckung"});
        // (5), (6): one row per exposure class, from 24 below the heading row.
        const int top = pg.y;
        Small_Later(pg, NAD_COLUMN_PARAMETER, top, "Exp.");
        Symbol(pg, 94, top, "C", "min,dur");
        Symbol(pg, 150, top, kDelta, "c");
        Small_Later(pg, 166, top + 2, "dur,\xC0");
        Lines(pg, top, {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]"});
        if (!Frame.editable) Lines(pg, top + 20, {"für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)"});
        Small_Later(pg, NAD_COLUMN_EXPLANATION, top + 50, "(6)");
        Lines(pg, top + 60, {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
        for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) {
            const int y = top + 24 + 18 * i;
            char name[sizeof p->exposure_names[i] + 1] = {};
            for (std::size_t k = 0; k < sizeof p->exposure_names[i] && p->exposure_names[i][k]; ++k)
                name[k] = p->exposure_names[i][k];
            Small_Later(pg, NAD_COLUMN_PARAMETER, y, name);
            Field(pg, 94, y, &p->c_min_dur[i]);
            Field(pg, 150, y, &p->delta_c_dur_gamma[i]);
        }
        Row(pg, 24 + 18 * NAD_EC2_EXPOSURE_CLASSES, "(5)");
        Value_Row(pg, "(7)", kDelta, "c,dur,st", &p->delta_c_dur_st,
                  {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        Value_Row(pg, "(8)", kDelta, "c,dur,add", &p->delta_c_dur_add,
                  {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp});
        Lined_Row(pg, "4.4.1.3", {"Vorhaltemaß"_cp});
        Value_Row(pg, "(1)P", kDelta, "c,dev", &p->delta_c_dev, {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"});
    }
    if (R[32]) {
        Lined_Row(pg, "5.2", {"Imperfektionen"});
        Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, kTheta, "0");
        Text(pg, 100, pg.y, "= 1/");
        NAD_Frame_Number(pg.area, 141, pg.y, &p->theta0_denominator, "%5.0f", &Frame.editable, NAD_VALUE_DIVISOR);
        Lined_Row(pg, "(5)", {"Grundwert der Schiefstellung"});
    }
    if (R[7]) {
        // The heading of the block, and of its paragraph (4) beside k_1,
        // above the formula pictures of k_2 and k_4.
        Lined_Row(pg, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        Lines(pg, pg.y, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte", "zur Ermittlung des erlaubten",
                         "Umlagerungsverhältnisses"_cp});
        Row(pg, 30, "");
        Value_Row(pg, "(4)", "k", "1", &p->redistribution_k[0], {});
        Radio_Pair(pg, Pair{.mode = &p->sel_k2, .value = &p->redistribution_k[1], .letter = "k", .index = "2",
                            .picture = "NAD_Func1.bmp"},
                   "", {});
        Value_Row(pg, "", "k", "3", &p->redistribution_k[2], {});
        Radio_Pair(pg, Pair{.mode = &p->sel_k4, .value = &p->redistribution_k[3], .letter = "k", .index = "4",
                            .picture = "NAD_Func1.bmp"},
                   "", {});
        Value_Row(pg, "", "k", "5", &p->redistribution_k[4], {});
        Value_Row(pg, "", "k", "6", &p->redistribution_k[5], {});
    }
    if (R[8]) {
        Lined_Row(pg, "5.8.3.1", {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"});
        if (pg.national) {
            const int y = Row(pg, 36, "(1)");
            Text(pg, 55, y, "   \xC5");
            Small_Later(pg, 75, y + 2, "lim");
            Text(pg, 97, y, "s. NA-DE");
            Picture(pg, "NAD_Func8.bmp", y - 10, y + 28);
        } else {
            Radio_Pair(pg, Pair{.mode = &p->sel_lambda_lim, .value = &p->lambda_lim_factor, .letter = kLambda,
                                .index = "lim", .picture = "NAD_Func8.bmp"},
                       "(1)", {});
        }
    }
    if (R[9]) {
        Lined_Row(pg, "5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
        Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, kGamma, "cE");
        NAD_Frame_Number(pg.area, 136, pg.y, &p->gamma_ce, "%5.2f", &Frame.editable, NAD_VALUE_DIVISOR);
        Lined_Row(pg, "(3)", {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp});
    }
    const Pair nu_pair{.mode = &p->sel_nu, .value = &p->nu_shear, .letter = kNu, .index = "", .picture = "NAD_Func2b.bmp",
                       .format_fixed = "%5.3f", .format_factor = "%5.3f"};
    const Pair nu_l_pair{.mode = &p->sel_nu_l, .value = &p->nu_l, .letter = kNu, .index = "l",
                         .picture = "NAD_Func2d.bmp", .format_fixed = "%5.3f", .format_factor = "%5.3f",
                         .fixed_x = 121, .eta_suffix = true};
    if (R[10] && R[30]) {
        Shear_Without_Links(pg, "(1)", &p->c_rd_c, &p->sel_v_min, &p->v_min, &p->k1_shear);
        Radio_Pair(pg, nu_pair, "(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
    }
    if (R[10] && R[11])
        Torsion_Pair(pg, nu_pair, &p->nu_torsion, "6.3.2(4)", "für Torsion"_cp);
    if (R[10] && R[14]) {
        Lined_Row(pg, "11.6.1", {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        Value_Row(pg, "(1)", "C", "lRd,c", &p->c_lrd_c, {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"},
                  "%5.3f");
        Radio_Pair(pg, Pair{.mode = &p->sel_v_l_min, .value = &p->v_l_min, .letter = kNu, .index = "l,min",
                            .picture = "NAD_Func2c.bmp", .format_fixed = "%5.3f", .format_factor = "%6.4f",
                            .factor_x = 121, .gamma_c_suffix = true, .short_text = true},
                   "", {});
        Value_Row(pg, "", "k", "l1", &p->k_l1, {});
        Radio_Pair(pg, nu_l_pair, "(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp});
    }
    if (R[10] && R[12])
        Torsion_Pair(pg, nu_l_pair, &p->nu_l_second, "11.6.1", "bei Leichtbeton für Torsion"_cp);
    if (R[10] && R[13]) {
        Lined_Row(pg, "12.6.3", {"Querkraftbemessung, Bauteile aus", "unbewehrtem Beton"});
        Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, "k", "p");
        if (pg.national)
            Text(pg, 87, pg.y, "s. NA-DE");
        else
            Field(pg, 121, pg.y, &p->k_p);
        Lined_Row(pg, "(2)", {"Beiwert für die Bemessungs-"_cp, "spannung"});
    }
    if (R[10] && R[30])
        Shear_With_Links(pg, "(3)", &p->cot_theta_min, &p->cot_theta_max, &p->alpha_cw, &p->sel_nu1, &p->nu1);
    if (R[10] && R[14]) {
        Lined_Row(pg, "11.6.2", {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        Radio_Pair(pg, Pair{.mode = &p->sel_nu_1l, .value = &p->nu_1l, .letter = kNu, .index = "1l",
                            .picture = "NAD_Func7b.bmp", .format_fixed = "%5.3f", .format_factor = "%5.3f",
                            .fixed_x = 121, .eta_suffix = true},
                   "(1)", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"});
    }
    if (R[10] && R[15]) {
        Lined_Row(pg, "6.2.4", {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
        Text(pg, NAD_COLUMN_PARAMETER, pg.y, "cot \xB0");
        Small_Later(pg, 101, pg.y + 2, "fz");
        Field(pg, 136, pg.y, &p->cot_theta_f_tension);
        Lined_Row(pg, "(4)", {"Druckstrebenneigung für Zuggurte"_cp});
        Text(pg, NAD_COLUMN_PARAMETER, pg.y, "cot \xB0");
        Small_Later(pg, 101, pg.y + 2, "fd");
        Field(pg, 136, pg.y, &p->cot_theta_f_compression);
        Lined_Row(pg, "", {"Druckstrebenneigung für Druckgurte"_cp});
        Value_Row(pg, "(6)", "k", "", &p->k_flange, {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"});
    }
    if (R[10] && R[16]) {
        Lined_Row(pg, "6.2.5", {"Schubkraftübertragung in Fugen"_cp});
        Text(pg, 62, pg.y, "c");
        Text(pg, 110, pg.y, "\xC6");
        Text(pg, 158, pg.y, kNu);
        Lined_Row(pg, "(1)", {"Rauhigkeitsbeiwerte c, \xC6 und \xC7", "in Abhängigkeit von der"_cp, "Oberflächenkategorie"_cp});
        for (int i = 0; i < NAD_EC2_SURFACES; ++i) {
            char name[sizeof p->surface_names[i] + 1] = {};
            for (std::size_t k = 0; k < sizeof p->surface_names[i] && p->surface_names[i][k]; ++k)
                name[k] = p->surface_names[i][k];
            Field(pg, 62, pg.y, &p->joint_c[i], "%4.2f");
            Field(pg, 110, pg.y, &p->joint_mu[i], "%4.2f");
            Field(pg, 158, pg.y, &p->joint_third[i], "%4.2f");
            Small_Later(pg, NAD_COLUMN_EXPLANATION, pg.y, name);
            Row(pg, 18, "");
        }
    }
    if (R[17]) {
        Lined_Row(pg, "6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
        Value_Row(pg, "(1)", kGamma, "F,fat", &p->gamma_f_fat, {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"});
    }
    if (R[17] && R[30]) {
        Lined_Row(pg, "6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        Value_Row(pg, "(1)", "k", "1", &p->fatigue_k1, {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    if (R[18]) {
        Lined_Row(pg, "7.3.4", {"Berechnung der Rissbreite"});
        Lines(pg, pg.y, {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
        Value_Row(pg, "(3)", "k", "3", &p->crack_k3, {});
        Value_Row(pg, "", "k", "4", &p->crack_k4, {}, "%5.3f");
        Row(pg, 8, "");
    }
    if (R[19]) {
        Lined_Row(pg, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
        const int top = pg.y;
        Lines(pg, top, {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"});
        if (!Frame.editable) Small_Later(pg, 301, top + 20, "(vgl. Tabelle 7.4N)");
        const char* systems[NAD_EC2_STATIC_SYSTEMS] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        for (int i = 0; i < NAD_EC2_STATIC_SYSTEMS; ++i) {
            Symbol(pg, NAD_COLUMN_PARAMETER, pg.y, "K", cp437::From_Utf8(systems[i]).c_str());
            Field(pg, 141, pg.y, &p->deflection_k[i]);
            Row(pg, 18, i == 0 ? "(2)" : "");
        }
    }
    if (R[20]) {
        Lined_Row(pg, "8.2", {"Stababstände von Betonstählen"_cp});
        Value_Row(pg, "(2)", "k", "1", &p->bar_spacing_k1,
                  {"Beiwert für den lichten Abstand zw."_cp, "parallelen Einzelstählen od. Stahllagen"_cp});
    }
    if (R[21]) {
        Lined_Row(pg, "9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_cp});
        Radio_Pair(pg, Pair{.mode = &p->sel_as_min_beam, .value = &p->as_min_beam, .letter = "A", .index = "s,min",
                            .picture = "NAD_Func5.bmp", .short_text = true, .national_rule = true,
                            .national_without_x = true, .national_symbol = "   A     ", .national_index = "s,min"},
                   "(1)", {"Mindestbewehrung für Balken [cm²]"_cp});
    }
    if (R[22]) {
        Lined_Row(pg, "9.2.1.2", {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern"});
        Value_Row(pg, "(1)", kBeta, "1", &p->beta1, {"Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp}, "%5.3f");
    }
    if (R[23]) {
        Lined_Row(pg, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        Value_Row(pg, "(1)", kBeta, "2", &p->beta2, {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, "%5.3f");
    }
    if (R[24]) {
        Lined_Row(pg, "9.2.2", {"Querkraftbewehrung"});
        Radio_Pair(pg, Pair{.mode = &p->sel_rho_w_min, .value = &p->rho_w_min, .letter = kRho, .index = "w,min",
                            .picture = "NAD_Func6.bmp", .format_fixed = "%5.3f", .format_factor = "%5.3f",
                            .short_text = true, .national_rule = true, .national_without_x = true,
                            .national_symbol = "   \xCB     ", .national_index = "w,min"},
                   "(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
    }
    if (R[25] && R[30]) {
        Lined_Row(pg, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
        Radio_Pair(pg, Pair{.mode = &p->sel_column, .value = &p->column_factor, .letter = "A", .index = "s,min",
                            .picture = "NAD_Func3a.bmp", .format_fixed = "%5.2f", .format_factor = "%5.3f",
                            .short_text = true},
                   "(2)", {});
        Lower_Limit(pg, &p->column_lower_bound);
    }
    if (R[26]) {
        Lined_Row(pg, "9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
        Radio_Pair(pg, Pair{.mode = &p->sel_as_vmin_wall, .value = &p->as_vmin_wall, .letter = "A", .index = "s,vmin",
                            .picture = "NAD_Func3b.bmp", .format_fixed = "%5.2f", .format_factor = "%5.3f",
                            .short_text = true, .national_rule = true, .national_symbol = "   A     ",
                            .national_index = "s,vmin"},
                   "(1)", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
    }
}

// ---- EN 1992-1-2 ------------------------------------------------------------------

void Fire(Page& pg) {
    NAD_EC2_Params* p = pg.p;
    Lined_Row(pg, "3.2.3", {"Betonstahl"});
    Text(pg, NAD_COLUMN_PARAMETER, pg.y, "Klasse");
    Area_Add_Radio_Button(pg.area, 132, pg.y, "N", NAD_FONT_STANDARD, BLACK_CI, 0, &p->fire_steel_class_switch,
                          &Frame.editable);
    Area_Add_Radio_Button(pg.area, 182, pg.y, "X", NAD_FONT_STANDARD, BLACK_CI, 1, &p->fire_steel_class_switch,
                          &Frame.editable);
    Lined_Row(pg, "(5)", {"Betonstahl-Klasse"});
    Lined_Row(pg, "3.3.3", {});
    Radio_Pair(pg, Pair{.mode = &p->fire_conductivity_switch, .value = &p->fire_conductivity_factor,
                        .letter = kLambda, .index = "c", .picture = "NAD_Func4.bmp", .format_fixed = "%5.3f",
                        .format_factor = "%5.3f", .fixed_is_limit = true, .short_text = true},
               "(1)", {"thermische Leitfähigkeit des Betons"_cp});
    Lined_Row(pg, "6.1", {"Hochfester Beton"});
    Text(pg, NAD_COLUMN_PARAMETER, pg.y, "Klasse");
    const char* classes[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
        Area_Add_Radio_Button(pg.area, 127 + 30 * i, pg.y, classes[i], NAD_FONT_STANDARD, BLACK_CI, i + 1, &p->hsc_class,
                              &Frame.editable);
    Lined_Row(pg, "(5)", {"Beton-Klasse für hochfesten Beton"_cp});
    if (R[28]) {
        Lined_Row(pg, "6.4.2.1", {"Stützen und Wände"_cp});
        Value_Row(pg, "(3)", "k", "", &p->fire_k_hsc, {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, "%5.3f");
    }
    if (R[29]) {
        Lined_Row(pg, "6.4.2.2", {"Balken und Platten"});
        Value_Row(pg, "(2)", "k", "m", &p->fire_km_hsc, {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"},
                  "%5.3f");
    }
}

// ---- EN 1992-2 --------------------------------------------------------------------

void Bridges(Page& pg) {
    NAD_EC2_Params* p = pg.p;
    if (R[0]) {
        Partial_Factors(pg, p->gamma_c_bridge, p->gamma_s_bridge, true);
        Lined_Row(pg, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        Text(pg, 76, pg.y, "r");
        Small_Later(pg, 84, pg.y + 2, "sup");
        Text(pg, 136, pg.y, "r");
        Small_Later(pg, 144, pg.y + 2, "inf");
        Lined_Row(pg, "(1)P", {"und der Ermüdung"_cp});
        Field(pg, 76, pg.y, &p->r_sup_pre);
        Field(pg, 136, pg.y, &p->r_inf_pre);
        Lined_Row(pg, "", {"sofortiger oder ohne Verbund"});
        if (R[1]) {
            Field(pg, 76, pg.y, &p->r_sup_post);
            Field(pg, 136, pg.y, &p->r_inf_post);
            Lined_Row(pg, "", {"Nachträglicher Verbund"_cp});
        }
    }
    Lined_Row(pg, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (R[2])
        Value_Row(pg, "(101)P", kAlpha, "cc", &p->bridge_alpha_cc, {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
    if (R[3])
        Value_Row(pg, "(102)P", kAlpha, "ct", &p->bridge_alpha_ct, {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
    if (R[10]) {
        Shear_Without_Links(pg, "(101)", &p->bridge_c_rd_c, &p->bridge_sel_v_min, &p->bridge_v_min, &p->bridge_k1_shear);
        Shear_With_Links(pg, "(103)", &p->bridge_cot_theta_min, &p->bridge_cot_theta_max, &p->bridge_alpha_cw,
                         &p->bridge_sel_nu1, &p->bridge_nu1);
    }
    if (R[17]) {
        Lined_Row(pg, "6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        Value_Row(pg, "(101)", "k", "1", &p->bridge_fatigue_k1, {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    if (R[2]) {
        Lined_Row(pg, "7.2", {"Begrenzung der Spannungen"});
        Value_Row(pg, "(102)", "k", "1", &p->bridge_stress_k[0], {"Faktor für zulässige"_cp, "Betondruckspannung"});
        Value_Row(pg, "(3)", "k", "2", &p->bridge_stress_k[1], {"Faktor für Betondruckspannung"_cp, "(lineares Kriechen)"});
        Value_Row(pg, "(5)", "k", "3", &p->bridge_stress_k[2], {"Faktor für Stahlspannung"_cp});
        Value_Row(pg, "(5)", "k", "4", &p->bridge_stress_k[3], {"Faktor für Stahlspannung"_cp, "(infolge indirekter Einwirkung)"});
        Value_Row(pg, "(5)", "k", "5", &p->bridge_stress_k[4], {"Faktor für Spannstahlspannung"_cp});
    }
    if (R[25]) {
        Lined_Row(pg, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
        Radio_Pair(pg, Pair{.mode = &p->bridge_sel_min_reinforcement, .value = &p->bridge_min_reinforcement,
                            .letter = "A", .index = "s,min", .picture = "NAD_Func3a.bmp", .format_fixed = "%5.2f",
                            .format_factor = "%5.3f", .short_text = true},
                   "(2)", {});
        Lower_Limit(pg, &p->bridge_min_reinforcement_lower);
    }
}

// A section band at y with its column heading and body when open; returns
// the y below it.
template <typename Body>
int Section(Page& pg, int top, const char* title, int* open, Body body) {
    if (!NAD_Frame_Header(pg.area, &Frame, top, title, open)) return top + 25;
    pg.y = NAD_Frame_Column_Heading(pg.area, NAD_Draw_EC2_Editor_Row, top + 32, 11);
    body(pg);
    NAD_Frame_Flush(pg.area);
    return pg.y + 10;
}

}  // namespace

int NAD_Draw_EC2_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font) {
    NAD_Frame_Set_Statics(&Frame);
    return NAD_Frame_Row(area, &Frame, NAD_ROW_EC2, y, h, clause, parameter, explanation, font);
}

int NAD_Edit_EC2(int area, NAD_EC2_Params* part, int editable) {
    NAD_Set_EC2_Row_Flags();
    if (!NAD_Frame_Begin(area, &Frame, editable)) return 0;
    if (!part) {
        Area_Update(area);
        return 1;
    }
    // An annex with its own rules fixes k and k_m of EN 1992-1-2 (fire) at 1.0,
    // whatever is shown.
    if (part->variant) {
        part->fire_k_hsc = 1.0;
        part->fire_km_hsc = 1.0;
    }
    Page pg{area, 0, part, part->variant != 0};
    int y = Section(pg, 7, "EN 1992-1-1 (Eurocode 2, Hochbau)", &Open_Buildings, Buildings);
    if (R[27]) y = Section(pg, y, "EN 1992-1-2 (Eurocode 2, Brandfall)", &Open_Fire, Fire);
    if (R[31]) Section(pg, y, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, &Open_Bridges, Bridges);
    NAD_Frame_Flush(area);
    Area_Update(area);
    return 1;
}
