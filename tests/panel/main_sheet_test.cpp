// The main sheet run headless with event scripts: the tabs and their pages
// with the rule for the load pages of the other input mode, the help of the
// tab, the annex refresh after every event, saving, ending through the
// finish sheet, closing the frame, the output list only after a successful
// analysis, and the program itself from its command line (with the viewer
// of its output list).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/main_sheet.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/layoutcheck.h"

namespace {

namespace fs = std::filesystem;
using panel_test::Picture;
using panel_test::Rgb;

using panel_test::Click_Icon;
using panel_test::Click_Tab;
// Buttons of the finish sheet in the middle of the screen.
const std::string Finish_Ok = "click 720 550\nwait 100\n";
const std::string Finish_Toggle = "click 699 518\nwait 100\n";
const std::string Finish_Cancel = "click 556 550\nwait 100\n";

// Colours of the pages at chosen points.
const std::uint32_t Ribs_Head = Rgb(237, 230, 201);
const std::uint32_t Band = Rgb(255, 240, 206);
const std::uint32_t Sls_Title = Rgb(210, 210, 255);
const std::uint32_t Uls_Title = Rgb(255, 210, 210);
const std::uint32_t Loads_Title = Rgb(219, 237, 209);

class Main_Sheet : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        Main_Tab = 1;
    }
    // Runs the sheet on the script (the frame closes at its end); returns
    // what the program said on standard error.
    std::string Run(const std::string& script) {
        EXPECT_EQ(Wt_Load_Event_Script_Text("wait 50\n" + script, "main sheet"), 0);
        return Kit_Stderr_Of([] { Main_Prop_Sheet(); });
    }
    std::string Shot(const std::string& name) const { return "snapshot " + In_Project(name) + "\n"; }
    bool Exists(const std::string& name) const { return fs::exists(In_Project(name)); }
};

TEST_F(Main_Sheet, TabsBuildTheirPagesAndShowTheirHelp) {
    struct Case {
        int input_mode;  // 1 characteristic, 0 design loads
        int tab;
        int x, y;  // screen point of the page
        std::uint32_t colour;
        bool built;
        const char* help;
    };
    const Case cases[] = {
        {0, 1, 109, 75, Ribs_Head, true, "Rippen und Gurte"},
        {0, 2, 109, 75, Ribs_Head, true, "Beplankung"},
        {0, 3, 600, 70, Sls_Title, true, "Lastkombinationen Gebrauchstauglichkeit"},
        {0, 4, 600, 70, Uls_Title, true, "Bemessungslasten"},
        {1, 4, 600, 70, Uls_Title, false, "Bemessungslasten"},
        {1, 5, 600, 70, Loads_Title, true, "Charakteristische Lasten"},
        {0, 5, 600, 70, Loads_Title, false, "Charakteristische Lasten"},
        {0, 6, 109, 75, Band, true, "Ausnutzungen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + ", input mode " + std::to_string(c.input_mode));
        TearDown();
        SetUp();
        Panel_Data.input_mode = c.input_mode;
        const std::string said = Run(Click_Tab(c.tab) + Shot("tab.png") + Click_Icon(MAIN_ICON_HELP));
        EXPECT_EQ(Main_Tab, c.tab);
        const Picture shot(In_Project("tab.png"));
        ASSERT_EQ(shot.w, 1280);
        if (c.built) {
            EXPECT_EQ(shot.At(c.x, c.y), c.colour);
        } else {
            EXPECT_NE(shot.At(c.x, c.y), c.colour);
        }
        EXPECT_NE(said.find(std::string("Hilfe: ") + c.help), std::string::npos) << said;
    }
    EXPECT_STREQ(Main_Help_Topic(0), "Allgemeines");
    EXPECT_STREQ(Main_Help_Topic(7), "Allgemeines");
}

TEST_F(Main_Sheet, LoadPageFollowsTheModeFromThePassAfterTheSwitch) {
    Panel_Data.input_mode = 1;
    Run(Click_Tab(5) + Shot("loads.png") +
        // The radio "Bemessungslasten eingeben".
        "click 386 33\nwait 100\n" + Shot("switched.png") +
        // The next event: the page follows the new mode.
        Click_Tab(5) + Shot("next.png") + Click_Tab(4) + Shot("design.png"));
    EXPECT_EQ(Panel_Data.input_mode, 0);
    EXPECT_EQ(Picture(In_Project("loads.png")).At(600, 70), Loads_Title);
    EXPECT_EQ(Picture(In_Project("switched.png")).At(600, 70), Loads_Title);
    EXPECT_NE(Picture(In_Project("next.png")).At(600, 70), Loads_Title);
    EXPECT_EQ(Picture(In_Project("design.png")).At(600, 70), Uls_Title);
}

TEST_F(Main_Sheet, AnnexRefresh) {
    struct Case {
        int annex_mode;
        int variant;
        bool annex;
        int icon_state;
        int wind_class;
    };
    const Case cases[] = {{1, 0, true, 1, 3}, {1, 1, true, 1, 5}, {0, 0, false, -1, -1}, {0, 1, false, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("annex mode " + std::to_string(c.annex_mode) + ", variant " + std::to_string(c.variant));
        NAD_Set_EC5_Variant(NAD_Get_EC5(), c.variant);
        Panel_Data.header.annex_mode = c.annex_mode;
        Vm_Annex_EC5 = NAD_Get_EC5();
        Panel_Data.load_cases[4].duration_class = -1;
        Main_Refresh_Annex();
        EXPECT_EQ(Vm_Annex_EC5 != nullptr, c.annex);
        EXPECT_EQ(Main_Iconbar.icons[0].state, c.icon_state);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, c.wind_class);
    }
    NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);

    // In the loop: every event leaves the pointer NULL without an annex part.
    Panel_Data.header.annex_mode = 0;
    Vm_Annex_EC5 = NAD_Get_EC5();
    Run(Click_Tab(2));
    EXPECT_EQ(Main_Tab, 2);
    EXPECT_EQ(Vm_Annex_EC5, nullptr);
    EXPECT_EQ(Main_Iconbar.icons[0].state, -1);
}

TEST_F(Main_Sheet, SaveWritesTheProjectFile) {
    Panel_Data.header.panel_width = 312.5;
    Run(Click_Icon(MAIN_ICON_SAVE));
    ASSERT_TRUE(Exists("W1_03.inp"));
    Set_Panel_Defaults();
    Read_Data_File();
    EXPECT_DOUBLE_EQ(Panel_Data.header.panel_width, 312.5);
}

TEST_F(Main_Sheet, EndAsksTheFinishSheet) {
    struct Case {
        const char* name;
        std::string answer;
        bool saved;
        bool closed;  // the sheet stayed until the script ran out
    };
    const Case cases[] = {
        {"save", Finish_Ok, true, false},
        {"end without saving", Finish_Toggle + Finish_Ok, false, false},
        {"cancel", Finish_Cancel + Click_Tab(6), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        fs::remove(In_Project("W1_03.inp"));
        SetUp();
        Run(Click_Icon(MAIN_ICON_END) + c.answer);
        EXPECT_EQ(Exists("W1_03.inp"), c.saved);
        EXPECT_EQ(Wt_Frame_Closed() != 0, c.closed);
        if (c.closed) {
            EXPECT_EQ(Main_Tab, 6);
        }
    }
}

TEST_F(Main_Sheet, EndStaysWhenTheProjectFileCannotBeWritten) {
    std::snprintf(Project_File_Path, sizeof Project_File_Path, "%s", "fehlt/W1_03.inp");
    const std::string said = Run(Click_Icon(MAIN_ICON_END) + Finish_Ok + Click_Tab(6));
    std::snprintf(Project_File_Path, sizeof Project_File_Path, "%s", "W1_03.inp");
    EXPECT_NE(said.find("Die Projektdatei kann nicht geschrieben werden"), std::string::npos) << said;
    // The sheet stayed: the tab was still chosen, the frame closed at the end.
    EXPECT_EQ(Main_Tab, 6);
    EXPECT_EQ(Wt_Frame_Closed(), 1);
}

TEST_F(Main_Sheet, ClosingTheFrameSavesNothing) {
    Run(Click_Tab(6) + Click_Tab(3));
    EXPECT_EQ(Wt_Frame_Closed(), 1);
    EXPECT_EQ(project_.File_Count(), 0);
}

TEST_F(Main_Sheet, OutputListOnlyAfterASuccessfulAnalysis) {
    // One sheathing on ribs of 3 x 14 cm: the analysis fails with 67, and
    // the preview says so.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.header.rib_width = 3.0;
    Panel_Data.header.inner_rib_width = 3.0;
    Panel_Data.header.member_depth = 14.0;
    std::string said = Run(Click_Icon(MAIN_ICON_PREVIEW));
    EXPECT_FALSE(Exists("W1_03.oli"));
    EXPECT_FALSE(Exists("W1_03.pdf"));
    EXPECT_NE(said.find("Rippenbreite/-höhe >= 0.25"), std::string::npos) << said;

    // A width no panel has: refused, naming the field.
    TearDown();
    SetUp();
    Panel_Data.header.panel_width = 1e308;
    said = Run(Click_Icon(MAIN_ICON_PREVIEW));
    EXPECT_FALSE(Exists("W1_03.oli"));
    EXPECT_NE(said.find("Unzulässiger Wert für Wandbreite"), std::string::npos) << said;

    TearDown();
    SetUp();
    Run(Click_Icon(MAIN_ICON_PREVIEW));
    EXPECT_TRUE(Exists("W1_03.oli"));
    EXPECT_TRUE(Exists("W1_03.pdf"));
}

TEST_F(Main_Sheet, ViewerTitleShowsAnUmlautOfTheIdentifier) {
    // Component "Wand-Ü1" as the command line gives it (UTF-8, the file
    // names' form) and as start-up converted it for titles: the files carry
    // the UTF-8 name, the viewer's title the letter in the code page, not
    // its two UTF-8 bytes (which would show as "├£").
    const std::string id = "Wand-\xC3\x9C" "1";
    std::snprintf(Component_Id, sizeof Component_Id, "%s", id.c_str());
    std::snprintf(Component_Name, sizeof Component_Name, "%s", "Wand-\x9A" "1");
    std::snprintf(Output_List_Path, sizeof Output_List_Path, "%s", (id + "_03.oli").c_str());
    Watch_Sheet_Layouts(1);
    Run(Click_Icon(MAIN_ICON_PREVIEW) + "key Esc\nwait 100\n");
    Watch_Sheet_Layouts(0);
    Take_Watched_Layout_Faults();
    const std::vector<std::string> titles = Take_Watched_Sheet_Titles();
    std::string all;
    for (const std::string& t : titles) all += cp437::To_Utf8(t) + "\n";
    EXPECT_NE(all.find("Ausgabeliste Wand-\xC3\x9C" "1 - Vorschau\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("\xE2\x94\x9C\xC2\xA3"), std::string::npos) << all;  // "├£"
    EXPECT_TRUE(Exists(id + "_03.pdf"));
}

// The program as the environment starts it: a sample installation (the
// kit's, with the shipped data as EXEC/Q7-Vndrl/DATA, the pictures in EXEC
// and a project directory), the event script by its variable.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ + "/exec/Q7-Vndrl");
        fs::create_directory_symlink(std::string(WT_SOURCE_DIR) + "/data", root_ + "/exec/Q7-Vndrl/DATA");
        for (const auto& e : fs::directory_iterator(std::string(WT_SOURCE_DIR) + "/data/bitmaps"))
            if (e.path().extension() == ".bmp") fs::create_symlink(e.path(), root_ + "/exec/" + e.path().filename().string());
        fs::create_directories(root_ + "/projekt");
    }
    int Run(const std::string& script) {
        std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp",
            "ZOZU=" + root_ + "/zozu", "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024"};
        if (!script.empty()) {
            Kit_Write_File(root_ + "/script.txt", script);
            environment.push_back("WT_EVENT_SCRIPT=" + root_ + "/script.txt");
        }
        return panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt",
                                       environment, root_ + "/stderr.txt");
    }
    const Kit_Installation installation_;
    const std::string root_ = installation_.Root();
};

TEST_F(Program, RunsTheMainSheetUntilTheEnd) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    // Without a script the frame closes at once: normal end, nothing saved.
    EXPECT_EQ(Run(""), 1);
    EXPECT_FALSE(fs::exists(root_ + "/projekt/W1_01.inp"));

    // Nothing changed: "Ende" ends without the finish sheet and saves nothing.
    const std::string shot = root_ + "/utilisation.png";
    EXPECT_EQ(Run("wait 50\n" + Click_Tab(6) + "snapshot " + shot + "\n" + Click_Icon(MAIN_ICON_END)), 1);
    EXPECT_FALSE(fs::exists(root_ + "/projekt/W1_01.inp"));
    // A change (the radio "Charakteristische Lasten eingeben"): the finish
    // sheet asks and saves.
    EXPECT_EQ(Run("wait 50\nclick 386 13\nwait 100\n" + Click_Icon(MAIN_ICON_END) + Finish_Ok), 1);
    EXPECT_TRUE(fs::exists(root_ + "/projekt/W1_01.inp"));
    const Picture picture(shot);
    ASSERT_EQ(picture.w, 1280);
    EXPECT_EQ(picture.At(109, 75), Band);
}

// "Vorschau" on the sample project: the viewer shows page 1 of the output
// list in the program's screen, paging moves its counter, and the PDF
// beside the list carries the three drawings once each (on their plot
// pages).
TEST_F(Program, PreviewShowsPageOneInTheProgramsScreenAndPagesOn) {
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, root_ + "/projekt/" + f);
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    const std::string one = root_ + "/seite1.png", two = root_ + "/seite2.png";
    EXPECT_EQ(Run("wait 50\n" + Click_Icon(MAIN_ICON_PREVIEW) + "snapshot " + one + "\nkey PgDn\nwait 100\nsnapshot " + two +
                  "\nkey Esc\nwait 100\n"),
              1);
    const Picture page(one);
    ASSERT_EQ(page.w, 1280);
    // The page lies white in the viewer's area (which starts 74 pixels down
    // on the grey ground), across its width less the gaps.
    int left = 18;
    while (left < 1280 && page.At(left, 110) != 0xFFFFFF) ++left;
    int right = left;
    while (right < 1280 && page.At(right, 110) == 0xFFFFFF) ++right;
    EXPECT_NEAR(left, 30, 1);
    EXPECT_NEAR(right - left, (1280 - 37 - 18 + 1) - 24, 2);
    EXPECT_EQ(page.At(22, 300), panel_test::Rgb(128, 128, 128));
    // The first heading of page 1 ("Vorbemerkungen", bold) begins at the
    // text area's left edge, 2 cm into the page, within the first 3.5 cm.
    const double px_per_cm = (right - left) / 21.0;
    const int text_left = left + static_cast<int>(2.0 * px_per_cm);
    int ink_left = 1280, ink_right = -1, ink_top = 1024;
    for (int y = 86 + static_cast<int>(1.5 * px_per_cm); y < 86 + static_cast<int>(3.5 * px_per_cm); ++y)
        for (int x = left; x < right; ++x) {
            const std::int64_t c = page.At(x, y);
            if (c >= 0 && ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 300) {
                ink_left = std::min(ink_left, x);
                ink_top = std::min(ink_top, y);
                if (y < ink_top + 10) ink_right = std::max(ink_right, x);
            }
        }
    ASSERT_GE(ink_right, 0) << "no heading on page 1";
    EXPECT_NEAR(ink_left, text_left, 3);
    // "Vorbemerkungen" in bold 13 pt: between 3 and 5 cm wide on paper.
    EXPECT_GT(ink_right - ink_left, 3.0 * px_per_cm);
    EXPECT_LT(ink_right - ink_left, 5.0 * px_per_cm);
    // The counter (left of the zoom buttons) changed with the page.
    const Picture next(two);
    ASSERT_EQ(next.w, 1280);
    int differ = 0;
    for (int y = 40; y < 66; ++y)
        for (int x = 70; x < 230; ++x) differ += page.At(x, y) != next.At(x, y);
    EXPECT_GT(differ, 3);

    // The PDF carries each drawing once: the plot pages, no second copy in
    // the list.
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    const std::string out = root_ + "/pdf.txt";
    ASSERT_EQ(panel_test::Run_Program({"/usr/bin/pdftotext", "-layout", root_ + "/projekt/W1_01.pdf", out}, root_, {},
                                      root_ + "/pdftotext.err"),
              0);
    const std::string text = Kit_Read_File(out);
    ASSERT_FALSE(text.empty());
    auto count = [&text](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    for (const char* title : {"Ansicht", "Längsschnitt", "Querschnitt M"}) EXPECT_EQ(count(title), 1u) << title;
    EXPECT_EQ(count("Maßstab 1:"), 0u);
}

}  // namespace

namespace {

// The close box with unsaved changes asks as the end icon does; the
// default answer saves.
TEST_F(Program, CloseBoxAsksWhenSomethingChanged) {
    struct Case {
        const char* name;
        std::string script;
        bool saved;
    };
    const std::string change = "wait 50\nclick 386 13\nwait 100\n";
    const Case cases[] = {
        {"nothing changed: no question", "wait 50\n" + Click_Tab(6), false},
        {"changed, answered yes", change + "answer yes\n", true},
        {"changed, default answer", change, true},
        {"changed, answered no", change + "answer no\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root_ + "/projekt/W1_01.inp");
        EXPECT_EQ(Run(c.script), 1);
        EXPECT_EQ(fs::exists(root_ + "/projekt/W1_01.inp"), c.saved);
        const std::string said = Kit_Read_File(root_ + "/stderr.txt");
        EXPECT_EQ(said.find("Bearbeitungszustand speichern?") != std::string::npos, c.name[0] == 'c') << said;
    }
}

}  // namespace
