// Output-list tables of timber extremisation rules: kmod groups and the
// partial deflection checks.
#include "nachweise/checks/nchw_ext_oli.h"

#include <cstring>

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_timber.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"
#include "support/numtool.h"
#include "support/util.h"

namespace {

constexpr const char* COLUMNS_4 = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r\n"_cp;
constexpr const char* COLUMNS_5 = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r    ψ╬T2╬r\n"_cp;
constexpr const char* COLUMNS_5_BRACKETED = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r   (ψ╬T2╬r)\n"_cp;
constexpr const char* END_OF_TABLE = "#END_OF_TEXT\n\n";

// The rule's name without its padding.
struct Name {
    char text[sizeof(Nchw_Extr::name)];
    explicit Name(const Nchw_Extr* rule) {
        std::size_t n = strnlen(rule->name, sizeof text - 1);
        while (n > 0 && rule->name[n - 1] == ' ') --n;
        std::memcpy(text, rule->name, n);
        text[n] = '\0';
    }
};

// Start of a table captioned with the rule: the caption counts, the rule's
// number and name (with an ordinal when given) and an empty line.
void Rule_Table_Start(FILE* f, const Nchw_Extr* rule, const char* counts, const char* ordinal) {
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(counts, f);
    if (ordinal)
        Util_Fprintf(f, " ╬H%d: %s╬r %s\n"_cp, rule->number, Name(rule).text, ordinal);
    else
        Util_Fprintf(f, " ╬H%d: %s╬r\n"_cp, rule->number, Name(rule).text);
    std::fputs(" \n", f);
}

// The control and positions lines, then the head line: the first column's
// caption by the rule's basis and the factor columns.
void Table_Head(FILE* f, const Nchw_Extr* rule, const char* control_and_positions, const char* columns) {
    std::fputs(control_and_positions, f);
    std::fputs(rule->basis[0] == NCHW_BASIS_LOADCASES ? "  LF  " : " Einw.", f);
    std::fputs(columns, f);
}

void Row_5(FILE* f, const Nchw_Factor_Record& r, double psi2) {
    Util_Fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, Num_Without_Negative_Zero(r.psi_dom), Num_Without_Negative_Zero(r.psi_sub), Num_Without_Negative_Zero(r.gamma_sup),
                 Num_Without_Negative_Zero(r.gamma_inf), Num_Without_Negative_Zero(psi2));
}

void Row_4_Dash(FILE* f, const Nchw_Factor_Record& r) {
    Util_Fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", r.number, Num_Without_Negative_Zero(r.psi_dom), Num_Without_Negative_Zero(r.psi_sub), Num_Without_Negative_Zero(r.gamma_sup),
                 Num_Without_Negative_Zero(r.gamma_inf));
}

// Every row of the rule in the partial check: four columns, or five with
// psi2 (or, in the dashed layout, a dash for permanent actions).
enum class Layout { Four, Five, Five_Dash_Permanent };

void Rows(FILE* f, const Nchw_Extr* rule, int part, Layout layout, const Nchw_Timber_Annex_Values& values) {
    for (int i = 0; i < rule->row_count && rule->rows; ++i) {
        Nchw_Factor_Record r = rule->rows[i];
        double psi2 = 1.0;
        const int kind = Nchw_Partial_Check_Row(rule, i, part, values, &r, &psi2);
        if (layout == Layout::Four)
            Nchw_Write_Factor_Row(f, r);
        else if (layout == Layout::Five_Dash_Permanent && kind == NCHW_ROW_PERMANENT)
            Row_4_Dash(f, r);
        else
            Row_5(f, r, psi2);
    }
}

int Print_Kmod_Groups(FILE* f, const Nchw_Extr* rule, int kind) {
    if (!f || !rule) return 1;
    Nchw_Kmod_Groups groups;
    if (Nchw_Form_Kmod_Groups(rule, kind, &groups) == 0) {
        for (int n = 1; n <= groups.count; ++n) {
            Util_Fprintf(f, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n"_cp, n, Num_Without_Negative_Zero(groups.group_kmod[n - 1]));
            for (int i = 0; i < groups.row_count; ++i)
                if (groups.row_group[i] > 0 && groups.row_group[i] <= n) Nchw_Write_Factor_Row(f, rule->rows[i]);
        }
        Nchw_Free_Kmod_Groups(&groups);
    }
    std::fputs(END_OF_TABLE, f);
    return Util_Write_Failed(f);
}

}  // namespace

int Nchw_Print_Kmod_Groups(FILE* file, const Nchw_Extr* rule) { return Print_Kmod_Groups(file, rule, NCHW_KMOD_DIN); }

int Nchw_Print_Kmod_Groups_EC(FILE* file, const Nchw_Extr* rule) {
    return Print_Kmod_Groups(file, rule, NCHW_KMOD_ANNEX);
}

int Nchw_Print_Deflection_Rule_Two_Parts(FILE* f, const Nchw_Extr* rule, int check_number) {
    if (!f || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    Rule_Table_Start(f, rule, "0 1 3\n", nullptr);
    Util_Fprintf(f,
                 " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ≤ "
                 "w╬TA,zul╬r\n"_cp,
                 check_number);
    std::fputs(" mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n"_cp, f);
    Table_Head(f, rule, "1 0 -1 -1 2\n6.0 18.5\n", COLUMNS_4);
    Rows(f, rule, NCHW_PART_DIN_A, Layout::Four, values);
    std::fputs(END_OF_TABLE, f);

    std::fputs("#SHOWTABLE\n0 0 4\n", f);
    Util_Fprintf(f,
                 " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  w╬Tfin╬r - "
                 "w╬TG,inst╬r ≤ w╬TB,zul╬r\n"_cp,
                 check_number);
    Util_Fprintf(f,
                 " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem "
                 "Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n"_cp,
                 Num_Without_Negative_Zero(Nchw_Kdef));
    std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch "
               "modifizierte Kombinationsbeiwerte:\n",
               f);
    std::fputs(" für ständige Einwirkungen: ψ╬Tdom╬r = ψ╬Tsub╬r = k╬Tdef╬r;   für veränderliche Einwirkungen: "
               "ψ╬Tdom╬r = 1 + ψ╬T2╬r k╬Tdef╬r  und  ψ╬Tsub╬r = ψ╬T0╬r + ψ╬T2╬r k╬Tdef╬r\n"_cp,
               f);
    Table_Head(f, rule, "1 0 -1 -1 3\n6.0 18.5 31.5\n", COLUMNS_5);
    Rows(f, rule, NCHW_PART_DIN_B, Layout::Five_Dash_Permanent, values);
    std::fputs(END_OF_TABLE, f);
    return Util_Write_Failed(f);
}

int Nchw_Print_Creep_Rule(FILE* f, const Nchw_Extr* rule, int check_number) {
    if (!f || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    Rule_Table_Start(f, rule, "0 1 4\n", nullptr);
    Util_Fprintf(f,
                 " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ≤ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung "
                 "unter Berücksichtigung des Kriecheinflusses.\n"_cp,
                 check_number);
    std::fputs(" Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
               "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n"_cp,
               f);
    Util_Fprintf(f, " berücksichtigt. (k╬Tdef╬r = %.2f)\n"_cp, Num_Without_Negative_Zero(Nchw_Kdef));
    Table_Head(f, rule, "1 0 -1 -1 2\n6.0 18.5\n", COLUMNS_4);
    Rows(f, rule, NCHW_PART_DIN_CREEP, Layout::Four, values);
    std::fputs(END_OF_TABLE, f);
    return Util_Write_Failed(f);
}

int Nchw_Print_Deflection_Rule_Three_Parts(FILE* f, const Nchw_Extr* rule, int check_number, const int* options) {
    if (!f || !rule || !options) return 1;
    static const char* const ordinals[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                            "(dritte Teilkombination)"};
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    const double k = values.k_def[Nchw_Service_Class_Index()];
    int written = 0;
    for (int p = 0; p < 3; ++p) {
        if (options[p] == 0) continue;
        Rule_Table_Start(f, rule, "0 1 2\n", ordinals[written++]);
        if (p == 0) {
            Util_Fprintf(f,
                         " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tinst╬r (Durchbiegungen "
                         "auf charakteristischem Niveau ohne Kriecheinfluss)\n"_cp,
                         check_number);
            Table_Head(f, rule, "1 0 -1 -1 2\n6.0 18.5\n", COLUMNS_4);
            Rows(f, rule, NCHW_PART_EC_A, Layout::Four, values);
        } else if (p == 1 || values.net_deflection_mode == 1) {
            if (p == 1)
                Util_Fprintf(f,
                             " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + "
                             "w╬Tcreep╬r = w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = %.2f\n"_cp,
                             check_number, Num_Without_Negative_Zero(k));
            else
                Util_Fprintf(f,
                             " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                             "(charakteristische Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n"_cp,
                             check_number, Num_Without_Negative_Zero(k));
            Table_Head(f, rule, "1 0 -1 -1 3\n6.0 18.5 31.0\n", COLUMNS_5_BRACKETED);
            Rows(f, rule, p == 1 ? NCHW_PART_EC_B : NCHW_PART_EC_C, Layout::Five, values);
        } else {
            Util_Fprintf(f,
                         " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                         "(quasiständige Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n"_cp,
                         check_number, Num_Without_Negative_Zero(k));
            Table_Head(f, rule, "1 0 -1 -1 2\n6.0 18.5\n", COLUMNS_4);
            Rows(f, rule, NCHW_PART_EC_C, Layout::Four, values);
        }
        std::fputs(END_OF_TABLE, f);
    }
    return Util_Write_Failed(f);
}
