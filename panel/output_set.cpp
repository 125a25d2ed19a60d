// The output set's files put in place together through a marker (see
// output_set.h).
#include "panel/output_set.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "platform/tempfile.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace {

constexpr const char* MARKER_HEAD = "Wandtafel-Ausgabesatz 1";
constexpr const char* MARKER_END = "Ende";
constexpr std::size_t MARKER_MAX_LINES = 64;

// Whether anything stands under the name; asked of the name, not by
// opening it (a FIFO there would hold the start).
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string Output_Set_Marker_Path(const std::string& list_path) { return list_path + ".satz"; }

int Output_Set_Commit(const std::vector<Output_Set_File>& files, const std::string& marker, std::string* failed,
                      int* error) {
    *error = 0;
    failed->clear();
    // The marker, complete and synced with its directory before any file moves.
    errno = 0;
    FILE* m = Atomic_Open(marker, "w");
    bool ok = m != nullptr;
    if (m) {
        ok = std::fprintf(m, "%s\n", MARKER_HEAD) > 0;
        for (const Output_Set_File& f : files) ok = ok && std::fprintf(m, "%s\n", f.target.c_str()) > 0;
        ok = ok && std::fprintf(m, "%s\n", MARKER_END) > 0;
    }
    const int seen = errno;
    const int marked = m ? Atomic_Commit(m, marker, ok) : ATOMIC_FAILED;
    if (marked != ATOMIC_DONE) {
        *failed = marker;
        *error = Atomic_Last_Error() ? Atomic_Last_Error() : seen;
        // Without a marker the set never began: its files go, the old ones stay.
        if (marked == ATOMIC_NOT_SYNCED) std::remove(marker.c_str());
        for (const Output_Set_File& f : files) std::remove(f.staged.c_str());
        return OUTPUT_SET_NOT_BEGUN;
    }
    for (const Output_Set_File& f : files) {
        if (Wt_Replace(f.staged, f.target) == 0) continue;
        *failed = f.target;
        *error = Wt_Last_Error();
        return OUTPUT_SET_UNFINISHED;
    }
    // Every rename made lasting before the marker goes.
    if (!files.empty()) Wt_Sync_Directory(files.back().target);
    std::remove(marker.c_str());
    return OUTPUT_SET_IN_PLACE;
}

int Output_Set_Recover(const std::string& marker, const std::vector<std::string>& allowed_targets) {
    // The marker is read only as a regular file of bounded size; one there
    // but refused (a FIFO, a directory, a device) is damaged.
    bool missing = true;
    FILE* m = Text_Open_Regular(marker, nullptr, &missing);
    if (!m && missing) return OUTPUT_SET_NO_MARKER;
    if (!m) {
        std::remove(marker.c_str());
        return OUTPUT_SET_DAMAGED;
    }
    std::vector<std::string> lines;
    char buffer[512];
    bool sound = true;
    while (std::fgets(buffer, sizeof buffer, m)) {
        std::size_t n = std::strlen(buffer);
        if (n == 0 || buffer[n - 1] != '\n' || lines.size() >= MARKER_MAX_LINES) {
            sound = false;
            break;
        }
        lines.emplace_back(buffer, n - 1);
    }
    std::fclose(m);
    sound = sound && lines.size() >= 2 && lines.front() == MARKER_HEAD && lines.back() == MARKER_END;
    std::vector<std::string> targets;
    for (std::size_t i = 1; sound && i + 1 < lines.size(); ++i) {
        bool allowed = false;
        for (const std::string& a : allowed_targets) allowed = allowed || a == lines[i];
        sound = allowed;
        targets.push_back(lines[i]);
    }
    if (!sound) {
        std::remove(marker.c_str());
        return OUTPUT_SET_DAMAGED;
    }
    bool all = true;
    for (const std::string& t : targets) {
        const std::string staged = Atomic_Temp_Path(t);
        if (Exists(staged) && Wt_Replace(staged, t) != 0) all = false;
    }
    if (!targets.empty()) Wt_Sync_Directory(targets.back());
    // A rename refused now is tried again at the next start.
    if (!all) return OUTPUT_SET_UNFINISHED;
    std::remove(marker.c_str());
    return OUTPUT_SET_COMPLETED;
}
