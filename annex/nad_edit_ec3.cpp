// The EN 1993 editor page: the sub-editors of EN 1993-1-1/-1-2 and of
// EN 1993-1-8/-1-5/-1-9/-6, each with its own frame statics and open flags.
#include "annex/nad_edit_ec3.h"


#include "annex/nad_ec3_tables.h"
#include "annex/nad_edit_frame.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

NAD_Edit_Frame Frame_1{};
NAD_Edit_Frame Frame_8{};
int Open_1_1 = 1, Open_1_2 = 0;
int Open_1_8 = 1, Open_1_5 = 0, Open_1_9 = 0, Open_6 = 0;

const int* const R = NAD_EC3_Row_Flags;

// Band and check box of a section whose box stands at y; when open, the
// spacer, the column heading and its line. Returns whether it is open.
bool Section(int area, NAD_Edit_Frame* frame, NAD_Row_Function row, int y, const char* title, int* open) {
    if (!NAD_Frame_Header(area, frame, y - 13, title, open)) return false;
    NAD_Frame_Column_Heading(area, row, y + 24, 6);
    return true;
}

// A clause row of height 23 with its explanation; returns the next y.
int Clause(int area, NAD_Row_Function row, int y, const char* clause, const char* explanation) {
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return row(area, y, 23, clause, "", "", NAD_FONT_STANDARD);
}

// A factor row: γ with its index, the field at x 136, the explanation.
int Factor(int area, NAD_Edit_Frame* frame, NAD_Row_Function row, int y, const char* clause, const char* index,
           double* value, const char* explanation) {
    NAD_Frame_Symbol(area, NAD_COLUMN_PARAMETER, y, "\xC0", index);
    NAD_Frame_Number(area, 136, y, value, "%5.2f", &frame->editable, NAD_VALUE_GAMMA_M);
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return row(area, y, 18, clause, "", "", NAD_FONT_STANDARD);
}

// γ_M0, γ_M1 and (with R1) γ_M2 from y; returns the next y.
int Steel_Factors(int area, int y, double* gamma_m) {
    const char* indices[3] = {"M0", "M1", "M2"};
    const char* meanings[3] = {"Querschnittsversagen", "Stabilitätsversagen", "Bruchversagen infolge Zug"};
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !R[1]) break;
        y = Factor(area, &Frame_1, NAD_Draw_EC3_1_Editor_Row, y, "", indices[i], &gamma_m[i],
                   cp437::From_Utf8(meanings[i]).c_str());
    }
    if (R[1] && R[2]) {
        NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, "Beanspruchbarkeit von Schraube,");
        y = NAD_Draw_EC3_1_Editor_Row(area, y, 18, "", "", "", NAD_FONT_SMALL);
        NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, "Schweißnaht, Blech auf Lochleibung"_cp);
        y = NAD_Draw_EC3_1_Editor_Row(area, y, 18, "", "", "", NAD_FONT_SMALL);
    }
    return y;
}

}  // namespace

int NAD_Draw_EC3_1_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                              const char* explanation, int font) {
    NAD_Frame_Set_Statics(&Frame_1);
    return NAD_Frame_Row(area, &Frame_1, NAD_ROW_EC3_1, y, h, clause, parameter, explanation, font);
}

int NAD_Draw_EC3_8_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                              const char* explanation, int font) {
    NAD_Frame_Set_Statics(&Frame_8);
    return NAD_Frame_Row(area, &Frame_8, NAD_ROW_EC3_8, y, h, clause, parameter, explanation, font);
}

void NAD_Edit_EC3_1(int area, int* y_io, NAD_EC3_1_Params* sub, int editable) {
    NAD_Set_EC3_Row_Flags();
    NAD_Frame_Set_Statics(&Frame_1);
    Frame_1.editable = editable ? 1 : 0;
    if (!y_io || !sub) return;
    const NAD_Row_Function row = NAD_Draw_EC3_1_Editor_Row;
    const int y = *y_io;
    int next = y + 6;
    if (Section(area, &Frame_1, row, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &Open_1_1)) {
        next = Clause(area, row, y + 60, "6.1", "Allgemeines");
        if (R[0]) {
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y + 78, "Teilsicherheitsbeiwerte für"_cp);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y + 89, "Baustahl");
            if (!R[2]) {
                NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, y + 78, "ständige und vorüber-"_cp);
                NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, y + 89, "gehende Situation");
            }
            row(area, y + 83, 18, "(1)", "", "", NAD_FONT_STANDARD);
            next = Steel_Factors(area, y + 112, sub->gamma_m);
            if (R[4]) {
                NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, next, "außergewöhnliche"_cp);
                NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, next + 11, "Situation");
                next = row(area, next + 5, 23, "", "", "", NAD_FONT_SMALL);
                next = Steel_Factors(area, next + 6, sub->gamma_m_accidental);
            }
        }
        if (R[5]) {
            next = Clause(area, row, next + 5, "6.3.2.2", "Knicklinien Biegedrillknicken");
            NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, next - 5, "Faktor f zur Modifizierung");
            NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, next + 6, "von          ansetzen");
            Area_Add_Text(area, NAD_COLUMN_PARAMETER + 22, next + 6, "\xBC", NAD_FONT_STANDARD, BLACK_CI, 0);
            NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER + 30, next + 8, "LT");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, next, "Allgemeiner Fall");
            // The box after the row's cells, which would cover it.
            const int box_y = next;
            next = row(area, next, 23, "(2)", "", "", NAD_FONT_STANDARD);
            Area_Add_Check_Box(area, 62, box_y, "", NAD_FONT_STANDARD, BLACK_CI, &sub->chi_lt_modification,
                               &Frame_1.editable);
        }
    }
    if (R[9]) {
        const int box = next + 30;
        next = box + 6;
        if (Section(area, &Frame_1, row, box, "EN 1993-1-2 (Eurocode 3, Brandfall)", &Open_1_2)) {
            next = Clause(area, row, box + 60, "2.3", "Mechanisches Verhalten");
            next = Factor(area, &Frame_1, row, next + 5, "(1)", "M,fi", &sub->gamma_m_fi,
                          "Materialsicherheit (Brandfall)");
        }
    }
    NAD_Frame_Flush(area);
    *y_io = next + 30;
}

void NAD_Edit_EC3_8(int area, int* y_io, NAD_EC3_8_Params* sub, int editable) {
    NAD_Set_EC3_Row_Flags();
    NAD_Frame_Set_Statics(&Frame_8);
    Frame_8.editable = editable ? 1 : 0;
    if (!y_io || !sub) return;
    const NAD_Row_Function row = NAD_Draw_EC3_8_Editor_Row;
    int y = *y_io;
    // Each section: its box at y, the next one 30 below its end.
    auto section = [&](const char* title, int* open, auto body) {
        int end = y + 6;
        if (Section(area, &Frame_8, row, y, title, open)) end = body(y + 60);
        y = end + 30;
    };
    if (R[0] && R[2] && R[3]) {
        section("EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, &Open_1_8, [&](int r) {
            r = Clause(area, row, r, "2.2", "Allgemeine Anforderungen");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r, "Teilsicherheitsbeiwerte für"_cp);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r + 11, "Anschlüsse"_cp);
            r = row(area, r + 5, 23, "(2)", "", "", NAD_FONT_STANDARD);
            r = Factor(area, &Frame_8, row, r + 5, "", "M3", &sub->connection_factors[0], "Gleitfestigkeit (Kat.C, GZT)");
            r = Factor(area, &Frame_8, row, r, "", "M3,ser", &sub->connection_factors[5], "Gleitfestigkeit (Kat.B, GZG)");
            r = Factor(area, &Frame_8, row, r, "", "M4", &sub->connection_factors[1], "Injektionsschrauben");
            return Factor(area, &Frame_8, row, r, "", "M6,ser", &sub->connection_factors[3], "Bolzen (GZG)");
        });
    }
    if (R[6]) {
        section("EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &Open_1_5, [&](int r) {
            r = Clause(area, row, r, "3.3", "Schubverzerrungen");
            Area_Add_Text(area, NAD_COLUMN_PARAMETER, r + 5, "Anmerk.", NAD_FONT_STANDARD, BLACK_CI, 0);
            Area_Add_Radio_Button(area, 142, r + 5, "2", NAD_FONT_STANDARD, BLACK_CI, 2, &sub->shear_lag_note,
                                  &Frame_8.editable);
            Area_Add_Radio_Button(area, 182, r + 5, "3", NAD_FONT_STANDARD, BLACK_CI, 3, &sub->shear_lag_note,
                                  &Frame_8.editable);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r + 5, "Anmerkungen");
            r = row(area, r + 5, 18, "(1)", "", "", NAD_FONT_STANDARD);
            r = Clause(area, row, r + 5, "5.1", "Schubbeulen");
            Area_Add_Text(area, NAD_COLUMN_PARAMETER, r + 5, "\xC1", NAD_FONT_STANDARD, BLACK_CI, 0);
            NAD_Frame_Number(area, 136, r + 5, &sub->eta, "%5.2f", &Frame_8.editable, NAD_VALUE_DIVISOR);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r + 5, "Beiwert");
            return row(area, r + 5, 18, "(2)", "", "", NAD_FONT_STANDARD);
        });
    }
    if (R[7]) {
        section("EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, &Open_1_9, [&](int r) {
            r = Clause(area, row, r, "3", "Bemessungskonzepte");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r, "Teilsicherheitsbeiwerte für"_cp);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, r + 11, "die Ermüdungsfestigkeit"_cp);
            NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, r, "     Schadensfolgen       ");
            NAD_Frame_Later_Small(area, NAD_COLUMN_PARAMETER, r + 11, "  niedrig             hoch");
            r = row(area, r + 5, 23, "(7)", "", "", NAD_FONT_STANDARD);
            const char* kinds[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"};
            for (int k = 0; k < 2; ++k) {
                // γ_Mf stands in the clause cell: after it.
                const int y = r + 5;
                r = row(area, y, 18, "", "", "", NAD_FONT_STANDARD) - 5;
                NAD_Frame_Symbol(area, 37, y, "\xC0", "Mf");
                for (int c = 0; c < 2; ++c)
                    NAD_Frame_Number(area, c ? 136 : 67, y, &sub->gamma_mf[2 * k + c], "%5.2f", &Frame_8.editable,
                                     NAD_VALUE_DIVISOR);
                NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, cp437::From_Utf8(kinds[k]).c_str());
            }
            return r + 5;
        });
    }
    if (R[8]) {
        section("EN 1993-6 (Eurocode 3, Kranbahnen)", &Open_6, [&](int r) {
            r = Clause(area, row, r, "7.5", "Elastisches Verhalten");
            return Factor(area, &Frame_8, row, r + 5, "(1)", "M,ser", &sub->gamma_m_ser, "Materialsicherheit (GZG)");
        });
    }
    NAD_Frame_Flush(area);
    *y_io = y;
}

int NAD_Edit_EC3(int area, NAD_EC3_Params* part, int editable) {
    Area_Clear(area);
    if (!Area_Get(area)) return 0;
    if (part) {
        int y = 20;
        NAD_Edit_EC3_1(area, &y, &part->part1, editable);
        NAD_Edit_EC3_8(area, &y, &part->part8, editable);
    }
    Area_Update(area);
    return 1;
}
