// The fonts' faces of the renderer and their set-up ahead (see
// olipdf_internal.h).
#include "output/olipdf_internal.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "output/olipdf_fontlock.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/regfile.h"
#include "platform/rwbenv.h"

namespace olipdf {
// ---- The fonts' faces -----------------------------------------------------
// The faces are made from the DejaVu files with FreeType, from the directory
// the screen's fonts come from (WT_FONT_DIR, else the system's DejaVu
// directory): no font configuration is read for them. A slanted or bold
// face without its file is made from the upright or regular one; a face
// that has neither is the system's font of the family (through cairo's own
// choice) and is reported in the rendering's report.

constexpr const char* DEFAULT_FONT_DIR = "/usr/share/fonts/truetype/dejavu";

struct Face_File {
    const char* family;
    bool italic, bold;
    const char* file;
};
constexpr Face_File FACE_FILES[] = {
    {SANS, false, false, "DejaVuSans.ttf"},
    {SANS, false, true, "DejaVuSans-Bold.ttf"},
    {SANS, true, false, "DejaVuSans-Oblique.ttf"},
    {SANS, true, true, "DejaVuSans-BoldOblique.ttf"},
    {MONO, false, false, "DejaVuSansMono.ttf"},
    {MONO, false, true, "DejaVuSansMono-Bold.ttf"},
    {MONO, true, false, "DejaVuSansMono-Oblique.ttf"},
    {MONO, true, true, "DejaVuSansMono-BoldOblique.ttf"},
};
constexpr int FACE_COUNT = static_cast<int>(sizeof FACE_FILES / sizeof FACE_FILES[0]);

// The faces a thread renders with: a FreeType library of their own, the
// faces made in it and the files not opened (UTF-8 paths). FreeType's
// library and faces belong to one thread at a time: the screen's thread
// and the set-up ahead share Screen_Faces (under Faces_Mutex), the PDF
// worker has Worker_Faces (under Worker_Faces_Mutex, held while it draws).
// A library is never freed: cairo's caches may hold a face a while after
// the set let it go, and its FreeType face goes with the last reference.
struct Face_Set {
    bool opened = false;
    FT_Library library = nullptr;
    cairo_font_face_t* faces[FACE_COUNT] = {};
    std::vector<std::string> missing;
};

static std::mutex Faces_Mutex;
static Face_Set Screen_Faces;
static std::mutex Worker_Faces_Mutex;
static Face_Set Worker_Faces;
// The set of the calling thread while it draws with the worker's faces.
static thread_local Face_Set* Own_Faces = nullptr;

// A face's file mapped once for every face made of it (the screen's set and
// the PDF worker's read the same bytes, which FreeType only reads): the
// file, known by its device, inode, size and change time, and the faces
// that use the mapping; unmapped with the last of them, on whichever thread
// lets that one go (under Files_Mutex).
struct Mapped_File {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    void* data = nullptr;
    int users = 0;
};
static std::mutex Files_Mutex;
static std::vector<Mapped_File*> Mapped_Files;  // under Files_Mutex

// A face made of a mapped file.
struct Mapped_Face {
    FT_Face face = nullptr;
    Mapped_File* file = nullptr;
};
const cairo_user_data_key_t FT_FACE_KEY = {};
constexpr std::uint64_t MAX_FACE_FILE = 64u << 20;

// The file's mapping let go by one face (unmapped with its last).
static void Release_File(Mapped_File* file) {
    std::lock_guard<std::mutex> lock(Files_Mutex);
    if (--file->users > 0) return;
    munmap(file->data, static_cast<std::size_t>(file->size));
    Mapped_Files.erase(std::find(Mapped_Files.begin(), Mapped_Files.end(), file));
    delete file;
}

static void Done_Mapped_Face(void* mapped) {
    Mapped_Face* m = static_cast<Mapped_Face*>(mapped);
    if (m->face) FT_Done_Face(m->face);
    if (m->file) Release_File(m->file);
    delete m;
}

// The mapping of the open file for one more face: the one made before of
// the same file unchanged, else a new one; NULL when it cannot be mapped.
static Mapped_File* Take_File(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size <= 0) return nullptr;
    std::lock_guard<std::mutex> lock(Files_Mutex);
    for (Mapped_File* f : Mapped_Files) {
        if (f->device == st.st_dev && f->inode == st.st_ino && f->size == st.st_size &&
            f->changed.tv_sec == st.st_ctim.tv_sec && f->changed.tv_nsec == st.st_ctim.tv_nsec) {
            ++f->users;
            return f;
        }
    }
    void* data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) return nullptr;
    Mapped_File* f = new Mapped_File{st.st_dev, st.st_ino, st.st_size, st.st_ctim, data, 1};
    Mapped_Files.push_back(f);
    return f;
}

// The face of the file, when it is a regular file FreeType reads (a FIFO or
// a device under the name is refused at once, never waited on).
static Mapped_Face* Map_Face(FT_Library library, const std::string& path) {
    Wt_Regular why;
    const int fd = Wt_Open_Regular(path, MAX_FACE_FILE, &why);
    if (fd < 0) return nullptr;
    Mapped_File* file = Take_File(fd);
    close(fd);
    if (!file) return nullptr;
    Mapped_Face* m = new Mapped_Face{nullptr, file};
    if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(file->data), static_cast<FT_Long>(file->size), 0,
                           &m->face) != 0) {
        m->face = nullptr;
        Done_Mapped_Face(m);
        return nullptr;
    }
    return m;
}

// The index of the face of the family in the style (-1: none).
static int Face_Index(const char* family, bool italic, bool bold) {
    for (int i = 0; i < FACE_COUNT; ++i)
        if (std::strcmp(FACE_FILES[i].family, family) == 0 && FACE_FILES[i].italic == italic &&
            FACE_FILES[i].bold == bold)
            return i;
    return -1;
}

// cairo's face of the file's face, slanted or emboldened by cairo as
// synthesize asks; nullptr when the file cannot be read.
static cairo_font_face_t* Make_Face(FT_Library library, const std::string& path, int synthesize) {
    Mapped_Face* mapped = Map_Face(library, path);
    if (!mapped) return nullptr;
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(mapped->face, 0);
    // The FreeType face and its file live as long as cairo's face does.
    if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(made, &FT_FACE_KEY, mapped, Done_Mapped_Face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(made);
        Done_Mapped_Face(mapped);
        return nullptr;
    }
    if (synthesize) cairo_ft_font_face_set_synthesize(made, static_cast<unsigned>(synthesize));
    return made;
}

// Opens every face of the set once (under the set's lock). A slanted or bold face whose
// file is not installed (the oblique ones come in a package of their own)
// is the upright or regular face of its family slanted or emboldened, as
// the system's font configuration would give it; only a face that has
// neither is missing.
static void Open_Faces_Locked(Face_Set& set) {
    if (set.opened) return;
    set.opened = true;
    const char* env = RWBGetEnv("WT_FONT_DIR");
    const std::string dir = env && *env ? env : DEFAULT_FONT_DIR;
    if (!set.library && FT_Init_FreeType(&set.library) != 0) {
        for (const Face_File& f : FACE_FILES) set.missing.push_back(dir + "/" + f.file);
        return;
    }
    for (int i = 0; i < FACE_COUNT; ++i) {
        const Face_File& f = FACE_FILES[i];
        cairo_font_face_t* made = Make_Face(set.library, dir + "/" + f.file, 0);
        if (!made && f.italic)
            made = Make_Face(set.library, dir + "/" + FACE_FILES[Face_Index(f.family, false, f.bold)].file,
                             CAIRO_FT_SYNTHESIZE_OBLIQUE);
        if (!made && f.bold)
            made = Make_Face(set.library, dir + "/" + FACE_FILES[Face_Index(f.family, false, false)].file,
                             CAIRO_FT_SYNTHESIZE_BOLD | (f.italic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0));
        if (!made) {
            set.missing.push_back(dir + "/" + f.file);
            continue;
        }
        set.faces[i] = made;
    }
}

// The face of the family (SANS or MONO) in the style, opened on first use;
// nullptr when its file could not be opened.
static cairo_font_face_t* Face_Of(const char* family, bool italic, bool bold) {
    const int i = Face_Index(family, italic, bold);
    if (Own_Faces) {
        Open_Faces_Locked(*Own_Faces);
        return i >= 0 ? Own_Faces->faces[i] : nullptr;
    }
    std::lock_guard<std::mutex> lock(Faces_Mutex);
    Open_Faces_Locked(Screen_Faces);
    return i >= 0 ? Screen_Faces.faces[i] : nullptr;
}

// Lets the faces of the set go (cairo's last reference frees each) and has
// them opened anew on their next use.
static void Close_Faces_Locked(Face_Set& set) {
    for (cairo_font_face_t*& face : set.faces) {
        if (face) cairo_font_face_destroy(face);
        face = nullptr;
    }
    set.missing.clear();
    set.opened = false;
}

// Makes the face of the family in the style the context's font.
void Use_Face(cairo_t* cr, const char* family, bool italic, bool bold) {
    if (cairo_font_face_t* face = Face_Of(family, italic, bold)) {
        cairo_set_font_face(cr, face);
        return;
    }
    cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Says in the report which font files are missing (once per rendering).
void Report_Missing_Faces(Oli_Render_Report* report) {
    if (!report) return;
    std::vector<std::string> missing;
    if (Own_Faces) {
        Open_Faces_Locked(*Own_Faces);
        missing = Own_Faces->missing;
    } else {
        std::lock_guard<std::mutex> lock(Faces_Mutex);
        Open_Faces_Locked(Screen_Faces);
        missing = Screen_Faces.missing;
    }
    for (const std::string& path : missing) {
        const std::string w = OLI_FONT_UNREAD_WARNING + File_Name_Text(path) +
                              " - an ihrer Stelle steht eine Schrift des Systems."_cp;
        if (std::find(report->warnings.begin(), report->warnings.end(), w) != report->warnings.end()) continue;
        report->warnings.push_back(w);
        if (report->code == OLI_RENDER_OK) {
            report->code = OLI_RENDER_WARNING;
            report->message = w;
        }
    }
}

}  // namespace olipdf

// ---- The fonts, set up ahead --------------------------------------------------------
// The first text cairo measures opens the faces and loads their glyphs: a
// part of the first preview's time. A thread started with the program does
// it ahead; it touches nothing but the screen's faces (opened under
// Faces_Mutex) and cairo's text (under the font lock, as every renderer's
// thread). Whoever renders first waits for it instead of doing the same
// work twice.

namespace olipdf {

static std::mutex Fonts_Mutex;
static std::thread Fonts_Thread;

// Opens the faces and measures a text in each face and style the renderer
// uses, on a pixel surface, without hinting, as the renderer measures.
static void Set_Up_Fonts() {
    Font_Lock_Held cairo_text;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const Face_File& f : FACE_FILES) {
        if (f.italic && (f.bold || f.family == MONO)) continue;  // seldom used: opened, not measured
        Use_Face(cr, f.family, f.italic, f.bold);
        cairo_set_font_size(cr, 10.0);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "Seite 1 von 2: Nachweis", &e);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The set-up's thread is done (joined); from the thread that started it.
static void Join_Fonts() {
    std::lock_guard<std::mutex> lock(Fonts_Mutex);
    if (Fonts_Thread.joinable()) Fonts_Thread.join();
}

// Whoever renders first: the set-up is done before its text is measured.
void Fonts_Ready() { Join_Fonts(); }

void Worker_Faces_Begin() {
    Worker_Faces_Mutex.lock();
    Own_Faces = &Worker_Faces;
}

void Worker_Faces_End() {
    Own_Faces = nullptr;
    Worker_Faces_Mutex.unlock();
}

}  // namespace olipdf

using namespace olipdf;

void Oli_Fonts_Reset() {
    Join_Fonts();
    // The locks in their one order: the worker's faces, cairo's text, the
    // screen's faces (a PDF being drawn keeps its faces to its end).
    std::lock_guard<std::mutex> lock(Worker_Faces_Mutex);
    Font_Lock_Held cairo_text;
    {
        std::lock_guard<std::mutex> screen(Faces_Mutex);
        Close_Faces_Locked(Screen_Faces);
    }
    Close_Faces_Locked(Worker_Faces);
}

void Oli_Prepare_Fonts_In_Background() {
    std::lock_guard<std::mutex> lock(Fonts_Mutex);
    static bool started = false;
    if (started) return;
    started = true;
    Fonts_Thread = std::thread(Set_Up_Fonts);
    // A program that ends at once waits for the thread, which ends soon.
    std::atexit(Join_Fonts);
}
