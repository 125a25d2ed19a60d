// The reset of the whole actions library.
#include "nachweise/actions/einw_reset.h"

#include "nachweise/actions/einw_checks.h"
#include "nachweise/actions/einw_confirm.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_import_export.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_overview.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_schemes.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/actions/einw_texts.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_tree_event.h"
#include "nachweise/actions/einw_viewopts.h"

void Einw_Reset_Library() {
    // The model first: its settings lose the tree before the objects go.
    Einw_Forget_Library();
    Einw_Forget_Tree();
    Einw_Forget_Tree_View();
    Einw_Forget_Pages();
    Einw_Forget_Action_Page();
    Einw_Forget_Folder_Page();
    Einw_Forget_Loadcase_Page();
    Einw_Forget_Imperfection_Page();
    Einw_Forget_Captions();
    Einw_Forget_Schemes();
    Einw_Forget_Section_Damage();
    // Where the sheets stood and the colours looked up in the palette.
    Einw_Forget_Manage_Place();
    Einw_Forget_Confirm_Place();
    Einw_Forget_Import_Export_Place();
    Einw_Forget_Info_Place();
    Einw_Forget_Sort_Place();
    Einw_Forget_View_Options_Place();
    Einw_Forget_Check_Place();
    Einw_Forget_Overview_Place();
    Einw_Forget_Check_Colours();
    Einw_Forget_Caption_Colours();
}
