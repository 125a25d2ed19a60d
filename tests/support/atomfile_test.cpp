// Atomic saves: the temporary file's fixed name beside its target, the
// leftover of a killed save replaced by the next save and removed at start,
// a failed write that leaves the old file and no temporary, the sync before
// the rename and the permissions kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/files.h"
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
    ASSERT_EQ(fstat(fileno(file), &st), 0);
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

}  // namespace
