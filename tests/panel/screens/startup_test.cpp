// Start-up of the panel program: command line and file names, directories
// and the installation message, the catalogues found in the private data
// directory, the frame title, the close handler, the load-type names and
// the picture palettes; the host's services the start-up fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "annex/nad_missing_warning.h"
#include "catalogues/products.h"
#include "catalogues/vmdat.h"
#include "kit/environment.h"
#include "forms/areas/area_ranges.h"
#include "kit/files.h"
#include "kit/state.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "panel/output_set.h"
#include "panel/projfile.h"
#include "panel/screens/launcher_message.h"
#include "panel/screens/startup.h"
#include "tests/panel/panel_fixture.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rwbproc.h"
#include "platform/tempfile.h"
#include "support/atomfile.h"
#include "support/gui.h"
#include "support/psc_store.h"
#include "tests/panel/test_run.h"

namespace {

namespace fs = std::filesystem;

const char* const Installation_Lines[] = {"ABBRUCH", "RWB ist nicht korrekt installiert",
                                          "(DATA, EXEC oder/und TEMP unbekannt)"};

// A scratch installation (the kit's, with EXEC/Q7-Vndrl/DATA for the given
// catalogue files copied from the repository's data under the given names);
// a project directory as the working directory; no screen, as at the
// program's start (an earlier test may have left one). The environment
// variables and the platform's paths come back afterwards.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        fs::create_directories(Private_Dir());
        fs::create_directories(Work());
        working_dir_ = std::make_unique<Kit_Working_Dir>(Work());
        Report_Environment_Path();
        Set_RWB_Data_Path(nullptr);
        RWBSetFrameTitle(nullptr);
        VmKat_Forget_Catalogues();
        Test_Run().identity.private_data_path[0] = '\0';
        Test_Run().identity.position_title[0] = '\0';
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        RWBSetFrameTitle(nullptr);
        working_dir_.reset();
        Set_CurOb_Privat_Datapath(nullptr);
        Set_RWB_Data_Path(nullptr);
        VmKat_Forget_Catalogues();
    }
    void Copy_Catalogue(const std::string& name, const std::string& as) {
        fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/" + name, Private_Dir() + "/" + as);
    }
    // The directory the environment reports for the component before start-up.
    void Report_Environment_Path() { Set_CurOb_Privat_Datapath((root_ + "/data").c_str()); }
    std::string Private_Dir() const { return root_ + "/exec/Q7-Vndrl/DATA"; }
    std::string Work() const { return root_ + "/work"; }
    // Runs the start-up with the arguments and returns its result.
    static int Run(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return Panel_Start_Up(static_cast<int>(args.size()), argv.data());
    }

    const Kit_Installation installation_;
    const std::string root_ = installation_.Root();
    std::unique_ptr<Kit_Working_Dir> working_dir_;
};

TEST_F(Startup, CommandLine) {
    // Too few arguments or an identifier that does not fit: the usage line
    // naming the program, status 0, nothing formed.
    struct Case {
        std::vector<std::string> args;
    };
    const Case refused[] = {{{"wandtafel"}},
                            {{"wandtafel", "W1", "x", "3"}},
                            {{"wandtafel", std::string(24, 'A'), "x", "3", "y"}}};
    for (const Case& c : refused) {
        Test_Run().identity.project_file_path[0] = '\0';
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Run(c.args), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "usage: wandtafel Bauteilkennung Icon-Id File-Id Pos-Id\n");
        EXPECT_STREQ(Test_Run().identity.project_file_path, "");
    }
    // Identifiers that would lead out of the project directory.
    const Case outside[] = {{{"wandtafel", "../x", "x", "3", "y"}},  {{"wandtafel", "a/b", "x", "3", "y"}},
                            {{"wandtafel", "a\\b", "x", "3", "y"}}, {{"wandtafel", "..", "x", "3", "y"}},
                            {{"wandtafel", "W1", "x", "3/../", "y"}}, {{"wandtafel", "W1", "x", "3", "../p"}}};
    for (const Case& c : outside) {
        Test_Run().identity.project_file_path[0] = '\0';
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Run(c.args), 0) << c.args[1];
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find("wird nicht angenommen"), std::string::npos) << said;
        EXPECT_NE(said.find("usage: wandtafel"), std::string::npos) << said;
        EXPECT_STREQ(Test_Run().identity.project_file_path, "");
    }
    EXPECT_EQ(Run({"wandtafel", "W1", "x", "3", "y"}), 1);
    EXPECT_STREQ(Test_Run().identity.component_id, "W1");
    EXPECT_EQ(Test_Run().identity.file_id, 3);
    EXPECT_STREQ(Test_Run().identity.project_file_path, "W1_03.inp");
    EXPECT_STREQ(Test_Run().identity.output_list_path, "W1_03.oli");

    // Not a number: _00. The longest identifier keeps its whole name.
    const std::string longest(23, 'B');
    EXPECT_EQ(Run({"wandtafel", longest, "x", "abc", "y"}), 1);
    EXPECT_EQ(Test_Run().identity.file_id, 0);
    EXPECT_EQ(std::string(Test_Run().identity.project_file_path), longest + "_00.inp");
    EXPECT_EQ(Run({"wandtafel", longest, "x", "-2147483648", "y"}), 1);
    EXPECT_EQ(std::string(Test_Run().identity.output_list_path), longest + "_-2147483648.oli");
}

TEST_F(Startup, IdentifierCountsCharactersAndIsShownInTheCodePage) {
    // The identifier arrives as UTF-8, the form of the file names; its 23
    // characters are counted as shown (one code-page byte each), and the
    // shown form is the code page's ("Ü" is byte 0x9A, "ß" 0xE1).
    const std::string u = "\xC3\x9C";  // Ü
    std::string u23, u24;
    for (int k = 0; k < 23; ++k) u23 += u;
    u24 = u23 + u;
    struct Case {
        std::string id;
        int result;
        std::string shown;
    };
    const Case cases[] = {
        {"Wand-" + u + "1", 1, "Wand-\x9A" "1"},
        {"Stra\xC3\x9F" "e", 1, "Stra\xE1" "e"},
        {u23, 1, std::string(23, '\x9A')},
        {u24, 0, ""},
        {std::string(22, 'B') + u, 1, std::string(22, 'B') + "\x9A"},
        {std::string(23, 'B') + u, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Test_Run().identity.project_file_path[0] = '\0';
        Test_Run().identity.component_name[0] = '\0';
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Run({"wandtafel", c.id, "x", "1", "y"}), c.result);
        const std::string said = ::testing::internal::GetCapturedStdout();
        if (c.result == 0) {
            EXPECT_EQ(said, "usage: wandtafel Bauteilkennung Icon-Id File-Id Pos-Id\n");
            EXPECT_STREQ(Test_Run().identity.project_file_path, "");
            continue;
        }
        EXPECT_EQ(std::string(Test_Run().identity.component_id), c.id);
        EXPECT_EQ(std::string(Test_Run().identity.component_name), c.shown);
        EXPECT_EQ(std::string(Test_Run().identity.project_file_path), c.id + "_01.inp");
        EXPECT_EQ(std::string(Test_Run().identity.output_list_path), c.id + "_01.oli");
    }
}

TEST_F(Startup, DirectoriesAndInstallationMessage) {
    // All set: the private directory is EXEC joined with Q7-Vndrl/DATA, no message.
    std::string err = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1); });
    const std::string expected = root_ + "/exec/Q7-Vndrl/DATA";
    EXPECT_EQ(std::string(Test_Run().identity.private_data_path), expected);
    EXPECT_EQ(std::string(CurOb_Privat_Datapath()), expected);
    ASSERT_NE(RWB_Data_Path(), nullptr);
    EXPECT_EQ(std::string(RWB_Data_Path()), expected);
    EXPECT_EQ(err.find("ABBRUCH"), std::string::npos) << err;

    // TEMP or DATA missing: the three lines, and start-up goes on.
    for (const char* missing : {"TEMP", "DATA"}) {
        SCOPED_TRACE(missing);
        const std::string keep = std::getenv(missing);
        unsetenv(missing);
        Exit_Prop_Sheets();
        Report_Environment_Path();
        Test_Run().identity.private_data_path[0] = '\0';
        err = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1); });
        for (const char* line : Installation_Lines) EXPECT_NE(err.find(line), std::string::npos) << err;
        setenv(missing, keep.c_str(), 1);
    }
    // The environment reports no directory: the message, nothing formed.
    Set_CurOb_Privat_Datapath(nullptr);
    Test_Run().identity.private_data_path[0] = '\0';
    err = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1); });
    EXPECT_NE(err.find(Installation_Lines[2]), std::string::npos) << err;
    EXPECT_STREQ(Test_Run().identity.private_data_path, "");
    // Without TEMP the private path was nevertheless formed from EXEC.
    unsetenv("TEMP");
    Report_Environment_Path();
    Kit_Stderr_Of([&] { Run({"p", "W1", "x", "3", "y"}); });
    EXPECT_EQ(std::string(Test_Run().identity.private_data_path), expected);
}

// Each member of the host's record and the screen's function the start-up
// puts there; empty before, filled after, whichever way the program starts.
void Expect_Screens_Services() {
    const Host_Services& h = Host();
    EXPECT_EQ(h.message_boxes, Wt_Message_Boxes());
    EXPECT_EQ(h.status_note, &Area_Set_Status);
    EXPECT_EQ(h.busy, &Set_CallSometimesFunc_to_PS);
    EXPECT_EQ(h.label_width_standard, &Gui_Text_Width_Standard);
    EXPECT_EQ(h.label_width_current, &Gui_Text_Width);
    EXPECT_EQ(h.nearest_colour, &Nearest_RGB_Color);
    EXPECT_EQ(h.missing_annex, &NAD_Show_Missing_Warning);
    for (const void* member : {static_cast<const void*>(h.message_boxes), reinterpret_cast<const void*>(h.status_note),
                               reinterpret_cast<const void*>(h.busy), reinterpret_cast<const void*>(h.label_width_standard),
                               reinterpret_cast<const void*>(h.label_width_current),
                               reinterpret_cast<const void*>(h.nearest_colour),
                               reinterpret_cast<const void*>(h.missing_annex)})
        EXPECT_NE(member, nullptr);
}

TEST_F(Startup, FillsEveryServiceOfTheHostFirst) {
    // The whole start-up.
    Kit_Reset_Host_Services();
    Kit_Stderr_Of([&] { EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1); });
    Expect_Screens_Services();
    // A start refused at its first check (the usage line) has filled it
    // already: whatever it says later goes through the screen's boxes.
    Kit_Reset_Host_Services();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"p"}), 0);
    testing::internal::GetCapturedStdout();
    Expect_Screens_Services();
    // The launcher's message, a start of its own.
    Exit_Grafik_Mode();
    Kit_Reset_Host_Services();
    std::vector<std::string> args = {"wandtafel", LAUNCHER_MESSAGE_OPTION, "Titel", "erste Zeile"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    const std::string err =
        Kit_Stderr_Of([&] { EXPECT_EQ(Show_Launcher_Message(static_cast<int>(argv.size()), argv.data()), 1); });
    EXPECT_EQ(err, "== Titel ==\nerste Zeile\n");
    Expect_Screens_Services();
}

// The launcher's note on what it opened (a directory of several components)
// is said in the window, once, as a box of its own: whatever the
// environment holds, in at most twelve lines of at most 100 bytes, without
// a control character; no program started later inherits it.
TEST_F(Startup, TheLaunchersNoteIsSaidOnceInTheWindow) {
    std::string many;
    for (int i = 1; i <= 20; ++i) many += "Zeile " + std::to_string(i) + "\n";
    const std::string long_line(300, 'x');
    struct Case {
        const char* name;
        std::string note;
        std::string said;  // the echo of the box, UTF-8
    } cases[] = {
        {"two lines", "Geöffnet wird das Bauteil »W1«, Datei 1\nwandtafel-start VERZEICHNIS BAUTEILKENNUNG DATEI-NR\n",
         "== Hinweis ==\nGeöffnet wird das Bauteil »W1«, Datei 1\nwandtafel-start VERZEICHNIS BAUTEILKENNUNG DATEI-NR\n"},
        {"control characters", "a\tb\x1b[2Jc\rd", "== Hinweis ==\na b [2Jc d\n"},
        {"a long line", long_line, "== Hinweis ==\n" + std::string(100, 'x') + "\n"},
        {"twenty lines", many, [] {
             std::string s = "== Hinweis ==\n";
             for (int i = 1; i <= 12; ++i) s += "Zeile " + std::to_string(i) + "\n";
             return s;
         }()},
        {"blanks only", " \n \n", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setenv(LAUNCHER_NOTE_VARIABLE, c.note.c_str(), 1), 0);
        EXPECT_EQ(Kit_Stderr_Of([] { Show_Launcher_Note(); }), c.said);
        EXPECT_EQ(std::getenv(LAUNCHER_NOTE_VARIABLE), nullptr);
        EXPECT_EQ(Kit_Stderr_Of([] { Show_Launcher_Note(); }), "");
    }
    // The whole start: the note among what the start says once the window
    // is up.
    ASSERT_EQ(setenv(LAUNCHER_NOTE_VARIABLE, "Im Projektverzeichnis liegen mehrere Bauteile.", 1), 0);
    const std::string err = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"wandtafel", "W1", "x", "1", "y"}), 1); });
    EXPECT_NE(err.find("== Hinweis ==\nIm Projektverzeichnis liegen mehrere Bauteile.\n"), std::string::npos) << err;
    EXPECT_EQ(std::getenv(LAUNCHER_NOTE_VARIABLE), nullptr);
}

TEST_F(Startup, ExecMissingEndsBeforeAnyFileIsOpened) {
    Copy_Catalogue("ec5_nagel.dat", "ec5_nagel.dat");
    Kit_Write_File(Work() + "/W1_03.inp", "kein Projekt\n");
    unsetenv("EXEC");
    const std::string err = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 0); });
    for (const char* line : Installation_Lines) EXPECT_NE(err.find(line), std::string::npos) << err;
    EXPECT_STREQ(Test_Run().identity.project_file_path, "W1_03.inp");
    // No catalogue was read, no window opened, the project file untouched.
    EXPECT_EQ(VmKat_Get_Record_Count(0), 0);
    EXPECT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    EXPECT_EQ(Kit_Read_File(Work() + "/W1_03.inp"), "kein Projekt\n");
}

TEST_F(Startup, CataloguesFoundWithoutRegardToCase) {
    Copy_Catalogue("ec5_nagel.dat", "EC5_NAGEL.DAT");
    Copy_Catalogue("ec5_klammer.dat", "Ec5_Klammer.dat");
    EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1);
    EXPECT_GT(VmKat_Get_Record_Count(0), 0);
    EXPECT_GT(VmKat_Get_Record_Count(1), 0);
    // The others are missing: empty, and start-up went on to graphics mode.
    EXPECT_EQ(VmKat_Get_Record_Count(2), 0);
    EXPECT_NE(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    // The product tables are built with the modulus scale 1000.
    EXPECT_EQ(Get_Joist_Catalogue(1)->scale, 1000);
}

TEST_F(Startup, FrameTitle) {
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "W1", 3), 1);
    const std::string line120(120, 'x');
    struct Case {
        const char* what;
        std::string content;
        std::string title;
    };
    const Case cases[] = {
        {"line", "EG Achse 4\nzweite Zeile\n", "Position EG Achse 4"},
        {"CR LF", "EG Achse 4\r\n", "Position EG Achse 4"},
        {"no line end", "EG Achse 4", "Position EG Achse 4"},
        {"CP437", "Geschoß 1\n"_cp, "Position Geschoß 1"_cp},
        {"empty", "", "Position"},
        {"empty line", "\n", "Position"},
        {"long", line120 + "\n", "Position " + std::string(96, 'x')},
        {"97 bytes, no line end", std::string(97, 'x'), "Position " + std::string(96, 'x')},
        {"96 bytes", std::string(96, 'x') + "\n", "Position " + std::string(96, 'x')},
        {"96 bytes and CR LF", std::string(96, 'x') + "\r\n", "Position " + std::string(96, 'x')},
        {"95 bytes and CR LF", std::string(95, 'x') + "\r\n", "Position " + std::string(95, 'x')},
        {"CR ends the file", "EG\r", "Position EG\r"},
        {"CR CR LF", "EG\r\r\n", "Position EG\r"},
        {"zero byte", std::string("EG\0Achse\n", 9), "Position EG"},
        {"zero byte first", std::string("\0EG\n", 4), "Position"},
        {"only CR LF", "\r\n", "Position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kit_Write_File(Work() + "/W1_03.txt", c.content);
        RWBSetFrameTitle("alt");
        Show_Position_Title();
        EXPECT_EQ(std::string(Test_Run().identity.position_title), c.title);
        EXPECT_EQ(std::string(RWB_Frame_Title()), c.title);
    }
    // Missing: the position is named by its component W1 and file number
    // 3, and the frame says after it which project directory it lies in,
    // as the user named it: the environment's PWD when it names this
    // directory (through a link as well), else the directory's own path. A
    // character the code page lacks stands as "?", and a note says so.
    fs::remove(Work() + "/W1_03.txt");
    const std::string real = fs::canonical(Work()).string();
    const std::string link = root_ + "/Projekt S\u00fcd";
    const std::string foreign = root_ + "/\u0141\u00f3d\u017a";
    fs::create_directory_symlink(Work(), link);
    fs::create_directory_symlink(Work(), foreign);
    const std::string broken = root_ + "/Achse\n4";
    fs::create_directory_symlink(Work(), broken);
    // The note names what each "?" stands for: Ł is U+0141, ź U+017A, the
    // line end the control character 10.
    const std::string note = " (? steht für ein Zeichen, das der Zeichensatz des Programms nicht hat:"_cp;
    struct Missing {
        const char* what;
        const char* pwd;  // nullptr: unset
        std::string directory;
    };
    const Missing missing[] = {
        {"PWD names it", real.c_str(), real},
        {"PWD through a link", link.c_str(), root_ + "/Projekt Süd"_cp},
        {"PWD names another directory", root_.c_str(), real},
        {"no PWD", nullptr, real},
        {"relative PWD", "work", real},
        {"a character outside the code page", foreign.c_str(), root_ + "/?ód?"_cp + note + " U+0141, U+017A)"},
        {"a line end in the name", broken.c_str(), root_ + "/Achse?4" + note + " Steuerzeichen 10)"},
    };
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.what);
        const Kit_Env pwd("PWD", m.pwd);
        RWBSetFrameTitle("alt");
        Show_Position_Title();
        EXPECT_STREQ(Test_Run().identity.position_title, "Position W1 3");
        EXPECT_EQ(std::string(RWB_Frame_Title()), "Position W1 3 - " + m.directory);
    }
    // A title file written later wins, and the directory is not named.
    Kit_Write_File(Work() + "/W1_03.txt", "EG Achse 4\n");
    Show_Position_Title();
    EXPECT_STREQ(RWB_Frame_Title(), "Position EG Achse 4");
    EXPECT_EQ(Test_Run().identity.project_directory, "");
    fs::remove(Work() + "/W1_03.txt");

    // Start-up sets the title from the component's own title file.
    Kit_Write_File(Work() + "/W1_03.txt", "EG Achse 4\n");
    RWBSetFrameTitle(nullptr);
    EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1);
    EXPECT_STREQ(RWB_Frame_Title(), "Position EG Achse 4");
}

// Every message that names a file or directory names it as the user named
// it: a project in "Haus-Müller" is "Haus-Müller" on standard error (the
// echo writes the boxes' code page text as UTF-8), never its UTF-8 bytes
// read as code page characters ("Haus-M├╝ller"); a character the code page
// lacks ("€") stands as "?" and the message names it. The component "WSüd"
// names the project file WSüd_01.inp, whose lock file is made a directory
// so that the lock is refused.
TEST_F(Startup, MessagesNameFilesAsTheUserNamedThem) {
    const Kit_Env display("DISPLAY", nullptr);
    const Kit_Env wayland("WAYLAND_DISPLAY", nullptr);
    struct Site {
        const char* what;
        std::function<void()> act;
        bool names_directory;  // the message names the file with its directory
    };
    const Site sites[] = {
        {"als PDF öffnen without a viewer", [] { Oli_Open_Pdf("W1_01.pdf"); }, true},
        {"lock refused",
         [] {
             fs::create_directory("WSüd_01.inp.lock");
             EXPECT_EQ(Run({"wandtafel", "WSüd", "x", "1", "y"}), PANEL_START_NO_LOCK);
             fs::remove("WSüd_01.inp.lock");
         },
         false},
        {"save failed",
         [] {
             std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s",
                           "W1_01.inp");
             Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "open") == 0 ? EACCES : 0; });
             Write_Data_File(Test_Run(), 1);
             Wt_Set_Fault_Hook(nullptr);
         },
         true},
        {"output set incomplete",
         [] {
             std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s",
                           "W1_01.oli");
             Test_Run().output.recovery_result = OUTPUT_SET_INCOMPLETE;
             Test_Run().output.recovery_lost = {fs::current_path().string() + "/W1_01.pdf"};
             Show_Output_Set_Recovery(Test_Run());
             Test_Run().output.recovery_lost.clear();
         },
         true},
    };
    struct Directory {
        const char* name;
        const char* shown;  // as the message names it (UTF-8 on standard error)
        const char* note;   // what names the character the code page lacks
    } const directories[] = {
        {"Haus-Müller", "/Haus-Müller/", nullptr},
        {"Haus-Müller-€", "/Haus-Müller-?/", "das der Zeichensatz des Programms nicht hat: Euro-Zeichen)"},
    };
    for (const Directory& d : directories) {
        const std::string directory = Work() + "/Projekte/" + d.name;
        fs::create_directories(directory);
        const Kit_Working_Dir inside(directory);
        for (const Site& site : sites) {
            SCOPED_TRACE(std::string(d.name) + ": " + site.what);
            const std::string said = Kit_Stderr_Of(site.act);
            EXPECT_EQ(said.find("├"), std::string::npos) << said;  // ├, the first byte of ü or € read as CP437
            if (!site.names_directory) {
                EXPECT_NE(said.find("WSüd_01.inp"), std::string::npos) << said;
                continue;
            }
            EXPECT_NE(said.find(d.shown), std::string::npos) << said;
            if (d.note) {
                EXPECT_NE(said.find(d.note), std::string::npos) << said;
            }
        }
    }
}

TEST_F(Startup, CloseHandlerLeavesSheetsAndGraphicsAndSavesNothing) {
    EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1);
    ASSERT_NE(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    EXPECT_EQ(Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "Hauptblatt", 0, 0), 1);
    EXPECT_EQ(Define_Prop_Sheet(20, 20, 100, 100, 1, 0, "Dialog", 0, 0), 2);

    // The handler start-up registered runs when the frame closes.
    Wt_Set_Close_Ends_Process(0);
    Wt_Close_Frame();
    EXPECT_EQ(Wt_Frame_Closed(), 1);
    EXPECT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    // No sheet is left: the next one is the outermost again.
    Init_Grafik_Mode();
    EXPECT_EQ(Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "neu", 0, 0), 1);
    EXPECT_EQ(On_Frame_Close(), 0x8000);
    EXPECT_EQ(Define_Prop_Sheet(10, 10, 200, 200, 1, 0, "neu", 0, 0), 1);
    // Nothing was saved: the new panel has no project file.
    EXPECT_FALSE(fs::exists(Work() + "/W1_03.inp"));
    Wt_Set_Close_Ends_Process(1);
    Wt_Events_Reset();
}

TEST(StartupTables, PalettesFilledOnce) {
    Init_Grafik_Mode();
    // The first call (here or at start-up) gives the last index it resolved.
    const int last4 = Init_Picture_Palette_4();
    EXPECT_TRUE(last4 == 1 || last4 == Picture_Palette_4[3]) << last4;
    EXPECT_EQ(Picture_Palette_4[3], Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Picture_Palette_4[2], Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(Picture_Palette_4[0], Nearest_Color_Index(0, 0, 0));
    Init_Picture_Palette_3();
    EXPECT_EQ(Picture_Palette_3[1], Picture_Palette_4[1]);
    EXPECT_EQ(Picture_Palette_3[2], Picture_Palette_4[3]);
    Init_Picture_Palette_2();
    EXPECT_EQ(Picture_Palette_2[0], Nearest_Color_Index(200, 200, 170));
    EXPECT_NE(Picture_Palette_2[0], Picture_Palette_2[1]);
    // A second call changes nothing and gives the flag.
    int before[4];
    std::copy(Picture_Palette_4, Picture_Palette_4 + 4, before);
    Picture_Palette_4[0] = -7;
    EXPECT_EQ(Init_Picture_Palette_4(), 1);
    EXPECT_EQ(Picture_Palette_4[0], -7);
    Picture_Palette_4[0] = before[0];
    EXPECT_EQ(Init_Picture_Palette_3(), 1);
    EXPECT_EQ(Init_Picture_Palette_2(), 1);
    Exit_Grafik_Mode();
}

}  // namespace

namespace {

// The start-up names the program, so that the data-set store (free
// materials kept under names) has its file "<ZOZU>/Q7_VANDRL.PSC"; a name
// the environment gave is kept.
TEST_F(Startup, NamesTheProgramForTheDataSetStore) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {{nullptr, "Q7_VANDRL"}, {"ANDERS", "ANDERS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Set_CurOb_Programstring(c.given);
        EXPECT_EQ(Run({"p", "W1", "x", "3", "y"}), 1);
        ASSERT_NE(CurOb_Programstring(), nullptr);
        EXPECT_STREQ(CurOb_Programstring(), c.expected);
        ASSERT_NE(Psc_Store_Path(), nullptr);
        EXPECT_EQ(std::string(Psc_Store_Path()), root_ + "/zozu/" + c.expected + ".PSC");
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    Set_CurOb_Programstring(nullptr);
}

}  // namespace

namespace {

// A start removes every temporary that a killed run of its component left
// (project file, list, PDF, pictures, plot files, the complete plot files of
// a preview not put in place); finished files and the temporaries of other
// components and other files stay.
TEST_F(Startup, RemovesTheTemporariesOfItsComponent) {
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"W1_03.inp.wt~", true},
        {"W1_03.oli.wt~", true},
        {"W1_03.pdf.wt~", true},
        {"W1_03_Ausnutzungen.png.wt~", true},
        {"W101.SPF.wt~", true},
        {"W102.SPF.wt~", true},
        {"W103.SPF.wt~.wt~", true},
        {"W1_03.inp", false},
        {"W101.SPF", false},
        {"W1_03.inp.beschaedigt", false},
        {"W10_03.inp.wt~", false},   // component W10
        {"W1001.SPF.wt~", false},    // component W10's plot
        {"W1_04.inp.wt~", false},    // another file of W1
        {"W104.SPF.wt~", false},     // no drawing of the panel
        {"X1_03.inp.wt~", false},
    };
    for (const Case& c : cases) Kit_Write_File(Work() + "/" + c.name, "x");
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Run({"wandtafel", "W1", "x", "3", "y"}), 1); }).find("wt~"),
              std::string::npos);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(Work() + "/" + c.name), !c.removed) << c.name;
}

// The program's plot writer stages the plot files of each list under names
// of that list's own: while position 1's set waits staged (its preview not
// yet finished), position 2 starts and stages its own set; position 1's
// staged plots stay as they were written, neither removed by the start as
// leftovers nor overwritten by position 2's plots.
TEST_F(Startup, ThePlotWriterStagesEachListsPlotsUnderNamesOfItsOwn) {
    const std::string sample = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp");
    ASSERT_FALSE(sample.empty());
    Kit_Write_File("W1_01.inp", sample);
    Kit_Write_File("W1_02.inp", sample);
    auto staged_by_program = [&](const char* file_id, Oli_Preview* preview) {
        EXPECT_EQ(Run({"wandtafel", "W1", "x", file_id, "y"}), 1);
        EXPECT_EQ(Stage_Output_Preview(Panel_Screens_Run(), preview), 0);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    };
    Oli_Preview first, second;
    staged_by_program("1", &first);
    // The sample prints its three drawings.
    ASSERT_EQ(first.plots.size(), 3u);
    std::vector<std::string> bytes;
    for (const std::string& p : first.plots) bytes.push_back(Kit_Read_File(p));
    staged_by_program("2", &second);
    ASSERT_EQ(second.plots.size(), 3u);
    for (std::size_t i = 0; i < first.plots.size(); ++i) {
        EXPECT_EQ(std::count(second.plots.begin(), second.plots.end(), first.plots[i]), 0) << first.plots[i];
        ASSERT_TRUE(fs::exists(first.plots[i])) << first.plots[i];
        EXPECT_EQ(Kit_Read_File(first.plots[i]), bytes[i]) << first.plots[i];
        EXPECT_FALSE(bytes[i].empty());
    }
    // Neither is a target: nothing of the component's plots is in place yet.
    for (const char* target : {"W101.SPF", "W102.SPF", "W103.SPF"}) EXPECT_FALSE(fs::exists(target)) << target;
    // Neither PDF written: each finish removes its own staged set.
    Kit_Stderr_Of([&] {
        first.finish(false, Oli_Render_Report{});
        second.finish(false, Oli_Render_Report{});
    });
    for (const std::string& p : first.plots) EXPECT_FALSE(fs::exists(p)) << p;
}

// Two positions of one component in one directory share the plot files
// (W101.SPF ..) but each has its own list and marker. A run of W1_01 was
// killed after its marker: the start of W1_02 leaves W1_01's staged files
// alone, and W1_01's next start puts its whole set in place. A staged file
// lost all the same (another tool removed it) is said, and the files of
// the last preview stay whole.
TEST_F(Startup, TwoPositionsOfOneComponentKeepEachOthersStagedSet) {
    const std::vector<std::string> targets = {"W101.SPF", "W102.SPF", "W103.SPF", "W1_01.pdf", "W1_01.oli"};
    // The set of W1_01 staged, its marker written, killed before any rename.
    auto plant = [&] {
        std::vector<Output_Set_File> files;
        for (const std::string& t : targets) {
            Kit_Write_File(t, "alt " + t);
            const std::string staged = t.find(".SPF") != std::string::npos
                                           ? Output_Set_Shared_Staged_Path("W1_01.oli", t)
                                           : Atomic_Temp_Path(t);
            Kit_Write_File(staged, "neu " + t);
            files.push_back({t, staged});
        }
        static int renames;
        renames = 0;
        Wt_Set_Fault_Hook([](const char* call) { return std::strcmp(call, "rename") == 0 && ++renames == 2 ? EIO : 0; });
        std::string failed;
        int error = 0;
        EXPECT_EQ(Output_Set_Commit(files, Output_Set_Marker_Path("W1_01.oli"), &failed, &error),
                  OUTPUT_SET_UNFINISHED);
        Wt_Set_Fault_Hook(nullptr);
        return files;
    };
    auto contents = [&](const char* which) {
        for (const std::string& t : targets) EXPECT_EQ(Kit_Read_File(t), std::string(which) + " " + t) << t;
    };
    std::vector<Output_Set_File> files = plant();
    // W1_02's own leftover of a killed preview goes; W1_01's staged set stays.
    Kit_Write_File(Output_Set_Shared_Staged_Path("W1_02.oli", "W101.SPF"), "Rest von W1_02");
    EXPECT_EQ(Run({"wandtafel", "W1", "x", "2", "y"}), 1);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    EXPECT_FALSE(fs::exists(Work() + "/" + Output_Set_Shared_Staged_Path("W1_02.oli", "W101.SPF")));
    for (const Output_Set_File& f : files) EXPECT_TRUE(fs::exists(Work() + "/" + f.staged)) << f.staged;
    contents("alt");
    EXPECT_EQ(Kit_Stderr_Of([&] { EXPECT_EQ(Run({"wandtafel", "W1", "x", "1", "y"}), 1); }).find("Ausgabe"),
              std::string::npos);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    contents("neu");
    EXPECT_FALSE(fs::exists(Work() + "/W1_01.oli.satz"));

    // A staged plot removed by another tool after the marker was written.
    files = plant();
    fs::remove(Work() + "/" + files[1].staged);
    const std::string said = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"wandtafel", "W1", "x", "1", "y"}), 1); });
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    contents("alt");
    EXPECT_NE(said.find("== Ausgabe unvollständig =="), std::string::npos) << said;
    EXPECT_NE(said.find("   W102.SPF"), std::string::npos) << said;
    EXPECT_NE(said.find("die Dateien der vorigen Vorschau bleiben unverändert"), std::string::npos) << said;
    for (const Output_Set_File& f : files) EXPECT_FALSE(fs::exists(Work() + "/" + f.staged)) << f.staged;
    EXPECT_FALSE(fs::exists(Work() + "/W1_01.oli.satz"));

    // A marker that lost the line of the PDF: nothing is put in place, the
    // message names the marker and the PDF.
    files = plant();
    std::string marker = Kit_Read_File("W1_01.oli.satz");
    const std::size_t at = marker.find("W1_01.pdf\t");
    ASSERT_NE(at, std::string::npos);
    marker.erase(at, marker.find('\n', at) + 1 - at);
    Kit_Write_File("W1_01.oli.satz", marker);
    const std::string unnamed = Kit_Stderr_Of([&] { EXPECT_EQ(Run({"wandtafel", "W1", "x", "1", "y"}), 1); });
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    contents("alt");
    EXPECT_NE(unnamed.find("== Ausgabe unvollständig =="), std::string::npos) << unnamed;
    EXPECT_NE(unnamed.find("Die Satzdatei W1_01.oli.satz"), std::string::npos) << unnamed;
    EXPECT_NE(unnamed.find("   W1_01.pdf"), std::string::npos) << unnamed;
    EXPECT_NE(unnamed.find("die Dateien der vorigen Vorschau bleiben unverändert"), std::string::npos) << unnamed;
    EXPECT_FALSE(fs::exists(Work() + "/W1_01.oli.satz"));
}

}  // namespace
