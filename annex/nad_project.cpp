// The annex of a project: the project-file key "ACTIV_NADNAME", and the
// export of the annex in force.
#include "annex/nad_project.h"

#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/message.h"
#include "support/rwblib/rwbparam.h"
#include "support/txtkey.h"

namespace {

constexpr const char* PROJECT_KEY = "ACTIV_NADNAME";
constexpr const char* GERMAN_NAME = "Deutschland";
constexpr const char* LOCAL_NAME = "lokale Definitionen";
constexpr const char* EXPORT_SUFFIX = "_EC2.NAD";

// The warning as a message box, when the host shows no warning of its own.
void Missing_Warning_Message(const char* missing) {
    const std::string missing_line = "«"_cp + std::string(missing) + "»"_cp;
    const std::string in_force_line = "«"_cp + std::string(NAD_Get_Name()) + "»"_cp;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Fill_Message("Das mit dem Programm verknüpfte NAD"_cp);
    Fill_Message(missing_line.c_str());
    Fill_Message("kann nicht gefunden werden.");
    Fill_Message("Um die Stabilität des Programms zu"_cp);
    Fill_Message("gewährleisten, wird auf das NAD"_cp);
    Fill_Message(in_force_line.c_str());
    Fill_Message("umgeschaltet.");
    Draw_Message();
}

// The line that says the annex the project file names is not installed.
std::string Missing_Notice;

int Activate_German() {
    NAD_Set_Current_Name(GERMAN_NAME);
    NAD_Trace("\nSET: Preparing %s ...\n", GERMAN_NAME);
    return NAD_Activate();
}

}  // namespace

int NAD_Set_From_Project(const char* name) {
    NAD_Build_List();
    NAD_Forget_Project_Missing_Annex();
    if (!name || !*name || std::strcmp(name, LOCAL_NAME) == 0) return Activate_German();
    const std::string wanted = name;  // the caller's text may be the current name
    NAD_Set_Current_Name(wanted.c_str());
    NAD_Trace("\nSET: Preparing %s ...\n", wanted.c_str());
    int loaded = NAD_Activate();
    if (wanted != NAD_Get_Name()) {
        Missing_Notice = "Das Projekt verlangt den nationalen Anhang «"_cp + wanted +
                         "»; er ist hier nicht installiert, es gilt «"_cp + NAD_Get_Name() + "»."_cp;
        if (Host().missing_annex)
            Host().missing_annex(wanted.c_str());
        else
            Missing_Warning_Message(wanted.c_str());
    }
    return loaded;
}

const char* NAD_Project_Missing_Annex_Notice() { return Missing_Notice.c_str(); }

void NAD_Forget_Project_Missing_Annex() {
    Missing_Notice.clear();
}

void NAD_Read_Project_Key(FILE* file) {
    NAD_Forget_Project_Missing_Annex();
    if (file && Txt_Find_Keyword_Line(PROJECT_KEY, file, nullptr)) {
        char name[PARAM_GUILLEMET_BUFFER];
        if (Param_Read_Guillemets(file, name) > 0) {
            NAD_Set_From_Project(name);
            return;
        }
    }
    NAD_Build_List();
    Activate_German();
}

int NAD_Write_Project_Key(FILE* file) {
    if (!file) return 1;
    const char* name = NAD_Prepare_Name();
    if (std::fputs("\n\n", file) < 0 || std::fputs(PROJECT_KEY, file) < 0 || std::fputc('\n', file) == EOF)
        return 1;
    if (Param_Write_Guillemets(file, name) || std::fputc('\n', file) == EOF) return 1;
    return 0;
}

int NAD_Write_Export_File(const char* base) {
    if (!base || !*base) return 0;
    const NAD_Record* record = NAD_Get_Current_Record();
    const std::string path = std::string(base) + EXPORT_SUFFIX;
    return NAD_Write_Atomically(path, [record](FILE* file) { return NAD_Write_File(file, record); }) == 0 ? 1 : 0;
}
