// Item tables of the actions hand-over: adding rows with their labels and
// widths, limits of the tables, the finds, and the numbering of alternative
// groups through nested folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/fontcodes.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "kit/state.h"
#include "platform/host.h"
#include "platform/rfont.h"

namespace {

using ItemTables = NchwLibrary;

struct Folder {
    const char* name;
    int parent;    // own index of the parent, -1 none
    int category;  // 0 additive, 1 alternative, 101.. bridge
    int own;       // own index
};

struct Loadcase {
    int number;
    int group_code;  // 0, 1..10, or -1 - own index of the folder
};

// Hands over one action (kind 2), the folders and the load cases in the
// order of the actions library, without numbering.
void Hand_Over(const std::vector<Folder>& folders, const std::vector<Loadcase>& loadcases) {
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Wind", 2, 6, 0, 3, 0);
    Nchw_Reset_Folder_Table(static_cast<int>(folders.size()));
    for (const Folder& f : folders) Nchw_Add_Folder_Item(f.name, 0, f.parent, f.category, f.own);
    Nchw_Reset_Loadcase_Table(static_cast<int>(loadcases.size()));
    for (const Loadcase& l : loadcases) Nchw_Add_Loadcase_Item(l.number, "LF", 0, l.group_code);
    Nchw_Reset_Imperfection_Table(0);
}

Nchw_Folder_Item* Folder_Named(const char* name) {
    for (int i = 0; i < Nchw_Folder_Table.count; ++i)
        if (std::strcmp(Nchw_Folder_Table.rows[i].name, name) == 0) return &Nchw_Folder_Table.rows[i];
    ADD_FAILURE() << "no folder " << name;
    return nullptr;
}

int Group_Of_Loadcase(int number) {
    Nchw_Loadcase_Item* lc = Nchw_Find_Loadcase_Item(number);
    EXPECT_NE(lc, nullptr) << number;
    return lc ? lc->group : -999;
}

int Current_Width(const char* text) {
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Standard_Width(const char* text) {
    Pop_RFont(FONT_STANDARD);
    const int w = Current_Width(text);
    Push_RFont();
    return w;
}

// ---- Numbering of the alternative groups --------------------------------------

TEST_F(ItemTables, LoadCaseOfFolderZeroGetsTheFirstGroupNumber) {
    Hand_Over({{"Verkehr", -1, 1, 0}}, {{5, -1}});
    Nchw_Loadcase_Item* lc = Nchw_Find_Loadcase_Item(5);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->folder_row, &Nchw_Folder_Table.rows[0]);
    EXPECT_EQ(lc->group, 0);  // until the numbering
    Nchw_Number_Alternative_Groups();
    EXPECT_EQ(lc->group, 11);
    EXPECT_EQ(Nchw_Highest_Group, 11);
    EXPECT_EQ(Nchw_Folder_Table.rows[0].group, 0);  // no parent
}

TEST_F(ItemTables, NumberingThroughFolderTrees) {
    struct Expect_Folder {
        const char* name;
        int group;
        const char* parent;  // name of the parent row, or none
    };
    struct Expect_Loadcase {
        int number, group;
    };
    struct Case {
        const char* title;
        std::vector<Folder> folders;
        std::vector<Loadcase> loadcases;
        int highest;
        std::vector<Expect_Folder> folder_groups;
        std::vector<Expect_Loadcase> loadcase_groups;
    } cases[] = {
        {"additive, alternative, alternative; a sub-folder of the second",
         {{"add", -1, 0, 0}, {"alt1", -1, 1, 1}, {"alt2", -1, 1, 2}, {"sub", 2, 0, 3}},
         {{1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, 0}, {6, 3}},
         12,
         {{"add", 0, nullptr}, {"alt1", 0, nullptr}, {"alt2", 0, nullptr}, {"sub", 12, "alt2"}},
         {{1, 0}, {2, 11}, {3, 12}, {4, 0}, {5, 0}, {6, 3}}},
        {"Q parent of P, R inside P; R after P",
         {{"P", 1, 1, 0}, {"Q", -1, 1, 1}, {"R", 0, 0, 2}},
         {{1, -1}, {2, -3}, {3, -2}},
         12,
         {{"P", 12, "Q"}, {"Q", 0, nullptr}, {"R", 11, "P"}},
         {{1, 11}, {2, 0}, {3, 12}}},
        {"Q parent of P, R inside P; R before P",
         {{"R", 0, 0, 2}, {"P", 1, 1, 0}, {"Q", -1, 1, 1}},
         {{1, -1}, {2, -3}, {3, -2}},
         12,
         {{"P", 12, "Q"}, {"Q", 0, nullptr}, {"R", 11, "P"}},
         {{1, 11}, {2, 0}, {3, 12}}},
        {"bridge categories: 116 acts together, 118 one at a time",
         {{"c116", -1, 116, 0}, {"c118", -1, 118, 1}},
         {{1, -1}, {2, -2}},
         11,
         {{"c116", 0, nullptr}, {"c118", 0, nullptr}},
         {{1, 0}, {2, 11}}},
        {"only additive folders", {{"a", -1, 0, 0}, {"b", 0, 0, 1}}, {{1, -2}}, 10,
         {{"a", 0, nullptr}, {"b", 0, "a"}}, {{1, 0}}},
        {"no folder at all", {}, {{1, 0}, {2, 4}}, 10, {}, {{1, 0}, {2, 4}}},
        {"a folder is never its own parent", {{"self", 0, 1, 0}}, {{1, -1}}, 11,
         {{"self", 0, nullptr}}, {{1, 11}}},
        {"a parent index that no folder has", {{"lost", 7, 1, 0}}, {{1, -1}}, 11,
         {{"lost", 0, nullptr}}, {{1, 11}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        Nchw_Highest_Group = -1;
        Hand_Over(k.folders, k.loadcases);
        Nchw_Number_Alternative_Groups();
        EXPECT_EQ(Nchw_Highest_Group, k.highest);
        for (const Expect_Folder& e : k.folder_groups) {
            Nchw_Folder_Item* f = Folder_Named(e.name);
            if (!f) continue;
            EXPECT_EQ(f->group, e.group) << e.name;
            EXPECT_EQ(f->parent, e.group) << e.name;
            EXPECT_EQ(f->parent_row, e.parent ? Folder_Named(e.parent) : nullptr) << e.name;
        }
        for (const Expect_Loadcase& e : k.loadcase_groups)
            EXPECT_EQ(Group_Of_Loadcase(e.number), e.group) << "load case " << e.number;
    }
}

// ---- Rows, labels and widths -----------------------------------------------------

TEST_F(ItemTables, VariableActionsAreThoseOfKindAboveOne) {
    struct Case {
        int kind, adds;
    } cases[] = {{1, 0}, {2, 1}, {5, 1}, {99, 1}, {100, 1}};
    int expected = 0;
    Nchw_Reset_Action_Table(10);
    EXPECT_EQ(Nchw_Variable_Action_Count, 0);
    for (const Case& k : cases) {
        Nchw_Add_Action_Item(k.kind, "Einwirkung", k.kind, 0, 0, 0, 0);
        expected += k.adds;
        EXPECT_EQ(Nchw_Variable_Action_Count, expected) << "kind " << k.kind;
    }
    // The reset starts the count again.
    Nchw_Reset_Action_Table(10);
    EXPECT_EQ(Nchw_Variable_Action_Count, 0);
}

TEST_F(ItemTables, ActionRowFields) {
    Nchw_Reset_Action_Table(3);
    Nchw_Add_Action_Item(4, "  Schnee  ", 2, 6, 1, 3, 1);
    Nchw_Add_Action_Item(9, "Eigengewicht", 1, 0, 0, 0, 0);
    Nchw_Action_Item* a = Nchw_Find_Action_Item(9);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->index, 1);
    EXPECT_STREQ(a->label, "9: Eigengewicht");
    Nchw_Action_Item* s = Nchw_Find_Action_Item(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->index, 0);
    EXPECT_STREQ(s->label, "4: Schnee");
    EXPECT_EQ(s->selected, 0);
    EXPECT_EQ(s->kind, 2);
    EXPECT_EQ(s->psi_index, 6);
    EXPECT_EQ(s->fatigue, 1);
    EXPECT_EQ(s->duration_class, 3);
    EXPECT_EQ(s->duration_auto, 1);
}

TEST_F(ItemTables, LabelsAreCutToTheirFields) {
    const std::string forty(40, 'x');
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(12, forty.c_str(), 1, 0, 0, 0, 0);
    Nchw_Reset_Folder_Table(1);
    Nchw_Add_Folder_Item(forty.c_str(), 0, -1, 0, 0);
    Nchw_Reset_Loadcase_Table(1);
    Nchw_Add_Loadcase_Item(3, forty.c_str(), 0, 0);
    Nchw_Reset_Imperfection_Table(1);
    Nchw_Add_Imperfection_Item(7, forty.c_str());

    const char* labels[] = {Nchw_Action_Table.rows[0].label, Nchw_Folder_Table.rows[0].name,
                            Nchw_Loadcase_Table.rows[0].label, Nchw_Imperfection_Table.rows[0].label};
    const char* starts[] = {"12: xxx", "xxxx", "3: xxx", "-7: xxx"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::strlen(labels[i]), 30u) << labels[i];
        EXPECT_EQ(std::string(labels[i]).rfind(starts[i], 0), 0u) << labels[i];
    }
    // A null name counts as empty.
    Nchw_Reset_Imperfection_Table(1);
    Nchw_Add_Imperfection_Item(3, nullptr);
    EXPECT_STREQ(Nchw_Imperfection_Table.rows[0].label, "-3: ");
}

TEST_F(ItemTables, LoadCaseRowsStartUnfavourableAndUnselected) {
    Hand_Over({{"f", -1, 0, 4}}, {{1, -5}, {2, 7}});
    Nchw_Loadcase_Item* in_folder = Nchw_Find_Loadcase_Item(1);
    Nchw_Loadcase_Item* lettered = Nchw_Find_Loadcase_Item(2);
    ASSERT_NE(in_folder, nullptr);
    ASSERT_NE(lettered, nullptr);
    EXPECT_EQ(in_folder->folder_row, &Nchw_Folder_Table.rows[0]);  // code -5 is own index 4
    EXPECT_EQ(in_folder->action_row, &Nchw_Action_Table.rows[0]);
    EXPECT_EQ(lettered->folder_row, nullptr);
    EXPECT_EQ(lettered->group, 7);
    for (Nchw_Loadcase_Item* lc : {in_folder, lettered}) {
        EXPECT_EQ(lc->selected, 0);
        EXPECT_EQ(lc->unfavourable, 1);
    }
    EXPECT_EQ(Nchw_Folder_Table.rows[0].action_row, &Nchw_Action_Table.rows[0]);
}

TEST_F(ItemTables, RowsThatDoNotFitAreDropped) {
    // Capacity 0: every add is ignored and the finds give none.
    Nchw_Reset_Action_Table(0);
    Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
    Nchw_Reset_Loadcase_Table(0);
    Nchw_Reset_Imperfection_Table(0);
    Nchw_Add_Imperfection_Item(1, "Schiefstellung");
    EXPECT_EQ(Nchw_Action_Table.count, 0);
    EXPECT_EQ(Nchw_Imperfection_Table.count, 0);
    EXPECT_EQ(Nchw_Find_Action_Item(1), nullptr);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(1), nullptr);
    EXPECT_EQ(Nchw_Find_Imperfection_Item(1), nullptr);

    // A full table drops the row; an action index out of range drops a folder
    // or a load case, so that load cases of a dropped folder find none.
    Nchw_Reset_Action_Table(2);
    for (int n = 1; n <= 3; ++n) Nchw_Add_Action_Item(n, "A", 1, 0, 0, 0, 0);
    EXPECT_EQ(Nchw_Action_Table.count, 2);
    EXPECT_EQ(Nchw_Find_Action_Item(3), nullptr);
    Nchw_Reset_Folder_Table(4);
    Nchw_Add_Folder_Item("ohne Einwirkung", -1, -1, 1, 0);
    Nchw_Add_Folder_Item("ohne Einwirkung", 2, -1, 1, 1);
    Nchw_Add_Folder_Item("gut", 1, -1, 1, 2);
    EXPECT_EQ(Nchw_Folder_Table.count, 1);
    Nchw_Reset_Loadcase_Table(4);
    Nchw_Add_Loadcase_Item(1, "LF", 0, -1);  // folder 0 was dropped
    Nchw_Add_Loadcase_Item(2, "LF", 5, 0);   // no such action row
    Nchw_Add_Loadcase_Item(3, "LF", 1, -3);
    EXPECT_EQ(Nchw_Loadcase_Table.count, 2);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(1)->folder_row, nullptr);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(2), nullptr);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(3)->folder_row, &Nchw_Folder_Table.rows[0]);
}

TEST_F(ItemTables, FailedAllocationLeavesAnEmptyTable) {
    Nchw_Fail_Next_Allocations(1);
    Nchw_Reset_Loadcase_Table(5);
    EXPECT_EQ(Nchw_Loadcase_Table.rows, nullptr);
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
    Nchw_Add_Loadcase_Item(1, "LF", 0, 0);
    EXPECT_EQ(Nchw_Loadcase_Table.count, 0);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(1), nullptr);
}

TEST_F(ItemTables, FindsGiveTheFirstRowOfANumber) {
    Nchw_Reset_Imperfection_Table(3);
    Nchw_Add_Imperfection_Item(2, "erste");
    Nchw_Add_Imperfection_Item(2, "zweite");
    Nchw_Imperfection_Item* i = Nchw_Find_Imperfection_Item(2);
    ASSERT_NE(i, nullptr);
    EXPECT_STREQ(i->label, "-2: erste");
    EXPECT_EQ(Nchw_Find_Imperfection_Item(-2), nullptr);
}

TEST_F(ItemTables, KeptWidthIsTheWidestLabelInTheStandardFont) {
    // The screen's measure in the host's record, as the program's start-up
    // puts the actions' screen's there.
    Host_Services services = Kit_Host_Services();
    services.label_width_standard = Standard_Width;
    services.label_width_current = Current_Width;
    const Kit_Host_Scope scope(services);
    Pop_RFont(FONT_TITLE);  // a caller's font must not change the measure
    Nchw_Reset_Action_Table(3);
    Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
    Nchw_Add_Action_Item(2, "Nutzlast Kategorie A", 2, 0, 0, 0, 0);
    Nchw_Add_Action_Item(3, "W", 2, 0, 0, 0, 0);
    EXPECT_EQ(Wt_Current_Font(), FONT_TITLE);
    Push_RFont();
    const int wide = Standard_Width("2: Nutzlast Kategorie A");
    EXPECT_GT(wide, Standard_Width("1: G"));
    EXPECT_EQ(Nchw_Action_Label_Width, wide);

    Nchw_Reset_Folder_Table(1);
    Nchw_Add_Folder_Item("Verkehr", 0, -1, 1, 0);
    EXPECT_EQ(Nchw_Folder_Label_Width, Standard_Width("Verkehr"));

    // Load cases and imperfections share a width; the imperfection reset
    // raises it to the heading "Imperfektionen" and keeps the load cases'.
    Nchw_Reset_Loadcase_Table(2);
    Nchw_Add_Loadcase_Item(1, "G", 0, 0);
    const int short_lc = Standard_Width("1: G");
    EXPECT_EQ(Nchw_Loadcase_Label_Width, short_lc);
    Nchw_Reset_Imperfection_Table(0);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, short_lc);
    // The heading is measured in the font the caller has selected.
    Pop_RFont(FONT_TITLE);
    Nchw_Reset_Imperfection_Table(2);
    int x1, y1, x2, y2;
    pxQTxX("Imperfektionen", -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    const int heading = x2 - x1;
    ASSERT_NE(heading, Standard_Width("Imperfektionen"));
    EXPECT_EQ(Nchw_Loadcase_Label_Width, std::max(short_lc, heading));
    Nchw_Add_Imperfection_Item(1, "Vorverformung Stabzug");
    EXPECT_EQ(Nchw_Loadcase_Label_Width, Standard_Width("-1: Vorverformung Stabzug"));
    // The next load-case reset clears it.
    Nchw_Reset_Loadcase_Table(1);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, 0);
}

// Without a screen's measure the tables measure nothing: every width stays
// 0, the heading included, and the rows are kept as with one.
TEST_F(ItemTables, WithoutAMeasureEveryWidthStaysZero) {
    Kit_Reset_Host_Services();  // a host that measures nothing
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Nutzlast Kategorie A", 2, 0, 0, 0, 0);
    Nchw_Reset_Folder_Table(1);
    Nchw_Add_Folder_Item("Verkehr", 0, -1, 1, 0);
    Nchw_Reset_Loadcase_Table(1);
    Nchw_Add_Loadcase_Item(1, "G", 0, 0);
    Nchw_Reset_Imperfection_Table(1);
    Nchw_Add_Imperfection_Item(1, "Vorverformung Stabzug");
    EXPECT_EQ(Nchw_Action_Label_Width, 0);
    EXPECT_EQ(Nchw_Folder_Label_Width, 0);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, 0);
    EXPECT_STREQ(Nchw_Action_Table.rows[0].label, "1: Nutzlast Kategorie A");
    EXPECT_STREQ(Nchw_Imperfection_Table.rows[0].label, "-1: Vorverformung Stabzug");
    // A host with the one measure and not the other measures 0 there.
    Host_Services half;
    half.label_width_standard = Standard_Width;
    const Kit_Host_Scope scope(half);
    Nchw_Reset_Loadcase_Table(1);
    Nchw_Reset_Imperfection_Table(1);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, 0);
}

}  // namespace
