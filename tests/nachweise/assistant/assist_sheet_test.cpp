// The load-structuring assistant's sheet run headless, its template flags in
// the state record, and the question pages with their lane and runway rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "forms/areas/area.h"
#include "tests/nachweise/assistant/assist_fixture.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/assistant/assist_sheet.h"
#include "platform/events.h"
#include "support/gui.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"

namespace {

using namespace assist_test;

// ---- Template flags through the state record -------------------------------------

using TemplateFlags = AssistLibrary;

void Enable(std::initializer_list<int> slots) {
    for (int i = 0; i < ASSIST_SLOTS; ++i) Assist_Templates[i].enabled = 0;
    for (int s : slots) Assist_Templates[s].enabled = 1;
}

TEST_F(TemplateFlags, StoredTemplateNumberAndListPositionRoundTrip) {
    Assist_Register_All();
    Enable({0, 2});
    struct Case {
        int position;
        int stored;  // a disabled slot after the selected one takes its number
    } cases[] = {{0, 1}, {1, 9}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Assist_List_Position = c.position;
        int flags[20];
        for (int& f : flags) f = 7;
        int templ = -1, count = -1;
        Assist_Store_Template_Flags(flags, &templ, &count, 20);
        EXPECT_EQ(templ, c.stored);
        EXPECT_EQ(count, 10);
        EXPECT_EQ(std::vector<int>(flags, flags + 11), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7}));
        if (c.position < 2) {
            Assist_List_Position = 5;
            Assist_Load_Template_Flags(flags, templ, count);
            EXPECT_EQ(Assist_List_Position, c.position);
        }
    }
}

TEST_F(TemplateFlags, RoomAndCountBoundTheTransfer) {
    Enable({0, 1, 2, 3, 4});
    int flags[6] = {9, 9, 9, 9, 9, 9};
    int templ = -1, count = -1;
    Assist_List_Position = 1;
    Assist_Store_Template_Flags(flags, &templ, &count, 4);
    EXPECT_EQ(std::vector<int>(flags, flags + 6), (std::vector<int>{1, 1, 1, 1, 9, 9}));
    EXPECT_EQ(templ, 1);
    EXPECT_EQ(count, 4);  // only what was written
    Assist_Store_Template_Flags(nullptr, &templ, &count, 0);
    EXPECT_EQ(templ, 0);
    EXPECT_EQ(count, 0);

    // Count 0 or below changes nothing.
    const int none[15] = {};
    Assist_Load_Template_Flags(none, 0, 0);
    Assist_Load_Template_Flags(none, 0, -3);
    EXPECT_EQ(Assist_Templates[4].enabled, 1);
    EXPECT_EQ(Assist_List_Position, 1);
    // Count 15 sets the first ten flags only.
    int all[15];
    for (int& f : all) f = 1;
    Enable({});
    Assist_Load_Template_Flags(all, 3, 15);
    for (int i = 0; i < ASSIST_SLOTS; ++i) EXPECT_EQ(Assist_Templates[i].enabled, 1) << i;
    EXPECT_EQ(Assist_List_Position, 3);
    // Count 3 leaves the slots behind the third as they are.
    Assist_Load_Template_Flags(none, 0, 3);
    EXPECT_EQ(Assist_Templates[2].enabled, 0);
    EXPECT_EQ(Assist_Templates[3].enabled, 1);
    // Template numbers out of range and flags other than 0 and 1.
    const int odd[4] = {7, 0, -1, 0};
    Assist_List_Position = 6;
    Assist_Load_Template_Flags(odd, 1000, 4);
    EXPECT_EQ(Assist_Templates[0].enabled, 1);
    EXPECT_EQ(Assist_Templates[2].enabled, 1);
    EXPECT_EQ(Assist_List_Position, 6);  // unchanged
    Assist_Load_Template_Flags(odd, -5, 4);
    EXPECT_EQ(Assist_List_Position, 6);
    Assist_Load_Template_Flags(nullptr, 0, 4);
    // A template number at a disabled slot with none enabled before it
    // designates no row.
    Assist_Load_Template_Flags(none, 1, 3);
    EXPECT_EQ(Assist_List_Position, -1);
    EXPECT_EQ(Assist_Slot_Of_Row(Assist_List_Position), -1);
}

TEST_F(TemplateFlags, RegistrationFillsItsSlotsOnceAndEnablesNothing) {
    Assist_Register_All();
    EXPECT_STREQ(Assist_Templates[0].name, "DIN 1055-100 / Eurocode");
    EXPECT_STREQ(Assist_Templates[2].name, "Stahlbau nach DIN 18800");
    EXPECT_STREQ(Assist_Templates[8].name, " ");
    for (int i = 0; i < ASSIST_SLOTS; ++i) EXPECT_EQ(Assist_Templates[i].enabled, 0);
    Assist_Templates[0].page = nullptr;
    Assist_Register_Building();
    EXPECT_EQ(Assist_Templates[0].page, nullptr);
    Enable({0, 2});
    Assist_Templates[0].page = Assist_Page_Building;
    EXPECT_EQ(Assist_Slot_Of_Row(1), 2);
    EXPECT_EQ(Assist_Row_Of_Slot(2), 1);
    EXPECT_EQ(Assist_Row_Of_Slot(1), -1);
}

// ---- The sheet run headless ------------------------------------------------------

// The entries of the template list while the sheet is edited, and the
// pixels of the description's fifth line that are not the panel's colour.
std::vector<std::string> Listed;
int Fifth_Line_X = 0, Fifth_Line_Y = 0;
int Fifth_Line_Ink = -1;
void Look_At_The_List() {
    for (auto& [handle, item] : Items())
        if (item.position == &Assist_List_Position) Listed = item.entries;
    const int x1 = Fifth_Line_X, y1 = Fifth_Line_Y - 10, x2 = x1 + 290, y2 = Fifth_Line_Y + 2;
    std::vector<unsigned char> pixels(pxQSvR(x1, y1, x2, y2));
    pxSvRc(x1, y1, x2, y2, pixels.data());
    Fifth_Line_Ink = 0;
    for (unsigned char p : pixels) Fifth_Line_Ink += p != MENUE_CI;
}

int Probe_Pages = 0;
int Probe_Generations = 0;
void Probe_Page(int, int build) { Probe_Pages += build; }
void Probe_Generate() { ++Probe_Generations; }

class AssistSheet : public EinwPages {
protected:
    void SetUp() override {
        EinwPages::SetUp();
        assist_test::Reset();
        Assist_Reset_Sheet_Centre();
        x0 = NPIXEL_X / 2 - ASSIST_HALF_WIDTH;
        y0 = NPIXEL_Y / 2 - ASSIST_HALF_HEIGHT;
        Probe_Pages = Probe_Generations = 0;
    }
    void TearDown() override {
        Assist_Reset_Sheet_Centre();
        assist_test::Reset();
        EinwPages::TearDown();
    }
    std::string Click(int dx, int dy) const {
        return "click " + std::to_string(x0 + dx) + " " + std::to_string(y0 + dy) + "\n";
    }
    std::string Row(int r) const { return Click(80, 187 + 2 + 16 * r + 8); }
    std::string Next() const { return Click(196 + 18, 371 + 12); }
    std::string Cancel_Choice() const { return Click(44 + 18, 371 + 12); }
    std::string Cancel_Page() const { return Click(23 + 18, 378 + 12); }
    std::string Back() const { return Click(120 + 18, 378 + 12); }
    std::string Done() const { return Click(217 + 18, 378 + 12); }
    // A number field of the question page at content (16, y).
    std::string Field(int y) const { return Click(24 + 16 + 10, 53 + y - 4) + "wait 50\n"; }

    void Run(const std::string& script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "assistent"), 0);
        Assist_Load_Structuring_Sheet();
    }
    int x0 = 0, y0 = 0;
};

TEST_F(AssistSheet, NoShownTemplateShowsNothingAndCreatesNothing) {
    const int size = pxQSvR(x0, y0, x0 + 331, y0 + 420);
    std::vector<unsigned char> before(size), after(size);
    pxSvRc(x0, y0, x0 + 331, y0 + 420, before.data());
    Assist_Building_Answers.permanent = 1;
    Run(Next() + Done());
    pxSvRc(x0, y0, x0 + 331, y0 + 420, after.data());
    EXPECT_EQ(before, after);
    EXPECT_EQ(Einw_Action_List.count, 0);
    EXPECT_EQ(Assist_Chosen_Template, nullptr);
    // Registered all the same.
    EXPECT_NE(Assist_Templates[0].page, nullptr);
}

TEST_F(AssistSheet, TheSecondRowOpensTheSteelPageAndFinishGenerates) {
    Enable({0, 2});
    Assist_Steel_Answers.permanent = 1;
    Assist_Building_Answers.permanent = 5;
    Listed.clear();
    Fifth_Line_X = x0 + 30;
    Fifth_Line_Y = y0 + 273 + 17 + 4 * 15;
    Define_Call_Allways_Function(Look_At_The_List);
    Activate_Call_Allways_Function(1);
    // The building's description has five lines, the steel one four.
    Run("wait 150\n" + Row(1) + "wait 150\n" + Cancel_Choice());
    EXPECT_EQ(Fifth_Line_Ink, 0);
    EXPECT_EQ(Listed, (std::vector<std::string>{"DIN 1055-100 / Eurocode", "Stahlbau nach DIN 18800"}));
    Run("wait 150\n" + Row(0) + "wait 150\n" + Cancel_Choice());
    EXPECT_GT(Fifth_Line_Ink, 0);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(Einw_Action_List.count, 0);

    Run(Row(1) + Next() + Done());
    EXPECT_EQ(Assist_Chosen_Template, &Assist_Templates[2]);
    EXPECT_EQ(Assist_List_Position, 1);
    ASSERT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Einw_Settings.view_norm, 2);
    // The tree was rebuilt with the new objects.
    ASSERT_NE(Einw_Settings.tree, nullptr);
    EXPECT_NE(Einw_Action_List.head->tree_item, nullptr);
    EXPECT_NE(Einw_Loadcase_List.head->tree_item, nullptr);
}

TEST_F(AssistSheet, BackKeepsTheAnswersAndAFinishLaterUsesThem) {
    Enable({0});
    Run(Next() + Field(66) + "type 3\nkey Enter\n" + Back() + Next() + Done());
    EXPECT_EQ(Assist_Building_Answers.permanent, 3.0);
    EXPECT_EQ(Einw_Action_List.count, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 3);
    EXPECT_EQ(Einw_Settings.view_norm, 0);
}

TEST_F(AssistSheet, TheDraggedSheetOpensItsPageAtTheDraggedPlace) {
    Enable({0});
    Assist_Building_Answers.permanent = 1;
    const std::string drag = "press " + std::to_string(x0 + 100) + " " + std::to_string(y0 + 10) + "\nmove " +
                             std::to_string(x0 + 120) + " " + std::to_string(y0 + 30) + "\nrelease " +
                             std::to_string(x0 + 140) + " " + std::to_string(y0 + 40) + "\n";
    const int cx = x0 + ASSIST_HALF_WIDTH, cy = y0 + ASSIST_HALF_HEIGHT;
    x0 += 40;
    y0 += 30;
    Run(drag + Next() + Done());
    EXPECT_EQ(Einw_Action_List.count, 1);
    int x = 0, y = 0;
    Assist_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, cx + 40);
    EXPECT_EQ(y, cy + 30);
}

TEST_F(AssistSheet, CancelOnEitherStepCreatesNothing) {
    Enable({0});
    Assist_Building_Answers.permanent = 2;
    struct Case {
        const char* name;
        std::string script;
    } cases[] = {{"page", Next() + Cancel_Page()},
                 {"choice", Cancel_Choice()},
                 {"back, then cancel", Next() + Back() + Cancel_Choice()},
                 {"escape on the page", Next() + "key Esc\n"},
                 {"script ends", Next()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.script);
        EXPECT_EQ(Einw_Action_List.count + Einw_Loadcase_List.count, 0);
        EXPECT_EQ(Assist_Building_Answers.permanent, 2.0);
    }
}

TEST_F(AssistSheet, NextWithoutATemplateStaysOnTheList) {
    Assist_Templates[8] = {1, "Probe", Probe_Page, Probe_Generate};
    Assist_List_Position = 3;  // no row
    Run(Next() + Next() + Cancel_Choice());
    EXPECT_EQ(Probe_Pages, 0);
    EXPECT_EQ(Assist_Chosen_Template, nullptr);

    Run(Row(0) + Next() + Done());
    EXPECT_EQ(Probe_Pages, 1);
    EXPECT_EQ(Probe_Generations, 1);
    EXPECT_EQ(Assist_Chosen_Template, &Assist_Templates[8]);
    // The previous choice stays when the row is gone; its page opens.
    Assist_List_Position = 4;
    Run(Next() + Cancel_Page());
    EXPECT_EQ(Probe_Pages, 2);
    EXPECT_EQ(Probe_Generations, 1);
}

// ---- Question pages ------------------------------------------------------------------

class AssistPage : public AssistSheet {
protected:
    void SetUp() override {
        AssistSheet::SetUp();
        Define_Prop_Sheet(100, 60, 431, 480, 1, 0, "Seite", 8, 1);
        area = Area_Create(124, 113, 420, 423, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Area_Delete(area);
        Undefine_Prop_Sheet();
        AssistSheet::TearDown();
    }
    // y of the first text item with that text, -1 when none.
    int Text_Y(const char* text) const {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if ((i->kind == AREA_TEXT) && i->text && std::string(i->text) == text) return i->y;
        return -1;
    }
    int Count(int kind) const {
        int n = 0;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next) n += i->kind == kind;
        return n;
    }
    // Marks the first item; a rebuilt page loses the mark.
    void Mark() const { Area_Get(area)->first->value2 = 4711; }
    bool Marked() const { return Area_Get(area)->first && Area_Get(area)->first->value2 == 4711; }
    int area = -1;
};

TEST_F(AssistPage, BuildingLaneRowsAreRebuiltOnlyWhenTheLanesChange) {
    Assist_Page_Building(area, 1);
    EXPECT_EQ(Text_Y("Fahrzeuge bis 160 kN"), 202);
    EXPECT_EQ(Text_Y("Dachlasten"), 223);
    EXPECT_EQ(Text_Y("Imperfektionen"), 220 + 297);
    EXPECT_EQ(Text_Y("- Spur 1"), -1);
    Mark();

    Assist_Building_Answers.permanent = 4;
    Assist_Page_Building(area, 0);
    EXPECT_TRUE(Marked());

    Assist_Building_Answers.lanes_30 = 2;
    Assist_Building_Answers.lanes_160 = 0.5;
    Assist_Page_Building(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Text_Y("- Spur 1"), 202);
    EXPECT_EQ(Text_Y("Fahrzeuge bis 160 kN"), 238);
    const int b = 238 + 36;
    EXPECT_EQ(Text_Y("Dachlasten"), b + 3);
    EXPECT_EQ(Text_Y("Erdbeben"), b + 267);
    EXPECT_EQ(Count(AREA_CHECK_BOX), 3 + 3);

    // Too many lanes show the nine rows there is room for.
    Mark();
    Assist_Building_Answers.lanes_30 = 30;
    Assist_Page_Building(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Text_Y("Fahrzeuge bis 160 kN"), 202 + 9 * 18);
}

TEST_F(AssistPage, ImperfectionsRowOnlyWhenOffered) {
    Einw_Pages.flags = EINW_OPT_NO_IMPERFECTIONS;
    Assist_Page_Building(area, 1);
    EXPECT_EQ(Text_Y("Imperfektionen"), -1);
    EXPECT_EQ(Count(AREA_LINE), 0);
    Area_Clear(area);
    Einw_Pages.flags = 0;
    Einw_Set_View_Norm(0, 0);
    Assist_Page_Steel_DIN18800(area, 1);
    EXPECT_EQ(Text_Y("Imperfektionen"), -1);
    Area_Clear(area);
    Einw_Set_View_Norm(0, 3);
    Assist_Page_Steel_DIN18800(area, 1);
    EXPECT_EQ(Text_Y("Imperfektionen"), 115 + 141);
}

TEST_F(AssistPage, SteelRunwayRows) {
    Assist_Page_Steel_DIN18800(area, 1);
    EXPECT_EQ(Text_Y("Dachlasten"), 115 + 21);
    Mark();
    Assist_Steel_Answers.temperature = 3;
    Assist_Page_Steel_DIN18800(area, 0);
    EXPECT_TRUE(Marked());
    Assist_Steel_Answers.runways = 2.5;
    Assist_Page_Steel_DIN18800(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Text_Y("alternative Stellungen Kranbahn 3"), 133 + 36);
    EXPECT_EQ(Text_Y("Sonderlasten"), 133 + 36 + 111);
}

}  // namespace

namespace {

// The description of a template is drawn in one face, and in that face
// every line ends inside the description panel (content x 5 .. 327) and
// before the sheet's right edge.
TEST(AssistDescription, OneFaceAndEveryLineInsideThePanel) {
    for (int slot : {0, 2}) {
        int count = 0;
        const char* const* lines = Assist_Description_Lines(slot, &count);
        ASSERT_NE(lines, nullptr) << slot;
        ASSERT_GT(count, 3) << slot;
        const int face = Assist_Description_Font(lines, count);
        for (int i = 0; i < count; ++i)
            EXPECT_LE(ASSIST_DESCRIPTION_X + Gui_Text_Width_In_Font(lines[i], face), 2 * ASSIST_HALF_WIDTH - 6)
                << slot << ": " << lines[i];
    }
    int count = -1;
    EXPECT_EQ(Assist_Description_Lines(1, &count), nullptr);
    EXPECT_EQ(count, 0);
}

}  // namespace
