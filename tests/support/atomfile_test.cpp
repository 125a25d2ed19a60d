// Atomic saves: the temporary file's fixed name beside its target, the
// leftover of a killed save replaced by the next save and removed at start,
// and a failed write that leaves the old file and no temporary.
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
    void SetUp() override {
        char pattern[] = "/tmp/atomfile_test_XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    int Entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
    std::string dir;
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
