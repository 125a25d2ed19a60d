// Start-up of the panel program up to the main screen, the frame title, the
// close handler and the palettes of the built-in pictures.
#include "panel/screens/startup.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_missing_warning.h"
#include "catalogues/screens/catalogue_log.h"
#include "forms/areas/area_ranges.h"
#include "support/gui.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "output/nad_tables.h"
#include "output/olipdf.h"
#include "output/screens/oliseams.h"
#include "output/screens/oliview.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/main_job.h"
#include "panel/output_list.h"
#include "panel/output_set.h"
#include "panel/position_title.h"
#include "panel/screens/launcher_message.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/output_preview.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/filename.h"
#include "platform/heap.h"
#include "platform/helpview.h"
#include "platform/host.h"
#include "platform/msgbox.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "platform/rwbproc.h"
#include "support/atomfile.h"
#include "support/projlock.h"
#include "support/envstart.h"
#include "support/errtext.h"
#include "support/textread.h"
#include "support/util.h"

int Picture_Palette_4[4];
int Picture_Palette_3[3];
int Picture_Palette_2[2];

namespace {

int Palette_4_Filled = 0;
int Palette_3_Filled = 0;
int Palette_2_Filled = 0;

// Least time between two looks at the project's lock file while waiting.
constexpr int LOCK_WATCH_MS = 200;

struct Rgb {
    int r, g, b;
};

int Fill_Palette(int* palette, const Rgb* colours, int count, int* filled) {
    if (*filled) return *filled;
    int last = 0;
    for (int k = 0; k < count; ++k) {
        last = Nearest_Color_Index(colours[k].r, colours[k].g, colours[k].b);
        palette[k] = last;
    }
    *filled = 1;
    return last;
}

void Show_Installation_Fault() {
    Init_Message();
    Fill_Message("ABBRUCH");
    Fill_Message("RWB ist nicht korrekt installiert");
    Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
    Draw_Message();
}

// 1 when an identifier of the command line may be part of a file name in
// the project directory: no path separator and no "..".
int Plain_Identifier(const char* id) {
    return id && !std::strchr(id, '/') && !std::strchr(id, '\\') && !std::strstr(id, "..");
}

// Why the start is refused: a title and lines (CP437).
struct Refusal {
    std::string title;
    std::vector<std::string> lines;
};

// The program's own file, for the box of a refusal; "" when unknown.
std::string Own_Program() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    path[n] = '\0';
    return path;
}

// True when a window could be had: not headless, and a display named.
bool Window_Possible() {
    const char* presenter = RWBGetEnv("WT_PRESENTER");
    if (presenter && std::strcmp(presenter, "headless") == 0) return false;
    const char* x11 = RWBGetEnv("DISPLAY");
    const char* wayland = RWBGetEnv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Says why the start is refused, before the main screen: on standard error
// always, and where a window can be had also in a box alone, which a
// process of its own shows (the program's message mode, launcher_message.h)
// so that the program ends at once with its status: nobody waits for the
// box's OK, neither a script nor a pipe that reads standard error.
void Show_Start_Refusal(const Refusal& refusal) {
    std::vector<const char*> lines;
    for (const std::string& line : refusal.lines) lines.push_back(line.c_str());
    Wt_Echo_Message_Box(refusal.title.c_str(), lines.data(), static_cast<int>(lines.size()));
    if (!Window_Possible()) return;
    const std::string program = Own_Program();
    if (program.empty()) return;
    std::vector<std::string> words = {program, LAUNCHER_MESSAGE_OPTION, cp437::To_Utf8(refusal.title)};
    for (const std::string& line : refusal.lines) words.push_back(cp437::To_Utf8(line));
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    argv.push_back(nullptr);
    RWBSpawn_Detached(program.c_str(), argv.data());
}

// The project file as a message names it (as the user named it).
std::string Project_File_Shown() { return File_Name_Text(Panel_Screens_Run().identity.project_file_path); }

// Says who edits the project already and what the user can do.
void Show_Project_In_Use(const Lock_Holder& holder) {
    Refusal refusal{"Projekt in Bearbeitung", {}};
    refusal.lines.push_back("Die Projektdatei " + Project_File_Shown() + " wird schon bearbeitet:");
    std::string line = "Programm (Prozess " + std::to_string(holder.pid) + ")";
    if (!holder.user.empty()) line += " von " + holder.user;
    if (!holder.host.empty()) line += " auf dem Rechner " + holder.host;
    line += ".";
    refusal.lines.push_back(holder.pid > 0 ? line : "von einem anderen Programm.");
    refusal.lines.push_back("Damit nichts überschrieben wird, endet das Programm hier."_cp);
    refusal.lines.push_back("Dort sichern und das Fenster schließen, dann hier neu starten."_cp);
    // On this computer that window is found by its title, which names the
    // position (and, without title file, the project directory).
    char host[256] = {};
    if (holder.host.empty() || (gethostname(host, sizeof host - 1) == 0 && holder.host == host)) {
        Read_Position_Title(Panel_Screens_Run());
        refusal.lines.push_back("Das Fenster trägt den Titel »"_cp + Position_Frame_Title(Panel_Screens_Run()) + "«."_cp);
    }
    Show_Start_Refusal(refusal);
}

// Says that the display cannot hold the main sheet's layout.
void Show_Screen_Too_Small(int width, int height) {
    Refusal refusal{"Bildschirm zu klein", {}};
    refusal.lines.push_back("Der Bildschirm hat " + std::to_string(width) + " x " + std::to_string(height) +
                            " Bildpunkte; Wandtafel braucht mindestens " + std::to_string(PANEL_MIN_SCREEN_X) +
                            " x " + std::to_string(PANEL_MIN_SCREEN_Y) + ".");
    refusal.lines.push_back("Bitte an einem größeren Bildschirm oder mit höherer Auflösung starten."_cp);
    Show_Start_Refusal(refusal);
}

// "rw-rw-r--" of permission bits.
std::string Permission_Text(mode_t mode) {
    std::string text;
    for (int shift = 6; shift >= 0; shift -= 3) {
        text += (mode >> shift) & 4 ? 'r' : '-';
        text += (mode >> shift) & 2 ? 'w' : '-';
        text += (mode >> shift) & 1 ? 'x' : '-';
    }
    return text;
}

// A word as the shell takes it whole: as it is when it holds nothing the
// shell would read, else in single quotes.
std::string Shell_Word(const std::string& word) {
    bool plain = !word.empty();
    for (unsigned char c : word) plain = plain && (std::isalnum(c) || std::strchr("_./-+,:@%", c));
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Why nothing can be written in the project directory (the working
// directory), as the user must hear it: a read-only medium or a directory
// this user may only read; "" when the directory is writable.
std::string Read_Only_Directory_Reason(const std::string& directory, int error) {
    if (error == EROFS || (access(".", W_OK) != 0 && errno == EROFS))
        return "Das Projektverzeichnis " + File_Name_Text(directory) + " liegt auf einem schreibgeschützten Datenträger."_cp;
    if (access(".", W_OK) != 0)
        return "In das Projektverzeichnis " + File_Name_Text(directory) + " darf dieser Benutzer nicht schreiben.";
    return "";
}

// Says why the project file's lock cannot be taken; nothing is read.
void Show_Lock_Refused(const Lock_Failure& failure) {
    const std::string lock_path = Lock_File_Path(Panel_Screens_Run().identity.project_file_path);
    const std::string lock = File_Name_Text(lock_path);
    Refusal refusal{"Projekt nicht zu sperren", {}};
    refusal.lines.push_back("Die Projektdatei " + Project_File_Shown() + " kann nicht gesperrt werden:");
    std::string line;
    struct stat st;
    const bool exists = lstat(lock_path.c_str(), &st) == 0;
    switch (failure.why) {
        case LOCK_WHY_LINK: line = "Die Sperrdatei " + lock + " ist ein symbolischer Verweis."; break;
        case LOCK_WHY_DIRECTORY: line = "An der Stelle der Sperrdatei " + lock + " steht ein Verzeichnis."; break;
        case LOCK_WHY_NOT_FILE: line = "Die Sperrdatei " + lock + " ist keine gewöhnliche Datei."_cp; break;
        case LOCK_WHY_PERMISSION:
            if (exists) {
                const passwd* owner = getpwuid(st.st_uid);
                const group* grp = getgrgid(st.st_gid);
                line = "Die Sperrdatei " + lock + " darf dieser Benutzer nicht beschreiben (Eigentümer "_cp +
                       (owner ? std::string(owner->pw_name) : std::to_string(st.st_uid)) + ", Gruppe " +
                       (grp ? std::string(grp->gr_name) : std::to_string(st.st_gid)) + ", Rechte " +
                       Permission_Text(st.st_mode) + ").";
            } else {
                line = "Die Sperrdatei " + lock + " kann nicht angelegt werden: " + Error_Text(failure.error) + ".";
            }
            break;
        default: line = "Die Sperrdatei " + lock + " kann nicht angelegt werden: " + Error_Text(failure.error) + ".";
    }
    // A directory nothing can be written in: that is the reason, and the
    // way out is a copy in a directory of one's own.
    char here[4096];
    const std::string directory = getcwd(here, sizeof here) ? here : ".";
    const std::string read_only =
        failure.why == LOCK_WHY_PERMISSION ? Read_Only_Directory_Reason(directory, failure.error) : "";
    if (!read_only.empty() && !exists) line = read_only;
    refusal.lines.push_back(line);
    if (failure.why == LOCK_WHY_LINK || failure.why == LOCK_WHY_DIRECTORY || failure.why == LOCK_WHY_NOT_FILE)
        refusal.lines.push_back(
            "Das Programm legt dort nur eine gewöhnliche Datei an; was dort steht, ist keine Sperre von ihm."_cp);
    if (!read_only.empty()) {
        if (exists) refusal.lines.push_back(read_only);
        refusal.lines.push_back("Dort kann nichts gesichert werden: das Programm endet hier, ohne etwas zu lesen.");
        refusal.lines.push_back("Bitte das Projekt in ein eigenes Verzeichnis kopieren und dort öffnen:"_cp);
        const std::size_t slash = directory.find_last_of('/');
        std::string name = directory.substr(slash == std::string::npos ? 0 : slash + 1);
        // The installed sample is copied under the name the README gives it.
        if (name == "beispiel") name = "Beispiel";
        const std::string copy = "~/Projekte/" + Shell_Word(name);
        refusal.lines.push_back(File_Name_Text("mkdir -p ~/Projekte && cp -r " + Shell_Word(directory) + " " +
                                                      copy + " && wandtafel-start " + copy));
    } else {
        refusal.lines.push_back(
            "Ohne Sperre könnte ein zweites Programm die Arbeit überschreiben: das Programm endet hier."_cp);
    }
    Show_Start_Refusal(refusal);
}

// A lock left by a program on another computer whose lock the file system
// no longer holds: that program may have died with its computer, or the
// file system keeps no locks across computers and it still runs. The user
// decides, told which computer, or that the lock file names none it can
// read; true to take the lock over (default no).
bool Ask_Take_Over_Foreign_Lock(const Lock_Holder& holder) {
    Init_Message();
    Set_Message_Title("Projekt gesperrt");
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
    // A process line that cannot be read names no process, never "0".
    std::string process = holder.pid > 0 ? "Prozess " + std::to_string(holder.pid) : std::string("Prozessnummer nicht lesbar");
    if (!holder.user.empty()) process += (holder.pid > 0 ? " von " : ", Benutzer ") + holder.user;
    std::string line = "Die Projektdatei " + Project_File_Shown();
    if (!holder.host.empty()) {
        line += " ist gesperrt vom Rechner " + holder.host + " (" + process + ").";
    } else {
        line += " ist gesperrt (" + process + "); die Sperrdatei nennt keinen lesbaren Rechner.";
    }
    Fill_Message(line.c_str());
    Fill_Message(holder.host.empty() ? "Von hier aus ist nicht zu sehen, ob das Programm auf einem anderen Rechner noch läuft."_cp
                                     : "Von hier aus ist nicht zu sehen, ob das Programm dort noch läuft."_cp);
    Fill_Message("Läuft es noch, überschriebe ein Sichern hier dessen Arbeit."_cp);
    Fill_Message("Die Sperre übernehmen und das Projekt hier bearbeiten?"_cp);
    // The question alone, in a window of its own size.
    return Wt_Answer_Alone(0) == 1;
}

// Takes the project file's lock before anything of the project is read:
// PANEL_START_IN_USE when another program holds it, PANEL_START_NO_LOCK
// when it cannot be taken (the user was told), else 1. Released when the
// process ends.
int Take_Project_Lock() {
    static bool release_registered = false;
    Lock_Holder holder;
    const int result = Lock_Take(Panel_Screens_Run().identity.project_file_path, &holder);
    if (result == LOCK_HELD) {
        Show_Project_In_Use(holder);
        return PANEL_START_IN_USE;
    }
    if (result == LOCK_FAILED) {
        Show_Lock_Refused(Lock_Last_Failure());
        return PANEL_START_NO_LOCK;
    }
    if (result == LOCK_TAKEN_FOREIGN) {
        // Another computer's lock file stays as found until the user takes
        // it over: on no, back or no answer nothing of it is written.
        if (!Ask_Take_Over_Foreign_Lock(holder)) {
            Lock_Release();
            return PANEL_START_IN_USE;
        }
        if (Lock_Confirm() == LOCK_FAILED) {
            Show_Lock_Refused(Lock_Last_Failure());
            return PANEL_START_NO_LOCK;
        }
    } else if (result == LOCK_TAKEN_STALE) {
        // Only a record naming this host is taken over unasked, whatever
        // its process line; every other record was asked about above.
        const std::string process =
            holder.pid > 0 ? "Prozess " + std::to_string(holder.pid) : std::string("Prozessnummer nicht lesbar");
        const std::string where = holder.host.empty() ? std::string() : " auf " + holder.host;
        PrintMessage("Die verwaiste Sperre der Projektdatei %s (%s%s) wurde übernommen."_cp,
                     Project_File_Shown().c_str(), process.c_str(), where.c_str());
    }
    if (!release_registered) {
        std::atexit(Lock_Release);
        release_registered = true;
    }
    return 1;
}

// Largest temporary of the project file that is looked at for a whole new
// version (the reader's own limit).
constexpr off_t RESCUE_MAX_SIZE = 16L * 1024 * 1024;

// The bytes of an ordinary file of at most RESCUE_MAX_SIZE bytes, else "".
std::string Whole_File(const std::string& path) {
    std::string fault;
    FILE* file = Text_Open_Regular(path, &fault);
    if (!file) return "";
    std::string bytes;
    const bool read = Text_Read_All(file, &bytes, static_cast<std::size_t>(RESCUE_MAX_SIZE));
    std::fclose(file);
    return read ? bytes : std::string();
}

// The whole new version of the project file that a save killed before its
// rename left in its temporary file, or "" when the temporary is missing,
// no ordinary file, cut off, or holds what the project file holds.
std::string Unfinished_New_Version(const std::string& project, struct stat* st) {
    const std::string temp = Atomic_Temp_Path(project);
    if (lstat(temp.c_str(), st) != 0 || !S_ISREG(st->st_mode) || st->st_size > RESCUE_MAX_SIZE) return "";
    std::string text = Whole_File(temp);
    if (!Project_File_Text_Complete(text)) return "";
    if (Whole_File(project) == text) return "";
    return text;
}

// What the start found of a save killed after its new version was written
// whole: the name it is kept under, or why it could not be; or of one
// killed while its new version was still cut short.
struct Rescued_Save {
    bool found = false;
    std::string name;  // in the project's directory, as named beside the project file
    int error = 0;     // when it could not be kept under a name of its own
    bool cut_short = false;  // the temporary held no whole new version
    bool saved_before = false;  // the project file is there, last written at saved_at
    struct timespec saved_at = {};
};
Rescued_Save Rescued;

// A save killed while its new version was still cut short: the project
// file's temporary is an ordinary file but no whole version. The project
// file then holds what was saved before (when it was last written is noted).
void Note_Cut_Short_Save(const std::string& project, Rescued_Save* rescued) {
    struct stat st;
    const std::string temp = Atomic_Temp_Path(project);
    if (lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (st.st_size <= RESCUE_MAX_SIZE && Project_File_Text_Complete(Whole_File(temp))) return;
    rescued->cut_short = true;
    if (stat(project.c_str(), &st) == 0) {
        rescued->saved_before = true;
        rescued->saved_at = st.st_mtim;
    }
}

// Keeps the whole new version that a killed save left in the project
// file's temporary under a dated name beside the project file,
// "<file>.gerettet-JJJJMMTT-hhmmss" (the time it was written; "-2" .. "-9"
// behind it when that name is taken, never over another file), so that the
// removal of temporaries does not take it.
Rescued_Save Rescue_Unfinished_Save(const std::string& project) {
    Rescued_Save rescued;
    struct stat st;
    if (Unfinished_New_Version(project, &st).empty()) {
        Note_Cut_Short_Save(project, &rescued);
        return rescued;
    }
    rescued.found = true;
    char stamp[32] = "";
    struct tm written;
    if (localtime_r(&st.st_mtim.tv_sec, &written)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &written);
    const std::string temp = Atomic_Temp_Path(project);
    const std::string base = project + ".gerettet-" + stamp;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        // A link fails on a name that exists; a file system without links
        // takes a rename to a name not there.
        int error = 0;
        if (link(temp.c_str(), name.c_str()) == 0) {
            unlink(temp.c_str());
        } else if (errno == EEXIST) {
            continue;
        } else if (struct stat there; lstat(name.c_str(), &there) == 0) {
            continue;
        } else if (rename(temp.c_str(), name.c_str()) != 0) {
            error = errno;
        }
        if (error) {
            rescued.error = error;
            return rescued;
        }
        Atomic_Sync_Path(name);
        rescued.name = name;
        return rescued;
    }
    rescued.error = EEXIST;
    return rescued;
}

// Says what the start did with a save killed after its new version was
// written whole, or in one line that a save killed before did not complete
// and which version the project file holds.
void Show_Rescued_Save() {
    if (Rescued.cut_short) {
        // One line: the save did not complete, and what the file holds.
        const std::string project = Project_File_Shown();
        std::string line = "Das letzte Sichern von " + project + " wurde nicht beendet; ";
        char when[64] = "";
        struct tm written;
        if (Rescued.saved_before && localtime_r(&Rescued.saved_at.tv_sec, &written))
            std::strftime(when, sizeof when, "%d.%m.%Y, %H:%M:%S Uhr", &written);
        if (!Rescued.saved_before)
            line += "eine gesicherte Fassung gibt es nicht, geöffnet wird ein neues Projekt."_cp;
        else if (when[0])
            line += "geöffnet wird der Stand davor, gesichert am "_cp + std::string(when) + ".";
        else
            line += "geöffnet wird der Stand davor."_cp;
        Init_Message();
        Set_Message_Title("Sichern unterbrochen");
        Fill_Message(line.c_str());
        Draw_Message();
        Rescued = Rescued_Save{};
        return;
    }
    if (!Rescued.found) return;
    const std::string project = Project_File_Shown();
    Init_Message();
    Set_Message_Title("Sichern unterbrochen");
    Fill_Message(("Die Projektdatei " + project + " wurde beim Sichern unterbrochen (das Programm endete vorher).").c_str());
    if (!Rescued.name.empty()) {
        const std::string name = File_Name_Text(Rescued.name);
        Fill_Message(("Die neue Fassung war schon ganz geschrieben: sie ist als " + name + " aufbewahrt.").c_str());
        Fill_Message(("Geöffnet wird "_cp + project + " im Stand davor.").c_str());
        Fill_Message(("Um die neue Fassung zu öffnen: das Programm beenden, "_cp + project + " umbenennen und " + name +
                      " in " + project + " umbenennen.").c_str());
    } else {
        const std::string temp = File_Name_Text(Atomic_Temp_Path(Panel_Screens_Run().identity.project_file_path));
        Fill_Message(("Die neue Fassung war schon ganz geschrieben; sie bleibt in " + temp + ",").c_str());
        Fill_Message(("kann aber nicht umbenannt werden: " + std::string(Error_Text(Rescued.error)) + ".").c_str());
        Fill_Message(("Bitte " + temp + " vor dem nächsten Sichern an einen sicheren Ort kopieren."_cp).c_str());
    }
    Draw_Message();
    Rescued = Rescued_Save{};
}

// While the program waits, wherever it waits, a few times a second at
// most: the project file's lock file is still there (a lock file removed
// by hand is made again at once, not only at the next save). Nonzero when
// there is something to say of it.
int Look_At_Lock_While_Waiting() {
    if (Lock_Held_File().empty()) return 0;
    Look_At_Project_Lock(Panel_Screens_Run());
    return Panel_Screens_Run().project_file.lock_news.empty() ? 0 : 1;
}

// What that look has to say, where a sheet waits between the user's events.
void Tell_Lock_News() { Tell_Project_Lock_News(Panel_Screens_Run()); }

void Print_Usage(const char* program) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program ? program : "wandtafel");
    std::fflush(stdout);
}

}  // namespace

int Init_Picture_Palette_4() {
    static const Rgb colours[4] = {{0, 0, 0}, {192, 192, 192}, {255, 0, 0}, {255, 255, 255}};
    return Fill_Palette(Picture_Palette_4, colours, 4, &Palette_4_Filled);
}

int Init_Picture_Palette_3() {
    static const Rgb colours[3] = {{0, 0, 0}, {192, 192, 192}, {255, 255, 255}};
    return Fill_Palette(Picture_Palette_3, colours, 3, &Palette_3_Filled);
}

int Init_Picture_Palette_2() {
    static const Rgb colours[2] = {{200, 200, 170}, {233, 231, 227}};
    return Fill_Palette(Picture_Palette_2, colours, 2, &Palette_2_Filled);
}

void Show_Position_Title() {
    Read_Position_Title(Panel_Screens_Run());
    if (Panel_Screens_Run().identity.position_title[0])
        RWBSetFrameTitle(Position_Frame_Title(Panel_Screens_Run()).c_str());
}


int Panel_Exit_Status() { return Panel_Screens_Run().project_file.save_failed ? PANEL_EXIT_SAVE_FAILED : 1; }

int On_Frame_Close() {
    // Closing the window must not lose input: with unsaved changes the user
    // is asked, as on ending, whether the state is to be saved. The close
    // box of the question (and Esc) goes back to the program, as does a
    // save that failed; only "Nein" discards. A run nobody can answer any
    // more (a used-up event script) cannot go back: it saves.
    // A dialog whose entries are dropped asks as well, and its back
    // returns to the dialog.
    // A preview still being made is finished and put in place first (its
    // viewer may still show it): the save below reads the run, and the
    // process ends after this handler, with whatever is not done.
    Finish_Output_Preview();
    if (Main_Unsaved_Changes() || Main_Close_Drops()) {
        const bool may_stay = !Presenter_Close_Is_Final();
        const int answer = Main_Ask_Save();
        if (answer < 0 && may_stay) return RWB_CLOSE_REFUSE;
        if (answer != 0) {
            if (Write_Data_File(Panel_Screens_Run(), 0) == 0)
                Main_Mark_Saved();
            else if (may_stay)
                return RWB_CLOSE_REFUSE;
        }
    }
    // A preview closed before its set was in place finishes it first (the
    // busy pointer meanwhile): the program never ends with half a set.
    Oli_View_Finish_Pending();
    Wt_Set_Close_Exit_Status(Panel_Exit_Status());
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return RWB_CLOSE_ACCEPT;
}

int Remove_Component_Temporaries(const char* directory) {
    char prefix[PROJECT_PATH_SIZE];
    int removed = 0;
    // The plot files are shared by the component's lists: a staged file that
    // the marker of any list names belongs to a set still to be completed.
    std::vector<std::string> named = Output_Set_Staged_Named(directory ? directory : ".");
    // A whole new version of the project file is never removed.
    std::string project = Panel_Screens_Run().identity.project_file_path;
    if (const std::size_t slash = project.find_last_of('/'); slash != std::string::npos) project.erase(0, slash + 1);
    struct stat st;
    const std::string base = directory && *directory ? directory : ".";
    if (!project.empty() && !Unfinished_New_Version(base + "/" + project, &st).empty())
        named.push_back(project + ATOMIC_TEMP_SUFFIX);
    // Project file, output list and its PDF ("W1_01."), pictures ("W1_01_").
    for (const char* separator : {".", "_"}) {
        std::snprintf(prefix, sizeof prefix, "%s_%02d%s", Panel_Screens_Run().identity.component_id, Panel_Screens_Run().identity.file_id, separator);
        removed += Atomic_Remove_Leftovers(directory, prefix, named);
    }
    // The plot files of the drawings ("W101.SPF" .. "W103.SPF"), with the
    // complete ones of a preview that was not put in place.
    for (int n = 1; n <= 3; ++n) {
        std::snprintf(prefix, sizeof prefix, "%s%02d.SPF.", Panel_Screens_Run().identity.component_id, n);
        removed += Atomic_Remove_Leftovers(directory, prefix, named);
    }
    return removed;
}

int Panel_Start_Up(int argc, char** argv) {
    // The heap first: what the run allocates comes from it.
    Wt_Prepare_Heap();
    // What the engineering libraries ask of their host, before anything of
    // them runs.
    Panel_Set_Host_Services();
    if (argc < 5 || !argv[1]) {
        Print_Usage(argc > 0 ? argv[0] : nullptr);
        return 0;
    }
    // The identifier is the base of every file name: one that does not fit
    // is refused rather than cut into another component's name. Its length
    // counts characters as the program shows them, converted to the code
    // page here once.
    const std::string name = cp437::From_Utf8(argv[1]);
    if (std::strlen(argv[1]) >= sizeof Panel_Screens_Run().identity.component_id || name.size() > COMPONENT_ID_CHARS) {
        Print_Usage(argv[0]);
        return 0;
    }
    // Files are written under these names: none may lead out of the
    // project directory.
    for (int k : {1, 3, 4}) {
        if (Plain_Identifier(argv[k])) continue;
        std::fputs("Kennung mit Pfadtrenner oder \"..\" wird nicht angenommen: ", stdout);
        std::fputs(argv[k] ? argv[k] : "", stdout);
        std::fputc('\n', stdout);
        Print_Usage(argv[0]);
        return 0;
    }
    int file_id = 0;
    if (!argv[3] || std::sscanf(argv[3], "%d", &file_id) != 1) file_id = 0;
    Set_Run_Identity(Panel_Screens_Run(), argv[1], file_id);

    Oli_Install_Library_Writers();
    // The annex tables of the output list count the checks in use through
    // the checks library.
    NAD_Set_Check_Count_Function(&Nchw_Count_Checks_Of_Type);
    // Every hand-over of the annex's factors brings the checks up to date.
    Nchw_Install_Factor_Refresh();

    if (!Establish_Directories(Panel_Screens_Run())) Show_Installation_Fault();
    // The program's name in the environment: it names the data-set store
    // "<ZOZU>/Q7_VANDRL.PSC" (free materials kept under names), unless the
    // environment has named the program already.
    if (!CurOb_Programstring()) Set_CurOb_Programstring("Q7_VANDRL");
    if (!CurOb_Programname()) Set_CurOb_Programname("Wandtafel");

    // One program at a time edits a project file; the leftovers below may be
    // another one's saves in progress until its lock is ours.
    if (const int lock = Take_Project_Lock(); lock != 1) return lock;
    // An output set that a killed run left half in place is completed; the
    // whole new version of a killed save is kept under a name of its own;
    // the other temporaries of this component's files that it left go.
    Recover_Output_Set(Panel_Screens_Run());
    Rescued = Rescue_Unfinished_Save(Panel_Screens_Run().identity.project_file_path);
    Remove_Component_Temporaries(".");

    if (!RWBGetEnv("EXEC")) {
        Show_Rescued_Save();
        return 0;
    }

    // What reading says before the window is up is shown in it once it is
    // (nobody reads standard error of a program started from the menu).
    Wt_Hold_Message_Boxes();
    Show_Rescued_Save();
    Show_Launcher_Note();
    Load_Panel_Catalogues();

    // The project read, the panel as the analysis sees it; the unsaved
    // changes count from here.
    Run_Main_Job(Panel_Screens_Run(), MAIN_JOB_READ, nullptr);
    Main_Mark_Saved();

    Env_Start_Up();
    // The sheet's layout needs the usual laptop screen at least: below it
    // a message instead of a window whose icons and dialogs are cut.
    Wt_Set_Minimum_Layout(PANEL_MIN_SCREEN_X, PANEL_MIN_SCREEN_Y);
    const int graphics = Init_Grafik_Mode();
    int too_small_x = NPIXEL_X, too_small_y = NPIXEL_Y;
    if (graphics == WT_SCREEN_TOO_SMALL) Wt_Display_Size(&too_small_x, &too_small_y);
    const bool too_small = graphics == WT_SCREEN_TOO_SMALL ||
                           (graphics == 0 && (NPIXEL_X < PANEL_MIN_SCREEN_X || NPIXEL_Y < PANEL_MIN_SCREEN_Y));
    if (graphics == WT_NO_SCREEN || too_small) {
        // A window asked for and none to be had (the message said so), or
        // a screen too small: what reading said goes to standard error.
        Exit_Grafik_Mode();
        if (too_small) Show_Screen_Too_Small(too_small_x, too_small_y);
        Wt_Show_Held_Message_Boxes();
        return PANEL_START_NO_SCREEN;
    }
    Show_Position_Title();
    // White keeps its fixed index WHITE_CI; resolving it makes sure the
    // palette holds it.
    Nearest_Color_Index(255, 255, 255);
    Init_RFont();
    // The preview's fonts are set up meanwhile, on a thread of their own.
    Oli_Prepare_Fonts_In_Background();
    Init_Prop_Sheets();
    // The lock file is looked at while the program waits for the user.
    Wt_Set_Wait_Watch(Look_At_Lock_While_Waiting, Tell_Lock_News, LOCK_WATCH_MS);
    RWBSetCloseFct(On_Frame_Close);
    Init_Helpview(CurOb_Privat_Datapath(), "Q7_VANDRL.HLP");

    Init_Picture_Palette_4();
    Init_Picture_Palette_3();
    Init_Picture_Palette_2();
    // What reading said (an annex missing or damaged, the project's annex
    // not installed), each once, and a catalogue read as damaged, in the
    // window.
    Wt_Show_Held_Message_Boxes();
    Catalogue_Show_Damage();
    // So is an output set that the recovery above could not complete.
    Show_Output_Set_Recovery(Panel_Screens_Run());
    return 1;
}
