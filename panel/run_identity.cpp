// The run's identity: its setter, the directories of the installation, and
// the loading of the catalogues every run reads at its start (see main.h;
// the values are fields of the run's record, run_state.h).
#include "panel/main.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/products.h"
#include "catalogues/vmdat.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/rwbenv.h"
#include "panel/run_state.h"

// The names of the identity's fields. Each is bound to a field of a static record, so
// the binding is made before any code runs (constant initialisation).
char (&Component_Id)[COMPONENT_ID_SIZE] = Panel_Run_Data.identity.component_id;
char (&Component_Name)[COMPONENT_ID_CHARS + 1] = Panel_Run_Data.identity.component_name;
int& File_Id = Panel_Run_Data.identity.file_id;
char (&Project_File_Path)[PROJECT_PATH_SIZE] = Panel_Run_Data.identity.project_file_path;
char (&Output_List_Path)[PROJECT_PATH_SIZE] = Panel_Run_Data.identity.output_list_path;
char (&Position_Title)[POSITION_TITLE_SIZE] = Panel_Run_Data.identity.position_title;
char (&Private_Data_Path)[PRIVATE_PATH_SIZE] = Panel_Run_Data.identity.private_data_path;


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

int Establish_Directories() {
    const char* given = CurOb_Privat_Datapath();
    if (!given) return 0;
    std::snprintf(Private_Data_Path, sizeof Private_Data_Path, "%s", given);
    if (!RWBGetEnv("DATA")) return 0;
    const char* exec = RWBGetEnv("EXEC");
    if (!exec) return 0;
    char formed[PRIVATE_PATH_SIZE];
    const int n = std::snprintf(formed, sizeof formed, "%s%cQ7-Vndrl%cDATA", exec, RWB_PATH_SEP,
                                RWB_PATH_SEP);
    // A directory name that does not fit is not cut into another one.
    if (n < 0 || n >= static_cast<int>(sizeof formed)) return 0;
    std::memcpy(Private_Data_Path, formed, sizeof formed);
    Set_CurOb_Privat_Datapath(Private_Data_Path);
    Set_RWB_Data_Path(Private_Data_Path);
    return RWBGetEnv("TEMP") ? 1 : 0;
}
