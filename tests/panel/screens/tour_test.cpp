// The panel's results depend on the project alone: the output list written
// at once equals the one written after a tour through every tab, both load
// inputs and the dialogs closed with OK, and saving after the tour writes
// the project file that was read. Also the derived values the analysis
// makes itself, the fastener dialog on the project's own fastener, and the
// unsaved changes that decide whether ending asks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "catalogues/vmdat.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/analysis.h"
#include "panel/combinations.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/screens/main_sheet.h"
#include "panel/output_list.h"
#include "panel/screens/print_settings.h"
#include "panel/projfile.h"
#include "catalogues/matlisten.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/script.h"
#include "tests/panel/test_run.h"

namespace {

using panel_test::Click_Tab;

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n";
}

// OK of the three dialogs, centred on the 1280 x 1024 screen.
const std::string Fastener_Ok = Click(1042 - 40 + 18, 862 - 29 + 12);
const std::string Free_Material_Ok = Click(994 - 40 + 18, 806 - 29 + 12);
const std::string Print_Settings_Ok = Click(839 - 40 + 18, 791 - 29 + 12);
// The radio pair of the load input.
const std::string Characteristic = "click 386 13\nwait 100\n";
const std::string Design = "click 386 33\nwait 100\n";

class One_Source : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        Main_Tab = 1;
        // The catalogues as start-up loads them.
        const char* old = CurOb_Privat_Datapath();
        old_data_ = old ? old : "";
        Set_CurOb_Privat_Datapath(WT_SOURCE_DIR "/data");
        for (auto read : {VmKat_Read_Nagel_File, VmKat_Read_Klammer_File, VmKat_Read_Schraube_File,
                          VmKat_Read_Assy_Vg_Z_File, VmKat_Read_Assy_Vg_S_File, VmKat_Read_Spax_S_Vg_File,
                          VmKat_Read_Spax_T_Tg_File, VmKat_Read_Spax_S_Tg_File, VmKat_Read_Sondernagel_File})
            read();
    }
    void TearDown() override {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(old_data_.c_str());
        Main_Screen::TearDown();
    }
    std::string old_data_;
    // Reads the project as start-up does.
    void Open(const std::string& content) {
        if (!content.empty()) Kit_Write_File("W1_03.inp", content);
        Read_Data_File(Test_Run());
        Normalise_Panel_Data(Test_Run());
        Main_Mark_Saved();
    }
    std::string Preview() {
        EXPECT_EQ(Write_Output_List(Test_Run()), 0);
        return Kit_Read_File(Test_Run().identity.output_list_path);
    }
    // Runs a sheet or dialog on the script, as the main sheet does: the
    // record is normalised after it.
    void Run(const std::string& script, void (*call)()) {
        Wt_Events_Reset();
        Init_Prop_Sheets();
        ASSERT_EQ(Wt_Load_Event_Script_Text("wait 50\n" + script, "tour"), 0);
        Kit_Stderr_Of(call);
        Normalise_Panel_Data(Test_Run());
    }
    void Tour(int input_mode) {
        std::string tabs;
        for (int t = 1; t <= MAIN_TABS; ++t) tabs += Click_Tab(t);
        const std::string there_and_back = input_mode ? Design + Characteristic : Characteristic + Design;
        Run(tabs + there_and_back + Click_Tab(4) + Click_Tab(5) + Click_Tab(3), [] { Main_Prop_Sheet(); });
        Run(Fastener_Ok, [] { Fastener_Dialog(&Panel_Data, 0); });
        Run(Free_Material_Ok, [] { Free_Material_Dialog(&Panel_Data, 0); });
        Run(Print_Settings_Ok, [] { Print_Settings_Sheet(); });
    }
};

TEST_F(One_Source, SampleAndDefaultPanelGiveTheSameListAfterATour) {
    struct Case {
        const char* name;
        std::string file;  // empty: the default panel
    };
    // The sample with load-case remarks shorter than a new one's blanks
    // (one empty): showing the load tab must not fill them up.
    const std::string sample = Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp");
    Open(sample);
    Panel_Data.input_mode = 1;
    std::snprintf(Panel_Data.load_cases[0].remark, PANEL_REMARK_SIZE, "%s", "Dach");
    std::snprintf(Panel_Data.load_cases[4].remark, PANEL_REMARK_SIZE, "%s", "Wind aus West");
    std::snprintf(Panel_Data.load_cases[2].remark, PANEL_REMARK_SIZE, "%s", "x");
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    const std::string short_remarks = Kit_Read_File("W1_03.inp");
    ASSERT_NE(short_remarks.find("Dach"), std::string::npos);
    const Case cases[] = {
        {"sample", sample},
        {"default panel", ""},
        {"sample with short remarks", short_remarks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.file);
        const std::string read = Project_File_Text(Panel_Data);
        const std::string at_once = Preview();
        ASSERT_FALSE(at_once.empty());
        Tour(Panel_Data.input_mode);
        const std::string after = Preview();
        EXPECT_TRUE(at_once == after) << "the output list changed with the screens shown";
        EXPECT_EQ(Main_Unsaved_Changes(), 0);
        EXPECT_STREQ(Panel_Data.load_cases[4].remark, c.file == short_remarks ? "Wind aus West" : Panel_Data.load_cases[4].remark);
        ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
        if (!c.file.empty()) {
            EXPECT_TRUE(Kit_Read_File("W1_03.inp") == c.file) << "the saved project differs from the one read";
        } else {
            EXPECT_TRUE(Kit_Read_File("W1_03.inp") == read);
        }
        std::remove("W1_03.inp");
    }
}

// The sample's serviceability table is empty: no serviceability check and
// no chapter, whether or not its tab was shown.
TEST_F(One_Source, ServiceabilityCheckRunsOnlyOnEnteredCombinations) {
    Open(Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
    const char* chapter = "Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit";
    EXPECT_EQ(Preview().find(chapter), std::string::npos);
    Run(Click_Tab(3), [] { Main_Prop_Sheet(); });
    EXPECT_EQ(Preview().find(chapter), std::string::npos);
    EXPECT_EQ(Panel_Data.results.sls_deformation_done, 0);

    // A combination with a load: the check runs and its chapter has a
    // result line.
    Combination_Group& g = Panel_Data.service_table.groups[0];
    g.used = 1;
    g.records[0].used = 1;
    g.records[0].f_v = 5.0;
    const std::string list = Preview();
    const std::size_t at = list.find(chapter);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(list.find("Ausnutzung", at), std::string::npos);
    EXPECT_EQ(Panel_Data.results.sls_deformation_done, 1);
}

// Values that follow from others are made by the analysis itself.
TEST_F(One_Source, AnalysisMakesTheDerivedValuesItReads) {
    Open(Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
    Panel_Record& p = Panel_Data;
    p.header.edges_shear_stiff = 1;
    p.sheathing_values.horizontal_joints[0] = 3;
    p.header.rib_count = 17;
    p.sheathing_values.fastener_tensile_strength[0] = 600;
    // Design loads: the table as it stands, k_mod as the analysis sets it.
    p.input_mode = 0;
    Empty_Combination_Table(&p.design_table);
    p.design_table.groups[0].used = 1;
    p.design_table.groups[0].duration_class = 3;
    p.design_table.groups[0].kmod_ribs = 0.1;
    p.design_table.groups[0].records[0].used = 1;
    p.design_table.groups[0].records[0].f_v = 5;
    double u[7];
    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    EXPECT_EQ(p.sheathing_values.horizontal_joints[0], 1.0);  // German annex, shear-stiff edges
    EXPECT_EQ(p.header.rib_count, 5.0);                        // 250 cm at 62.5 cm
    EXPECT_EQ(p.sheathing_values.fastener_tensile_strength[0], STAPLE_MIN_TENSILE_STRENGTH);
    EXPECT_NEAR(p.design_table.groups[0].kmod_ribs, 0.9, 1e-12);  // C24, class 1, "kurz"

    // Characteristic loads: the generated combinations, whatever the table held.
    p.input_mode = 1;
    Normalise_Panel_Data(Test_Run());
    const Combination_Table generated = p.design_table;
    p.design_table.groups[0].records[0].f_v = 99;
    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, nullptr, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    EXPECT_EQ(p.design_table.groups[0].records[0].f_v, generated.groups[0].records[0].f_v);
    // ... and they stay when the input switches to design loads.
    p.input_mode = 0;
    Normalise_Panel_Data(Test_Run());
    EXPECT_EQ(std::memcmp(&p.design_table.groups[0].records[0].f_v, &generated.groups[0].records[0].f_v,
                          sizeof(double)),
              0);
}

TEST_F(One_Source, FastenerDialogOpensOnTheProjectsFastener) {
    Open(Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
    // 1.83 x 55 mm staples: in the shipped catalogue.
    Load_Fastener_Work(&Panel_Data, 0);
    EXPECT_EQ(Fastener_Work_Off_Catalogue(), 0);
    const VmKat_Pin_Record& row = VmKat_Get_Pin_Table(1)->records[Fastener_Work.fastener_product];
    EXPECT_DOUBLE_EQ(row.d, 1.83);
    EXPECT_DOUBLE_EQ(row.lengths[Fastener_Work.fastener_size], 55.0);
    EXPECT_DOUBLE_EQ(Fastener_Work.fastener_tensile_strength, 800.0);  // as designed

    // A staple of its own (1.9 x 52 mm): shown with its data, marked, and OK
    // without a change keeps it and its stored indices.
    Panel_Data.sheathing_values.fastener_diameter[0] = 1.9;
    Panel_Data.sheathing_values.fastener_length[0] = 52;
    Panel_Data.header.fastener_product[0] = 2;
    const Panel_Record before = Panel_Data;
    Run(Fastener_Ok, [] { Fastener_Dialog(&Panel_Data, 0); });
    EXPECT_EQ(Fastener_Work_Off_Catalogue(), 1);
    EXPECT_EQ(std::memcmp(&before.sheathing_values, &Panel_Data.sheathing_values, sizeof before.sheathing_values), 0);
    EXPECT_EQ(std::memcmp(&before.header, &Panel_Data.header, sizeof before.header), 0);
    Area_Delete_All();
    const int area = Area_Create(250, 214, 1029, 806, 0, 0);
    Load_Fastener_Work(&Panel_Data, 0);
    Fastener_Page(area, &Panel_Data, 0);
    bool marked = false;
    for (const Area_Item* it = Area_Get(area)->first; it; it = it->next)
        marked |= it->kind == AREA_TEXT && it->text && std::strcmp(it->text, "nicht aus dem") == 0;
    EXPECT_TRUE(marked);
    EXPECT_DOUBLE_EQ(Fastener_Work.fastener_diameter, 1.9);
    EXPECT_DOUBLE_EQ(Fastener_Work.fastener_length, 52.0);
}

TEST_F(One_Source, EndingAsksOnlyAfterAChange) {
    Open(Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
    std::remove("W1_03.inp");
    // Tabs and the preview change nothing: "Ende" ends without asking.
    Run(Click_Tab(6) + Click_Tab(2) + panel_test::Click_Icon(MAIN_ICON_END) + Click_Tab(3), [] { Main_Prop_Sheet(); });
    EXPECT_EQ(Main_Tab, 2);
    EXPECT_FALSE(std::ifstream("W1_03.inp").good());
    // Saving says so in the status line and leaves nothing unsaved.
    Panel_Data.header.panel_width = 300;
    EXPECT_EQ(Main_Unsaved_Changes(), 1);
    Run(panel_test::Click_Icon(MAIN_ICON_SAVE), [] { Main_Prop_Sheet(); });
    EXPECT_STREQ(Main_Status(), "Der aktuelle Datenzustand wurde gesichert.");
    EXPECT_EQ(Main_Unsaved_Changes(), 0);
    EXPECT_TRUE(std::ifstream("W1_03.inp").good());
}

}  // namespace

namespace {

// Radio buttons of the outer ribs' material type on the ribs page (inner
// ribs alike): Nadelholz, Laubholz, ..., Steico Wall at 16 pixels apart.
std::string Rib_Type(int entry) { return Click(23, 119 + 15 * entry); }

TEST_F(One_Source, MaterialTypeChangeKeepsTheGradeByName) {
    Open(Kit_Read_File(WT_SOURCE_DIR "/data/sample/W1_01.inp"));
    const Panel_Header& h = Panel_Data.header;
    struct Step {
        const char* what;
        int entry;         // radio of the type
        int material;
        const char* grade;  // name of the grade chosen
        const char* status;
        double width, depth;  // cm, after the step
    };
    const Step steps[] = {
        {"C24 is no hardwood grade: the usual one", 1, 1, "D30", "Laubholz: Güte D30 (üblich)"_cp, 6, 16},
        {"D30 is no glulam grade", 2, 2, "GL24h", "Brettschicht EC: Güte GL24h (üblich)"_cp, 6, 16},
        {"GL24h in both glulam types", 3, 3, "GL24h", "Brettschicht DIN: Güte GL24h (BS11) (gleichnamig)"_cp, 6, 16},
        {"a product fixes the sizes", 6, -12, nullptr, nullptr, -1, -1},
        {"softwood drops the product's sizes", 0, 0, "C24",
         "Nadelholz: Güte C24 (üblich)\nMaße des Produkts verworfen"_cp, 6, 16},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Run(Click_Tab(1) + Rib_Type(s.entry), [] { Main_Prop_Sheet(); });
        EXPECT_EQ(h.rib_material, s.material);
        if (s.grade) {
            int width = 0, count = 0;
            const Area_Choice_Entry* list = Mat_Get_Grade_List(s.material, &width, &count, 0);
            ASSERT_TRUE(list && h.rib_grade >= 0 && h.rib_grade < count);
            EXPECT_EQ(std::string(list[h.rib_grade].text).find(s.grade), 0u) << list[h.rib_grade].text;
        }
        if (s.status) {
            EXPECT_STREQ(Main_Status(), s.status);
        }
        if (s.width > 0) {
            EXPECT_EQ(h.rib_width, s.width);
            EXPECT_EQ(h.member_depth, s.depth);
        } else {
            EXPECT_NE(h.rib_width, 6.0);  // the product's own width
        }
    }
}

}  // namespace
