// The output set's files put in place together through a marker (see
// output_set.h).
#include "panel/output_set.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/tempfile.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace {

// Heads of the marker: the first generation named the targets alone (their
// staged files by the ending of every temporary); the second names each
// target with its staged file and what that file was when the marker was
// written (size and time of its last change), so that a start tells a
// file put in place from one lost or replaced by another program; the
// third ends with the number of its files ("Ende 5"), so that a line
// missing is seen; the fourth names as well each file of the component's
// sets that this set leaves as it is ("W103.SPF TAB -"), so that every
// file of a set has its line and a line lost is never taken for a file
// the set did not hold.
constexpr const char* MARKER_HEAD_1 = "Wandtafel-Ausgabesatz 1";
constexpr const char* MARKER_HEAD_2 = "Wandtafel-Ausgabesatz 2";
constexpr const char* MARKER_HEAD_3 = "Wandtafel-Ausgabesatz 3";
constexpr const char* MARKER_HEAD = "Wandtafel-Ausgabesatz 4";
constexpr const char* MARKER_ABSENT = "-";
constexpr const char* MARKER_END = "Ende";
constexpr std::size_t MARKER_MAX_LINES = 64;

// Whether anything stands under the name; asked of the name, not by
// opening it (a FIFO there would hold the start).
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// What a file is, as the marker records it.
struct Identity {
    long long size = -1;
    long long seconds = 0;
    long nanoseconds = 0;
};

bool Identity_Of(const std::string& path, Identity* id) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id->size = static_cast<long long>(st.st_size);
    id->seconds = static_cast<long long>(st.st_mtim.tv_sec);
    id->nanoseconds = st.st_mtim.tv_nsec;
    return true;
}

bool Is(const std::string& path, const Identity& id) {
    Identity now;
    return Identity_Of(path, &now) && now.size == id.size && now.seconds == id.seconds &&
           now.nanoseconds == id.nanoseconds;
}

// One file of a marker read.
struct Marked_File {
    std::string target, staged;
    Identity id;
    bool known = false;   // second generation: the identity was recorded
    bool absent = false;  // fourth generation: not in this set, the old file stays
};

// Reads a marker: false when it is missing (*missing) or damaged. Targets
// are not checked here. *miscounted (may be NULL): every line read as
// written, but the count at the end is not the number of files named (a
// line was lost); the marker is damaged then.
bool Read_Marker(const std::string& marker, std::vector<Marked_File>* files, bool* missing,
                 bool* miscounted = nullptr) {
    *missing = true;
    if (miscounted) *miscounted = false;
    FILE* m = Text_Open_Regular(marker, nullptr, missing);
    if (!m) return false;
    std::vector<std::string> lines;
    char buffer[1024];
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
    const bool fourth = lines.size() >= 2 && lines.front() == MARKER_HEAD;
    const bool third = lines.size() >= 2 && (fourth || lines.front() == MARKER_HEAD_3);
    const std::string end_counted = std::string(MARKER_END) + " " + std::to_string(lines.size() - 2);
    bool counted_wrong = false;
    if (sound && third && lines.back() != end_counted) {
        // "Ende N" with another number: read on, to name what is missing.
        const std::string& end = lines.back();
        const std::string head = std::string(MARKER_END) + " ";
        counted_wrong = end.size() > head.size() && end.size() <= head.size() + 2 &&
                        end.compare(0, head.size(), head) == 0 &&
                        end.find_first_not_of("0123456789", head.size()) == std::string::npos;
        sound = counted_wrong;
    }
    sound = sound && lines.size() >= 2 &&
            (third || (lines.back() == MARKER_END && (lines.front() == MARKER_HEAD_2 || lines.front() == MARKER_HEAD_1)));
    const bool second = sound && lines.front() != MARKER_HEAD_1;
    for (std::size_t i = 1; sound && i + 1 < lines.size(); ++i) {
        Marked_File f;
        if (!second) {
            f.target = lines[i];
            f.staged = Atomic_Temp_Path(f.target);
        } else {
            // target TAB staged TAB size TAB seconds.nanoseconds
            const std::string& line = lines[i];
            const std::size_t a = line.find('\t');
            // target TAB - : a file the set leaves as it is.
            if (fourth && a != std::string::npos && line.compare(a + 1, std::string::npos, MARKER_ABSENT) == 0) {
                f.target = line.substr(0, a);
                f.absent = true;
                if (f.target.empty() || f.target.find('\0') != std::string::npos) sound = false;
                files->push_back(f);
                continue;
            }
            const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
            if (b == std::string::npos) {
                sound = false;
                break;
            }
            f.target = line.substr(0, a);
            f.staged = line.substr(a + 1, b - a - 1);
            char tail = 0;
            sound = std::sscanf(line.c_str() + b + 1, "%lld\t%lld.%ld%c", &f.id.size, &f.id.seconds,
                                &f.id.nanoseconds, &tail) == 3 &&
                    f.id.size >= 0;
            f.known = true;
        }
        if (f.target.empty() || f.staged.empty() || f.target.find('\0') != std::string::npos) sound = false;
        files->push_back(f);
    }
    *missing = false;
    if (sound && counted_wrong) {
        if (miscounted) *miscounted = true;
        return false;
    }
    return sound;
}

std::string Directory_Of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string Output_Set_Marker_Path(const std::string& list_path) { return list_path + ".satz"; }

std::string Output_Set_Shared_Staged_Path(const std::string& list_path, const std::string& target) {
    const std::string resolved = Wt_Resolve_Target(target);
    const std::string directory = Directory_Of(resolved);
    std::string stem = list_path.substr(Directory_Of(list_path).size());
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".oli") == 0) stem.resize(stem.size() - 4);
    return directory + stem + "." + resolved.substr(directory.size()) + ATOMIC_TEMP_SUFFIX;
}

int Output_Set_Commit(const std::vector<Output_Set_File>& files, const std::string& marker, std::string* failed,
                      int* error, const std::vector<std::string>& absent) {
    *error = 0;
    failed->clear();
    // Each staged file as it is now; one gone since it was written fails
    // the set before it begins.
    std::vector<Identity> ids(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (Identity_Of(files[i].staged, &ids[i])) continue;
        *failed = files[i].target;
        *error = errno ? errno : ENOENT;
        for (const Output_Set_File& f : files) std::remove(f.staged.c_str());
        return OUTPUT_SET_NOT_BEGUN;
    }
    // The marker, complete and synced with its directory before any file moves.
    FILE* m = Atomic_Open(marker, "w");
    bool ok = m != nullptr;
    if (m) {
        ok = std::fprintf(m, "%s\n", MARKER_HEAD) > 0;
        for (std::size_t i = 0; i < files.size(); ++i)
            ok = ok && std::fprintf(m, "%s\t%s\t%lld\t%lld.%09ld\n", files[i].target.c_str(),
                                    files[i].staged.c_str(), ids[i].size, ids[i].seconds, ids[i].nanoseconds) > 0;
        for (const std::string& target : absent)
            ok = ok && std::fprintf(m, "%s\t%s\n", target.c_str(), MARKER_ABSENT) > 0;
        ok = ok && std::fprintf(m, "%s %zu\n", MARKER_END, files.size() + absent.size()) > 0;
    }
    const int marked = m ? Atomic_Commit(m, marker, ok) : ATOMIC_FAILED;
    if (marked != ATOMIC_DONE) {
        *failed = marker;
        *error = Atomic_Last_Error();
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
    std::vector<Output_Set_File> allowed;
    for (const std::string& t : allowed_targets) allowed.push_back({t, Atomic_Temp_Path(t)});
    return Output_Set_Recover(marker, allowed, nullptr);
}

int Output_Set_Recover(const std::string& marker, const std::vector<Output_Set_File>& allowed,
                       std::vector<std::string>* lost) {
    if (lost) lost->clear();
    // The marker is read only as a regular file of bounded size; one there
    // but refused (a FIFO, a directory, a device) is damaged.
    std::vector<Marked_File> files;
    bool missing = false, miscounted = false;
    bool sound = Read_Marker(marker, &files, &missing, &miscounted);
    if (!sound && missing) return OUTPUT_SET_NO_MARKER;
    // A line lost: the files are read, the count says one is not named.
    if (miscounted) sound = true;
    // Only the files of this set, each with its own staged name (a marker
    // of the first generation names the temporary of its target).
    for (const Marked_File& f : files) {
        bool allowed_here = false;
        for (const Output_Set_File& a : allowed)
            allowed_here = allowed_here ||
                           (a.target == f.target &&
                            (f.absent ? !a.always : f.known ? a.staged == f.staged : true));
        sound = sound && allowed_here;
    }
    // A marker read as written still has to name every file allowed, in
    // the set or left as it is: a line lost would leave that file's old
    // version beside the new set, also when its staged file is gone (a
    // start removed it as a leftover, the marker no longer naming it). A
    // marker older than the lines of the files left as they are cannot
    // tell a file the set did not hold from a line lost: it puts nothing
    // in place either, and the preview is made anew.
    std::vector<std::string> unnamed;
    for (const Output_Set_File& a : allowed) {
        bool named = false;
        for (const Marked_File& f : files) named = named || f.target == a.target;
        if (sound && !named) unnamed.push_back(a.target);
    }
    if (!sound || miscounted || !unnamed.empty()) {
        if (lost) *lost = unnamed;
        std::remove(marker.c_str());
        return OUTPUT_SET_DAMAGED;
    }
    // Each file of the second generation is staged still, in place already,
    // or neither: lost (removed, or replaced by another program's file).
    // A first-generation marker cannot tell in place from lost: a staged
    // file missing counts as lost.
    std::vector<std::string> gone;
    bool any_in_place = false;
    for (const Marked_File& f : files) {
        if (f.absent) continue;
        if (!f.known) {
            if (!Exists(f.staged)) gone.push_back(f.target);
            continue;
        }
        if (Is(f.staged, f.id)) continue;
        if (Is(f.target, f.id)) {
            any_in_place = true;
            continue;
        }
        gone.push_back(f.target);
    }
    if (lost) *lost = gone;
    if (!gone.empty()) {
        // A set with a file lost is never put in place, nor the rest of it:
        // what is in place stays, the staged rest of the new set goes.
        for (const Marked_File& f : files)
            if (!f.absent && (f.known ? Is(f.staged, f.id) : Exists(f.staged))) std::remove(f.staged.c_str());
        std::remove(marker.c_str());
        return any_in_place ? OUTPUT_SET_INCOMPLETE : OUTPUT_SET_ROLLED_BACK;
    }
    bool all = true;
    for (const Marked_File& f : files) {
        if (f.absent) continue;
        const bool staged_here = f.known ? Is(f.staged, f.id) : Exists(f.staged);
        if (staged_here && Wt_Replace(f.staged, f.target) != 0) all = false;
    }
    if (!files.empty()) Wt_Sync_Directory(files.back().target);
    // A rename refused now is tried again at the next start.
    if (!all) return OUTPUT_SET_UNFINISHED;
    std::remove(marker.c_str());
    return OUTPUT_SET_COMPLETED;
}

std::vector<std::string> Output_Set_Staged_Named(const std::string& directory) {
    std::vector<std::string> named;
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return named;
    const std::string base = directory.empty() || directory.back() == '/' ? directory : directory + "/";
    const std::string ending = std::string(".oli") + ".satz";
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        std::vector<Marked_File> files;
        bool missing = false;
        Read_Marker(base + name, &files, &missing);
        // A damaged marker's names are kept as well: keeping a file is safe.
        for (const Marked_File& f : files)
            if (!f.absent) named.push_back(f.staged.substr(Directory_Of(f.staged).size()));
    }
    closedir(dir);
    return named;
}
