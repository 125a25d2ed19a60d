// Data-file backups of an editing program: registration of its two
// callbacks and the five file names, atomic writes through the write
// callback, byte comparison, deletion, copying and the start-up check that
// offers a temporary backup left by an irregular end.
#include "support/datbak.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/propsheet.h"
#include "platform/rwbfiles.h"
#include "support/atomfile.h"
#include "support/projpath.h"
#include "support/textread.h"

namespace {

struct Backup_Registration {
    Backup_Read_Callback read = nullptr;
    Backup_Write_Callback write = nullptr;
    int enabled = 1;
    std::string bak, clcbak, cmp, first_regular, second_regular;
    // Names of the last project-file copy, kept until the next one.
    std::string copy_destination, copy_source;
};
Backup_Registration Reg;

const char* const Recovery_Question[] = {
    "Es existiert noch eine temporäre Sicherung, die während"_cp,
    "der letzten Bearbeitung der Position angelegt wurde."_cp,
    "Dies läßt auf einen irregulären Abbruch schließen."_cp,
    "",
    "Soll die temporäre Sicherung anstelle der"_cp,
    "älteren regulären Sicherung geladen werden?"_cp,
};

// An error as the line "FEHLER: ...!" through the message printer
// (platform/message.h): standard error.
void Backup_Log_Error(const char* text) { PrintMessage("FEHLER: %s!", text); }

// Asks whether the temporary backup shall be loaded (default yes); 1 yes.
int Ask_Recovery_Question() {
    // An empty invisible sheet is defined and removed first, so that the
    // window library's sheets are up even this early in the run.
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    Init_Message();
    for (const char* line : Recovery_Question) Fill_Message(line);
    Set_Message_Symbol(3, 1, 0, 0);
    return Answer_is_Yes(1);
}

bool Fits(const std::string& name) { return name.size() <= static_cast<std::size_t>(BACKUP_MAX_NAME); }

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

bool File_Exists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// Writes through the callback into the temporary file beside the path and
// renames it over the path when callback, flush, sync and close succeeded.
int Write_Atomically(const std::string& path, Backup_Write_Callback write) {
    if (path.empty()) return 1;
    FILE* file = Atomic_Open(path, "w");
    if (!file) return 1;
    const int result = write(file);
    if (Atomic_Commit(file, path, result == 0) != 0) return result != 0 ? result : 1;
    return 0;
}

// Opens the file, hands it to the function and closes it; 1 when it cannot
// be opened.
template <class Call>
int Read_Through(const std::string& path, Call call) {
    if (!File_Exists(path)) return 1;
    FILE* file = Text_Open_Regular(path, nullptr);
    if (!file) return 1;
    int result = call(file);
    std::fclose(file);
    return result;
}

int Compare_Files(const char* path1, const char* path2) {
    if (!path1 || !path2) return 1;
    // Regular files of bounded size only: a FIFO would hold the compare.
    FILE* a = Text_Open_Regular(path1, nullptr);
    if (!a) return 1;
    FILE* b = Text_Open_Regular(path2, nullptr);
    if (!b) {
        std::fclose(a);
        return 1;
    }
    int result = 0;
    char buffer_a[8192], buffer_b[8192];
    for (;;) {
        std::size_t na = std::fread(buffer_a, 1, sizeof buffer_a, a);
        std::size_t nb = std::fread(buffer_b, 1, sizeof buffer_b, b);
        if (na != nb || std::memcmp(buffer_a, buffer_b, na) != 0 || std::ferror(a) || std::ferror(b)) {
            result = 1;
            break;
        }
        if (na < sizeof buffer_a) break;  // both at their end
    }
    std::fclose(a);
    std::fclose(b);
    return result;
}

void Remove(const std::string& path) {
    if (!path.empty()) std::remove(path.c_str());
}

void Clear_Names() {
    Reg.bak.clear();
    Reg.clcbak.clear();
    Reg.cmp.clear();
    Reg.first_regular.clear();
    Reg.second_regular.clear();
}

}  // namespace


int Backup_Register(Backup_Read_Callback read, Backup_Write_Callback write, const char* prefix,
                    const char* name, const char* first_regular, const char* second_regular) {
    Reg.read = read;
    Reg.write = write;
    std::string base = Text(prefix) + Text(name);
    Reg.bak = base + ".bak";
    Reg.clcbak = base + ".clcbak";
    Reg.cmp = base + ".cmp";
    Reg.first_regular = Text(first_regular);
    Reg.second_regular = Text(second_regular);
    if (!Fits(Reg.bak) || !Fits(Reg.clcbak) || !Fits(Reg.cmp) || !Fits(Reg.first_regular) ||
        !Fits(Reg.second_regular)) {
        Clear_Names();
        return 1;
    }
    return 0;
}

int Backup_Register_With_Ext(Backup_Read_Callback read, Backup_Write_Callback write,
                             const char* prefix, const char* name, const char* first_ending,
                             const char* second_ending) {
    std::string first = Text(prefix) + Text(first_ending);
    std::string second = Text(prefix) + Text(second_ending);
    return Backup_Register(read, write, prefix, name, first.c_str(), second.c_str());
}

void Backup_Disable() { Reg.enabled = 0; }
int Backup_Is_Enabled() { return Reg.enabled; }

const char* Backup_Bak_Name() { return Reg.bak.c_str(); }
const char* Backup_Clcbak_Name() { return Reg.clcbak.c_str(); }
const char* Backup_Cmp_Name() { return Reg.cmp.c_str(); }
const char* Backup_First_Regular_Name() { return Reg.first_regular.c_str(); }
const char* Backup_Second_Regular_Name() { return Reg.second_regular.c_str(); }

int Backup_Exists() { return File_Exists(Reg.bak) ? 1 : 0; }

int Backup_File_Exists(const char* path) { return path && File_Exists(path) ? 1 : 0; }

int Backup_Write_To(const char* path) {
    if (!Reg.enabled || !Reg.write || !path) return 1;
    return Write_Atomically(path, Reg.write);
}

int Backup_Write_Bak() { return Backup_Write_To(Reg.bak.c_str()); }
int Backup_Write_Clcbak() { return Backup_Write_To(Reg.clcbak.c_str()); }

FILE* Backup_Open_Bak() {
    if (!Reg.enabled || !Backup_Exists()) return nullptr;
    return Text_Open_Regular(Reg.bak, nullptr);
}

int Backup_Read_File(Backup_Read_Path_Function read, const char* path) {
    if (!read || !path) return 1;
    return Read_Through(path, [&](FILE* file) { return read(file, path); });
}

int Backup_Read_Bak(Backup_Read_Callback read) {
    if (!read) return 1;
    return Read_Through(Reg.bak, read);
}

int Backup_Read_Clcbak(Backup_Read_Callback read) {
    if (!read) return 1;
    return Read_Through(Reg.clcbak, read);
}

int Backup_Files_Differ(const char* path1, const char* path2) {
    if (!Reg.enabled) return 1;
    return Compare_Files(path1, path2);
}

int Backup_Changed_Since(const char* path) {
    if (!Reg.enabled || !path) return 1;
    if (Backup_Write_To(Reg.cmp.c_str()) != 0) return 1;
    return Backup_Files_Differ(path, Reg.cmp.c_str());
}

int Backup_Changed_Since_Bak() { return Backup_Changed_Since(Reg.bak.c_str()); }
int Backup_Changed_Since_Save() { return Backup_Changed_Since(Reg.first_regular.c_str()); }

int Backup_Changed_Since_Calc() {
    if (!Reg.second_regular.empty() && !File_Exists(Reg.second_regular)) return 1;
    return Backup_Changed_Since(Reg.clcbak.c_str()) ? 1 : 0;
}

int Backup_Remove_Bak() {
    if (Reg.enabled) Remove(Reg.bak);
    return 0;
}

int Backup_Remove_Clcbak() {
    if (Reg.enabled) Remove(Reg.clcbak);
    return 0;
}

int Backup_Remove_All() {
    if (Reg.enabled) {
        Remove(Reg.bak);
        Remove(Reg.clcbak);
        Remove(Reg.cmp);
    }
    return 0;
}

int Backup_Recover_At_Start() {
    // With backups switched off the backup could not be read anyway.
    if (!Backup_Exists() || !Reg.enabled) return 0;
    bool identical = Backup_Write_To(Reg.cmp.c_str()) == 0 &&
                     Backup_Files_Differ(Reg.bak.c_str(), Reg.cmp.c_str()) == 0;
    if (!identical && Ask_Recovery_Question()) {
        FILE* file = Backup_Open_Bak();
        int result = file && Reg.read ? Reg.read(file) : 1;
        if (file) std::fclose(file);
        if (result != 0) {
            Backup_Log_Error("Datensatz der temporären Sicherung nicht lesbar"_cp);
            return 1;
        }
    }
    Backup_Remove_All();
    return 0;
}

int Backup_Copy_File(const char* destination, const char* source) {
    if (!destination || !source || !*destination || !*source) return 1;
    return RWBCopyFile(source, destination, 0) ? 0 : 1;
}

int Backup_Copy_Project_File(const char* destination_ending, const char* source_ending) {
    const char* destination = Proj_Path(destination_ending);
    if (!destination) return 1;
    Reg.copy_destination = destination;
    const char* source = Proj_Path(source_ending);
    if (!source) return 1;
    Reg.copy_source = source;
    return Backup_Copy_File(Reg.copy_destination.c_str(), Reg.copy_source.c_str());
}
