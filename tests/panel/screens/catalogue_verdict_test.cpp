// A fastener catalogue read as damaged: no verdict on the utilisation page
// nor in the output list, the file and the line named; and at start-up the
// damage is said in the window, not on standard error only.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/vmdat.h"
#include "forms/areas/area.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/projfile.h"
#include "panel/screens/startup.h"
#include "panel/screens/utilisation_page.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rwbproc.h"
#include "tests/panel/test_run.h"

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The shipped nail catalogue with the diameter of its first nail deleted:
// its head diameter 5.6 would be read as d and the length 50 as the head.
std::string Damaged_Nails() {
    std::string text = Kit_Read_File(WT_SOURCE_DIR "/data/ec5_nagel.dat");
    const std::size_t at = text.find("\n2.5 5.6 50");
    EXPECT_NE(at, std::string::npos);
    text.erase(at + 1, 4);
    return text;
}
// Its line: the record line of the first nail.
int Damaged_Line() {
    const std::string text = Kit_Read_File(WT_SOURCE_DIR "/data/ec5_nagel.dat");
    int line = 1;
    for (std::size_t i = 0; i < text.find("\n2.5 5.6 50") + 1; ++i) line += text[i] == '\n';
    return line;
}

class Catalogue_Verdict : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        area_ = Open_Page_Sheet();
        ASSERT_GE(area_, 0);
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Test_Run().project_file.damaged = Test_Run().project_file.damaged_line = Test_Run().project_file.empty = 0;
        Set_CurOb_Privat_Datapath(catalogues_.path().c_str());
        VmKat_Forget_Catalogues();
        // One loaded design combination: without the damage a verdict.
        Combination_Group& group = Panel_Data.design_table.groups[0];
        group.used = 1;
        group.duration_class = 3;
        Combination_Record& r = group.records[0];
        r.used = 1;
        r.e_left = r.e_right = 6.0;
        r.f_v = 8.0;
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(nullptr);
        Test_Run().project_file.damaged = Test_Run().project_file.damaged_line = Test_Run().project_file.empty = 0;
        Main_Screen::TearDown();
    }
    std::string Write_List() {
        EXPECT_EQ(Write_Output_List(Test_Run()), 0);
        return Kit_Read_File("W1_03.oli");
    }
    struct Text_Item {
        int x, end;
        std::string text;
    };
    std::optional<Text_Item> Find(const std::string& text) const {
        for (const Area_Item* it = Area_Get(area_)->first; it; it = it->next)
            if (it->kind == AREA_TEXT && it->text && text == it->text)
                return Text_Item{it->x, it->x + Area_Text_Width_In_Font(it->text, it->font), it->text};
        return std::nullopt;
    }
    void Draw_Page() { Draw_Utilisation_Page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }

    const Kit_Scratch catalogues_{"wt_kataloge"};
    int area_ = -1;
};

TEST_F(Catalogue_Verdict, ADamagedCatalogueGivesNoVerdictNamingFileAndLine) {
    // Sound: a verdict.
    catalogues_.Write("ec5_nagel.dat", Kit_Read_File(WT_SOURCE_DIR "/data/ec5_nagel.dat"));
    ASSERT_EQ(VmKat_Read_Nagel_File(), 1);
    ASSERT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_VERDICT_GIVEN);

    // A value deleted: no verdict, on the page and in the list alike.
    VmKat_Forget_Catalogues();
    catalogues_.Write("ec5_nagel.dat", Damaged_Nails());
    ASSERT_EQ(VmKat_Read_Nagel_File(), 0);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    const std::string text = cp437::From_Utf8("Kein Nachweis: Katalogdatei ec5_nagel.dat beschädigt gelesen, Zeile ") +
                             std::to_string(Damaged_Line());
    EXPECT_EQ(std::string(Panel_No_Verdict_Text(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED)), text);
    const std::string input = Panel_No_Verdict_Input(Test_Run(), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
    EXPECT_TRUE(Has(input, "Katalogdatei")) << input;

    Draw_Page();
    const std::optional<Text_Item> shown = Find(text);
    ASSERT_TRUE(shown.has_value());
    // Inside the page's area, and the input below it as well.
    EXPECT_GT(shown->x, 0);
    EXPECT_LT(shown->end, NPIXEL_X - 14);
    const std::optional<Text_Item> what = Find(input);
    ASSERT_TRUE(what.has_value());
    EXPECT_LT(what->end, NPIXEL_X - 14);
    EXPECT_FALSE(Find("Gesamtnachweis").has_value());
    EXPECT_FALSE(Find("Teilnachweis").has_value());

    const std::string list = Write_List();
    const std::size_t summary = list.find("Zusammenfassung");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_TRUE(Has(list.substr(summary), text)) << cp437::To_Utf8(list.substr(summary));
    EXPECT_FALSE(Has(list, cp437::From_Utf8("Alle Nachweise erfüllt")));

    // A damaged project file goes first.
    Test_Run().project_file.damaged = 1;
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_DAMAGED);
    Test_Run().project_file.damaged = 0;

    // The file replaced and read anew: the verdict is back.
    catalogues_.Write("ec5_nagel.dat", Kit_Read_File(WT_SOURCE_DIR "/data/ec5_nagel.dat"));
    ASSERT_EQ(VmKat_Read_Nagel_File(), 1);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_VERDICT_GIVEN);
    Draw_Page();
    EXPECT_TRUE(Find("Gesamtnachweis").has_value());
}

// A missing catalogue file is told in the log but damages nothing read: the
// values of a panel come from its project file.
TEST_F(Catalogue_Verdict, AMissingCatalogueIsNoDamage) {
    EXPECT_EQ(VmKat_Read_Schraube_File(), 0);
    EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_VERDICT_GIVEN);
}

// ---- At start-up -------------------------------------------------------------------

// The program started headless in a scratch installation whose nail
// catalogue is damaged: once the screen is up a message box names the file,
// the line and the fault (a headless run echoes it on standard error, as
// the window shows it); a sound installation shows none.
TEST(Catalogue_Start_Up, ADamagedCatalogueIsSaidInTheWindow) {
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "beschädigt" : "heil");
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        const Kit_Installation installation;
        const std::string dir = installation.Root() + "/exec/Q7-Vndrl/DATA";
        const std::string work = installation.Root() + "/work";
        fs::create_directories(dir);
        fs::create_directories(work);
        Kit_Write_File(dir + "/ec5_nagel.dat",
                       damaged ? Damaged_Nails() : Kit_Read_File(WT_SOURCE_DIR "/data/ec5_nagel.dat"));
        fs::copy_file(WT_SOURCE_DIR "/data/ec5_klammer.dat", dir + "/ec5_klammer.dat");
        Kit_Working_Dir in_work(work);
        Set_CurOb_Privat_Datapath((installation.Root() + "/data").c_str());
        VmKat_Forget_Catalogues();
        Test_Run().identity.private_data_path[0] = '\0';
        std::vector<std::string> args = {"p", "W1", "x", "3", "y"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int result = 0;
        const std::string err = Kit_Stderr_Of([&] { result = Panel_Start_Up(5, argv.data()); });
        EXPECT_EQ(result, 1);
        EXPECT_NE(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
        const std::string title = cp437::To_Utf8(cp437::From_Utf8("Katalogdatei beschädigt"));
        if (damaged) {
            EXPECT_TRUE(Has(err, title)) << err;
            EXPECT_TRUE(Has(err, dir + "/ec5_nagel.dat")) << err;
            EXPECT_TRUE(Has(err, "Zeile " + std::to_string(Damaged_Line()) + ":")) << err;
            EXPECT_TRUE(Has(err, "kein Nachweis")) << err;
            EXPECT_EQ(Panel_Verdict_Reason(Test_Run()), PANEL_NO_VERDICT_CATALOGUE_DAMAGED);
        } else {
            EXPECT_FALSE(Has(err, title)) << err;
        }
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        RWBSetFrameTitle(nullptr);
        Set_CurOb_Privat_Datapath(nullptr);
        Set_RWB_Data_Path(nullptr);
        VmKat_Forget_Catalogues();
    }
}

}  // namespace
