// The main sheet run headless with event scripts: the tabs and their pages
// with the rule for the load pages of the other input mode, the help of the
// tab, the annex refresh after every event, saving, ending through the
// finish sheet, closing the frame, the output list only after a successful
// analysis, and the program itself from its command line (with the viewer
// of its output list).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "output/olipdf.h"
#include "panel/screens/host_services.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/output_preview.h"
#include "panel/screens/print_settings.h"
#include "panel/screens/startup.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/analysis.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/layoutcheck.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/rwbproc.h"
#include "support/version.h"
#include "tests/panel/test_run.h"

namespace {

namespace fs = std::filesystem;
using panel_test::Picture;
using panel_test::Rgb;

using panel_test::Click_Icon;
using panel_test::Click_Tab;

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
        // (Beside the focus mark round the page's first control.)
        {0, 1, 140, 60, Ribs_Head, true, "Rippen und Gurte"},
        {0, 2, 140, 60, Ribs_Head, true, "Beplankung"},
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
    // The wind's class: "kurz/sehr kurz" only under the national rules with
    // Table NA.1 and its class-5 switch (index (b)) set; without an annex
    // part the refresh leaves it.
    struct Case {
        int annex_mode;
        int variant;
        int switch_set;
        bool annex;
        int icon_state;
        int wind_class;
    };
    const Case cases[] = {{1, 0, 1, true, 1, 3},   {1, 1, 1, true, 1, 5},   {1, 1, 0, true, 1, 3},
                          {0, 0, 1, false, -1, -1}, {0, 1, 1, false, -1, -1}};
    const NAD_EC5_Params annex_before = *NAD_Get_EC5();
    NAD_Get_EC5()->use_table_na1 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("annex mode " + std::to_string(c.annex_mode) + ", variant " + std::to_string(c.variant) +
                     ", switch " + std::to_string(c.switch_set));
        NAD_Set_EC5_Variant(NAD_Get_EC5(), c.variant);
        NAD_Get_EC5()->kmod_short_mean_na1b = c.switch_set;
        Panel_Data.header.annex_mode = c.annex_mode;
        Vm_Annex_EC5 = NAD_Get_EC5();
        Panel_Data.load_cases[4].duration_class = -1;
        Main_Refresh_Annex();
        EXPECT_EQ(Vm_Annex_EC5 != nullptr, c.annex);
        EXPECT_EQ(Main_Iconbar.icons[0].state, c.icon_state);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, c.wind_class);
    }
    *NAD_Get_EC5() = annex_before;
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
    Set_Panel_Defaults(Panel_Data);
    Read_Data_File(Test_Run());
    EXPECT_DOUBLE_EQ(Panel_Data.header.panel_width, 312.5);
}

// The dialogs of the panel take Esc, Enter and F1 with the pointer on their
// content: a key that ended a dialog leaves the rest of the script unread,
// so the frame is still open afterwards.
TEST_F(Main_Sheet, SheetKeysActWithThePointerOnTheDialogsContent) {
    struct Case {
        const char* name;
        std::function<void()> dialog;
        const char* keys;
        const char* help;  // the help shown first, or nullptr
    };
    const Case cases[] = {
        {"fastener dialog, Esc", [] { Fastener_Dialog(&Panel_Data, 0); }, "key Esc\n", nullptr},
        {"fastener dialog, F1 then Enter", [] { Fastener_Dialog(&Panel_Data, 0); }, "key F1\nwait 50\nkey Enter\n",
         "Hilfe: Verbindungsmittel der Beplankung"},
        {"free material, Esc", [] { Free_Material_Dialog(&Panel_Data, 0); }, "key Esc\n", nullptr},
        {"free material, F1 then Esc", [] { Free_Material_Dialog(&Panel_Data, 0); }, "key F1\nwait 50\nkey Esc\n",
         "Hilfe: Frei definierter Werkstoff"},
        {"print settings, Enter", [] { Print_Settings_Sheet(); }, "key Enter\n", nullptr},
        {"print settings, F1 then Esc", [] { Print_Settings_Sheet(); }, "key F1\nwait 50\nkey Esc\n",
         "Hilfe: Druckeinstellungen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wt_Events_Reset();
        Init_Prop_Sheets();
        // The pointer rests in the middle of the dialog, over its page.
        ASSERT_EQ(Wt_Load_Event_Script_Text(std::string("wait 50\nmove 640 500\nwait 100\nmove 642 502\nwait 100\n") +
                                                c.keys + "wait 100\n",
                                            "dialog keys"),
                  0);
        const std::string said = Kit_Stderr_Of(c.dialog);
        EXPECT_EQ(Wt_Frame_Closed(), 0) << said;
        if (c.help) {
            EXPECT_NE(said.find(c.help), std::string::npos) << said;
        }
        EXPECT_EQ(hitkey(), -1);
    }
}

// On the main sheet, with the pointer on the page: F1 shows the help of the
// current tab, Ctrl+S saves, a key the sheet does not use is taken away.
TEST_F(Main_Sheet, KeysOnThePage) {
    Main_Tab = 2;
    const std::string said = Run("move 600 500\nwait 100\nkey F1\nwait 100\nkey x\nwait 100\nkey ctrl+s\nwait 100\n");
    EXPECT_NE(said.find("Hilfe: Beplankung"), std::string::npos) << said;
    EXPECT_TRUE(Exists("W1_03.inp"));
    EXPECT_EQ(hitkey(), -1);
}

// "Ende" asks the question the close box asks, in the same box: Ja saves,
// Nein ends without saving, its close box (Esc) goes back to the sheet.
TEST_F(Main_Sheet, EndAsksTheQuestionOfTheCloseBox) {
    struct Case {
        const char* name;
        std::string answer;
        std::string after;
        bool saved;
        bool closed;  // the sheet stayed until the script ran out
    };
    const Case cases[] = {
        {"save", "answer yes\n", "", true, false},
        {"end without saving", "answer no\n", "", false, false},
        {"back to the sheet", "answer back\n", Click_Tab(6), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        fs::remove(In_Project("W1_03.inp"));
        SetUp();
        // A change not saved yet, whatever an earlier test saved: only then
        // does the end ask.
        Panel_Data.header.panel_width = 312.5;
        ASSERT_TRUE(Main_Unsaved_Changes());
        const std::string said = Run(c.answer + Click_Icon(MAIN_ICON_END) + c.after);
        EXPECT_NE(said.find("== BEARBEITUNG BEENDEN ==\nBearbeitungszustand speichern?\n(Schließfeld oder Esc: zurück zum Programm)"),
                  std::string::npos)
            << said;
        EXPECT_EQ(Exists("W1_03.inp"), c.saved);
        EXPECT_EQ(Wt_Frame_Closed() != 0, c.closed);
        if (c.closed) {
            EXPECT_EQ(Main_Tab, 6);
        }
    }
}

// The frame title keeps the position's text and is marked while the
// project holds unsaved changes: a typed change marks it, saving clears it.
TEST_F(Main_Sheet, FrameTitleMarksUnsavedChanges) {
    RWBSetFrameTitle("Position EG Achse 4");
    Main_Mark_Saved();
    Main_Show_Unsaved_Mark();
    EXPECT_STREQ(RWB_Frame_Title(), "Position EG Achse 4");
    Panel_Data.header.panel_width = 287.5;
    Main_Show_Unsaved_Mark();
    Main_Show_Unsaved_Mark();
    EXPECT_STREQ(RWB_Frame_Title(), "*Position EG Achse 4");
    Main_Mark_Saved();
    Main_Show_Unsaved_Mark();
    EXPECT_STREQ(RWB_Frame_Title(), "Position EG Achse 4");
    // The sheet marks it after each event: a change, then Ctrl+S.
    Panel_Data.header.panel_width = 275.0;
    Run(Click_Tab(6));
    EXPECT_STREQ(RWB_Frame_Title(), "*Position EG Achse 4");
    TearDown();
    SetUp();
    const std::string said = Run("move 600 500\nwait 100\nkey ctrl+s\nwait 100\n" + Click_Tab(6));
    EXPECT_STREQ(RWB_Frame_Title(), "Position EG Achse 4") << said;
}

// Where the frame title cannot be seen (the window fills a 1366 x 768 or
// 1024 x 768 display), the status line shows the unsaved changes: dark
// text at the right end of its first row while a change is unsaved, none
// once it is saved (Ctrl+S), and none where the title shows the "*".
class Unsaved_Mark : public Main_Sheet, public testing::WithParamInterface<const char*> {
protected:
    Unsaved_Mark() { screen_size_ = GetParam(); }
    void TearDown() override {
        Wt_Set_Headless_Title_Shown(1);
        Main_Sheet::TearDown();
    }
    // Black pixels in the mark's place (the notices are red or green).
    int Dark_Pixels(const std::string& picture) {
        const Picture shot(In_Project(picture));
        int x1, y1, x2, y2;
        Main_Unsaved_Mark_Rect(shot.w, shot.h, &x1, &y1, &x2, &y2);
        int dark = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const std::int64_t p = shot.At(x, y);
                if (p == 0) ++dark;
            }
        return dark;
    }
};

TEST_P(Unsaved_Mark, StatusLineShowsUnsavedChangesWhereTheTitleIsNotSeen) {
    int sx1, sy1, sx2, sy2, mx1, my1, mx2, my2;
    int w = 0, h = 0;
    std::sscanf(GetParam(), "%dx%d", &w, &h);
    Main_Status_Rect(w, h, &sx1, &sy1, &sx2, &sy2);
    Main_Unsaved_Mark_Rect(w, h, &mx1, &my1, &mx2, &my2);
    // Inside the status line, on its first row.
    EXPECT_GE(mx1, sx1);
    EXPECT_EQ(mx2, sx2);
    EXPECT_EQ(my1, sy1);
    EXPECT_LE(my2, sy2);
    // The mark fits its place in the status line's font.
    Pop_RFont(FONT_STANDARD);
    int tx1, ty1, tx2, ty2;
    pxQTxX(Main_Status_Unsaved_Mark(), -1, &tx1, &ty1, &tx2, &ty2);
    Push_RFont();
    EXPECT_LE(tx2 - tx1, mx2 - mx1);
    EXPECT_STREQ(Main_Status_Unsaved_Mark(), "* nicht gesichert");

    Wt_Set_Headless_Title_Shown(0);
    Main_Mark_Saved();
    Run(Click_Tab(6) + Shot("saved.png"));
    EXPECT_EQ(Dark_Pixels("saved.png"), 0);
    TearDown();
    SetUp();
    Wt_Set_Headless_Title_Shown(0);
    Main_Mark_Saved();
    Panel_Data.header.panel_width = 287.5;
    Run(Click_Tab(6) + Shot("changed.png") + "move 600 500\nwait 100\nkey ctrl+s\nwait 100\n" + Click_Tab(6) +
        Shot("after_save.png"));
    EXPECT_GT(Dark_Pixels("changed.png"), 20);
    EXPECT_EQ(Dark_Pixels("after_save.png"), 0);
    // Where the frame shows the title, its "*" says it: no mark.
    TearDown();
    SetUp();
    Main_Mark_Saved();
    Panel_Data.header.panel_width = 287.5;
    Run(Click_Tab(6) + Shot("titled.png"));
    EXPECT_EQ(Dark_Pixels("titled.png"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Unsaved_Mark, testing::Values("1366x768", "1024x768"));

// The status line on the usual screens: beside the radio labels (which end
// before x 625) up to the icon bar (the last 346 pixels), or, where that
// leaves less than 200 pixels, in a strip below the page; always inside the
// screen and never over the icon bar.
TEST_F(Main_Sheet, StatusLineStandsClearOfTheIconBarOnEveryScreen) {
    struct Case {
        int w, h;
        int below;
    } cases[] = {{1024, 768, 1}, {1280, 1024, 0}, {1366, 768, 0}, {1920, 1080, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        int x1, y1, x2, y2;
        EXPECT_EQ(Main_Status_Rect(c.w, c.h, &x1, &y1, &x2, &y2), c.below);
        EXPECT_GE(x1, 0);
        EXPECT_LT(x2, c.w);
        EXPECT_LT(y2, c.h);
        EXPECT_GE(x2 - x1, 200);
        if (!c.below) {
            EXPECT_GE(x1, 625);
            EXPECT_LT(x2, c.w - 346);
            EXPECT_LE(y2, 54);
        } else {
            EXPECT_GT(y1, c.h - 40);
        }
    }
}

TEST_F(Main_Sheet, EndStaysWhenTheProjectFileCannotBeWritten) {
    std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "fehlt/W1_03.inp");
    Panel_Data.header.panel_width = 312.5;
    ASSERT_TRUE(Main_Unsaved_Changes());
    const std::string said = Run("answer yes\n" + Click_Icon(MAIN_ICON_END) + Click_Tab(6));
    std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "W1_03.inp");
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
    EXPECT_NE(said.find("Unzulässiger Wert für Breite"), std::string::npos) << said;

    TearDown();
    SetUp();
    Run(Click_Icon(MAIN_ICON_PREVIEW));
    EXPECT_TRUE(Exists("W1_03.oli"));
    EXPECT_TRUE(Exists("W1_03.pdf"));
}

// The preview closed at once (Esc while its PDF is still being drawn):
// closing ends the viewing, not the writing. The set is put in place whole
// (the list, the PDF with every page of the list, no staged file and no
// marker of an unfinished set left), and the status line says so at the
// close and once it is there: found by the main sheet between the user's
// events, or, when the program ends first, before it ends.
TEST_F(Main_Sheet, ClosingThePreviewEarlyStillPutsTheWholeNewSetInPlace) {
    struct Case {
        const char* name;
        const char* after;  // what follows the close in the script
    } cases[] = {
        {"the sheet goes on", "wait 3000\n"},
        {"the program ends at once", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The program's services: the status line's notes echoed headless.
        const Kit_Host_Scope services(Panel_Host_Services());
        // Esc at the viewer's first look, while its PDF is being drawn.
        const std::string at = std::to_string(panel_test::Icon_X(MAIN_ICON_PREVIEW)) + " 27";
        const std::string said = Run("move " + at + "\nwait 300\nclick " + at + "\nkey Esc\n" + c.after);
        EXPECT_NE(said.find("Vorschau geschlossen"), std::string::npos) << said;
        EXPECT_NE(said.find("an ihrem Platz"), std::string::npos) << said;
        ASSERT_TRUE(Exists("W1_03.oli"));
        ASSERT_TRUE(Exists("W1_03.pdf"));
        // Every page of the list and of its plots in the PDF: its page
        // objects counted.
        std::vector<std::string> plots;
        std::string names;
        for (const auto& e : fs::directory_iterator(project_.Path())) {
            names += e.path().filename().string() + " ";
            if (e.path().extension() == ".SPF") plots.push_back(e.path().string());  // the plot files
        }
        Oli_Render_Report report;
        Oli_Printout* printout = Oli_Printout_Read(In_Project("W1_03.oli").c_str(), plots, &report);
        ASSERT_NE(printout, nullptr);
        const int pages = Oli_Printout_Pages(printout);
        Oli_Printout_Free(printout);
        const std::string pdf = Kit_Read_File(In_Project("W1_03.pdf"));
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
        int page_objects = 0;
        const std::string key = "/Type /Page";
        for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
            if (at + key.size() < pdf.size() && pdf[at + key.size()] != 's') ++page_objects;
        EXPECT_GE(pages, 1);
        EXPECT_EQ(page_objects, pages) << names;
        for (const auto& e : fs::directory_iterator(project_.Path())) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".wt~"), std::string::npos) << name;
            EXPECT_EQ(name.find(".satz"), std::string::npos) << name;
        }
    }
}

// The frame closed at any moment of the preview, with the program's
// finishing of the preview in its close (the close comes within the
// viewer's own waits, its layout, its wait for the PDF, or the sheet's
// wait for a set handed over by Esc): when the close handler returns (the
// program ends there), the whole set stands in place and nothing staged is
// left. From the click to past the PDF (0.05 to 0.3 s), every 50 ms, with
// and without an Esc before the close.
struct At_The_Close {
    std::string directory;
    std::vector<std::string> names;  // the directory's files as the handler returns
    std::string list, pdf;
};
At_The_Close Closed_With;

int Close_Finishing_The_Preview() {
    Finish_Output_Preview();
    Closed_With.names.clear();
    for (const auto& e : fs::directory_iterator(Closed_With.directory))
        Closed_With.names.push_back(e.path().filename().string());
    Closed_With.list = Kit_Read_File(Closed_With.directory + "/W1_03.oli");
    Closed_With.pdf = Kit_Read_File(Closed_With.directory + "/W1_03.pdf");
    return panel_test::Close_Sheets();
}

TEST_F(Main_Sheet, ACloseAtAnyMomentOfThePreviewEndsWithTheWholeSetInPlace) {
    const std::string at = std::to_string(panel_test::Icon_X(MAIN_ICON_PREVIEW)) + " 27";
    for (const bool esc : {false, true}) {
        for (int ms = 0; ms <= 300; ms += 50) {
            SCOPED_TRACE((esc ? "Esc, close after " : "close after ") + std::to_string(ms) + " ms");
            TearDown();
            SetUp();
            Closed_With = At_The_Close{project_.Path(), {}, "", ""};
            RWBSetCloseFct(Close_Finishing_The_Preview);
            Run("move " + at + "\nwait 20\nclick " + at + "\n" + (esc ? "key Esc\n" : "") + "wait " +
                std::to_string(ms) + "\nclose\n");
            EXPECT_TRUE(Wt_Frame_Closed());
            std::vector<std::string> plots;
            for (const std::string& name : Closed_With.names) {
                EXPECT_EQ(name.find(".wt~"), std::string::npos) << name;
                EXPECT_EQ(name.find(".satz"), std::string::npos) << name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".SPF") == 0)
                    plots.push_back(In_Project(name));
            }
            // The PDF whole, with a page for every page of the list as it
            // stood then.
            ASSERT_FALSE(Closed_With.list.empty());
            ASSERT_EQ(Closed_With.list, Kit_Read_File(In_Project("W1_03.oli")));
            Oli_Printout* printout = Oli_Printout_Read(In_Project("W1_03.oli").c_str(), plots, nullptr);
            ASSERT_NE(printout, nullptr);
            const int pages = Oli_Printout_Pages(printout);
            Oli_Printout_Free(printout);
            const std::string& pdf = Closed_With.pdf;
            ASSERT_GT(pdf.size(), 16u);
            EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
            int page_objects = 0;
            const std::string key = "/Type /Page";
            for (std::size_t k = pdf.find(key); k != std::string::npos; k = pdf.find(key, k + 1))
                if (k + key.size() < pdf.size() && pdf[k + key.size()] != 's') ++page_objects;
            EXPECT_GE(pages, 1);
            EXPECT_EQ(page_objects, pages);
        }
    }
}

TEST_F(Main_Sheet, ViewerTitleShowsAnUmlautOfTheIdentifier) {
    // Component "Wand-Ü1" as the command line gives it (UTF-8, the file
    // names' form) and as start-up converted it for titles: the files carry
    // the UTF-8 name, the viewer's title the letter in the code page, not
    // its two UTF-8 bytes (which would show as "├£").
    const std::string id = "Wand-\xC3\x9C" "1";
    std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", id.c_str());
    std::snprintf(Test_Run().identity.component_name, sizeof Test_Run().identity.component_name, "%s", "Wand-\x9A" "1");
    std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", (id + "_03.oli").c_str());
    Test_Run().identity.file_id = 3;
    Watch_Sheet_Layouts(1);
    // The end of the script closes the viewer once its set is complete.
    Run(Click_Icon(MAIN_ICON_PREVIEW));
    Watch_Sheet_Layouts(0);
    Take_Watched_Layout_Faults();
    const std::vector<std::string> titles = Take_Watched_Sheet_Titles();
    std::string all;
    for (const std::string& t : titles) all += cp437::To_Utf8(t) + "\n";
    // The title names the list as its file does, with the file number.
    EXPECT_NE(all.find("Ausgabeliste Wand-\xC3\x9C" "1_03 - Vorschau\n"), std::string::npos) << all;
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
    EXPECT_EQ(Run("wait 50\nclick 386 13\nwait 100\nanswer yes\n" + Click_Icon(MAIN_ICON_END)), 1);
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
    // No Esc at the end: the viewer finishes the set, then the end of the
    // script closes the program (an Esc before the set is complete would
    // leave the last one).
    EXPECT_EQ(Run("wait 50\n" + Click_Icon(MAIN_ICON_PREVIEW) + "snapshot " + one + "\nkey PgDn\nwait 100\nsnapshot " + two +
                  "\n"),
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
    // The first line of page 1 (the program's version and the date, 10 pt)
    // begins at the text area's left edge, 2 cm into the page, within the
    // first 3.5 cm.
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
    ASSERT_GE(ink_right, 0) << "no first line on page 1";
    EXPECT_NEAR(ink_left, text_left, 3);
    // "Wandtafel Version <version>, Ausgabe vom dd.mm.yyyy": characters of
    // 10 pt, 0.14 to 0.21 cm each on paper.
    const double characters =
        std::strlen("Wandtafel Version , Ausgabe vom dd.mm.yyyy") + std::strlen(Wt_Version());
    EXPECT_GT(ink_right - ink_left, 0.14 * characters * px_per_cm);
    EXPECT_LT(ink_right - ink_left, 0.21 * characters * px_per_cm);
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

namespace {

// The program closed while its preview is still being made (the frame's
// close right after "Vorschau", the viewer still open; or right after Esc,
// the set still being finished): the close waits for the set. On the disk
// afterwards stands what the user last did: the project with its change,
// beside it the new list (the design loads chosen, not the characteristic
// ones of the set before), its PDF and its drawings, nothing staged left
// behind.
TEST_F(Program, CloseDuringThePreviewPutsTheNewSetInPlaceFirst) {
    struct Case {
        const char* name;
        const char* before_close;  // what follows the click on "Vorschau"
    };
    const Case cases[] = {
        {"closed over the viewer at once", ""},
        {"closed over the viewer after 100 ms", "wait 100\n"},
        {"closed after the viewer's Esc", "key Esc\n"},
    };
    const std::string sample = std::string(WT_SOURCE_DIR) + "/data/sample/";
    const std::string old_list = Kit_Read_File(sample + "W1_01.oli");
    const std::string old_pdf = Kit_Read_File(sample + "W1_01.pdf");
    ASSERT_NE(old_list.find("Charakteristische Schnittgr"), std::string::npos);
    const std::string at = std::to_string(panel_test::Icon_X(MAIN_ICON_PREVIEW)) + " 27";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample with the set of its last preview beside it.
        fs::remove_all(root_ + "/projekt");
        fs::create_directories(root_ + "/projekt");
        for (const char* f : {"W1_01.inp", "W1_01.txt", "W1_01.oli", "W1_01.pdf"})
            fs::copy_file(sample + f, root_ + "/projekt/" + f);
        // "Bemessungslasten eingeben" chosen, then "Vorschau"; the close's
        // question answered yes.
        EXPECT_EQ(Run("wait 50\nclick 386 33\nwait 100\nmove " + at + "\nwait 50\nclick " + at + "\n" +
                      c.before_close + "close\nanswer yes\n"),
                  1);
        const std::string said = Kit_Read_File(root_ + "/stderr.txt");
        EXPECT_NE(said.find("Bearbeitungszustand speichern?"), std::string::npos) << said;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_ + "/projekt")) names.push_back(e.path().filename().string());
        for (const std::string& name : names) {
            EXPECT_EQ(name.find(".wt~"), std::string::npos) << name;
            EXPECT_EQ(name.find(".satz"), std::string::npos) << name;
        }
        // The list beside the project is that of the design loads (the
        // set before listed the characteristic ones), whole; so is its PDF.
        const std::string list = Kit_Read_File(root_ + "/projekt/W1_01.oli");
        EXPECT_NE(list, old_list);
        EXPECT_EQ(list.find("Charakteristische Schnittgr"), std::string::npos);
        EXPECT_NE(list.find("Maximale Ausnutzung aller Nachweise"), std::string::npos);
        const std::string pdf = Kit_Read_File(root_ + "/projekt/W1_01.pdf");
        EXPECT_NE(pdf, old_pdf);
        ASSERT_GT(pdf.size(), 16u);
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
        for (const char* plot : {"W101.SPF", "W102.SPF", "W103.SPF"})
            EXPECT_TRUE(fs::exists(root_ + "/projekt/" + plot)) << plot;
        // The project was saved with the change.
        EXPECT_NE(Kit_Read_File(root_ + "/projekt/W1_01.inp"), Kit_Read_File(sample + "W1_01.inp"));
    }
}

// Below the smallest screen the layout needs: a German message naming both
// sizes and status 2 instead of a cut window; nothing is written.
TEST_F(Program, ScreenBelowTheSmallestSizeEndsWithAMessage) {
    const std::string err = root_ + "/klein.txt";
    for (const char* size : {"800x600", "1023x768", "1024x767"}) {
        SCOPED_TRACE(size);
        const std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp",
            "ZOZU=" + root_ + "/zozu", "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy",
            std::string("WT_SCREEN=") + size};
        EXPECT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt",
                                          environment, err),
                  2);
        const std::string said = Kit_Read_File(err);
        EXPECT_NE(said.find("Wandtafel braucht mindestens 1024 x 768"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(root_ + "/projekt/W1_01.oli"));
    }
}

// A window asked for where no screen can show one (the video driver that
// shows nothing): a German message on standard error and status 2, nothing
// written; asked for headless, the same run ends normally.
TEST_F(Program, WindowAskedForWithoutAScreenEndsWithAMessage) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    const std::string err = root_ + "/fenster.txt";
    const std::vector<std::string> environment = {
        "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp", "ZOZU=" + root_ + "/zozu",
        "WT_PRESENTER=window",     "SDL_VIDEODRIVER=dummy",   "DISPLAY=",                "WAYLAND_DISPLAY="};
    EXPECT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt", environment,
                                      err),
              2);
    const std::string said = Kit_Read_File(err);
    EXPECT_NE(said.find("kein Bildschirm erreichbar"), std::string::npos) << said;
    EXPECT_NE(said.find("WT_PRESENTER=headless"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(root_ + "/projekt/W1_01.inp"));
    EXPECT_EQ(Run(""), 1);

    // DISPLAY naming no server, no driver chosen: the user reads the
    // program's German lines alone, first the display it could not reach
    // (no line of the video drivers before it, none in English).
    const std::vector<std::string> no_server = {
        "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp", "ZOZU=" + root_ + "/zozu",
        "WT_PRESENTER=window",     "SDL_VIDEODRIVER=",        "DISPLAY=:4711",           "WAYLAND_DISPLAY=",
        "XDG_RUNTIME_DIR="};
    EXPECT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt", no_server,
                                      err),
              2);
    const std::string lines = Kit_Read_File(err);
    EXPECT_EQ(lines.rfind("FEHLER: Kein Bildschirm erreichbar: DISPLAY=\":4711\"", 0), 0u) << lines;
    for (const char* english : {"error", "XDG_RUNTIME_DIR", "not available", "Couldn't"})
        EXPECT_EQ(lines.find(english), std::string::npos) << english << "\n" << lines;
}

// After a save the status line confirms it in green, not in the red of a
// correction: no red pixel in the status box, some dark green ones.
TEST_F(Main_Sheet, SaveConfirmationIsNotDrawnInTheErrorRed) {
    const std::string shot = In_Project("status.png");
    Run(Click_Icon(MAIN_ICON_SAVE) + Shot("status.png"));
    const Picture p(shot);
    ASSERT_EQ(p.w, 1280);
    int red = 0, green = 0;
    for (int y = 4; y <= 48; ++y)
        for (int x = 636; x <= 928; ++x) {
            const std::int64_t c = p.At(x, y);
            const int r = static_cast<int>((c >> 16) & 255), g = static_cast<int>((c >> 8) & 255),
                      b = static_cast<int>(c & 255);
            red += r > 120 && g < 60 && b < 60;
            green += g > 80 && r < 60 && b < 60;
        }
    EXPECT_EQ(red, 0);
    EXPECT_GT(green, 20);
}

// After the program's own start-up: the wheel scrolls the viewer; a key the
// main page does not use (Esc on the page) is gone before the viewer opens,
// so paging there does not close it; F1 over the page opens the help of the
// current tab (with the way to the general hints); Ctrl+S saves.
TEST_F(Program, WheelAndKeysActAfterTheProgramsOwnStartUp) {
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, root_ + "/projekt/" + f);
    const std::string inp = root_ + "/projekt/W1_01.inp";
    const auto written_before = fs::last_write_time(inp);
    const std::string one = root_ + "/vorher.png", two = root_ + "/gerollt.png", three = root_ + "/weiter.png";
    const std::string on_page = "move 600 500\nwait 100\n";
    EXPECT_EQ(Run("wait 50\n" + on_page + "key Esc\nwait 100\nkey F1\nwait 100\n" + Click_Icon(MAIN_ICON_PREVIEW) +
                  "snapshot " + one + "\n" + on_page + "wheel -3\nwait 100\nsnapshot " + two +
                  "\nkey PgDn\nwait 100\nsnapshot " + three + "\nkey Esc\nwait 100\n" + on_page +
                  "key ctrl+s\nwait 100\n"),
              1);
    const std::string said = Kit_Read_File(root_ + "/stderr.txt");
    const Picture before(one), scrolled(two), paged(three);
    ASSERT_EQ(before.w, 1280);
    ASSERT_EQ(scrolled.w, 1280);
    ASSERT_EQ(paged.w, 1280);
    // The viewer is open in all three (its grey ground left of the page).
    for (const Picture* p : {&before, &scrolled, &paged}) EXPECT_EQ(p->At(22, 300), Rgb(128, 128, 128));
    // The wheel moved the page: the viewer's page area differs.
    int differ = 0;
    for (int y = 100; y < 1000; y += 2)
        for (int x = 40; x < 1200; x += 2) differ += before.At(x, y) != scrolled.At(x, y);
    EXPECT_GT(differ, 100);
    EXPECT_NE(said.find("Hilfe: Rippen und Gurte"), std::string::npos) << said;
    EXPECT_NE(said.find("Allgemeines"), std::string::npos) << said;
    // Ctrl+S wrote the project file; nothing was left unsaved at the end.
    EXPECT_NE(fs::last_write_time(inp), written_before);
    EXPECT_EQ(said.find("Bearbeitungszustand speichern?"), std::string::npos) << said;
}

}  // namespace

namespace {

std::size_t Count_Of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The sample project naming an annex of its own (CP437 name).
void Write_Sample_Naming(const std::string& directory, const std::string& annex) {
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, directory + "/" + f,
                      fs::copy_options::overwrite_existing);
    std::string text = Kit_Read_File(directory + "/W1_01.inp");
    const std::size_t key = text.find("ACTIV_NADNAME\n");
    ASSERT_NE(key, std::string::npos);
    const std::size_t line = key + 14, end = text.find('\n', line);
    text.replace(line, end - line, "\xAE" + annex + "\xAF");
    Kit_Write_File(directory + "/W1_01.inp", text);
}

// What reading the project says before the window is up is said once the
// window is (headless: echoed after graphics mode started), each thing
// once: a project naming an annex that is not installed gives the sheet
// "Warnung" with both names once, and page 1 of the list says that the
// project asked for another annex; a missing shipped annex file gives its
// warning once, not once per activation.
TEST_F(Program, StartUpWarningsAreShownOnceInTheWindow) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    const std::string project = root_ + "/projekt";
    Write_Sample_Naming(project, cp437::From_Utf8("Österreich"));
    // Enter ends the warning; the preview writes the list; the end of the
    // script closes the program once the set is complete.
    EXPECT_EQ(Run("wait 50\nkey Enter\nwait 50\n" + Click_Icon(MAIN_ICON_PREVIEW)), 1);
    const std::string said = Kit_Read_File(root_ + "/stderr.txt");
    EXPECT_EQ(Count_Of(said, "== Warnung =="), 1u) << said;
    EXPECT_EQ(Count_Of(said, "«Österreich»"), 1u) << said;
    EXPECT_EQ(Count_Of(said, "«Deutschland»"), 1u) << said;
    const std::string list = Kit_Read_File(project + "/W1_01.oli");
    EXPECT_NE(list.find(cp437::From_Utf8("Das Projekt verlangt den nationalen Anhang «Österreich»; er ist hier nicht "
                                          "installiert, es gilt «Deutschland».")),
              std::string::npos);

    // The project's own annex, its shipped file missing: one warning.
    Write_Sample_Naming(project, "Deutschland");
    fs::remove(root_ + "/data/NAD/Deutschland.NAD");
    fs::remove(project + "/W1_01.oli");
    EXPECT_EQ(Run("wait 50\n" + Click_Icon(MAIN_ICON_PREVIEW)), 1);
    const std::string missing = Kit_Read_File(root_ + "/stderr.txt");
    EXPECT_EQ(Count_Of(missing, "kann nicht geladen werden"), 1u) << missing;
    EXPECT_EQ(Count_Of(missing, "Das Projekt verlangt"), 0u) << missing;
    EXPECT_EQ(Kit_Read_File(project + "/W1_01.oli").find(cp437::From_Utf8("Das Projekt verlangt")), std::string::npos);
}

// At 1024 x 768 the red lines of tab 6 are wrapped to the page, not cut
// at its edge: a damaged annex file named with its whole path and the
// annex the project asked for. The page area ends 14 pixels left of the
// screen's edge, where a cut line's ink would reach.
TEST_F(Program, TabSixWrapsItsRedLinesAtTheSmallestScreen) {
    const std::string project = root_ + "/projekt";
    Write_Sample_Naming(project, cp437::From_Utf8("Österreich"));
    std::string annex = Kit_Read_File(root_ + "/data/NAD/Deutschland.NAD");
    std::size_t at = 0;
    for (int line = 1; line < 220; ++line) at = annex.find('\n', at) + 1;
    annex.replace(at, annex.find('\n', at) - at, "kaputt");
    Kit_Write_File(root_ + "/data/NAD/Deutschland.NAD", annex);
    const std::string shot = root_ + "/tab6.png";
    Kit_Write_File(root_ + "/script.txt", "key Enter\nwait 50\n" + Click_Tab(6) + "snapshot " + shot + "\n");
    const std::vector<std::string> environment = {
        "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp", "ZOZU=" + root_ + "/zozu",
        "WT_PRESENTER=headless",   "SDL_VIDEODRIVER=dummy",   "WT_SCREEN=1024x768",
        "WT_EVENT_SCRIPT=" + root_ + "/script.txt"};
    ASSERT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, project, environment,
                                      root_ + "/stderr.txt"),
              1);
    const Picture page(shot);
    ASSERT_EQ(page.w, 1024);
    int right = -1, lines = 0;
    bool in_line = false;
    // The notices stand between the heading band and the table.
    for (int y = 110; y < 260; ++y) {
        bool red = false;
        for (int x = 9; x < 1024; ++x) {
            const std::int64_t c = page.At(x, y);
            if (((c >> 16) & 255) > 200 && ((c >> 8) & 255) < 60 && (c & 255) < 60) {
                red = true;
                right = std::max(right, x);
            }
        }
        lines += red && !in_line;
        in_line = red;
    }
    EXPECT_GE(lines, 3) << "the path's line wraps, the project's annex has a line of its own";
    EXPECT_LT(right, 1024 - 14 - 4) << "a line reaches the page's edge";
}

}  // namespace

namespace {

// The help says where the status line stands by the sheet's own rule: on
// top from the smallest width at which Main_Status_Rect puts it there,
// below the page on narrower screens; and it names the keys of the sheet
// and the mark of the keyboard's control.
TEST(MainHelp, SaysWhereTheStatusLineIsAndDescribesTheKeyboard) {
    int x1, y1, x2, y2;
    int top_from = 0;
    for (int width = PANEL_MIN_SCREEN_X; width <= 4000 && !top_from; ++width)
        if (Main_Status_Rect(width, 768, &x1, &y1, &x2, &y2) == 0) top_from = width;
    ASSERT_GT(top_from, PANEL_MIN_SCREEN_X) << "at 1024 x 768 the status line stands below the page";
    const std::string help = cp437::To_Utf8(Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/Q7_VANDRL.HLP"));
    const std::size_t general = help.find("[Allgemeines]");
    ASSERT_NE(general, std::string::npos);
    const std::string topic = help.substr(general, help.find("\n[", general + 1) - general);
    EXPECT_NE(topic.find("mindestens " + std::to_string(top_from) + " Bildpunkte breit"), std::string::npos) << topic;
    EXPECT_NE(topic.find("unten am Fensterrand"), std::string::npos) << topic;
    for (const char* key : {"Tab, Umschalt+Tab", "Pfeiltasten", "Leertaste", "Eingabetaste", "Escape", "Strg+S",
                            "Strg+Bild ab", "Strg+Bild auf", "F1"})
        EXPECT_NE(topic.find(key), std::string::npos) << key;
    // And how the control the keys reach is shown.
    EXPECT_NE(topic.find("blauen Rahmen"), std::string::npos) << topic;
}

}  // namespace

namespace {

// A free material chosen and its sheet left incomplete: the project the
// user may save keeps the board it had (gypsum board here, chosen before
// "Freies Mat."), the close question says so, and the next start previews
// it. Cancelled, the page is back on that board and the status line says
// why. The points: tab 2, sheathing 1's radios of gypsum board and of the
// free material, its "Parameter" button; the sheet's cancel button.
TEST_F(Program, AnIncompleteFreeMaterialLeavesTheBoardBeforeIt) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    const std::string choose = "wait 50\n" + Click_Tab(2) + "click 23 195\nwait 100\nclick 23 307\nwait 100\n" +
                               "click 69 339\nwait 200\n";
    const std::string kept = "Beplankung 1 behält ihr bisheriges Material (Gipskarton";
    struct Case {
        const char* name;
        std::string script;
        bool asked;  // the close question names the board kept
    };
    const Case cases[] = {
        {"closed, Ja", choose + "answer yes\n", true},
        {"cancelled, then ended", choose + "click 317 789\nwait 100\nanswer yes\n" + Click_Icon(MAIN_ICON_END), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root_ + "/projekt/W1_01.inp");
        EXPECT_EQ(Run(c.script), 1);
        const std::string said = Kit_Read_File(root_ + "/stderr.txt");
        ASSERT_TRUE(fs::exists(root_ + "/projekt/W1_01.inp")) << said;
        EXPECT_EQ(said.find("Die Eingaben in \"Freies Material\" sind unvollständig") != std::string::npos, c.asked)
            << said;
        EXPECT_NE(said.find(kept), std::string::npos) << said;
        // The project as saved: sheathing 1 of gypsum board.
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s",
                      (root_ + "/projekt/W1_01.inp").c_str());
        Read_Data_File(Test_Run());
        EXPECT_EQ(Panel_Data.sheathing_ints.sheathing_material[0], 5);
        // The next start previews it.
        fs::remove(root_ + "/projekt/W1_01.pdf");
        EXPECT_EQ(Run("wait 50\n" + Click_Icon(MAIN_ICON_PREVIEW) + "wait 200\n"), 1);
        const std::string preview = Kit_Read_File(root_ + "/stderr.txt");
        EXPECT_EQ(preview.find("Unzulässiger Wert"), std::string::npos) << preview;
        EXPECT_TRUE(fs::exists(root_ + "/projekt/W1_01.pdf")) << preview;
    }
}

}  // namespace

namespace {

// A board in a lower service class than its frame is asked about where the
// class is entered: the frame's class raised on tab 1 above the board's,
// or the board's lowered on tab 2 below the frame's. Ja gives the board the
// frame's class, Nein keeps its own and the status line says so; a board
// not meant for class 3 keeps its class with a word why; a board raised or
// a class that leaves the board level asks nothing. Points: tab 1's class
// radios (x 516, rows 65, 80, 95), tab 2's of sheathing 1 (x 23, rows 119,
// 135, 151); OSB and gypsum board at y 179 and 195 of tab 2.
TEST_F(Program, ABoardBelowItsFramesServiceClassIsAskedAboutWhereItIsEntered) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    auto at = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n"; };
    const std::string frame_2 = "wait 50\n" + Click_Tab(1) + at(516, 80);
    const std::string frame_3 = "wait 50\n" + Click_Tab(1) + at(516, 95);
    const char* asked = "Beplankung 1: Nutzungsklasse 1, Rippen und Gurte: Nutzungsklasse 2.";
    struct Case {
        const char* name;
        std::string script;  // before the end, which saves
        bool asks;           // the question is asked
        unsigned frame, board;
        const char* said;    // in the question or the status line, "" for nothing
    };
    const Case cases[] = {
        {"frame 2, Ja", "answer yes\n" + frame_2, true, 2, 2, asked},
        {"frame 2, Nein", "answer no\n" + frame_2, true, 2, 1,
         "Status: Beplankung 1 bleibt in Nutzungsklasse 1, unter der von Rippen und Gurten (2)."},
        {"board lowered on tab 2, Nein", "answer yes\n" + frame_2 + Click_Tab(2) + "answer no\n" + at(23, 119), true, 2,
         1, asked},
        {"board raised: no question", "wait 50\n" + Click_Tab(2) + at(23, 135), false, 1, 2, ""},
        {"OSB under frame 3", frame_3, false, 3, 1,
         "Status: Beplankung 1 bleibt in Nutzungsklasse 1: OSB ist für Nutzungsklasse 3 nicht vorgesehen"},
        {"gypsum board under frame 3", "wait 50\n" + Click_Tab(2) + at(23, 195) + frame_3, false, 3, 1,
         "Gipskarton ist für Nutzungsklasse 3 nicht vorgesehen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root_ + "/projekt/W1_01.inp");
        EXPECT_EQ(Run(c.script + "answer yes\n" + Click_Icon(MAIN_ICON_END)), 1);
        const std::string said = Kit_Read_File(root_ + "/stderr.txt");
        ASSERT_TRUE(fs::exists(root_ + "/projekt/W1_01.inp")) << said;
        EXPECT_EQ(said.find("Nutzungsklasse der Beplankung") != std::string::npos, c.asks) << said;
        // The question's lines in the code page (an umlaut as one letter).
        if (c.asks) {
            EXPECT_NE(said.find("k_mod und k_def der Platte für ein trockeneres Klima."), std::string::npos) << said;
        }
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s",
                      (root_ + "/projekt/W1_01.inp").c_str());
        Read_Data_File(Test_Run());
        EXPECT_EQ(Panel_Data.fastener_codes.rib_service_class, c.frame) << said;
        EXPECT_EQ(Panel_Data.fastener_codes.sheathing_service_class[0], c.board) << said;
    }
}

}  // namespace
