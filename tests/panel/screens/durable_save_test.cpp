// Nothing the user typed or saved is lost: a failed save names the file and
// the system's reason and the exit status says so; the close box with
// unsaved changes asks, and the question's own close box goes back to the
// program; one program at a time edits a project file (two programs run
// headless side by side), a lock left by a dead one is taken over; a
// project file that is a symbolic link keeps its link.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kit/environment.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "panel/screens/main_sheet.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/startup.h"
#include "tests/panel/panel_fixture.h"
#include "platform/tempfile.h"
#include "support/projlock.h"
#include "tests/panel/test_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---- A save that fails, in the program's own process ---------------------------------------

int Fail_Call_Error = 0;
const char* Fail_Call_Name = "";
int Fail_Named_Call(const char* call) { return std::strcmp(call, Fail_Call_Name) == 0 ? Fail_Call_Error : 0; }

TEST(Durable_Save, AFailedSaveNamesTheFileAndTheReasonAndTheExitStatusSaysSo) {
    panel_test::Project_Directory dir;
    Set_Panel_Defaults(Panel_Data);
    Kit_Write_File(Test_Run().identity.project_file_path, "alt\n");
    const std::string full = dir.Path() + "/W1_03.inp";
    // The reason as the system gives it at the step where a full disk, a
    // read-only file system or a missing permission shows.
    const struct {
        const char* call;
        int error;
        const char* reason;
    } cases[] = {
        {"write", ENOSPC, "Grund: Der Datenträger ist voll"},
        {"fsync", ENOSPC, "Grund: Der Datenträger ist voll"},
        {"open", EROFS, "Grund: Das Dateisystem ist nur lesbar"},
        {"open", EACCES, "Grund: Keine Schreibberechtigung"},
        {"rename", EACCES, "Grund: Keine Schreibberechtigung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.reason);
        Fail_Call_Name = c.call;
        Fail_Call_Error = c.error;
        Wt_Set_Fault_Hook(Fail_Named_Call);
        const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 1), 1); });
        Wt_Set_Fault_Hook(nullptr);
        EXPECT_NE(said.find("Die Projektdatei kann nicht geschrieben werden"), std::string::npos) << said;
        EXPECT_NE(said.find(full), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find("gesichert."), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), "alt\n");
        EXPECT_EQ(dir.File_Count(), 1);  // no temporary left
        EXPECT_EQ(Test_Run().project_file.save_failed, 1);
        EXPECT_EQ(Panel_Exit_Status(), 3);
    }
    // A directory that cannot be synced: the file is in place, but the user
    // learns that it may not survive a power loss.
    Fail_Call_Name = "fsync-dir";
    Fail_Call_Error = EIO;
    Wt_Set_Fault_Hook(Fail_Named_Call);
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
    Wt_Set_Fault_Hook(nullptr);
    EXPECT_NE(said.find("Die Projektdatei kann nicht dauerhaft gesichert werden"), std::string::npos) << said;
    EXPECT_NE(said.find("Grund: Ein-/Ausgabefehler des Datenträgers"), std::string::npos) << said;
    EXPECT_NE(Kit_Read_File(Test_Run().identity.project_file_path), "alt\n");
    EXPECT_EQ(Panel_Exit_Status(), 3);

    // The next save that succeeds makes the end a normal one again.
    said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); });
    EXPECT_EQ(said, "");
    EXPECT_EQ(Test_Run().project_file.save_failed, 0);
    EXPECT_EQ(Panel_Exit_Status(), 1);
}

TEST(Durable_Save, AReadOnlyProjectDirectorySaysNoPermission) {
    // The permission test needs a user the permissions bind: root writes
    // into a read-only directory all the same (the fault hook above gives
    // the same reason as the system would).
    if (geteuid() == 0) GTEST_SKIP() << "als root gelten keine Schreibrechte; die Fehlerstelle oben prüft den Grund";
    panel_test::Project_Directory dir;
    Set_Panel_Defaults(Panel_Data);
    Kit_Write_File(Test_Run().identity.project_file_path, "alt\n");
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
    chmod(dir.Path().c_str(), 0755);
    EXPECT_NE(said.find("Grund: Keine Schreibberechtigung"), std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), "alt\n");
}

// A small file system of its own for this process: a private mount
// namespace (a user namespace first where the process may not make one
// otherwise) with a tmpfs of the size in the directory. Empty when it can be
// made, else what stood in the way.
std::string Mount_Small_File_System(const std::string& dir, const char* size) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
        const auto put = [](const char* file, const std::string& text) {
            FILE* f = std::fopen(file, "w");
            if (!f) return false;
            const bool ok = std::fputs(text.c_str(), f) >= 0;
            return std::fclose(f) == 0 && ok;
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
            return "uid_map";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mount private: ") + std::strerror(errno);
    const std::string options = std::string("size=") + size;
    if (mount("wt_voll", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return std::string("mount tmpfs: ") + std::strerror(errno);
    return "";
}

// Checks of the child on the full file system; 0 when all held, else the
// number of the first that failed; 77 when no file system could be made.
int Full_Disk_Checks(const std::string& dir) {
    // Room for two project files (about 75 kB each) once the filler is gone.
    if (!Mount_Small_File_System(dir, "256k").empty()) return 77;
    if (chdir(dir.c_str()) != 0) return 1;
    Kit_Write_File("W1_03.inp", "alt\n");
    // Fill what is left.
    FILE* filler = std::fopen("fuellung", "w");
    if (!filler) return 2;
    const std::string block(1024, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    const std::string said = Kit_Stderr_Of([] { Write_Data_File(Test_Run(), 0); });
    if (said.find("Grund: Der Datenträger ist voll") == std::string::npos) return 3;
    if (said.find(dir + "/W1_03.inp") == std::string::npos) return 4;
    if (Kit_Read_File("W1_03.inp") != "alt\n") return 5;
    if (Kit_Exists(std::string("W1_03.inp") + WT_TEMP_SUFFIX)) return 6;
    if (Panel_Exit_Status() != 3) return 7;
    // Room again: the save goes through.
    unlink("fuellung");
    if (Kit_Stderr_Of([] { Write_Data_File(Test_Run(), 0); }) != "") return 8;
    if (Kit_Read_File("W1_03.inp") != Project_File_Text(Panel_Data)) return 9;
    return 0;
}

TEST(Durable_Save, AFullFileSystemIsNamedAsTheReasonAndTheOldFileStays) {
    panel_test::Project_Directory dir;
    Set_Panel_Defaults(Panel_Data);
    const std::string small = dir.Path() + "/klein";
    fs::create_directory(small);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(Full_Disk_Checks(small));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "kein kleines Dateisystem ohne Rechte, die dieser Lauf nicht hat (die Fehlerstelle oben prüft den Grund)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Prüfung " << WEXITSTATUS(status) << " misslungen";
}

TEST(Durable_Save, AProjectFileThatIsALinkKeepsItsLink) {
    panel_test::Project_Directory dir;
    Set_Panel_Defaults(Panel_Data);
    fs::create_directory("ablage");
    Kit_Write_File("ablage/W1_03.inp", "alt\n");
    ASSERT_EQ(symlink("ablage/W1_03.inp", Test_Run().identity.project_file_path), 0);
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
    EXPECT_TRUE(fs::is_symlink(Test_Run().identity.project_file_path));
    EXPECT_EQ(fs::read_symlink(Test_Run().identity.project_file_path), "ablage/W1_03.inp");
    EXPECT_EQ(Kit_Read_File("ablage/W1_03.inp"), Project_File_Text(Panel_Data));
    EXPECT_EQ(fs::directory_iterator("ablage")->path().filename(), "W1_03.inp");  // no temporary there
}

// ---- The program, headless ------------------------------------------------------------------

// A sample installation (the kit's, with the shipped data as
// EXEC/Q7-Vndrl/DATA) and a project directory; the program is started in
// it with an event script, waited for or left running.
class Durable_Program : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ + "/exec/Q7-Vndrl");
        fs::create_directory_symlink(std::string(WT_SOURCE_DIR) + "/data", root_ + "/exec/Q7-Vndrl/DATA");
        fs::create_directories(project_);
        ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    }
    std::vector<std::string> Environment(const std::string& script_name, const std::string& script) {
        std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp",
            "ZOZU=" + root_ + "/zozu", "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024"};
        Kit_Write_File(root_ + "/" + script_name, script);
        environment.push_back("WT_EVENT_SCRIPT=" + root_ + "/" + script_name);
        return environment;
    }
    // Runs the program to its end; its exit status (-1 when it did not run).
    int Run(const std::string& script, const std::string& error_file = "stderr.txt") {
        return panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, project_,
                                       Environment("script.txt", script), root_ + "/" + error_file);
    }
    // Starts the program and leaves it running (in the project directory,
    // or the one given); its process id, or -1.
    pid_t Start(const std::string& script, const std::string& error_file, const std::string& directory = "") {
        std::vector<std::string> environment;
        const std::vector<std::string> extra = Environment("script_" + error_file, script);
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const std::string& x : extra) replaced = replaced || x.substr(0, x.find('=')) == entry.substr(0, entry.find('='));
            if (!replaced) environment.push_back(entry);
        }
        for (const std::string& x : extra) environment.push_back(x);
        const std::string program = panel_test::Program_Path();
        std::vector<std::string> args = {program, "W1", "0", "1", "0"};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = root_ + "/" + error_file;
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const std::string old = fs::current_path().string();
        fs::current_path(directory.empty() ? project_ : directory);
        pid_t pid = -1;
        const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        fs::current_path(old);
        posix_spawn_file_actions_destroy(&actions);
        return started == 0 ? pid : -1;
    }
    // The exit status of a started program (-1 when it did not end normally).
    static int Wait(pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    std::string Said(const std::string& error_file = "stderr.txt") const {
        return Kit_Read_File(root_ + "/" + error_file);
    }
    std::string Project(const std::string& name) const { return project_ + "/" + name; }
    // What the project's lock file names once it names the process (looked
    // at every 10 ms for up to ms), else what it named last.
    Lock_Holder Lock_Naming(pid_t pid, int ms) const {
        Lock_Holder holder;
        for (int waited = 0; waited <= ms && holder.pid != pid; waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Lock_Parse(Kit_Read_File(Project("W1_01.inp.lock")), &holder);
        }
        return holder;
    }

    const Kit_Installation installation_;
    const std::string root_ = installation_.Root();
    const std::string project_ = root_ + "/projekt";
};

// A change on the main sheet: the radio "Charakteristische Lasten eingeben".
const std::string Change = "wait 50\nclick 386 13\nwait 100\n";
const std::string Question = "Bearbeitungszustand speichern?";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(Durable_Program, TheCloseQuestionsCloseBoxGoesBackToTheProgram) {
    // After the close the script takes a snapshot and clicks the save
    // icon: only a program that went on does either. The frame closes again
    // when the script is used up; with nothing unsaved it asks nothing then.
    struct Case {
        const char* name;
        std::string answer;
        bool went_on;
        bool saved;
    };
    const Case cases[] = {
        {"back (the question's close box or Esc)", "answer back\n", true, true},
        {"yes: saved, the program ends", "answer yes\n", false, true},
        {"no: the only answer that discards", "answer no\n", false, false},
    };
    const std::string shot = root_ + "/weiter.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Project("W1_01.inp"));
        fs::remove(shot);
        const int status = Run(Change + "close\n" + c.answer + "wait 100\nsnapshot " + shot + "\n" +
                               panel_test::Click_Icon(MAIN_ICON_SAVE));
        EXPECT_EQ(status, 1);
        EXPECT_EQ(fs::exists(shot), c.went_on);
        EXPECT_EQ(fs::exists(Project("W1_01.inp")), c.saved);
        const std::string said = Said();
        EXPECT_EQ(Count(said, Question), 1) << said;
    }
    // Back, and the script ends with the change unsaved: nobody is left to
    // answer, so the second question takes its default and saves.
    fs::remove(Project("W1_01.inp"));
    EXPECT_EQ(Run(Change + "close\nanswer back\nwait 100\n"), 1);
    EXPECT_TRUE(fs::exists(Project("W1_01.inp")));
    EXPECT_EQ(Count(Said(), Question), 2) << Said();
}

TEST_F(Durable_Program, TheExitStatusSaysThatTheLastSaveFailed) {
    // The project file is a link into a directory that is not there: every
    // save fails with that reason.
    ASSERT_EQ(symlink("fehlt/W1_01.inp", Project("W1_01.inp").c_str()), 0);
    const std::string save = panel_test::Click_Icon(MAIN_ICON_SAVE);
    EXPECT_EQ(Run(Change + save), 3);
    const std::string said = Said();
    EXPECT_NE(said.find("Die Projektdatei kann nicht geschrieben werden"), std::string::npos) << said;
    EXPECT_NE(said.find(Project("W1_01.inp")), std::string::npos) << said;
    EXPECT_NE(said.find("Grund: Das Verzeichnis gibt es nicht"), std::string::npos) << said;
    // With the directory there the same run ends normally, the link kept.
    fs::create_directory(Project("fehlt"));
    EXPECT_EQ(Run(Change + save), 1);
    EXPECT_TRUE(fs::is_symlink(Project("W1_01.inp")));
    EXPECT_TRUE(fs::exists(Project("fehlt/W1_01.inp")));
}

TEST_F(Durable_Program, OneProgramAtATimeEditsAProjectFile) {
    const std::string lock = Project("W1_01.inp.lock");
    // The first program runs for a while (a change, then it rests).
    const pid_t first = Start(Change + "wait 4000\n", "erster.txt");
    ASSERT_GT(first, 0);
    // Its lock file names it once it has started.
    const Lock_Holder holder = Lock_Naming(first, 4000);
    ASSERT_EQ(holder.pid, first) << Kit_Read_File(lock);
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(holder.host, host);

    // The second start on the same project says who holds it and ends with
    // its own status, writing nothing; the first saves at its end.
    EXPECT_EQ(Run(Change, "zweiter.txt"), 4);
    const std::string said = Said("zweiter.txt");
    EXPECT_NE(said.find("Die Projektdatei W1_01.inp wird schon bearbeitet"), std::string::npos) << said;
    EXPECT_NE(said.find("Prozess " + std::to_string(first)), std::string::npos) << said;
    EXPECT_NE(said.find(std::string("auf dem Rechner ") + host), std::string::npos) << said;
    EXPECT_EQ(said.find(Question), std::string::npos) << said;
    // What the user can do; never the advice to delete the lock file (a
    // dead program's lock is taken over by itself).
    EXPECT_NE(said.find("Dort sichern und das Fenster schließen, dann hier neu starten."), std::string::npos) << said;
    // That window by its title: the position W1, file 1, and (without a
    // title file) the directory after it.
    const std::string window = fs::exists(Project("W1_01.txt"))
                                   ? "Das Fenster trägt den Titel »Position "
                                   : "Das Fenster trägt den Titel »Position W1 1 - " + fs::canonical(project_).string() + "«.";
    EXPECT_NE(said.find(window), std::string::npos) << said;
    EXPECT_EQ(said.find("löschen"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(Project("W1_01.inp")));
    // Another component of the same directory is not locked by it.
    EXPECT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W2", "0", "1", "0"}, project_,
                                      Environment("script_w2.txt", "wait 50\n"), root_ + "/w2.txt"),
              1);

    EXPECT_EQ(Wait(first), 1);
    EXPECT_TRUE(fs::exists(Project("W1_01.inp")));  // the first one's save at its end
    EXPECT_FALSE(fs::exists(lock));                 // released at the end

    // A lock file left by a process that died: taken over, and the program
    // runs normally.
    Kit_Write_File(lock, "pid " + std::to_string(first) + "\nuser jemand\nhost " + host + "\n");
    EXPECT_EQ(Run("wait 50\n", "dritter.txt"), 1);
    EXPECT_NE(Said("dritter.txt").find("verwaiste Sperre"), std::string::npos) << Said("dritter.txt");
    EXPECT_FALSE(fs::exists(lock));
}

TEST_F(Durable_Program, ALockThatCannotBeTakenRefusesTheStartAndSaysWhy) {
    const std::string lock = Project("W1_01.inp.lock");
    // A sound project: the program would save it without asking, so only
    // the refusal of the lock keeps it as it is (a damaged one would be
    // asked about and kept for that reason alone).
    const std::string sound = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    ASSERT_FALSE(sound.empty());
    Kit_Write_File(Project("W1_01.inp"), sound);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* why;
    };
    const Case cases[] = {
        {"link", [&] { ASSERT_EQ(symlink("W1_01.inp", lock.c_str()), 0); }, "ist ein symbolischer Verweis"},
        {"directory", [&] { fs::create_directory(lock); }, "steht ein Verzeichnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_EQ(Run(Change + panel_test::Click_Icon(MAIN_ICON_SAVE), std::string(c.name) + ".txt"), 5);
        const std::string said = Said(std::string(c.name) + ".txt");
        EXPECT_NE(said.find("Die Projektdatei W1_01.inp kann nicht gesperrt werden"), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_NE(said.find("das Programm endet hier"), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(Project("W1_01.inp")), sound);  // nothing written, through the link neither
        EXPECT_FALSE(fs::is_symlink(Project("W1_01.inp")));
        fs::remove_all(lock);
    }
    EXPECT_EQ(Run("wait 50\n", "frei.txt"), 1);
}

// A lock file left by a program on another computer, its system lock
// free: the user is asked, the computer named, before anything of the
// project is read or tidied; no, back and no answer take nothing over
// (status 4) and leave the other computer's lock file byte for byte and
// mode as found, so that the next start asks again; yes edits.
TEST_F(Durable_Program, AStaleLockOfAnotherComputerIsAskedAboutNamingIt) {
    const std::string lock = Project("W1_01.inp.lock");
    Kit_Write_File(Project("W1_01.inp"), Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    const std::string leftover = Project("W1_01.inp.wt~");
    // The other computer's record as its program wrote it (no line end at
    // the close: any rewrite would show).
    const std::string record = "pid 4242\nuser jemand\nhost zeichenbuero-7\nseit 08:15";
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"no", "answer no\nwait 50\n"},
        {"back", "answer back\nwait 50\n"},
        {"keine_Antwort", "wait 50\n"},
        {"no_wieder", "answer no\nwait 50\n"},
        {"yes", "answer yes\nwait 50\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(lock, record);
        ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
        Kit_Write_File(leftover, "halb gesichert auf dem anderen Rechner");
        const std::string file = std::string("fremd_") + c.name + ".txt";
        const int status = Run(c.script, file);
        const std::string said = Said(file);
        EXPECT_NE(said.find("== Projekt gesperrt =="), std::string::npos) << said;
        EXPECT_NE(said.find("gesperrt vom Rechner zeichenbuero-7 (Prozess 4242 von jemand)"), std::string::npos) << said;
        if (std::string(c.name) != "yes") {
            EXPECT_EQ(status, 4);
            EXPECT_TRUE(Kit_Exists(leftover));  // nothing tidied away for the other computer
            EXPECT_EQ(Kit_Read_File(lock), record);
            struct stat st;
            ASSERT_EQ(stat(lock.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_FALSE(Kit_Exists(leftover));
            EXPECT_FALSE(Kit_Exists(lock));  // taken over, released at the end
        }
    }
}

// A lock file with a process id but no host that can be read (its host
// line cut off, missing or empty) may be another computer's: asked about as
// such, saying that no computer can be read, never with an empty or "?"
// name; no, back and no answer leave it byte for byte, yes edits.
TEST_F(Durable_Program, ALockOfNoReadableHostIsAskedAboutAsAnotherComputers) {
    const std::string lock = Project("W1_01.inp.lock");
    Kit_Write_File(Project("W1_01.inp"), Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    struct Case {
        const char* name;
        const char* record;
        const char* script;
    };
    const Case cases[] = {
        {"host_ohne_Zeilenende", "pid 4242\nuser jemand\nhost anderer", "answer no\nwait 50\n"},
        {"ohne_host", "pid 4242\nuser jemand\n", "answer back\nwait 50\n"},
        {"host_leer_crlf", "pid 4242\r\nuser jemand\r\nhost \r\n", "wait 50\n"},
        {"ohne_host_ja", "pid 4242\nuser jemand\n", "answer yes\nwait 50\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(lock, c.record);
        const std::string file = std::string("unbekannt_") + c.name + ".txt";
        const int status = Run(c.script, file);
        const std::string said = Said(file);
        EXPECT_NE(said.find("== Projekt gesperrt =="), std::string::npos) << said;
        EXPECT_NE(said.find("ist gesperrt (Prozess 4242 von jemand); die Sperrdatei nennt keinen lesbaren Rechner."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("auf ?"), std::string::npos) << said;
        EXPECT_EQ(said.find("Rechner  "), std::string::npos) << said;
        if (std::string(c.name) != "ohne_host_ja") {
            EXPECT_EQ(status, 4);
            EXPECT_EQ(Kit_Read_File(lock), c.record);
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_FALSE(Kit_Exists(lock));  // taken over, released at the end
        }
    }
}

// A lock file naming another computer whose process line cannot be read
// (garbled, with a blank or tab behind it, in capitals, behind a byte-order
// mark, with a NUL, too long, or missing): the program there may still run,
// so it is asked about as every other computer's lock is; no and no answer
// leave it byte for byte (status 4). This computer's record of a program
// that ended is taken over, and that is said, whatever its process line.
TEST_F(Durable_Program, ALockOfAnotherComputerIsAskedAboutWhateverItsProcessLine) {
    const std::string lock = Project("W1_01.inp.lock");
    Kit_Write_File(Project("W1_01.inp"), Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    char here[HOST_NAME_MAX + 1] = {};
    ASSERT_EQ(gethostname(here, sizeof here - 1), 0);
    const std::string tail = "\nuser jemand\nhost anderer\n";
    struct Case {
        const char* name;
        std::string record;
        const char* script;
    };
    const Case asked[] = {
        {"pid_abc", "pid abc" + tail, "answer no\nwait 50\n"},
        {"pid_blank", "pid 4242 " + tail, "wait 50\n"},
        {"pid_tab", "pid 4242\t" + tail, "answer no\nwait 50\n"},
        {"PID", "PID 4242" + tail, "answer back\nwait 50\n"},
        {"bom", "\xEF\xBB\xBFpid 4242" + tail, "answer no\nwait 50\n"},
        {"nul", std::string("pid 42\0" "42", 9) + tail, "answer no\nwait 50\n"},
        {"pid_20_digits", "pid 12345678901234567890" + tail, "answer no\nwait 50\n"},
        {"no_pid_line", "user jemand\nhost anderer\n", "answer no\nwait 50\n"},
    };
    for (const Case& c : asked) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(lock, c.record);
        const std::string file = std::string("pidzeile_") + c.name + ".txt";
        EXPECT_EQ(Run(c.script, file), 4);
        const std::string said = Said(file);
        EXPECT_NE(said.find("== Projekt gesperrt =="), std::string::npos) << said;
        EXPECT_NE(said.find("ist gesperrt vom Rechner anderer (Prozessnummer nicht lesbar, Benutzer jemand)."),
                  std::string::npos) << said;
        EXPECT_EQ(said.find("Prozess 0"), std::string::npos) << said;
        EXPECT_EQ(said.find("verwaiste Sperre"), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(lock), c.record);
    }
    // Taken over on yes: then it is this program's, released at its end.
    Kit_Write_File(lock, "pid abc" + tail);
    EXPECT_EQ(Run("answer yes\nwait 50\n", "pidzeile_ja.txt"), 1);
    EXPECT_NE(Said("pidzeile_ja.txt").find("== Projekt gesperrt =="), std::string::npos) << Said("pidzeile_ja.txt");
    EXPECT_FALSE(Kit_Exists(lock));
    // This computer's record: taken over unasked, never without a word.
    for (const std::string& record : {"pid abc\nuser jemand\nhost " + std::string(here) + "\n",
                                      "user jemand\nhost " + std::string(here) + "\n"}) {
        SCOPED_TRACE(record);
        Kit_Write_File(lock, record);
        EXPECT_EQ(Run("wait 50\n", "pidzeile_hier.txt"), 1);
        const std::string said = Said("pidzeile_hier.txt");
        EXPECT_EQ(said.find("== Projekt gesperrt =="), std::string::npos) << said;
        EXPECT_NE(said.find("Die verwaiste Sperre der Projektdatei W1_01.inp (Prozessnummer nicht lesbar auf " +
                            std::string(here) + ") wurde übernommen."),
                  std::string::npos) << said;
        EXPECT_FALSE(Kit_Exists(lock));
    }
}

// The lock file removed by hand while the program rests: it notices between
// the user's events and makes it again, saying so, and a second start on
// the same project is refused naming the first.
TEST_F(Durable_Program, ALockFileRemovedWhileTheProgramRunsIsMadeAgain) {
    const std::string lock = Project("W1_01.inp.lock");
    Kit_Write_File(Project("W1_01.inp"), Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    const pid_t first = Start("wait 50\nwait 6000\n", "erster.txt");
    ASSERT_GT(first, 0);
    ASSERT_EQ(Lock_Naming(first, 5000).pid, first) << Kit_Read_File(lock);
    ASSERT_EQ(unlink(lock.c_str()), 0);
    // Made again at one of the next looks between events (a few a second).
    EXPECT_EQ(Lock_Naming(first, 5000).pid, first) << "no lock file 5 s after its removal";
    EXPECT_EQ(Run("wait 50\n", "zweiter.txt"), 4);
    const std::string second = Said("zweiter.txt");
    EXPECT_NE(second.find("Die Projektdatei W1_01.inp wird schon bearbeitet"), std::string::npos) << second;
    EXPECT_NE(second.find("Prozess " + std::to_string(first)), std::string::npos) << second;
    // It says so as soon as it runs again after making the file; on a busy
    // machine that may come after the second start has ended. Not said
    // within 5 s is the fault.
    for (int waited = 0; waited < 5000 && Said("erster.txt").find("wurde neu angelegt") == std::string::npos;
         waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(first, SIGTERM);
    Wait(first);
    const std::string said = Said("erster.txt");
    EXPECT_EQ(Count(said, "wurde neu angelegt"), 1) << said;
    EXPECT_NE(said.find("Die Sperrdatei " + fs::canonical(project_).string() + "/W1_01.inp.lock fehlte"),
              std::string::npos) << said;
}

// The lock file removed while the program rests wherever the user left it:
// the pointer over a page's field or over an icon, a dialog open with the
// pointer over its controls. Each time the lock file is back within a
// moment, a second start on the project is refused naming the first, and
// once the pointer moves on the first says that it made the file again.
// The places run side by side, each in a project directory of its own.
TEST_F(Durable_Program, ALockFileRemovedIsMadeAgainWhereverTheProgramRests) {
    const std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    // At 1280 x 1024: the field "Breite" at 372 71, the icons "Anhang" at
    // 953 27 and "Druckeinstellungen" at 996 27; tab 2 at 88 30, on it the
    // fastener button at 75 430 and "Freies Mat." at 60 306, then
    // "Parameter" at 76 338. The pointer leaves at last for the strip below
    // the page, where nothing follows it.
    const std::string tab2 = "move 88 30\nwait 100\nclick 88 30\nwait 100\n";
    struct Place {
        const char* name;
        std::string script;
    } places[] = {
        {"over a field of the page", "move 372 71\n"},
        {"over an icon", "move 996 27\n"},
        {"in the fastener dialog", tab2 + "click 75 430\nwait 200\nmove 600 400\n"},
        {"in the free-material dialog", tab2 + "click 60 306\nwait 100\nclick 76 338\nwait 200\nmove 700 400\n"},
        {"in the print settings", "move 996 27\nwait 300\nclick 996 27\nwait 200\nmove 620 330\n"},
        {"in the annex selection", "move 953 27\nwait 300\nclick 953 27\nwait 200\nmove 640 500\n"},
    };
    constexpr int REST_MS = 3000;
    std::vector<pid_t> first;
    for (std::size_t k = 0; k < std::size(places); ++k) {
        const std::string dir = root_ + "/projekt" + std::to_string(k);
        fs::create_directories(dir);
        Kit_Write_File(dir + "/W1_01.inp", sample);
        first.push_back(Start("wait 50\n" + places[k].script + "wait " + std::to_string(REST_MS) +
                                  "\nmove 640 1020\nwait 400\n",
                              "erster" + std::to_string(k) + ".txt", dir));
        ASSERT_GT(first.back(), 0);
    }
    const auto lock_of = [&](std::size_t k) { return root_ + "/projekt" + std::to_string(k) + "/W1_01.inp.lock"; };
    const auto names = [&](std::size_t k, pid_t pid) {
        Lock_Holder holder;
        return Lock_Parse(Kit_Read_File(lock_of(k)), &holder) && holder.pid == pid;
    };
    // Each has started and come to rest at its place (the dialogs open).
    for (std::size_t k = 0; k < std::size(places); ++k)
        for (int waited = 0; waited < 5000 && !names(k, first[k]); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    for (std::size_t k = 0; k < std::size(places); ++k) ASSERT_EQ(unlink(lock_of(k).c_str()), 0) << places[k].name;
    const auto removed = std::chrono::steady_clock::now();
    std::vector<long> back_after(std::size(places), -1);
    for (bool all = false; !all && std::chrono::steady_clock::now() - removed < std::chrono::milliseconds(1500);) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        all = true;
        for (std::size_t k = 0; k < std::size(places); ++k) {
            if (back_after[k] < 0 && names(k, first[k]))
                back_after[k] = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::steady_clock::now() - removed).count());
            all = all && back_after[k] >= 0;
        }
    }
    for (std::size_t k = 0; k < std::size(places); ++k) {
        SCOPED_TRACE(places[k].name);
        // Looked at five times a second: back within 200 ms on an idle
        // machine; not back at all is the fault.
        EXPECT_GE(back_after[k], 0) << "no lock file 1.5 s after its removal";
        const std::string dir = root_ + "/projekt" + std::to_string(k);
        const std::string file = "zweiter" + std::to_string(k) + ".txt";
        EXPECT_EQ(panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, dir,
                                          Environment("script_" + file, "wait 50\n"), root_ + "/" + file),
                  4);
        const std::string second = Said(file);
        EXPECT_NE(second.find("Die Projektdatei W1_01.inp wird schon bearbeitet"), std::string::npos) << second;
        EXPECT_NE(second.find("Prozess " + std::to_string(first[k])), std::string::npos) << second;
    }
    for (std::size_t k = 0; k < std::size(places); ++k) {
        SCOPED_TRACE(places[k].name);
        EXPECT_EQ(Wait(first[k]), 1);
        const std::string said = Said("erster" + std::to_string(k) + ".txt");
        EXPECT_EQ(Count(said, "wurde neu angelegt"), 1) << said;
    }
}

// ---- A save killed at every step ---------------------------------------------------------------

// When the file was last written, as the German calendar and clock give it:
// "14.03.2026, 10:12:03 Uhr"; "" when it is not there.
std::string Saved_At(const std::string& path) {
    struct stat st;
    struct tm local;
    if (stat(path.c_str(), &st) != 0 || !localtime_r(&st.st_mtim.tv_sec, &local)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d, %02d:%02d:%02d Uhr", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A save killed before each of its system calls in turn, in a process of
// its own, then the program started on the directory: the project file is
// the old one or the new one, whole; a new version that was written whole
// but not yet put in place is never deleted: it is kept under a dated name
// beside the project file and the start names it.
TEST_F(Durable_Program, ASaveKilledAtEveryStepNeverLosesTheNewVersion) {
    const std::string old_text = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    ASSERT_FALSE(old_text.empty());
    const std::string path = Project("W1_01.inp");
    // The new version: the sample with another panel width, as the
    // program's writer writes it.
    const Kit_Working_Dir in_project{project_};
    panel_test::Annex_Environment::Ensure();
    std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "W1_01.inp");
    Kit_Write_File(path, old_text);
    Read_Data_File(Test_Run());
    Panel_Data.header.panel_width += 125.0;
    const std::string new_text = Project_File_Text(Panel_Data);
    ASSERT_NE(new_text, old_text);
    bool ran_through = false;
    int whole_kept = 0, cut_off = 0;
    for (Kit_Kill_At = 1; Kit_Kill_At < 400 && !ran_through; ++Kit_Kill_At) {
        SCOPED_TRACE("killed at call " + std::to_string(Kit_Kill_At));
        Kit_Write_File(path, old_text);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Kit_Kill_Calls = 0;
            Wt_Set_Fault_Hook(Kit_Kill_Hook);
            _exit(Write_Data_File(Test_Run(), 0) == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) ran_through = true;
        else ASSERT_EQ(WEXITSTATUS(status), 9);
        const bool temp_there = Kit_Exists(path + ".wt~");
        const std::string temp = temp_there ? Kit_Read_File(path + ".wt~") : std::string();
        const bool whole_new_aside = temp == new_text && Kit_Read_File(path) == old_text;
        const std::string saved_before = Saved_At(path);
        const std::string file = "getoetet_" + std::to_string(Kit_Kill_At) + ".txt";
        EXPECT_EQ(Run("wait 50\n", file), 1);
        const std::string said = Said(file);
        const std::string now = Kit_Read_File(path);
        EXPECT_TRUE(now == old_text || now == new_text);
        EXPECT_FALSE(Kit_Exists(path + ".wt~"));
        std::vector<std::string> rescued;
        for (const auto& entry : fs::directory_iterator(project_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("W1_01.inp.gerettet-", 0) == 0) rescued.push_back(name);
        }
        if (whole_new_aside) {
            ++whole_kept;
            ASSERT_EQ(rescued.size(), 1u) << said;
            // "W1_01.inp.gerettet-JJJJMMTT-hhmmss", the time it was written.
            const std::string& name = rescued[0];
            EXPECT_EQ(name.size(), std::string("W1_01.inp.gerettet-20261216-122536").size()) << name;
            EXPECT_EQ(Kit_Read_File(Project(name)), new_text);
            EXPECT_NE(said.find("Die Projektdatei W1_01.inp wurde beim Sichern unterbrochen"), std::string::npos) << said;
            EXPECT_NE(said.find("als " + name + " aufbewahrt"), std::string::npos) << said;
            EXPECT_NE(said.find("Geöffnet wird W1_01.inp im Stand davor."), std::string::npos) << said;
            EXPECT_NE(said.find("Um die neue Fassung zu öffnen: das Programm beenden, W1_01.inp umbenennen und " +
                                name + " in W1_01.inp umbenennen."),
                      std::string::npos) << said;
            fs::remove(Project(name));
            EXPECT_EQ(said.find("nicht beendet"), std::string::npos) << said;
        } else {
            if (temp_there) ++cut_off;
            EXPECT_TRUE(rescued.empty()) << said;
            EXPECT_EQ(said.find("gerettet"), std::string::npos) << said;
            // A new version cut short: one line that the save did not
            // complete and which version is opened; none without it.
            if (temp_there) {
                EXPECT_EQ(Count(said, "Das letzte Sichern von W1_01.inp wurde nicht beendet; geöffnet wird der Stand "
                                      "davor, gesichert am " + saved_before + "."),
                          1) << said;
            } else {
                EXPECT_EQ(said.find("nicht beendet"), std::string::npos) << said;
            }
        }
    }
    EXPECT_TRUE(ran_through);
    EXPECT_EQ(Kit_Read_File(path), new_text);
    // Kills fell after the whole text was written (its sync, close and
    // rename) and before (the temporary empty).
    EXPECT_GE(whole_kept, 2);
    EXPECT_GE(cut_off, 1);
    // A text cut off at any line end or in its last row is no whole
    // version: it goes, unnamed, as every other leftover.
    Kit_Write_File(path, old_text);
    const std::size_t last_row = new_text.rfind('\n', new_text.size() - 2);
    for (const std::size_t cut : {new_text.size() / 2, new_text.find('\n') + 1, last_row + 1, new_text.size() - 2,
                                  new_text.size() - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        Kit_Write_File(path + ".wt~", new_text.substr(0, cut));
        EXPECT_EQ(Run("wait 50\n", "abgeschnitten.txt"), 1);
        EXPECT_EQ(Said("abgeschnitten.txt").find("gerettet"), std::string::npos) << Said("abgeschnitten.txt");
        EXPECT_NE(Said("abgeschnitten.txt").find("wurde nicht beendet; geöffnet wird der Stand davor, gesichert am " +
                                                 Saved_At(path) + "."),
                  std::string::npos)
            << Said("abgeschnitten.txt");
        EXPECT_FALSE(Kit_Exists(path + ".wt~"));
        EXPECT_EQ(Kit_Read_File(path), old_text);
    }
}

// A save killed while its new version was cut short, by a program whose
// lock is left behind: the next start takes the stale lock over and says
// in one line that the save did not complete and which version it opens,
// the one saved before or, before any save, a new project.
TEST_F(Durable_Program, ASaveCutShortIsNamedWithTheVersionOpened) {
    const std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    const std::string path = Project("W1_01.inp");
    // A process of this computer that has ended: its lock is stale.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(Wait(gone), 0);
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    struct Case {
        const char* name;
        bool saved_before;
        std::string cut;  // what the temporary holds
    } cases[] = {
        {"cut in its middle", true, sample.substr(0, sample.size() / 2)},
        {"nothing written yet", true, ""},
        {"the first save of a new project", false, sample.substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        if (c.saved_before) Kit_Write_File(path, sample);
        const std::string saved_at = Saved_At(path);
        Kit_Write_File(path + ".wt~", c.cut);
        Kit_Write_File(path + ".lock", "pid " + std::to_string(gone) + "\nuser someone\nhost " + host + "\n");
        EXPECT_EQ(Run("wait 50\n", "danach.txt"), 1);
        const std::string said = Said("danach.txt");
        EXPECT_NE(said.find("Die verwaiste Sperre der Projektdatei W1_01.inp"), std::string::npos) << said;
        const std::string opened = c.saved_before
                                       ? "geöffnet wird der Stand davor, gesichert am " + saved_at + "."
                                       : std::string("eine gesicherte Fassung gibt es nicht, geöffnet wird ein neues Projekt.");
        EXPECT_EQ(Count(said, "Das letzte Sichern von W1_01.inp wurde nicht beendet; " + opened), 1) << said;
        EXPECT_EQ(Count(said, "nicht beendet"), 1) << said;
        EXPECT_FALSE(Kit_Exists(path + ".wt~"));
        if (c.saved_before) {
            EXPECT_EQ(Kit_Read_File(path), sample);
        }
        // Said once: the start after it has nothing to say of it.
        EXPECT_EQ(Run("wait 50\n", "noch_einmal.txt"), 1);
        EXPECT_EQ(Said("noch_einmal.txt").find("nicht beendet"), std::string::npos) << Said("noch_einmal.txt");
    }
}

// A project on a read-only medium: refused (status 5) with the true reason
// and the commands that copy it to a place of one's own, never with the
// lock's "a second program could overwrite the work". The medium is a
// read-only file system of a private mount namespace.
TEST_F(Durable_Program, AProjectOnAReadOnlyMediumIsSaidPlainly) {
    // A sound project: the refusal alone must keep it (a damaged one would
    // be asked about first).
    const std::string sound = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    ASSERT_FALSE(sound.empty());
    Kit_Write_File(Project("W1_01.inp"), sound);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string files = Kit_Read_File(Project("W1_01.inp"));
        if (!Mount_Small_File_System(project_, "256k").empty()) _exit(77);
        Kit_Write_File(Project("W1_01.inp"), files);
        if (mount(nullptr, project_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(77);
        const int status = Run(Change + panel_test::Click_Icon(MAIN_ICON_SAVE), "nur_lesen.txt");
        const std::string said = Said("nur_lesen.txt");
        if (status != 5) _exit(1);
        if (said.find("Das Projektverzeichnis " + project_ + " liegt auf einem schreibgeschützten Datenträger.") ==
            std::string::npos)
            _exit(2);
        if (said.find("mkdir -p ~/Projekte && cp -r " + project_ + " ~/Projekte/projekt && wandtafel-start ~/Projekte/projekt") ==
            std::string::npos)
            _exit(3);
        if (said.find("zweites Programm") != std::string::npos) _exit(4);
        if (Kit_Read_File(Project("W1_01.inp")) != sound) _exit(5);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "kein schreibgeschütztes Dateisystem ohne Rechte, die dieser Lauf nicht hat";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Prüfung " << WEXITSTATUS(status) << " misslungen: " << Said("nur_lesen.txt");
}

// A lock file moved aside under a running program: a second program may
// start, but the first never saves over what the second holds or wrote.
TEST(Durable_Save, ALockFileMovedAsideLetsNoSecondProgramsWorkBeOverwritten) {
    panel_test::Project_Directory dir;
    Set_Panel_Defaults(Panel_Data);
    ASSERT_EQ(Lock_Take(Test_Run().identity.project_file_path, nullptr), LOCK_TAKEN);
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
    const std::string first = Kit_Read_File(Test_Run().identity.project_file_path);
    const std::string lock = Lock_File_Path(Test_Run().identity.project_file_path);
    ASSERT_EQ(rename(lock.c_str(), "beiseite.lock"), 0);

    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    std::fflush(nullptr);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        // The second program: takes the free lock, and at the sign writes
        // its work and ends.
        char c = Lock_Take(Test_Run().identity.project_file_path, nullptr) == LOCK_TAKEN ? 'j' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(go[0], &c, 1) != 1) _exit(3);
        Kit_Write_File(Test_Run().identity.project_file_path, "Arbeit des zweiten\n");
        Lock_Release();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'j');
    // While it runs, the first one's save names it and writes nothing.
    // A copy of someone else under the first name stays as it is.
    const std::string kept = std::string(Test_Run().identity.project_file_path) + ".konflikt2";
    Kit_Write_File(std::string(Test_Run().identity.project_file_path) + ".konflikt", "fremd\n");
    Panel_Data.header.panel_width = 333.0;  // the window's work
    const std::string window = Project_File_Text(Panel_Data);
    std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
    EXPECT_NE(said.find("Die Projektdatei wird nicht gesichert"), std::string::npos) << said;
    EXPECT_NE(said.find("Prozess " + std::to_string(second)), std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), first);
    EXPECT_EQ(Panel_Exit_Status(), 3);
    // The window's work is kept beside it, named in the message.
    EXPECT_NE(said.find("Der Stand dieses Fensters ist aufbewahrt als " + fs::absolute(kept).string()),
              std::string::npos) << said;
    EXPECT_EQ(Kit_Read_File(kept), window);
    EXPECT_EQ(Kit_Read_File(std::string(Test_Run().identity.project_file_path) + ".konflikt"), "fremd\n");
    // Between the events the first says once that the second edits now.
    said = Kit_Stderr_Of([] { EXPECT_EQ(Watch_Project_Lock(Test_Run()), LOCK_HELD); });
    EXPECT_NE(said.find("jetzt bearbeitet die Projektdatei ein anderes Programm (Prozess " + std::to_string(second) + ")"),
              std::string::npos) << said;
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Watch_Project_Lock(Test_Run()), LOCK_HELD); }), "");

    // It wrote and ended: the first takes the lock again, says so between
    // the events, but never saves over that work.
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    said = Kit_Stderr_Of([] { EXPECT_EQ(Watch_Project_Lock(Test_Run()), LOCK_RETAKEN); });
    EXPECT_NE(said.find("und wurde neu angelegt"), std::string::npos) << said;
    EXPECT_NE(said.find("Inzwischen hat ein anderes Programm die Projektdatei geändert"), std::string::npos) << said;
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Watch_Project_Lock(Test_Run()), LOCK_TAKEN); }), "");
    for (int k = 0; k < 2; ++k) {
        Panel_Data.header.panel_width = 340.0 + k;  // more work in the window
        said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 1); });
        EXPECT_NE(said.find("inzwischen hat ein anderes Programm die Projektdatei geändert"), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), "Arbeit des zweiten\n");
        // The same copy holds the newest state of the window.
        EXPECT_NE(said.find("aufbewahrt als " + fs::absolute(kept).string()), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(kept), Project_File_Text(Panel_Data));
        EXPECT_FALSE(fs::exists(std::string(Test_Run().identity.project_file_path) + ".konflikt3"));
    }
    Lock_Holder holder;
    ASSERT_TRUE(Lock_Parse(Kit_Read_File(lock), &holder));
    EXPECT_EQ(holder.pid, static_cast<long>(getpid()));
    Lock_Release();
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);

    // Moved aside, or removed, with nobody else coming: the save makes the
    // lock file again, says so, and goes through; the next save says
    // nothing more.
    ASSERT_EQ(Lock_Take(Test_Run().identity.project_file_path, nullptr), LOCK_TAKEN);
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
    const std::string lock_shown = fs::absolute(lock).string();
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "moved aside");
        if (removed) ASSERT_EQ(unlink(lock.c_str()), 0);
        else ASSERT_EQ(rename(lock.c_str(), "beiseite.lock"), 0);
        Panel_Data.header.panel_width += 1.0;
        said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); });
        EXPECT_NE(said.find("Die Sperrdatei " + lock_shown + " fehlte (entfernt oder verschoben)"), std::string::npos) << said;
        EXPECT_NE(said.find("und wurde neu angelegt"), std::string::npos) << said;
        EXPECT_EQ(Kit_Read_File(Test_Run().identity.project_file_path), Project_File_Text(Panel_Data));
        ASSERT_TRUE(Lock_Parse(Kit_Read_File(lock), &holder));
        EXPECT_EQ(holder.pid, static_cast<long>(getpid()));
        EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Data_File(Test_Run(), 0), 0); }), "");
    }
    EXPECT_EQ(Panel_Exit_Status(), 1);
    Lock_Release();
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_TRUE(fs::exists("beiseite.lock"));  // the one moved aside is not ours to remove
}

// ---- The lock itself, in two processes ----------------------------------------------------------

TEST(Project_Lock, HeldByAnotherProcessUntilItEndsThenTakenOverAsStale) {
    const Kit_Scratch scratch{"projlock_test"};
    const std::string file = scratch.File("W1_01.inp");
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other process takes the lock, says so, and dies when told,
        // without releasing it.
        char c = Lock_Take(file, nullptr) == LOCK_TAKEN ? 'j' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(go[0], &c, 1) != 1) _exit(3);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'j');
    Lock_Holder holder;
    EXPECT_EQ(Lock_Take(file, &holder), LOCK_HELD);
    EXPECT_EQ(holder.pid, child);
    EXPECT_EQ(Lock_Held_File(), "");
    // Its lock file is still there after it died; the system's lock is not.
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(fs::exists(Lock_File_Path(file)));
    EXPECT_EQ(Lock_Take(file, &holder), LOCK_TAKEN_STALE);
    EXPECT_EQ(holder.pid, child);
    EXPECT_EQ(Lock_Held_File(), file);
    Lock_Holder now;
    EXPECT_TRUE(Lock_Parse(Kit_Read_File(Lock_File_Path(file)), &now));
    EXPECT_EQ(now.pid, getpid());
    Lock_Release();
    EXPECT_FALSE(fs::exists(Lock_File_Path(file)));
    EXPECT_EQ(Lock_Take(file, &holder), LOCK_TAKEN);
    Lock_Release();
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
}

TEST(Project_Lock, ALockFileThatCannotBeReadNamesNoHolder) {
    const struct {
        const char* text;
        long pid;
        const char* host;
    } cases[] = {
        {"pid 4711\nuser meier\nhost buero\n", 4711, "buero"},
        {"pid 4711\r\nhost buero\r\n", 4711, "buero"},
        {"pid 47", 0, ""},
        {"pid -5\nhost x\n", 0, "x"},
        {"pid 99999999999999999999\n", 0, ""},
        {"pid 12abc\n", 0, ""},
        {"", 0, ""},
        {"\xff\xfe pid\n\n\nhost\n", 0, ""},
        {"host buero\npid 12\n", 12, "buero"},
    };
    for (const auto& c : cases) {
        Lock_Holder h;
        EXPECT_EQ(Lock_Parse(c.text, &h), c.pid > 0) << c.text;
        EXPECT_EQ(h.pid, c.pid) << c.text;
        EXPECT_EQ(h.host, c.host) << c.text;
    }
    // Cut off at every byte, a good file never gives a wrong number or name.
    const std::string good = "pid 4711\nuser meier\nhost buero\n";
    for (std::size_t n = 0; n <= good.size(); ++n) {
        Lock_Holder h;
        Lock_Parse(good.substr(0, n), &h);
        EXPECT_EQ(h.pid, n >= 9 ? 4711 : 0) << n;
        EXPECT_TRUE(h.host.empty() || h.host == "buero") << n;
        EXPECT_TRUE(h.user.empty() || h.user == "meier") << n;
    }
}

}  // namespace
