// The reset of the whole checks library.
#include "nachweise/checks/nchw_reset.h"

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_dialog.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/lkom_panes.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_assisted.h"
#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_file.h"
#include "nachweise/checks/nchw_manage.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/checks/nchw_selection.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_timber.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_views.h"

void Nchw_Reset_Library() {
    // The views first: the tree's handles point into the checks.
    Nchw_Reset_Tree_View();
    Nchw_Reset_Page_View();
    Nchw_Reset_Page_Config();
    Nchw_Reset_Tree_Colours();
    Nchw_Reset_Selection_List();
    Nchw_Reset_Sheet_Places();
    Nchw_Forget_Manage_Place();
    Nchw_Add_Forget();
    Nchw_Info_Panel = NCHW_INFO_PANEL_AT_START;
    Lkom_First_Visible_Pane = 0;
    Nchw_Set_Update_View_Calls(nullptr);
    Nchw_Lkom_Table_Dialog = nullptr;
    Nchw_Assist_Check = nullptr;
    // The generator's state, then the checks and types it refers to.
    Lkom_Reset_Generation_Results();
    if (LKOM_RBTree) Lkom_Free_Tree(LKOM_RBTree);
    LKOM_RBTree = nullptr;
    Lkom_Reset_Loaded_Rule();
    Lkom_Reset_Grouping();
    Lkom_Reset_Genrule_Defaults();
    Lkom_Reset_Walk_Inputs();
    Lkom_Reset_Progress_Place();
    Lkom_Reset_Dialog_Choices();
    Nchw_Reset_Catalogue();
    Nchw_Forget_Host_Objects();
    // Values set by the host.
    Nchw_Reset_Host_Values();
    Nchw_Reset_Special_Action_Test();
    Nchw_Reset_Factor_File_Settings();
    Nchw_NdT_Mode = 0;
    Nchw_Timber_Extra_Switch = 1;
    Nchw_Set_Message_Sink(nullptr);
}
