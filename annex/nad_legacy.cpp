// The older annex list "NADs-EC2.DEF": its one-time migration into numbered
// annex files, the list read into memory and the annex of an old project
// file.
#include "annex/nad_legacy.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "annex/nad_ec0.h"
#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "platform/rwbenv.h"
#include "support/rwblib/rwbparam.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/txtkey.h"
#include "support/urto.h"
#include "support/util.h"

namespace {

constexpr const char* LIST_FILE = "NADs-EC2.DEF";
constexpr const char* USER_DIRECTORY = "NADS";
constexpr const char* BLOCK_KEY = "#NAD";
constexpr const char* PROJECT_KEY = "ACTIV_NAD_EC2";
constexpr const char* FACTORS_WORD = "Lastfaktoren";
constexpr int MIGRATION_LINE = 300;  // 299 bytes and the terminator
constexpr int LIST_LINE = 200;       // 199 bytes and the terminator
constexpr int WORD_SIZE = 64;
constexpr double FACTOR_TOLERANCE = 0.0001;
constexpr int SITUATIONS = 4;
constexpr int ROWS = 7;
constexpr int CATEGORIES = 12;
constexpr int PSI_START = 2 * SITUATIONS * ROWS;  // first psi0 of the load factors

struct Legacy_List {
    NAD_Legacy_Entry* head = nullptr;
    NAD_Legacy_Entry* tail = nullptr;
    NAD_Legacy_Entry* current = nullptr;
    int count = 0;
    bool loaded = false;
};

Legacy_List List;

// The scratch record of the migration.
NAD_Record Scratch;

bool Is_Directory(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Default_Load_Factors(double* factors) {
    static NAD_EC0_Params defaults;
    static bool ready = false;
    if (!ready) {
        NAD_Init_EC0(&defaults);
        ready = true;
    }
    int i = 0;
    for (int s = 0; s < SITUATIONS; ++s)
        for (int r = 0; r < ROWS; ++r)
            for (int inf = 0; inf < 2; ++inf) factors[i++] = defaults.values[NAD_EC0_Building_Gamma(s, r, inf) - 1];
    for (int k = 0; k < CATEGORIES; ++k)
        for (int psi = 0; psi < 3; ++psi) factors[i++] = defaults.values[NAD_EC0_Building_Psi(k, psi) - 1];
}

void Set_Name(char* field, const char* text, int max_length) {
    std::size_t n = strnlen(text, static_cast<std::size_t>(max_length));
    std::memcpy(field, text, n);
    field[n] = '\0';
}

void Link_At_Tail(NAD_Legacy_Entry* entry) {
    entry->previous = List.tail;
    entry->next = nullptr;
    if (List.tail) List.tail->next = entry;
    else List.head = entry;
    List.tail = entry;
    ++List.count;
}

void Unlink(NAD_Legacy_Entry* entry) {
    if (entry->previous) entry->previous->next = entry->next;
    else List.head = entry->next;
    if (entry->next) entry->next->previous = entry->previous;
    else List.tail = entry->previous;
    --List.count;
}

NAD_Legacy_Entry* Allocate_Entry() {
    return static_cast<NAD_Legacy_Entry*>(Mem_Calloc(__FILE__, __LINE__, "legacy entry", 1, sizeof(NAD_Legacy_Entry)));
}

// One blank-separated word of at most WORD_SIZE - 1 bytes (the rest of a
// longer word is dropped); "" at the end of the file. The byte after the
// word stays in the file.
void Read_Word(FILE* file, char* word) {
    std::string text;
    Text_Scan_Word(file, &text, WORD_SIZE - 1, TEXT_SPACE_LINE, true, nullptr);
    std::memcpy(word, text.data(), text.size());
    word[text.size()] = '\0';
}

// The parts and the load factors of a legacy block or project annex, from
// the current position.
void Read_Entry_Parts(FILE* file, NAD_Legacy_Entry* entry) {
    NAD_Init_EC2(&entry->ec2);
    NAD_Init_EC3(&entry->ec3);
    NAD_Init_EC5(&entry->ec5);
    NAD_Read_EC2(file, &entry->ec2);
    NAD_Read_EC3(file, &entry->ec3, 0);
    NAD_Read_EC5(file, &entry->ec5, 0);
    // Any other word is left for the caller: it may be the next block's
    // "#NAD", which must not be lost.
    long before = std::ftell(file);
    char word[WORD_SIZE];
    Read_Word(file, word);
    if (std::strcmp(word, FACTORS_WORD) == 0) NAD_Read_Legacy_EC0(file, entry->load_factors);
    else if (before >= 0) std::fseek(file, before, SEEK_SET);
}

bool Same_Factors(const NAD_Legacy_Entry* a, const NAD_Legacy_Entry* b) {
    for (int i = 0; i < NAD_LEGACY_LOAD_FACTORS; ++i)
        if (!(std::fabs(a->load_factors[i] - b->load_factors[i]) <= FACTOR_TOLERANCE + 1e-12)) return false;
    return true;
}

bool Matches(const NAD_Legacy_Entry* entry, const NAD_Legacy_Entry* project) {
    if (NAD_Compare_EC2(&entry->ec2, &project->ec2) == 0 && NAD_Compare_EC3(&entry->ec3, &project->ec3) == 0 &&
        NAD_Compare_EC5(&entry->ec5, &project->ec5) == 0 && Same_Factors(entry, project))
        return true;
    return (entry->ec2.variant && project->ec2.variant) || (entry->ec3.variant && project->ec3.variant) ||
           (entry->ec5.variant && project->ec5.variant);
}

// One block of the list file into the scratch record, written as user
// annex n. The file stands after the block's "#NAD" line.
void Migrate_Block(FILE* file, int n) {
    NAD_Record& r = Scratch;
    NAD_Init_EC0(&r.ec0);
    NAD_Init_EC2(&r.ec2);
    NAD_Init_EC3(&r.ec3);
    NAD_Init_EC5(&r.ec5);
    NAD_Init_EC6(&r.ec6);
    NAD_Init_EC9(&r.ec9);
    int flag_index = 0;
    NAD_Scan_Int(file, &flag_index);
    char name[PARAM_GUILLEMET_BUFFER];
    Param_Read_Guillemets(file, name);
    NAD_Read_EC2(file, &r.ec2);
    NAD_Read_EC3(file, &r.ec3, 0);
    NAD_Read_EC5(file, &r.ec5, 0);
    NAD_Read_EC0(file, &r.ec0, 0);
    r.flag_index = flag_index;
    r.user_flag = 0;
    r.variant = 0;
    Set_Name(r.name, name, NAD_NAME_SIZE - 1);
    std::string path = NAD_Env_Path("ZOZU", USER_DIRECTORY, (std::to_string(n) + ".NAD").c_str());
    if (path.empty()) return;
    NAD_Write_Atomically(path, [](FILE* out) { return NAD_Write_File(out, &Scratch); });
}

}  // namespace

void Safeguard_Proper_Version() {
    std::string directory = NAD_Env_Path("ZOZU", USER_DIRECTORY, nullptr);
    if (directory.empty()) {
        Util_Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    if (Is_Directory(NAD_Existing_Path(directory))) return;
    if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        Util_Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (!Is_Directory(directory)) {
        Util_Console_Printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return;
    }
    FILE* file = NAD_Open_For_Reading(NAD_Env_Path("ZOZU", nullptr, LIST_FILE));
    if (!file) return;
    NAD_Trace("Safeguard_Proper_Version: migrating %s\n", LIST_FILE);
    int n = 1;
    char line[MIGRATION_LINE];
    while (Txt_Read_Line(line, sizeof line, file)) {
        if (!Str_Starts_With(line, BLOCK_KEY)) continue;
        Migrate_Block(file, n);
        ++n;
    }
    std::fclose(file);
}

NAD_Legacy_Entry* NAD_New_Legacy_Entry() {
    NAD_Legacy_Entry* entry = Allocate_Entry();
    if (!entry) return nullptr;
    Link_At_Tail(entry);
    entry->flag_index = 19;
    entry->kind = NAD_LEGACY_LISTED;
    Set_Name(entry->name, "EC-Standardparameter", NAD_LEGACY_NAME_SIZE - 1);
    NAD_Init_EC2(&entry->ec2);
    NAD_Init_EC3(&entry->ec3);
    NAD_Init_EC5(&entry->ec5);
    Default_Load_Factors(entry->load_factors);
    List.current = entry;
    return entry;
}

NAD_Legacy_Entry* NAD_Read_Legacy_List() {
    NAD_Legacy_Entry* first = NAD_New_Legacy_Entry();
    if (first) first->kind = NAD_LEGACY_BUILT_IN;
    FILE* file = NAD_Open_For_Reading(NAD_Env_Path("ZOZU", nullptr, LIST_FILE));
    if (file) {
        char line[LIST_LINE];
        while (Txt_Read_Line(line, sizeof line, file)) {
            if (!Str_Starts_With(line, BLOCK_KEY)) continue;
            NAD_Legacy_Entry* entry = NAD_New_Legacy_Entry();
            if (!entry) break;
            NAD_Scan_Int(file, &entry->flag_index);
            char name[PARAM_GUILLEMET_BUFFER];
            Param_Read_Guillemets(file, name);
            Set_Name(entry->name, name, NAD_LEGACY_NAME_LENGTH);
            Read_Entry_Parts(file, entry);
        }
        std::fclose(file);
    }
    List.current = List.head;
    for (NAD_Legacy_Entry* e = List.head; e; e = e->next)
        if (e->flag_index == 18) {
            List.current = e;
            break;
        }
    List.loaded = true;
    return List.current;
}

int NAD_Read_Legacy_EC0(FILE* file, double* load_factors) {
    if (!file || !load_factors) return 0;
    int title_number = 0;
    if (!NAD_Scan_Int(file, &title_number)) return 0;
    const int pairs = title_number > 0 ? SITUATIONS * ROWS : ROWS;
    for (int i = 0; i < 2 * pairs; ++i)
        if (!NAD_Scan_Double(file, &load_factors[i])) return 0;
    for (int i = 0; i < 3 * CATEGORIES; ++i)
        if (!NAD_Scan_Double(file, &load_factors[PSI_START + i])) return 0;
    return 1;
}

int NAD_Read_Legacy_Project_Annex(FILE* file) {
    NAD_Legacy_Entry* entry = Allocate_Entry();
    if (!entry) return 1;
    Link_At_Tail(entry);
    entry->flag_index = 17;
    entry->kind = NAD_LEGACY_PROJECT;
    Set_Name(entry->name, "lokale Definitionen", NAD_LEGACY_NAME_SIZE - 1);
    Default_Load_Factors(entry->load_factors);
    if (file) Read_Entry_Parts(file, entry);
    else {
        NAD_Init_EC2(&entry->ec2);
        NAD_Init_EC3(&entry->ec3);
        NAD_Init_EC5(&entry->ec5);
    }
    List.current = entry;
    for (NAD_Legacy_Entry* e = List.head; e && e != entry; e = e->next) {
        if (!Matches(e, entry)) continue;
        Unlink(entry);
        Mem_Free(__FILE__, __LINE__, "legacy entry", entry);
        List.current = e;
        break;
    }
    return 1;
}

int NAD_Read_Legacy_Project_Key(FILE* file) {
    if (!List.loaded) NAD_Read_Legacy_List();
    if (!file || !Txt_Find_Keyword_Line(PROJECT_KEY, file, nullptr)) return 0;
    return NAD_Read_Legacy_Project_Annex(file);
}

const char* NAD_Get_Legacy_Name() {
    if (!List.loaded) NAD_Read_Legacy_List();
    return List.current ? List.current->name : "*** unbekannt ***";
}

const NAD_Legacy_Entry* NAD_Get_Legacy_Head() { return List.head; }
int NAD_Get_Legacy_Count() { return List.count; }
