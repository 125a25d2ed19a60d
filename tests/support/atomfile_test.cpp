// Atomic saves: the temporary file's fixed name beside its target, the
// leftover of a killed save replaced by the next save and removed at start,
// a failed write that leaves the old file and no temporary, the sync before
// the rename and the permissions kept; every system call of the writer
// failed in turn, the directory synced after the rename, and a target that
// is a symbolic link.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"
#include "support/atomfile.h"

namespace {

namespace fs = std::filesystem;

class Atomic_File : public ::testing::Test {
protected:
    int Entries() const { return static_cast<int>(scratch.Names().size()); }
    Kit_Scratch scratch{"atomfile_test"};
    const std::string dir = scratch.path();
};

TEST_F(Atomic_File, ASaveReplacesTheLeftoverOfAKilledOne) {
    const std::string target = dir + "/W1_01.inp";
    Kit_Write_File(target, "alt\n");
    // A killed save left its temporary, and another one is a link to a
    // file outside that must not be written through.
    Kit_Write_File(Atomic_Temp_Path(target), "halb");
    const std::string outside = dir + "/fremd.txt";
    Kit_Write_File(outside, "fremd\n");
    const std::string list = dir + "/W1_01.oli";
    ASSERT_EQ(symlink(outside.c_str(), Atomic_Temp_Path(list).c_str()), 0);

    for (const std::string& path : {target, list}) {
        FILE* file = Atomic_Open(path, "w");
        ASSERT_NE(file, nullptr) << path;
        std::fputs("neu\n", file);
        EXPECT_EQ(Atomic_Commit(file, path, true), 0) << path;
        EXPECT_EQ(Kit_Read_File(path), "neu\n");
    }
    EXPECT_EQ(Kit_Read_File(outside), "fremd\n");
    EXPECT_EQ(Entries(), 3);  // the two files and the outside one, no temporary
}

TEST_F(Atomic_File, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string target = dir + "/W1_01.inp";
    Kit_Write_File(target, "alt\n");
    chmod(target.c_str(), 0640);
    FILE* file = Atomic_Open(target, "w");
    ASSERT_NE(file, nullptr);
    struct stat st;
    ASSERT_EQ(stat(Atomic_Temp_Path(target).c_str(), &st), 0);  // the temporary being written
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the permissions of the file it replaces
    std::fputs("halb", file);
    EXPECT_EQ(Atomic_Commit(file, target, false), 1);
    EXPECT_EQ(Kit_Read_File(target), "alt\n");
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Atomic_Open(dir + "/fehlt/W1_01.inp", "w"), nullptr);
    EXPECT_EQ(Atomic_Commit(nullptr, target, true), 1);
}

// Sync hook of the tests: counts the syncs and fails them on request.
int Syncs = 0;
bool Sync_Fails = false;
int Counting_Sync(int) {
    ++Syncs;
    return Sync_Fails ? -1 : 0;
}

TEST_F(Atomic_File, EveryCommitSyncsBeforeTheRenameAndAFailedSyncAbandons) {
    const std::string target = dir + "/Einwirk.def";
    const std::string own_temp = dir + "/Einwirk.de#";
    Kit_Write_File(target, "alt\n");
    Wt_Set_Sync_Hook(Counting_Sync);
    const struct {
        bool own_temp;
        bool sync_fails;
        int result;
        const char* content;
    } cases[] = {
        {false, false, ATOMIC_DONE, "neu\n"},
        {false, true, ATOMIC_FAILED, "neu\n"},
        {true, true, ATOMIC_FAILED, "neu\n"},
        {true, false, ATOMIC_DONE, "neuer\n"},
    };
    for (const auto& c : cases) {
        Syncs = 0;
        Sync_Fails = c.sync_fails;
        const std::string temp = c.own_temp ? own_temp : Atomic_Temp_Path(target);
        FILE* file = c.own_temp ? Atomic_Open_Temp(target, temp, "wb") : Atomic_Open(target, "w");
        ASSERT_NE(file, nullptr);
        std::fputs(c.own_temp ? "neuer\n" : "neu\n", file);
        EXPECT_TRUE(fs::exists(temp));
        EXPECT_EQ(c.own_temp ? Atomic_Commit_Temp(file, temp, target, true) : Atomic_Commit(file, target, true),
                  c.result);
        EXPECT_EQ(Syncs, 1);
        EXPECT_EQ(Kit_Read_File(target), c.content);
        EXPECT_EQ(Entries(), 1);  // no temporary left in either case
    }
    Wt_Set_Sync_Hook(nullptr);
    Sync_Fails = false;
}

// A writer that uses at once what it writes (the preview its set) gets a
// copy of each file committed while copies are kept: the bytes as they are
// on the disk, the end still in the stream's buffer at the commit
// included; none of a file abandoned or of one written after the keeping
// ended. With the syncs left to it no commit syncs, and Atomic_Sync_Path
// syncs a file once and says a failed sync and a missing file.
TEST_F(Atomic_File, CopiesOfWhatWasWrittenWithTheirSyncsLeftToTheWriter) {
    Wt_Set_Sync_Hook(Counting_Sync);
    Syncs = 0;
    Sync_Fails = false;
    const std::string list = dir + "/W1_01.oli", plot = dir + "/W101.SPF", broken = dir + "/W1_01.pdf";
    std::string long_text;
    for (int i = 0; i < 5000; ++i) long_text += "Zeile " + std::to_string(i) + " der Liste\n";
    Atomic_Keep_Copies(true);
    FILE* a = Atomic_Open(list, "w");
    FILE* b = Atomic_Open(plot, "w");
    FILE* c = Atomic_Open(broken, "w");
    ASSERT_TRUE(a && b && c);
    std::fputs(long_text.c_str(), a);
    std::fputs("zorv\n", b);
    std::fputs("halb", c);
    EXPECT_EQ(Atomic_Commit(c, broken, false), ATOMIC_FAILED);
    EXPECT_EQ(Atomic_Commit(b, plot, true), ATOMIC_DONE);
    EXPECT_EQ(Atomic_Commit(a, list, true), ATOMIC_DONE);
    EXPECT_EQ(Syncs, 0);
    const std::vector<Atomic_Copy> copies = Atomic_Take_Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].target, plot);
    EXPECT_EQ(copies[0].bytes, "zorv\n");
    EXPECT_EQ(copies[1].target, list);
    EXPECT_EQ(copies[1].bytes, long_text);
    EXPECT_EQ(Kit_Read_File(list), long_text);
    EXPECT_EQ(Kit_Read_File(plot), "zorv\n");
    EXPECT_FALSE(Kit_Exists(broken));

    // Kept no more: the next save syncs as always and leaves no copy.
    FILE* d = Atomic_Open(broken, "w");
    ASSERT_NE(d, nullptr);
    std::fputs("neu\n", d);
    EXPECT_EQ(Atomic_Commit(d, broken, true), ATOMIC_DONE);
    EXPECT_EQ(Syncs, 1);
    EXPECT_TRUE(Atomic_Take_Copies().empty());

    EXPECT_EQ(Atomic_Sync_Path(list), 0);
    EXPECT_EQ(Syncs, 2);
    Sync_Fails = true;
    EXPECT_EQ(Atomic_Sync_Path(plot), EIO);
    EXPECT_EQ(Atomic_Last_Error(), EIO);
    Sync_Fails = false;
    EXPECT_EQ(Atomic_Sync_Path(dir + "/fehlt.SPF"), ENOENT);
    Wt_Set_Sync_Hook(nullptr);
}

// The copies are those of the thread that keeps them: a file another
// thread saves meanwhile (a PDF written beside the list) is neither handed
// over among them nor left without its syncs.
TEST_F(Atomic_File, CopiesAreKeptOfTheKeepingThreadsFilesOnly) {
    Wt_Set_Sync_Hook(Counting_Sync);
    Syncs = 0;
    Sync_Fails = false;
    const std::string list = dir + "/W1_01.oli", pdf = dir + "/W1_01.pdf";
    Atomic_Keep_Copies(true);
    FILE* a = Atomic_Open(list, "w");
    ASSERT_NE(a, nullptr);
    std::fputs("Liste\n", a);
    int other = -1;
    std::thread([&] {
        FILE* b = Atomic_Open(pdf, "w");
        if (!b) return;
        std::fputs("%PDF\n", b);
        other = Atomic_Commit(b, pdf, true);
    }).join();
    EXPECT_EQ(other, ATOMIC_DONE);
    EXPECT_EQ(Syncs, 1) << "the other thread's file is synced as always";
    EXPECT_EQ(Atomic_Commit(a, list, true), ATOMIC_DONE);
    const std::vector<Atomic_Copy> copies = Atomic_Take_Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].target, list);
    EXPECT_EQ(copies[0].bytes, "Liste\n");
    EXPECT_EQ(Kit_Read_File(pdf), "%PDF\n");
    Wt_Set_Sync_Hook(nullptr);
}

TEST_F(Atomic_File, AFailedRenameIsToldApartAndLeavesNoTemporary) {
    // A directory of the target's name cannot be replaced by a file.
    const std::string target = dir + "/W1_01.oli";
    fs::create_directory(target);
    Kit_Write_File(target + "/inhalt", "x");
    FILE* file = Atomic_Open(target, "w");
    ASSERT_NE(file, nullptr);
    std::fputs("neu\n", file);
    EXPECT_EQ(Atomic_Commit(file, target, true), ATOMIC_NOT_RENAMED);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_FALSE(fs::exists(Atomic_Temp_Path(target)));
    EXPECT_EQ(Atomic_Open_Temp(target, target, "w"), nullptr);  // a temporary must differ from its target
}

// The names in the directory at each step of a write, for a test that
// watches what an atomic write leaves there meanwhile (a fault hook that
// lets every call through).
std::string Watched_Directory;
std::set<std::string> Names_Seen;
int Note_Names(const char*) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Watched_Directory, ec)) Names_Seen.insert(e.path().filename().string());
    return 0;
}

// A target whose own name is a temporary's (a file staged for a set put in
// place later) is written under that name alone, never as a temporary of
// the temporary: whatever stood under it (nothing, half a file of a killed
// run, a link to a file elsewhere, which is not written through), the
// directory holds no other name at any step; a complete write leaves the
// new content, one abandoned leaves nothing.
TEST_F(Atomic_File, ATargetNamedAsATemporaryIsWrittenUnderThatNameAlone) {
    const std::string outside = dir + "/fremd.txt";
    Kit_Write_File(outside, "fremd\n");
    const std::string staged = dir + "/W1_01.pdf" + ATOMIC_TEMP_SUFFIX;
    enum Before { NOTHING, HALF, LINK };
    for (const Before before : {NOTHING, HALF, LINK}) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::to_string(before) + (ok ? " written" : " abandoned"));
            std::remove(staged.c_str());
            if (before == HALF) Kit_Write_File(staged, "halb");
            if (before == LINK) {
                ASSERT_EQ(symlink(outside.c_str(), staged.c_str()), 0);
            }
            EXPECT_EQ(Atomic_Write_Path(staged), staged);
            Watched_Directory = dir;
            Names_Seen.clear();
            Wt_Set_Fault_Hook(Note_Names);
            FILE* file = Atomic_Open(staged, "wb");
            ASSERT_NE(file, nullptr);
            std::fputs("neu\n", file);
            EXPECT_EQ(Atomic_Commit(file, staged, ok), ok ? ATOMIC_DONE : ATOMIC_FAILED);
            Wt_Set_Fault_Hook(nullptr);
            EXPECT_EQ(Names_Seen, (std::set<std::string>{"fremd.txt", "W1_01.pdf.wt~"}));
            EXPECT_EQ(fs::exists(fs::symlink_status(staged)), ok);
            if (ok) {
                EXPECT_FALSE(fs::is_symlink(staged));
                EXPECT_EQ(Kit_Read_File(staged), "neu\n");
            }
            EXPECT_EQ(Kit_Read_File(outside), "fremd\n");
        }
    }
    // A target of another name keeps its temporary beside it.
    EXPECT_EQ(Atomic_Write_Path(dir + "/W1_01.pdf"), dir + "/W1_01.pdf" + ATOMIC_TEMP_SUFFIX);
}

TEST_F(Atomic_File, TheNewFileKeepsThePermissionsOfTheOldOne) {
    for (const mode_t mode : {0600u, 0640u, 0755u}) {
        const std::string target = dir + "/Einwirk.def";
        Kit_Write_File(target, "alt\n");
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        FILE* file = Atomic_Open_Temp(target, dir + "/Einwirk.de#", "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("neu\n", file);
        ASSERT_EQ(Atomic_Commit_Temp(file, dir + "/Einwirk.de#", target, true), ATOMIC_DONE);
        struct stat st;
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        EXPECT_EQ(Kit_Read_File(target), "neu\n");
    }
}

TEST_F(Atomic_File, StartRemovesTheLeftoversOfItsOwnFilesOnly) {
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"W1_01.inp.wt~", true}, {"W1_01.oli.wt~", true}, {"W1_02.inp.wt~", false},
        {"W1_01.inp", false},    {"W1_01.wt", false},     {"X_W1_01.inp.wt~", false},
    };
    for (const auto& f : files) Kit_Write_File(dir + "/" + f.name, "x");
    fs::create_directory(dir + "/W1_01.d.wt~");
    EXPECT_EQ(Atomic_Remove_Leftovers(dir.c_str(), "W1_01."), 2);
    for (const auto& f : files) EXPECT_EQ(fs::exists(dir + "/" + f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(dir + "/W1_01.d.wt~"));
    EXPECT_EQ(Atomic_Remove_Leftovers((dir + "/fehlt").c_str(), ""), 0);
}

// Fault hook of the tests: notes the calls in order and fails the one
// numbered Fail_At (0 first; -1 none) with Fail_Error.
std::vector<std::string> Calls;
int Fail_At = -1;
int Fail_Error = 0;
int Failing_Call(const char* call) {
    const int n = static_cast<int>(Calls.size());
    Calls.emplace_back(call);
    return n == Fail_At ? Fail_Error : 0;
}

// The two writers over the same steps: the stream one (Atomic_Open and
// Atomic_Commit, which every file format uses) and the descriptor one of
// the platform's copies and pictures (Wt_Create_Temp and Wt_Commit_Temp).
// -1: the temporary could not be made; else the writer's result.
int Save_With_Stream(const std::string& target, const std::string& content) {
    FILE* file = Atomic_Open(target, "w");
    if (!file) return -1;
    std::fputs(content.c_str(), file);
    return Atomic_Commit(file, target, true);
}
int Save_With_Descriptor(const std::string& target, const std::string& content) {
    const int fd = Wt_Create_Temp(Wt_Temp_Path(target));
    if (fd < 0) return -1;
    if (write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) return -2;
    return Wt_Commit_Temp(fd, target, true);
}

TEST_F(Atomic_File, EachFailingSystemCallLeavesTheOldOrTheNewFileWholeAndNoTemporary) {
    // Each step of a save, what it fails with, and what the file is then.
    // Before the rename the old file stays; after it the new one is there,
    // but the save says it is not durable. Permissions that cannot be given
    // do not stop the save.
    struct Step {
        const char* call;
        int error;
        int stream_result;      // Atomic_Commit
        int descriptor_result;  // Wt_Commit_Temp
        bool new_content;
    };
    const Step steps[] = {
        {"open", EACCES, -1, -1, false},
        {"fchmod", EPERM, ATOMIC_DONE, 0, true},
        {"write", ENOSPC, ATOMIC_FAILED, 0, false},
        {"fsync", EIO, ATOMIC_FAILED, 1, false},
        {"close", EDQUOT, ATOMIC_FAILED, 1, false},
        {"rename", EROFS, ATOMIC_NOT_RENAMED, 1, false},
        {"open-dir", EACCES, ATOMIC_NOT_SYNCED, 2, true},
        {"fsync-dir", EIO, ATOMIC_NOT_SYNCED, 2, true},
    };
    const std::string old_text = "alt\nzweite Zeile\n";
    const std::string new_text = std::string(20000, 'n') + "\nEnde\n";  // beyond one stdio buffer
    for (const bool stream : {true, false}) {
        SCOPED_TRACE(stream ? "stream writer" : "descriptor writer");
        // The calls of a save that nothing fails, in their order (the
        // descriptor writer has no stream to flush and gives no mode).
        std::vector<std::string> expected;
        for (const Step& s : steps)
            if (stream || (std::strcmp(s.call, "fchmod") != 0 && std::strcmp(s.call, "write") != 0))
                expected.emplace_back(s.call);
        const std::string target = dir + "/W1_01.inp";
        Kit_Write_File(target, old_text);
        Calls.clear();
        Fail_At = -1;
        Wt_Set_Fault_Hook(Failing_Call);
        EXPECT_EQ(stream ? Save_With_Stream(target, new_text) : Save_With_Descriptor(target, new_text), 0);
        EXPECT_EQ(Calls, expected);
        EXPECT_EQ(Kit_Read_File(target), new_text);

        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Step* step = nullptr;
            for (const Step& s : steps)
                if (expected[k] == s.call) step = &s;
            ASSERT_NE(step, nullptr);
            SCOPED_TRACE(step->call);
            Kit_Write_File(target, old_text);
            Calls.clear();
            Fail_At = static_cast<int>(k);
            Fail_Error = step->error;
            const int result = stream ? Save_With_Stream(target, new_text) : Save_With_Descriptor(target, new_text);
            EXPECT_EQ(result, stream ? step->stream_result : step->descriptor_result);
            EXPECT_EQ(Kit_Read_File(target), step->new_content ? new_text : old_text);
            EXPECT_EQ(Entries(), 1);  // no temporary left
            // The reason is the failing call's; a save that went through
            // has none.
            EXPECT_EQ(Wt_Last_Error(), result == 0 ? 0 : step->error);
        }
        Wt_Set_Fault_Hook(nullptr);
    }
}

TEST_F(Atomic_File, ReasonsOfAFailedSaveInTheUsersWords) {
    const struct {
        int error;
        const char* text;
    } reasons[] = {
        {ENOSPC, "Der Datenträger ist voll"},
        {EROFS, "Das Dateisystem ist nur lesbar"},
        {EACCES, "Keine Schreibberechtigung"},
        {EPERM, "Keine Schreibberechtigung"},
        {EDQUOT, "Das Speicherkontingent ist erschöpft"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {0, "unbekannter Fehler"},
    };
    for (const auto& r : reasons) EXPECT_EQ(cp437::To_Utf8(Atomic_Error_Text(r.error)), r.text) << r.error;
    // A number without a German text of its own is named by its number,
    // never in the system's English.
    EXPECT_EQ(std::string(Atomic_Error_Text(EXFULL)), "Systemfehler Nr. " + std::to_string(EXFULL));
}

TEST_F(Atomic_File, ALinkedTargetIsReplacedInItsOwnDirectoryAndTheLinkStays) {
    const std::string real_dir = scratch.Dir("ablage");
    const std::string link_dir = scratch.Dir("projekt");
    struct Case {
        const char* name;
        std::string link_to;     // what the link says
        std::string real;        // the file it names in the end
        bool chain;              // a link to a link
        bool exists;             // the file is there before the save
    };
    const Case cases[] = {
        {"relative link", "../ablage/W1_01.inp", real_dir + "/W1_01.inp", false, true},
        {"absolute link", real_dir + "/W1_02.inp", real_dir + "/W1_02.inp", false, true},
        {"link to a link", "zwischen.inp", real_dir + "/W1_03.inp", true, true},
        {"link to a file not there yet", "../ablage/W1_04.inp", real_dir + "/W1_04.inp", false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = link_dir + "/L" + std::to_string(++n) + ".inp";
        if (c.chain) {
            ASSERT_EQ(symlink(c.real.c_str(), (link_dir + "/zwischen.inp").c_str()), 0);
        }
        if (c.exists) {
            Kit_Write_File(c.real, "alt\n");
            ASSERT_EQ(chmod(c.real.c_str(), 0640), 0);
        }
        ASSERT_EQ(symlink(c.link_to.c_str(), link.c_str()), 0);
        // The temporary is made beside the file the link names.
        EXPECT_EQ(fs::weakly_canonical(Atomic_Temp_Path(link)), fs::weakly_canonical(c.real + ATOMIC_TEMP_SUFFIX));
        for (const bool stream : {true, false}) {
            const std::string text = stream ? "neu\n" : "neuer\n";
            EXPECT_EQ(stream ? Save_With_Stream(link, text) : Save_With_Descriptor(link, text), 0);
            EXPECT_EQ(Kit_Read_File(c.real), text);
            struct stat st;
            // The stream writer gives the new file the target's permissions.
            if (stream && c.exists) {
                ASSERT_EQ(stat(c.real.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 0777, 0640u);
            }
            ASSERT_EQ(lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
            char said[512] = {};
            ASSERT_GT(readlink(link.c_str(), said, sizeof said - 1), 0);
            EXPECT_EQ(std::string(said), c.link_to);
        }
        if (c.chain) fs::remove(link_dir + "/zwischen.inp");
    }
    // The temporaries went to the targets' directory and none is left.
    for (const auto& e : fs::directory_iterator(real_dir))
        EXPECT_EQ(e.path().string().find(ATOMIC_TEMP_SUFFIX), std::string::npos) << e.path();
    for (const auto& e : fs::directory_iterator(link_dir))
        EXPECT_EQ(e.path().string().find(ATOMIC_TEMP_SUFFIX), std::string::npos) << e.path();
}

// Saves on two threads at once, as the PDF's worker puts its files in
// place while the screen's thread saves the project: each thread's reason
// is its own (a save that failed on one thread is never reported by a save
// of the other, nor the other's success by it), and every file of the one
// that succeeds is whole. The stream of a save opened on one thread is
// committed on another.
TEST_F(Atomic_File, SavesOnTwoThreadsAtOnceKeepTheirReasonsApart) {
    constexpr int ROUNDS = 300;
    const std::string missing = dir + "/fehlt/W1_01.pdf";  // its directory does not exist
    int wrong_reasons = 0, failed_saves = 0;
    std::thread failing([&] {
        for (int i = 0; i < ROUNDS; ++i) {
            FILE* file = Atomic_Open(missing, "wb");
            if (file) ++failed_saves;  // must not be opened at all
            if (Atomic_Last_Error() != ENOENT) ++wrong_reasons;
            if (file) Atomic_Commit(file, missing, false);
        }
    });
    int other_reasons = 0, broken = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        const std::string target = dir + "/W1_01.inp";
        FILE* file = Atomic_Open(target, "w");
        ASSERT_NE(file, nullptr);
        std::fprintf(file, "Runde %d\n", i);
        // Committed by a thread of its own, as the worker commits the PDF.
        int committed = -1;
        std::thread([&] { committed = Atomic_Commit(file, target, true); }).join();
        if (committed != ATOMIC_DONE) ++broken;
        if (Atomic_Last_Error() != 0) ++other_reasons;
        if (Kit_Read_File(target) != "Runde " + std::to_string(i) + "\n") ++broken;
    }
    failing.join();
    EXPECT_EQ(failed_saves, 0);
    EXPECT_EQ(wrong_reasons, 0) << "a failed save reported another thread's reason";
    EXPECT_EQ(other_reasons, 0) << "a save reported the failure of another thread";
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(Entries(), 1);  // the file alone, no temporary
}

}  // namespace
