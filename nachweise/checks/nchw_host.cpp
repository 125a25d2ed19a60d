// Host interface of the checks library.
#include "nachweise/checks/nchw_host.h"

#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_tree.h"

int Nchw_Refresh_Extr_Page() {
    // A rule page is shown only while the checks window is open.
    if (!Nchw_Manager_Open || !Nchw_Current_Extr) return 0;
    Nchw_Show_Extr_Page(Nchw_Current_Extr);
    return 1;
}

const Tree_Image* Nchw_Get_Lkom_Image() { return Nchw_Tree_Picture(NCHW_KIND_LKOM); }
