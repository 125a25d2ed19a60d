// The fuzz drivers of the file readers and their scratch installation.
#include "tests/fuzz/fuzz_drivers.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "annex/nad_file.h"
#include "catalogues/vmdat.h"
#include "forms/msglog.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_schemes.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_file.h"
#include "nachweise/checks/nchw_types.h"
#include "output/olipdf.h"
#include "output/olireader.h"
#include "output/plotread.h"
#include "panel/analysis.h"
#include "panel/input_check.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/startup.h"
#include "platform/bitmap.h"
#include "platform/curob.h"
#include "platform/helpview.h"
#include "platform/presenter.h"
#include "platform/tempfile.h"
#include "support/datver.h"
#include "support/psc_store.h"
#include "support/rwblib/rwbexport.h"

namespace {

namespace fs = std::filesystem;

std::string Root;

std::string Private_Dir() { return Root + "/exec/Q7-Vndrl/DATA"; }

void Remove_Root() {
    std::error_code ignored;
    if (!Root.empty()) fs::remove_all(Root, ignored);
}

void Put(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// Puts the shipped file of the private data directory back, from its bytes
// read once per process: the readers of the other drivers need it.
void Restore_Shipped(const std::string& name) {
    static std::map<std::string, std::string> shipped;
    auto found = shipped.find(name);
    if (found == shipped.end()) {
        std::string bytes;
        if (FILE* file = std::fopen((std::string(WT_SOURCE_DIR) + "/data/" + name).c_str(), "rb")) {
            char chunk[8192];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
            std::fclose(file);
        }
        found = shipped.emplace(name, std::move(bytes)).first;
    }
    const std::string& bytes = found->second;
    Put(Private_Dir() + "/" + name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The bytes as a stream of their own; NULL for none (fmemopen takes no
// empty buffer).
FILE* Stream(const std::uint8_t* data, std::size_t size) {
    static const char empty = '\n';
    if (size == 0) return fmemopen(const_cast<char*>(&empty), 0 + 1, "r");
    return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

// The places of "inf" and "nan" in the text as printf writes them: not
// inside a word ("infolge", "Einfeld").
std::vector<std::pair<std::size_t, const char*>> Non_Finite_Words(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::pair<std::size_t, const char*>> found;
    for (const char* word : {"inf", "nan"}) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool starts = at == 0 || !letter(text[at - 1]);
            const bool ends = at + 3 >= text.size() || !letter(text[at + 3]);
            if (starts && ends) found.emplace_back(at, word);
        }
    }
    return found;
}

bool Holds_Non_Finite(const std::string& text) { return !Non_Finite_Words(text).empty(); }

// The project file as the program reads it at its start (with the one
// normalisation of the derived values); nothing is drawn.
void Read_Project(const std::uint8_t* data, std::size_t size) {
    Put("W1_01.inp", data, size);
    std::snprintf(Panel_Screens_Run().identity.project_file_path, sizeof Panel_Screens_Run().identity.project_file_path, "%s", "W1_01.inp");
    std::snprintf(Panel_Screens_Run().identity.output_list_path, sizeof Panel_Screens_Run().identity.output_list_path, "%s", "W1_01.oli");
    std::snprintf(Panel_Screens_Run().identity.component_id, sizeof Panel_Screens_Run().identity.component_id, "%s", "W1");
    Read_Data_File(Panel_Screens_Run());
}

int Project_File(const std::uint8_t* data, std::size_t size) {
    Read_Project(data, size);
    return 0;
}

// The project file read and analysed, and the text of its output list
// (written to memory, without plot files or PDF); false for no list.
bool List_Of(const std::uint8_t* data, std::size_t size, std::string* list) {
    Read_Project(data, size);
    Panel_Data.print_settings.print_options &= ~((1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) |
                                                 (1 << PRINT_PLOT_CROSS));
    double total = 0.0;
    double u[7] = {0, 0, 0, 0, 0, 0, 0};
    const int code = Compute_Panel_Checks(Panel_Screens_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    if (code != 0 && code != PANEL_ERROR_SPACING) return false;
    char* text = nullptr;
    std::size_t length = 0;
    FILE* memory = open_memstream(&text, &length);
    if (!memory) return false;
    Write_Output_Document(Panel_Screens_Run(), memory, total);
    std::fclose(memory);
    list->assign(text ? text : "", length);
    std::free(text);
    return true;
}

// The project file, its analysis and the text of the output list of what
// was read: the list must never hold a number that is not finite. A word
// "inf" or "nan" the user typed into a text stands in the list as typed: the
// file is read again with each such word of it changed ("ibf", "nbn"), and
// what stays is a value the program made. A file read whole that is damaged
// once the words are changed took one of them as a number.
int Project_List(const std::uint8_t* data, std::size_t size) {
    std::string list;
    if (!List_Of(data, size, &list) || !Holds_Non_Finite(list)) return 0;
    const int damaged = Panel_Screens_Run().project_file.damaged;
    std::string changed(reinterpret_cast<const char*>(data), size);
    for (const auto& found : Non_Finite_Words(changed)) changed[found.first + 1] = 'b';
    const bool listed = List_Of(reinterpret_cast<const std::uint8_t*>(changed.data()), changed.size(), &list);
    if (!damaged && Panel_Screens_Run().project_file.damaged) std::abort();
    if (listed && Holds_Non_Finite(list)) std::abort();
    return 0;
}

int Title_File(const std::uint8_t* data, std::size_t size) {
    Put("W1_01.txt", data, size);
    std::snprintf(Panel_Screens_Run().identity.component_id, sizeof Panel_Screens_Run().identity.component_id, "%s", "W1");
    Panel_Screens_Run().identity.file_id = 1;
    Show_Position_Title();
    return 0;
}

int Output_List(const std::uint8_t* data, std::size_t size) {
    Oli_Document document;
    Oli_Read_Error error;
    Oli_Read_Document_Text(reinterpret_cast<const char*>(data), size, &document, &error);
    return 0;
}

int Plot_File(const std::uint8_t* data, std::size_t size) {
    Plot_Drawing drawing;
    Oli_Read_Error error;
    Plot_Read_Drawing_Text(reinterpret_cast<const char*>(data), size, &drawing, &error);
    return 0;
}

// A fastener catalogue in the private data directory. The reader reads its
// file once and returns at once while it is loaded: every input is read
// into catalogues forgotten before.
int Catalogue_File(const std::uint8_t* data, std::size_t size) {
    Put(Private_Dir() + "/ec5_nagel.dat", data, size);
    VmKat_Forget_Catalogues();
    VmKat_Read_Nagel_File();
    return 0;
}

// A connector catalogue: the bytes read as each of the seven connector
// files in turn (their rows differ in count and in the B1 file by edition),
// into catalogues forgotten before; what was read is asked as the
// connection design asks it.
int Connector_Catalogue_File(const std::uint8_t* data, std::size_t size) {
    struct File {
        const char* name;
        int (*read)();
        int kind;
    };
    static const File files[] = {
        {"ec5_ringduebel_a1.dat", VmKat_Read_Ringduebel_A1_File, 25},
        {"ec5_schduebel_c1.dat", VmKat_Read_Schduebel_C1_File, 26},
        {"ec5_schduebel_c5.dat", VmKat_Read_Schduebel_C5_File, 27},
        {"ec5_schduebel_c10.dat", VmKat_Read_Schduebel_C10_File, 28},
        {"ec5_schduebel_B1.dat", VmKat_Read_Schduebel_B1_File, 31},
        {"ec5_schduebel_c2.dat", VmKat_Read_Schduebel_C2_File, 32},
        {"ec5_schduebel_c11.dat", VmKat_Read_Schduebel_C11_File, 33},
    };
    VmKat_Forget_Catalogues();
    for (const File& f : files) {
        const std::string path = Private_Dir() + "/" + f.name;
        Put(path, data, size);
        f.read();
        const int n = VmKat_Get_Record_Count(f.kind);
        if (n < 0 || n > VMKAT_TABLE_SLOTS) std::abort();
        for (int i = 0; i < n; ++i) {
            const double dc = VmKat_Get_Diameter(f.kind, i);
            const double he = VmKat_Get_Connector_Value(f.kind, i, "he");
            const double F = VmKat_Get_Connector_Value(f.kind, i, "F");
            // A record that was read is a whole one: every value finite.
            if (!std::isfinite(dc) || !std::isfinite(he) || !std::isfinite(F) || !(dc > 0)) std::abort();
        }
        // The shipped file back for the readers that need it.
        Restore_Shipped(f.name);
    }
    VmKat_Forget_Catalogues();
    return 0;
}

// The list renderer as the viewer and the output set draw a list: read step
// by step, the top of page 1 first, then the rest laid out, the PDF written
// from that layout and the last page drawn. The total the PDF's footers
// name is the layout's count: the PDF must hold that many pages.
int Output_List_Render(const std::uint8_t* data, std::size_t size) {
    Put("fuzz.oli", data, size);
    Oli_Render_Report opened;
    Oli_Printout* printout = Oli_Printout_Open("fuzz.oli", {}, &opened);
    if (!printout) return 0;
    Oli_Page_Picture page;
    page.copy = false;
    page.rows = 40;
    Oli_Printout_Picture(printout, 1, 12, &page);
    const int pages = Oli_Printout_Lay_Out(printout, 0);
    Oli_Render_Report pdf;
    if (Oli_Printout_Pdf(printout, "fuzz.pdf", &pdf) != OLI_RENDER_NO_OUTPUT && pdf.pages != pages) std::abort();
    page.rows = 0;
    Oli_Printout_Picture(printout, std::max(1, pages), 12, &page);
    Oli_Render_Report faults;
    Oli_Printout_Faults(printout, &faults);
    Oli_Printout_Free(printout);
    return 0;
}

// The plot renderer: the bytes as a plot file, drawn on its page as a PDF
// and as a small picture.
int Plot_Render(const std::uint8_t* data, std::size_t size) {
    Put("fuzz.spf", data, size);
    Oli_Render_Report pdf;
    Plot_Render_Pdf("fuzz.spf", "fuzz_plot.pdf", &pdf);
    Oli_Render_Report picture;
    Plot_Render_Png("fuzz.spf", 12, "fuzz_plot.png", &picture);
    return 0;
}

int Annex_File(const std::uint8_t* data, std::size_t size) {
    FILE* file = Stream(data, size);
    if (!file) return 0;
    // Zeroed once; a reset keeps the tables a record owns.
    static NAD_Record record{};
    NAD_Reset_Record(&record);
    NAD_Read_File(file, &record);
    std::fclose(file);
    return 0;
}

// Writes the bytes as a file of the private data directory, runs the
// reader, and puts the shipped file back for the readers that need it.
void With_Private_File(const char* name, const std::uint8_t* data, std::size_t size, void (*read)()) {
    const std::string path = Private_Dir() + "/" + name;
    Put(path, data, size);
    read();
    Restore_Shipped(name);
}

// The check-type catalogue, read as a whole with its factor file.
int Check_Type_Catalogue(const std::uint8_t* data, std::size_t size) {
    With_Private_File("nachweis.def", data, size, [] {
        Nchw_Unload_Catalogue();
        Nchw_Read_Def_File();
        Nchw_Unload_Catalogue();
    });
    return 0;
}

int Factor_File(const std::uint8_t* data, std::size_t size) {
    With_Private_File("nachweis.val", data, size, Nchw_Read_Val_File);
    return 0;
}

// A versioned data file read as a sequence of fields of every type, with
// nested structures.
int Versioned_File(const std::uint8_t* data, std::size_t size) {
    FILE* file = Stream(data, size);
    if (!file) return 0;
    if (Vdat_Begin_Read(file, 9.0) == 0) {
        const char types[] = "disct";
        char buffer[64];
        char* owned = nullptr;
        for (int k = 0, failures = 0; k < 400 && failures < 8; ++k) {
            int result;
            switch (k % 7) {
                case 5: result = Vdat_Begin_Structure(9.0); break;
                case 6: result = Vdat_Read_Counted_String(&owned, 0.0, nullptr); break;
                default:
                    result = Vdat_Read_Field(buffer, types[k % 5], 0.0, 0.0, types[k % 5] == 'c' ? 2 : sizeof buffer);
            }
            if (k % 11 == 10) Vdat_End_Structure();
            failures += result != 0;
        }
        std::free(owned);
    }
    std::fclose(file);
    return 0;
}

int Data_Set_Store(const std::uint8_t* data, std::size_t size) {
    Set_CurOb_Programstring("WANDTAFEL");
    const char* path = Psc_Store_Path();
    if (!path) return 0;
    Put(path, data, size);
    if (Psc_List("HOLZWERKSTOFF") > 0) Psc_Select(Psc_Count() - 1);
    return 0;
}

int Exchange_File(const std::uint8_t* data, std::size_t size) {
    FILE* file = Stream(data, size);
    if (!file) return 0;
    if (Export_Object* header = Export_Read_Header(file)) Export_Free_Object(header);
    for (int k = 0; k < 200; ++k) {
        Export_Object* object = Export_Read_Object(file);
        if (!object) break;
        Export_Free_Object(object);
    }
    std::fclose(file);
    return 0;
}

int Bitmap(const std::uint8_t* data, std::size_t size) {
    Wt_Bitmap bitmap;
    Wt_Parse_Bmp(data, size, &bitmap);
    return 0;
}

int Help_File(const std::uint8_t* data, std::size_t size) {
    Help_Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

int Event_Script(const std::uint8_t* data, std::size_t size) {
    Wt_Load_Event_Script_Text(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    Wt_Load_Event_Script_Text("", "leer");
    return 0;
}

// The checks library's section of a project file.
int Checks_Section(const std::uint8_t* data, std::size_t size) {
    FILE* file = Stream(data, size);
    if (!file) return 0;
    Nchw_Read_Checks_Section(file);
    std::fclose(file);
    return 0;
}

// The actions library's sections of a project file: the load structure,
// read as a host's section and as a stored scheme's body, the argument
// record and the settings.
int Actions_Section(const std::uint8_t* data, std::size_t size) {
    FILE* file = Stream(data, size);
    if (!file) return 0;
    Einw_Read_Section(file);
    Einw_Args* args = Einw_Read_Args_Section(file);
    Einw_Free_Args(args);
    Einw_State state{};
    Einw_Read_State_Section(file, &state);
    std::rewind(file);
    Einw_Settings.embedded = 1;
    Einw_Settings.embedded_version = 7;
    Einw_Read_Section(file);
    Einw_Settings.embedded = 0;
    std::fclose(file);
    Einw_Free_All();
    return 0;
}

// The stored load schemes "Einwirk.def" of the desk directory: the index,
// and loading the first entries it lists.
int Load_Schemes(const std::uint8_t* data, std::size_t size) {
    const std::string path = Root + "/zozu/Einwirk.def";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
    const int count = Einw_Read_Scheme_Index();
    for (int i = 0; i < count && i < 3; ++i) Einw_Load_Scheme(i);
    Einw_Free_All();
    std::remove(path.c_str());
    return 0;
}

}  // namespace

const Fuzz_Driver FUZZ_DRIVERS[] = {
    {"projekt", Project_File},          {"projekt_liste", Project_List},
    {"titel", Title_File},
    {"druckliste", Output_List},        {"plot", Plot_File},
    {"katalog", Catalogue_File},        {"anhang", Annex_File},
    {"nachweistypen", Check_Type_Catalogue}, {"faktoren", Factor_File},
    {"versioniert", Versioned_File},    {"datensaetze", Data_Set_Store},
    {"austausch", Exchange_File},       {"bitmap", Bitmap},
    {"hilfe", Help_File},               {"skript", Event_Script},
    {"nachweisabschnitt", Checks_Section}, {"verbinder", Connector_Catalogue_File},
    {"liste_darstellen", Output_List_Render}, {"plot_darstellen", Plot_Render},
    {"einwirkungsabschnitt", Actions_Section}, {"lastschemata", Load_Schemes},
};
const int FUZZ_DRIVER_COUNT = static_cast<int>(sizeof FUZZ_DRIVERS / sizeof FUZZ_DRIVERS[0]);

const Fuzz_Driver* Fuzz_Find_Driver(const char* name) {
    for (const Fuzz_Driver& d : FUZZ_DRIVERS)
        if (name && std::strcmp(d.name, name) == 0) return &d;
    return nullptr;
}

void Fuzz_Environment() {
    if (!Root.empty()) return;
    // In memory where the system has a memory file system: the drivers
    // write and replace files for every input, and a disk's file system
    // costs more for a new file than the reading of a small input.
    char in_memory[] = "/dev/shm/wt_fuzz_XXXXXX";
    char on_disk[] = "/tmp/wt_fuzz_XXXXXX";
    const char* made = mkdtemp(in_memory);
    if (!made) made = mkdtemp(on_disk);
    if (!made) std::abort();
    Root = made;
    std::atexit(Remove_Root);
    const std::string source = WT_SOURCE_DIR;
    fs::create_directories(Root + "/data");
    fs::create_directories(Root + "/zozu/NADS");
    fs::create_directories(Root + "/temp");
    fs::create_directories(Root + "/work");
    fs::create_directories(Private_Dir());
    fs::copy(source + "/data/NAD", Root + "/data/NAD", fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(source + "/data")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (entry.path().extension() == ".dat" || name == "nachweis.def" ||
                                        name == "nachweis.val"))
            fs::copy_file(entry.path(), Private_Dir() + "/" + name);
    }
    setenv("DATA", (Root + "/data").c_str(), 1);
    setenv("ZOZU", (Root + "/zozu").c_str(), 1);
    setenv("EXEC", (Root + "/exec").c_str(), 1);
    setenv("TEMP", (Root + "/temp").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("WT_PRESENTER", "headless", 1);
    Set_CurOb_Privat_Datapath(Private_Dir().c_str());
    Set_RWB_Data_Path(Private_Dir().c_str());
    Msg_Set_Output_Mode(MSG_MODE_NONE);
    // The writers' files need not reach the disk: a sync per input costs
    // more than the input's reading and drawing.
    Wt_Set_Sync_Hook([](int) { return 0; });
    // Freed memory stays with the process: the renderers' PDF library frees
    // its compression buffers at the end of every document, and handing
    // them back to the system and mapping them anew costs as much as the
    // drawing (the sanitizers' allocator keeps its own).
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    if (chdir((Root + "/work").c_str()) != 0) std::abort();
}

// One mutation of the bytes: flipped and replaced bytes, bytes that
// separate or end numbers and texts, a cut, a repeated or removed piece,
// a huge number.
std::string Fuzz_Mutated(const std::string& seed, std::mt19937& random) {
    static const char* const tokens[] = {"\n", "\r", "\r\n", " ", "-", "0", "9", ".", "e", "nan", "inf",
                                         "2147483647", "-2147483648", "99999999999999999999", "1e308",
                                         "1e-300", "\xae", "\xaf", "#", "{", "}", "\x00", "\xff"};
    std::string text = seed;
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int c = 0; c < changes; ++c) {
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 6) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1u << (random() % 8)));
                break;
            case 1:
                if (at < text.size()) text[at] = static_cast<char>(random() % 256);
                break;
            case 2: {
                const char* token = tokens[random() % (sizeof tokens / sizeof tokens[0])];
                text.insert(at, token[0] ? std::string(token) : std::string(1, '\0'));
                break;
            }
            case 3:
                text.resize(at);
                break;
            case 4: {
                const std::size_t length = std::min<std::size_t>(text.size() - std::min(at, text.size()),
                                                                 1 + random() % 64);
                text.insert(at, text.substr(at, length));
                break;
            }
            default:
                text.erase(at, std::min<std::size_t>(1 + random() % 16, text.size() - std::min(at, text.size())));
        }
    }
    return text;
}
