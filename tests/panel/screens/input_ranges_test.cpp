// The panel program's number fields as a user meets them: a value outside
// its range, or a text that is no number, is refused with the field's name
// and range and the old value stays; where a rule of the program moves a
// value, the status line says why. And the layout facts of the pages whose
// lines ran into each other.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "dialog_screen.h"
#include "kit/files.h"
#include "kit/notation.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_ranges.h"
#include "main_screen_fixture.h"
#include "page_screen.h"
#include "panel/screens/fastener_dialog.h"
#include "panel/screens/free_material_dialog.h"
#include "panel/input_check.h"
#include "panel/screens/input_ranges.h"
#include "panel/input_rules.h"
#include "panel/analysis.h"
#include "panel/screens/page_loads.h"
#include "panel/screens/page_members.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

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
        {"-50", 250, "Breite: -50 cm ist zu klein."},
        {"0", 250, "Breite: 0 cm ist zu klein."},
        {"1e5", 250, "Breite: 1e5 cm ist zu groß."},
        {"222222222222222222222222222222222222222222222222222222222222", 250,
         "Breite: 2222222222222222222222222222222222222222 cm ist zu groß."},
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
            EXPECT_NE(said.find("Zulässig sind Werte von 10 bis 2000 cm."), std::string::npos) << said;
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
              "Dicke t (Beplankung 1): 30 wurde zu 25.0 mm (OSB-Platten: 6 bis 25 mm).");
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
    EXPECT_NE(said.find("Status: Stöße hor. (Beplankung 1): 3 wurde zu 1"), std::string::npos) << said;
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
        // value column's separator (the leftmost vertical line right of the
        // choice) stands clear of it.
        int separator = 100000;
        for (const Area_Item* it : panel_test::Items_Of(area, AREA_LINE))
            if (it->x == it->x2 && it->x > choice->x) separator = std::min(separator, it->x);
        ASSERT_LT(separator, 100000);
        EXPECT_LE(choice->x + choice->extra + (choice->extra % 2) + 25, separator - 3);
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
    EXPECT_NE(said.find(": -1 ist zu klein."), std::string::npos) << said;
    EXPECT_NE(said.find("Zulässig sind Werte von 1 bis 2."), std::string::npos) << said;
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

namespace {

// A free material an engineer would enter for an OSB/3 board (typical
// values), with the embedding formula on.
void Typical_Free_Material(Free_Material_Record& m) {
    std::memset(&m, 0, sizeof m);
    m.material_kind = 4;
    std::snprintf(m.name, sizeof m.name, "%s", "OSB/3 Werk A");
    for (int j = 0; j < 4; ++j) {
        m.e_mean[j] = j % 2 ? 1980 : 4930;
        m.g_mean[j] = j < 2 ? 50 : 1080;
        m.f_m_k[j] = 18.0;
        m.f_t_k[j] = 9.9;
        m.f_c_k[j] = 15.9;
        m.f_v_k[j] = j < 2 ? 1.0 : 6.8;
    }
    const double kmod[5] = {0.4, 0.5, 0.7, 0.9, 1.1};
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 5; ++d) m.k_mod[c][d] = c == 2 ? kmod[d] * 0.6 : kmod[d];
    m.k_def[0] = 1.5, m.k_def[1] = 2.25, m.k_def[2] = 3.0;
    m.gamma_m = 1.3;
    m.density = 550;
    m.embedding_formula = 1;
    m.embedding_coeffs[0] = 65, m.embedding_coeffs[1] = -0.7, m.embedding_coeffs[2] = 0.1, m.embedding_coeffs[3] = 0;
}

// The slots of a walk, with the combination tables cut to their first and
// last row (the other rows are named and checked alike).
std::vector<Input_Slot> Slots(Panel_Record& p, int walk) {
    std::vector<Input_Slot> out;
    Input_Walk_Record(p, walk, [](const Input_Slot& s, void* c) { static_cast<std::vector<Input_Slot>*>(c)->push_back(s); },
                      &out);
    std::vector<Input_Slot> kept;
    for (const Input_Slot& s : out) {
        const std::string name = s.name;
        const bool row = name.find(", Kombination ") != std::string::npos;
        if (!row || name.find("Gruppe 1, Kombination 1:") != std::string::npos ||
            name.find("Gruppe 6, Kombination 40:") != std::string::npos)
            kept.push_back(s);
    }
    return kept;
}

// The values just outside a rule (one step of its decimals) and, for a
// whole-number rule, a fraction inside.
std::vector<double> Outside(const Input_Rule& r) {
    const double step = std::pow(10.0, -r.decimals);
    std::vector<double> v = {r.lower - step, r.upper + step};
    if (r.whole) v.push_back(r.lower + 0.4);
    return v;
}

}  // namespace

// The one table: every value with a rule is refused by the number field,
// the project-file reader and the analysis alike, with the same name and
// the same sentence of its range; its limits themselves pass all three.
TEST_F(Input_Ranges, EveryPathRefusesTheSameValuesWithTheSameWords) {
    Set_Panel_Defaults(Panel_Data);
    panel_test::Use_Every_Combination(Panel_Data);
    Panel_Data.header.sheathing2_on = 1;
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.standard_spacing = 0;
    Panel_Data.sheathing_ints.sheathing_material[1] = PANEL_FREE_MATERIAL;
    Typical_Free_Material(Panel_Data.free_materials[1]);
    ASSERT_EQ(Panel_Input_Check(Test_Run()), 0) << Panel_Input_Fault_Text(Test_Run());
    const Panel_Record sound = Panel_Data;
    Area_Forget_All_Ranges();
    Register_Panel_Input_Ranges();
    Register_Free_Material_Ranges(&Panel_Data.free_materials[1],
                                  static_cast<int>(Panel_Data.fastener_codes.sheathing_service_class[1]));
    const std::string free_prefix = "Freies Material (Beplankung 2): ";

    const std::vector<Input_Slot> slots = Slots(Panel_Data, INPUT_WALK_IN_USE);
    ASSERT_GT(slots.size(), 150u);
    int checked = 0;
    for (const Input_Slot& slot : slots) {
        const Input_Rule& rule = Input_Rule_Of(slot.field);
        SCOPED_TRACE(cp437::To_Utf8(slot.name));
        char range[200];
        Input_Range_Sentence(rule, range, sizeof range);
        const double kept = *slot.value;
        // The screen's name: the free material's fields are named within
        // its dialog without the prefix.
        std::string screen_name = slot.name;
        if (screen_name.rfind(free_prefix, 0) == 0) screen_name.erase(0, free_prefix.size());
        const Area_Range* registered = Area_Find_Range(slot.value);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(screen_name, registered->name);

        for (double bad : Outside(rule)) {
            SCOPED_TRACE(bad);
            // The number field.
            *slot.value = bad;
            testing::internal::CaptureStderr();
            EXPECT_EQ(Area_Check_Taken_Value(slot.value, kept, nullptr), 0);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(*slot.value, kept);
            EXPECT_NE(said.find(cp437::To_Utf8(screen_name) + ": "), std::string::npos) << said;
            EXPECT_NE(said.find(cp437::To_Utf8(range)), std::string::npos) << said;
            // The reader keeps the default and names the field (a free
            // material is the analysis's: a new one is written all 0).
            const bool free_material = std::string(slot.name).rfind(free_prefix, 0) == 0;
            Panel_Record read = sound;
            *reinterpret_cast<double*>(reinterpret_cast<char*>(&read) +
                                       (reinterpret_cast<char*>(slot.value) - reinterpret_cast<char*>(&Panel_Data))) = bad;
            char name[96];
            EXPECT_EQ(Panel_Refuse_Implausible(read, sound, name, sizeof name), free_material ? 0 : 1);
            if (!free_material) {
                EXPECT_STREQ(name, slot.name);
                EXPECT_EQ(std::memcmp(&read, &sound, sizeof read), 0);
            }
            // The analysis refuses the run with the field's words.
            *slot.value = bad;
            EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
            const std::string fault = Panel_Input_Fault_Text(Test_Run());
            EXPECT_EQ(fault.rfind("Unzulässiger Wert für "_cp + std::string(slot.name) + ": ", 0), 0u) << fault;
            EXPECT_NE(fault.find(range), std::string::npos) << fault;
            *slot.value = kept;
            ++checked;
        }
        for (double limit : {rule.lower, rule.upper}) {
            *slot.value = limit;
            EXPECT_EQ(Area_Check_Taken_Value(slot.value, kept, nullptr), 1) << limit;
            EXPECT_TRUE(Input_Value_Allowed(rule, limit));
            Panel_Input_Check(Test_Run());
            EXPECT_EQ(std::string(Panel_Input_Fault_Text(Test_Run())).find(slot.name), std::string::npos)
                << Panel_Input_Fault_Text(Test_Run());
            *slot.value = kept;
        }
    }
    EXPECT_GT(checked, 300);
    Set_Panel_Defaults(Panel_Data);
}

// The words of a few rules, written out by hand.
TEST_F(Input_Ranges, RangeSentencesAndRefusalsInTheUsersNotation) {
    struct Case {
        int field;
        double value;
        const char* refusal;
    } cases[] = {
        // The value as its field shows it (its decimals), the limits
        // without trailing zeros, a decimal point, the subscript after its
        // symbol as the pages set it.
        {IN_PANEL_WIDTH, 3000, "Breite: 3000.0 cm ist zu groß. Zulässig sind Werte von 10 bis 2000 cm."},
        {IN_HORIZONTAL_JOINTS, 0.4, "Stöße hor.: 0.4 ist keine ganze Zahl. Zulässig ist eine ganze Zahl von 0 bis 9."},
        {IN_HORIZONTAL_JOINTS, 1.5, "Stöße hor.: 1.5 ist keine ganze Zahl. Zulässig ist eine ganze Zahl von 0 bis 9."},
        {IN_FASTENER_SPACING, 5, "Abstand av: 5.0 mm ist zu klein. Zulässig sind Werte von 10 bis 150 mm."},
        {IN_LOAD_FORCE, 20000, "F: 20000.000 kN ist zu groß. Zulässig sind Werte von -10000 bis 10000 kN."},
        {IN_FREE_GAMMA_M, 0.7, "Sicherheitsbeiwert γM: 0.70 ist zu klein. Zulässig sind Werte von 1 bis 2."},
        {IN_GAMMA_STEEL, 3.5, "Teilsicherheitsbeiwert Stahl: 3.50 ist zu groß. Zulässig sind Werte von 0.5 bis 3."},
        {IN_ELEVATION_WIDTH, 0.2, "Breite der Ansicht: 0.2 cm ist zu klein. Zulässig sind Werte von 0.5 bis 18 cm."},
        {IN_FREE_KMOD, 1.25, "kmod: 1.25 ist zu groß. Zulässig sind Werte von 0.15 bis 1.2."},
        {IN_LOAD_LINE, -10001, "E: -10001.000 kN/m ist zu klein. Zulässig sind Werte von -10000 bis 10000 kN/m."},
    };
    for (const Case& c : cases) {
        char text[300];
        Input_Refusal_Text(Input_Rule_Of(c.field), nullptr, c.value, text, sizeof text);
        EXPECT_EQ(cp437::To_Utf8(text), c.refusal);
    }
    // The fastener dialog holds a_v to the range its field states.
    double a_v = 200;
    Clamp_Fastener_Spacing(&a_v);
    EXPECT_EQ(a_v, 150.0);
    a_v = 4;
    Clamp_Fastener_Spacing(&a_v);
    EXPECT_EQ(a_v, 10.0);
}

// Typed on the pages: a fraction in a count field, a number in the German
// thousands form, a width of 3000 cm.
TEST_F(Input_Ranges, TypedFractionsAndThousandsFormsAreRefused) {
    struct Case {
        void (*page)(int);
        int x, y;
        const char* typed;
        double* value;
        double before, after;
        const char* said;
    } cases[] = {
        {Sheathings, 95, 426, "0,4", &Panel_Data.sheathing_values.horizontal_joints[0], 2, 2,
         "Stöße hor. (Beplankung 1): 0,4 ist keine ganze Zahl."},
        {Sheathings, 95, 426, "1,5", &Panel_Data.sheathing_values.horizontal_joints[0], 2, 2,
         "Zulässig ist eine ganze Zahl von 0 bis 9."},
        {Sheathings, 95, 426, "3", &Panel_Data.sheathing_values.horizontal_joints[0], 2, 3, ""},
        {Ribs, 343, 20, "1.250", &Panel_Data.header.panel_width, 250, 250,
         "Breite: \"1.250\" ist mehrdeutig: 1250 oder 1.25?"},
        {Ribs, 343, 20, "1250", &Panel_Data.header.panel_width, 250, 1250, ""},
        {Ribs, 343, 20, "3000", &Panel_Data.header.panel_width, 250, 250, "Breite: 3000 cm ist zu groß."},
        {Ribs, 343, 20, "0.125", &Panel_Data.header.panel_width, 250, 250, "Breite: 0.125 cm ist zu klein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TearDown();
        SetUp();
        Panel_Data.header.edges_shear_stiff = 0;
        Panel_Data.header.sheathing2_like_1 = 0;
        *c.value = c.before;
        const std::string said = Said(c.page, Type_Into(c.x, c.y, c.typed));
        EXPECT_EQ(*c.value, c.after);
        if (*c.said)
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        else
            EXPECT_EQ(said.find("Ungültige Eingabe"), std::string::npos) << said;
    }
}

// A new free material (all values 0): OK after naming it refuses, naming
// the free material and the field, and keeps the panel's record; the name
// takes more than the 24 characters the field shows. The analysis refuses
// such a material with the same words.
TEST_F(Input_Ranges, FreeMaterialOkRefusesValuesOutsideItsRanges) {
    constexpr int L = 285, T = 217, R = 994, B = 806;
    auto click = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 50\n"; };
    std::memset(&Panel_Data.free_materials[0], 0, sizeof Panel_Data.free_materials[0]);
    const std::string long_name = "Spanplatte P5 Werk Nord, 22 mm";  // 30 characters
    const std::string name_field = click(L + 10 + 76 + 10, T + 42 + 30 - 4);
    const std::string ok = click(R - 40 + 18, B - 29 + 12);
    // The field's text starts marked: typing replaces it.
    const std::string script =
        name_field + "type " + long_name + "\nkey Enter\nwait 50\n" + ok + click(L + 14 + 18, B - 29 + 12);
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Free_Material_Dialog(&Panel_Data, 0), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Freies Material (Beplankung 1): Emean Plattenbeanspruchung parallel: 0 N/mm² ist zu klein."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Zulässig sind Werte von 1 bis 100000 N/mm²."), std::string::npos) << said;
    // Cancelled after the refusal: the record is as it was.
    EXPECT_EQ(Panel_Data.free_materials[0].e_mean[0], 0.0);
    EXPECT_EQ(Panel_Data.free_materials[0].name[0], '\0');

    // The name field keeps every character typed.
    Typical_Free_Material(Panel_Data.free_materials[0]);
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(name_field + "type " + long_name + "\nkey Enter\nwait 50\n" + ok, "test"), 0);
    Kit_Stderr_Of([] { Free_Material_Dialog(&Panel_Data, 0); });
    EXPECT_EQ(std::string(Panel_Data.free_materials[0].name).find(long_name), 0u) << Panel_Data.free_materials[0].name;

    // The analysis on a sheathing of a new free material.
    std::memset(&Panel_Data.free_materials[0], 0, sizeof Panel_Data.free_materials[0]);
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    EXPECT_EQ(cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run()))
                  .rfind("Unzulässiger Wert für Freies Material (Beplankung 1): Emean Plattenbeanspruchung parallel:", 0),
              0u)
        << Panel_Input_Fault_Text(Test_Run());
}

// Every registered range speaks the user's notation: names without a raw
// underscore (a subscript follows its symbol, as in "γM"), numbers with a
// decimal point and no decimal comma, limits without trailing zeros; the
// same for the refusals the analysis and the free material dialog build.
TEST_F(Input_Ranges, EveryRangeAndRefusalInTheUsersNotation) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.sheathing2_on = 1;
    for (int s = 0; s < 2; ++s) {
        Panel_Data.sheathing_ints.sheathing_material[s] = PANEL_FREE_MATERIAL;
        Typical_Free_Material(Panel_Data.free_materials[s]);
    }
    Area_Forget_All_Ranges();
    Register_Panel_Input_Ranges();
    for (int s = 0; s < 2; ++s) Register_Free_Material_Ranges(&Panel_Data.free_materials[s], 0);
    // A digit, a comma, a digit: a decimal comma. A limit ending in a zero
    // after its point ("10.0 ", "2.00."): a trailing zero.
    const auto decimal_comma = [](const std::string& t) {
        for (size_t i = 1; i + 1 < t.size(); ++i)
            if (t[i] == ',' && std::isdigit(static_cast<unsigned char>(t[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(t[i + 1])))
                return true;
        return false;
    };
    const auto trailing_zero = [](const std::string& range) {
        for (size_t i = 0; i < range.size(); ++i) {
            if (range[i] != '.' || i == 0 || !std::isdigit(static_cast<unsigned char>(range[i - 1]))) continue;
            size_t end = i + 1;
            while (end < range.size() && std::isdigit(static_cast<unsigned char>(range[end]))) ++end;
            if (end > i + 1 && range[end - 1] == '0') return true;
        }
        return false;
    };
    std::vector<Input_Slot> slots;
    for (int walk : {INPUT_WALK_IN_USE, INPUT_WALK_FILE})
        Input_Walk_Record(
            Panel_Data, walk,
            [](const Input_Slot& s, void* c) { static_cast<std::vector<Input_Slot>*>(c)->push_back(s); }, &slots);
    for (int f = 0; f < INPUT_FIELD_COUNT; ++f) {
        Input_Slot slot{};
        slot.field = f;
        std::snprintf(slot.name, sizeof slot.name, "%s", Input_Rule_Of(f).name);
        slots.push_back(slot);
    }
    const double* fastener[] = {&Fastener_Work.fastener_spacing, &Fastener_Work.fastener_d1,
                                &Fastener_Work.fastener_tensile_strength, &Fastener_Work.washer_diameter};
    int ranges = 0;
    for (const double* value : fastener) {
        const Area_Range* r = Area_Find_Range(value);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(std::string(r->name).find('_'), std::string::npos) << r->name;
    }
    for (const Input_Slot& slot : slots) {
        SCOPED_TRACE(cp437::To_Utf8(slot.name));
        const Input_Rule& rule = Input_Rule_Of(slot.field);
        EXPECT_EQ(std::string(slot.name).find('_'), std::string::npos);
        if (slot.value) {
            const Area_Range* r = Area_Find_Range(slot.value);
            ASSERT_NE(r, nullptr);
            ++ranges;
            EXPECT_EQ(std::string(r->name).find('_'), std::string::npos) << r->name;
            const std::string range = Area_Range_Text(r);
            EXPECT_FALSE(decimal_comma(range)) << range;
            EXPECT_FALSE(trailing_zero(range)) << range;
        }
        std::vector<double> bad = Outside(rule);
        bad.push_back(std::nan(""));
        bad.push_back(rule.upper + 1234.5678);
        for (double v : bad) {
            char text[300];
            Input_Refusal_Text(rule, slot.name, v, text, sizeof text);
            EXPECT_EQ(std::string(text).find('_'), std::string::npos) << text;
            EXPECT_FALSE(decimal_comma(text)) << text;
            char range[200];
            Input_Range_Sentence(rule, range, sizeof range);
            EXPECT_FALSE(trailing_zero(range)) << range;
        }
    }
    EXPECT_GT(ranges, 3000);
    // The analysis's own refusals: two overhangs that leave no wall, a
    // service class the tables do not have.
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.panel_width = 150;
    Panel_Data.header.overhang_left = Panel_Data.header.overhang_right = 75.25;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    EXPECT_EQ(cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run())), "Unzulässiger Wert für Überstände: 150.5");
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.fastener_codes.rib_service_class = 4;
    EXPECT_EQ(Panel_Input_Check(Test_Run()), PANEL_ERROR_INPUT);
    // A service class is a whole number: no decimals.
    EXPECT_EQ(cp437::To_Utf8(Panel_Input_Fault_Text(Test_Run())), "Unzulässiger Wert für Nutzungsklasse: 4");
    Set_Panel_Defaults(Panel_Data);

    // The form toolkit's own words for every field with a range (the annex
    // editors' and the dialogs' fields have no sentence of their own): the
    // refusal of a value outside the range, of a fraction where whole
    // numbers belong and of a text that is no number, the range sentence
    // and the status note of a value a callback moved, at every number of
    // decimals a field shows, over values from 1e-12 to 1e300 of both signs.
    std::vector<double> values = {0.0, -0.0, std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (int e = -12; e <= 300; ++e)
        for (double m : {1.0, 1.25, 9.999999})
            for (double sign : {1.0, -1.0}) values.push_back(sign * m * std::pow(10.0, e));
    static double field;
    struct Toolkit_Range {
        double low, high;
        int whole;
    };
    const Toolkit_Range toolkit_ranges[] = {{-12.5, 2000.0, 0}, {0.001, AREA_RANGE_UNLIMITED, 0}, {0, 9, 1}};
    const auto line_at = [](const std::string& said, std::size_t at) {
        const std::size_t a = said.rfind('\n', at);
        const std::size_t b = said.find('\n', at);
        return said.substr(a == std::string::npos ? 0 : a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    };
    for (const Toolkit_Range& tr : toolkit_ranges)
        for (int decimals = 0; decimals <= 6; ++decimals) {
            SCOPED_TRACE(testing::Message() << tr.low << " .. " << tr.high << ", " << decimals << " decimals");
            Area_Forget_All_Ranges();
            Area_Set_Range(&field, "Wert", tr.low, tr.high, "cm", decimals);
            Area_Set_Range_Whole(&field, tr.whole);
            const std::string range = Area_Range_Text(Area_Find_Range(&field));
            EXPECT_EQ(Kit_Decimal_Comma_At(range), std::string::npos) << range;
            EXPECT_FALSE(trailing_zero(range)) << range;
            int refused = 0;
            const std::string said = Kit_Stderr_Of([&] {
                for (double v : values) {
                    field = v;
                    refused += Area_Check_Taken_Value(&field, 62.5, nullptr) == 0;
                    Area_Check_Taken_Value(&field, v, "abc");
                    field = v;
                    Area_Note_Changed_Value(&field, 1.0 / 3.0);
                }
            });
            EXPECT_GT(refused, 600);
            const std::size_t at = Kit_Decimal_Comma_At(said);
            EXPECT_EQ(at, std::string::npos) << line_at(said, at);
            // No number cut off by its buffer: every line about the value
            // ends with what it says of it.
            std::size_t from = 0;
            int lines = 0;
            while (from < said.size()) {
                std::size_t to = said.find('\n', from);
                if (to == std::string::npos) to = said.size();
                const std::string line = said.substr(from, to - from);
                from = to + 1;
                if (line.rfind("Wert: ", 0) != 0) continue;
                ++lines;
                bool ends = false;
                for (const char* end : {" ist zu klein.", " ist zu groß.", " ist keine ganze Zahl.", " ist keine Zahl."})
                    ends = ends || (line.size() >= std::strlen(end) && line.compare(line.size() - std::strlen(end),
                                                                                   std::string::npos, end) == 0);
                EXPECT_TRUE(ends) << line;
            }
            EXPECT_GT(lines, 600);
        }
    // Hand-made: the limits as the range sentence says them, the value at
    // the field's decimals with the decimal point, a value beyond every
    // field's width in three digits and its exponent.
    struct Said_Case {
        double low, high;
        int decimals;
        double value, before;
        const char* said[3];
    };
    const Said_Case said_cases[] = {
        {1.0, 1000.0, 1, -50.0, 62.5,
         {"Wert: -50.0 cm ist zu klein.", "Zulässig sind Werte von 1 bis 1000 cm.", "Der bisherige Wert 62.5 bleibt erhalten."}},
        {0.25, 12.5, 2, 1e300, 0.3,
         {"Wert: 1e+300 cm ist zu groß.", "Zulässig sind Werte von 0.25 bis 12.5 cm.", "Der bisherige Wert 0.30 bleibt erhalten."}},
        {-0.5, 0.5, 3, -1234567.8912, -0.0001,
         {"Wert: -1234567.891 cm ist zu klein.", "Zulässig sind Werte von -0.5 bis 0.5 cm.",
          "Der bisherige Wert 0.000 bleibt erhalten."}},
    };
    for (const Said_Case& c : said_cases) {
        Area_Forget_All_Ranges();
        Area_Set_Range(&field, "Wert", c.low, c.high, "cm", c.decimals);
        field = c.value;
        const std::string said = Kit_Stderr_Of([&] { Area_Check_Taken_Value(&field, c.before, nullptr); });
        for (const char* line : c.said) EXPECT_NE(said.find(std::string(line) + "\n"), std::string::npos) << said;
    }
    field = 0.5;
    Area_Note_Changed_Value(&field, 12.0);
    EXPECT_EQ(cp437::To_Utf8(Area_Status()), "Wert: 12.000 wurde zu 0.500 cm.");
    Area_Forget_All_Ranges();
}

namespace {

// The string literals of a C++ or Python source, each with its line number:
// comments and character literals skipped, escapes kept as written.
std::vector<std::pair<int, std::string>> Literals(const std::string& source, bool python) {
    std::vector<std::pair<int, std::string>> out;
    int line = 1;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') ++line;
        if (!python && c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') ++i;
            --i;
        } else if (!python && c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            const std::size_t end = source.find("*/", i + 2);
            for (std::size_t k = i; k < std::min(end, source.size()); ++k) line += source[k] == '\n';
            i = end == std::string::npos ? source.size() : end + 1;
        } else if (python && c == '#') {
            while (i < source.size() && source[i] != '\n') ++i;
            --i;
        } else if (c == '"' || (c == '\'' && (python || (i + 2 < source.size() && source[i + 2] == '\'') ||
                                              (i + 3 < source.size() && source[i + 1] == '\\')))) {
            if (!python && c == '\'') {
                // A character literal: 'x' or '\n'.
                i = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
                if (i == std::string::npos) break;
                continue;
            }
            std::string text;
            std::size_t k = i + 1;
            for (; k < source.size() && source[k] != c && source[k] != '\n'; ++k) {
                if (source[k] == '\\' && k + 1 < source.size()) text += source[k++];
                text += source[k];
            }
            out.emplace_back(line, text);
            i = k;
        }
    }
    return out;
}

}  // namespace

// Every text the program can show is written in its sources (messages,
// sheets, pages, list texts, the pictures' generators): none writes a
// decimal comma. The detector first, on a small table: subscripts after a
// symbol's letters stay, a comma between numbers of a list does not count.
TEST(Program_Texts, NoTextOfTheSourcesWritesADecimalComma) {
    const struct {
        const char* text;
        bool comma;
    } detector[] = {
        {"1,5", true},           {"mit 2,3-fachen", true}, {"(0,6 + 0.0014", true}, {">= 4,5 sein", true},
        {"k_{cr} = 2,0/f", true}, {"1.5", false},          {"ψ1,1 Qk,1", false},    {"fax,k", false},
        {"E╬\\0,05", false},     {"w_1,2", false},         {"1, 2", false},         {"ETA-11/0190, 4.2", false},
    };
    for (const auto& d : detector)
        EXPECT_EQ(Kit_Decimal_Comma_At(d.text) != std::string::npos, d.comma) << d.text;

    const std::string root = WT_SOURCE_DIR;
    int files = 0, literals = 0;
    for (const char* folder : {"platform", "support", "forms", "annex", "catalogues", "connections", "output",
                               "nachweise", "panel", "data"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/" + folder)) {
            const std::string path = entry.path().string();
            const std::string ext = entry.path().extension().string();
            const bool python = ext == ".py";
            if (!entry.is_regular_file() || !(python || ext == ".cpp" || ext == ".h")) continue;
            ++files;
            for (const auto& [line, text] : Literals(Kit_Read_File(path), python)) {
                ++literals;
                EXPECT_EQ(Kit_Decimal_Comma_At(text), std::string::npos)
                    << path.substr(root.size() + 1) << ":" << line << ": \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(files, 300);
    EXPECT_GT(literals, 10000);
}
