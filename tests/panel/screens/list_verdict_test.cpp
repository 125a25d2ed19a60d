// What the output list and the utilisation page state about the
// calculation: the program's version, the date and the annex file in force
// on page 1; the parameter set actually used when the chosen annex cannot
// be loaded; no verdict without loaded combinations, from an empty project
// file or after a damaged read (until saved); the fastener values of the
// combination that governs the racking check; the symbols of the slip
// moduli with the staple rule; the sill term of the deformation.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "catalogues/vm_annex.h"
#include "forms/areas/area.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/analysis.h"
#include "panel/run_state.h"
#include "panel/screens/main_sheet.h"
#include "output/screens/oliview.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/utilisation_page.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "support/version.h"
#include "tests/panel/test_run.h"

namespace {

namespace fs = std::filesystem;

std::string U(const std::string& cp437) { return cp437::To_Utf8(cp437); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// The number after "key" in text (from its first occurrence at or after
// from); NAN when there is none.
double Number_After(const std::string& text, const std::string& key, std::size_t from = 0) {
    const std::size_t at = text.find(key, from);
    if (at == std::string::npos) return NAN;
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// ---- The program as the environment starts it ----------------------------------------

// A sample installation (EXEC with the shipped data, DATA with the shipped
// annexes, or an empty DATA), a project directory, and the program run
// headless on an event script that presses "Vorschau".
class Program_List : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ + "/exec/Q7-Vndrl");
        fs::create_directory_symlink(std::string(WT_SOURCE_DIR) + "/data", root_ + "/exec/Q7-Vndrl/DATA");
        for (const auto& e : fs::directory_iterator(std::string(WT_SOURCE_DIR) + "/data/bitmaps"))
            if (e.path().extension() == ".bmp")
                fs::create_symlink(e.path(), root_ + "/exec/" + e.path().filename().string());
        fs::create_directories(root_ + "/projekt");
        fs::create_directories(root_ + "/leer");
    }
    // Runs the preview with DATA as given; returns the exit status. The end
    // of the script closes the program once the preview's set is complete.
    int Preview(const std::string& data) {
        Kit_Write_File(root_ + "/script.txt", "wait 50\n" + panel_test::Click_Icon(MAIN_ICON_PREVIEW));
        const std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + data, "TEMP=" + root_ + "/temp", "ZOZU=" + root_ + "/zozu",
            "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024",
            "WT_EVENT_SCRIPT=" + root_ + "/script.txt"};
        return panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt",
                                       environment, root_ + "/stderr.txt");
    }
    void Copy_Sample() {
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, root_ + "/projekt/" + f,
                          fs::copy_options::overwrite_existing);
    }
    std::string List() const { return Kit_Read_File(root_ + "/projekt/W1_01.oli"); }
    std::string Said() const { return U(Kit_Read_File(root_ + "/stderr.txt")); }
    // pdftotext of page 1 of the PDF beside the list; "" without the tool.
    std::string Pdf_Page_One() {
        if (!fs::exists("/usr/bin/pdftotext")) return "";
        const std::string out = root_ + "/seite1.txt";
        if (panel_test::Run_Program({"/usr/bin/pdftotext", "-f", "1", "-l", "1", root_ + "/projekt/W1_01.pdf", out},
                                    root_, {}, root_ + "/pdftotext.err") != 0)
            return "";
        return Kit_Read_File(out);
    }

    const Kit_Installation installation_;
    const std::string root_ = installation_.Root();
};

// Page 1 names the version of this build, today's date and the annex file
// in force with its format version; the racking check uses the German
// gamma_M of OSB (1.30, DIN EN 1995-1-1/NA Table NA.3).
TEST_F(Program_List, PageOneNamesVersionDateAndTheAnnexFileInForce) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path()));
    Copy_Sample();
    ASSERT_EQ(Preview(installation_.Data()), 1);
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const std::string head = std::string("Wandtafel Version ") + Wt_Version() + ", Ausgabe vom " + Today();
    EXPECT_TRUE(Has(list, head)) << head;
    // The annex file by its name and version, not where this machine keeps it.
    const std::string annex = "Nationaler Anhang: Deutschland, Datei Deutschland.NAD (NAD/Version 1)";
    EXPECT_TRUE(Has(list, annex)) << annex;
    EXPECT_FALSE(Has(list, cp437::From_Utf8(installation_.Data()))) << installation_.Data();
    EXPECT_FALSE(Has(list, "/NAD/"));
    // Both before the first chapter.
    EXPECT_LT(list.find(head), list.find("Eingabedaten"));
    EXPECT_LT(list.find(annex), list.find("Eingabedaten"));
    EXPECT_TRUE(Has(list, "Nachweise nach DIN EN 1995-1-1, Deutschland"));
    EXPECT_TRUE(Has(list, "Ausgewählte Nachweisparameter des nationalen Anhangs\n Deutschland\n"_cp));
    EXPECT_TRUE(Has(list, "γ╬\\M╬r = 1.30, f"_cp));
    EXPECT_FALSE(Has(list, "nicht in Kraft"));
    EXPECT_FALSE(Has(list, "Empfehlungswerte"));

    const std::string pdf = Pdf_Page_One();
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed: the PDF's page 1 is not read";
    EXPECT_TRUE(Has(pdf, std::string("Wandtafel Version ") + Wt_Version())) << pdf.substr(0, 400);
    EXPECT_TRUE(Has(pdf, Today()));
    // The long path of the annex file may wrap on paper.
    EXPECT_TRUE(Has(pdf, "Deutschland.NAD"));
    EXPECT_TRUE(Has(pdf, "(NAD/Version 1)"));
}

// DATA without the annex files: the German annex cannot be loaded and the
// recommended values are in force (gamma_M of OSB 1.20, EN 1995-1-1 Table
// 2.3). The document says so at the top in one line, names that parameter
// set in the heading and the annex table, and never the German annex for
// them.
TEST_F(Program_List, WithoutTheAnnexFilesTheListNamesTheRecommendedValues) {
    Copy_Sample();
    ASSERT_EQ(Preview(root_ + "/leer"), 1);
    EXPECT_TRUE(Has(Said(), "kann nicht geladen werden")) << Said();
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const std::string reason = std::string("Der gewählte nationale Anhang «Deutschland» ist nicht in Kraft: die Datei "_cp) +
                               cp437::From_Utf8(root_) + "/leer/NAD/Deutschland.NAD fehlt.";
    ASSERT_TRUE(Has(list, reason)) << reason;
    EXPECT_LT(list.find(reason), list.find("Eingabedaten"));
    EXPECT_TRUE(Has(list, "Es gelten die Empfehlungswerte der Eurocodes (EC-Standard)"));
    EXPECT_TRUE(Has(list, "Nachweise nach DIN EN 1995-1-1, Empfehlungswerte der Eurocodes (EC-Standard)"));
    EXPECT_TRUE(Has(list,
                    "Ausgewählte Nachweisparameter des nationalen Anhangs\n Empfehlungswerte der Eurocodes (EC-Standard)\n"_cp));
    EXPECT_FALSE(Has(list, "Nachweise nach DIN EN 1995-1-1, Deutschland"));
    EXPECT_FALSE(Has(list, "Nationaler Anhang: Deutschland"));
    EXPECT_FALSE(Has(list, " Deutschland\n"));
    // "Deutschland" only in the line that says why it is not in force.
    EXPECT_EQ(Count(list, "Deutschland"), 2) << "the name and its file in the reason line";
    EXPECT_TRUE(Has(list, "γ╬\\M╬r = 1.20, f"_cp));

    const std::string pdf = Pdf_Page_One();
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed: the PDF's page 1 is not read";
    EXPECT_TRUE(Has(pdf, "ist nicht in Kraft"));
    EXPECT_TRUE(Has(pdf, "Empfehlungswerte der Eurocodes (EC-Standard)"));
}

// A new component and an empty project file beside its title file: the
// default panel has no loads, the list gives no verdict and says why, the
// empty file is reported at start and at the top of the list; the fastener
// chapter still gives the material values in force (f_u,k 800 N/mm² of
// EN 14592 staples; f_h,k = 65 d^-0.7 t^0.1 = 65 x 1.83^-0.7 x 12^0.1 =
// 54.59 N/mm² in the OSB of 12 mm, EN 1995-1-1 (8.22); gamma_M 1.30 of
// connections, German annex) and no design value.
TEST_F(Program_List, NoLoadsGiveNoVerdictAndTheMaterialValuesInForce) {
    struct Case {
        const char* name;
        bool empty_file;
        const char* summary;
    };
    const Case cases[] = {
        {"neues Bauteil", false, "Keine Lastkombinationen - kein Nachweis geführt"},
        {"leere Projektdatei", true, "Projektdatei leer gelesen: Vorgabewerte ohne Lasten - kein Nachweis geführt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root_ + "/projekt/W1_01.inp");
        fs::remove(root_ + "/projekt/W1_01.oli");
        if (c.empty_file) {
            Kit_Write_File(root_ + "/projekt/W1_01.inp", "");
            Kit_Write_File(root_ + "/projekt/W1_01.txt", "Position 1\n");
        }
        ASSERT_EQ(Preview(installation_.Data()), 1);
        EXPECT_EQ(Has(Said(), "Die Projektdatei ist leer"), c.empty_file) << Said();
        const std::string list = List();
        ASSERT_FALSE(list.empty());
        const std::string summary = list.substr(list.find("Zusammenfassung"));
        EXPECT_TRUE(Has(summary, cp437::From_Utf8(c.summary))) << U(summary);
        EXPECT_FALSE(Has(list, "Alle Nachweise erfüllt"_cp));
        EXPECT_FALSE(Has(list, "Maximale Ausnutzung"));
        EXPECT_FALSE(Has(list, "Nachweis der Scheibenbeanspruchung"));
        EXPECT_TRUE(Has(list, "Keine Lastkombinationen - kein Nachweis geführt"_cp));
        EXPECT_EQ(Has(list.substr(0, list.find("Eingabedaten")), "Projektdatei leer gelesen"), c.empty_file);
        // Both fastener chapters.
        EXPECT_EQ(Count(list, "f╬\\uk╬r = 800 N/mm"_cp), 2);
        EXPECT_EQ(Count(list, "f╬\\h,1,k╬r = 54.59 N/mm"_cp), 2);
        EXPECT_EQ(Count(list, "γ╬\\M╬r = 1.30"_cp), 2);
        EXPECT_EQ(Count(list, "F╬\\v,Rd╬r ohne Lastkombination nicht bestimmt"_cp), 2);
        EXPECT_FALSE(Has(list, "γ╬\\M╬r = 0.00"_cp));
        EXPECT_FALSE(Has(list, "f╬\\h,1,k╬r = 0.00"_cp));
        EXPECT_FALSE(Has(list, "f╬\\uk╬r = 0 "_cp));
    }
}

// ---- The panel core and the utilisation page ------------------------------------------------

class Verdict : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        area_ = Open_Page_Sheet();
        ASSERT_GE(area_, 0);
        Vm_Annex_EC5 = nullptr;
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Test_Run().project_file.damaged = Test_Run().project_file.damaged_line = Test_Run().project_file.empty = 0;
    }
    void TearDown() override {
        Test_Run().project_file.damaged = Test_Run().project_file.damaged_line = Test_Run().project_file.empty = 0;
        Vm_Annex_EC5 = nullptr;
        Main_Screen::TearDown();
    }
    // One design combination of the duration class in group g.
    static void Combination(int g, int duration_class, double e, double f_v) {
        Combination_Group& group = Panel_Data.design_table.groups[g];
        group.used = 1;
        group.duration_class = duration_class;
        Combination_Record& r = group.records[0];
        r.used = 1;
        r.e_left = r.e_right = e;
        r.f_v = f_v;
    }
    std::string Write_List() {
        EXPECT_EQ(Write_Output_List(Test_Run()), 0);
        return Kit_Read_File("W1_03.oli");
    }
    void Draw_Page() { Draw_Utilisation_Page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
    struct Text_Item {
        int x, y, end;
        std::string text;
    };
    std::vector<Text_Item> Texts() const {
        std::vector<Text_Item> out;
        for (const Area_Item* it = Area_Get(area_)->first; it; it = it->next)
            if (it->kind == AREA_TEXT && it->text)
                out.push_back({it->x, it->y, it->x + Area_Text_Width_In_Font(it->text, it->font), it->text});
        return out;
    }
    std::optional<Text_Item> Find(const std::string& text) const {
        for (const Text_Item& t : Texts())
            if (t.text == text) return t;
        return std::nullopt;
    }
    int area_ = -1;
};

// One decision for the list's summary and the page: a damaged read (with
// its line when known), no design combination, combinations without any
// load, an empty project file. The list says the same as the page, and
// neither states a verdict.
TEST_F(Verdict, ListAndPageGiveNoVerdictForTheSameReason) {
    struct Case {
        const char* name;
        int damaged, line, empty_file;
        bool combinations;  // a loaded one; else none at all
        bool unloaded;      // used combinations whose loads are all zero
        const char* text;
    };
    const Case cases[] = {
        {"beschädigt, Zeile 7", 1, 7, 0, true, false, "Kein Nachweis: Projektdatei beschädigt gelesen, Zeile 7"},
        {"beschädigt, Zeile unbekannt", 1, 0, 0, true, false, "Kein Nachweis: Projektdatei beschädigt gelesen"},
        {"keine Kombination", 0, 0, 0, false, false, "Keine Lastkombinationen - kein Nachweis geführt"},
        {"Kombinationen ohne Last", 0, 0, 0, false, true, "Keine Lastkombinationen - kein Nachweis geführt"},
        {"leere Projektdatei", 0, 0, 1, false, false,
         "Projektdatei leer gelesen: Vorgabewerte ohne Lasten - kein Nachweis geführt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        if (c.combinations) Combination(0, 3, 6.0, 8.0);
        if (c.unloaded) Combination(1, 2, 0.0, 0.0);
        Test_Run().project_file.damaged = c.damaged;
        Test_Run().project_file.damaged_line = c.line;
        Test_Run().project_file.empty = c.empty_file;
        const std::string text = cp437::From_Utf8(c.text);

        const std::string list = Write_List();
        const std::size_t summary = list.find("Zusammenfassung");
        ASSERT_NE(summary, std::string::npos);
        EXPECT_TRUE(Has(list.substr(summary), "╬b"_cp + text + "╬r"_cp)) << U(list.substr(summary));
        EXPECT_FALSE(Has(list, "Alle Nachweise erfüllt"_cp));
        EXPECT_FALSE(Has(list, "Maximale Ausnutzung"));
        if (c.line == 0) {
            EXPECT_FALSE(Has(list.substr(summary), "Zeile"));
        }

        Draw_Page();
        const std::optional<Text_Item> shown = Find(text);
        ASSERT_TRUE(shown.has_value());
        EXPECT_GT(shown->x, 0);
        EXPECT_LT(shown->end, NPIXEL_X - 14);
        EXPECT_FALSE(Find("Gesamtnachweis").has_value());
        EXPECT_FALSE(Find("Teilnachweis").has_value());
    }
    // Saved, the damaged panel's values are the user's: the verdict is back
    // in the list and on the page.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.print_settings.print_options = 0;
    Panel_Data.input_mode = 0;
    Combination(0, 3, 6.0, 8.0);
    Test_Run().project_file.damaged = 1;
    Test_Run().project_file.damaged_line = 7;
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_DAMAGED);
    // The first save after a damaged read asks before it writes.
    ASSERT_TRUE(Kit_Script("answer yes\n"));
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_VERDICT_GIVEN);
    // No serviceability combination: only the checks made are met.
    EXPECT_TRUE(Has(Write_List(), "Alle geführten Nachweise erfüllt"_cp));
    Draw_Page();
    EXPECT_TRUE(Find("Gesamtnachweis").has_value());
    EXPECT_FALSE(Find(cp437::From_Utf8("Kein Nachweis: Projektdatei beschädigt gelesen, Zeile 7")).has_value());
}

// The chosen annex not loaded: the page's heading band names the parameter
// set in force beside "Nachweise", and one red line below the band says
// why, above the table's column heads and clear of the damaged-read notice.
// With the files back the annex is in force again with its file.
TEST_F(Verdict, PageNamesTheParameterSetInForceAndWhyTheAnnexIsNot) {
    Combination(0, 3, 6.0, 8.0);
    {
        Kit_Scratch empty{"wt_leer"};
        Kit_Env data("DATA", empty.path());
        NAD_Set_Current_Name("Deutschland");
        const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 0); });
        EXPECT_TRUE(Has(said, "kann nicht geladen werden")) << said;
        EXPECT_EQ(NAD_Chosen_Annex_In_Force(), 0);
        EXPECT_STREQ(NAD_Get_Document_Name(), "Empfehlungswerte der Eurocodes (EC-Standard)");
        EXPECT_STREQ(NAD_Get_File_In_Force(), "");
        const std::string reason = NAD_Get_Not_In_Force_Reason();
        EXPECT_EQ(reason, std::string("Der gewählte nationale Anhang «Deutschland» ist nicht in Kraft: die Datei "_cp) +
                              cp437::From_Utf8(empty.path()) + "/NAD/Deutschland.NAD fehlt.");
        Vm_Annex_EC5 = NAD_Get_EC5();
        Test_Run().project_file.damaged = 1;
        Draw_Page();
        const std::optional<Text_Item> heading = Find("Nachweise");
        const std::optional<Text_Item> code = Find("nach DIN EN 1995, Empfehlungswerte der Eurocodes (EC-Standard)");
        const std::optional<Text_Item> line = Find(reason);
        const std::optional<Text_Item> notice = Find(PROJECT_FILE_DAMAGED_NOTICE);
        ASSERT_TRUE(heading && code && line && notice);
        EXPECT_EQ(code->y, heading->y);
        EXPECT_GT(code->x, heading->end);
        EXPECT_LT(code->end, NPIXEL_X - 14);
        EXPECT_GT(line->y - 14, 49);    // below the band
        EXPECT_LT(line->y, 123);        // above the column heads
        EXPECT_GE(line->y - notice->y, 20);
        EXPECT_LT(line->end, NPIXEL_X - 14);
        Test_Run().project_file.damaged = 0;
        Vm_Annex_EC5 = nullptr;
    }
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(NAD_Chosen_Annex_In_Force(), 1);
    EXPECT_STREQ(NAD_Get_Document_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Get_Not_In_Force_Reason(), "");
    EXPECT_STREQ(NAD_Get_File_Version(), "1");
    EXPECT_TRUE(Has(NAD_Get_File_In_Force(), "/NAD/Deutschland.NAD"));
    Vm_Annex_EC5 = NAD_Get_EC5();
    Draw_Page();
    EXPECT_TRUE(Find("nach DIN EN 1995, Deutschland").has_value());
    EXPECT_TRUE(Find("Gesamtnachweis").has_value());
    Vm_Annex_EC5 = nullptr;
    Draw_Page();
    EXPECT_TRUE(Find("nach DIN 1052").has_value());
}

// The annex file's version as page 1 prints it: the number on its first
// line; a file whose first line is no annex header of the one format
// (another version, bytes after the number), an empty or a cut file is not
// loaded and names no file.
TEST_F(Verdict, AnnexFileAndVersionFromTruncatedAndGarbledFirstLines) {
    const std::string shipped = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/NAD/Deutschland.NAD");
    ASSERT_EQ(shipped.rfind("NAD/Version 1\n", 0), 0u);
    const std::string body = shipped.substr(std::strlen("NAD/Version 1\n"));
    struct Case {
        const char* name;
        std::string bytes;
        int loaded;
        const char* version;
    };
    const Case cases[] = {
        {"wie geliefert", shipped, 1, "1"},
        {"Version 12", "NAD/Version 12\n" + body, 0, ""},
        {"Zeichen nach der Nummer", std::string("NAD/Version 1 \x01\x1b[2J%s\n") + body, 0, ""},
        {"nur die Kopfzeile", "NAD/Version 1\n", 0, ""},
        {"ohne Nummer", "NAD/Version\n" + body, 0, ""},
        {"leer", "", 0, ""},
        {"abgeschnitten", "NAD/Ver", 0, ""},
        {"Unsinn", std::string("\xff\xfe\0\0", 4) + body, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Scratch data{"wt_nad"};
        data.Dir("NAD");
        data.Write("NAD/Deutschland.NAD", c.bytes);
        Kit_Env env("DATA", data.path());
        NAD_Set_Current_Name("Deutschland");
        int loaded = -1;
        Kit_Stderr_Of([&] { loaded = NAD_Activate(); });
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(NAD_Chosen_Annex_In_Force(), c.loaded);
        EXPECT_STREQ(NAD_Get_File_Version(), c.version);
        if (c.loaded) {
            EXPECT_EQ(std::string(NAD_Get_File_In_Force()), cp437::From_Utf8(data.File("NAD/Deutschland.NAD")));
            EXPECT_STREQ(NAD_Get_Not_In_Force_Reason(), "");
        } else {
            EXPECT_STREQ(NAD_Get_File_In_Force(), "");
            EXPECT_TRUE(Has(NAD_Get_Not_In_Force_Reason(), "ist keine Datei eines nationalen Anhangs.") ||
                        Has(NAD_Get_Not_In_Force_Reason(), "ist beschädigt gelesen, Zeile 1 "_cp))
                << NAD_Get_Not_In_Force_Reason();
        }
    }
    EXPECT_EQ(NAD_Activate(), 1);  // the shipped annexes again
}

// Design loads: a "kurz" combination governs the racking check, a "mittel"
// one is analysed after it. The fastener chapter gives F_v,Rd of the
// governing one: k_mod = sqrt(0.9 x 0.9) = 0.90 for C24 and OSB/3 in
// service class 1 under short-term load (EN 1995-1-1 Table 3.1), so
// F_v,Rd = 0.90 F_v,Rk / gamma_M; the "mittel" one would give
// sqrt(0.8 x 0.7) = 0.748.
TEST_F(Verdict, FastenerChapterGivesTheGoverningCombinationsDesignValue) {
    for (bool annex : {false, true}) {
        SCOPED_TRACE(annex ? "DIN EN 1995" : "DIN 1052");
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Vm_Annex_EC5 = annex ? NAD_Get_EC5() : nullptr;
        Combination(0, 3, 6.0, 8.0);  // kurz
        Combination(1, 2, 6.0, 2.0);  // mittel, analysed last
        const std::string list = Write_List();
        ASSERT_EQ(Panel_Data.results.governing[0].group, 0);
        const std::size_t chapter = list.find("Verbindungsmittel Beplankung 1");
        ASSERT_NE(chapter, std::string::npos);
        const std::string part = list.substr(chapter, list.find("Verbindungsmittel Beplankung 2", chapter + 10) - chapter);
        EXPECT_TRUE(Has(part, "maßgebenden Lastkombination 1 (Lasteinwirkungsdauer kurz)"_cp)) << U(part);
        const std::string x = annex ? "F╬\\v,R"_cp : "R╬\\"_cp;
        const double rk = Number_After(part, x + "k╬r╬b = "_cp);
        const double rd = Number_After(part, x + "d╬r╬b = "_cp);
        const double gamma = Number_After(part, "γ╬\\M╬r = "_cp);
        ASSERT_TRUE(rk > 0 && rd > 0 && gamma > 0) << U(part);
        EXPECT_NEAR(rd, 0.90 * rk / gamma, 0.1) << U(part);
        EXPECT_GT(std::fabs(rd - 0.748 * rk / gamma), 10.0);
    }
    Vm_Annex_EC5 = nullptr;
}

// A narrow panel (110 cm) under vertical load only: the deflection at the
// ultimate limit state is the sill term u_v alone, printed with its
// formula 2 H/B sigma / (1.2 k_c90 f_c90) and its values; the slip moduli
// carry their own symbols (K_u,d = 2/3 K_ser / gamma_M, K_ser), with the
// staple rule of the code in force (per staple, divisor 80 of EN 1995-1-1
// Table 7.1 with rho_m, 60 of DIN 1052 with rho_k).
TEST_F(Verdict, DeformationShowsTheSillTermAndTheSymbolsOfTheSlipModuli) {
    for (bool annex : {false, true}) {
        SCOPED_TRACE(annex ? "DIN EN 1995" : "DIN 1052");
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Panel_Data.header.panel_width = 110.0;
        Vm_Annex_EC5 = annex ? NAD_Get_EC5() : nullptr;
        Combination(0, 0, 10.0, 0.0);
        Combination_Group& service = Panel_Data.service_table.groups[0];
        service.used = 1;
        service.records[0].used = 1;
        service.records[0].f_v = 2.0;
        const std::string list = Write_List();
        const std::size_t uls = list.find("Nachweis der Verformung im Grenzzustand der Tragfähigkeit"_cp);
        const std::size_t sls = list.find("Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit");
        ASSERT_NE(uls, std::string::npos);
        ASSERT_NE(sls, std::string::npos);
        const std::string ultimate = list.substr(uls, sls - uls);
        const std::string serviceability = list.substr(sls);
        EXPECT_TRUE(Has(ultimate, "K╬\\u,d╬r = 2/3 K╬\\ser╬r / γ╬\\M╬r = "_cp)) << U(ultimate);
        EXPECT_TRUE(Has(serviceability, "K╬\\ser╬r = "_cp));
        EXPECT_FALSE(Has(list, "k╬\\ser╬r"_cp));
        const std::string rule = annex ? "ρ╬\\m╬r╬/1.5╬r d╬/0.8╬r / 80 je Klammer (beide Schenkel), DIN EN 1995-1-1, Tab. 7.1"_cp
                                       : "ρ╬\\k╬r╬/1.5╬r d╬/0.8╬r / 60 je Klammer (beide Schenkel), DIN 1052"_cp;
        EXPECT_TRUE(Has(ultimate, rule));
        EXPECT_TRUE(Has(serviceability, rule));

        // u_v = 2 H/B sigma / (1.2 k_c90 f_c90,d) times 1 mm with the printed
        // values: the rule, then its figures.
        EXPECT_TRUE(Has(ultimate, "u╬\\v╬r = 2 H/B ∙ σ╬\\c90╬r / (1.2 k╬\\c90╬r f╬\\c90,d╬r) ∙ 1 mm"_cp)) << U(ultimate);
        const std::string key = "u╬\\v╬r = 2 ∙ "_cp;
        const std::size_t term = ultimate.find(key);
        ASSERT_NE(term, std::string::npos) << U(ultimate);
        double h = 0, w = 0, sigma = 0, kc90 = 0, f = 0, u = 0;
        ASSERT_EQ(std::sscanf(ultimate.c_str() + term + key.size(), "%lf/%lf ∙ %lf / (1.2 ∙ %lf ∙ %lf) ∙ 1 mm = %lf"_cp, &h,
                              &w, &sigma, &kc90, &f, &u),
                  6)
            << U(ultimate.substr(term));
        EXPECT_EQ(h, 2400.0);
        EXPECT_EQ(w, 1100.0);
        EXPECT_GT(u, 0.0);
        EXPECT_NEAR(u, 2.0 * h / w * sigma / (1.2 * kc90 * f), 0.01 + 0.01 * u);
        // No horizontal load: the whole deflection is this term.
        EXPECT_NEAR(Number_After(ultimate, "+ u╬\\v╬r = "_cp), u, 0.005);
        // The default panel has two sheathings: u_k = F / sum(...) = 0.
        EXPECT_NEAR(Number_After(ultimate, "L╬\\i╬r a╬\\v,i╬r)) = "_cp), 0.0, 1e-9) << U(ultimate);
    }
    Vm_Annex_EC5 = nullptr;
}

}  // namespace

namespace {

// The reason every no-verdict test below forces (the analysis's own state
// gives reason 1; reasons 4 and 5 come from the annex and the catalogue
// readers).
int Forced_Reason = 0;
int Forced() { return Forced_Reason; }

// pdftotext of a PDF (UTF-8), or "" when the tool is missing or fails.
std::string Pdf_Words(const std::string& pdf) {
    const std::string out = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return "";
    const std::string text = Kit_Read_File(out);
    std::remove(out.c_str());
    return text;
}

}  // namespace

// Data read as damaged (the project file, reason 1; the annex, 4; a
// catalogue, 5) give no verdict anywhere: the whole list with every chapter,
// the anchor forces and a spacing fault, its PDF and the utilisation page
// carry no "erfüllt" (so no "nicht erfüllt") and no per cent bar. The same
// panel with its data whole says "erfüllt": the scan finds the words where
// they stand.
TEST_F(Verdict, NoVerdictWordAnywhereForEveryReasonOfDamagedData) {
    const std::string word = "erfüllt"_cp;
    struct Case {
        const char* name;
        int reason;
        bool forced;
    };
    const Case cases[] = {
        {"project file read damaged", PANEL_NO_VERDICT_DAMAGED, false},
        {"project file read damaged (forced)", PANEL_NO_VERDICT_DAMAGED, true},
        {"annex read damaged", 4, true},
        {"catalogue read damaged", 5, true},
        {"data whole", PANEL_VERDICT_GIVEN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.input_mode = 0;
        Panel_Data.print_settings.print_options = (1 << PRINT_ANCHORS_SLS) | (1 << PRINT_ANCHORS_ULS);
        Combination(0, 3, 6.0, 8.0);
        Combination(2, 4, 2.0, 1.0);
        Combination_Group& service = Panel_Data.service_table.groups[0];
        service.used = 1;
        service.records[0].used = 1;
        service.records[0].e_left = service.records[0].e_right = 4.0;
        service.records[0].f_v = 5.0;
        Test_Run().project_file.damaged = c.forced ? 0 : 1;
        Test_Run().project_file.damaged_line = c.forced ? 0 : 7;
        Forced_Reason = c.reason;
        Test_Run().verdict_reason_override = c.forced ? Forced : nullptr;
        ASSERT_EQ(Panel_Verdict_Reason(Test_Run()), c.reason);
        const bool verdict = c.reason == PANEL_VERDICT_GIVEN;

        for (int spacing : {0, 1}) {
            SCOPED_TRACE(spacing ? "fasteners too close" : "fasteners spaced");
            Panel_Data.sheathing_values.fastener_spacing[0] = spacing ? 10.0 : 100.0;
            const std::string list = Write_List();
            ASSERT_TRUE(Has(list, "Nachweis der Scheibenbeanspruchung"));
            ASSERT_TRUE(Has(list, "Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit"));
            ASSERT_TRUE(Has(list, "Ankerkräfte in den Randrippen"_cp));
            ASSERT_TRUE(Has(list, "Ausnutzung: "));
            EXPECT_EQ(Has(list, word), verdict) << U(list.substr(list.find("Zusammenfassung")));
            const std::string pdf = Pdf_Words(Oli_Pdf_Path("W1_03.oli"));
            if (!pdf.empty()) {
                EXPECT_EQ(Has(pdf, "erfüllt"), verdict);
            }

            Draw_Page();
            bool page_word = false, per_cent = false;
            for (const Text_Item& t : Texts()) {
                page_word = page_word || Has(t.text, word);
                per_cent = per_cent || Has(t.text, "%");
            }
            EXPECT_EQ(per_cent, verdict);
            EXPECT_EQ(Find("Gesamtnachweis").has_value(), verdict);
            if (!verdict) {
                EXPECT_FALSE(page_word);
            }
            if (verdict && spacing) {
                EXPECT_TRUE(page_word);
            }
        }
    }
    Test_Run().verdict_reason_override = nullptr;
}

// A panel narrower than a quarter of its height is no bracing panel (text
// 75 of the connection library): W = 60 cm < H/4 = 260 / 4 = 65 cm. Every
// check is computed and shown; the racking row is marked failed and the
// rule named on the page, in the racking chapter and in the summary of the
// list, which states no "erfüllt" for the panel. At W = 65 cm the rule holds.
TEST_F(Verdict, PanelNarrowerThanAQuarterOfItsHeightFailsAsBracing) {
    Combination(0, 3, 6.0, 2.0);
    Panel_Data.header.panel_height = 260.0;
    Panel_Data.header.panel_width = 60.0;
    const char* const rule = "Tafelmindestbreite muss >= H/4 sein: B = 60.0 cm < H/4 = 65.0 cm";
    Draw_Page();
    const std::optional<Text_Item> racking = Find("Scheibenbeanspruchung");
    const std::optional<Text_Item> failed = Find("nicht erfüllt (Tafelbreite)"_cp);
    ASSERT_TRUE(racking && failed);
    EXPECT_EQ(failed->y, racking->y);
    int marked = 0;
    for (const Text_Item& t : Texts()) marked += t.text == "nicht erfüllt (Tafelbreite)"_cp;
    EXPECT_EQ(marked, 1);  // the racking row alone
    EXPECT_GT(failed->x, 745);
    EXPECT_LT(failed->end, NPIXEL_X - 14);
    const std::optional<Text_Item> total = Find("Gesamtnachweis");
    const std::optional<Text_Item> named = Find(rule);
    ASSERT_TRUE(total && named);
    EXPECT_GT(named->y, total->y);
    EXPECT_LT(named->end, NPIXEL_X - 14);
    // Two ribs on 60 cm: the inner studs' row says "entfällt".
    int per_cent = 0, dropped = 0;
    for (const Text_Item& t : Texts()) per_cent += Has(t.text, "%"), dropped += t.text == "entfällt"_cp;
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(per_cent + dropped, Panel_Data.check_list.count + 1);
    ASSERT_GT(Panel_Data.check_list.count, 0);
    EXPECT_LT(Panel_Data.check_list.utilisations[CHECK_RACKING], 1.0) << "the ratios alone would pass";

    const std::string list = U(Write_List());
    const std::size_t chapter = list.find("Nachweis der Scheibenbeanspruchung");
    const std::size_t next = list.find("Nachweis der Schwellenpressung", chapter);
    ASSERT_NE(chapter, std::string::npos);
    const std::string racking_chapter = list.substr(chapter, next - chapter);
    EXPECT_TRUE(Has(racking_chapter, rule)) << racking_chapter;
    EXPECT_TRUE(Has(racking_chapter, "Nachweis nicht erfüllt!!!")) << racking_chapter;
    const std::string summary = list.substr(list.find("Zusammenfassung"));
    EXPECT_TRUE(Has(summary, std::string(rule) + " ⇒ ╬bNachweis nicht erfüllt")) << summary;
    EXPECT_FALSE(Has(summary, "Nachweise erfüllt")) << summary;

    Panel_Data.header.panel_width = 65.0;
    Draw_Page();
    EXPECT_FALSE(Find("nicht erfüllt (Tafelbreite)"_cp).has_value());
    EXPECT_FALSE(Has(U(Write_List()), "Tafelmindestbreite"));
}

// A spacing fault fails the racking check by its rule, but every check was
// computed: the page shows each row with its per cent and bar, marks the
// racking row failed and names the rule under the totals. Without a
// serviceability combination the page says that serviceability was not
// proved.
TEST_F(Verdict, SpacingFaultShowsEveryUtilisationOnThePage) {
    Combination(0, 3, 6.0, 8.0);
    Panel_Data.sheathing_values.fastener_spacing[0] = 10.0;
    Draw_Page();
    for (const char* check : {"Scheibenbeanspruchung", "Schwellenpressung", "Druckgurt", "Vertikale Rippen außen",
                              "Verformung Tragfähigkeit"}) {
        const std::optional<Text_Item> row = Find(cp437::From_Utf8(check));
        ASSERT_TRUE(row.has_value()) << check;
    }
    const std::optional<Text_Item> racking = Find("Scheibenbeanspruchung");
    const std::optional<Text_Item> failed = Find("nicht erfüllt (Abstände)"_cp);
    ASSERT_TRUE(racking && failed);
    EXPECT_EQ(failed->y, racking->y);  // on the racking row, right of the bar
    // The rule fails the racking check alone: no other row is marked.
    int marked = 0;
    for (const Text_Item& t : Texts()) marked += t.text == "nicht erfüllt (Abstände)"_cp;
    EXPECT_EQ(marked, 1);
    EXPECT_GT(failed->x, 745);
    EXPECT_LT(failed->end, NPIXEL_X - 14);
    const std::optional<Text_Item> total = Find("Gesamtnachweis");
    const std::optional<Text_Item> verdict = Find("Nachweis nicht erfüllt:"_cp);
    ASSERT_TRUE(total && verdict);
    EXPECT_GT(verdict->y, total->y);
    int per_cent = 0;
    for (const Text_Item& t : Texts()) per_cent += Has(t.text, "%");
    EXPECT_EQ(per_cent, Panel_Data.check_list.count + 1);
    const std::optional<Text_Item> sls = Find(UTILISATION_SLS_NOT_CHECKED);
    ASSERT_TRUE(sls.has_value());
    EXPECT_GT(sls->y, verdict->y);
    EXPECT_LT(sls->end, NPIXEL_X - 14);
    // Beside "nicht erfüllt" no bar is green: the racking bar and the
    // overall one show the share used in red.
    ASSERT_GT(Panel_Data.check_list.utilisations[CHECK_RACKING], 0.01);
    int ox = 0, oy = 0;
    Area_Get_Screen_Origin(area_, &ox, &oy);
    auto at = [&](int x, int y) { return Wt_Palette_Rgb(Wt_Pixel(ox + x, oy + y)); };
    EXPECT_EQ(at(546, racking->y - 4), 0xFF0000u);
    EXPECT_EQ(at(546, total->y - 4), 0xFF0000u);
}
