// Output-list tables of load collectives: compact table, long list and the
// row-wise table of generated collectives.
#include "nachweise/checks/nchw_lkom_oli.h"

#include "nachweise/checks/nchw_timber.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"
#include "support/numtool.h"
#include "support/util.h"

namespace {

// What a check type's code adds to the table.
bool Has_Situation(int code) {
    return code == 31 || code == 39 || code == 121 || code == 125 || code == 221 || code == 225;
}
bool Is_Din_Timber(int code) { return code == 121 || code == 125; }
bool Is_Annex_Timber(int code) { return code == 221 || code == 225; }
bool Is_Timber(int code) { return Is_Din_Timber(code) || Is_Annex_Timber(code); }

// Most columns (load cases and imperfections) of the compact table.
int Compact_Limit(int code) {
    if (code == 31 || code == 39) return 24;
    if (Is_Timber(code)) return 22;
    return 25;
}

enum class Situation { Persistent, Accidental, Seismic };

Situation Situation_Of(const Nchw_Lkom* lkom) {
    if (Nchw_Lkom_Has_Accidental_Action(lkom)) return Situation::Accidental;
    if (Nchw_Lkom_Has_Seismic_Action(lkom)) return Situation::Seismic;
    return Situation::Persistent;
}

const char* Label(Situation s) {
    switch (s) {
        case Situation::Accidental: return "A ";
        case Situation::Seismic: return "E ";
        default: return "SV";
    }
}

int Entry_Count(const Nchw_Lkom* lkom) { return lkom->entries && lkom->entry_count > 0 ? lkom->entry_count : 0; }

// The total factor of the first entry with the number, or none.
const Nchw_Lkom_Entry* First_Entry(const Nchw_Lkom* lkom, int number) {
    for (int i = 0; i < Entry_Count(lkom); ++i)
        if (lkom->entries[i].loadcase == number) return &lkom->entries[i];
    return nullptr;
}

// kmod of the collective by the check type's rules.
double Kmod(int code, const Nchw_Lkom* lkom) {
    return Is_Din_Timber(code) ? Nchw_Max_Kmod(Entry_Count(lkom), lkom->entries)
                               : Nchw_Max_Annex_Kmod(Entry_Count(lkom), lkom->entries);
}

// gamma_M of the collective's situation: the general settings under DIN
// 1052, the EN 1995 part of the annex in force (solid timber; accidental
// combinations) under EN 1995.
double Gamma_M(int code, Situation s) {
    if (Is_Din_Timber(code)) {
        if (s == Situation::Seismic) return Nchw_Gamma_M_Seismic;
        if (s == Situation::Accidental) return Nchw_Gamma_M_Accidental;
        return Nchw_Gamma_M_Persistent;
    }
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    return s == Situation::Accidental ? values.gamma_a : values.gamma_1;
}

void Cell(FILE* f, const Nchw_Lkom* lkom, int number) {
    const Nchw_Lkom_Entry* e = First_Entry(lkom, number);
    if (e)
        Util_Fprintf(f, "%5.2f", Num_Without_Negative_Zero(e->total));
    else
        std::fputs("  -  ", f);
}

// Block start, caption and explanation lines of both layouts.
void Table_Start(FILE* f, const Nchw_Check* check, const Nchw_Genrule* rule, bool situation) {
    std::fputs("#SHOWTABLE\n", f);
    Util_Fprintf(f, "0 1 %d\n", situation ? 2 : 1);
    if (rule)
        Util_Fprintf(f, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n"_cp, rule->number,
                     check->number);
    else
        Util_Fprintf(f, " ╬HLastkollektive zum Nachweis %d╬r\n"_cp, check->number);
    std::fputs(" Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"_cp, f);
    if (situation)
        std::fputs(" BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n"_cp, f);
}

void Compact_Table(FILE* f, const Nchw_Check* check, int code, bool imperfections) {
    const bool situation = Has_Situation(code);
    const int n = Nchw_Loadcase_Count();
    const int c = n + (imperfections ? Nchw_Imperfection_Count() : 0);
    const int positions = situation && imperfections ? 3 : 2;

    Util_Fprintf(f, "1 0 -1 -1 %d", positions);
    if (c > 17) std::fputs(" 0 0 0 0 0 0 0 2", f);
    std::fputc('\n', f);
    Util_Fprintf(f, "6.0 %.1f", 5.0 * n + 6.7);
    if (positions == 3) Util_Fprintf(f, " %.1f", 5.0 * c + 8.0);
    std::fputc('\n', f);

    std::fputs("  LK  ", f);
    for (int i = 0; i < n; ++i) Util_Fprintf(f, "%4d ", Nchw_Loadcase_Table.rows[i].number);
    if (imperfections) {
        std::fputc(' ', f);
        for (int i = 0; i < Nchw_Imperfection_Count(); ++i)
            Util_Fprintf(f, "%4d ", -Nchw_Imperfection_Table.rows[i].number);
    }
    if (Is_Timber(code))
        std::fputs("   BS  k╬\\mod╬r  └╬\\M╬r"_cp, f);
    else if (situation)
        std::fputs("   BS", f);
    std::fputc('\n', f);

    for (const Nchw_Lkom* lkom = check->lkom_head; lkom; lkom = lkom->next) {
        Util_Fprintf(f, "%5d  ", lkom->number);
        for (int i = 0; i < n; ++i) Cell(f, lkom, Nchw_Loadcase_Table.rows[i].number);
        if (imperfections) {
            std::fputc(' ', f);
            for (int i = 0; i < Nchw_Imperfection_Count(); ++i) Cell(f, lkom, -Nchw_Imperfection_Table.rows[i].number);
        }
        if (situation) {
            const Situation s = Situation_Of(lkom);
            Util_Fprintf(f, "  %s", Label(s));
            if (Is_Timber(code)) Util_Fprintf(f, "  %.2f %.2f", Num_Without_Negative_Zero(Kmod(code, lkom)), Num_Without_Negative_Zero(Gamma_M(code, s)));
        }
        std::fputc('\n', f);
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Long_List(FILE* f, const Nchw_Check* check, int code) {
    const bool situation = Has_Situation(code);
    std::fputs("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n", f);
    for (const Nchw_Lkom* lkom = check->lkom_head; lkom; lkom = lkom->next) {
        Util_Fprintf(f, " ╬{╬R0xf00} ╬bLK %d:"_cp, lkom->number);
        if (situation) Util_Fprintf(f, " (%s)", Label(Situation_Of(lkom)));
        std::fputs("╬r\n"_cp, f);
        if (Is_Timber(code)) Util_Fprintf(f, " ╬{╬R0xf00} kmod=%.2f╬r\n"_cp, Num_Without_Negative_Zero(Kmod(code, lkom)));
        for (int i = 0; i < Entry_Count(lkom); ++i)
            Util_Fprintf(f, " %3d %5.2f\n", lkom->entries[i].loadcase, Num_Without_Negative_Zero(lkom->entries[i].total));
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

void Blanks(FILE* f, int n) {
    for (int i = 0; i < n; ++i) std::fputc(' ', f);
}

void Rowwise_Cell(FILE* f, const Nchw_Lkom* lkom, int number) {
    const Nchw_Lkom_Entry* e = First_Entry(lkom, number);
    if (e)
        Util_Fprintf(f, " %.2f", Num_Without_Negative_Zero(e->total));
    else
        std::fputs("  -  ", f);
}

}  // namespace

int Nchw_Print_Genrule_Lkoms(const Nchw_Check* check, const Nchw_Genrule* rule, FILE* file) {
    if (!file || !check || !check->type) return 0;
    const int code = check->type->code;
    const bool imperfections = check->type->calculation_mode == 2 && Nchw_Imperfection_Count() > 0;
    const int columns = Nchw_Loadcase_Count() + (imperfections ? Nchw_Imperfection_Count() : 0);
    Table_Start(file, check, rule, Has_Situation(code));
    if (columns <= Compact_Limit(code))
        Compact_Table(file, check, code, imperfections);
    else
        Long_List(file, check, code);
    return 1;
}

void Nchw_Print_Generated_Lkoms_Rowwise(FILE* file) {
    if (!file || !Nchw_Current_Lkom) return;
    const int n = Nchw_Loadcase_Count();
    const int m = Nchw_Imperfection_Count();
    const int width = n < 5 ? 24 : 5 * n + 1;
    std::fputs("#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n", file);
    Util_Fprintf(file, "6.0 %f\n", n < 5 ? 30.0 : width + 6.0);

    std::fputs(" Last-  Faktoren der Lastfälle  "_cp, file);
    if (m > 0) {
        if (n >= 5) Blanks(file, 5 * n - 23);
        std::fputs("Imperfekt.\n", file);
    } else {
        std::fputc('\n', file);
    }
    std::fputs(" koll.", file);
    for (int i = 0; i < n; ++i) Util_Fprintf(file, "%5d", Nchw_Loadcase_Table.rows[i].number);
    Blanks(file, width - 5 * n);
    for (int i = 0; i < m; ++i) Util_Fprintf(file, "%5d", Nchw_Imperfection_Table.rows[i].number);
    std::fputc('\n', file);

    int running = 0;
    for (const Nchw_Lkom* lkom = Nchw_Current_Lkom; lkom; lkom = lkom->next) {
        Util_Fprintf(file, "%5d  ", ++running);
        for (int i = 0; i < n; ++i) Rowwise_Cell(file, lkom, Nchw_Loadcase_Table.rows[i].number);
        Blanks(file, width - 5 * n);
        for (int i = 0; i < m; ++i) Rowwise_Cell(file, lkom, -Nchw_Imperfection_Table.rows[i].number);
        std::fputc('\n', file);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
}
