// The annex tables of the output list: the block of EN 1995 tables, the
// counts of checks in use and the tables of the parts whose checks are used.
#include "output/nad_tables.h"

#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec0_tables.h"
#include "annex/nad_ec2_tables.h"
#include "annex/nad_ec3_tables.h"
#include "annex/nad_ec5_rows.h"
#include "annex/nad_ec6_tables.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/strtool.h"

namespace {

NAD_Check_Count_Function Check_Counter = nullptr;
// The tables of the annex library are in force from the start.
NAD_Part_Table_Printers Part_Printers = {&NAD_Print_EC0_Tables, &NAD_Print_EC2_Table, &NAD_Print_EC3_Tables,
                                         &NAD_Print_EC6_Table};

int Sum_Of_Counts(const int* codes, int n) {
    if (!Check_Counter) return 0;
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += Check_Counter(codes[i]);
    return sum;
}

int Run_Printer(NAD_Table_Printer printer, FILE* file) { return printer ? printer(file) : 0; }

// Writes texts and numbers into the output list; after the first failed
// write every further write does nothing.
class Writer {
public:
    explicit Writer(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }

    // A text as it is (never as a format).
    void Text(const char* text) {
        if (ok_ && RWB_STDIO_FCT->Fprintf(file_, "%s", text) < 0) ok_ = false;
    }
    void Text(const std::string& text) { Text(text.c_str()); }
    void Layout(int result) {
        if (ok_ && result < 0) ok_ = false;
    }

private:
    FILE* file_;
    bool ok_ = true;
};

// A number with two decimals in the C form, -0 as 0.
std::string F2(double value) {
    char buffer[512];  // every finite double in full
    return OLI_Format_Number(buffer, sizeof buffer, value, 2);
}

// A number without decimals, right-aligned in at least three characters.
std::string F3_0(double value) {
    char buffer[512];
    std::string text = OLI_Format_Number(buffer, sizeof buffer, value, 0);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

// The body of the crack-factor table: the two values held in the record
// (mode 1), otherwise the rule of the German annex. The two-value lines begin
// with a blank only where the clause table writes them (lead set).
void Crack_Factor_Lines(Writer& w, const NAD_EC5_Params& p, bool lead) {
    if (p.k_cr_mode == 1) {
        const char* blank = lead ? " " : "";
        w.Text(blank + std::string("k╬\\cr╬r = "_cp) + F2(p.k_cr_solid_glulam) +
               "   für Voll- und Brettschichtholz\n"_cp);
        w.Text(blank + std::string("k╬\\cr╬r = "_cp) + F2(p.k_cr_other) +
               "   sonst                         \n");
        return;
    }
    w.Text(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
    w.Text(" k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
    w.Text(" k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
    w.Text(" k╬\\cr╬r = 1.0        sonst\n"_cp);
}

void Crack_Factor_Opening(Writer& w) {
    w.Text("#SHOWTABLE\n0 1 2\n");
    w.Text(" Rissfaktor\n");
    w.Text(" Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
    w.Text(" bei der Ermittlung der Schubspannungen aus Querkraft\n");
    w.Text("0 0 -1 -1 0\n");
}

// Row of the partial factors in the clause table (γ is the byte 0xC0).
void Gamma_Row(Writer& w, const char* lead_in, double value, const char* material) {
    w.Text(lead_in + std::string("γ╬\\M╬r = "_cp) + F2(value) + "                     " +
           material + "\n");
}

constexpr const char* GAMMA_LEAD = "              ";

// A clause row: the value text chosen by the switch (set: the first).
void Clause_Row(Writer& w, const char* clause, int on, const char* set_text, const char* clear_text,
                const char* meaning) {
    w.Text(std::string(clause) + (on ? set_text : clear_text) + meaning);
}

void Clause_Table(Writer& w, const NAD_EC5_Params& p, bool crack_table_written) {
    w.Text("#SHOWTABLE\n0 0 0\n");
    w.Text("1 0 -1 -1 2\n 12 42\n");
    w.Text(" Kapitel      Wert                          Bedeutung\n");
    Clause_Row(w, " 2.3.1.2(2)P  ", p.use_table_na1, "Tabelle NA.1 anwenden        ",
               "Tabelle NA.1 nicht anwenden  ",
               " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n");
    w.Text("\n");
    w.Text(" 2.4.1                                      Teilsicherheitsbeiwerte\n");
    Gamma_Row(w, " Tab. 2.3     ", p.gamma_m_solid_timber, "Vollholz");
    struct Material {
        double value;
        const char* name;
    };
    const Material materials[] = {
        {p.gamma_m_glulam, "Brettschichtholz"},
        {p.gamma_m_clt, "Brettsperrholz"},
        {p.gamma_m_lvl_plywood_osb, "LVL, Sperrholz, OSB"},
        {p.gamma_m_particleboard, "Spanplatten"},
        {p.gamma_m_hard_fibreboard, "Harte Faserplatten"},
        {p.gamma_m_medium_fibreboard, "Mittelharte Faserplatten"},
        {p.gamma_m_mdf, "MDF-Faserplatten"},
        {p.gamma_m_soft_fibreboard, "Weiche Faserplatten"},
        {p.gamma_m_connections, "Verbindungen"},
        {p.gamma_m_punched_plates, "Nagelplatten"},
    };
    for (const Material& m : materials) Gamma_Row(w, GAMMA_LEAD, m.value, m.name);

    if (p.variant == 0) {
        // Recommended values: the crack factor follows the clauses.
        w.Text("\n\n");
        w.Text("#END_OF_TEXT\n");
        Crack_Factor_Opening(w);
        Crack_Factor_Lines(w, p, true);
        w.Text("#END_OF_TEXT\n");
        // The block ends with this blank line: a lone "#END_OF_TEXT" after
        // it would end no block and make the rest of the list unreadable.
        w.Text("\n");
        return;
    }

    Gamma_Row(w, GAMMA_LEAD, p.gamma_m_steel_in_connections, "Stahl in Verbindungen");
    Gamma_Row(w, GAMMA_LEAD, p.gamma_m_gypsum, "Gipskarton, etc.");
    w.Text("\n");
    struct Clause {
        const char* clause;
        int on;
        const char* set_text;
        const char* clear_text;
        const char* meaning;
    };
    const Clause clauses[] = {
        {" 3.1.3        ", p.use_table_na4, "Tabelle NA.4 anwenden        ",
         "Tabelle NA.4 nicht anwenden  ", " Modifikationsbeiwerte\n"},
        {" 8.3.2        ", p.use_table_na15, "Tabelle NA.15 anwenden       ",
         "Tabelle NA.15 nicht anwenden ", " f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"_cp},
        {" 8.3.1.2      ", p.use_na11_penetration, "NA.11 anwenden               ",
         "NA.11 nicht anwenden         ", " Einschlagtiefen > 4 d\n"},
        {" 8.5.3 (2)    ", p.threaded_rods_na, "Gewindestangen nach NAD      ",
         "keine Gewindestangen         ", " Gewindestangen zulassen\n"},
        {" 6.3.3 (7)    ", p.ltb_na, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ",
         " Biegedrillknicknachweis\n"},
        {" 8.2.4 (1)    ", p.simplified_fastener_method_na, "vereinfachtes Verf. nach NAD ",
         "Verfahren nach EC 5          ", " Verbindungsmittel\n"},
    };
    for (const Clause& c : clauses) {
        Clause_Row(w, c.clause, c.on, c.set_text, c.clear_text, c.meaning);
        w.Text("\n");
    }
    const Clause references[] = {
        {" 9.2.4.2      ", p.use_na20_reduction,
         "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_cp,
         "Keine Abminderung der Tragf.", "\n (NA.20)  \n"},
        {" 9.2.4.2      ", p.use_na21_sill_increase,
         "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_cp,
         "Keine Erhöhung der char.      Tragf."_cp, "\n (NA.21)  \n"},
        {" 6.1          ", p.use_na816_tension_reduction,
         "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_cp,
         "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_cp,
         "\n (NA.8.1.6)  \n"},
        {" 8.6          ", p.use_na7_hole_plus_1mm,
         "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_cp,
         "keine Erhöhung des            Bohrlochdurchmessers bei Stahlteilen"_cp, "\n (NA.7)  \n"},
    };
    // A text longer than its column continues in the next one: the clear
    // texts are broken between words where the set texts are, at 30
    // characters, so that no word runs across the column rule.
    for (const Clause& c : references) Clause_Row(w, c.clause, c.on, c.set_text, c.clear_text, c.meaning);
    w.Text("\n");
    w.Text("#END_OF_TEXT\n");
    if (!crack_table_written) {
        Crack_Factor_Opening(w);
        Crack_Factor_Lines(w, p, true);
        w.Text("#END_OF_TEXT\n");
    }
    w.Text("\n\n");  // and no lone "#END_OF_TEXT" after it (see above)
}

void Ec5_Block(Writer& w, FILE* file, const NAD_EC5_Params& p) {
    const int* on = NAD_EC5_Row_Flags;
    const bool side_by_side = on[NAD_EC5_ROW_LTB] != 0;
    w.Layout(OLI_setFlags(file, 0x380));
    w.Layout(OLI_setMarginsCM(file, 1, 0.0f, 0.0f));
    w.Layout(OLI_reserveSpaceCM(file, 6.0f));

    bool header = false;
    for (int entry = 2; entry <= 9; ++entry) header = header || on[entry] != 0;
    if (header) {
        w.Text("#SHOWTABLE\n1 3 0\n");
        w.Text(" Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
        w.Text(" " + Str_One_Line(NAD_Get_Document_Name()) + "\n");
        w.Text(" \n");
        w.Text(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        w.Text("0 0 0 0 0\n");
        w.Layout(OLI_setYPositionCM(file, 1, -0.5f));
        if (side_by_side) w.Layout(OLI_storeYPosition(file, 4));
    }

    if (on[NAD_EC5_ROW_MATERIAL]) {
        w.Text("#SHOWTABLE\n0 1 0\n");
        w.Text(" Materialsicherheitsbeiwerte\n");
        w.Text("1 0 -1 -1 2\n 27 45\n");
        w.Text(" Bemessungssituation         Holzart            Wert\n");
        w.Text(" ständig und vorübergehend   Vollholz           "_cp + F2(p.gamma_m_solid_timber) + "\n");
        w.Text("                             Brettschichtholz   " + F2(p.gamma_m_glulam) + "\n");
        w.Text(" außergewöhnlich             alle Arten         "_cp + F2(p.gamma_m_accidental) + "\n");
        w.Text(" Brandschutz                 alle Arten         " + F2(p.gamma_m_fire) + "\n");
        w.Text("#END_OF_TEXT\n");
        if (side_by_side) {
            // The next tables stand to the right of the material factors.
            w.Layout(OLI_restoreYPosition(file, 4));
            w.Layout(OLI_setMarginsCM(file, 1, 11.0f, 0.0f));
        }
    }

    const char* const durations[5] = {" ständig    "_cp, " lange      ", " mittel     ", " kurz       ",
                                      " sehr kurz  "};
    auto service_class_opening = [&w](const char* title) {
        w.Text("#SHOWTABLE\n0 1 0\n");
        w.Text(title);
        w.Text("2 0 -1 -1 1\n 10\n");
        w.Text("            Nutzungsklasse\n");
        w.Text(" KLED        1     2     3\n");
    };
    if (on[NAD_EC5_ROW_K_MOD]) {
        service_class_opening(" Modifikationsbeiwerte\n");
        for (int d = 0; d < 5; ++d)
            w.Text(durations[d] + F2(p.k_mod[d][0]) + "  " + F2(p.k_mod[d][1]) + "  " + F2(p.k_mod[d][2]) +
                   "\n");
        w.Text("#END_OF_TEXT\n");
    }
    if (on[NAD_EC5_ROW_K_DEF]) {
        service_class_opening(" Verformungsbeiwerte\n");
        w.Text(" k╬\\def╬r =     "_cp + F2(p.k_def[0]) + "  " + F2(p.k_def[1]) + "  " + F2(p.k_def[2]) + "\n");
        w.Text("#END_OF_TEXT\n");
    }
    if (on[NAD_EC5_ROW_DEFLECTION_LIMITS]) {
        w.Text("#SHOWTABLE\n0 1 1\n");
        w.Text(" Verformungsgrenzwerte\n");
        w.Text(" gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
        w.Text("1 0 -1 -1 1\n 10\n");
        w.Text(" Nachweis     normal    Kragarm\n");
        const char* const rows[3] = {" w╬\\inst╬r         l/"_cp, " w╬\\fin╬r          l/"_cp,
                                     " w╬\\net,fin╬r      l/"_cp};
        for (int r = 0; r < 3; ++r)
            w.Text(rows[r] + F3_0(p.deflection_limits[r][0]) + "    l/" + F3_0(p.deflection_limits[r][1]) +
                   "\n");
        w.Text("#END_OF_TEXT\n");
        if (side_by_side) {
            // Back to the left margin, below the material factors.
            w.Layout(OLI_setMarginsCM(file, 1, 0.0f, 0.0f));
            w.Layout(OLI_setYPositionCM(file, 1, -6.2f));
        }
    }
    if (on[NAD_EC5_ROW_K_CR]) {
        Crack_Factor_Opening(w);
        Crack_Factor_Lines(w, p, false);
        w.Text("#END_OF_TEXT\n");
    }
    if (on[NAD_EC5_ROW_K_SHAPE]) {
        w.Text("#SHOWTABLE\n0 2 0\n");
        w.Text(" Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        w.Text(" k╬\\shape╬r = 1 + "_cp + F2(p.k_shape_slope) + " h/b, jedoch maximal " + F2(p.k_shape_max) +
               "\n");
        w.Text("0 0 0 0 0\n");
    }
    if (on[NAD_EC5_ROW_NET_DEFLECTION]) {
        w.Text("#SHOWTABLE\n0 3 1\n");
        w.Text(" Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        w.Text(" w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
        if (p.net_deflection_mode == 1) {
            w.Text(" charakteristischer Kombination\n");
            w.Text(" gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
        } else {
            w.Text(" quasiständiger Kombination\n"_cp);
            w.Text(" gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
        }
        w.Text("0 0 0 0 0\n");
    }
    if (on[NAD_EC5_ROW_LTB]) {
        w.Text("#SHOWTABLE\n0 2 0\n");
        w.Text(" Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
               "Brettschichtholz):\n"_cp);
        w.Text(" Faktor gemäß NCI Zu 6.3.3(2) = "_cp + F2(p.ltb_slenderness_factor) + "\n");
        w.Text("0 0 0 0 0\n");
    }
    if (on[NAD_EC5_ROW_CLAUSES]) Clause_Table(w, p, on[NAD_EC5_ROW_K_CR] != 0);
}

}  // namespace

int NAD_Print_EC5_Table(FILE* file) {
    if (!file) return -1;
    const NAD_EC5_Params* params = NAD_Get_EC5();
    if (!params) return 0;
    NAD_Set_EC5_Row_Flags();
    Writer w(file);
    Ec5_Block(w, file, *params);
    return w.Ok() ? 0 : -1;
}

void NAD_Set_Check_Count_Function(NAD_Check_Count_Function count) { Check_Counter = count; }

int NAD_Count_EC2_Checks() {
    static const int codes[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
    return Sum_Of_Counts(codes, sizeof codes / sizeof codes[0]);
}

int NAD_Count_EC3_Checks() {
    static const int codes[] = {211, 212, 213};
    return Sum_Of_Counts(codes, sizeof codes / sizeof codes[0]);
}

int NAD_Count_EC5_Checks() {
    static const int codes[] = {221, 222, 224, 225};
    return Sum_Of_Counts(codes, sizeof codes / sizeof codes[0]);
}

int NAD_Count_EC6_Checks() { return 0; }

int NAD_Count_Other_Checks() {
    static const int codes[] = {988, 989, 998, 999};
    return Sum_Of_Counts(codes, sizeof codes / sizeof codes[0]);
}

void NAD_Set_Part_Table_Printers(const NAD_Part_Table_Printers* printers) {
    Part_Printers = printers ? *printers : NAD_Part_Table_Printers{};
}

int NAD_Print_EC0_Table_If_Checks(FILE* file) {
    if (NAD_Count_EC2_Checks() == 0 && NAD_Count_EC3_Checks() == 0 && NAD_Count_EC5_Checks() == 0 &&
        NAD_Count_EC6_Checks() == 0)
        return 0;
    return Run_Printer(Part_Printers.ec0, file);
}

int NAD_Print_Part_Tables(FILE* file) {
    const int ec2 = NAD_Count_EC2_Checks();
    const int ec3 = NAD_Count_EC3_Checks();
    const int ec5 = NAD_Count_EC5_Checks();
    const int ec6 = NAD_Count_EC6_Checks();
    int result = 0;
    if (ec2) Run_Printer(Part_Printers.ec2, file);
    if (ec3) Run_Printer(Part_Printers.ec3, file);
    if (ec5 && NAD_Print_EC5_Table(file) < 0) result = -1;
    if (ec6) Run_Printer(Part_Printers.ec6, file);
    return result;
}
