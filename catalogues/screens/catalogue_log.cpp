// Installs the message log as the reporter of the catalogue readers.
#include "catalogues/screens/catalogue_log.h"

#include "catalogues/vmdat.h"
#include "forms/msglog.h"

void Catalogue_Install_Log_Reporters() {
    VmKat_Set_Fault_Reporter([](const char* text) { Msg_Error("%s", text); });
}
