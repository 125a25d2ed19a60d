// The EN 1993 tables of the output list and the row flags of the EN 1993 part.
#include "annex/nad_ec3_tables.h"

#include <initializer_list>

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_ec3.h"
#include "annex/nad_table_text.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

int NAD_EC3_Row_Flags[NAD_EC3_ROW_COUNT] = {};

namespace {

// Designation codes of the standards.
constexpr unsigned EC3_1_1 = 12;
constexpr unsigned EC3_1_2 = 31;
constexpr unsigned EC3_1_8 = 13;
constexpr unsigned EC3_1_5 = 24;
constexpr unsigned EC3_1_9 = 26;
constexpr unsigned EC3_6 = 27;

bool R(int row) { return NAD_EC3_Row_Flags[row] != 0; }

double D(double value) { return NAD_Table_Value(value, 2); }

// A factor row: γ with its index (markup counted in the 11 places), value,
// meaning.
void Factor_Row(NAD_Table_Text& out, const char* gamma_label, double value, const char* meaning) {
    out.Print("              %-11.11s = %-5.2lf               %-40s\n", gamma_label, D(value), meaning);
}

void Open_Table(NAD_Table_Text& out, unsigned code) {
    NAD_Table_Standard_Heading(out, code, 1);
    NAD_Table_Clause_Opening(out);
}

void Close_Table(NAD_Table_Text& out) { out.Put("#END_OF_TEXT\n"); }

// The first two factors of a situation.
void Situation_Factors(NAD_Table_Text& out, const double* gamma_m) {
    Factor_Row(out, "γ╬\\M0╬r"_cp, gamma_m[0], "Querschnittsversagen");
    Factor_Row(out, "γ╬\\M1╬r"_cp, gamma_m[1], "Stabilitätsversagen"_cp);
}

void EC3_1_Table(NAD_Table_Text& out, const NAD_EC3_Params& p) {
    const NAD_EC3_1_Params& s = p.part1;
    Open_Table(out, EC3_1_1);
    if (R(0)) {
        if (R(2)) out.Put(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        else out.Put(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Situation_Factors(out, s.gamma_m);
        if (R(1)) {
            Factor_Row(out, "γ╬\\M2╬r"_cp, s.gamma_m[2], "Bruchversagen infolge Zug");
            if (R(2)) {
                out.Put("                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                out.Put("                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
            }
        }
    }
    if (R(4)) {
        out.Put("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        Situation_Factors(out, s.gamma_m_accidental);
        if (R(1)) Factor_Row(out, "γ╬\\M2╬r"_cp, s.gamma_m_accidental[2], "Bruchversagen infolge Zug");
    }
    if (R(5)) {
        out.Put(" 6.3.2.2(2)   Faktor f zur Modifizierung    Knicklinien Biegedrillknicken\n");
        if (s.chi_lt_modification) out.Put("              von χ╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp);
        else out.Put("              von χ╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
    }
    Close_Table(out);
    if (R(9)) {
        Open_Table(out, EC3_1_2);
        out.Put(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
        Factor_Row(out, "γ╬\\M,fi╬r"_cp, s.gamma_m_fi, "mechanisches Versagen");
        Close_Table(out);
    }
}

void EC3_8_Table(NAD_Table_Text& out, const NAD_EC3_Params& p) {
    if (!(R(0) && R(3))) return;
    const double* f = p.part8.connection_factors;
    Open_Table(out, EC3_1_8);
    out.Put(" 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
    Factor_Row(out, "γ╬\\M3╬r"_cp, f[0], "Gleitfestigkeit (Kat.C, GZT)");
    Factor_Row(out, "γ╬\\M3,ser╬r"_cp, f[5], "Gleitfestigkeit (Kat.B, GZG)");
    Factor_Row(out, "γ╬\\M4╬r"_cp, f[1], "Injektionsschrauben");
    Factor_Row(out, "γ╬\\M6,ser╬r"_cp, f[3], "Bolzen (GZG)");
    Close_Table(out);
}

void EC3_1_5_Table(NAD_Table_Text& out, const NAD_EC3_Params& p) {
    if (!R(6)) return;
    Open_Table(out, EC3_1_5);
    out.Print(" 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n"_cp,
              p.part8.shear_lag_note);
    out.Print(" 5.1(2)       η = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n"_cp,
              D(p.part8.eta));
    Close_Table(out);
}

void EC3_1_9_Table(NAD_Table_Text& out, const NAD_EC3_Params& p) {
    if (!R(7)) return;
    // Stored as damage tolerant, safe life with low consequence, then the
    // same with high consequence.
    const double* g = p.part8.gamma_mf;
    Open_Table(out, EC3_1_9);
    out.Put(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
    out.Put("              niedrig        hoch           \n");
    out.Print("              γ╬\\Mf╬r = %-5.2lf    γ╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp, D(g[0]), D(g[2]));
    out.Print("              γ╬\\Mf╬r = %-5.2lf    γ╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n"_cp, D(g[1]),
              D(g[3]));
    Close_Table(out);
}

void EC3_6_Table(NAD_Table_Text& out, const NAD_EC3_Params& p) {
    if (!R(8)) return;
    Open_Table(out, EC3_6);
    out.Print(" 7.5(1)       γ╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_cp,
              D(p.part8.gamma_m_ser));
    Close_Table(out);
}

// Runs one table writer on the part in force, the row flags set first.
int Run(FILE* file, void (*table)(NAD_Table_Text&, const NAD_EC3_Params&)) {
    if (!file) return 0;
    const NAD_EC3_Params* part = NAD_Get_EC3();
    if (!part) return 0;
    NAD_Set_EC3_Row_Flags();
    NAD_Table_Text out(file);
    table(out, *part);
    return out.Result();
}

}  // namespace

void NAD_Set_EC3_Row_Flags() {
    NAD_Scan_Application_Rules();
    int* flags = NAD_EC3_Row_Flags;
    for (int r = 0; r < NAD_EC3_ROW_COUNT; ++r) flags[r] = 0;
    if (NAD_Rules_Apply() == 1) {
        for (int r = 0; r < NAD_EC3_ROW_COUNT; ++r) flags[r] = NAD_Rule_Row_Visible(3, r) != 0 ? 1 : 0;
        return;
    }
    auto set = [flags](std::initializer_list<int> rows) {
        for (int r : rows) flags[r] = 1;
    };
    switch (NAD_Get_Application_Number()) {
    case 34:
    case 242: set({0, 4}); break;
    case 150: set({0, 1, 2, 3}); break;
    case 151: set({0, 1, 4, 5}); break;
    case 152:
    case 153: set({0, 1, 2}); break;
    case 154: set({0, 1, 2, 6}); break;
    default: break;
    }
    if (NAD_Get_Rule_Selection()->show_all)
        for (int r = 0; r < NAD_EC3_ROW_COUNT; ++r) flags[r] = 1;
}

int NAD_Print_EC3_Tables_Of(FILE* file, const NAD_EC3_Params* part) {
    if (!file || !part) return 0;
    NAD_Table_Text out(file);
    out.Layout(OLI_setFlags(file, 0x380));
    out.Layout(OLI_setMarginsCM(file, 1, 0.0f, 0.0f));
    out.Layout(OLI_reserveSpaceCM(file, 6.0f));
    NAD_Table_Title(out, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
    NAD_Set_EC3_Row_Flags();
    EC3_1_Table(out, *part);
    EC3_8_Table(out, *part);
    EC3_1_5_Table(out, *part);
    EC3_1_9_Table(out, *part);
    EC3_6_Table(out, *part);
    return out.Result();
}

int NAD_Print_EC3_Tables(FILE* file) {
    if (!file) return 0;
    return NAD_Print_EC3_Tables_Of(file, NAD_Get_EC3());
}

int NAD_Print_EC3_1_Table(FILE* file) { return Run(file, EC3_1_Table); }
int NAD_Print_EC3_8_Table(FILE* file) { return Run(file, EC3_8_Table); }
int NAD_Print_EC3_1_5_Table(FILE* file) { return Run(file, EC3_1_5_Table); }
int NAD_Print_EC3_1_9_Table(FILE* file) { return Run(file, EC3_1_9_Table); }
int NAD_Print_EC3_6_Table(FILE* file) { return Run(file, EC3_6_Table); }
