// The annex in force: the registry of annexes, the activation of a name, the
// preparation run by every getter, and the getters themselves.
#include "annex/nad_current.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_apprules.h"
#include "annex/nad_legacy.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/message.h"
#include "platform/rwbenv.h"
#include "support/rwblib/rwbparam.h"
#include "support/textread.h"
#include "support/txtkey.h"

namespace {

constexpr const char* STANDARD_NAME = "EC-Standardparameter";
constexpr const char* GERMAN_NAME = "Deutschland";
constexpr const char* STANDARD_FILE = "Standard";
constexpr const char* GERMAN_FILE = "Deutschland";
constexpr int STANDARD_FLAG = 19;
constexpr int GERMAN_FLAG = 18;
constexpr int FIRST_LINE = 200;  // 199 bytes and the terminator
constexpr int GUILLEMET_OPEN = 0xAE;
constexpr const char* USER_SUFFIX = " (benutzerdefiniert)";

struct List_Entry {
    std::string name;
    int flag_index;
    int number;  // 0 built-in, n the user file n
};

struct Annex_List {
    std::vector<List_Entry> entries;
    bool name_set = false;
    std::string current_name;
    int current_flag_index = GERMAN_FLAG;
};

Annex_List List;

NAD_Record Never_Reset_Record() {
    NAD_Record record{};
    record.flag_index = -1;
    record.user_flag = -1;
    record.variant = -1;
    return record;
}

NAD_Record Current = Never_Reset_Record();
// Set by the first reset. Kept apart from the header's flag index, which an
// annex file may give any value.
bool Current_Reset = false;
// The definitions of the wind and snow tables are read before the first
// reset.
int EC1_Pending = 1;

char Display_Name_Buffer[NAD_DISPLAY_NAME_SIZE];

void Set_Name(const char* name) {
    List.current_name = name;
    List.name_set = true;
}

// After a flag index that cannot be read: on to the « of the name on the
// same line, so that the name is still read.
void Skip_To_Name(FILE* file) { Text_Skip_Line(file, GUILLEMET_OPEN); }

void Reset_Current() {
    if (EC1_Pending) NAD_Read_EC1_Definitions(&Current.ec1);
    // The value files are read anew by the reset and the load.
    NAD_EC1_Forget_Value_Fault();
    NAD_Reset_Record(&Current);
    EC1_Pending = 0;
    Current_Reset = true;
}

// What the last activation put in force, for the documents: whether the
// chosen annex's file was loaded, the file and its format version, or why
// it was not (one line, code page 437).
struct In_Force_State {
    bool loaded = false;
    std::string file;
    std::string version;
    std::string reason;
    // The chosen annex's file is there but was read as damaged or refused.
    bool damaged = false;
    std::string damaged_file;  // as "NAD/Deutschland.NAD", "NADS/3.NAD"
    int damaged_line = 0;      // 0: the file as a whole
    std::string damaged_reason;
};
In_Force_State In_Force;

constexpr const char* RECOMMENDED_VALUES_NAME = "Empfehlungswerte der Eurocodes (EC-Standard)";

// The format version of an annex file: the number after "NAD/Version" on
// its first line ("" when there is none); whatever follows the number is
// not taken.
std::string File_Format_Version(const std::string& path) {
    FILE* file = NAD_Open_For_Reading(path);
    if (!file) return "";
    char line[FIRST_LINE];
    std::string version;
    const char* tag = "NAD/Version";
    if (Txt_Read_Line(line, sizeof line, file) && std::strncmp(line, tag, std::strlen(tag)) == 0) {
        const char* rest = line + std::strlen(tag);
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(rest, &end, 10);
        if (end != rest && errno != ERANGE) version = std::to_string(number);
    }
    std::fclose(file);
    return version;
}

// Notes the outcome of an activation; when the file did not load, shows the
// one message of it: the chosen name is kept with the recommended values in
// force, and the user must know it.
// A wind and snow table file read as damaged: the annex in force stands on
// it (its selectors choose the combination factors), so it is damaged too.
// True when it was so; the message is the caller's.
bool Note_EC1_Damage() {
    std::string path, reason;
    int line = 0;
    if (!NAD_EC1_Damaged(&path, &line, &reason)) return false;
    const std::size_t cut = path.find_last_of("/\\");
    const std::string base = cut == std::string::npos ? path : path.substr(cut + 1);
    In_Force.damaged = true;
    // The shipped files stand in DATA's NAD folder, the user's in ZOZU.
    In_Force.damaged_file = base.rfind("WUSL-Tabs", 0) == 0 ? std::string("NAD") + RWB_PATH_SEP + base : base;
    In_Force.damaged_line = line;
    In_Force.damaged_reason = reason;
    return true;
}

void Note_Activation(int loaded, int number, const char* shipped_name) {
    std::string path = number ? NAD_User_File_Path(number) : NAD_Shipped_File_Path(shipped_name);
    const char* variable = number ? "ZOZU" : "DATA";
    std::string file = number ? std::string("NADS") + RWB_PATH_SEP + std::to_string(number) + ".NAD"
                              : std::string("NAD") + RWB_PATH_SEP + shipped_name + ".NAD";
    std::string on_disk = path.empty() ? std::string() : NAD_Existing_Path(path);
    In_Force = In_Force_State{};
    if (loaded) {
        In_Force.loaded = true;
        In_Force.file = cp437::From_Utf8(on_disk.empty() ? path : on_disk);
        In_Force.version = File_Format_Version(on_disk.empty() ? path : on_disk);
        if (Note_EC1_Damage()) {
            const std::string where =
                In_Force.damaged_line > 0 ? ", Zeile " + std::to_string(In_Force.damaged_line) : std::string();
            Init_Message();
            Set_Message_Title("Warnung");
            Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
            Fill_Message(("Der nationale Anhang «"_cp + std::string(List.current_name) + "»"_cp).c_str());
            Fill_Message("stützt sich auf die Wind- und Schneelasttabellen der Datei"_cp);
            Fill_Message(File_Name_Text(In_Force.damaged_file).c_str());
            Fill_Message(("Sie ist beschädigt gelesen"_cp + where + ":").c_str());
            Fill_Message((In_Force.damaged_reason + ".").c_str());
            Fill_Message("Es wird kein Nachweis geführt, bis die Datei berichtigt"_cp);
            Fill_Message("oder ein anderer Anhang gewählt ist."_cp);
            Draw_Message();
        }
        return;
    }
    const std::string shown = File_Name_Text(on_disk.empty() ? path : on_disk);
    std::string cause;
    const bool damaged = NAD_Load_Damaged() != 0;
    std::string where;
    if (damaged) {
        In_Force.damaged = true;
        In_Force.damaged_file = file;
        In_Force.damaged_line = NAD_Read_Fault_Line();
        In_Force.damaged_reason = NAD_Read_Fault_Reason();
        where = In_Force.damaged_line > 0 ? ", Zeile " + std::to_string(In_Force.damaged_line) : std::string();
        if (In_Force.damaged_reason.rfind("keine Datei eines", 0) == 0)
            cause = "die Datei " + shown + " ist keine Datei eines nationalen Anhangs";
        else
            cause = "die Datei " + shown + " ist beschädigt gelesen"_cp + where + " (" + In_Force.damaged_reason + ")";
    } else if (path.empty())
        cause = "die Datei " + file + " fehlt, das Verzeichnis " + variable + " ist nicht bekannt";
    else if (on_disk.empty())
        cause = "die Datei " + shown + " fehlt";
    else
        cause = "die Datei " + shown + " ist keine Datei eines nationalen Anhangs";
    In_Force.reason = "Der gewählte nationale Anhang «"_cp + std::string(List.current_name) + "»"_cp +
                      " ist nicht in Kraft: " + cause + ".";

    std::string first = "Der nationale Anhang «"_cp + std::string(List.current_name) + "»"_cp +
                        " kann nicht geladen werden.";
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Fill_Message(first.c_str());
    if (damaged) {
        Fill_Message("Die Datei");
        Fill_Message(shown.c_str());
        Fill_Message(("ist beschädigt gelesen"_cp + where + ":").c_str());
        Fill_Message((In_Force.damaged_reason + ".").c_str());
        Fill_Message("Es gelten die Empfehlungswerte der Eurocodes (EC-Standard),");
        Fill_Message("und es wird kein Nachweis geführt, bis die Datei"_cp);
        Fill_Message("berichtigt oder ein anderer Anhang gewählt ist."_cp);
        Draw_Message();
        return;
    }
    if (path.empty()) {
        Fill_Message((std::string("Die Datei ") + file + " fehlt:").c_str());
        Fill_Message((std::string("das Verzeichnis ") + variable + " ist nicht bekannt.").c_str());
    } else {
        Fill_Message("Die Datei");
        Fill_Message(shown.c_str());
        Fill_Message(on_disk.empty() ? "fehlt." : "ist keine Datei eines nationalen Anhangs.");
    }
    Fill_Message("Es gelten die Empfehlungswerte der Eurocodes (EC-Standard).");
    Draw_Message();
}

// Preparation of the getters: the rule scan, the registry and "Deutschland"
// on the first call; with parts, the record in force when it was never put
// in force.
void Prepare(bool parts) {
    NAD_Scan_Application_Rules();
    NAD_Prepare_Name();
    // A name made current without an activation (the registry build alone)
    // is put in force now, so that the parts never show defaults under the
    // name of an annex.
    if (parts && !Current_Reset) NAD_Activate();
}

}  // namespace

const char* NAD_Get_Name() {
    Prepare(false);
    return List.current_name.c_str();
}

const char* NAD_Get_Display_Name() {
    Prepare(false);
    const std::string& name = List.current_name;
    if (name == GERMAN_NAME || name == STANDARD_NAME) return name.c_str();
    const std::size_t suffix = std::strlen(USER_SUFFIX);
    const std::size_t keep = std::min(name.size(), static_cast<std::size_t>(NAD_DISPLAY_NAME_SIZE - 1) - suffix);
    std::memcpy(Display_Name_Buffer, name.data(), keep);
    std::memcpy(Display_Name_Buffer + keep, USER_SUFFIX, suffix + 1);
    return Display_Name_Buffer;
}

int NAD_Chosen_Annex_In_Force() {
    Prepare(true);
    return In_Force.loaded ? 1 : 0;
}

const char* NAD_Get_Document_Name() {
    if (!NAD_Chosen_Annex_In_Force()) return RECOMMENDED_VALUES_NAME;
    return NAD_Get_Display_Name();
}

const char* NAD_Get_Not_In_Force_Reason() {
    Prepare(true);
    return In_Force.reason.c_str();
}

int NAD_Chosen_Annex_Damaged() {
    Prepare(true);
    return In_Force.damaged ? 1 : 0;
}

const char* NAD_Get_Damaged_File() {
    Prepare(true);
    return In_Force.damaged_file.c_str();
}

int NAD_Get_Damaged_Line() {
    Prepare(true);
    return In_Force.damaged_line;
}

const char* NAD_Get_Damaged_Reason() {
    Prepare(true);
    return In_Force.damaged_reason.c_str();
}

const char* NAD_Get_File_In_Force() {
    Prepare(true);
    return In_Force.file.c_str();
}

const char* NAD_Get_File_Version() {
    Prepare(true);
    return In_Force.version.c_str();
}

int NAD_Get_Flag_Index() {
    Prepare(false);
    return List.current_flag_index;
}

NAD_EC0_Params* NAD_Get_EC0() {
    Prepare(true);
    return &Current.ec0;
}

NAD_EC1_Tables* NAD_Get_EC1() {
    Prepare(true);
    return &Current.ec1;
}

NAD_EC2_Params* NAD_Get_EC2() {
    Prepare(true);
    return &Current.ec2;
}

NAD_EC3_Params* NAD_Get_EC3() {
    Prepare(true);
    return &Current.ec3;
}

NAD_EC5_Params* NAD_Get_EC5() {
    Prepare(true);
    return &Current.ec5;
}

NAD_EC6_Params* NAD_Get_EC6() {
    Prepare(true);
    return &Current.ec6;
}

NAD_EC9_Params* NAD_Get_EC9() {
    Prepare(true);
    return &Current.ec9;
}

int NAD_Get_Variant() {
    Prepare(true);
    return Current.variant;
}

const char* NAD_Build_List() {
    Safeguard_Proper_Version();
    if (List.entries.empty()) {
        List.entries.push_back({STANDARD_NAME, STANDARD_FLAG, 0});
        List.entries.push_back({GERMAN_NAME, GERMAN_FLAG, 0});
    } else {
        List.entries.resize(2);
    }
    const char* zozu = RWBGetEnv("ZOZU");
    if (!zozu || !*zozu) return List.name_set ? List.current_name.c_str() : nullptr;

    // Numbers are contiguous: the first one without a file ends the list.
    for (int n = 1; static_cast<int>(List.entries.size()) < NAD_MAX_LIST_ENTRIES; ++n) {
        FILE* file = NAD_Open_For_Reading(NAD_User_File_Path(n));
        if (!file) break;
        char line[FIRST_LINE];
        Txt_Read_Line(line, sizeof line, file);  // "NAD/Version 1"
        int flag_index = STANDARD_FLAG;
        if (!NAD_Scan_Int(file, &flag_index)) Skip_To_Name(file);
        char name[PARAM_GUILLEMET_BUFFER];
        Param_Read_Guillemets(file, name);
        std::fclose(file);
        List.entries.push_back({name, flag_index, n});
    }
    if (!List.name_set) Set_Name(GERMAN_NAME);
    return List.current_name.c_str();
}

int NAD_Activate() {
    if (!List.name_set) Set_Name(GERMAN_NAME);
    int number = 0;
    const char* shipped = GERMAN_FILE;
    bool found = false;
    for (std::size_t i = 0; i < List.entries.size(); ++i) {
        if (List.entries[i].name != List.current_name) continue;
        List.current_flag_index = List.entries[i].flag_index;
        number = List.entries[i].number;
        shipped = i == 0 ? STANDARD_FILE : GERMAN_FILE;
        found = true;
        break;
    }
    if (!found) {
        NAD_Trace("Can't find %s, taking Deutschland instead\n", List.current_name.c_str());
        Set_Name(GERMAN_NAME);
        List.current_flag_index = GERMAN_FLAG;
    }
    Reset_Current();
    int loaded = NAD_Load_File(number, shipped, &Current);
    Note_Activation(loaded, number, shipped);
    return loaded;
}

const char* NAD_Prepare_Name() {
    if (!List.name_set) {
        NAD_Build_List();
        Set_Name(GERMAN_NAME);
        NAD_Trace("\nSET: Preparing %s ...\n", List.current_name.c_str());
        NAD_Activate();
    }
    return List.current_name.c_str();
}

void NAD_Set_Current_Name(const char* name) {
    if (!name) {
        List.name_set = false;
        List.current_name.clear();
        return;
    }
    Set_Name(std::string(name).c_str());
}

int NAD_List_Count() { return static_cast<int>(List.entries.size()); }

const char* NAD_List_Name(int index) {
    if (index < 0 || index >= NAD_List_Count()) return nullptr;
    return List.entries[static_cast<std::size_t>(index)].name.c_str();
}

int NAD_List_Flag_Index(int index) {
    if (index < 0 || index >= NAD_List_Count()) return -1;
    return List.entries[static_cast<std::size_t>(index)].flag_index;
}

int NAD_List_Number(int index) {
    if (index < 0 || index >= NAD_List_Count()) return -1;
    return List.entries[static_cast<std::size_t>(index)].number;
}

const NAD_Record* NAD_Get_Current_Record() {
    NAD_Prepare_Name();
    if (!Current_Reset) NAD_Activate();
    return &Current;
}

void NAD_Startup_Stub() {}
