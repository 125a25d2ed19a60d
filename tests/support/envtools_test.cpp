// The environment's tools, played by small fake tools that the tests write:
// waiting behind the busy box, the message of a tool already open or not
// installed, argument vectors passed without a shell, archive extraction,
// the component selection and the internal-forces imports with garbled
// result files.
#include "support/envtools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/rwbproc.h"
#include "support/rwblib/rwbexport.h"
#include "tests/platform/screen_fixture.h"

namespace {

const std::string O = "\xAE", C = "\xAF";

// Hooks of the waits: a window that never appears, counted.
int Find_Calls = 0;
int Pauses = 0;
int Pause_Total_Ms = 0;
std::vector<std::uint32_t> Seen_During_Wait;  // pixels checked while waiting
std::vector<std::pair<int, int>> Probe_Points;

int Never_Found(const char*, int) {
    ++Find_Calls;
    if (Find_Calls == 3)
        for (auto [x, y] : Probe_Points) Seen_During_Wait.push_back(Wt_Palette_Rgb(Wt_Pixel(x, y)));
    return 0;
}
void Count_Pause(int ms) {
    ++Pauses;
    Pause_Total_Ms += ms;
}
void Count_Real_Pause(int ms) {
    Count_Pause(ms);
    RWBSleep(ms);
}

// Component records live as long as the import may remember them.
Env_Selection Component = {};

class Tools : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        exec = dir + "/exec";
        temp = dir + "/temp";
        mkdir(exec.c_str(), 0755);
        mkdir(temp.c_str(), 0755);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Find_Calls = Pauses = Pause_Total_Ms = 0;
        Seen_During_Wait.clear();
        Probe_Points.clear();
        Env_Tool_Set_Test_Hooks(nullptr, nullptr);
        Component = Env_Selection{};
    }
    void TearDown() override {
        Write_File("temp/stop", "");  // ends fake tools that wait for it
        // No tool of this test may still run when the next one starts.
        EXPECT_TRUE(Eventually([] { return !FindRWBWindow("RWB - ", 6) && !FindRWBWindow("Vimorast", 0); }));
        Env_Tool_Set_Test_Hooks(nullptr, nullptr);
        BeamCut_Free_All();
        unsetenv("EXEC");
        unsetenv("TEMP");
        Screen::TearDown();
    }
    // A fake tool: a shell script the test writes (the program under test
    // starts it without a shell).
    std::string Tool(const std::string& name, const std::string& body) {
        std::string path = Write_File("exec/" + name, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }
    // A fake tool that ends at once and does nothing.
    void Quiet_Tool(const std::string& name) { ASSERT_EQ(symlink("/bin/true", (exec + "/" + name).c_str()), 0); }
    // The waits find no window and do not pause: a call returns right after
    // the start of the tool.
    void No_Waiting() { Env_Tool_Set_Test_Hooks(Never_Found, Count_Pause); }
    std::string Read(const std::string& name) const { return Kit_Read_File(dir + "/" + name); }
    std::vector<std::string> Lines(const std::string& name) {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool Exists(const std::string& name) { return access((dir + "/" + name).c_str(), F_OK) == 0; }
    // Waits up to 10 s for the condition.
    template <class F>
    bool Eventually(F condition) {
        for (int i = 0; i < 1000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::vector<int> Screen_Pixels() {
        std::vector<int> p;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) p.push_back(Wt_Pixel(x, y));
        return p;
    }
    void Paint_Screen() {
        pxFgc(RED_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFlsh();
    }
    std::string exec, temp;
};

// Records its arguments one a line into $TEMP/<file>.
std::string Args_Script(const std::string& file, const std::string& more = "") {
    return "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/" + file + "\"\n" + more;
}

TEST_F(Tools, SecondStartWhileTheToolWindowIsOpenShowsTheBoxAndStartsNothing) {
    struct Case {
        const char* program;
        int (*call)();
        const char* lines;
    } cases[] = {
        {"Grafvell.exe", [] { return Env_Edit_Plan("W1"); },
         "Das Programm zur Planbearbeitung ist bereits\ngeöffnet. Bitte schließen Sie\n"
         "das Fenster und versuchen es erneut.\n"},
        {"Forcepik.exe", [] { return BeamCut_Run_Selector("b.EX2", 1, 2, 3, 4, 0, nullptr); },
         "Das Programm zur Auswahl von Schnittgrößen\nist bereits geöffnet. Bitte schließen Sie\n"
         "das Fenster und versuchen es erneut.\n"},
        {"Selvoran.exe", [] { return Env_Select_Component(3) ? 1 : 0; },
         "Das Programm zur Auswahl von Bauteilen\nist bereits geöffnet. Bitte schließen Sie\n"
         "das Fenster und versuchen es erneut.\n"},
    };
    for (const Case& c : cases) {
        unlink((temp + "/stop").c_str());
        unlink((temp + "/starts").c_str());
        std::string path = Tool(c.program, "echo start >> \"$TEMP/starts\"\n"
                                           "while [ ! -e \"$TEMP/stop\" ] && [ -d \"$TEMP\" ]; do sleep 0.02; done\n");
        const char* argv[] = {path.c_str(), nullptr};
        ASSERT_EQ(RWBSpawnv(RWB_SPAWN_NOWAIT, path.c_str(), argv), 0);
        ASSERT_TRUE(Eventually([&] { return Exists("temp/starts"); }));
        Paint_Screen();
        const std::vector<int> before = Screen_Pixels();
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(), 0) << c.program;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.lines), std::string::npos) << c.program;
        EXPECT_EQ(Screen_Pixels(), before) << c.program;
        Write_File("temp/stop", "");
        ASSERT_TRUE(Eventually([&] { return !FindRWBWindow("RWB - ", 6); })) << c.program;
        EXPECT_EQ(Lines("temp/starts").size(), 1u) << c.program;
    }
}

TEST_F(Tools, WindowThatNeverAppearsIsTestedThirtyTimesAndTheBoxGoes) {
    Quiet_Tool("Grafvell.exe");
    No_Waiting();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // Frame corner, inside of the box, outline of the first cell.
    Probe_Points = {{cx - 130, cy - 30}, {cx + 125, cy + 25}, {cx - 110, cy + 5}};
    Paint_Screen();
    const std::vector<int> before = Screen_Pixels();
    EXPECT_EQ(Env_Edit_Plan("W1"), 1);
    EXPECT_EQ(Find_Calls, 1 + 30);  // the test for an open window, then 30 tests
    EXPECT_EQ(Pauses, 29);
    EXPECT_EQ(Pause_Total_Ms, 29 * 100);
    ASSERT_EQ(Seen_During_Wait.size(), 3u);
    EXPECT_EQ(Seen_During_Wait[0], 0x000000u);
    EXPECT_EQ(Seen_During_Wait[1], 0xFFFFFFu);
    EXPECT_EQ(Seen_During_Wait[2], 0x0080FFu);
    EXPECT_EQ(Screen_Pixels(), before);
}

TEST_F(Tools, ToolsGetTheirArgumentsVerbatimWithoutAShell) {
    // Words a shell would act on.
    const std::string name = "Wand 1; touch \"$TEMP/pwned\"";
    const std::string extra = "$(touch x)`id` > y | z";
    Tool("Grafvell.exe", Args_Script("plan.txt", "sleep 0.3\n"));
    Env_Tool_Set_Test_Hooks(nullptr, Count_Real_Pause);
    Paint_Screen();
    const std::vector<int> before = Screen_Pixels();
    ASSERT_EQ(Env_Edit_Plan_With_Arg(name.c_str(), extra.c_str()), 1);
    EXPECT_EQ(Lines("temp/plan.txt"), (std::vector<std::string>{name, extra}));
    EXPECT_FALSE(Exists("temp/pwned"));
    EXPECT_GE(Pauses, 1);  // the busy boxes ran while the window was open
    EXPECT_EQ(Screen_Pixels(), before);
    EXPECT_FALSE(FindRWBWindow("RWB - Planbearbeitung", 21));

    Tool("Forcepik.exe", Args_Script("forces.txt"));
    const char* const texts[] = {"Schnitt 1", "a;b"};
    ASSERT_EQ(BeamCut_Run_Selector("/x/y z.EX2", 1, -2, 3, 40, 2, texts), 1);
    EXPECT_EQ(Lines("temp/forces.txt"),
              (std::vector<std::string>{"/x/y z.EX2", "1", "-2", "3", "40", "2", "Schnitt 1", "a;b"}));
    ASSERT_EQ(BeamCut_Run_Selector("f", 0, 0, 0, 0, -1, texts), 1);
    EXPECT_EQ(Lines("temp/forces.txt"), (std::vector<std::string>{"f", "0", "0", "0", "0", "-1"}));

    Tool("Selvoran.exe", Args_Script("select.txt"));
    EXPECT_EQ(Env_Select_Component(3), nullptr);  // the tool left no result file
    EXPECT_EQ(Lines("temp/select.txt"), (std::vector<std::string>{"3"}));
}

// Sets HOME for one test and puts the former value back.
class Home_For_Test {
public:
    explicit Home_For_Test(const std::string& home) {
        const char* old = getenv("HOME");
        had_ = old != nullptr;
        if (old) old_ = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~Home_For_Test() {
        if (had_) setenv("HOME", old_.c_str(), 1);
        else unsetenv("HOME");
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST_F(Tools, MissingToolIsNamedInAMessageAndTheProgramGoesOn) {
    // An installation for all users: EXEC outside the user's home.
    mkdir((dir + "/heim").c_str(), 0755);
    const Home_For_Test home(dir + "/heim");
    Write_File("archiv.7z", "7z");
    mkdir((dir + "/out").c_str(), 0755);
    const std::string archive = dir + "/archiv.7z", out = dir + "/out";
    struct Case {
        const char* name;
        std::function<int()> call;
        int result;
    } cases[] = {
        {"zur Planbearbeitung", [] { return Env_Edit_Plan("W1"); }, 0},
        {"zur Auswahl von Schnittgrößen", [] { return BeamCut_Run_Selector("b", 1, 2, 3, 4, 0, nullptr); }, 0},
        {"zur Auswahl von Bauteilen", [] { return Env_Select_Component(3) ? 1 : 0; }, 0},
        {"zum Anzeigen von Bildern", [] { Env_Show_Photo_Viewer("bild.jpg"); return 0; }, 0},
        {"zum Entpacken von Archiven",
         [&] { return Env_Extract_From_Archive(archive.c_str(), "AAAA.EX2", out.c_str()); }, 5},
    };
    Paint_Screen();
    const std::vector<int> before = Screen_Pixels();
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(), c.result) << c.name;
        // The message says what the missing program is for, never its file.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("== Installationsproblem ==\nDas Programm ") + c.name +
                            "\nist nicht installiert.\nBitte wenden Sie sich an Ihren Systembetreuer.\n"),
                  std::string::npos)
            << said;
        for (const char* internal : {"RWB", "Grafvell", "Forcepik", "Selvoran", "Vimorast", "7za"})
            EXPECT_EQ(said.find(internal), std::string::npos) << said;
        EXPECT_EQ(Screen_Pixels(), before) << c.name;
    }
    EXPECT_EQ(BeamCut_Selector_Installed(), 0);

    // Without EXEC the tools stay silent; the viewer says what is missing.
    unsetenv("EXEC");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Env_Edit_Plan("W1"), 0);
    EXPECT_EQ(Env_Select_Component(3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    Env_Show_Photo_Viewer("bild.jpg");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "== Installationsfehler ==\nDas EXEC-Verzeichnis\nist nicht ermittelbar!\n");
}

// An installation of the user's own (EXEC in the home directory, which the
// user may write): no system administrator would install the tool, so the
// message says where it goes, and for plans where the drawings are anyway.
TEST_F(Tools, MissingToolInAnInstallationOfOnesOwnSaysWhereItGoes) {
    const Home_For_Test home(dir);
    char exec_real[PATH_MAX];
    ASSERT_NE(realpath(exec.c_str(), exec_real), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Env_Edit_Plan("W1"), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("== Installationsproblem ==\nDas Programm zur Planbearbeitung\nist nicht installiert.\n"
                                    "Wandtafel bringt es nicht mit. Wer es hat, legt es in das\n"
                                    "Programmverzeichnis dieser eigenen Installation:\n") +
                        exec_real + ".\nDie Zeichnungen der Wandtafel zeigt das PDF der Ausgabeliste (Vorschau).\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("Systembetreuer"), std::string::npos) << said;
    EXPECT_EQ(said.find("Grafvell"), std::string::npos) << said;
    // The other tools have no such way round it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Env_Select_Component(3), nullptr);
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string("Programmverzeichnis dieser eigenen Installation:\n") + exec_real + ".\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("Zeichnungen"), std::string::npos) << said;
}

TEST_F(Tools, SelectorIsInstalledOnlyAsAnExecutableFile) {
    EXPECT_EQ(BeamCut_Selector_Installed(), 0);
    std::string path = Write_File("exec/Forcepik.exe", "x");
    EXPECT_EQ(BeamCut_Selector_Installed(), 0);  // not executable
    chmod(path.c_str(), 0755);
    EXPECT_EQ(BeamCut_Selector_Installed(), 1);
    unlink(path.c_str());
    mkdir((exec + "/Forcepik.exe").c_str(), 0755);
    EXPECT_EQ(BeamCut_Selector_Installed(), 0);  // a directory
    rmdir((exec + "/Forcepik.exe").c_str());
    Tool("FORCEPIK.EXE", "exit 0\n");
    EXPECT_EQ(BeamCut_Selector_Installed(), 1);  // names found without regard to case
    unsetenv("EXEC");
    EXPECT_EQ(BeamCut_Selector_Installed(), 0);
}

TEST_F(Tools, ArchiverIsStartedWithAnArgumentVectorAndItsOutputLogged) {
    Tool("7za", Args_Script("7za-args.txt", "echo 'Everything is Ok'\nexit ${FAKE_7ZA_STATUS:-0}\n"));
    const std::string archive = dir + "/a b'; touch \"$TEMP-pwned\" $(id).7z";
    std::ofstream(archive) << "7z";
    ASSERT_EQ(access(archive.c_str(), R_OK), 0);
    const std::string out = dir + "/out dir";
    mkdir(out.c_str(), 0755);
    ASSERT_EQ(Env_Extract_From_Archive(archive.c_str(), "-AAAA.EX2", out.c_str()), 0);
    EXPECT_EQ(Lines("temp/7za-args.txt"),
              (std::vector<std::string>{"e", "-o" + out, "-y", "--", archive, "-AAAA.EX2"}));
    EXPECT_EQ(Read("temp/7zprot.txt"), "Everything is Ok\n");
    EXPECT_FALSE(Exists("temp-pwned"));

    setenv("FAKE_7ZA_STATUS", "2", 1);
    EXPECT_EQ(Env_Extract_From_Archive(archive.c_str(), "m", out.c_str()), 5);
    unsetenv("FAKE_7ZA_STATUS");

    // The checks come first, in this order; nothing runs when one fails.
    unlink((temp + "/7za-args.txt").c_str());
    struct Case { std::string archive, directory; const char* unset; int result; } cases[] = {
        {dir + "/fehlt.7z", out, nullptr, 1},
        {out, out, nullptr, 1},  // a directory is no archive
        {archive, dir + "/fehlt", nullptr, 2},
        {archive, archive, nullptr, 2},
        {archive, out, "EXEC", 3},
        {archive, out, "TEMP", 4},
    };
    for (const Case& c : cases) {
        if (c.unset) unsetenv(c.unset);
        EXPECT_EQ(Env_Extract_From_Archive(c.archive.c_str(), "m", c.directory.c_str()), c.result) << c.archive;
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
    }
    EXPECT_EQ(Env_Extract_From_Archive(nullptr, "m", out.c_str()), 1);
    EXPECT_FALSE(Exists("temp/7za-args.txt"));
}

// A single-import result file: 2 records of 3 values.
const std::string Single_File = "V:1\n2 3\n"
                                " 1.5 2.5 -3.5 10 0.25 " + O + "A" + C + " " + O + "B" + C + "\n"
                                " 4 5 6 11 0.5 " + O + C + " " + O + "D" + C + "\n"
                                "2 Info\n" +
                                O + "i1" + C + O + "i2" + C + O + "i3" + C + O + "i4" + C + O + "i5" + C + "\n" +
                                O + "j1" + C + O + "j2" + C + O + "j3" + C + O + "j4" + C + O + "j5" + C + "\n";

TEST_F(Tools, SingleImportReadsRecordsAndInfoTexts) {
    Tool("Forcepik.exe", Args_Script("forces.txt"));
    Write_File("temp/Forcepik.res", Single_File);
    std::snprintf(Component.text_1, sizeof Component.text_1, "Wand W1");
    std::snprintf(Component.text_4, sizeof Component.text_4, "%s/Bauteil 1", dir.c_str());
    ASSERT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 2);
    EXPECT_EQ(Lines("temp/forces.txt"),
              (std::vector<std::string>{dir + "/Bauteil 1.EX2", "1", "2", "3", "4"}));
    EXPECT_EQ(BeamCut_Result_Count, 2);
    EXPECT_EQ(BeamCut_Values_Per_Record, 3);
    EXPECT_EQ(BeamCut_Get_Id(0), 10);
    EXPECT_EQ(BeamCut_Get_Value(1), 0.5f);
    float values[3] = {};
    EXPECT_EQ(BeamCut_Get_Values(0, values), 3);
    EXPECT_EQ(values[2], -3.5f);
    EXPECT_STREQ(BeamCut_Get_Text_1(0), "A");
    EXPECT_EQ(BeamCut_Get_Text_1(1), nullptr);  // empty text
    EXPECT_STREQ(BeamCut_Get_Text_2(1), "D");
    EXPECT_STREQ(BeamCut_Get_Text_3(0), "i1");
    EXPECT_STREQ(BeamCut_Get_Text_7(1), "j5");
    for (int i : {-1, 2}) {
        EXPECT_EQ(BeamCut_Get_Id(i), 0);
        EXPECT_EQ(BeamCut_Get_Value(i), 0.0f);
        EXPECT_EQ(BeamCut_Get_Values(i, values), 0);
        EXPECT_EQ(BeamCut_Get_Text_4(i), nullptr);
    }
    EXPECT_STREQ(BeamCut_Get_Component_File(), Component.text_4);
    BeamCut_Free_Results();
    EXPECT_EQ(BeamCut_Get_Id(0), 0);
}

TEST_F(Tools, SingleImportOfABrokenFileGivesZero) {
    Quiet_Tool("Forcepik.exe");
    No_Waiting();
    std::snprintf(Component.text_4, sizeof Component.text_4, "b");
    const std::string rec = " 1 2 3 7 0.5 " + O + "a" + C + " " + O + "b" + C + "\n";
    struct Case { std::string file; int result; int infos; } cases[] = {
        {Single_File, 2, 2},
        // The second record lacks its second text.
        {"V:1\n2 3\n" + rec + " 1 2 3 8 0.5 " + O + "a" + C + "\n", 0, 0},
        {"V:1\n0 3\n", 0, 0},
        {"V:1\n1 0\n" + rec, 0, 0},
        {"V:1\n-1 3\n", 0, 0},
        {"1\n1 3\n" + rec, 0, 0},                       // no version
        {"V:1\n1 3\n 1 nan 3 7 0.5 " + O + "a" + C + O + "b" + C, 0, 0},
        {"V:1\n1 3\n 1 2 3 7 inf " + O + "a" + C + O + "b" + C, 0, 0},
        {"V:1\n100001 3\n" + rec, 0, 0},
        {"V:1\n1 1001\n" + rec, 0, 0},
        {"V:1\n1 3\n 1 2 3 7 0.5 " + O + "a" + C + " x", 0, 0},
        // Info texts: a different count or a missing text ends only them.
        {"V:1\n1 3\n" + rec + "2 Info\n" + O + "i" + C + O + "i" + C + O + "i" + C + O + "i" + C + O + "i" + C, 1, 0},
        {"V:1\n1 3\n" + rec + "1 Info\n" + O + "i" + C + O + "i" + C + "x", 1, 0},
        {"V:1\n1 3\n" + rec + "1 Info\n" + O + "i" + C + O + "i" + C + O + "i" + C + O + "i" + C + O + "i" + C, 1, 1},
        {"V:1\n1 3\n" + rec, 1, 0},
    };
    for (const Case& c : cases) {
        Write_File("temp/Forcepik.res", c.file);
        EXPECT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), c.result) << c.file;
        EXPECT_EQ(BeamCut_Import_Done, c.result ? 1 : 0) << c.file;
        EXPECT_EQ(BeamCut_Get_Text_7(c.infos - 1) != nullptr, c.infos > 0) << c.file;
        if (c.result == 0) {
            EXPECT_EQ(BeamCut_Get_Id(0), 0);
            EXPECT_EQ(BeamCut_Get_Text_1(0), nullptr);
        }
    }
    // A result file that is missing.
    unlink((temp + "/Forcepik.res").c_str());
    EXPECT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 0);
}

TEST_F(Tools, TextsOfResultFilesAreCutToTheirFields) {
    Quiet_Tool("Forcepik.exe");
    Quiet_Tool("Selvoran.exe");
    No_Waiting();
    std::snprintf(Component.text_4, sizeof Component.text_4, "b");
    Write_File("temp/Forcepik.res", "V:1\n1 1\n 1 7 0.5 " + O + std::string(300, 'x') + C + " " + O + "zwei" + C + "\n");
    ASSERT_EQ(BeamCut_Import_Results(&Component, 0, 0, 0, 0), 1);
    EXPECT_EQ(std::string(BeamCut_Get_Text_1(0)), std::string(255, 'x'));
    EXPECT_STREQ(BeamCut_Get_Text_2(0), "zwei");

    Write_File("temp/Selvoran.tmp", "7 8\n" + O + std::string(60, 'n') + C + " " + O + "zwei" + C + O + "drei" + C +
                                        O + std::string(300, 'p') + C + O + "fünf"_cp + C + O + "sechs" + C + "\n1 " +
                                        O + std::string(270, 'a') + C + "\n");
    Env_Selection* s = Env_Select_Component(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->value_1, 7);
    EXPECT_EQ(s->value_2, 8);
    EXPECT_EQ(std::string(s->text_1), std::string(39, 'n'));
    EXPECT_STREQ(s->text_2, "zwei");
    EXPECT_STREQ(s->text_3, "drei");
    EXPECT_EQ(std::string(s->text_4), std::string(259, 'p'));
    EXPECT_STREQ(s->text_5, "fünf"_cp);
    EXPECT_STREQ(s->text_6, "sechs");
    EXPECT_EQ(s->archived, 1);
    EXPECT_EQ(std::string(s->text_7), std::string(259, 'a'));
    EXPECT_FALSE(Exists("temp/Selvoran.tmp"));  // removed after reading

    // A field without its opening guillemet keeps what it held; an archive
    // path is read only for archived components.
    Write_File("temp/Selvoran.tmp", "1 2 " + O + "A" + C + " x" + O + "C" + C + O + "D" + C + O + "E" + C + O + "F" +
                                        C + "\n0 " + O + "nicht" + C);
    s = Env_Select_Component(3);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->text_1, "A");
    EXPECT_STREQ(s->text_2, "zwei");
    EXPECT_STREQ(s->text_3, "C");
    EXPECT_STREQ(s->text_6, "F");
    EXPECT_EQ(s->archived, 0);
    EXPECT_STREQ(s->text_7, "");
    EXPECT_EQ(Env_Select_Component(3), nullptr);  // no result file now
}

// A multi-cut result file with n cuts of one record each.
std::string Multi_File(int announced, int n) {
    std::string f = "Kopf\nMULTICUT Version 2\n" + std::to_string(announced) + "\n";
    for (int i = 0; i < n; ++i)
        f += "\n0x3 " + std::to_string(i + 1) + " " + O + "Schnitt " + std::to_string(i + 1) + C + " 0 0\n1\n0 0 0\n0\n"
             "\n#RBQ_OBJECT_EOD\n";
    f += "RESULTS\n";
    for (int i = 0; i < n; ++i) f += " 1";
    f += "\n";
    for (int i = 0; i < n; ++i) {
        for (int v = 0; v < 6 * n; ++v) f += " " + std::to_string(v);
        f += " " + std::to_string(100 + i) + " 1.0 " + O + "t" + C + " " + O + C + "\n";
    }
    return f;
}

TEST_F(Tools, MultiCutImportReadsTheCutsAndTheirRecords) {
    Tool("Forcepik.exe", Args_Script("forces.txt"));
    Write_File("temp/Forcepik.res", Multi_File(2, 2));
    std::snprintf(Component.text_4, sizeof Component.text_4, "c");
    const char* const texts[] = {"S1", "S2"};
    ASSERT_EQ(Import_BeamCutMultiResults0(&Component, 5, 6, 7, 8, 2, texts), 2);
    EXPECT_EQ(Lines("temp/forces.txt"), (std::vector<std::string>{"c.EX2", "5", "6", "7", "8", "2", "S1", "S2"}));
    EXPECT_EQ(BeamCut_Values_Per_Record, 12);
    EXPECT_EQ(BeamCut_Get_Id(1), 101);
    ASSERT_NE(BeamCut_Get_Export_Object(1), nullptr);
    EXPECT_STREQ(BeamCut_Get_Export_Object(1)->header.name, "Schnitt 2");
    EXPECT_EQ(BeamCut_Get_Cut_Count(0), 1);
    EXPECT_EQ(BeamCut_Get_Export_Object(2), nullptr);
    EXPECT_EQ(BeamCut_Get_Cut_Count(-1), 0);
    BeamCut_Free_All();
    EXPECT_EQ(BeamCut_Get_Export_Object(0), nullptr);
}

TEST_F(Tools, MultiCutImportRefusesMismatchesAndTooManyCuts) {
    Quiet_Tool("Forcepik.exe");
    No_Waiting();
    std::snprintf(Component.text_4, sizeof Component.text_4, "c");
    struct Case { std::string file; int n, result; } cases[] = {
        {Multi_File(3, 2), 2, 0},  // cut count differs from n
        {Multi_File(2, 2), 3, 0},
        {Multi_File(0, 0), 0, 0},
        {Multi_File(2, 2), 2, 2},
        {Multi_File(12, 12), 12, 12},
        {Multi_File(16, 16), 16, 16},
        {Multi_File(2, 2).substr(0, Multi_File(2, 2).size() - 20), 2, 0},  // ends inside a record
    };
    for (const Case& c : cases) {
        Write_File("temp/Forcepik.res", c.file);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Import_BeamCutMultiResults0(&Component, 0, 0, 0, 0, c.n, nullptr), c.result) << c.n;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("n=12 ? to much :-(") != std::string::npos, c.n == 12);
    }
    // Above 16 cuts the tables would overflow: refused before the tool runs.
    Find_Calls = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&Component, 0, 0, 0, 0, 17, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=17 ? to much :-(\n");
    EXPECT_EQ(Find_Calls, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(BeamCut_Import_Multi_Select(0, 0, 0, 0, 99, nullptr), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Find_Calls, 0);
}

TEST_F(Tools, WithoutAComponentTheRememberedOneIsOfferedFirst) {
    Tool("Forcepik.exe", Args_Script("forces.txt"));
    Quiet_Tool("Selvoran.exe");
    Write_File("temp/Forcepik.res", Single_File);
    std::snprintf(Component.text_1, sizeof Component.text_1, "Wand W1");
    std::snprintf(Component.text_4, sizeof Component.text_4, "erst");
    ASSERT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 2);

    // Yes: the same component again.
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer yes\n", "antwort"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(BeamCut_Import_Results_Select(1, 2, 3, 4), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Gleiches Bauteil\n(Wand W1)\nwie zuvor?\n"),
              std::string::npos);
    EXPECT_EQ(Lines("temp/forces.txt")[0], "erst.EX2");

    // No: a new selection, which is remembered from then on.
    Write_File("temp/Selvoran.tmp", "1 2 " + O + "Decke" + C + O + C + O + C + O + "neu" + C + O + C + O + C + " 0\n");
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\n", "antwort"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(BeamCut_Import_Results_Select(1, 2, 3, 4), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines("temp/forces.txt")[0], "neu.EX2");
    EXPECT_STREQ(BeamCut_Get_Component_File(), "neu");

    // No, and the selection fails: nothing is imported.
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer no\n", "antwort"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(BeamCut_Import_Results_Select(1, 2, 3, 4), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(BeamCut_Import_Done, 0);

    unsetenv("TEMP");
    EXPECT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 0);
}

TEST_F(Tools, ArchivedComponentIsExtractedForTheToolAndRemovedAfterwards) {
    Tool("7za", "for a; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\necho data > \"$out/AAAA.EX2\"\n"
                "exit ${FAKE_7ZA_STATUS:-0}\n");
    Tool("Forcepik.exe", "printf '%s\\n' \"$1\" > \"$TEMP/forces.txt\"\n"
                         "[ -e \"$1\" ] && echo vorhanden >> \"$TEMP/forces.txt\"\nexit 0\n");
    Write_File("temp/Forcepik.res", Single_File);
    Write_File("Archiv.7z", "7z");
    Component.archived = 1;
    std::snprintf(Component.text_4, sizeof Component.text_4, "nicht benutzt");
    std::snprintf(Component.text_7, sizeof Component.text_7, "%s/Archiv.7z", dir.c_str());
    ASSERT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 2);
    EXPECT_EQ(Lines("temp/forces.txt"), (std::vector<std::string>{temp + "/AAAA.EX2", "vorhanden"}));
    EXPECT_FALSE(Exists("temp/AAAA.EX2"));

    // A failed extraction ends the import before the tool runs.
    unlink((temp + "/forces.txt").c_str());
    setenv("FAKE_7ZA_STATUS", "2", 1);
    EXPECT_EQ(BeamCut_Import_Results(&Component, 1, 2, 3, 4), 0);
    unsetenv("FAKE_7ZA_STATUS");
    EXPECT_FALSE(Exists("temp/forces.txt"));
}

TEST_F(Tools, PhotoViewerIsStartedOnceWhileItRuns) {
    Tool("Vimorast.EXE", Args_Script("viewer.txt", "echo start >> \"$TEMP/starts\"\n"
                                                   "while [ ! -e \"$TEMP/stop\" ] && [ -d \"$TEMP\" ]; do sleep 0.02; done\n"));
    Env_Show_Photo_Viewer("Foto 1.jpg");
    ASSERT_TRUE(Eventually([&] { return Exists("temp/starts"); }));
    EXPECT_EQ(Lines("temp/viewer.txt"), (std::vector<std::string>{"Foto 1.jpg"}));
    Env_Show_Photo_Viewer("Foto 2.jpg");  // brought forward, not started again
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Lines("temp/starts").size(), 1u);
    Write_File("temp/stop", "");
    ASSERT_TRUE(Eventually([&] { return !FindRWBWindow("Vimorast", 0); }));
    unlink((temp + "/stop").c_str());
    Env_Show_Photo_Viewer("Foto 3.jpg");  // ended: started anew
    ASSERT_TRUE(Eventually([&] { return Lines("temp/starts").size() == 2u; }));
    Write_File("temp/stop", "");
}

TEST_F(Tools, GarbledResultFilesNeverCrash) {
    Quiet_Tool("Forcepik.exe");
    Quiet_Tool("Selvoran.exe");
    No_Waiting();
    std::snprintf(Component.text_4, sizeof Component.text_4, "f");
    std::mt19937 rng(4711);
    const char garbage[] = {'\xAE', '\xAF', '\n', ' ', '-', '9', 'x', '#', '\0', 'V', ':', '.'};
    auto garble = [&](const std::string& valid) {
        std::string bytes = valid.substr(0, rng() % (valid.size() + 1));
        int flips = static_cast<int>(rng() % 4);
        for (int k = 0; k < flips && !bytes.empty(); ++k) bytes[rng() % bytes.size()] = garbage[rng() % sizeof garbage];
        return bytes;
    };
    const std::string multi = Multi_File(3, 3);
    const std::string selection = "7 8\n" + O + "a" + C + O + "b" + C + O + "c" + C + O + "d" + C + O + "e" + C + O +
                                  "f" + C + "\n1 " + O + "g" + C + "\n";
    for (int round = 0; round < 150; ++round) {
        Write_File("temp/Forcepik.res", garble(Single_File));
        int n = BeamCut_Import_Results(&Component, 0, 0, 0, 0);
        ASSERT_TRUE(n == 0 || n == 2 || n == 1) << n;
        for (int i = 0; i < n; ++i) {
            float values[3];
            BeamCut_Get_Values(i, values);
            BeamCut_Get_Text_7(i);
        }
        Write_File("temp/Forcepik.res", garble(multi));
        n = Import_BeamCutMultiResults0(&Component, 0, 0, 0, 0, 3, nullptr);
        for (int i = 0; i < n; ++i) {
            float values[18];
            BeamCut_Get_Values(i, values);
        }
        for (int cut = 0; cut < 3; ++cut) BeamCut_Get_Export_Object(cut);
        Write_File("temp/Selvoran.tmp", garble(selection));
        if (Env_Selection* s = Env_Select_Component(3)) {
            ASSERT_LT(std::strlen(s->text_4), sizeof s->text_4);
            ASSERT_LT(std::strlen(s->text_7), sizeof s->text_7);
        }
    }
}

}  // namespace
