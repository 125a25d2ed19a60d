// Debug switch, edition selectors, legacy title search, the number
// reading and writing shared by the annex part sections, and the paths and
// atomic writes of the library's files.
#include "annex/nad_util.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/filefind.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/clocale.h"
#include "support/textread.h"
#include "support/util.h"

int NAD_Debug_Flag = 0;

namespace {

int Edition_Flag = 1;
std::intptr_t Fire_Edition_Flag = 0;

constexpr int TITLE_LINE = 300;  // 299 bytes and the terminator

// The integer right after the title on its line, in the int range.
bool Integer_After(const char* text, int* value) {
    C_Numeric_Scope c_numbers;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

int NAD_Set_Edition_Flag(int flag) { return Edition_Flag = flag; }
int NAD_Get_Edition_Flag() { return Edition_Flag; }
std::intptr_t NAD_Set_Fire_Edition_Flag(std::intptr_t flag) { return Fire_Edition_Flag = flag; }
std::intptr_t NAD_Get_Fire_Edition_Flag() { return Fire_Edition_Flag; }

int NAD_Find_Parameter_Title(FILE* file, const char* title, const char* stop, int* number) {
    if (!file || !title) return 0;
    long start = std::ftell(file);
    std::size_t tlen = std::strlen(title);
    std::size_t slen = stop ? std::strlen(stop) : 0;
    // Of each line its first 299 bytes are looked at.
    Text_Reader r;
    r.file = file;
    r.line_max = TITLE_LINE - 1;
    r.long_line = TEXT_LONG_CUT;
    while (Text_Read_Line(r) == 1) {
        const char* line = r.line.c_str();
        if (std::strncmp(line, title, tlen) == 0) {
            int value;
            if (number && Integer_After(line + tlen, &value)) *number = value;
            return 1;
        }
        if (stop && std::strncmp(line, stop, slen) == 0) {
            if (start >= 0) std::fseek(file, start, SEEK_SET);
            return 2;
        }
        if (NAD_Debug_Flag && *line) NAD_Trace("***** Spooling *****: %s\n", line);
    }
    if (start >= 0) {
        std::clearerr(file);
        std::fseek(file, start, SEEK_SET);
    }
    return 0;
}

int NAD_Scan_Int(FILE* file, int* value) {
    if (!file || !value) return 0;
    return Text_Scan_Int(file, value) ? 1 : 0;
}

int NAD_Scan_Double(FILE* file, double* value) {
    if (!file || !value) return 0;
    return Text_Scan_Double(file, value, true) ? 1 : 0;
}

double NAD_No_Negative_Zero(double value, int decimals) {
    if (!std::signbit(value)) return value;
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    char text[400];
    {
        C_Numeric_Scope c_numbers;
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
    }
    for (const char* p = text; *p; ++p)
        if (*p >= '1' && *p <= '9') return value;
    return 0.0;
}

bool NAD_Values_Differ(double a, double b) {
    constexpr double tolerance = 0.0001;
    constexpr double slack = 1e-12;  // binary error of the difference of two decimals
    return !(std::fabs(a - b) <= tolerance + slack);
}

int NAD_Fprintf(FILE* file, const char* format, ...) {
    if (!file || !format) return 1;
    C_Numeric_Scope c_numbers;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(file, format, args);
    va_end(args);
    return n < 0 ? 1 : 0;
}

void NAD_Trace(const char* format, ...) {
    if (!NAD_Debug_Flag || !format) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n > 0) {
        std::string text(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(n));
        Util_Console_Printf("%s", text.c_str());
    }
    va_end(args);
}

std::string NAD_Env_Path(const char* variable, const char* sub_directory, const char* file_name) {
    const char* base = variable ? RWBGetEnv(variable) : nullptr;
    if (!base || !*base) return std::string();
    std::string path(base);
    for (const char* part : {sub_directory, file_name}) {
        if (!part) continue;
        if (!Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
        path += part;
    }
    return path;
}

std::string NAD_Existing_Path(const std::string& path) {
    if (path.empty()) return std::string();
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return path;
    return Find_File_Nocase(path.c_str());
}

FILE* NAD_Open_For_Reading(const std::string& path, std::string* fault) {
    if (fault) fault->clear();
    if (path.empty()) return nullptr;
    struct stat st;
    std::string name = path;
    if (stat(path.c_str(), &st) != 0) {
        name = Find_File_Nocase(path.c_str());
        if (name.empty()) return nullptr;
    }
    return Text_Open_Regular(name, fault);
}

int NAD_Write_Atomically(const std::string& path, const std::function<int(FILE*)>& writer) {
    if (path.empty() || !writer) return 1;
    FILE* file = Atomic_Open(path, "w");
    if (!file) return 1;
    return Atomic_Commit(file, path, writer(file) == 0) == ATOMIC_DONE ? 0 : 1;
}
