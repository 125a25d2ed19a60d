// The tests' scratch environments.
#include "kit/environment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

namespace {

bool Set_German_Numbers() {
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr || std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr ||
           std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
}

// A German locale of the test program's own, made once with localedef from
// the sources of the package "locales" where the system has none compiled:
// the directory to name in LOCPATH, or "" with the reason in *why.
const std::string& Own_German_Locale(std::string* why) {
    struct Made {
        Kit_Scratch scratch{"wt_locale"};
        std::string dir, why;
        Made() {
            const std::string target = scratch.File("de_DE.UTF-8");
            const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int status = 0;
            const int spawned = posix_spawnp(&pid, "localedef", &quiet, nullptr, const_cast<char* const*>(argv), environ);
            posix_spawn_file_actions_destroy(&quiet);
            if (spawned != 0) {
                why = "localedef fehlt (apt-get install libc-bin locales)";
                return;
            }
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            // localedef ends with 1 where it only warned.
            if (std::filesystem::exists(target + "/LC_NUMERIC")) dir = scratch.path();
            else why = "localedef konnte de_DE.UTF-8 nicht erzeugen (apt-get install locales)";
        }
    };
    static Made made;
    *why = made.why;
    return made.dir;
}

}  // namespace

Kit_German_Numbers::Kit_German_Numbers() {
    if (const char* old = std::setlocale(LC_NUMERIC, nullptr)) old_ = old;
    active_ = Set_German_Numbers();
    if (active_) return;
    // Without a German locale the test would run in the C locale and prove
    // nothing: one of its own, named in LOCPATH for the one call.
    std::string why;
    const std::string& dir = Own_German_Locale(&why);
    if (!dir.empty()) {
        Kit_Env path("LOCPATH", dir.c_str());
        active_ = Set_German_Numbers();
        if (!active_) why = "das erzeugte Locale in " + dir + " ist nicht zu laden";
    }
    if (!active_) ADD_FAILURE() << "Kein deutsches Locale (Dezimalkomma) für diesen Test: " << why;
}

Kit_German_Numbers::~Kit_German_Numbers() { std::setlocale(LC_NUMERIC, old_.empty() ? "C" : old_.c_str()); }
