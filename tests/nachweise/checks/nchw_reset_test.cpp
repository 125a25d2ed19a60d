// The reset of the whole checks library: every value a host, a sheet or a
// run changes is back at its program-start value afterwards, and what the
// library allocated is freed (the sanitizer build sees a leak otherwise).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_dialog.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/lkom_panes.h"
#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_file.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/checks/nchw_reset.h"
#include "nachweise/checks/nchw_selection.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_views.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace {

// One value: how a session changes it and whether it is at its
// program-start value (as the headers name it).
struct Value_Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> at_start;
};

TEST(ChecksLibraryReset, EveryValueReturnsToItsProgramStart) {
    const std::vector<Value_Case> cases = {
        {"catalogue name", [] { Nchw_Set_Def_File_Name("anders.def"); },
         [] { return std::strcmp(Nchw_Def_File_Name, "nachweis.def") == 0; }},
        {"factor file name", [] { std::strcpy(Nchw_Val_File_Name, "anders.val"); },
         [] { return std::strcmp(Nchw_Val_File_Name, "nachweis.val") == 0; }},
        {"help key", [] { std::strcpy(Nchw_Help_Key, "ANDERS"); },
         [] { return std::strcmp(Nchw_Help_Key, "XNCHW_GLOBAL") == 0; }},
        {"collective limit", [] { Nchw_Lkom_Limit = 12; }, [] { return Nchw_Lkom_Limit == -1; }},
        {"print parts", [] { Nchw_Print_Rules = 0; }, [] { return Nchw_Print_Rules == 1; }},
        {"sheet buttons", [] { Nchw_Get_Host_Values().sheet_button_count = 2; }, [] { return Nchw_Get_Host_Values().sheet_button_count == 0; }},
        {"most collectives", [] { Lkom_Max_Collectives = 5; }, [] { return Lkom_Max_Collectives == 3000; }},
        {"rule limit", [] { Lkom_Rule_Limit = 0; }, [] { return Lkom_Rule_Limit == 3000; }},
        {"immediate limit", [] { Lkom_Immediate_Limit = 1; }, [] { return Lkom_Immediate_Limit == 100; }},
        {"default main combinations", [] { Lkom_Default_Main_Combinations = 0; },
         [] { return Lkom_Default_Main_Combinations == 1; }},
        {"loaded rule's factor basis", [] { Lkom_Factor_Basis = 0; }, [] { return Lkom_Factor_Basis == 1; }},
        {"pane state", [] { Lkom_Panes[4].state_setting = 1; },
         [] { return Lkom_Panes[4].state_setting == 3 && std::strcmp(Lkom_Panes[4].label, "Gruppierung 5") == 0; }},
        {"first visible pane", [] { Lkom_First_Visible_Pane = 3; }, [] { return Lkom_First_Visible_Pane == 0; }},
        {"calculation mode of the walk", [] { Lkom_Calc_Mode = 2; }, [] { return Lkom_Calc_Mode == 0; }},
        {"keep existing collectives", [] { Lkom_Keep_Existing = 0; }, [] { return Lkom_Keep_Existing == 1; }},
        {"stored rules allowed", [] { Lkom_Get_Dialog_Choices().stored_rules_allowed = 0; },
         [] { return Lkom_Get_Dialog_Choices().stored_rules_allowed == 1; }},
        {"progress place", [] { Lkom_Progress_X = 40; }, [] { return Lkom_Progress_X == -1; }},
        {"speed of the last run", [] { Lkom_Generation_Results_Data.combination_rate = 1e12; },
         [] { return Lkom_Combination_Rate() == 1e6; }},
        {"page delete permission", [] { Nchw_Get_Page_Config().page_delete_permission[0] = 1; },
         [] { return Nchw_Get_Page_Config().page_delete_permission[0] == 0 && Nchw_Get_Page_Config().page_delete_permission[4] == 1; }},
        {"column mode", [] { Nchw_Get_Page_View().lkom_column_mode = 2; }, [] { return Nchw_Get_Page_View().lkom_column_mode == 0; }},
        {"selected numbers", [] { Nchw_Selected_Numbers.lkom = 7; },
         [] { return Nchw_Selected_Numbers.check == -1 && Nchw_Selected_Numbers.lkom == -1; }},
        {"mark colours", [] { Nchw_Init_Mark_Colours_Blue(); }, [] { return Nchw_Get_Tree_Colours().mark_blue[1] == -1; }},
        {"list rows per column", [] { Nchw_List_Rows_Per_Column = 99999; },
         [] { return Nchw_List_Rows_Per_Column == 14; }},
        {"object kind", [] { Nchw_Object_Kind = 4; }, [] { return Nchw_Object_Kind == 0; }},
        {"snow of the North German Plain", [] { Nchw_NdT_Mode = 1; }, [] { return Nchw_NdT_Mode == 0; }},
        {"timber extra switch", [] { Nchw_Timber_Extra_Switch = 0; }, [] { return Nchw_Timber_Extra_Switch == 1; }},
        {"quiet factor warnings", [] { Nchw_Quiet_Factor_Warnings = 1; },
         [] { return Nchw_Quiet_Factor_Warnings == 0; }},
        {"info panel", [] { Nchw_Info_Panel.x1 = 0; }, [] { return Nchw_Info_Panel.x1 == 442; }},
        {"sheet place", [] { Nchw_Sheet_Places_Data.objects = {true, 300, 200}; },
         [] { return !Nchw_Sheet_Places_Data.objects.known; }},
        {"generation sheet place", [] { Nchw_Sheet_Places_Data.generation = {false, 300, 200}; },
         [] { return Nchw_Sheet_Places_Data.generation.x == -1; }},
    };
    for (const Value_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nchw_Reset_Library();
        EXPECT_TRUE(c.at_start()) << "not at its start before";
        c.change();
        EXPECT_FALSE(c.at_start()) << "the change changes nothing";
        Nchw_Reset_Library();
        EXPECT_TRUE(c.at_start());
    }
}

// What a session allocated: the grouping lists of a loaded rule, the host's
// objects and the generation's tree; all gone after the reset.
TEST(ChecksLibraryReset, WhatTheLibraryHoldsIsFreed) {
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "G", 1, 0, 0, 0, 0);
    Nchw_Reset_Loadcase_Table(2);
    Nchw_Add_Loadcase_Item(1, "LF 1", 0, 0);
    Nchw_Add_Loadcase_Item(2, "LF 2", 0, 0);
    const Nchw_Genrule rule{};
    Lkom_Load_Genrule_Settings(&rule);
    Lkom_Prepare_Item_Arrays();
    ASSERT_EQ(Lkom_List_Capacity(), 3);
    ASSERT_NE(Lkom_Loadcase_Rows, nullptr);
    Nchw_Reset_Host_Objects(0, 4);
    Nchw_Add_Host_Object(0, 1, "Stab");
    LKOM_RBTree = Lkom_Create_Tree();
    ASSERT_NE(LKOM_RBTree, nullptr);

    Nchw_Reset_Library();
    EXPECT_EQ(Lkom_List_Capacity(), 0);
    EXPECT_EQ(Lkom_Ungrouped_List, nullptr);
    EXPECT_EQ(Lkom_Loadcase_Rows, nullptr);
    EXPECT_EQ(Lkom_Get_Loaded_Rule().loadcase_row_count, 0);
    EXPECT_EQ(Nchw_Host_Object_Tables[0].rows, nullptr);
    EXPECT_EQ(Nchw_Object_Exists(1, 0), 0);
    EXPECT_EQ(LKOM_RBTree, nullptr);
    Nchw_Reset_Loadcase_Table(0);
    Nchw_Reset_Action_Table(0);
}

}  // namespace
