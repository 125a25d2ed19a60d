// Directory searches with wildcards, copying and removing files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/rwbfiles.h"

namespace {

class Files : public ::testing::Test {
protected:
    Kit_Scratch scratch{"wt_files"};
    const std::string dir = scratch.path();
    void Write(const std::string& name, const std::string& text) { scratch.Write(name, text); }
    void Mkdir(const std::string& name) { ASSERT_EQ(mkdir((dir + "/" + name).c_str(), 0755), 0); }
    static std::string Read(const std::string& path) { return Kit_Read_File(path); }
};

std::vector<std::string> All(bool directories, const std::string& pattern) {
    std::vector<std::string> names;
    DOS_Find_Record record;
    int r = directories ? DOSFindFirstDirectory(&record, pattern.c_str())
                        : DOSFindFirstFile(&record, pattern.c_str());
    if (r != 0) {
        EXPECT_EQ(record.Name, nullptr);
        return names;
    }
    do {
        names.emplace_back(record.Name);
    } while (DOSFindNext(&record) == 0);
    DOSFindClose(&record);
    return names;
}

TEST_F(Files, WildcardFindsMatchingFilesWithoutRegardToCase) {
    Write("Wand.DAT", "a");
    Write("wand2.dat", "b");
    Write("Notiz.txt", "c");
    Write("README", "d");
    Write("APP120.DEF", "e");
    Mkdir("Sub.dat");
    Mkdir("Daten");
    using V = std::vector<std::string>;
    struct Case {
        bool directories;
        std::string pattern;
        V found;
    } cases[] = {
        {false, dir + "/*.dat", V{"Wand.DAT", "wand2.dat"}},
        {false, dir + "/*.DAT", V{"Wand.DAT", "wand2.dat"}},
        {false, dir + "\\W?ND.*", V{"Wand.DAT"}},
        {false, dir + "/*.*", V{"APP120.DEF", "Notiz.txt", "README", "Wand.DAT", "wand2.dat"}},
        {false, dir + "/readme.*", V{"README"}},
        {false, dir + "/app*.def", V{"APP120.DEF"}},
        {false, dir + "/*.bmp", V{}},
        {true, dir + "\\*.*", V{"Daten", "Sub.dat"}},
        {true, dir + "/*.dat", V{"Sub.dat"}},
        {false, dir + "/nowhere/*.*", V{}},
    };
    for (const Case& c : cases) EXPECT_EQ(All(c.directories, c.pattern), c.found) << c.pattern;
}

TEST_F(Files, BothArgumentOrdersAndRepeatedCloseWork) {
    Write("a.txt", "");
    DOS_Find_Record record;
    std::string pattern = dir + "/*.TXT";
    ASSERT_EQ(DOSFindFirstFile(pattern.c_str(), &record), 0);
    EXPECT_STREQ(record.Name, "a.txt");
    EXPECT_NE(DOSFindNext(&record), 0);
    EXPECT_NE(DOSFindNext(&record), 0);
    DOSFindClose(&record);
    DOSFindClose(&record);
    EXPECT_NE(DOSFindNext(&record), 0);
    EXPECT_NE(DOSFindFirstDirectory(pattern.c_str(), &record), 0);
    EXPECT_NE(DOSFindFirstFile(&record, nullptr), 0);
    EXPECT_NE(DOSFindFirstFile(&record, ""), 0);
    EXPECT_NE(DOSFindFirstFile(static_cast<DOS_Find_Record*>(nullptr), pattern.c_str()), 0);
}

TEST(Wildcards, MatchAsTheDirectorySearchDoes) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*", "x", true},          {"*.*", "noext", true},     {"*.dat", "A.DAT", true},
        {"?.dat", "ab.dat", false}, {"a*b*c", "axxbyyc", true}, {"a*b*c", "axxbyy", false},
        {"APP*.DEF", "app7.def", true}, {"x.*", "x", true},      {"x.*", "xy", false},
        {"", "x", false},           {"abc", "ab", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DOS_Wildcard_Match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(Files, CopyReplacesOnlyWhenAllowedAndLeavesNoTemporaryFile) {
    Write("quelle.txt", "Zeile 1\nZeile 2\n");
    Write("ziel.txt", "alt\n");
    std::string from = dir + "/quelle.txt", to = dir + "/ziel.txt";
    EXPECT_EQ(RWBCopyFile(from.c_str(), to.c_str(), 1), 0);
    EXPECT_EQ(Read(to), "alt\n");
    EXPECT_NE(RWBCopyFile(from.c_str(), to.c_str(), 0), 0);
    EXPECT_EQ(Read(to), "Zeile 1\nZeile 2\n");
    std::string missing = dir + "/fehlt.txt";
    EXPECT_EQ(RWBCopyFile(missing.c_str(), to.c_str(), 0), 0);
    EXPECT_EQ(Read(to), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(All(false, dir + "/*"), (std::vector<std::string>{"quelle.txt", "ziel.txt"}));
    std::string fresh = dir + "\\neu.txt";
    EXPECT_NE(RWBCopyFile(from.c_str(), fresh.c_str(), 1), 0);
    EXPECT_EQ(Read(dir + "/neu.txt"), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(RWBRemoveFile(fresh.c_str(), 0), 0);
    EXPECT_EQ(RWBRemoveFile(fresh.c_str(), 0), -1);
}


TEST_F(Files, CopyGoesThroughItsOwnTemporaryAndAFailedCopyKeepsTheOldFile) {
    Write("quelle.txt", "neu\n");
    Write("ziel.txt", "alt\n");
    const std::string from = dir + "/quelle.txt", to = dir + "/ziel.txt";
    // A temporary left by a killed run is replaced, not appended to or left.
    Kit_Write_File(to + ".wt~", "Rest eines abgebrochenen Laufs");
    EXPECT_NE(RWBCopyFile(from.c_str(), to.c_str(), 0), 0);
    EXPECT_EQ(Read(to), "neu\n");
    EXPECT_EQ(All(false, dir + "/*"), (std::vector<std::string>{"quelle.txt", "ziel.txt"}));

    // Copies that cannot be made: the old file stays as it was, nothing is left.
    Write("alt.txt", "alt\n");
    Mkdir("alt.txt.wt~");  // the temporary's name is taken by a directory
    Mkdir("verz");
    Write("verz/inhalt.txt", "x");
    const struct {
        std::string to;
        std::string kept;  // file whose old content must survive, or empty
    } cases[] = {
        {dir + "/fehlt/ziel.txt", ""},
        {dir + "/quelle.txt/ziel.txt", ""},
        {dir + "/alt.txt", dir + "/alt.txt"},
        {dir + "/verz", dir + "/verz/inhalt.txt"},  // a directory is in the way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RWBCopyFile(from.c_str(), c.to.c_str(), 0), 0) << c.to;
        if (!c.kept.empty()) {
            EXPECT_NE(Read(c.kept), "neu\n") << c.to;
        }
    }
    EXPECT_EQ(Read(dir + "/alt.txt"), "alt\n");
    EXPECT_EQ(All(false, dir + "/*"), (std::vector<std::string>{"alt.txt", "quelle.txt", "ziel.txt"}));
    EXPECT_EQ(All(false, dir + "/verz/*"), (std::vector<std::string>{"inhalt.txt"}));
}

}  // namespace

namespace {

TEST(NativePath, BackslashesBecomeSlashes) {
    EXPECT_EQ(RWB_Native_Path("C:\\Q7\\DATA\\x.dat"), "C:/Q7/DATA/x.dat");
    EXPECT_EQ(RWB_Native_Path("a/b\\c"), "a/b/c");
    EXPECT_EQ(RWB_Native_Path(""), "");
    EXPECT_EQ(RWB_Native_Path(nullptr), "");
}

}  // namespace
