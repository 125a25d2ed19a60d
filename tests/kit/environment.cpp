// The tests' scratch environments.
#include "kit/environment.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "kit/files.h"

Kit_Env_Dir::Kit_Env_Dir(const char* variable) : variable_(variable) {
    const char* old = std::getenv(variable);
    had_old_ = old != nullptr;
    if (old) old_ = old;
    char pattern[] = "/tmp/wt_env_XXXXXX";
    if (const char* made = mkdtemp(pattern)) path_ = made;
    setenv(variable, path_.c_str(), 1);
}

Kit_Env_Dir::~Kit_Env_Dir() {
    if (had_old_) setenv(variable_.c_str(), old_.c_str(), 1);
    else unsetenv(variable_.c_str());
    Kit_Remove_Tree(path_);
}

namespace {

// The private installation of the annex data, removed at the program's end.
struct Annex_Data {
    Annex_Data() {
        char pattern[] = "/tmp/wt_annex_data_XXXXXX";
        if (const char* made = mkdtemp(pattern)) root = made;
        if (root.empty()) return;
        zozu = root + "/zozu";
        std::error_code ignored;
        std::filesystem::create_directories(root + "/data", ignored);
        std::filesystem::create_directories(zozu + "/NADS", ignored);
        std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", root + "/data/NAD",
                              std::filesystem::copy_options::recursive, ignored);
        setenv("DATA", (root + "/data").c_str(), 1);
        setenv("ZOZU", zozu.c_str(), 1);
    }
    ~Annex_Data() { Kit_Remove_Tree(root); }
    std::string root, zozu;
};

}  // namespace

const std::string& Kit_Annex_Data() {
    static Annex_Data data;
    return data.zozu;
}

Kit_German_Numbers::Kit_German_Numbers() {
    if (const char* old = std::setlocale(LC_NUMERIC, nullptr)) old_ = old;
    active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
              std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr || std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
}

Kit_German_Numbers::~Kit_German_Numbers() { std::setlocale(LC_NUMERIC, old_.empty() ? "C" : old_.c_str()); }
