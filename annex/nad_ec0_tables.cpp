// The EN 1990 tables of the output list.
#include "annex/nad_ec0_tables.h"

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_ec0.h"
#include "annex/nad_table_text.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

namespace {

double V(const NAD_EC0_Params& p, int n) { return NAD_Table_Value(p.values[n - 1]); }

const char* const kSituationLines[4] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n"_cp,
    "  der außergewöhnlichen Bemessungssituation\n"_cp,
    "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp,
};

const char* const kBuildingRows[7] = {
    "ständige Lasten"_cp, "veränderliche Lasten"_cp, "Flüssigkeitsdruck/Maschinenlasten"_cp, "Zwang",
    "Vorspannung",        "außergewöhnliche Einwirkungen"_cp, "Erdbeben",
};

struct Category {
    const char* label;
    const char* letters;
};
const Category kCategories[12] = {
    {"Wohn-, Büroräume"_cp, "A, B"},
    {"Versammlungs-, Verkaufsräume"_cp, "C, D"},
    {"Lagerräume"_cp, "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {"Dächer"_cp, "  H "},
    {"Schnee/Eis bis 1000 m ü.NN"_cp, ""},
    {"Schnee/Eis über 1000 m ü.NN"_cp, ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""},
};

// Rows 0 .. 12 of the bridge factors; row 11 is not printed.
const char* const kBridgeRows[13] = {
    "ständige Lasten"_cp,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_cp,
    "Fußgängerverkehr"_cp,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_cp,
    nullptr,
    "Temperatur",
};

const char* const kRoadRows[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_cp,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte)"_cp,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_cp,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_cp,
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_cp,
};

const char* const kFootRows[7] = {
    "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp, "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp, "T╬\\k╬r"_cp, "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
};

// Rows of the railway bridges. Form: 0 three values, 1 psi1 given as the
// factor a, 2 three values in the wider field of the markup rows (the row
// after "F_W**" and the rows after it), 3 the widest field ("F_W**").
// A continuation line follows where one is given.
struct Rail_Row {
    const char* label;
    int form;
    const char* continuation;
};
const Rail_Row kRailRows[31] = {
    {"LM 71", 1, nullptr},
    {"SW/0", 1, nullptr},
    {"SW/2", 0, nullptr},
    {"Unbeladener Zug", 0, nullptr},
    {"HSLM", 0, nullptr},
    {"Seitenstoß"_cp, 0, nullptr},
    {"Lasten auf Dienstwege", 0, nullptr},
    {"Betriebslastenzug", 0, nullptr},
    {"Horizontaler Erddruck infolge", 1, "Überschreitung der Verkehrslasten"_cp},
    {"Aerodynamische Einwirkungen", 0, nullptr},
    {"gr11 (LM 71 + SW/0)", 0, nullptr},
    {"gr12 (LM 71 + SW/0)", 0, nullptr},
    {"gr13 (Bremsen/Anfahren)", 0, nullptr},
    {"gr14 (Zentrifugalkraft/Seitenstoß)"_cp, 0, nullptr},
    {"gr15 (unbeladener Zug)", 0, nullptr},
    {"gr16 (SW/2)", 0, nullptr},
    {"gr17 (SW/2)", 0, nullptr},
    {"gr21 (LM 71 +SW/0)", 0, nullptr},
    {"gr22 (LM 71 +SW/0)", 0, nullptr},
    {"gr23 (Bremsen/Anfahren)", 0, nullptr},
    {"gr24 (Zentrifugalkraft/Seitenstoß)"_cp, 0, nullptr},
    {"gr26 (SW/2)", 0, nullptr},
    {"gr27 (SW/2)", 0, nullptr},
    {"gr31 (LM 71 +SW/0)", 0, nullptr},
    {"Aerodynamische Einwirkungen", 0, nullptr},
    {"Allgemeine Lasten aus", 0, "Instandhaltung für Dienstgehwege"_cp},
    {"F╬\\wk╬r   "_cp, 2, nullptr},
    {"F╬\\W╬/**   ╬r"_cp, 3, nullptr},
    {"T╬\\k╬r   "_cp, 2, nullptr},
    {"Q╬\\Sn,k╬r (Bauausführung)   "_cp, 2, nullptr},
    {"Q╬\\c╬r   "_cp, 2, nullptr},
};

// One table of partial factors of a design situation: the rows given, the
// label field width (which counts the markup bytes).
template <typename Gamma>
void Factor_Table(NAD_Table_Text& out, int situation, const char* const* labels, const int* rows, int row_count,
                  int width, const char* column_line, Gamma gamma) {
    out.Put("#SHOWTABLE\n0 1 1\n");
    out.Put(" ╬HTeilsicherheitsfaktoren für Einwirkungen\n"_cp);
    out.Put(kSituationLines[situation]);
    out.Put(column_line);
    out.Print(" %-*s  γ╬\\Fsup╬r γ╬\\Finf╬r\n"_cp, width, "Einwirkungsart");
    for (int i = 0; i < row_count; ++i) {
        const int r = rows[i];
        out.Print(" %-*s %5.2lf %5.2lf\n", width, labels[r], gamma(situation, r, 0), gamma(situation, r, 1));
    }
    out.Put("#END_OF_TEXT\n");
}

// The four situations, two beside each other in two rows; the second column
// starts at right_column cm.
template <typename Table>
void Four_Situations(NAD_Table_Text& out, float right_column, Table table) {
    FILE* f = out.File();
    table(0);
    out.Layout(OLI_restoreYPosition(f, 4));
    out.Layout(OLI_setMarginsCM(f, 0x10001, right_column, 0.0f));
    table(1);
    out.Layout(OLI_setYPositionCM(f, 4, 0.0f));
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));
    out.Layout(OLI_reserveSpaceCM(f, 5.0f));
    out.Layout(OLI_storeYPosition(f, 4));
    table(2);
    out.Layout(OLI_restoreYPosition(f, 4));
    out.Layout(OLI_setMarginsCM(f, 0x10001, right_column, 0.0f));
    table(3);
}

void Building_Tables(NAD_Table_Text& out, const NAD_EC0_Params& p) {
    FILE* f = out.File();
    out.Layout(OLI_setFlags(f, 0x380));
    out.Layout(OLI_reserveSpaceCM(f, 6.0f));
    NAD_Table_Title(out, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    out.Layout(OLI_storeYPosition(f, 4));
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));

    // Rows of each situation: the accidental one adds its own row, the
    // earthquake one has the earthquake row in place of it.
    static const int rows[4][6] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
    static const int counts[4] = {5, 6, 6, 5};
    auto gamma = [&p](int s, int r, int inf) { return V(p, NAD_EC0_Building_Gamma(s, r, inf)); };
    Four_Situations(out, 9.5f, [&](int s) {
        Factor_Table(out, s, kBuildingRows, rows[s], counts[s], 33, "1 0 -1 -1 2\n 34 40\n", gamma);
    });

    out.Layout(OLI_setYPositionCM(f, 4, 0.0f));
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));
    out.Layout(OLI_reserveSpaceCM(f, 8.0f));
    out.Put("#SHOWTABLE\n0 1 1\n");
    out.Put(" ╬HKombinationsbeiwerte\n"_cp);
    out.Put(" Die Werte in der ψ╬\\2E╬r-Spalte sind die ψ╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp);
    out.Put("1 0 -1 -1 4\n 30 41 47 53\n");
    out.Print(" %-30s %-10s  ψ╬\\0╬r    ψ╬\\1╬r    ψ╬\\2╬r    ψ╬\\2E╬r \n"_cp, "Einwirkung", "Kategorie");
    for (int k = 0; k < 12; ++k)
        out.Print(" %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kCategories[k].label, kCategories[k].letters,
                  V(p, NAD_EC0_Building_Psi(k, 0)), V(p, NAD_EC0_Building_Psi(k, 1)),
                  V(p, NAD_EC0_Building_Psi(k, 2)), V(p, NAD_EC0_Building_Psi(k, 3)));
    out.Put("#END_OF_TEXT\n");

    out.Put("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    out.Put(" ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
            "Einwirkungen\n"_cp);
    out.Put("            sind nicht Teil der EN 1990 (Eurocode).\n");
    out.Put("#END_OF_TEXT\n");
    out.Layout(OLI_resetMaxMargin(f));
}

void Psi_Table_Opening(NAD_Table_Text& out, const char* title, const char* column_line, int width) {
    out.Put("#SHOWTABLE\n0 1 0\n");
    out.Put(title);
    out.Put(column_line);
    out.Print(" %-*s   ψ╬\\0╬r    ψ╬\\1╬r    ψ╬\\2╬r \n"_cp, width, "Einwirkung");
}

void Bridge_Tables(NAD_Table_Text& out, const NAD_EC0_Params& p, int show_all) {
    FILE* f = out.File();
    out.Layout(OLI_setFlags(f, 0x380));
    out.Layout(OLI_reserveSpaceCM(f, 6.0f));
    if (!show_all) {
        out.Put("#SHOWTABLE\n1 0 0\n");
        out.Put(" Nationale Anhänge zu den Eurocodes\n"_cp);
        out.Put("0 0 -1 -1\n");
        out.Put("#END_OF_TEXT\n");
    }
    NAD_Table_Title(out, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
    out.Layout(OLI_storeYPosition(f, 4));
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));

    static const int rows[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    auto gamma = [&p](int s, int r, int inf) { return V(p, NAD_EC0_Bridge_Gamma(s, r, inf)); };
    Four_Situations(out, 9.0f, [&](int s) {
        Factor_Table(out, s, kBridgeRows, rows, 12, 37, "1 0 -1 -1 2\n 38 44\n", gamma);
    });

    out.Layout(OLI_setYPositionCM(f, 4, 0.0f));
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));
    out.Layout(OLI_storeYPosition(f, 4));
    out.Layout(OLI_reserveSpaceCM(f, 11.0f));

    Psi_Table_Opening(out, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < 14; ++r)
        out.Print(" %-33s %5.2lf %5.2lf %5.2lf\n", kRoadRows[r], V(p, NAD_EC0_Road_Psi(r, 0)),
                  V(p, NAD_EC0_Road_Psi(r, 1)), V(p, NAD_EC0_Road_Psi(r, 2)));
    out.Put("#END_OF_TEXT\n");

    Psi_Table_Opening(out, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < 7; ++r)
        out.Print(" %-37s %5.2lf %5.2lf %5.2lf\n", kFootRows[r], V(p, NAD_EC0_Foot_Psi(r, 0)),
                  V(p, NAD_EC0_Foot_Psi(r, 1)), V(p, NAD_EC0_Foot_Psi(r, 2)));
    out.Put("#END_OF_TEXT\n");

    out.Layout(OLI_restoreYPosition(f, 4));
    out.Layout(OLI_setMarginsCM(f, 0x10001, 9.0f, 0.0f));
    out.Layout(OLI_reserveSpaceCM(f, 12.0f));

    Psi_Table_Opening(out, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int r = 0; r < 31; ++r) {
        const Rail_Row& row = kRailRows[r];
        const double psi0 = V(p, NAD_EC0_Rail_Psi(r, 0));
        const double psi1 = V(p, NAD_EC0_Rail_Psi(r, 1));
        const double psi2 = V(p, NAD_EC0_Rail_Psi(r, 2));
        static const int widths[4] = {34, 34, 38, 40};
        if (row.form == 1) out.Print(" %-34s %5.2lf   a   %5.2lf\n", row.label, psi0, psi2);
        else out.Print(" %-*s %5.2lf %5.2lf %5.2lf\n", widths[row.form], row.label, psi0, psi1, psi2);
        if (row.continuation) out.Print(" %-34s\n", row.continuation);
    }
    out.Put("#END_OF_TEXT\n");

    out.Put("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    out.Print(" ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, V(p, NAD_EC0_Track_Factor(1)));
    out.Print("    %4.2lf wenn 2 Gleise gleichzeitig belastet werden\n", V(p, NAD_EC0_Track_Factor(2)));
    out.Print("    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", V(p, NAD_EC0_Track_Factor(3)));
    out.Put("    belastet werden\n");
    out.Put("#END_OF_TEXT\n");
    out.Layout(OLI_setMarginsCM(f, 1, 0.0f, 0.0f));
    out.Layout(OLI_resetMaxMargin(f));
}

}  // namespace

int NAD_Print_EC0_Tables_Of(FILE* file, const NAD_EC0_Params* part) {
    if (!file || !part) return 0;
    NAD_Scan_Application_Rules();
    NAD_Table_Text out(file);
    if (NAD_Rule_Row_Visible(0, 0)) Building_Tables(out, *part);
    if (NAD_Rule_Row_Visible(0, 1)) Bridge_Tables(out, *part, NAD_Get_Rule_Selection()->show_all);
    return out.Result();
}

int NAD_Print_EC0_Tables(FILE* file) {
    if (!file) return 0;
    return NAD_Print_EC0_Tables_Of(file, NAD_Get_EC0());
}
