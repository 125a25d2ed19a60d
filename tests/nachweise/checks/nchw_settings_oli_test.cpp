// Output-list text of the check settings against its exact text: a small
// structure with bookmarks, nothing written (and nothing refreshed) without
// checks or parts, the annex lines, the remark and the fatigue factors, the
// material lines of timber and concrete checks, the options graphic, the
// collectives of a generation rule and the calls of the objects hook.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "annex/nad_current.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_settings_oli.h"
#include "nachweise/checks/nchw_timber.h"
#include "tests/nachweise/checks/nchw_file_fixture.h"

using namespace nchw_file_test;

namespace {

std::string Bookmark(int kind, const std::string& text) {
    return "#OLI_SETBOOKMARK\n" + std::to_string(kind) + " " + text + "\n";
}

const std::string EXPLANATIONS =
    "#SETFLAGS\n80\n\n"
    "\n#SHOWTABLE\n 0 1 0\n" +
    std::string(" Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n"_cp) + " 0 0 -1 -1 0\n" +
    "  ψ╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    (Leiteinwirkung)\n"_cp +
    "  ψ╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    (Begleiteinwirkung)\n"_cp +
    "  γ╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n"_cp +
    "  γ╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n"_cp +
    "#END_OF_TEXT\n\n";

std::string Annex_Table(const std::string& annex_line) {
    return "\n#SHOWTABLE\n 0 5 0\n" +
           std::string("  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"_cp) +
           "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n"_cp + "  \n" +
           "  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"_cp + annex_line + "\n 0 0 0 0 0\n";
}

const std::string GERMAN_ANNEX = "  Der nationale Anhang \"Deutschland\" wird berücksichtigt."_cp;

const std::string REMARK_BOTH = "#SHOWTEXT\n Bemerkung:\n" +
                                std::string(" der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n"_cp) +
                                " noch Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n";
const std::string REMARK_LKOMS =
    "#SHOWTEXT\n Bemerkung:\n" +
    std::string(" der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n"_cp) +
    "#END_OF_TEXT\n\n";

const std::string FACTOR_HEAD = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r\n"_cp;

// A check type that the catalogue does not hold.
Nchw_Check_Type Type_Of(int code, const char* name) {
    Nchw_Check_Type type{};
    type.code = code;
    type.calculation_mode = 1;
    std::snprintf(type.name, sizeof type.name, "%s", Padded(name, 50).c_str());
    std::snprintf(type.description, sizeof type.description, "%s", "Text");
    return type;
}

struct Hook_Call {
    int code, number, kind, object;
    bool operator==(const Hook_Call& o) const {
        return std::tie(code, number, kind, object) == std::tie(o.code, o.number, o.kind, o.object);
    }
};
std::vector<Hook_Call> Calls;
void Recording_Hook(FILE*, int code, int number, const int*, int kind, int object) {
    Calls.push_back({code, number, kind, object});
}

}  // namespace

class NchwSettingsOli : public NchwFile {
protected:
    void SetUp() override {
        NchwFile::SetUp();
        Nchw_Auto_Extr_Situations = 0;
        Nchw_Use_Extr_Rules = 1;
        Nchw_Set_Print_Parts(1, 1, 1);
        Nchw_Set_Print_Lkoms_Compact(1);
        Nchw_Set_Print_Bookmarks(0, nullptr);
        // Action 1 permanent (load case 10), 2 imposed (20), 3 accidental
        // (30), 4 seismic (40).
        Nchw_Reset_Action_Table(4);
        Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
        Nchw_Add_Action_Item(2, "Q", 2, 0, 0, 2, 0);
        Nchw_Add_Action_Item(3, "A", 99, 0, 0, 4, 0);
        Nchw_Add_Action_Item(4, "AE", 100, 0, 0, 3, 0);
        Nchw_Reset_Loadcase_Table(4);
        Nchw_Add_Loadcase_Item(10, "g", 0, 0);
        Nchw_Add_Loadcase_Item(20, "q", 1, 0);
        Nchw_Add_Loadcase_Item(30, "a", 2, 0);
        Nchw_Add_Loadcase_Item(40, "e", 3, 0);
    }
    void TearDown() override {
        Nchw_Set_Print_Parts(1, 1, 1);
        Nchw_Set_Print_Lkoms_Compact(1);
        Nchw_Set_Print_Bookmarks(0, nullptr);
        NAD_Set_Current_Name("Deutschland");
        for (int k = 0; k < NCHW_HOST_OBJECT_KINDS; ++k) Nchw_Reset_Host_Objects(k, 0);
        Nchw_Reset_Action_Table(0);
        Nchw_Reset_Loadcase_Table(0);
        NchwFile::TearDown();
    }

    static std::string Print() {
        return Written([](FILE* f) { Nchw_Print_Check_Settings(f); });
    }
    // The text of the first check (behind the explanations).
    static std::string First_Check() {
        const std::string text = Print();
        const std::size_t at = text.find(" 0 0 0 0 0\n");
        return at == std::string::npos ? text : text.substr(at + 11);
    }
};

TEST_F(NchwSettingsOli, SmallStructureWithBookmarks) {
    Nchw_Check* a = Add_Check(1, 17, "Träger"_cp);
    Add_Extr(a, 1, "Extremierung 1", {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    Add_Lkom(a, 2, "LK 2", {{10, 0, 1.0, 1.35, 1.35}, {20, 0, 1.0, 1.5, 1.5}});
    Nchw_Check* b = Add_Check(2, 17, "Inaktiv");
    b->flags = 0;
    Add_Lkom(b, 1, "LK 1", {{10, 0, 1.0, 1.0, 1.0}});
    Add_Check(4, 19, "Leer");
    Nchw_Set_Print_Bookmarks(1, "3.");

    const std::string expected =
        Bookmark(0, "Erläuterungen"_cp) + EXPLANATIONS + Annex_Table(GERMAN_ANNEX) +
        // Check 1, the first active one.
        "#OLI_RESERVESPACECM\n5\n" + Bookmark(16, "3.1 Nachweis 1: Träger"_cp) +
        "#SHOWTABLE\n 1 2 0\n 3.1 Nachweis 1: Träger\n \n ╬H╬_Biegung:╬r Biegenachweis\n 0 0 0 0 0\n"_cp +
        "#SETFLAGS\n0\n" + Bookmark(0, "Nachweisoptionen") +
        "#SHOWGRAFIC\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis 1:╬r\n 0 0 0\n -1\n 0 16.3 2.168421 0\n 7 4\n"_cp +
        // The radio group's stored value 0 matches neither button.
        "34 0.766667 0.500000 Empty_Box\n2 1.366667 0.400000 «Knopf eins»\n"_cp +
        "34 0.766667 0.950000 Empty_Box\n2 1.366667 0.850000 «Knopf zwei»\n"_cp +
        "34 0.433333 1.400000 Okay_Box\n2 1.033333 1.300000 «Kästchen»\n"_cp +
        "2 0.100000 1.868421 «Überschrift»\n0\n"_cp + Bookmark(0, "Extremalbildungsvorschriften") +
        "#SHOWTABLE\n0 1 2\n ╬H1: Extremierung 1╬r\n \n"_cp +
        " Extremalbildungsvorschrift zum Nachweis 1╬r, Typ: benutzerdefiniert, Überlagerungsregel: Eurocode\n"_cp +
        "1 0 -1 -1 2\n6.0 18.5\n Einw." + FACTOR_HEAD +
        "   1    1.00  1.00   1.35  1.00\n"
        "   2    1.00  0.70   1.50  0.00\n"
        "#END_OF_TEXT\n\n" +
        "#SHOWTABLE\n0 1 1\n ╬HLastkollektive zum Nachweis 1╬r\n"_cp +
        " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"_cp +
        "1 0 -1 -1 2\n6.0 26.7\n  LK    10   20   30   40 \n    2   1.35 1.50  -    -  \n#END_OF_TEXT\n\n" +
        Bookmark(0, "nachzuweisende Objekte") + Bookmark(17, "") +
        // The inactive check 2 is skipped; check 4 counts as the second.
        "#OLI_RESERVESPACECM\n5\n" + Bookmark(16, "3.2 Nachweis 4: Leer") +
        "#SHOWTABLE\n 1 2 0\n 3.2 Nachweis 4: Leer\n \n ╬H╬_Stabilität:╬r \n 0 0 0 0 0\n"_cp + REMARK_BOTH +
        Bookmark(17, "");
    const std::string text = Print();
    EXPECT_EQ(text, expected) << text;

    // Without bookmarks: the plain heading, no layout records.
    Nchw_Set_Print_Bookmarks(0, "3.");
    const std::string plain = Print();
    EXPECT_EQ(plain.find("#OLI_"), std::string::npos);
    EXPECT_NE(plain.find("#SHOWTABLE\n 1 2 0\n Nachweis 1: Träger\n \n"_cp), std::string::npos);
    EXPECT_NE(plain.find("#SHOWTABLE\n 1 2 0\n Nachweis 4: Leer\n \n"), std::string::npos);
    // An empty prefix leaves the bare running count.
    Nchw_Set_Print_Bookmarks(1, "");
    EXPECT_NE(Print().find(" 1 2 0\n 2 Nachweis 4: Leer\n"), std::string::npos);
}

TEST_F(NchwSettingsOli, NothingWithoutChecksOrParts) {
    const double sentinel = 9.75;
    for (double& v : Nchw_Factor_Tables.Eurocode_psi_0) v = sentinel;
    auto untouched = [&] {
        for (double v : Nchw_Factor_Tables.Eurocode_psi_0)
            if (v != sentinel) return false;
        return true;
    };
    EXPECT_EQ(Print(), "");
    EXPECT_TRUE(untouched());

    Add_Check(1, 17, "Träger"_cp);
    Nchw_Set_Print_Parts(0, 0, 0);
    EXPECT_EQ(Print(), "");
    EXPECT_TRUE(untouched());
    EXPECT_EQ(Nchw_Print_Check_Settings(nullptr), 0);

    // One part is enough: the factors are refreshed from the annex.
    Nchw_Set_Print_Parts(0, 0, 1);
    EXPECT_NE(Print(), "");
    EXPECT_FALSE(untouched());
}

TEST_F(NchwSettingsOli, AnnexLines) {
    Add_Check(1, 19, "Leer");
    const std::pair<const char*, std::string> cases[] = {
        {"Deutschland", GERMAN_ANNEX},
        {"EC-Standardparameter",
         "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt."_cp},
        {"Deutschland Nord", "  Der nationale Anhang \"Deutschland Nord (benutzerdefiniert)\" wird berücksichtigt."_cp},
        {"ec-standardparameter",
         "  Der nationale Anhang \"ec-standardparameter (benutzerdefiniert)\" wird berücksichtigt."_cp},
    };
    for (const auto& [name, line] : cases) {
        NAD_Set_Current_Name(name);
        const std::string text = Print();
        EXPECT_EQ(text.substr(0, EXPLANATIONS.size() + Annex_Table(line).size()), EXPLANATIONS + Annex_Table(line))
            << name;
    }
}

// A chosen annex that is missing or was read as damaged is not in force: the
// recommended values are, and the list names those, never the chosen annex.
TEST_F(NchwSettingsOli, AnAnnexNotInForceIsNeverNamed) {
    Add_Check(1, 19, "Leer");
    const std::string recommended =
        "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt."_cp;
    Kit_Installation installation;
    const std::string shipped = installation.Data() + "/NAD/Deutschland.NAD";
    const std::string good = Kit_Read_File(shipped);
    // The k_mod row of EN 1995 with 9.60 for the first class: outside the
    // limits of k_mod (0.2 to 1.2), so the file is damaged.
    const std::string row = "\n 0.60 0.70 0.80 0.90 1.10\n";
    ASSERT_NE(good.find(row), std::string::npos);
    std::string damaged = good;
    damaged.replace(damaged.find(row), row.size(), "\n 9.60 0.70 0.80 0.90 1.10\n");
    const std::pair<const char*, std::string> cases[] = {
        {"intact", good}, {"damaged", damaged}, {"missing", ""}, {"intact again", good}};
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        if (content.empty())
            std::remove(shipped.c_str());
        else
            Kit_Write_File(shipped, content);
        NAD_Set_Current_Name(nullptr);
        NAD_Set_Current_Name("Deutschland");
        Kit_Stderr_Of([] { NAD_Build_List(); NAD_Activate(); });
        const std::string& line = content == good ? GERMAN_ANNEX : recommended;
        const std::string text = Print();
        EXPECT_EQ(text.substr(0, EXPLANATIONS.size() + Annex_Table(line).size()), EXPLANATIONS + Annex_Table(line));
        EXPECT_EQ(text.find("Deutschland") != std::string::npos, content == good);
    }
}

TEST_F(NchwSettingsOli, RemarkOrFatigueFactors) {
    Nchw_Check_Type fatigue = Type_Of(33, "Ermüdung"_cp);
    Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][0] = 1.35;
    Nchw_Concrete_Factors[NCHW_CONCRETE_FATIGUE][1] = 1.10;
    const std::string factors =
        "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: γ╬\\C╬r = 1.35, γ╬\\S╬r = 1.10\n 0 0 0 0 0\n"_cp;
    Nchw_Check* c = Add_Check(1, 19, "Beton");
    c->type = &fatigue;
    const std::string head = "#SHOWTABLE\n 1 2 0\n Nachweis 1: Beton\n \n ╬H╬_Ermüdung:╬r Text\n 0 0 0 0 0\n"_cp;

    // Nothing to check: the remark, by the use of extremisation rules.
    EXPECT_EQ(First_Check(), head + REMARK_BOTH);
    Nchw_Use_Extr_Rules = 0;
    EXPECT_EQ(First_Check(), head + REMARK_LKOMS);

    // Extremisation rules count only while they are used, and are then
    // never listed.
    Nchw_Set_Print_Parts(0, 1, 0);
    Add_Extr(c, 1, "E", {{1, 1.0, 1.0, 1.35, 1.0}});
    EXPECT_EQ(First_Check(), head + REMARK_LKOMS);
    Nchw_Use_Extr_Rules = 1;
    std::string text = First_Check();
    EXPECT_EQ(text.substr(0, head.size() + factors.size()), head + factors);
    EXPECT_NE(text.find(" ╬H1: E╬r\n"_cp), std::string::npos);

    // A collective alone is something to check.
    Nchw_Use_Extr_Rules = 0;
    Add_Lkom(c, 1, "K", {{10, 0, 1.0, 1.0, 1.0}});
    text = First_Check();
    EXPECT_EQ(text.substr(0, head.size() + factors.size()), head + factors);
    EXPECT_EQ(text.find(" ╬H1: E╬r\n"_cp), std::string::npos);
}

TEST_F(NchwSettingsOli, MaterialLinesOfTimberAndConcrete) {
    Nchw_Set_Print_Parts(0, 1, 0);
    Nchw_Set_Print_Lkoms_Compact(0);
    Nchw_Gamma_M_Persistent = 1.3;
    Nchw_Gamma_M_Seismic = 1.2;
    Nchw_Gamma_M_Accidental = 1.0;
    Nchw_Kmod_Table[3] = 0.9;  // the seismic action's class
    Nchw_Kmod_Table[4] = 1.1;  // the accidental action's class

    // DIN 1052: a rule with an accidental and a seismic action is printed
    // for the accidental situation, with the kmod of the action found.
    Nchw_Check_Type din = Type_Of(121, "Holz DIN 1052");
    Nchw_Check* c = Add_Check(1, 19, "Holz");
    c->type = &din;
    Add_Extr(c, 1, "Sonderfall", {{4, 1.0, 1.0, 1.0, 1.0}, {3, 1.0, 1.0, 1.0, 1.0}});
    Add_Lkom(c, 2, "Erdbeben", {{10, 0, 1.0, 1.0, 1.0}, {40, 0, 1.0, 1.0, 1.0}});
    std::string text = First_Check();
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 3\n ╬H1: Sonderfall╬r\n \n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(" Materialsicherheitsbeiwert: γ╬\\M╬r = 1.00, kmod = 1.10 (außergewöhnliche "
                        "Bemessungssituation)\n1 0 -1 -1 2\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 2\n ╬H2: Erdbeben╬r \n Lastkollektiv zum Nachweis 1   -  negative "
                        "Lastfallnummern beziehen sich auf Imperfektionen\n Materialsicherheitsbeiwert: γ╬\\M╬r = "
                        "1.20 (Erdbeben-Bemessungssituation);  kmod = 0.90\n1 0 -1 -1 1\n6.0\n  LF     ψ  *  γ = "
                        "Faktor\n  10    1.00  1.00  1.00\n  40    1.00  1.00  1.00\n#END_OF_TEXT\n\n"_cp),
              std::string::npos)
        << text;

    // EN 1995: the annex's gamma_M of solid timber; DIN 1052 code 125 has
    // no material line and caption count 1.
    const Nchw_Timber_Annex_Values annex = Nchw_Get_Timber_Annex_Values();
    Nchw_Check_Type ec = Type_Of(221, "Holz EN 1995");
    c->type = &ec;
    text = First_Check();
    char line[200];
    std::snprintf(line, sizeof line,
                  " Materialsicherheitsbeiwert: γ╬\\M╬r = %.2f (Erdbeben-Bemessungssituation);  kmod = %.2f\n"_cp,
                  annex.gamma_1, Nchw_Max_Annex_Kmod(2, c->lkom_head->entries));
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 2\n ╬H2: Erdbeben╬r \n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    Nchw_Check_Type other = Type_Of(125, "Holz DIN 1052 Brand");
    c->type = &other;
    text = First_Check();
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 1\n ╬H2: Erdbeben╬r \n Lastkollektiv zum Nachweis 1   -  negative "
                        "Lastfallnummern beziehen sich auf Imperfektionen\n1 0 -1 -1 1\n"_cp),
              std::string::npos)
        << text;

    // Concrete (code 31): the pair of the collective's situation; a
    // characteristic collective shows only the total.
    Nchw_Check_Type concrete = Type_Of(31, "Beton");
    c->type = &concrete;
    Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][0] = 1.4;
    Nchw_Concrete_Factors[NCHW_CONCRETE_SEISMIC][1] = 1.05;
    c->lkom_head->rule[0] = 8;
    text = First_Check();
    EXPECT_NE(text.find(" Materialsicherheitsbeiwerte: γ╬\\C╬r = 1.40, γ╬\\S╬r = 1.05 "
                        "(Erdbeben-Bemessungssituation)\n1 0 -1 -1 1\n6.0\n  LF      γ\n  10    1.00\n"_cp),
              std::string::npos)
        << text;
}

TEST_F(NchwSettingsOli, OptionsGraphic) {
    Nchw_Set_Print_Parts(1, 0, 0);
    Nchw_Check* c = Add_Check(1, 17, "Träger"_cp);
    c->options[0] = c->options[1] = 2;
    c->options[2] = 0;
    std::string text = First_Check();
    EXPECT_NE(text.find("34 0.766667 0.500000 Empty_Box\n2 1.366667 0.400000 «Knopf eins»\n"
                        "34 0.766667 0.950000 Okay_Box\n2 1.366667 0.850000 «Knopf zwei»\n"
                        "34 0.433333 1.400000 Empty_Box\n"_cp),
              std::string::npos)
        << text;

    // Buttons of other kinds draw nothing but take their room.
    Nchw_Check_Type type = Type_Of(50, "Ohne");
    type.option_count = 2;
    type.options[0].kind = 0;
    type.options[1].kind = 4;
    c->type = &type;
    text = First_Check();
    EXPECT_NE(text.find("#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis 1:╬r\n 0 0 0\n -1\n"
                        " 0 16.3 1.150000 0\n 7 4\n0\n"_cp),
              std::string::npos)
        << text;
    // No buttons: no graphic.
    type.option_count = 0;
    EXPECT_EQ(First_Check().find("#SHOWGRAFIC"), std::string::npos);
}

TEST_F(NchwSettingsOli, GenerationRulesPrintWhatTheyGenerate) {
    Nchw_Set_Print_Parts(0, 1, 0);
    Nchw_Set_Print_Bookmarks(1, nullptr);
    Nchw_Check* c = Add_Check(1, 19, "Generiert");
    Nchw_Genrule* g = Nchw_Create_Genrule(c);
    ++c->genrule_count;
    g->number = 3;
    std::snprintf(g->name, sizeof g->name, "%s", Padded("Charakteristisch", 30).c_str());
    g->rule_index = 3;
    g->allow_no_imperfection = 1;
    g->main_combinations = 1;
    Nchw_Current_Lkom = nullptr;

    const std::string text = First_Check();
    const std::string rule_table = Bookmark(0, "Generierungsvorschriften") +
                                   "#SHOWTABLE\n0 1 2\n ╬H3: Charakteristisch╬r\n \n"
                                   " Generierungsvorschrift zum Nachweis 1╬r, Typ: standard, Überlagerungsregel: "
                                   "charakteristisch\n0 0 0 0 0\n\n"_cp +
                                   "#SHOWTABLE\n0 1 1\n ╬HLastkollektive der Generierungsvorschrift 3 zum Nachweis 1╬r\n"_cp;
    EXPECT_NE(text.find(rule_table), std::string::npos) << text;
    EXPECT_NE(text.find("\n    1 "), std::string::npos) << text;
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);
    EXPECT_EQ(Lkom_Generated_Holder.lkom_count, 0);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);

    // Printed again after the structure grew, the rule generates afresh.
    Nchw_Reset_Loadcase_Table(5);
    for (int i = 0; i < 4; ++i) Nchw_Add_Loadcase_Item(10 * (i + 1), "l", i, 0);
    Nchw_Add_Loadcase_Item(50, "q2", 1, 0);
    const std::string grown = First_Check();
    EXPECT_NE(grown.find("  LK    10   20   30   40   50 \n"), std::string::npos) << grown;
    EXPECT_NE(grown.find(" 1.00\n#END_OF_TEXT"), std::string::npos) << grown;
    EXPECT_EQ(Lkom_Generated_Holder.lkom_head, nullptr);

    // Each rule index has its line; an unknown one the question marks.
    for (auto [index, name] : {std::pair{0, "DIN1055-100"}, std::pair{2, "DIN 18800"}, std::pair{5, "Brückenbau"},
                               std::pair{9, "?????????"}}) {
        g->rule_index = index;
        const std::string wanted = ", Typ: standard, " + std::string(("Überlagerungsregel: "_cp)) + cp437::From_Utf8(name) + "\n";
        EXPECT_NE(First_Check().find(wanted), std::string::npos) << index;
    }
}

TEST_F(NchwSettingsOli, ObjectsHookCalls) {
    // Type 17 has the object kinds 2 and 4.
    Nchw_Reset_Host_Objects(2, 2);
    Nchw_Add_Host_Object(2, 11, "S1");
    Nchw_Add_Host_Object(2, 12, "S2");
    Nchw_Check* c = Add_Check(5, 17, "Träger"_cp);
    c->selection_mode[0] = 0;
    c->selection_mode[1] = 2;
    c->object_list[1] = Object_List({7, 3});
    Calls.clear();
    Nchw_Print_Check_Objects(nullptr, c, Recording_Hook);
    EXPECT_EQ(Calls, (std::vector<Hook_Call>{{17, 5, 2, 0},
                                             {17, 5, 2, 11},
                                             {17, 5, 2, 12},
                                             {17, 0, 2, 0},
                                             {17, 5, 4, 0},
                                             {17, 5, 4, 7},
                                             {17, 5, 4, 3},
                                             {17, 0, 4, 0}}));

    // None, or an explicit list that is missing: only the framing calls;
    // the fire check repeats all with its negated code.
    Nchw_Check_Type fire = Type_Of(224, "Holz Brand");
    fire.object_kind_count = 1;
    fire.object_kind_index[0] = 2;
    Nchw_Check* f = Add_Check(6, 19, "Brand");
    f->type = &fire;
    f->selection_mode[0] = 1;
    Calls.clear();
    Nchw_Print_Check_Objects(nullptr, f, Recording_Hook);
    EXPECT_EQ(Calls, (std::vector<Hook_Call>{{224, 6, 2, 0}, {224, 0, 2, 0}, {-224, 6, 2, 0}, {-224, 0, 2, 0}}));
    f->selection_mode[0] = 2;
    Calls.clear();
    Nchw_Print_Check_Objects(nullptr, f, Recording_Hook);
    EXPECT_EQ(Calls.size(), 4u);

    // The output's own hook writes nothing.
    Nchw_Set_Print_Parts(0, 0, 1);
    EXPECT_EQ(First_Check().find("Knoten"), std::string::npos);
}

TEST_F(NchwSettingsOli, CommentWithItsLogo) {
    Nchw_Check* c = Add_Check(1, 19, "Leer");
    c->comment = static_cast<char*>(Nchw_Alloc_Block(40, 1));
    std::snprintf(c->comment, 40, "%s", "Auflager prüfen"_cp);
    const std::string text = First_Check();
    const std::size_t logo = text.find("UserCommentLogo.ocm");
    const std::size_t words = text.find("Auflager prüfen"_cp);
    ASSERT_NE(logo, std::string::npos) << text;
    ASSERT_NE(words, std::string::npos) << text;
    EXPECT_LT(logo, words);
    EXPECT_LT(words, text.find("Bemerkung:"));
}

TEST_F(NchwSettingsOli, NumbersKeepTheDecimalPointUnderAGermanLocale) {
    Nchw_Check* c = Add_Check(1, 17, "Träger"_cp);
    Add_Extr(c, 1, "E", {{1, 1.0, 0.7, 1.35, 1.0}});
    Add_Lkom(c, 2, "K", {{10, 0, 1.0, 1.35, 1.35}});
    const std::string c_text = Print();
    ASSERT_NE(c_text.find(" 0 16.3 2.168421 0\n"), std::string::npos);
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    const std::string german = Print();
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(german, c_text);
}
