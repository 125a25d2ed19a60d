// The fastener dialog run headless with event scripts and its page built
// into a test area: the working copy written back only on OK, the stored
// kinds of the special-nail and screw classes, catalogue sizes, free
// dimensions and the washer, and the live design's capacities, spacing
// colours, problem codes and hint texts.
#include "panel/screens/fastener_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_ec5.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vmdat.h"
#include "connections/vm_kser.h"
#include "connections/vm_texts.h"
#include "forms/areas/area.h"
#include "panel/analysis.h"
#include "panel/paneldata.h"
#include "dialog_screen.h"
#include "tests/panel/panel_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/panel/test_run.h"

namespace {

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

class Fastener_Dialog_Test : public ::testing::Test {
public:
    // A text of the page with its place and colour.
    struct Shown {
        std::string text;
        int x, y, colour;
    };

protected:
    std::string said;
    NAD_EC5_Params annex;

    static void SetUpTestSuite() {
        panel_test::Start_Dialog_Screen();
        const char* old_data = CurOb_Privat_Datapath();
        Old_Data_Path() = old_data ? old_data : "";
        Set_CurOb_Privat_Datapath(WT_SOURCE_DIR "/data");
        for (auto read : {VmKat_Read_Nagel_File, VmKat_Read_Klammer_File, VmKat_Read_Schraube_File,
                          VmKat_Read_Assy_Vg_Z_File, VmKat_Read_Assy_Vg_S_File, VmKat_Read_Spax_S_Vg_File,
                          VmKat_Read_Spax_T_Tg_File, VmKat_Read_Spax_S_Tg_File, VmKat_Read_Sondernagel_File})
            ASSERT_EQ(read(), 1);
    }
    // The catalogues are read for these tests only.
    static void TearDownTestSuite() {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath(Old_Data_Path().c_str());
    }
    static std::string& Old_Data_Path() {
        static std::string path;
        return path;
    }
    void SetUp() override {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;
        NAD_Init_EC5(&annex);
    }
    void TearDown() override { Vm_Annex_EC5 = nullptr; }

    void Use_Annex(int variant) {
        NAD_Set_EC5_Variant(&annex, variant);
        Vm_Annex_EC5 = &annex;
    }

    // The dialog on the 1280 x 1024 screen of the main-screen tests: 237,
    // 161 .. 1042, 862 (806 x 702 pixels about the centre 640, 512).
    static constexpr int L = 237, T = 161, R = 1042, B = 862;
    static int Px(int x) { return L + 10 + x; }
    static int Py(int y) { return T + 42 + y; }
    static std::string Ok() { return Click(R - 40 + 18, B - 29 + 12); }
    static std::string Cancel() { return Click(L + 14 + 18, B - 29 + 12); }
    static std::string Button(int x, int y) { return Click(Px(x) - 10, Py(y) - 4); }
    static std::string Field(int x, int y, const char* typed) {
        return Click(Px(x) + 10, Py(y) - 4) + "wait 50\ntype " + typed + "\nkey Enter\n";
    }

    void Run(const std::string& script, int s = 0) {
        Wt_Events_Reset();
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Fastener_Dialog(&Panel_Data, s), 0);
        said = testing::internal::GetCapturedStderr();
    }

    // The texts of the page of sheathing s built from the panel.
    std::vector<Shown> Page(int s = 0) {
        Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
        const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
        Load_Fastener_Work(&Panel_Data, s);
        Fastener_Page(area, &Panel_Data, s);
        std::vector<Shown> texts;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_TEXT) texts.push_back({it->text, it->x, it->y, it->value});
        Area_Delete(area);
        Undefine_Prop_Sheet();
        return texts;
    }
    static bool Has(const std::vector<Shown>& texts, const std::string& text) {
        for (const Shown& t : texts)
            if (t.text == text) return true;
        return false;
    }
};

// The fastener fields of a sheathing, compared as bytes.
struct Fastener_Fields {
    Panel_Header header;
    Sheathing_Ints ints;
    Sheathing_Values values;
    Fastener_Codes codes;
};
Fastener_Fields Fields() {
    Fastener_Fields f;
    std::memset(&f, 0, sizeof f);
    f.header = Panel_Data.header;
    f.ints = Panel_Data.sheathing_ints;
    f.values = Panel_Data.sheathing_values;
    f.codes = Panel_Data.fastener_codes;
    return f;
}
bool Same(const Fastener_Fields& a, const Fastener_Fields& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// All texts of the page joined by blanks: wrapped hints read whole again.
std::string Joined(const std::vector<Fastener_Dialog_Test::Shown>& texts) {
    std::string all;
    for (const auto& t : texts) all += t.text + " ";
    return all;
}
std::string Trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

TEST(FastenerTypeCode, ClassPairsGiveTheStoredKinds) {
    struct Case {
        int family, class_index, letter, expected;
    } cases[] = {
        {16, 0, 0, 16}, {16, 1, 1, 20}, {16, 2, 2, 24}, {16, 0, 3, 34}, {16, 1, 3, 37}, {16, 2, 5, 42},
        {16, 3, 0, -1}, {16, 0, 6, -1}, {16, -1, 0, -1}, {2, 0, 0, 2},  {2, 1, 0, 5},   {2, 2, 2, 10},
        {2, 1, 3, -1},  {2, 3, 0, -1},  {0, 5, 5, 0},   {1, 0, 0, 1},   {11, 2, 2, 11}, {15, 0, 9, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fastener_Type_Code(c.family, c.class_index, c.letter), c.expected)
            << c.family << " " << c.class_index << " " << c.letter;
    for (auto [typed, kept] : {std::pair{5.0, 10.0}, {160.0, 150.0}, {50.0, 50.0}, {-3.0, 10.0}}) {
        double v = typed;
        Clamp_Fastener_Spacing(&v);
        EXPECT_DOUBLE_EQ(v, kept);
    }
}

TEST_F(Fastener_Dialog_Test, OpeningLeavesThePointerWhereTheUserPutIt) {
    // The pointer rests on the sheathing page's fastener choice; the sheet
    // opens and closes on Esc, and the pointer has not moved.
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 20\nkey Escape\n", "test"), 0);
    msStCu(150, 300);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Fastener_Dialog(&Panel_Data, 0), 0);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(M_XPOS, 150);
    EXPECT_EQ(M_YPOS, 300);
}

// A letter or a digit typed on a control that has no use for it (the
// focus on a radio group or a check box after a click) is dropped: the
// dialog goes on drawing and taking keys, and OK stores what the user chose.
// Nails (0) at the start; the second kind button is the staple, stored as
// kind 1; the free dimensions box stands below the 9 catalogue rows of nails.
TEST_F(Fastener_Dialog_Test, KeysAControlDoesNotUseAreDropped) {
    const int below = 90 + 18 * VmKat_Get_Record_Count(0) + 14;
    struct Case {
        const char* control;
        std::string press;
        int kind, free;
    } cases[] = {
        {"kind radio", Button(28, 90), 1, 0},
        {"free dimensions box", Button(290, below), 0, 1},
    };
    for (const Case& c : cases) {
        for (const char* typed : {"x", "7", "Qz5"}) {
            Panel_Data.fastener_codes.fastener_kind[0] = 0;
            Panel_Data.header.free_fastener_params[0] = 0;
            Run(c.press + "type " + typed + "\n" + Ok());
            EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], c.kind) << c.control << " " << typed;
            EXPECT_EQ(Panel_Data.header.free_fastener_params[0], c.free) << c.control << " " << typed;
        }
    }
}

TEST_F(Fastener_Dialog_Test, CatalogueChoiceReachesThePanelOnlyOnOk) {
    const Fastener_Fields before = Fields();
    const VmKat_Pin_Record& row = VmKat_Get_Pin_Table(0)->records[2];
    // "Nagel", the third diameter, the second length.
    const std::string clicks = Button(35, 70) + Button(290, 90 + 36) + Button(420, 90 + 18);
    Run(clicks + Cancel());
    EXPECT_TRUE(Same(before, Fields()));
    Run(clicks + Ok());
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], 0u);
    EXPECT_EQ(Panel_Data.header.fastener_product[0], 2);
    EXPECT_EQ(Panel_Data.header.fastener_size[0], 1);
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    EXPECT_DOUBLE_EQ(sv.fastener_diameter[0], row.d);
    EXPECT_DOUBLE_EQ(sv.fastener_length[0], row.lengths[1]);
    EXPECT_DOUBLE_EQ(sv.fastener_head_diameter[0], row.dk);
    // Nails without the rope effect: l_ef follows l.
    EXPECT_DOUBLE_EQ(sv.fastener_effective_length[0], row.lengths[1]);
    // Sheathing 2 is not touched.
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[1], before.codes.fastener_kind[1]);
    EXPECT_DOUBLE_EQ(sv.fastener_diameter[1], before.values.fastener_diameter[1]);

    // Spacing typed beyond the field's range is clamped; rows stay.
    Run(Field(40, 352, "300") + Ok());
    EXPECT_DOUBLE_EQ(sv.fastener_spacing[0], 150.0);
}

TEST_F(Fastener_Dialog_Test, SpecialNailAndScrewClassesGiveTheStoredKind) {
    Panel_Header& h = Panel_Data.header;
    Panel_Data.fastener_codes.fastener_kind[0] = 20;  // special nail 2B
    h.capacity_class[0] = 1;
    h.letter_class[0] = 1;
    Load_Fastener_Work(&Panel_Data, 0);
    EXPECT_EQ(Fastener_Work.kind, 16);
    Run(Ok());
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], 20u);
    h.capacity_class[0] = 0;
    h.letter_class[0] = 3;
    Run(Ok());
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], 34u);  // 1D

    // Any wood screw comes back as screw class 2A.
    for (unsigned kind : {2u, 9u, 10u}) {
        Panel_Data.fastener_codes.fastener_kind[0] = kind;
        h.capacity_class[0] = 2;
        h.letter_class[0] = 2;
        Run(Ok());
        EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], 5u);
    }
}

TEST_F(Fastener_Dialog_Test, FreeParametersAndWasher) {
    Panel_Data.fastener_codes.fastener_kind[0] = 0;
    // Nails: 9 diameters, so the dimension fields start at 90 + 9 * 18 + 14.
    const int y = 90 + 18 * VmKat_Get_Record_Count(0) + 14;
    Run(Button(290, y) + Field(330, y + 22, "3.3") + Field(330, y + 42, "75") + Ok());
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    EXPECT_EQ(Panel_Data.header.free_fastener_params[0], 1);
    EXPECT_DOUBLE_EQ(sv.fastener_diameter[0], 3.3);
    EXPECT_DOUBLE_EQ(sv.fastener_length[0], 75.0);

    // A wood screw with a washer of automatic diameter.
    Panel_Data.fastener_codes.fastener_kind[0] = 5;
    Panel_Data.header.free_fastener_params[0] = 0;
    Panel_Data.header.fastener_product[0] = 3;  // 5 mm
    // The dialog opens on the catalogue row of the project's d and l.
    Panel_Data.sheathing_values.fastener_diameter[0] = VmKat_Get_Pin_Table(2)->records[3].d;
    Panel_Data.sheathing_values.fastener_length[0] = VmKat_Get_Pin_Table(2)->records[3].lengths[0];
    Panel_Data.header.washer_auto[0] = 1;
    const int ys = 90 + 18 * std::max(VmKat_Get_Record_Count(2), VmKat_Get_Length_Count(2, 3)) + 14;
    Run(Button(290, ys + 22) + Ok());
    EXPECT_EQ(Panel_Data.header.with_washer[0], 1);
    EXPECT_DOUBLE_EQ(sv.fastener_diameter[0], VmKat_Get_Pin_Table(2)->records[3].d);
    EXPECT_DOUBLE_EQ(sv.washer_diameter[0], Vm_Get_Washer_Diameter(sv.fastener_diameter[0], 0));
}

// Problem codes of the page: nails 2.5 mm (free dimensions) between OSB
// 12 mm and the ribs, without an annex. The edge distances of one row,
// a4,t = 7 d = 17.5 mm in OSB (rho_k > 420) plus the larger of that and
// 5 d in C24, need 35 mm across a member: a rib of 1.5 cm is too narrow
// (a vertical rib, 78), and so is a top chord of 3 cm (a horizontal one,
// 79), which the page names.
TEST_F(Fastener_Dialog_Test, PageShowsTheFirstProblemFound) {
    struct Case {
        const char* name;
        unsigned kind;
        double d, spacing;
        unsigned rows;       // rows minus 1
        int material;        // sheathing
        double rib_width;    // cm
        double chord_width;  // cm
        int code;            // 0: none
        const char* member;  // the member named before the text
    } cases[] = {
        {"fits", 0, 2.5, 60, 0, 4, 6, 6, 0, ""},
        {"a1 below 20 d", 0, 2.5, 40, 0, 4, 6, 6, 22, ""},
        {"rows too close", 0, 2.5, 150, 3, 4, 6, 6, 23, ""},
        {"rib too narrow", 0, 2.5, 60, 0, 4, 1.5, 6, 78, ""},
        {"top chord too narrow", 0, 2.5, 60, 0, 4, 6, 3, 79, "Gurt oben: "},
        {"staple too thick", 1, 2.2, 60, 0, 4, 6, 6, 66, ""},
        {"staple spacing of an old project", 1, 2.2, 160, 0, 4, 6, 6, 68, ""},
        {"nail spacing of an old project", 0, 2.5, 160, 0, 4, 6, 6, 69, ""},
        {"gypsum board 20 d", 0, 2.5, 45, 0, 5, 6, 6, 73, ""},
    };
    const int codes[] = {22, 23, 66, 68, 69, 73, 78, 79};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.fastener_codes.fastener_kind[0] = c.kind;
        Panel_Data.header.free_fastener_params[0] = 1;
        Panel_Data.sheathing_values.fastener_diameter[0] = c.d;
        Panel_Data.sheathing_values.fastener_length[0] = 50;
        Panel_Data.sheathing_values.fastener_effective_length[0] = 50;
        Panel_Data.sheathing_values.fastener_head_diameter[0] = c.kind == 1 ? 11 : 5.6;
        Panel_Data.sheathing_values.fastener_spacing[0] = c.spacing;
        Panel_Data.fastener_codes.fastener_rows[0] = c.rows;
        Panel_Data.sheathing_ints.sheathing_material[0] = c.material;
        Panel_Data.sheathing_values.sheathing_thickness[0] = c.material == 5 ? 12.5 : 12;
        Panel_Data.sheathing_ints.sheathing_grade[0] = 0;
        Panel_Data.header.rib_width = c.rib_width;
        Panel_Data.header.chord_width = c.chord_width;
        const Fastener_Fields before = Fields();
        const auto texts = Page();
        EXPECT_TRUE(Same(before, Fields()));
        ASSERT_TRUE(Has(texts, "Tragfähigkeiten"_cp)) << Joined(texts);
        for (int code : codes)
            EXPECT_EQ(Has(texts, c.member + std::string(Vm_Get_Error_Text(code))), code == c.code) << code;
    }
}

// The problem line at the page's foot stands clear of every other text,
// also of a hint wrapped down beside it: its box (from the baseline up by
// the pitch of the lines) shares no pixel with another text's box.
TEST_F(Fastener_Dialog_Test, ProblemLineStandsClearOfTheHint) {
    struct Case {
        const char* name;
        unsigned kind;
        double d, spacing;
        unsigned rows;
        double chord_width;
        double length;       // mm; 25 mm nails are too short under DIN 1052: a hint of five lines
        int code;            // the problem shown
        const char* member;  // named before it
    } cases[] = {
        {"rows too close", 0, 2.5, 150, 3, 6, 50, 23, "Gurt oben: "},
        {"top chord too narrow", 0, 2.5, 60, 0, 3, 50, 79, "Gurt oben: "},
        {"short nails, rows too close", 0, 2.5, 150, 3, 6, 25, 23, "Gurt oben: "},
        {"short nails, top chord too narrow", 0, 2.5, 60, 0, 3, 25, 79, "Gurt oben: "},
        {"short nails, two rows on a narrow chord", 0, 2.5, 60, 1, 4, 25, 23, "Gurt oben: "},
        {"short nails, three rows on a narrow chord", 0, 2.5, 60, 2, 5, 25, 23, "Gurt oben: "},
        {"staples, rows too close", 1, 1.83, 75, 3, 6, 50, 23, "Gurt oben: "},
        {"staples, top chord too narrow", 1, 1.83, 75, 0, 3, 50, 79, "Gurt oben: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.fastener_codes.fastener_kind[0] = c.kind;
        Panel_Data.header.free_fastener_params[0] = 1;
        Panel_Data.sheathing_values.fastener_diameter[0] = c.d;
        Panel_Data.sheathing_values.fastener_length[0] = c.length;
        Panel_Data.sheathing_values.fastener_effective_length[0] = c.length;
        Panel_Data.sheathing_values.fastener_head_diameter[0] = c.kind == 1 ? 11.2 : 5.6;
        Panel_Data.sheathing_values.fastener_spacing[0] = c.spacing;
        Panel_Data.fastener_codes.fastener_rows[0] = c.rows;
        Panel_Data.header.chord_width = c.chord_width;
        Panel_Data.header.rib_width = 12;
        Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
        const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
        Load_Fastener_Work(&Panel_Data, 0);
        Fastener_Page(area, &Panel_Data, 0);
        struct Box {
            std::string text;
            int x1, y1, x2, y2;
        };
        std::vector<Box> boxes;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_TEXT && it->text && it->y >= 520) {
                std::string t = it->text;
                while (!t.empty() && t.back() == ' ') t.pop_back();
                if (t.empty()) continue;
                boxes.push_back({t, it->x, it->y - 16, it->x + Area_Text_Width_In_Font(t.c_str(), it->font), it->y});
            }
        Area_Delete(area);
        Undefine_Prop_Sheet();
        // The problem line, in one or two lines, reads whole.
        std::string problem;
        for (const Box& b : boxes)
            if (b.y2 >= 587 && b.x1 < 420) problem += (problem.empty() ? "" : " ") + b.text;
        EXPECT_NE(problem.find(Trimmed(Vm_Get_Error_Text(c.code))), std::string::npos) << problem;
        if (c.member) {
            EXPECT_EQ(problem.rfind(c.member, 0), 0u) << problem;
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = 0; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                if (i == j || a.y2 < 587) continue;  // the problem line against every other text
                const bool apart = a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1;
                EXPECT_TRUE(apart) << "\"" << a.text << "\" at " << a.x1 << "," << a.y2 << " and \"" << b.text
                                   << "\" at " << b.x1 << "," << b.y2;
            }
    }
}

TEST_F(Fastener_Dialog_Test, CapacitiesOfOneFastenerWhateverTheRowsAndSpacingColours) {
    Panel_Data.fastener_codes.fastener_kind[0] = 0;
    Panel_Data.sheathing_values.fastener_spacing[0] = 150;
    auto capacity = [&](unsigned rows, std::vector<Shown>* texts) {
        Panel_Data.fastener_codes.fastener_rows[0] = rows;
        *texts = Page();
        for (const Shown& t : *texts)
            if (t.x == 45 && t.y == 543) return std::atof(t.text.c_str());
        return -1.0;
    };
    std::vector<Shown> one, two;
    const double f1 = capacity(0, &one), f2 = capacity(1, &two);
    ASSERT_GT(f1, 0);
    // One nail's capacity, as the list gives it "je Scherfläche": the rows
    // multiply only the racking check's position.
    EXPECT_EQ(f2, f1);
    // One row: the a2 cells are never in the warning colour; a1 within the
    // spacing is green.
    const int warning = Nearest_RGB_Color(250, 80, 20);
    for (const Shown& t : one) {
        if ((t.y == 543 || t.y == 560) && t.x == 237) {
            EXPECT_NE(t.colour, warning);
        }
        if (t.y == 543 && t.x == 200) {
            EXPECT_NE(t.colour, warning);
        }
    }
}

// Every kind's name, the longest screw name among them, ends at least six
// pixels inside the kind column (0 .. 255 of the page), its button glyph
// inside the column too; under DIN 1052 (all kinds usable) and the annex.
TEST_F(Fastener_Dialog_Test, KindNamesStayInsideTheirColumn) {
    for (int variant : {-1, 1}) {
        SCOPED_TRACE(variant);
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;
        if (variant >= 0) Use_Annex(variant);
        Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
        const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
        Load_Fastener_Work(&Panel_Data, 0);
        Fastener_Page(area, &Panel_Data, 0);
        int kinds = 0;
        bool longest_seen = false;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            if (it->kind != AREA_RADIO_BUTTON || !it->text || it->x > 255 || it->y > 240) continue;
            ++kinds;
            const int right = it->x + Area_Text_Width_In_Font(it->text, it->font);
            EXPECT_LE(right, 255 - 6) << it->text;
            EXPECT_GE(it->x - 20, 2) << it->text;
            if (std::string(it->text) == "ASSY-plus VG Senkfrästaschenkopf"_cp) longest_seen = true;
        }
        EXPECT_EQ(kinds, 9);
        EXPECT_TRUE(longest_seen);
        Area_Delete(area);
        Undefine_Prop_Sheet();
    }
}

// The f_uk field of staples raises a smaller value to 800 N/mm² at once:
// the page says so under the staple's fields, inside the dimension column
// and above the results band; other kinds do not show it.
TEST_F(Fastener_Dialog_Test, StaplesSayTheyAreDesignedWithAtLeast800) {
    for (int kind : {static_cast<int>(VMKAT_STAPLE), 0}) {
        SCOPED_TRACE(kind);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.fastener_codes.fastener_kind[0] = kind;
        Panel_Data.sheathing_values.fastener_tensile_strength[0] = 600.0;
        Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
        const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
        Load_Fastener_Work(&Panel_Data, 0);
        Fastener_Page(area, &Panel_Data, 0);
        const Area_Item* note = nullptr;
        const Area_Item* rule = nullptr;
        int lowest_other = 0;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            if (!it->text || it->x < 255 || it->x >= 510) continue;
            const std::string text = it->text;
            // The fields come before the note (f_uk of its second line after).
            if (text == "Klammern werden mindestens mit") note = it;
            else if (text == "= 800 N/mm² bemessen"_cp) rule = it;
            else if (!note && it->y < 518) lowest_other = std::max(lowest_other, it->y);
        }
        if (kind != VMKAT_STAPLE) {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(rule, nullptr);
        } else {
            ASSERT_NE(note, nullptr);
            ASSERT_NE(rule, nullptr);
            EXPECT_GT(note->y, lowest_other + 15);
            EXPECT_GT(rule->y, note->y + 15);
            EXPECT_LT(rule->y, 518 - 5);
            for (const Area_Item* it : {note, rule})
                EXPECT_LE(it->x + Area_Text_Width_In_Font(it->text, it->font), 510 - 4) << it->text;
        }
        Area_Delete(area);
        Undefine_Prop_Sheet();
    }
}

TEST_F(Fastener_Dialog_Test, OptionHintsByKindAndMaterial) {
    struct Case {
        const char* name;
        unsigned kind;
        int material;
        int annex_variant;  // -1 DIN 1052
        std::vector<int> hints;
    } cases[] = {
        {"nail in OSB", 0, 4, -1, {1018, 1001}},
        {"nail in gypsum fibreboard", 0, 9, -1, {1018, 1000}},
        {"staple", 1, 4, 1, {1001}},
        {"wood screw", 5, 4, -1, {1002}},
        {"ASSY countersunk", 15, 4, 1, {1002, 1018, 1005, 1006}},
        {"SPAX part thread", 11, 4, 1, {1002, 1018, 1006}},
        {"special nail", 20, 4, 1, {1012, 1001, 1018}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;
        if (c.annex_variant >= 0) Use_Annex(c.annex_variant);
        Panel_Data.fastener_codes.fastener_kind[0] = c.kind;
        Panel_Data.sheathing_ints.sheathing_material[0] = c.material;
        const std::string all = Joined(Page());
        for (int hint : c.hints) EXPECT_NE(all.find(Trimmed(Vm_Get_Hint_Text(hint))), std::string::npos) << hint;
    }
}

TEST_F(Fastener_Dialog_Test, AnnexVariantDecidesSpecialNailsAndTheSimplifiedMethod) {
    auto items = [&](const char* text, int* enabled) {
        Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
        const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
        Load_Fastener_Work(&Panel_Data, 0);
        Fastener_Page(area, &Panel_Data, 0);
        int found = 0;
        for (Area_Item* it = Area_Get(area)->first; it; it = it->next)
            if (it->kind == AREA_RADIO_BUTTON && it->text && std::strcmp(it->text, text) == 0) {
                ++found;
                *enabled = it->enabled ? *it->enabled : 1;
            }
        Area_Delete(area);
        Undefine_Prop_Sheet();
        return found;
    };
    int enabled = -1;
    Use_Annex(1);
    ASSERT_EQ(items("Sondernagel", &enabled), 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(items("Vereinfachter Nachweis nach NAD", &enabled), 1);
    Use_Annex(0);
    ASSERT_EQ(items("Sondernagel", &enabled), 1);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(items("Vereinfachter Nachweis nach NAD", &enabled), 0);
    // A stored method the rule set does not offer stays.
    Panel_Data.sheathing_ints.verification_method[0] = 0;
    Run(Ok());
    EXPECT_EQ(Panel_Data.sheathing_ints.verification_method[0], 0);
    // Screw families are not offered for gypsum board.
    Panel_Data.sheathing_ints.sheathing_material[0] = 5;
    ASSERT_EQ(items("SPAX Senkkopf Teilgewinde", &enabled), 1);
    EXPECT_EQ(enabled, 0);
}

TEST_F(Fastener_Dialog_Test, DesignErrorShownOnThePageOrInAMessage) {
    // A 3.5 x 20 mm screw through 12 mm OSB reaches too little into the rib.
    Panel_Data.fastener_codes.fastener_kind[0] = 5;
    Panel_Data.sheathing_values.fastener_diameter[0] = VmKat_Get_Pin_Table(2)->records[0].d;
    Panel_Data.sheathing_values.fastener_length[0] = VmKat_Get_Pin_Table(2)->records[0].lengths[0];
    const auto texts = Page();
    bool error_at_place = false;
    for (const Shown& t : texts) error_at_place |= t.x == 110 && t.y == 523 && t.text == Vm_Get_Error_Text(8);
    EXPECT_TRUE(error_at_place) << Joined(texts);
    EXPECT_FALSE(Has(texts, "Tragfähigkeiten"_cp));
    // Without a page area: a message box titled "Fehler".
    testing::internal::CaptureStderr();
    Fastener_Page(-1, &Panel_Data, 0);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Fehler"), std::string::npos) << message;
    // The dialog stays usable: OK still stores the fields.
    Run(Ok());
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[0], 5u);
}

// The longest design errors, the approvals' rules for screws of 8 mm and
// more, wrap inside the page: every line of the error starts at x 110 and
// ends at least 40 pixels inside the page's right edge, the lines follow
// each other, and the error's hint begins below its last line. An ASSY
// screw of 8 mm, neither predrilled nor in spruce, fir or pine, through
// 15 mm OSB into a rib.
TEST_F(Fastener_Dialog_Test, LongDesignErrorWrapsInsideThePage) {
    Use_Annex(1);
    Panel_Data.fastener_codes.fastener_kind[0] = 15;
    Panel_Data.sheathing_ints.sheathing_material[0] = 4;
    Panel_Data.sheathing_values.sheathing_thickness[0] = 15.0;
    Panel_Data.header.spruce_fir_pine = 0;
    Panel_Data.fastener_codes.predrilled[0] = 0;
    Panel_Data.sheathing_values.fastener_diameter[0] = 8.0;
    Panel_Data.sheathing_values.fastener_length[0] = 160.0;
    const std::string error = Vm_Get_Error_Text(57);
    ASSERT_GT(error.size(), 100u);
    Define_Prop_Sheet(L, T, R, B, 1, 1, "Test", 10, 1);
    const int area = Area_Create(L + 10, T + 42, R - 10, B - 45, 0, 0);
    const int page_right = (R - 10) - (L + 10);
    Load_Fastener_Work(&Panel_Data, 0);
    Fastener_Page(area, &Panel_Data, 0);
    std::string joined;
    int last_y = 0, hint_y = 0, lines = 0;
    for (Area_Item* it = Area_Get(area)->first; it; it = it->next) {
        if (it->kind != AREA_TEXT || !it->text) continue;
        const std::string text = it->text;
        const int right = it->x + Area_Text_Width_In_Font(it->text, it->font);
        if (it->y >= 523 && it->y < 545 && it->x == 110) {
            ++lines;
            joined += (joined.empty() ? "" : " ") + text;
            EXPECT_LE(right, page_right - 40) << text;
            EXPECT_GT(it->y, last_y) << text;
            last_y = it->y;
        } else if (it->y > 523 && it->x == 17 && hint_y == 0) {
            hint_y = it->y;
        }
        EXPECT_LE(right, page_right) << text << " at " << it->x << ", " << it->y;
    }
    Area_Delete(area);
    Undefine_Prop_Sheet();
    EXPECT_EQ(joined, error);
    EXPECT_GE(lines, 2);
    if (hint_y != 0) {
        EXPECT_GE(hint_y, last_y + 17);
    }
}

// The capacities the dialog shows are those of one fastener, as the output
// list gives them ("je Klammer"): two rows show what one row shows, and
// that is the analysis's value of one position of two fasteners halved.
// Staples 1.83 x 55 mm (the sample's) in OSB 15 mm, the annex in force.
TEST_F(Fastener_Dialog_Test, CapacitiesShownAreThoseOfOneFastener) {
    Use_Annex(1);
    Panel_Data.fastener_codes.fastener_kind[0] = 1;
    Panel_Data.header.free_fastener_params[0] = 1;
    Panel_Data.sheathing_values.fastener_diameter[0] = 1.83;
    Panel_Data.sheathing_values.fastener_length[0] = 55;
    Panel_Data.sheathing_values.fastener_effective_length[0] = 55;
    Panel_Data.sheathing_values.fastener_head_diameter[0] = 11.2;
    Panel_Data.sheathing_values.fastener_spacing[0] = 75;
    auto value_at = [](const std::vector<Shown>& texts, int x, int y) {
        for (const Shown& t : texts)
            if (t.x == x && t.y == y) return std::strtod(t.text.c_str(), nullptr);
        return -1.0;
    };
    Panel_Data.fastener_codes.fastener_rows[0] = 0;
    const auto one = Page();
    Panel_Data.fastener_codes.fastener_rows[0] = 1;
    const auto two = Page();
    const double v_one = value_at(one, 45, 543), v_two = value_at(two, 45, 543);
    ASSERT_GT(v_one, 100.0) << Joined(one);
    EXPECT_EQ(v_two, v_one) << "F_v,Rk of one staple, whatever the rows";
    EXPECT_EQ(value_at(two, 45, 560), value_at(one, 45, 560)) << "F_ax,Rk of one staple";
    // The analysis holds one position of two staples.
    double total = 0, u[7] = {};
    Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    const double position = Panel_Data.results.fastener_results[0][0].f_v_rk;
    ASSERT_GT(position, 0.0);
    EXPECT_NEAR(position / 2, v_two, 0.5);
}

}  // namespace
