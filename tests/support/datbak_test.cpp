// Data-file backups: byte comparison, writes that replace a file only when
// complete, the start-up check with its question, switched-off backups,
// closing of the files handed to read functions, and copies.
#include "support/datbak.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "kit/files.h"
#include "platform/presenter.h"
#include "support/projpath.h"

namespace {

// The editor's state as the callbacks see it.
std::string Memory_State;
int Write_Calls = 0, Read_Calls = 0;
bool Write_Fails = false, Read_Fails = false;
std::set<int> Handed_Fds;  // descriptors of the files handed to readers

int Write_State(FILE* file) {
    ++Write_Calls;
    std::fputs(Memory_State.substr(0, Memory_State.size() / 2).c_str(), file);
    if (Write_Fails) return 3;  // halfway through
    std::fputs(Memory_State.substr(Memory_State.size() / 2).c_str(), file);
    return 0;
}

int Read_State(FILE* file) {
    ++Read_Calls;
    Handed_Fds.insert(fileno(file));
    if (Read_Fails) return 1;
    std::string s;
    int c;
    while ((c = std::getc(file)) != EOF) s += static_cast<char>(c);
    Memory_State = s;
    return 0;
}

std::string Last_Path;
int Read_With_Path(FILE* file, const char* path) {
    Last_Path = path;
    return Read_State(file);
}

int Open_Fd_Count() {
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    if (!d) return -1;
    while (readdir(d)) ++n;
    closedir(d);
    return n;
}

bool Fd_Closed(int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

class Backups : public testing::Test {
protected:
    void SetUp() override {
        prefix = dir + "/";
        Memory_State = "Wand 1\nBreite 2500\n";
        Write_Calls = Read_Calls = 0;
        Write_Fails = Read_Fails = false;
        Handed_Fds.clear();
        ASSERT_EQ(Backup_Register(Read_State, Write_State, prefix.c_str(), "POS01", (prefix + "POS01.inp").c_str(),
                                  (prefix + "POS01.oli").c_str()),
                  0);
        Wt_Load_Event_Script_Text("", "leer");
    }
    void TearDown() override {
        Wt_Load_Event_Script_Text("", "leer");
    }
    // Names in the directory (to see left-over temporary files).
    std::set<std::string> Listing() const { return scratch.Names(); }
    std::string P(const char* name) { return prefix + name; }

    Kit_Scratch scratch{"datbak"};
    const std::string dir = scratch.path();
    std::string prefix;
};

TEST_F(Backups, NamesAreBuiltFromPrefixAndName) {
    EXPECT_EQ(std::string(Backup_Bak_Name()), P("POS01.bak"));
    EXPECT_EQ(std::string(Backup_Clcbak_Name()), P("POS01.clcbak"));
    EXPECT_EQ(std::string(Backup_Cmp_Name()), P("POS01.cmp"));
    EXPECT_EQ(std::string(Backup_First_Regular_Name()), P("POS01.inp"));
    ASSERT_EQ(Backup_Register_With_Ext(Read_State, Write_State, prefix.c_str(), "X", ".inp", ".oli"), 0);
    EXPECT_EQ(std::string(Backup_First_Regular_Name()), P(".inp"));
    EXPECT_EQ(std::string(Backup_Second_Regular_Name()), P(".oli"));
    ASSERT_EQ(Backup_Register(Read_State, Write_State, prefix.c_str(), "X", nullptr, nullptr), 0);
    EXPECT_STREQ(Backup_Second_Regular_Name(), "");
    // A name that does not fit is refused rather than cut to another file.
    std::string long_name(260, 'n');
    EXPECT_EQ(Backup_Register(Read_State, Write_State, "", long_name.substr(0, 253).c_str(), nullptr, nullptr), 1);
    EXPECT_STREQ(Backup_Bak_Name(), "");
    EXPECT_EQ(Backup_Write_Bak(), 1);
    EXPECT_EQ(Backup_Register(Read_State, Write_State, "", long_name.substr(0, 252).c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(std::strlen(Backup_Clcbak_Name()), 259u);
}

TEST_F(Backups, ByteComparison) {
    Kit_Write_File(P("a"), "abc\n");
    Kit_Write_File(P("same"), "abc\n");
    Kit_Write_File(P("extra"), "abc\n ");
    Kit_Write_File(P("other"), "abd\n");
    Kit_Write_File(P("empty1"), "");
    Kit_Write_File(P("empty2"), "");
    std::string big(20000, 'x');
    Kit_Write_File(P("big1"), big);
    big[16385] = 'y';
    Kit_Write_File(P("big2"), big);
    struct Case {
        const char* a;
        const char* b;
        int differ;
    } cases[] = {{"a", "same", 0},     {"a", "extra", 1},   {"extra", "a", 1},       {"a", "other", 1},
                 {"a", "missing", 1},  {"missing", "a", 1}, {"empty1", "empty2", 0}, {"empty1", "a", 1},
                 {"big1", "big1", 0},  {"big1", "big2", 1}};
    for (const auto& c : cases) EXPECT_EQ(Backup_Files_Differ(P(c.a).c_str(), P(c.b).c_str()), c.differ) << c.a << c.b;
    EXPECT_EQ(Backup_Files_Differ(nullptr, P("a").c_str()), 1);
}

TEST_F(Backups, WritesReplaceAFileOnlyWhenComplete) {
    ASSERT_EQ(Backup_Write_Bak(), 0);
    EXPECT_EQ(Kit_Read_File(P("POS01.bak")), Memory_State);
    EXPECT_EQ(Backup_Exists(), 1);
    std::string old_state = Memory_State;
    Memory_State = "neuer Stand, der nicht ganz geschrieben wird\n";
    Write_Fails = true;
    EXPECT_EQ(Backup_Write_Bak(), 3);  // the callback's result
    EXPECT_EQ(Kit_Read_File(P("POS01.bak")), old_state);
    EXPECT_EQ(Listing(), (std::set<std::string>{"POS01.bak"}));  // no temporary file left
    Write_Fails = false;
    ASSERT_EQ(Backup_Write_Clcbak(), 0);
    EXPECT_EQ(Kit_Read_File(P("POS01.clcbak")), Memory_State);
    EXPECT_EQ(Backup_Write_To((dir + "/fehlt/x.bak").c_str()), 1);
    ASSERT_EQ(Backup_Register(Read_State, nullptr, prefix.c_str(), "POS01", nullptr, nullptr), 0);
    EXPECT_EQ(Backup_Write_Bak(), 1);
}

TEST_F(Backups, ChangesSinceAFile) {
    Kit_Write_File(P("POS01.inp"), Memory_State);
    EXPECT_EQ(Backup_Changed_Since_Save(), 0);
    EXPECT_EQ(Backup_Changed_Since_Bak(), 1);  // none yet
    ASSERT_EQ(Backup_Write_Bak(), 0);
    EXPECT_EQ(Backup_Changed_Since_Bak(), 0);
    Memory_State += "x";
    EXPECT_EQ(Backup_Changed_Since_Save(), 1);
    EXPECT_EQ(Backup_Changed_Since_Bak(), 1);
    Memory_State.pop_back();
    Write_Fails = true;  // a copy that cannot be written differs
    EXPECT_EQ(Backup_Changed_Since_Save(), 1);
    Write_Fails = false;

    // Against the calculation backup only while the result file exists.
    ASSERT_EQ(Backup_Write_Clcbak(), 0);
    EXPECT_EQ(Backup_Changed_Since_Calc(), 1);  // POS01.oli missing
    Kit_Write_File(P("POS01.oli"), "Ausgabe");
    EXPECT_EQ(Backup_Changed_Since_Calc(), 0);
    Memory_State = "anders";
    EXPECT_EQ(Backup_Changed_Since_Calc(), 1);
    ASSERT_EQ(Backup_Register(Read_State, Write_State, prefix.c_str(), "POS01", nullptr, nullptr), 0);
    Memory_State = "Wand 1\nBreite 2500\n";
    EXPECT_EQ(Backup_Changed_Since_Calc(), 0);  // no result file named
}

TEST_F(Backups, FilesHandedToReadersAreClosedOnce) {
    Kit_Write_File(P("POS01.bak"), "aus der Sicherung");
    Kit_Write_File(P("POS01.clcbak"), "aus der Berechnung");
    Kit_Write_File(P("frei.dat"), "frei");
    int before = Open_Fd_Count();
    for (int round = 0; round < 50; ++round) {
        Handed_Fds.clear();
        Read_Fails = round % 2 == 1;
        EXPECT_EQ(Backup_Read_Bak(Read_State), Read_Fails ? 1 : 0);
        EXPECT_EQ(Backup_Read_Clcbak(Read_State), Read_Fails ? 1 : 0);
        EXPECT_EQ(Backup_Read_File(Read_With_Path, P("frei.dat").c_str()), Read_Fails ? 1 : 0);
        ASSERT_EQ(Handed_Fds.size(), 1u);  // the same descriptor, closed between the calls
        EXPECT_TRUE(Fd_Closed(*Handed_Fds.begin()));
    }
    Read_Fails = false;
    EXPECT_EQ(Memory_State, "frei");
    EXPECT_EQ(Last_Path, P("frei.dat"));
    EXPECT_EQ(Backup_Read_File(Read_With_Path, P("fehlt").c_str()), 1);
    EXPECT_EQ(Backup_Read_File(nullptr, P("frei.dat").c_str()), 1);
    EXPECT_EQ(Read_Calls, 150);

    // The start-up check closes the backup it reads, whatever the callback says.
    for (bool fails : {false, true}) {
        Read_Fails = fails;
        Handed_Fds.clear();
        Memory_State = "im Speicher";
        Kit_Write_File(P("POS01.bak"), "abweichend");
        Wt_Load_Event_Script_Text("answer yes\n", "ja");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Backup_Recover_At_Start(), fails ? 1 : 0);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(Handed_Fds.size(), 1u);
        EXPECT_TRUE(Fd_Closed(*Handed_Fds.begin()));
    }
    FILE* f = Backup_Open_Bak();
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(Open_Fd_Count(), before);
}

const char* const Question_Line = "Soll die temporäre Sicherung anstelle der";

TEST_F(Backups, RecoveryAtStart) {
    const std::string three[] = {"POS01.bak", "POS01.clcbak", "POS01.cmp"};
    auto make_three = [&](const std::string& bak) {
        Kit_Write_File(P("POS01.bak"), bak);
        Kit_Write_File(P("POS01.clcbak"), "Berechnung");
        Kit_Write_File(P("POS01.cmp"), "alt");
    };
    auto none_left = [&] {
        for (const auto& n : three)
            if (Kit_Exists(P(n.c_str()))) return false;
        return true;
    };
    const std::string memory = Memory_State;
    struct Case {
        const char* name;
        bool has_bak;
        std::string bak;
        const char* script;
        bool read_fails;
        int result;
        bool asked;
        std::string state_after;
        bool files_removed;
    } cases[] = {
        {"ohne Sicherung", false, "", "", false, 0, false, memory, true},
        {"gleich", true, memory, "answer no\n", false, 0, false, memory, true},
        {"verschieden, nein", true, "Stand der Sicherung\n", "answer no\n", false, 0, true, memory, true},
        {"verschieden, ja", true, "Stand der Sicherung\n", "answer yes\n", false, 0, true, "Stand der Sicherung\n",
         true},
        {"ja, nicht lesbar", true, "kaputt", "answer yes\n", true, 1, true, memory, false},
    };
    for (const auto& c : cases) {
        Memory_State = memory;
        Read_Fails = c.read_fails;
        Read_Calls = Write_Calls = 0;
        if (c.has_bak) make_three(c.bak);
        else Kit_Write_File(P("POS01.clcbak"), "Berechnung");
        Wt_Load_Event_Script_Text(c.script, "antwort");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Backup_Recover_At_Start(), c.result) << c.name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find(Question_Line) != std::string::npos, c.asked) << c.name << err;
        EXPECT_EQ(err.find("FEHLER: Datensatz der temporären Sicherung nicht lesbar!") != std::string::npos,
                  c.read_fails)
            << c.name << err;
        EXPECT_EQ(Memory_State, c.state_after) << c.name;
        if (!c.has_bak) {
            // Nothing is touched without a temporary backup.
            EXPECT_TRUE(Kit_Exists(P("POS01.clcbak"))) << c.name;
            EXPECT_EQ(Write_Calls, 0) << c.name;
        } else if (c.files_removed) {
            EXPECT_TRUE(none_left()) << c.name;
        } else {
            EXPECT_EQ(Kit_Read_File(P("POS01.bak")), c.bak) << c.name;  // the backup stays for another try
        }
        Backup_Remove_All();
    }
}

TEST_F(Backups, CopiesReplaceTheTargetWhole) {
    Kit_Write_File(P("quelle.inp"), "Projekt\n");
    Kit_Write_File(P("ziel.sav"), "altes Ziel");
    EXPECT_EQ(Backup_Copy_File(P("ziel.sav").c_str(), P("quelle.inp").c_str()), 0);
    EXPECT_EQ(Kit_Read_File(P("ziel.sav")), "Projekt\n");
    EXPECT_EQ(Backup_Copy_File(P("ziel.sav").c_str(), P("fehlt").c_str()), 1);
    EXPECT_EQ(Kit_Read_File(P("ziel.sav")), "Projekt\n");
    EXPECT_EQ(Backup_Copy_File((dir + "/fehlt/ziel").c_str(), P("quelle.inp").c_str()), 1);

    Proj_Set_Base_Name(P("WAND_01").c_str());
    Kit_Write_File(P("WAND_01.inp"), "Daten der Wand\n");
    EXPECT_EQ(Backup_Copy_Project_File(".sik", ".inp"), 0);
    EXPECT_EQ(Kit_Read_File(P("WAND_01.sik")), "Daten der Wand\n");
    EXPECT_EQ(Backup_Copy_Project_File(".sik", ".fehlt"), 1);
    EXPECT_EQ(Kit_Read_File(P("WAND_01.sik")), "Daten der Wand\n");
    EXPECT_EQ(Listing().count("WAND_01.sik"), 1u);
    EXPECT_EQ(Listing().size(), 4u);  // no temporary file left
}

// Switching the backups off lasts for the rest of the run, so it is tried in
// a child process.
TEST_F(Backups, DisabledBackupsWriteAndDeleteNothing) {
    EXPECT_EXIT(
        {
            int failures = 0;
            auto check = [&](bool ok, int bit) {
                if (!ok) failures |= bit;
            };
            Kit_Write_File(P("POS01.bak"), "Sicherung");
            Kit_Write_File(P("POS01.clcbak"), "Berechnung");
            Kit_Write_File(P("POS01.inp"), Memory_State);
            Backup_Disable();
            check(Backup_Is_Enabled() == 0, 1);
            std::remove(P("POS01.clcbak").c_str());
            check(Backup_Write_Clcbak() == 1 && !Kit_Exists(P("POS01.clcbak")), 2);
            check(Backup_Write_Bak() == 1 && Kit_Read_File(P("POS01.bak")) == "Sicherung", 4);
            check(Backup_Write_To(P("neu").c_str()) == 1 && !Kit_Exists(P("neu")), 8);
            check(Backup_Changed_Since_Save() == 1 && !Kit_Exists(P("POS01.cmp")), 16);
            check(Backup_Files_Differ(P("POS01.inp").c_str(), P("POS01.inp").c_str()) == 1, 32);
            check(Backup_Remove_All() == 0 && Backup_Remove_Bak() == 0 && Kit_Exists(P("POS01.bak")), 64);
            check(Backup_Open_Bak() == nullptr, 128);
            // Reading ignores the switch.
            check(Backup_Read_Bak(Read_State) == 0 && Memory_State == "Sicherung", 256);
            // The start-up check stays silent: it could not read the backup.
            Memory_State = "im Speicher";
            check(Backup_Recover_At_Start() == 0 && Memory_State == "im Speicher" && Kit_Exists(P("POS01.bak")) &&
                      Write_Calls == 0,
                  512);
            std::exit(failures);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
