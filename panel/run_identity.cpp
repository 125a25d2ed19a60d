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



int Set_Run_Identity(Panel_Run_State& run, const char* component_id, int file_id) {
    if (!component_id) return 0;
    // The identifier is the base of every file name: one that does not fit
    // is refused rather than cut into another component's name, and none
    // may lead out of the project directory.
    const std::string name = cp437::From_Utf8(component_id);
    if (std::strlen(component_id) >= sizeof run.identity.component_id || name.size() > COMPONENT_ID_CHARS) return 0;
    if (std::strchr(component_id, '/') || std::strchr(component_id, '\\') || std::strstr(component_id, ".."))
        return 0;
    std::snprintf(run.identity.component_id, sizeof run.identity.component_id, "%s", component_id);
    std::snprintf(run.identity.component_name, sizeof run.identity.component_name, "%s", name.c_str());
    run.identity.file_id = file_id;
    std::snprintf(run.identity.project_file_path, sizeof run.identity.project_file_path, "%s_%02d.inp", run.identity.component_id, run.identity.file_id);
    std::snprintf(run.identity.output_list_path, sizeof run.identity.output_list_path, "%s_%02d.oli", run.identity.component_id, run.identity.file_id);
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

int Establish_Directories(Panel_Run_State& run) {
    const char* given = CurOb_Privat_Datapath();
    if (!given) return 0;
    std::snprintf(run.identity.private_data_path, sizeof run.identity.private_data_path, "%s", given);
    if (!RWBGetEnv("DATA")) return 0;
    const char* exec = RWBGetEnv("EXEC");
    if (!exec) return 0;
    char formed[PRIVATE_PATH_SIZE];
    const int n = std::snprintf(formed, sizeof formed, "%s%cQ7-Vndrl%cDATA", exec, RWB_PATH_SEP,
                                RWB_PATH_SEP);
    // A directory name that does not fit is not cut into another one.
    if (n < 0 || n >= static_cast<int>(sizeof formed)) return 0;
    std::memcpy(run.identity.private_data_path, formed, sizeof formed);
    Set_CurOb_Privat_Datapath(run.identity.private_data_path);
    Set_RWB_Data_Path(run.identity.private_data_path);
    return RWBGetEnv("TEMP") ? 1 : 0;
}
