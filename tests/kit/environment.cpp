// The tests' scratch environments.
#include "kit/environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "kit/files.h"

Kit_Env::Kit_Env(const char* variable, const char* value) : variable_(variable) {
    const char* old = std::getenv(variable);
    had_old_ = old != nullptr;
    if (old) old_ = old;
    if (value) setenv(variable, value, 1);
    else unsetenv(variable);
}

Kit_Env::~Kit_Env() {
    if (had_old_) setenv(variable_.c_str(), old_.c_str(), 1);
    else unsetenv(variable_.c_str());
}

Kit_Installation::Kit_Installation() {
    for (const char* d : {"exec", "data", "temp", "zozu/NADS"}) scratch_.Dir(d);
    std::error_code error;
    std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", Data() + "/NAD",
                          std::filesystem::copy_options::recursive, error);
    if (error) ADD_FAILURE() << "cannot copy the annex data: " << error.message();
}

namespace {

// The private installation of the annex data, removed at the program's end.
struct Annex_Data {
    Annex_Data() {
        scratch.Dir("zozu/NADS");
        std::error_code ignored;
        std::filesystem::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", scratch.Dir("data") + "/NAD",
                              std::filesystem::copy_options::recursive, ignored);
        setenv("DATA", scratch.File("data").c_str(), 1);
        setenv("ZOZU", zozu.c_str(), 1);
    }
    Kit_Scratch scratch{"wt_annex_data"};
    const std::string zozu = scratch.File("zozu");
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
