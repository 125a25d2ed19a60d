// The panel program's number fields as a user meets them: a value outside
// its range, or a text that is no number, is refused with the field's name
// and range and the old value stays; where a rule of the program moves a
// value, the status line says why. And the layout facts of the pages whose
// lines ran into each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "dialog_screen.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_ranges.h"
#include "main_screen_fixture.h"
#include "page_screen.h"
#include "panel/fastener_dialog.h"
#include "panel/free_material_dialog.h"
#include "panel/input_ranges.h"
#include "panel/page_loads.h"
#include "panel/page_members.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"

namespace {

using panel_test::Page_At;
using panel_test::Run_Page;

void Ribs(int area) { Draw_Ribs_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
void Sheathings(int area) { Draw_Sheathing_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
void Loads(int area) { Draw_Characteristic_Loads_Page(area); }

std::string Type_Into(int x, int y, const std::string& value) {
    return Page_At("click", x + 10, y - 4) + "wait 50\ntype " + value + "\nkey Enter\nwait 50\n";
}

class Input_Ranges : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        Vm_Annex_EC5 = NAD_Get_EC5();
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
        Register_Panel_Input_Ranges();
        Area_Clear_Status();
    }
    void TearDown() override {
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
        Area_Forget_All_Ranges();
        Main_Screen::TearDown();
    }
    // Runs the page on the script; what the program said on standard error.
    std::string Said(void (*page)(int), const std::string& script) {
        testing::internal::CaptureStderr();
        Run_Page(page, script);
        return testing::internal::GetCapturedStderr();
    }
    // The items of a kind standing on the line y of the page.
    static std::vector<const Area_Item*> On_Line(int area, int kind, int y) {
        std::vector<const Area_Item*> out;
        for (const Area_Item* it : panel_test::Items_Of(area, kind))
            if (it->y == y) out.push_back(it);
        return out;
    }
};

// The panel's width field (options band, content 343, 20): every refusal
// names the field and its range, and the width stays 250 cm.
TEST_F(Input_Ranges, PanelWidthRefusedOutsideItsRangeAndAsNoNumber) {
    struct Case {
        const char* typed;
        double expected;
        const char* said;
    } cases[] = {
        {"-50", 250, "Breite: -50.0 cm ist zu klein."},
        {"0", 250, "Breite: 0.0 cm ist zu klein."},
        {"1e5", 250, "Breite: 100000.0 cm ist zu groß."},
        {"2,5m", 250, "Breite: \"2,5m\" ist keine Zahl."},
        {"312.5", 312.5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each run ends with the script, which closes the frame.
        TearDown();
        SetUp();
        Panel_Data.header.panel_width = 250;
        const std::string said = Said(Ribs, Type_Into(343, 20, c.typed));
        EXPECT_DOUBLE_EQ(Panel_Data.header.panel_width, c.expected);
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_NE(said.find("Zulässig sind Werte von 10.0 bis 2000.0 cm."), std::string::npos) << said;
            EXPECT_NE(said.find("Der bisherige Wert 250.0 bleibt erhalten."), std::string::npos) << said;
        } else {
            EXPECT_EQ(said.find("Ungültige Eingabe"), std::string::npos) << said;
        }
    }
}

// The rules that move a typed or kept value say so on the status line.
TEST_F(Input_Ranges, RulesThatMoveAValueSayWhyOnTheStatusLine) {
    // OSB is held to 6 .. 25 mm: 30 typed becomes 25.
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.edges_shear_stiff = 0;
    Panel_Data.sheathing_ints.sheathing_material[0] = 4;
    Panel_Data.sheathing_ints.sheathing_grade[0] = 1;
    Panel_Data.sheathing_values.sheathing_thickness[0] = 12;
    std::string said = Said(Sheathings, Type_Into(30, 318, "30"));
    EXPECT_DOUBLE_EQ(Panel_Data.sheathing_values.sheathing_thickness[0], 25.0);
    EXPECT_EQ(cp437::To_Utf8(Area_Status()),
              "Dicke t (Beplankung 1): 30.0 wurde zu 25.0 mm (OSB-Platten: 6 bis 25 mm).");
    EXPECT_NE(said.find("Status: Dicke t (Beplankung 1)"), std::string::npos) << said;

    // Shear-stiff edges under the German annex: one horizontal joint at most.
    TearDown();
    SetUp();
    NAD_Set_EC5_Variant(NAD_Get_EC5(), 1);
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.edges_shear_stiff = 1;
    Panel_Data.sheathing_values.horizontal_joints[0] = 3;
    said = Said(Sheathings, "");
    EXPECT_DOUBLE_EQ(Panel_Data.sheathing_values.horizontal_joints[0], 1.0);
    EXPECT_NE(said.find("Status: Stösse hor. (Beplankung 1): 3 wurde zu 1"), std::string::npos) << said;
    EXPECT_NE(said.find("schubsteifen"), std::string::npos) << said;
}

// The three option boxes of the load cases stand in one column; "KLED auto"
// ends before the duration choice, which ends before the first value column.
TEST_F(Input_Ranges, LoadCaseOptionsInOneColumnClearOfTheChoiceAndValues) {
    Panel_Data.input_mode = 1;
    NAD_Set_EC5_Variant(NAD_Get_EC5(), 1);
    Run_Page(Loads, "", [&](int area) {
        std::vector<int> xs;
        for (const char* text : {"automatisch", "KLED auto", "Höhe NN>1000m"}) {
            const std::string cp = cp437::From_Utf8(text);
            for (const Area_Item* it : panel_test::Items_Of(area, AREA_CHECK_BOX))
                if (it->text && cp == it->text) xs.push_back(it->x);
        }
        ASSERT_EQ(xs.size(), 3u);
        EXPECT_EQ(xs[0], xs[1]);
        EXPECT_EQ(xs[1], xs[2]);
        const std::vector<const Area_Item*> choices = panel_test::Items_Of(area, AREA_CHOICE_FIELD);
        ASSERT_EQ(choices.size(), 1u);
        const Area_Item* choice = choices[0];
        EXPECT_LE(xs[1] + Area_Text_Width_In_Font("KLED auto", FONT_STANDARD) + 5, choice->x - 7);
        // The choice's frame ends 25 pixels right of its width; the first
        // value column's separator stands at 308.
        EXPECT_LE(choice->x + choice->extra + (choice->extra % 2) + 25, 308 - 3);
    });
}

// The alike boxes of the ribs page keep their labels inside their column
// (140 pixels wide) and inside the head band (50 pixels).
TEST_F(Input_Ranges, AlikeLabelsStayInsideTheirColumnHeads) {
    Run_Page(Ribs, "", [&](int area) {
        for (int column = 0; column < 2; ++column) {
            for (const Area_Item* it : panel_test::Items_Of(area, AREA_TEXT)) {
                if (it->x >= 140 * column + 20 && it->x < 140 * (column + 1) && it->y > 20 && it->y < 50) {
                    EXPECT_LE(it->x + Area_Text_Width_In_Font(it->text, FONT_STANDARD), 140 * (column + 1) - 4) << it->text;
                }
            }
            for (const Area_Item* it : panel_test::Items_Of(area, AREA_CHECK_BOX))
                if (it->y < 50 && it->x < 280) {
                    EXPECT_LE(it->x + Area_Text_Width_In_Font(it->text, FONT_STANDARD), 140 * (it->x / 140 + 1) - 4)
                        << it->text;
                    EXPECT_LE(it->y + 2, 50 - 14);
                }
        }
    });
}

// The grade field of sheathing 1 is black while sheathing 2 (same list) is
// off; the gypsum-fibre grades fit their field.
TEST_F(Input_Ranges, GradeFieldsKeepTheirColourAndTheirText) {
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.sheathing_ints.sheathing_material[0] = Panel_Data.sheathing_ints.sheathing_material[1] = 9;
    Run_Page(Sheathings, "", [&](int area) {
        const std::vector<const Area_Item*> choices = panel_test::Items_Of(area, AREA_CHOICE_FIELD);
        ASSERT_EQ(choices.size(), 2u);
        const Area_Item* first = choices[0];
        for (int k = 0; k < first->flags; ++k) {
            EXPECT_EQ(first->entries[k].colour, BLACK_CI) << k;
            // The text fits the field before its arrow.
            EXPECT_LE(Area_Text_Width_In_Font(first->entries[k].text, first->font), first->extra + 4)
                << first->entries[k].text;
        }
        EXPECT_STREQ(first->entries[1].text, "12.5 mm");
    });
}

// The free material's gamma_M below its range is refused and named; OK then
// keeps the old value.
TEST_F(Input_Ranges, FreeMaterialGammaBelowItsRangeIsRefused) {
    constexpr int L = 285, T = 217, R = 994, B = 806;
    auto click = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; };
    Panel_Data.free_materials[0].gamma_m = 1.3;
    Panel_Data.free_materials[0].material_kind = 4;
    const std::string script = click(L + 10 + 110 + 10, T + 42 + 425 - 4) + "wait 50\ntype -1\nkey Enter\n" +
                               click(R - 40 + 18, B - 29 + 12);
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Free_Material_Dialog(&Panel_Data, 0), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(Panel_Data.free_materials[0].gamma_m, 1.3);
    EXPECT_NE(said.find("Sicherheitsbeiwert"), std::string::npos) << said;
    EXPECT_NE(said.find("-1.00 ist zu klein."), std::string::npos) << said;
    EXPECT_NE(said.find("Zulässig sind Werte von 1.00 bis 2.00."), std::string::npos) << said;
}

// The staple's crown angle: label, field box and "°" apart on one line,
// all inside the dimension column (255 .. 510).
TEST_F(Input_Ranges, CrownAngleLineStaysInsideTheDimensionColumn) {
    Panel_Data.fastener_codes.fastener_kind[0] = 1;  // staples
    Define_Prop_Sheet(285, 217, 994, 806, 1, 1, "Test", 10, 1);
    const int area = Area_Create(295, 259, 984, 761, 0, 0);
    Load_Fastener_Work(&Panel_Data, 0);
    ASSERT_EQ(Fastener_Work.kind, 1);
    Fastener_Page(area, &Panel_Data, 0);
    const Area_Item* field = panel_test::Item_Bound_To(area, AREA_NUMBER_FIELD, &Fastener_Work.staple_crown_angle);
    ASSERT_NE(field, nullptr);
    const std::vector<const Area_Item*> texts = On_Line(area, AREA_TEXT, field->y);
    const std::string label = cp437::From_Utf8("Klammerrücken-Faserwinkel β"), degree = cp437::From_Utf8("°");
    int label_end = -1, degree_x = -1, degree_end = -1;
    for (const Area_Item* it : texts) {
        if (label == it->text) label_end = it->x + Area_Text_Width_In_Font(it->text, FONT_STANDARD);
        if (degree == it->text) {
            degree_x = it->x;
            degree_end = it->x + Area_Text_Width_In_Font(it->text, FONT_STANDARD);
        }
    }
    ASSERT_GT(label_end, 0);
    ASSERT_GT(degree_x, 0);
    EXPECT_LE(label_end + 4, field->x - 7);
    EXPECT_GE(degree_x, field->x + Area_Number_Box_Width(field) + 7 + 2);
    EXPECT_LE(degree_end, 510 - 4);
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

}  // namespace
