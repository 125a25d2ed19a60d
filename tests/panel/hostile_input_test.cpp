// Hostile and damaged project files and absurd inputs: codes and counts out
// of range, refused numbers, a broken annex key; each is reported, keeps its
// default, and the damage stays visible until the panel is saved. The
// analysis refuses values no panel can have, naming the field, and the
// preview says why it wrote nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>
#include <cstring>
#include <functional>
#include <string>

#include "annex/nad_current.h"
#include "kit/files.h"
#include "kit/screen.h"
#include "panel/analysis.h"
#include "panel/input_check.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel_fixture.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {


const std::string DAMAGED = "Die Projektdatei ist unvollständig oder fehlerhaft";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The panel as the writer writes it (built here, not read from a damaged
// file: the save asks nothing).
std::string Hostile_Project_File_Written() {
    Test_Run().project_file.damaged = 0;
    Kit_Stderr_Of([] { Write_Data_File(Test_Run(), 0); });
    return Kit_Read_File(Test_Run().identity.project_file_path);
}

class Hostile_Project_File : public ::testing::Test {
protected:
    panel_test::Project_Directory dir;

    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Test_Run().project_file.damaged = 0;
    }
    void TearDown() override {
        Set_Panel_Defaults(Panel_Data);
        Test_Run().project_file.damaged = 0;
    }
    static std::string Written() { return Hostile_Project_File_Written(); }
    static std::string Read(const std::string& text) {
        Kit_Write_File(Test_Run().identity.project_file_path, text);
        return Kit_Stderr_Of([] { Read_Data_File(Test_Run()); });
    }
};

// The file of the panel with the field that mark(1) sets written as the
// hostile text: the field is found where the file of mark(0) differs.
std::string With_Field_As(const std::function<void(int)>& mark, const std::string& hostile) {
    mark(0);
    const std::string plain = Hostile_Project_File_Written();
    mark(1);
    std::string text = Hostile_Project_File_Written();
    std::size_t at = 0;
    while (at < plain.size() && at < text.size() && plain[at] == text[at]) ++at;
    EXPECT_LT(at, text.size()) << "the marks write the same file";
    while (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n') --at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    text.replace(at, end - at, hostile);
    return text;
}

// Each case writes the panel with one field written as a hostile text and
// reads it back: the user is told, naming the field where it is a value,
// the field keeps its default, and the reading goes on behind it (the last
// load case's value is read).
TEST_F(Hostile_Project_File, RefusedValuesKeepTheirDefaultsAndAreReported) {
    struct Case {
        const char* what;
        std::function<void(int)> mark;
        std::string hostile;
        std::function<bool()> kept_default;
        const char* named;  // the field the message names, or none
    };
    Panel_Record& p = Panel_Data;
    const Case cases[] = {
        {"rib material INT_MAX", [&p](int m) { p.header.rib_material = m ? 3 : 2; }, "2147483647",
         [&p] { return p.header.rib_material == 0; }, nullptr},
        {"inner rib material INT_MIN", [&p](int m) { p.header.inner_rib_material = m ? 3 : 2; }, "-2147483648",
         [&p] { return p.header.inner_rib_material == 0; }, nullptr},
        {"fastener rows INT_MAX", [&p](int m) { p.fastener_codes.fastener_rows[0] = m ? 7 : 6; }, "2147483647",
         [&p] { return p.fastener_codes.fastener_rows[0] == 0; }, nullptr},
        {"negative rows", [&p](int m) { p.fastener_codes.fastener_rows[1] = m ? 7 : 6; }, "-1",
         [&p] { return p.fastener_codes.fastener_rows[1] == 0; }, nullptr},
        {"fastener kind 99999", [&p](int m) { p.fastener_codes.fastener_kind[0] = m ? 2 : 3; }, "99999",
         [&p] { return p.fastener_codes.fastener_kind[0] == 1; }, nullptr},
        {"service class 9", [&p](int m) { p.fastener_codes.rib_service_class = m ? 2 : 3; }, "9",
         [&p] { return p.fastener_codes.rib_service_class == 1; }, nullptr},
        {"load-case type 70000", [&p](int m) { p.load_cases[2].type_index = m ? 3 : 4; }, "70000",
         [&p] { return p.load_cases[2].type_index == 2; }, nullptr},
        {"wind load nan", [&p](int m) { p.load_cases[4].e_left = m ? 0.5 : 0.25; }, "nan",
         [&p] { return p.load_cases[4].e_left == 0; }, nullptr},
        {"wind load inf", [&p](int m) { p.load_cases[4].e_left = m ? 0.5 : 0.25; }, "-inf",
         [&p] { return p.load_cases[4].e_left == 0; }, nullptr},
        {"wind load 1e308", [&p](int m) { p.load_cases[4].e_left = m ? 0.5 : 0.25; }, "1e308",
         [&p] { return p.load_cases[4].e_left == 0; }, "Wind: Ekl"},
        {"width 1e308", [&p](int m) { p.header.panel_width = m ? 312.5 : 300; }, "1e308",
         [&p] { return p.header.panel_width == 200; }, "Breite"},
        {"width 1e-300", [&p](int m) { p.header.panel_width = m ? 312.5 : 300; }, "1e-300",
         [&p] { return p.header.panel_width == 200; }, "Breite"},
        {"width 0", [&p](int m) { p.header.panel_width = m ? 312.5 : 300; }, "0",
         [&p] { return p.header.panel_width == 200; }, "Breite"},
        {"negative height", [&p](int m) { p.header.panel_height = m ? 275.5 : 270; }, "-275.5",
         [&p] { return p.header.panel_height == 240; }, "Höhe"},
        {"thickness 1e308", [&p](int m) { p.sheathing_values.sheathing_thickness[1] = m ? 15.5 : 15; }, "1e308",
         [&p] { return p.sheathing_values.sheathing_thickness[1] == 12; }, "Dicke t (Beplankung 2)"},
        {"spacing 1e-300", [&p](int m) { p.sheathing_values.fastener_spacing[0] = m ? 77.5 : 75; }, "1e-300",
         [&p] { return p.sheathing_values.fastener_spacing[0] == 50; }, "Abstand av (Beplankung 1)"},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.load_cases[5].f_v = 4.25;
        const std::string text = With_Field_As(c.mark, c.hostile);
        Set_Panel_Defaults(Panel_Data);
        const std::string said = Read(text);
        EXPECT_NE(said.find(DAMAGED), std::string::npos) << c.what;
        if (c.named) {
            EXPECT_NE(said.find(c.named), std::string::npos) << c.what << ": " << said;
        }
        EXPECT_TRUE(c.kept_default()) << c.what;
        EXPECT_EQ(Panel_Data.load_cases[5].f_v, 4.25) << c.what << ": the reading stopped";
        EXPECT_EQ(Test_Run().project_file.damaged, 1) << c.what;
        EXPECT_EQ(Panel_Input_Check(Test_Run()), 0) << c.what << ": " << Panel_Input_Fault_Text(Test_Run());
    }
}

// A file of version 23 or lower upgrades its material codes: the largest
// int must neither overflow nor pass as a material.
TEST_F(Hostile_Project_File, OldFileWithTheLargestMaterialCode) {
    std::string text = With_Field_As([](int m) { Panel_Data.header.chord_material = m ? 3 : 2; }, "2147483647");
    text = Replaced(text, " 57\n", " 23\n");
    const std::string said = Read(text);
    EXPECT_NE(said.find(DAMAGED), std::string::npos);
    EXPECT_EQ(Panel_Data.header.chord_material, 0);
    EXPECT_EQ(Test_Run().project_file.version, 23);
}

// A carriage return alone behind the annex key puts the name on the key's
// line: the annex cannot be read, so the file is damaged, and nothing after
// it is read out of step (the tensile strength keeps its default, not 0).
TEST_F(Hostile_Project_File, LoneCarriageReturnAfterTheAnnexKey) {
    Panel_Data.sheathing_values.fastener_tensile_strength[0] = 800;
    const std::string text = Replaced(Written(), "ACTIV_NADNAME\n", "ACTIV_NADNAME\r");
    const std::string said = Read(text);
    EXPECT_NE(said.find(DAMAGED), std::string::npos);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_tensile_strength[0], 600);
    EXPECT_EQ(Test_Run().project_file.damaged, 1);
    // A carriage return before the line end is a line end.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.sheathing_values.fastener_tensile_strength[0] = 800;
    const std::string crlf = Replaced(Written(), "ACTIV_NADNAME\n", "ACTIV_NADNAME\r\r\n");
    EXPECT_EQ(Read(crlf), "");
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_tensile_strength[0], 800);
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
}

// The damage is carried until the panel is saved, into the output list's
// top; a sound file and a new panel carry none.
TEST_F(Hostile_Project_File, DamageIsCarriedUntilTheSave) {
    Panel_Data.load_cases[4].e_left = 0.671;
    const std::string sound = Written();
    EXPECT_EQ(Read(sound), "");
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
    Read(Replaced(sound, "0.671000", "nan"));
    EXPECT_EQ(Test_Run().project_file.damaged, 1);

    std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_03.oli");
    Panel_Data.print_settings.print_options = 0;
    Panel_Data.load_cases[3].f_v = 5.0;
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    const std::string list = Kit_Read_File("W1_03.oli");
    // One value refused: the notice names its line, the rest was read.
    const std::string damage = Project_File_Damage_Notice(Test_Run());
    EXPECT_NE(damage.find("einzelne Werte ab Zeile "), std::string::npos) << damage;
    const std::size_t notice = list.find(damage);
    ASSERT_NE(notice, std::string::npos);
    EXPECT_LT(notice, list.find("Eingabedaten"));

    // The first save after the damaged read asks; the user says yes.
    ASSERT_TRUE(Kit_Start_Screen(nullptr));
    ASSERT_TRUE(Kit_Script("answer yes\n"));
    Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); });
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    EXPECT_EQ(Kit_Read_File("W1_03.oli").find("Projektdatei beschädigt gelesen"_cp), std::string::npos);
    std::remove(Test_Run().identity.project_file_path);
    Read_Data_File(Test_Run());
    EXPECT_EQ(Test_Run().project_file.damaged, 0);
}

// Absurd inputs reach the analysis through the pages or an old state: it
// refuses them before computing, naming the field, and the list is not
// written; the preview's message box says the same.
TEST(Panel_Input_Limits, TheAnalysisRefusesNonPhysicalValuesNamingTheField) {
    struct Case {
        double* value;
        double absurd;
        const char* said;  // the whole refusal, written out by hand
    };
    Panel_Header& h = Panel_Data.header;
    Sheathing_Values& sv = Panel_Data.sheathing_values;
    const double nan = std::nan("");
    // The value at the decimals of its field (1e12 and more in three
    // digits), the limits without trailing zeros, a decimal point, a
    // subscript after its symbol.
    const std::string W = "Unzulässiger Wert für ";
    const Case cases[] = {
        {&h.panel_width, 1e308, "Breite: 1e+308 cm ist zu groß. Zulässig sind Werte von 10 bis 2000 cm."},
        {&h.panel_width, -250, "Breite: -250.0 cm ist zu klein. Zulässig sind Werte von 10 bis 2000 cm."},
        {&h.panel_width, 0, "Breite: 0.0 cm ist zu klein. Zulässig sind Werte von 10 bis 2000 cm."},
        {&h.panel_height, 1e-300, "Höhe: 0.0 cm ist zu klein. Zulässig sind Werte von 10 bis 1000 cm."},
        {&h.rib_width, nan, "Breite b der Rippen: ist keine Zahl. Zulässig sind Werte von 1 bis 50 cm."},
        {&h.rib_spacing, 1e-300, "Rippenabstand ar: 0.0 cm ist zu klein. Zulässig sind Werte von 10 bis 250 cm."},
        {&h.member_depth, 1e308,
         "Höhe h der Rippen und Gurte: 1e+308 cm ist zu groß. Zulässig sind Werte von 1 bis 50 cm."},
        {&h.overhang_left, -1, "Überstand links: -1.0 cm ist zu klein. Zulässig sind Werte von 0 bis 100 cm."},
        {&sv.sheathing_thickness[0], 0,
         "Dicke t (Beplankung 1): 0.0 mm ist zu klein. Zulässig sind Werte von 1 bis 100 mm."},
        {&sv.fastener_diameter[1], 1e308,
         "Durchmesser d (Beplankung 2): 1e+308 mm ist zu groß. Zulässig sind Werte von 0.5 bis 50 mm."},
        {&Panel_Data.load_cases[3].f_v, 1e308, "Schnee: Fv,k: 1e+308 kN ist zu groß. Zulässig sind Werte von -10000 bis 10000 kN."},
        {&Panel_Data.load_cases[0].e_left, -1e300,
         "Eigengewicht: Ekl: -1e+300 kN/m ist zu klein. Zulässig sind Werte von -10000 bis 10000 kN/m."},
        {&Panel_Data.design_table.groups[2].kmod_sheathing1, 5,
         "Tragfähigkeit Gruppe 3: kmod Beplankung 1: 5.00 ist zu groß. Zulässig sind Werte von 0 bis 2."},
        {&Panel_Data.design_table.groups[1].records[6].values_b[1], 1e308,
         "Tragfähigkeit Gruppe 2, Kombination 7: zweiter Wert 2: 1e+308 kN ist zu groß. Zulässig sind Werte von "
         "-10000 bis 10000 kN."},
        {&Panel_Data.service_table.groups[5].records[39].e_left, nan,
         "Gebrauchstauglichkeit Gruppe 6, Kombination 40: Ekl: ist keine Zahl. Zulässig sind Werte von -10000 bis "
         "10000 kN/m."},
        // More than an overhang may be.
        {&h.overhang_right, 200, "Überstand rechts: 200.0 cm ist zu groß. Zulässig sind Werte von 0 bis 100 cm."},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        panel_test::Use_Every_Combination(Panel_Data);
        Panel_Data.header.standard_spacing = 0;
        Panel_Data.header.sheathing2_on = 1;
        *c.value = c.absurd;
        double total = 0, u[7] = {};
        EXPECT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]),
                  PANEL_ERROR_INPUT)
            << c.said;
        EXPECT_EQ(cp437::To_Utf8(Panel_Get_Error_Text(Test_Run(), PANEL_ERROR_INPUT)), W + c.said);
        EXPECT_EQ(Panel_Data.check_list.count, 0);
    }
    // Two overhangs each inside its range leave no wall of a panel 200 cm wide.
    Set_Panel_Defaults(Panel_Data);
    h.overhang_left = h.overhang_right = 100;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    EXPECT_EQ(cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run())).rfind("Unzulässiger Wert für Überstände:", 0), 0u)
        << Panel_Input_Fault_Text(Test_Run());
    // Codes: rows and materials no file should bring.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.fastener_codes.fastener_rows[0] = 2147483647u;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.chord_material = 2147483647;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    // Sheathing 2 off: its values are not looked at.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.sheathing_values.sheathing_thickness[1] = 0;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
    Set_Panel_Defaults(Panel_Data);
}

}  // namespace

// Page 1 says how much of a damaged project file was not read and from
// which line. The written file has M lines:
//  - the version line replaced by words: the read stops at line 1, all M
//    lines are not read;
//  - cut after line k: the file ends, everything after line k is missing;
//  - a row garbled before the annex key: its line up to the key's are not
//    read, the rows after the key are;
//  - one value refused: single values from its line on.
TEST_F(Hostile_Project_File, DamageNoticeSaysHowMuchWasNotReadFromWhichLine) {
    const std::string sound = Written();
    std::vector<std::size_t> ends;  // offset of each line's end
    for (std::size_t at = sound.find('\n'); at != std::string::npos; at = sound.find('\n', at + 1)) ends.push_back(at);
    const int lines = static_cast<int>(ends.size());
    ASSERT_GT(lines, 20);
    const int k = lines / 2;  // half the file

    // The first line holds words.
    Read("kaputt kaputt\n" + sound.substr(ends[0] + 1));
    ASSERT_EQ(Test_Run().project_file.damaged, 1);
    EXPECT_EQ(Test_Run().project_file.read_stopped, 1);
    EXPECT_EQ(Test_Run().project_file.lines, lines);
    ASSERT_EQ(Test_Run().project_file.damaged_line, 1);
    char expected[200];
    std::snprintf(expected, sizeof expected, "ab Zeile 1 von %d nicht gelesen (%d Zeilen)", lines, lines);
    EXPECT_NE(std::string(Project_File_Damage_Notice(Test_Run())).find(expected), std::string::npos)
        << Project_File_Damage_Notice(Test_Run());

    // Cut after line k.
    Read(sound.substr(0, ends[k - 1] + 1));
    ASSERT_EQ(Test_Run().project_file.damaged, 1);
    EXPECT_EQ(Test_Run().project_file.lines, k);
    std::snprintf(expected, sizeof expected, "die Datei endet nach Zeile %d, alle weiteren Werte sind Vorgabewerte", k);
    EXPECT_NE(std::string(Project_File_Damage_Notice(Test_Run())).find(expected), std::string::npos)
        << Project_File_Damage_Notice(Test_Run());

    // A garbled row before the annex key: the reading stops at that row and
    // goes on at the key, so the lines between are not read, the rows after
    // the key are. With the key on line K and the row garbled on line 10:
    // lines 10 .. K - 1 unread, K - 10 lines.
    {
        int key_line = 0;
        for (int n = 0; n < lines && !key_line; ++n) {
            const std::size_t begin = n == 0 ? 0 : ends[n - 1] + 1;
            if (sound.compare(begin, 13, "ACTIV_NADNAME") == 0) key_line = n + 1;
        }
        ASSERT_GT(key_line, 12);
        const std::size_t row = ends[8] + 1;  // line 10
        const std::size_t token = sound.find_first_not_of(' ', row);
        ASSERT_LT(token, ends[9]);
        std::string garbled = sound;
        garbled.replace(token, 1, "x");
        Read(garbled);
        ASSERT_EQ(Test_Run().project_file.damaged, 1);
        EXPECT_EQ(Test_Run().project_file.read_stopped, 1);
        ASSERT_EQ(Test_Run().project_file.damaged_line, 10);
        EXPECT_EQ(Test_Run().project_file.resumed_line, key_line);
        std::snprintf(expected, sizeof expected, "Zeile 10 bis %d nicht gelesen (%d Zeilen)", key_line - 1,
                      key_line - 10);
        EXPECT_NE(std::string(Project_File_Damage_Notice(Test_Run())).find(expected), std::string::npos)
            << Project_File_Damage_Notice(Test_Run());
        EXPECT_EQ(std::string(Project_File_Damage_Notice(Test_Run())).find("einzelne Werte"), std::string::npos);
    }

    // A value the checks refuse, the rest read.
    Panel_Data.load_cases[4].e_left = 0.671;
    Read(Replaced(Written(), "0.671000", "nan"));
    ASSERT_EQ(Test_Run().project_file.damaged, 1);
    EXPECT_EQ(Test_Run().project_file.read_stopped, 0);
    EXPECT_NE(std::string(Project_File_Damage_Notice(Test_Run())).find("einzelne Werte ab Zeile "), std::string::npos)
        << Project_File_Damage_Notice(Test_Run());
    EXPECT_EQ(std::string(Project_File_Damage_Notice(Test_Run())).find("nicht gelesen"), std::string::npos);
}
