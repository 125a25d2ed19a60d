// Fastener kinds: names in both forms, the group numbering of the fastener
// choice list, approval references by rule set, pictures, screw attribute
// lists and the small fixed tables.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "catalogues/vmkat.h"
#include "code_fixture.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "headless_screen.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

class Fastener_Kinds : public Design_Code {};

TEST_F(Fastener_Kinds, NamesOfEveryKindInBothForms) {
    struct Case {
        int kind;
        const char* specific;
        const char* list;
    };
    const Case cases[] = {
        {-2, "ohne Verbund", "ohne Verbund"},
        {-1, "Klebeverbindung", "Klebeverbindung"},
        {0, "Nagel", "Nagel"},
        {1, "Klammer", "Klammer"},
        {2, "Schraube 1A", "Holzschraube"},
        {7, "Schraube 2C", "Holzschraube"},
        {10, "Schraube 3C", "Holzschraube"},
        {11, "SPAX Senkkopf Teilgewinde", "SPAX Senkkopf Teilgewinde"},
        {15, "ASSY-plus VG Senkfräst.kopf"_cp, "ASSY-plus VG Senkfräst.kopf"_cp},
        {16, "Sondernagel 1A", "Sondernagel"},
        {24, "Sondernagel 3C", "Sondernagel"},
        {25, "Ringdübel A1"_cp, "Ringdübel A1/B1"_cp},
        {26, "Scheibendübel C1"_cp, "Scheibendübel C1/C2"_cp},
        {27, "Scheibendübel C5"_cp, "Scheibendübel C5"_cp},
        {28, "Scheibendübel C10"_cp, "Scheibendübel C10/C11"_cp},
        {29, "Stabdübel"_cp, "Stabdübel"_cp},
        {30, "Bolzen", "Bolzen"},
        {31, "Scheibendübel B1"_cp, "Scheibendübel B1/A1"_cp},
        {32, "Scheibendübel C2"_cp, "Scheibendübel C2/C1"_cp},
        {33, "Scheibendübel C11"_cp, "Scheibendübel C11/C10"_cp},
        {34, "Sondernagel 1D", "Sondernagel"},
        {38, "Sondernagel 2E", "Sondernagel"},
        {42, "Sondernagel 3F", "Sondernagel"},
        {43, "ASSY benutzerdefiniert", "ASSY benutzerdefiniert"},
        {44, "SPAX benutzerdefiniert", "SPAX benutzerdefiniert"},
        {45, "Simpson CNA", "Simpson CNA"},
        {46, "Simpson CSA", "Simpson CSA"},
        {-3, "nicht definiert", "nicht definiert"},
        {47, "nicht definiert", "nicht definiert"},
        {INT_MIN, "nicht definiert", "nicht definiert"},
        {INT_MAX, "nicht definiert", "nicht definiert"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(VmKat_Get_Type_Name(c.kind, 0), c.specific) << c.kind;
        EXPECT_STREQ(VmKat_Get_Type_Name(c.kind, 1), c.list) << c.kind;
        EXPECT_STREQ(VmKat_Get_Type_Name(c.kind, -7), c.list) << "any non-zero form is the list";
    }
    // The special-nail classes run 1A..3C, then 1D..3F, in row order.
    const char* letters = "ABCDEF";
    for (int k = 0; k < 18; ++k) {
        const int kind = k < 9 ? 16 + k : 34 + (k - 9);
        const int row = (k % 9) / 3 + 1;
        const char letter = letters[(k % 3) + (k < 9 ? 0 : 3)];
        char want[32];
        std::snprintf(want, sizeof want, "Sondernagel %d%c", row, letter);
        EXPECT_STREQ(VmKat_Get_Type_Name(kind, 0), want);
    }
}

TEST_F(Fastener_Kinds, HandedOutNamesStayValidAndUnchanged) {
    // Lists keep the returned pointers as their texts.
    const char* list2 = VmKat_Get_Type_Name(2, 1);
    const char* specific2 = VmKat_Get_Type_Name(2, 0);
    for (int kind = -5; kind <= 50; ++kind) {
        VmKat_Get_Type_Name(kind, 0);
        VmKat_Get_Type_Name(kind, 1);
    }
    EXPECT_STREQ(list2, "Holzschraube");
    EXPECT_STREQ(specific2, "Schraube 1A");
    EXPECT_NE(list2, specific2);
    // Different kinds never share a text.
    std::set<const void*> seen;
    for (int kind = -2; kind <= 46; ++kind) EXPECT_TRUE(seen.insert(VmKat_Get_Type_Name(kind, 0)).second);
}

TEST_F(Fastener_Kinds, GroupsAndKindsMapBothWays) {
    int groups[VMKAT_GROUP_COUNT];
    for (int i = 0; i < VMKAT_GROUP_COUNT; ++i) groups[i] = i;
    struct Case {
        int group, row, letter, kind;
    };
    const Case cases[] = {
        {0, 0, 0, -2},  {1, 0, 0, -1},  {2, 0, 0, 0},   {3, 0, 0, 1},
        {4, 0, 0, 2},   {4, 1, 2, 7},   {4, 2, 2, 10},  {4, 3, 0, -1},  {4, 0, 3, -1},
        {4, -1, 0, -1}, {5, 0, 0, 11},  {9, 0, 0, 15},
        {10, 0, 0, 16}, {10, 2, 2, 24}, {10, 1, 3, 34}, {10, 0, 3, -1}, {10, 3, 5, 42},
        {10, 2, 4, 38}, {10, 3, 2, -1}, {10, 1, 6, -1}, {10, 4, 3, -1},
        {11, 0, 0, 25}, {19, 0, 0, 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VmKat_Kind_From_Choice(c.group, c.row, c.letter, groups), c.kind)
            << "group " << c.group << " row " << c.row << " letter " << c.letter;

    // The position selects the group code of the caller's list.
    const int shuffled[3] = {10, 4, 0};
    EXPECT_EQ(VmKat_Kind_From_Choice(0, 1, 3, shuffled), 34);
    EXPECT_EQ(VmKat_Kind_From_Choice(1, 1, 1, shuffled), 6);
    EXPECT_EQ(VmKat_Kind_From_Choice(2, 0, 0, shuffled), -2);
    const int odd_groups[2] = {20, -1};
    EXPECT_EQ(VmKat_Kind_From_Choice(0, 0, 0, odd_groups), -1);
    EXPECT_EQ(VmKat_Kind_From_Choice(1, 0, 0, odd_groups), -1);

    // Every kind with a group comes back through the group with its selectors.
    for (int kind = -10; kind <= 60; ++kind) {
        int row = -77, letter = -77;
        const int group = VmKat_Choice_From_Kind(kind, &row, &letter);
        const bool has_group = kind >= -2 && kind <= 42;
        if (!has_group) {
            EXPECT_EQ(group, -1) << kind;
            EXPECT_EQ(row, -77);
            continue;
        }
        ASSERT_GE(group, 0) << kind;
        const bool selectors = (kind >= 2 && kind <= 10) || (kind >= 16 && kind <= 24) || kind >= 34;
        if (!selectors) {
            EXPECT_EQ(row, -77) << "selectors written for kind " << kind;
            row = letter = 0;
        }
        EXPECT_EQ(VmKat_Kind_From_Choice(group, row, letter, groups), kind);
    }
    int row = 0, letter = 0;
    EXPECT_EQ(VmKat_Choice_From_Kind(34, &row, &letter), 10);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(letter, 3);
    EXPECT_EQ(VmKat_Choice_From_Kind(7, nullptr, nullptr), 4);
}

TEST_F(Fastener_Kinds, ApprovalSuffixFollowsTheRulesInForce) {
    struct Case {
        int kind;
        const char* en;
        const char* din;
    };
    const Case cases[] = {
        {11, ", ABZ-9.1-449", ", ABZ-9.1-449"}, {12, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {13, ", ETA-12/0114", ", ABZ-9.1-519"}, {14, ", ETA-11/0190", ", Z-9.1-614"},
        {15, ", ETA-11/0190", ", Z-9.1-614"},   {45, ", ETA-04/0013", ""},
        {46, ", ETA-04/0013", ""},               {0, "", ""},
        {2, "", ""},                             {43, "", ""},
        {44, "", ""},                            {-1, "", ""},
        {47, "", ""},                            {INT_MIN, "", ""},
    };
    for (const Case& c : cases) {
        Use_En();
        EXPECT_STREQ(VmKat_Get_Approval_Suffix(c.kind), c.en) << c.kind;
        Use_Din();
        EXPECT_STREQ(VmKat_Get_Approval_Suffix(c.kind), c.din) << c.kind;
    }
}

TEST_F(Fastener_Kinds, SmallTables) {
    struct Head {
        int head;
        double d;
        double want;
    };
    const Head heads[] = {
        {4, 3.52, 7.8}, {4, 3.0, 7.8},  {0, 2.9, 5.9},   {10, 3.6, 5.25}, {5, 3.5, -1},
        {3, 3.1, 4.9},  {4, 4.0, -20},  {4, 3.25, -20},  {4, 2.85, -20},  {11, 3.0, -10},
        {-1, 3.5, -10}, {11, 4.0, -20}, {4, NAN, -20},   {4, INFINITY, -20},
    };
    for (const Head& h : heads)
        EXPECT_DOUBLE_EQ(VmKat_Get_Small_Screw_Head_Diameter(h.head, h.d), h.want)
            << "head " << h.head << " d " << h.d;

    const double thickness[] = {0, 10, 12.5, 15, 18, 25, 0};
    for (int i = -1; i <= 5; ++i) EXPECT_DOUBLE_EQ(Mat_Get_Fermacell_Thickness(i), thickness[i + 1]);

    const double code_values[] = {0, 40, 60, 40, 0};
    for (int c = -1; c <= 3; ++c) EXPECT_DOUBLE_EQ(VmKat_Code_Value(c), code_values[c + 1]);

    const int pairs[][2] = {{25, 31}, {26, 32}, {28, 33}};
    for (const auto& p : pairs) {
        EXPECT_EQ(VmKat_Partner_Connector_Kind(p[0]), p[1]);
        EXPECT_EQ(VmKat_Base_Connector_Kind(p[1]), p[0]);
        EXPECT_EQ(VmKat_Base_Connector_Kind(p[0]), p[0]);
        EXPECT_EQ(VmKat_Partner_Connector_Kind(p[1]), p[1]);
    }
    for (int kind : {27, 29, 30, 0, -2, 99})
        EXPECT_EQ(VmKat_Partner_Connector_Kind(kind), kind);
}

TEST_F(Fastener_Kinds, ScrewAttributeListsHaveATextForEveryCode) {
    struct Set {
        Area_Choice_Entry* (*list)();
        const char* (*name)(int);
        int count;
        const char* first;
        const char* last;
    };
    const Set sets[] = {
        {VmKat_Get_Head_List_A, VmKat_Head_Name_A, VMKAT_HEADS_A, "Senkkopf", "Top Head Kopf"},
        {VmKat_Get_Thread_List_A, VmKat_Thread_Name_A, VMKAT_THREADS_A, "Teilgewinde", "Doppelgewinde"},
        {VmKat_Get_Tip_List_A, VmKat_Tip_Name_A, VMKAT_TIPS_A, "Spitzengewinde",
         "Plus Bohrspitze Spitzenform"},
        {VmKat_Get_Head_List_B, VmKat_Head_Name_B, VMKAT_HEADS_B, "Tellerkopf", "Zierkopf"},
        {VmKat_Get_Thread_List_B, VmKat_Thread_Name_B, VMKAT_THREADS_B, "Teilgewinde", "Vollgewinde"},
        {VmKat_Get_Tip_List_B, VmKat_Tip_Name_B, VMKAT_TIPS_B, "Normalspitze", "4CUT-Spitze"},
    };
    for (const Set& s : sets) {
        const Area_Choice_Entry* list = s.list();
        for (int i = 0; i < s.count; ++i) {
            ASSERT_NE(list[i].text, nullptr);
            EXPECT_STREQ(list[i].text, s.name(i));
            EXPECT_EQ(list[i].colour, 0);
        }
        EXPECT_STREQ(list[0].text, s.first);
        EXPECT_STREQ(list[s.count - 1].text, s.last);
        EXPECT_EQ(s.name(-1), nullptr);
        EXPECT_EQ(s.name(s.count), nullptr);
    }
    EXPECT_TRUE(VmKat_Screw_Lists_A_Done);
    EXPECT_TRUE(VmKat_Screw_Lists_B_Done);
    EXPECT_STREQ(VmKat_Head_Name_B(5), "Rückwandkopf"_cp);

    const Area_Choice_Entry* da = VmKat_Get_Diameter_List_A();
    const Area_Choice_Entry* db = VmKat_Get_Diameter_List_B();
    EXPECT_STREQ(da[0].text, "3.0");
    EXPECT_STREQ(da[VMKAT_DIAMETERS_A - 1].text, "12.0");
    EXPECT_STREQ(db[0].text, "2.0");
    EXPECT_STREQ(db[VMKAT_DIAMETERS_B - 1].text, "12.0");
    for (int i = 0; i < VMKAT_DIAMETERS_A; ++i) EXPECT_EQ(da[i].colour, BLACK_CI);
    for (int i = 0; i < VMKAT_DIAMETERS_B; ++i) EXPECT_EQ(db[i].colour, BLACK_CI);
}

}  // namespace

namespace {

// Odd kinds, positions, selectors and codes: the stated sentinels, never a
// read outside a table.
TEST_F(Fastener_Kinds, OddArgumentsGiveTheSentinels) {
    int groups[VMKAT_GROUP_COUNT];
    for (int i = 0; i < VMKAT_GROUP_COUNT; ++i) groups[i] = i;
    const int odd[] = {INT_MIN, -1000, -3, -1, 20, 47, 1000, INT_MAX};
    for (int v : odd) {
        EXPECT_EQ(VmKat_Kind_From_Choice(v, 0, 0, groups), -1) << "position " << v;
        EXPECT_EQ(VmKat_Kind_From_Choice(4, v, 0, groups), -1);
        EXPECT_EQ(VmKat_Kind_From_Choice(10, 1, v, groups), -1);
        EXPECT_EQ(VmKat_Kind_From_Choice(0, 0, 0, nullptr), -1);
        if (v < -2 || v > 46) {
            int row = 5, letter = 5;
            EXPECT_EQ(VmKat_Choice_From_Kind(v, &row, &letter), -1);
            EXPECT_EQ(row, 5);
            EXPECT_STREQ(VmKat_Get_Type_Name(v, 0), "nicht definiert");
            EXPECT_STREQ(VmKat_Get_Approval_Suffix(v), "");
        }
        EXPECT_EQ(VmKat_Head_Name_A(v), nullptr);
        EXPECT_EQ(VmKat_Thread_Name_B(v), nullptr);
        EXPECT_DOUBLE_EQ(VmKat_Get_Small_Screw_Head_Diameter(v, 3.0), -10.0);
        EXPECT_DOUBLE_EQ(Mat_Get_Fermacell_Thickness(v), 0.0);
        EXPECT_DOUBLE_EQ(VmKat_Code_Value(v), 0.0);
    }
}

}  // namespace
