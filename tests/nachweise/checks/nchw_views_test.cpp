// Check-type views: the texts of the info panel and the card, the type the
// card shows under a host filter, the option activity cascade, and the
// panel and card drawn without a fault.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/pixel.h"

namespace {

class NchwViews : public NchwWindow {
protected:
    void SetUp() override {
        NchwWindow::SetUp();
        keep_mode = Lkom_Calc_Mode;
        Lkom_Calc_Mode = 0;
    }
    void TearDown() override {
        Lkom_Calc_Mode = keep_mode;
        NchwWindow::TearDown();
    }
    int keep_mode = 0;
};

TEST_F(NchwViews, TypeTexts) {
    EXPECT_STREQ(Nchw_Material_Text(5), "Stahlbeton und Holz");
    EXPECT_STREQ(Nchw_Material_Text(16), "Stahlbeton (Brückenbau)"_cp);
    EXPECT_STREQ(Nchw_Material_Text(63), "alle Materialien");
    EXPECT_STREQ(Nchw_Material_Text(9), "alle Materialien");
    EXPECT_STREQ(Nchw_Combination_Text(7), "nicht-häufig"_cp);
    EXPECT_STREQ(Nchw_Combination_Text(9), "");
    EXPECT_STREQ(Nchw_Rule_Text(4), "DIN 18800");
    EXPECT_STREQ(Nchw_Rule_Text(3), "einstellbar");
    EXPECT_STREQ(Nchw_Calc_Mode_Text(3), "keine Angaben");

    struct Case {
        int extr, lkom;
        const char* extr_text;
        const char* lkom_text;
    };
    Nchw_Check_Type t{};
    for (Case c : {Case{1, 1, "Extremierungen erlaubt", "Lastkollektive erlaubt"},
                   Case{1, 0, "Extremierungen erforderlich", "Lastkollektive nicht möglich"_cp},
                   Case{0, 1, "Extremierungen nicht möglich"_cp, "Lastkollektive erforderlich"},
                   Case{2, 2, "Extremierungen nicht möglich"_cp, "Lastkollektive nicht möglich"_cp}}) {
        t.extr_mask = c.extr;
        t.lkom_mask = c.lkom;
        EXPECT_STREQ(Nchw_Extr_Allowance_Text(&t), c.extr_text) << c.extr << c.lkom;
        EXPECT_STREQ(Nchw_Lkom_Allowance_Text(&t), c.lkom_text) << c.extr << c.lkom;
    }
    Lkom_Calc_Mode = 1;  // mode 1 reads bit 1
    EXPECT_STREQ(Nchw_Extr_Allowance_Text(&t), "Extremierungen erlaubt");
}

TEST_F(NchwViews, OptionActivityCascades) {
    // 1 controls 2, 2 controls 3; a radio group (index 4) of two slots
    // controls 5 by the value in its first slot.
    Nchw_Check_Type t{};
    t.option_count = 6;
    const int index[6] = {1, 2, 3, 4, 4, 5};
    const int controlling[6] = {0, 1, 2, 0, 0, 4};
    for (int i = 0; i < 6; ++i) {
        t.options[i].index = index[i];
        t.options[i].kind = i == 3 || i == 4 ? 2 : 1;
        t.options[i].controlling = controlling[i];
    }
    int active[NCHW_MAX_OPTIONS];
    int values[NCHW_MAX_OPTIONS] = {1, 1, 0, 2, 0, 0};
    Nchw_Option_Activity(&t, values, active);
    EXPECT_EQ((std::vector<int>(active, active + 6)), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    values[0] = 0;  // 2 goes off, and 3 with it although 2 still holds 1
    values[3] = 0;
    Nchw_Option_Activity(&t, values, active);
    EXPECT_EQ((std::vector<int>(active, active + 6)), (std::vector<int>{1, 0, 0, 1, 1, 0}));
}

TEST_F(NchwViews, CardTypeFollowsTheHostFilterAndPanelDraws) {
    Nchw_Check_Type types[3]{};
    const int codes[3] = {220, 221, 222};
    Nchw_Check_Type_List_Record keep = Nchw_Check_Type_List;
    Nchw_Check_Type_List = {&types[0], &types[2], 3};
    for (int i = 0; i < 3; ++i) {
        types[i].code = codes[i];
        types[i].next = i < 2 ? &types[i + 1] : nullptr;
        types[i].prev = i > 0 ? &types[i - 1] : nullptr;
    }
    Nchw_Check_Type_Filter = [](int code) { return code == 221 || code == 222 ? 1 : 0; };
    EXPECT_EQ(Nchw_Filtered_Check_Type(1), &types[2]);
    EXPECT_EQ(Nchw_Filtered_Check_Type(0), &types[1]);
    EXPECT_EQ(Nchw_Filtered_Check_Type(2), &types[0]);  // past the end: the first
    Nchw_Draw_Check_Type_Card(448, 207, 760, 386, 1);

    types[1].check_kind = 2;
    types[1].combination_mask = 3;
    types[1].option_count = 1;
    types[1].options[0] = {1, 1, 0, 0, 0, 0, 0, 0, 0, "mit Kriechen"};
    Nchw_Check* c = Check(1, "A", &types[1]);
    c->flags = 0;
    Nchw_Current_Check = c;
    Nchw_Draw_Check_Type_Info();
    Nchw_Current_Check = nullptr;
    Nchw_Draw_Check_Type_Info();
    Nchw_Check_Type_List = keep;
}

TEST_F(NchwViews, OptionSheetStoresTheRadioGroupInItsFirstSlot) {
    // A radio group of the values 1, 2, 3 (index 1), then a check box
    // (index 2).
    Nchw_Check_Type t{};
    t.option_count = 4;
    t.option_sheet_width = 200;
    t.option_sheet_height = 90 + 4 * 19;
    for (int i = 0; i < 4; ++i) {
        t.options[i].kind = i < 3 ? 2 : 1;
        t.options[i].index = i < 3 ? 1 : 2;
        t.options[i].group = 1;
        t.options[i].value_or_font = i + 1;
        std::snprintf(t.options[i].text, sizeof t.options[i].text, "Option %d", i + 1);
    }
    const int x1 = NPIXEL_X / 2 - 100, y1 = NPIXEL_Y / 2 - t.option_sheet_height / 2;
    auto Slot = [&](int i) {
        return "click " + std::to_string(x1 + 15 + 5) + " " + std::to_string(y1 + 46 + 19 * i + 6) + "\n";
    };
    const std::string ok = "click " + std::to_string(x1 + 200 - 1 - 46 + 12) + " " +
                           std::to_string(y1 + t.option_sheet_height - 1 - 34 + 10) + "\n";
    const std::string cancel =
        "click " + std::to_string(x1 + 10 + 12) + " " + std::to_string(y1 + t.option_sheet_height - 1 - 34 + 10) + "\n";

    int values[NCHW_MAX_OPTIONS] = {1, 0, 0, 1};
    Script((Slot(2) + Slot(3) + cancel).c_str());
    EXPECT_EQ(Nchw_Edit_Check_Options(&t, values), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ((std::vector<int>(values, values + 4)), (std::vector<int>{1, 0, 0, 1}));

    Script((Slot(2) + Slot(3) + ok).c_str());
    EXPECT_EQ(Nchw_Edit_Check_Options(&t, values), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ((std::vector<int>(values, values + 4)), (std::vector<int>{3, 0, 0, 0}));

    // The check box goes on with one click and back with the next.
    for (int clicks : {1, 2, 3}) {
        int boxes[NCHW_MAX_OPTIONS] = {1, 0, 0, 0};
        std::string script;
        for (int k = 0; k < clicks; ++k) script += Slot(3);
        Script((script + ok).c_str());
        EXPECT_EQ(Nchw_Edit_Check_Options(&t, boxes), 1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(boxes[3], clicks % 2) << clicks;
    }

    Nchw_Check_Type none{};
    Script("");
    EXPECT_EQ(Nchw_Edit_Check_Options(&none, values), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Says(said, "Nachweis sind keine optionalen"));
}

}  // namespace
