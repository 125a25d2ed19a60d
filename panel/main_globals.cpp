// The setter of the run's identity and paths (see main.h; the values are
// fields of the run's record, run_state.cpp) and the catalogues' loading.
#include "panel/main.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/products.h"
#include "catalogues/vmdat.h"
#include "platform/cp437.h"

int Set_Run_Identity(const char* component_id, int file_id) {
    if (!component_id) return 0;
    // The identifier is the base of every file name: one that does not fit
    // is refused rather than cut into another component's name, and none
    // may lead out of the project directory.
    const std::string name = cp437::From_Utf8(component_id);
    if (std::strlen(component_id) >= sizeof Component_Id || name.size() > COMPONENT_ID_CHARS) return 0;
    if (std::strchr(component_id, '/') || std::strchr(component_id, '\\') || std::strstr(component_id, ".."))
        return 0;
    std::snprintf(Component_Id, sizeof Component_Id, "%s", component_id);
    std::snprintf(Component_Name, sizeof Component_Name, "%s", name.c_str());
    File_Id = file_id;
    std::snprintf(Project_File_Path, sizeof Project_File_Path, "%s_%02d.inp", Component_Id, File_Id);
    std::snprintf(Output_List_Path, sizeof Output_List_Path, "%s_%02d.oli", Component_Id, File_Id);
    return 1;
}

int Load_Panel_Catalogues() {
    const int nails = VmKat_Read_Nagel_File();
    const int staples = VmKat_Read_Klammer_File();
    VmKat_Read_Schraube_File();
    VmKat_Read_Assy_Vg_Z_File();
    VmKat_Read_Assy_Vg_S_File();
    VmKat_Read_Spax_S_Vg_File();
    VmKat_Read_Spax_T_Tg_File();
    VmKat_Read_Spax_S_Tg_File();
    VmKat_Read_Sondernagel_File();
    Get_Wall_Stud_Catalogue(1000);
    Get_Joist_Catalogue(1000);
    return nails != 0 && staples != 0;
}
