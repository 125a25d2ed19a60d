// The missing-annex warning as a message box.
#include "annex/nad_missing_warning.h"

#include <string>

#include "annex/nad_current.h"
#include "platform/cp437.h"
#include "platform/message.h"

void NAD_Show_Missing_Warning(const char* missing_name) {
    std::string missing = std::string("«"_cp) + (missing_name ? missing_name : "") + "»"_cp;
    std::string in_force = std::string("«"_cp) + NAD_Get_Name() + "»"_cp;
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Das mit dem Programm verknüpfte NAD"_cp);
    Fill_Message(missing.c_str());
    Fill_Message("kann nicht gefunden werden.");
    Fill_Message("Um die Stabilität des Programms zu"_cp);
    Fill_Message("gewährleisten, wird auf das NAD"_cp);
    Fill_Message(in_force.c_str());
    Fill_Message("umgeschaltet.");
    Draw_Message();
}
