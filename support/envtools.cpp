// Starting the environment's tools and waiting for their windows behind a
// busy box; reading the component selection and importing the results of
// the internal-forces tool; the photo viewer; extraction from an archive.
#include "support/envtools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/filefind.h"
#include "platform/filename.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "platform/rwbfiles.h"
#include "platform/rwbproc.h"
#include "support/strtool.h"
#include "support/txtkey.h"
#include "support/urto.h"
#include "support/textread.h"

extern char** environ;

int BeamCut_Result_Count = 0;
int BeamCut_Values_Per_Record = 0;
int BeamCut_Import_Done = 0;

namespace {

constexpr const char* TAG = "envtools";
constexpr int BUSY_CURSOR = 6;
constexpr int NORMAL_CURSOR = 0;
constexpr int WINDOW_TESTS = 30;
constexpr int WINDOW_TEST_PAUSE_MS = 100;
constexpr int BUSY_STEP_MS = 120;
// Buffer of a text of the import (255 bytes and the terminator).
constexpr int IMPORT_TEXT = 256;

// One of the tools the program waits for.
struct Tool {
    const char* program;  // file name under EXEC
    const char* purpose;  // what the tool is for, in the messages
    const char* title;    // window title (Windows-1252)
    const char* active[2];  // first two lines of the message "already active"
    const char* waiting;  // text of the busy box
    int text_dx;          // its x offset from the box's centre
    const char* instead;  // what the user can do without it (or null)
};

const char* const Active_Last_Line = "das Fenster und versuchen es erneut.";

const Tool Plan_Tool = {
    "Grafvell.exe", "zur Planbearbeitung", "RWB - Planbearbeitung",
    {"Das Programm zur Planbearbeitung ist bereits", "geöffnet. Bitte schließen Sie"_cp},
    "Warte auf Ende des Planerstellungsmoduls", -130,
    "Die Zeichnungen der Wandtafel zeigt das PDF der Ausgabeliste (Vorschau).",
};
const Tool Forces_Tool = {
    "Forcepik.exe", "zur Auswahl von Schnittgrößen"_cp, "RWB - Schnittgr\xF6\xDF" "enauswahl",  // ö, ß in Windows-1252
    {"Das Programm zur Auswahl von Schnittgrößen"_cp, "ist bereits geöffnet. Bitte schließen Sie"_cp},
    "Bitte wählen Sie Schnittgrößen aus"_cp, -110, nullptr,
};
const Tool Component_Tool = {
    "Selvoran.exe", "zur Auswahl von Bauteilen", "RWB - Bauteilauswahl",
    {"Das Programm zur Auswahl von Bauteilen", "ist bereits geöffnet. Bitte schließen Sie"_cp},
    "Bitte wählen Sie ein Bauteil aus"_cp, -110, nullptr,
};

int (*Find_Window)(const char* title, int n) = FindRWBWindow;
void (*Pause)(int ms) = RWBSleep;

Env_Selection Selection = {};
Env_Selection* Remembered = nullptr;
BeamCut_Result* Results = nullptr;
Export_Object* Cut_Objects[BEAMCUT_MAX_CUTS] = {};
int Cut_Records[BEAMCUT_MAX_CUTS] = {};
int Cut_Count = 0;
int Viewer_Handle = -1;

std::string Join(const char* directory, const char* name) {
    std::string path = directory;
    if (!path.empty() && !Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
    return path + name;
}

// The executable file of a tool under EXEC (names compared without regard
// to case), or "" when there is none.
std::string Installed_Program(const char* exec, const char* program) {
    std::string path = RWB_Native_Path(Join(exec, program).c_str());
    if (access(path.c_str(), F_OK) != 0) path = Find_File_Nocase(path.c_str());
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path.c_str(), X_OK) != 0)
        return "";
    return path;
}

void Show_Lines(const char* title, const char* const* lines, int n) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

// The program directory EXEC as the system resolves it when it lies in the
// user's home directory and the user may write there: an installation of
// the user's own (into ~/.local), which no system administrator looks
// after; "" otherwise.
std::string Own_Installation_Directory() {
    const char* exec = RWBGetEnv("EXEC");
    const char* home = getenv("HOME");
    if (!exec || !home || !*home) return "";
    char exec_real[PATH_MAX], home_real[PATH_MAX];
    if (!realpath(RWB_Native_Path(exec).c_str(), exec_real) || !realpath(home, home_real)) return "";
    const std::size_t n = std::strlen(home_real);
    if (n <= 1 || std::strncmp(exec_real, home_real, n) != 0 || exec_real[n] != '/') return "";
    return access(exec_real, W_OK) == 0 ? std::string(exec_real) : std::string();
}

// The tool is named by what it is for ("zur Planbearbeitung"), not by its
// file: the user learns what is missing and whom to ask, or, in an
// installation of the user's own, where it would go; "instead" (or null)
// says what the user can do without it.
void Show_Not_Installed(const char* purpose, const char* instead = nullptr) {
    const std::string first = std::string("Das Programm ") + purpose;
    const std::string own = Own_Installation_Directory();
    const std::string where = File_Name_Text(own) + ".";
    std::vector<const char*> lines = {first.c_str(), "ist nicht installiert."};
    if (own.empty()) {
        lines.push_back("Bitte wenden Sie sich an Ihren Systembetreuer.");
    } else {
        lines.push_back("Wandtafel bringt es nicht mit. Wer es hat, legt es in das");
        lines.push_back("Programmverzeichnis dieser eigenen Installation:");
        lines.push_back(where.c_str());
    }
    if (instead) lines.push_back(instead);
    Show_Lines("Installationsproblem", lines.data(), static_cast<int>(lines.size()));
}

std::string Decimal(int value) { return std::to_string(value); }

// Box k of the row of ten in the busy box.
void Busy_Cell(int cx, int cy, int k, int fill, int outline) {
    const int x1 = cx - 110 + 23 * k, x2 = cx - 95 + 23 * k;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x1, cy, x2, cy + 15);
    }
    pxFgc(outline);
    pxFrame(x1, cy, x2, cy + 15);
}

// Starts the tool with the arguments behind the program and waits behind
// the busy box until its window closes. 1 then; 0 when its window is
// already open, EXEC is not set or the tool is not installed.
int Run_Tool(const Tool& tool, const std::vector<std::string>& arguments) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int blue = Nearest_RGB_Color(0, 128, 255);
    const int title_length = static_cast<int>(std::strlen(tool.title));

    if (Find_Window(tool.title, title_length)) {
        const char* lines[] = {tool.active[0], tool.active[1], Active_Last_Line};
        Show_Lines(nullptr, lines, 3);
        return 0;
    }
    const char* exec = RWBGetEnv("EXEC");
    if (!exec) return 0;
    const std::string program = Join(exec, tool.program);
    std::vector<const char*> argv;
    argv.push_back(program.c_str());
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    if (RWBSpawnv(RWB_SPAWN_NOWAIT, program.c_str(), argv.data()) < 0) {
        Show_Not_Installed(tool.purpose, tool.instead);
        return 0;
    }

    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    pxFrame(cx - 130, cy - 30, cx + 130, cy + 30);
    // The text stays inside the box, whose rectangle alone is restored.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(cx - 129, cy - 29, cx + 129, cy + 29);
    Pop_RFont(FONT_STANDARD);
    pxText(cx + tool.text_dx, cy - 10, tool.waiting, -1);
    pxText(cx + tool.text_dx + 1, cy - 10, tool.waiting, -1);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    for (int k = 0; k < 10; ++k) Busy_Cell(cx, cy, k, -1, blue);
    setMouseCursor(BUSY_CURSOR);
    pxFlsh();

    int found = Find_Window(tool.title, title_length);
    for (int tests = 1; !found && tests < WINDOW_TESTS; ++tests) {
        Pause(WINDOW_TEST_PAUSE_MS);
        found = Find_Window(tool.title, title_length);
    }
    int current = 0;
    while (found) {
        Busy_Cell(cx, cy, current, white, blue);
        current = (current + 1) % 10;
        Busy_Cell(cx, cy, current, blue, black);
        pxFlsh();
        Pause(BUSY_STEP_MS);
        found = Find_Window(tool.title, title_length);
    }
    setMouseCursor(NORMAL_CURSOR);
    Restore_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFlsh();
    return 1;
}

// A finite float after white space; false, value unchanged, otherwise.
bool Scan_Float(FILE* file, float* value) { return Text_Scan_Float(file, value, true); }

// A text between « and » after tabs, blanks and line ends, at most size - 1
// bytes kept (the rest up to » read and dropped): its length. -1 when
// another byte comes (consumed) and the buffer is left as it was.
int Read_Field(FILE* file, char* buffer, int size) {
    std::string text;
    if (Text_Scan_Delimited(file, TXT_GUILLEMET_OPEN, TXT_GUILLEMET_CLOSE, &text, static_cast<std::size_t>(size - 1),
                            TEXT_LONG_CUT, TEXT_SPACE_LINE, false, nullptr) < 0)
        return -1;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

// A text of the import as an allocated copy (NULL when empty); false when
// the text is missing or memory runs out.
bool Read_Text(FILE* file, char** text) {
    char buffer[IMPORT_TEXT];
    int n = Read_Field(file, buffer, IMPORT_TEXT);
    if (n < 0) return false;
    if (n == 0) return true;
    *text = Mem_Strdup(TAG, __LINE__, "text", buffer);
    return *text != nullptr;
}

// A table of count cleared records for the current import; false when the
// counts are out of range or memory runs out.
bool Allocate_Results(int count, int values_per_record) {
    if (count <= 0 || count > BEAMCUT_MAX_RECORDS || values_per_record <= 0 ||
        values_per_record > BEAMCUT_MAX_VALUES)
        return false;
    Results = static_cast<BeamCut_Result*>(
        Mem_Calloc(TAG, __LINE__, "results", static_cast<std::size_t>(count), sizeof(BeamCut_Result)));
    if (!Results) return false;
    BeamCut_Result_Count = count;
    BeamCut_Values_Per_Record = values_per_record;
    return true;
}

// The records: per record the values, id and value, and two texts. Sets
// BeamCut_Import_Done when every record was read.
bool Read_Records(FILE* file) {
    for (int r = 0; r < BeamCut_Result_Count; ++r) {
        BeamCut_Result& rec = Results[r];
        rec.values = static_cast<float*>(Mem_Calloc(TAG, __LINE__, "values",
                                                    static_cast<std::size_t>(BeamCut_Values_Per_Record), sizeof(float)));
        if (!rec.values) return false;
        for (int j = 0; j < BeamCut_Values_Per_Record; ++j)
            if (!Scan_Float(file, &rec.values[j])) return false;
        if (!Txt_Scan_Int(file, &rec.id) || !Scan_Float(file, &rec.value)) return false;
        if (!Read_Text(file, &rec.text_1) || !Read_Text(file, &rec.text_2)) return false;
    }
    BeamCut_Import_Done = 1;
    return true;
}

// The info texts after "<count> Info" (single import only).
void Read_Info(FILE* file) {
    int count = 0;
    if (!Text_Scan_Int_Before(file, &count, "Info") || count != BeamCut_Result_Count) return;
    for (int r = 0; r < BeamCut_Result_Count; ++r) {
        char** texts[] = {&Results[r].text_3, &Results[r].text_4, &Results[r].text_5, &Results[r].text_6,
                          &Results[r].text_7};
        for (char** t : texts)
            if (!Read_Text(file, t)) return;
    }
}

void Parse_Single(FILE* file) {
    int version = 0, count = 0, values_per_record = 0;
    if (!Text_Scan_Int_After(file, " V:", &version)) return;
    if (!Txt_Scan_Int(file, &count) || !Txt_Scan_Int(file, &values_per_record)) return;
    if (!Allocate_Results(count, values_per_record)) return;
    if (!Read_Records(file)) return;
    Read_Info(file);
}

void Free_Cuts() {
    for (int i = 0; i < BEAMCUT_MAX_CUTS; ++i) {
        Export_Free_Object(Cut_Objects[i]);
        Cut_Objects[i] = nullptr;
        Cut_Records[i] = 0;
    }
    Cut_Count = 0;
}

void Parse_Multi(FILE* file, int n) {
    int cuts = 0;
    if (!Txt_Find_Keyword_Line("MULTICUT", file, nullptr) || !Txt_Scan_Int(file, &cuts) || cuts != n) return;
    if (n <= 0 || n > BEAMCUT_MAX_CUTS) return;
    Cut_Count = n;
    for (int i = 0; i < n; ++i) {
        Cut_Objects[i] = Export_Read_Object(file);
        if (!Cut_Objects[i]) return;
    }
    if (!Txt_Find_Keyword_Line("RESULTS", file, nullptr)) return;
    long long total = 0;
    for (int i = 0; i < n; ++i) {
        if (!Txt_Scan_Int(file, &Cut_Records[i]) || Cut_Records[i] < 0) return;
        total += Cut_Records[i];
    }
    if (total > BEAMCUT_MAX_RECORDS || !Allocate_Results(static_cast<int>(total), 6 * n)) return;
    Read_Records(file);
}

// Common road of both imports. n < 0: the single import.
int Import(Env_Selection* component, int a, int b, int c, int d, int n, const char* const* texts) {
    const bool multi = n >= 0;
    BeamCut_Free_Results();
    BeamCut_Import_Done = 0;
    if (multi && n > 10) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        std::fflush(stdout);
    }
    if (multi && n > BEAMCUT_MAX_CUTS) return 0;  // the cut tables hold 16
    const char* temp = RWBGetEnv("TEMP");
    if (!temp) return 0;

    if (component) {
        Remembered = component;
    } else {
        bool same = false;
        if (Remembered) {
            const std::string name = "(" + Str_Of_Field(Remembered->text_1) + ")";
            Init_Message();
            Fill_Message("Gleiches Bauteil");
            Fill_Message(name.c_str());
            Fill_Message("wie zuvor?");
            same = Answer_is_Yes(1) != 0;
        }
        if (!same) {
            Env_Selection* chosen = Env_Select_Component(3);
            if (!chosen) return 0;
            Remembered = chosen;
        }
    }

    std::string component_file;
    std::string extracted;
    if (!Remembered->archived) {
        component_file = Str_Of_Field(Remembered->text_4) + ".EX2";
    } else {
        // Without the extracted file the tool would be run on another
        // component's data: the import ends here.
        if (Env_Extract_From_Archive(Str_Of_Field(Remembered->text_7).c_str(), "AAAA.EX2", temp) != 0) return 0;
        extracted = Join(temp, "AAAA.EX2");
        component_file = extracted;
    }

    const int ran = BeamCut_Run_Selector(component_file.c_str(), a, b, c, d, multi ? n : 0, texts);
    if (!extracted.empty()) std::remove(RWB_Native_Path(extracted.c_str()).c_str());
    if (!ran) return 0;

    FILE* file = Text_Open_Regular(RWB_Native_Path(Join(temp, "Forcepik.res").c_str()), nullptr);
    if (!file) return 0;
    if (multi) {
        Free_Cuts();
        Parse_Multi(file, n);
    } else {
        Parse_Single(file);
    }
    std::fclose(file);
    return BeamCut_Import_Done ? BeamCut_Result_Count : 0;
}

const BeamCut_Result* Record(int i) {
    if (!BeamCut_Import_Done || !Results || i < 0 || i >= BeamCut_Result_Count) return nullptr;
    return &Results[i];
}

// Runs the program (found under EXEC without regard to case) with the
// arguments, its standard output into the file, and waits for its end: the
// exit status, -1 when it cannot be started.
int Run_Archiver(const std::string& program, const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<char*> argv;
    std::vector<std::string> words = arguments;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    int err = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) return -1;
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

// ---- Starting the tools ---------------------------------------------------------

int Env_Edit_Plan_With_Arg(const char* name, const char* extra) {
    std::vector<std::string> arguments = {name ? name : ""};
    if (extra) arguments.emplace_back(extra);
    return Run_Tool(Plan_Tool, arguments);
}

int Env_Edit_Plan(const char* name) { return Env_Edit_Plan_With_Arg(name, nullptr); }

int BeamCut_Selector_Installed() {
    const char* exec = RWBGetEnv("EXEC");
    return exec && !Installed_Program(exec, Forces_Tool.program).empty() ? 1 : 0;
}

int BeamCut_Run_Selector(const char* component_file, int a, int b, int c, int d, int count,
                         const char* const* texts) {
    std::vector<std::string> arguments = {component_file ? component_file : "", Decimal(a), Decimal(b), Decimal(c),
                                          Decimal(d)};
    if (count != 0) {
        arguments.push_back(Decimal(count));
        for (int i = 0; i < count; ++i) arguments.emplace_back(texts && texts[i] ? texts[i] : "");
    }
    return Run_Tool(Forces_Tool, arguments);
}

Env_Selection* Env_Select_Component(int type) {
    if (!Run_Tool(Component_Tool, {Decimal(type)})) return nullptr;
    const char* temp = RWBGetEnv("TEMP");
    if (!temp) return nullptr;
    const std::string path = RWB_Native_Path(Join(temp, "Selvoran.tmp").c_str());
    FILE* file = Text_Open_Regular(path, nullptr);
    if (!file) return nullptr;
    Selection.archived = 0;
    Selection.text_7[0] = '\0';
    if (Txt_Scan_Int(file, &Selection.value_1)) Txt_Scan_Int(file, &Selection.value_2);
    struct Field {
        char* text;
        int size;
    } fields[] = {{Selection.text_1, sizeof Selection.text_1}, {Selection.text_2, sizeof Selection.text_2},
                  {Selection.text_3, sizeof Selection.text_3}, {Selection.text_4, sizeof Selection.text_4},
                  {Selection.text_5, sizeof Selection.text_5}, {Selection.text_6, sizeof Selection.text_6}};
    for (const Field& f : fields) Read_Field(file, f.text, f.size);
    int archived = 0;
    if (Txt_Scan_Int(file, &archived)) {
        Selection.archived = archived;
        if (archived) Read_Field(file, Selection.text_7, sizeof Selection.text_7);
    }
    std::fclose(file);
    std::remove(path.c_str());
    return &Selection;
}

// ---- Importing internal forces ----------------------------------------------------

int Import_BeamCutMultiResults0(Env_Selection* component, int a, int b, int c, int d, int n,
                                const char* const* texts) {
    // A count below 0 is passed on like 0 (the single import uses -1 here).
    return Import(component, a, b, c, d, n < 0 ? 0 : n, texts);
}

int BeamCut_Import_Multi_Select(int a, int b, int c, int d, int n, const char* const* texts) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, texts);
}

int BeamCut_Import_Results(Env_Selection* component, int a, int b, int c, int d) {
    return Import(component, a, b, c, d, -1, nullptr);
}

int BeamCut_Import_Results_Select(int a, int b, int c, int d) { return BeamCut_Import_Results(nullptr, a, b, c, d); }

int BeamCut_Get_Id(int i) {
    const BeamCut_Result* r = Record(i);
    return r ? r->id : 0;
}

float BeamCut_Get_Value(int i) {
    const BeamCut_Result* r = Record(i);
    return r ? r->value : 0.0f;
}

int BeamCut_Get_Values(int i, float* destination) {
    const BeamCut_Result* r = Record(i);
    if (!r || !destination || !r->values) return 0;
    std::memcpy(destination, r->values, sizeof(float) * static_cast<std::size_t>(BeamCut_Values_Per_Record));
    return BeamCut_Values_Per_Record;
}

#define BEAMCUT_TEXT_GETTER(N)                      \
    const char* BeamCut_Get_Text_##N(int i) {       \
        const BeamCut_Result* r = Record(i);        \
        return r ? r->text_##N : nullptr;           \
    }
BEAMCUT_TEXT_GETTER(1)
BEAMCUT_TEXT_GETTER(2)
BEAMCUT_TEXT_GETTER(3)
BEAMCUT_TEXT_GETTER(4)
BEAMCUT_TEXT_GETTER(5)
BEAMCUT_TEXT_GETTER(6)
BEAMCUT_TEXT_GETTER(7)
#undef BEAMCUT_TEXT_GETTER

Export_Object* BeamCut_Get_Export_Object(int cut) {
    if (!BeamCut_Import_Done || cut < 0 || cut >= Cut_Count) return nullptr;
    return Cut_Objects[cut];
}

int BeamCut_Get_Cut_Count(int cut) {
    if (!BeamCut_Import_Done || cut < 0 || cut >= Cut_Count) return 0;
    return Cut_Records[cut];
}

const char* BeamCut_Get_Component_File() { return Remembered ? Remembered->text_4 : nullptr; }

void BeamCut_Free_Results() {
    if (Results) {
        for (int r = 0; r < BeamCut_Result_Count; ++r) {
            BeamCut_Result& rec = Results[r];
            Mem_Free(TAG, __LINE__, "values", rec.values);
            char* texts[] = {rec.text_1, rec.text_2, rec.text_3, rec.text_4, rec.text_5, rec.text_6, rec.text_7};
            for (char* t : texts) Mem_Free(TAG, __LINE__, "text", t);
        }
        Mem_Free(TAG, __LINE__, "results", Results);
    }
    Results = nullptr;
    BeamCut_Result_Count = 0;
    BeamCut_Values_Per_Record = 0;
    BeamCut_Import_Done = 0;
}

void BeamCut_Free_All() {
    BeamCut_Free_Results();
    Free_Cuts();
}

// ---- Photo viewer and archive ------------------------------------------------------

void Env_Show_Photo_Viewer(const char* text) {
    if (Viewer_Handle != -1 && !CheckRWBProcess(Viewer_Handle)) {
        ShowRWBProcessWindow(Viewer_Handle, 4);
        return;
    }
    const char* exec = RWBGetEnv("EXEC");
    if (!exec) {
        const char* lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Show_Lines("Installationsfehler", lines, 2);
        return;
    }
    const std::string program = Join(exec, "Vimorast.EXE");
    const char* argv[] = {program.c_str(), text ? text : "", nullptr};
    int handle = Installed_Program(exec, "Vimorast.EXE").empty() ? -1 : RWBSpawnv(RWB_SPAWN_HANDLE, program.c_str(), argv);
    if (handle < 0) {
        Show_Not_Installed("zum Anzeigen von Bildern");
        return;
    }
    Viewer_Handle = handle;
}

int Env_Extract_From_Archive(const char* archive, const char* member, const char* directory) {
    struct stat st;
    const std::string archive_path = RWB_Native_Path(archive);
    if (!archive || stat(archive_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        access(archive_path.c_str(), R_OK) != 0)
        return 1;
    const std::string target = RWB_Native_Path(directory);
    if (!directory || stat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(target.c_str(), W_OK) != 0)
        return 2;
    const char* exec = RWBGetEnv("EXEC");
    if (!exec) return 3;
    const char* temp = RWBGetEnv("TEMP");
    if (!temp) return 4;

    const std::string program = Installed_Program(exec, "7za");
    if (program.empty()) {
        Show_Not_Installed("zum Entpacken von Archiven");
        return 5;
    }
    // Switches first; "--" ends them, so that no archive or member name is
    // taken for one.
    const std::vector<std::string> arguments = {program, "e", "-o" + target, "-y", "--", archive_path,
                                                member ? member : ""};
    std::fflush(nullptr);
    setMouseCursor(BUSY_CURSOR);
    const int status = Run_Archiver(program, arguments, RWB_Native_Path(Join(temp, "7zprot.txt").c_str()));
    setMouseCursor(NORMAL_CURSOR);
    if (status < 0) {
        Show_Not_Installed("zum Entpacken von Archiven");
        return 5;
    }
    return status != 0 ? 5 : 0;
}

// ---- For tests ---------------------------------------------------------------------

void Env_Tool_Set_Test_Hooks(int (*find_window)(const char* title, int n), void (*sleep_ms)(int ms)) {
    Find_Window = find_window ? find_window : FindRWBWindow;
    Pause = sleep_ms ? sleep_ms : RWBSleep;
}
