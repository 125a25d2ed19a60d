// The program's help file against its screens: the units the fields take,
// the limits the program checks, the checks it lists and the options the
// print settings offer.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>

#include "kit/files.h"
#include "main_screen_fixture.h"
#include "catalogues/free_material.h"
#include "panel/analysis.h"
#include "panel/input_rules.h"
#include "platform/cp437.h"
#include "platform/helpview.h"
#include "tests/panel/test_run.h"

namespace {

// The section's lines as one UTF-8 text.
std::string Section(const char* topic) {
    Help_Section s;
    EXPECT_TRUE(Help_Find(topic, &s)) << topic;
    std::string text;
    for (const std::string& line : s.lines) text += cp437::To_Utf8(line) + "\n";
    return text;
}

class Help_Text : public panel_test::Main_Screen {};

TEST_F(Help_Text, SectionsSayWhatTheScreensTakeAndCheck) {
    struct Case {
        const char* topic;
        const char* says;
        bool present;
    } cases[] = {
        // Sizes of ribs, chords and panel in cm; the standard spacing.
        {"Rippen", "in cm", true},
        {"Rippen", "62.5 cm", true},
        {"Rippen", "625 mm", false},
        {"Allgemeines", "Alle Längen werden in mm", false},
        // Serviceability: typed combinations, the limit the program uses.
        {"Schnittgr_Gebr", "unmittelbar", true},
        {"Schnittgr_Gebr", "h/150", true},
        {"Schnittgr_Gebr", "h/500", false},
        {"Ausnutzungen", "h/100", true},
        {"Ausnutzungen", "Zugverankerung", false},
        // The sheathing thickness in mm and the clamps of the materials.
        {"Beplankung", "Dicke t in mm", true},
        {"Beplankung", "OSB 6 bis 25 mm", true},
        {"Verbindungsmittel", "zwischen 10 und 150 mm", true},
        // The print settings' options by their labels.
        {"Druckeinstellungen", "Plot Ansicht", true},
        {"Druckeinstellungen", "Masstab optimal", true},
        {"Druckeinstellungen", "Nur maßgebende Kombination drucken", true},
        {"Druckeinstellungen", "Parameter des nationalen Anhangs", true},
        // The annex sheet says what this installation offers: no editor.
        {"NAD_SELECTION_SHEET", "können angelegt und bearbeitet werden", false},
        {"NAD_SELECTION_SHEET", "nicht installiert", true},
        {"NAD_SELECTION_SHEET", "Pfeiltasten", true},
    };
    for (const Case& c : cases) {
        const std::string text = Section(c.topic);
        EXPECT_EQ(text.find(c.says) != std::string::npos, c.present) << c.topic << ": " << c.says << "\n" << text;
    }
}

// Every check the analysis lists is named in the utilisation help.
// The text fields' lengths the help names are those the fields keep: the
// load case's remark and the free material's name (its record's bytes
// without the NUL); typing past them is told under the field.
TEST_F(Help_Text, TextLengthsInTheHelpAreThoseTheFieldsKeep) {
    const std::string remark = std::to_string(PANEL_REMARK_DEFAULT);
    const std::string name = std::to_string(sizeof(Free_Material_Record{}.name) - 1);
    EXPECT_NE(Section("Schnittgr_Ch").find("Bemerkung (bis\nzu " + remark + " Zeichen)"), std::string::npos)
        << Section("Schnittgr_Ch");
    EXPECT_NE(Section("matfrei").find("Name (bis zu " + name + " Zeichen)"), std::string::npos) << Section("matfrei");
    const std::string general = Section("Allgemeines");
    EXPECT_NE(general.find("die Bemerkung eines\nLastfalls " + remark + ", der Name eines frei definierten Werkstoffs " +
                           name + ")"),
              std::string::npos)
        << general;
    EXPECT_NE(general.find("ein Hinweis unter dem Feld sagt es"), std::string::npos) << general;
    EXPECT_NE(Section("USER_COMMENT").find("sagt es ein Hinweis\nunter dem Feld"), std::string::npos);
}

TEST_F(Help_Text, UtilisationHelpNamesEveryCheckOfTheList) {
    Panel_Data.input_mode = 0;
    Panel_Data.design_table.groups[0].used = 1;
    Panel_Data.design_table.groups[0].records[0].used = 1;
    Panel_Data.design_table.groups[0].records[0].f_v = 5.0;
    double total = 0, a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &a, &b, &c, &d, &e, &f, &g);
    ASSERT_GE(Panel_Data.check_list.count, 6);
    const std::string text = Section("Ausnutzungen");
    for (int i = 0; i < Panel_Data.check_list.count; ++i) {
        std::string name = cp437::To_Utf8(Panel_Data.check_list.names[i]);
        // "Vertikale Rippen außen" and "... innen" share one line.
        if (name.rfind("Vertikale Rippen", 0) == 0) name = "Vertikale Rippen";
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

// The limits the help names are those of the one table the fields, the
// refusals and the analysis use: "0.15 bis 1.2" as the refusal says
// "Zulässig sind Werte von 0.15 bis 1.2."
TEST_F(Help_Text, LimitsInTheHelpAreThoseOfTheFieldsRules) {
    struct Case {
        const char* topic;
        const char* before;  // the help's words before the range
        int field;
    } cases[] = {
        {"matfrei", "kmod je Nutzungsklasse und Lasteinwirkungsdauer (", IN_FREE_KMOD},
        {"matfrei", "kdef je Nutzungsklasse (", IN_FREE_KDEF},
        {"matfrei", "Sicherheitsbeiwert γM (", IN_FREE_GAMMA_M},
        {"Druckeinstellungen", "(Breite\n                       ", IN_ELEVATION_WIDTH},
        {"Druckeinstellungen", "Höhe ", IN_ELEVATION_HEIGHT},
    };
    for (const Case& c : cases) {
        char sentence[200];
        Input_Range_Sentence(Input_Rule_Of(c.field), sentence, sizeof sentence);
        std::string range = cp437::To_Utf8(sentence);
        const std::size_t from = range.find("von ");
        ASSERT_NE(from, std::string::npos) << range;
        range = range.substr(from + 4);
        if (!range.empty() && range.back() == '.') range.pop_back();
        const std::string text = Section(c.topic);
        EXPECT_NE(text.find(std::string(c.before) + range), std::string::npos)
            << c.topic << ": " << c.before << range << "\n" << text;
    }
}

}  // namespace

namespace {

// Every load symbol a section of the help names is explained in that
// section: a line of its legend begins with the symbol and says what it is
// ("  Ekl     lotrechte Streckenlast ..."). The load tabs name them all.
TEST(Help_Symbols, LoadSymbolsAreExplainedInEverySectionThatNamesThem) {
    const std::string help = cp437::To_Utf8(Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/Q7_VANDRL.HLP"));
    ASSERT_FALSE(help.empty());
    const char* const symbols[] = {"Fv,k", "Ekl", "Ekr", "Fc,kr", "Fc,ki", "Fv,d", "Edl", "Edr", "Fc,dr", "Fc,di"};
    auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == ','; };
    int sections_naming = 0;
    for (std::size_t at = help.find("\n["); at != std::string::npos; at = help.find("\n[", at + 1)) {
        const std::size_t end = help.find("\n[", at + 1);
        const std::string section = help.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        const std::string key = section.substr(0, section.find(']') + 1);
        bool names = false;
        for (const char* symbol : symbols) {
            const std::string s = symbol;
            bool used = false;
            for (std::size_t p = section.find(s); p != std::string::npos && !used; p = section.find(s, p + 1))
                used = (p == 0 || !word_char(section[p - 1])) &&
                       (p + s.size() >= section.size() || !word_char(section[p + s.size()]));
            if (!used) continue;
            names = true;
            // The legend line: blanks, the symbol, at least two blanks, a word.
            const std::regex legend("(^|\\n) +" + s + "  +[A-Za-z]");
            EXPECT_TRUE(std::regex_search(section, legend)) << key << " nennt " << s << " ohne es zu erklären";
        }
        sections_naming += names;
    }
    EXPECT_GE(sections_naming, 3) << "die drei Lastkarten nennen die Lasten";
}

}  // namespace
