// The reset of the whole actions library: after a session that changed every
// kind of state the library keeps, Einw_Reset_Library leaves it as a fresh
// process starts, each value as the library documents its start.
#include <gtest/gtest.h>

#include <cstring>

#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_reset.h"
#include "nachweise/actions/einw_schemes.h"
#include "nachweise/actions/einw_texts.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_tree_event.h"

namespace {

// Changes every piece of state the reset is to put back.
void Use_The_Library() {
    Einw_Action* a = Einw_New_Action();
    ASSERT_NE(a, nullptr);
    a->id = Einw_Issue_Action_Id();
    Einw_Loadcase* l = Einw_New_Loadcase();
    ASSERT_NE(l, nullptr);
    l->id = Einw_Issue_Loadcase_Id();
    Einw_Current_Loadcase = l;
    Einw_Set_View_Norm(4, 1);
    Einw_Set_Help_Key("ANDERER_SCHLUESSEL");
    Einw_Set_Comment_Flags(1, 1, 1, 1);
    Einw_Enable_Fatigue_Flag(1);
    Einw_Enable_Kled(1);
    Einw_Loadcase_Limit = 12;
    Einw_Set_Group_Name(3, "Schnee");
    Einw_Set_Selected_Action(a->id);
    Einw_Set_Selected_Loadcase(l->id);
    Einw_Protected_Action_Id = a->id;

    Einw_Args args{};
    args.flags = EINW_OPT_NO_ACTIONS | EINW_OPT_GROUP_MODES;
    int modes[1] = {EINW_GROUP_SPLIT};
    args.group_modes = modes;
    args.group_mode_count = 1;
    Einw_Set_Page_Options(&args);
    Einw_Set_Page_Origin(300, 200);
    Einw_Pages_Set_Default_Category(7);
    Einw_Pages_Set_Default_Folder_Type(EINW_FOLDER_BRIDGE);
    Einw_Set_Default_Group(EINW_GROUP_ALTERNATIVE, 4);

    std::strcpy(Einw_Kind_Captions[0], "alt");
    Einw_Category_Buttons[2] = 17;
    Einw_Tree_Descriptor.left = 40;
    Einw_Tree_Descriptor.flags = 0x8000;
}

}  // namespace

TEST(EinwReset, PutsEveryPartBackAsAtTheStart) {
    Use_The_Library();
    if (HasFatalFailure()) return;
    Einw_Reset_Library();

    // The load structure: empty lists, ids issued from 1 again, no page shown.
    EXPECT_EQ(Einw_Action_List.head, nullptr);
    EXPECT_EQ(Einw_Action_List.count, 0);
    EXPECT_EQ(Einw_Loadcase_List.head, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
    EXPECT_EQ(Einw_Current_Loadcase, nullptr);
    EXPECT_EQ(Einw_Issue_Action_Id(), 1);
    EXPECT_EQ(Einw_Issue_Loadcase_Id(), 1);

    // The host's settings.
    EXPECT_EQ(Einw_Settings.view_norm, 0);
    EXPECT_EQ(Einw_Settings.tree, nullptr);
    EXPECT_EQ(Einw_Imperfection_Types, 3);
    EXPECT_STREQ(Einw_Help_Key, "XEINW_GLOBAL");
    for (int flag : Einw_Comment_Flags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(Einw_Fatigue_Switch, 0);
    EXPECT_EQ(Einw_Kled_Switch, 0);
    EXPECT_EQ(Einw_Loadcase_Limit, -1);
    const char* const groups[EINW_GROUP_COUNT] = {"A: ", "B: ", "C: ", "D: ", "E: ",
                                                  "F: ", "G: ", "H: ", "I: ", "J: "};
    for (unsigned g = 0; g < EINW_GROUP_COUNT; ++g) EXPECT_STREQ(Einw_Get_Group_Name(g), groups[g]) << g;

    // The remembered selection and the protected ids.
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
    EXPECT_EQ(Einw_Get_Selected_Loadcase(), -1);
    EXPECT_EQ(Einw_Get_Selected_Imperfection(), -1);
    EXPECT_EQ(Einw_Protected_Action_Id, -1);

    // The page options (flags 0, group modes 1 and 2, folder types 0, 1
    // and 2), the origin and the defaults for new objects.
    EXPECT_EQ(Einw_Pages.flags, 0);
    ASSERT_EQ(Einw_Pages.group_mode_count, 2);
    EXPECT_EQ(Einw_Pages.group_modes[0], EINW_GROUP_ADDITIVE);
    EXPECT_EQ(Einw_Pages.group_modes[1], EINW_GROUP_ALTERNATIVE);
    ASSERT_EQ(Einw_Pages.folder_type_count, 3);
    EXPECT_EQ(Einw_Pages.folder_types[2], EINW_FOLDER_BRIDGE);
    EXPECT_EQ(Einw_Page_X(), 0);
    EXPECT_EQ(Einw_Page_Y(), 0);
    EXPECT_EQ(Einw_Default_Category(), 11);
    EXPECT_EQ(Einw_Default_Folder_Type(), EINW_FOLDER_ADDITIVE);
    EXPECT_EQ(Einw_Default_Group_Mode(), EINW_GROUP_ADDITIVE);
    EXPECT_EQ(Einw_Default_Group_Letter(), 1);

    // Captions, buttons, the tree and its descriptor.
    EXPECT_STREQ(Einw_Kind_Captions[0], "");
    EXPECT_EQ(Einw_Category_Buttons[2], 0);
    EXPECT_EQ(Einw_Tree_Descriptor.left, 0);
    EXPECT_EQ(Einw_Tree_Descriptor.flags, 0);
    EXPECT_EQ(Einw_Tree_Root_Item(), nullptr);
    EXPECT_EQ(Einw_Unassigned_Group_Selected(), 0);

    // No scheme failure and no damaged section told.
    EXPECT_STREQ(Einw_Scheme_Error(), "");
    EXPECT_EQ(Einw_Scheme_Index_Damage(nullptr), 0);
    EXPECT_EQ(Einw_Section_Damage(nullptr), 0);
}
