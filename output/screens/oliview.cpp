// Viewing and printing of output lists (the viewer sheet, the PDF, the print
// command), and the viewer of table documents (see oliview.h).
#include "output/screens/oliview.h"

#include <algorithm>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "output/olimarkup.h"
#include "output/olipdf.h"
#include "output/oliprim.h"
#include "output/olireader.h"
#include "output/uoliplot.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/filename.h"
#include "platform/fontcodes.h"
#include "platform/host.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rwbproc.h"
#include "support/atomfile.h"

namespace {

OLI_Table_Colours viewer_colours = {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {220, 220, 220}};
int Last_Viewer_Page = 0;
double Last_First_Frame = 0.0;  // monotonic seconds of the last viewer's first frame
Oli_Viewer_Timing Last_Timing;

std::string Component_Text(const Proj_Base_Name* base) {
    if (!base) return std::string();
    std::size_t n = std::min<std::size_t>(base->length, PROJ_MAX_PATH);
    return std::string(base->name, strnlen(base->name, n));
}

bool Display_Present() {
    // A screen that is up and seen by nobody (a scripted run) hands nothing
    // to the desktop.
    if (Presenter_States(WT_SCREEN_IS_UP) && !Presenter_States(WT_USER_ANSWERS_ON_SCREEN)) return false;
    const char* presenter = std::getenv("WT_PRESENTER");
    if (presenter && std::strcmp(presenter, "headless") == 0) return false;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void Tell(const std::string& title, const std::vector<std::string>& lines, int symbol) {
    Init_Message();
    Set_Message_Title(title.c_str());
    Set_Message_Symbol(symbol, 0, 0, 0);
    for (const std::string& l : lines) Fill_Message(l.c_str());
    Draw_Message();
}

// Why the last viewer has no PDF: the file that failed and the reason.
std::vector<std::string> No_Pdf_Lines;

// "drucken" or "als PDF öffnen" when the PDF could not be written: says
// again why.
void Tell_No_Pdf(const std::string& title) { Tell(title, No_Pdf_Lines, MESSAGE_SYMBOL_ERROR); }

// The full path of a file (as given when it cannot be made absolute) as a
// message names it: read as the user named it, in the program's text.
std::string Full_Path(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return File_Name_Text(ec ? path : full.lexically_normal().string());
}

std::string List_Title(const std::string& component) {
    return component.empty() ? std::string("Ausgabeliste") : "Ausgabeliste "_cp + component;
}

// Reports a fault of the rendering; false when nothing could be made.
bool Report_Fault(const std::string& title, int rc, const Oli_Render_Report& report) {
    if (rc == OLI_RENDER_NO_OUTPUT) {
        Tell(title, {"Die Ausgabeliste konnte nicht dargestellt werden."_cp, report.message}, MESSAGE_SYMBOL_ERROR);
        return false;
    }
    if (report.code != OLI_RENDER_OK)
        Tell(title, {"Die Ausgabeliste ist fehlerhaft; dargestellt ist, was gelesen werden konnte:"_cp,
                     report.message},
             MESSAGE_SYMBOL_WARNING);
    return true;
}

// What a program wrote to standard error, as lines of a message (CP437).
std::vector<std::string> Reason_Lines(const std::string& error_text) {
    std::vector<std::string> lines;
    const std::string text = cp437::From_Utf8(error_text);
    for (std::size_t start = 0; start < text.size() && lines.size() < 6;) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// A failed command: its reason (what it wrote to standard error, else its
// exit status), then where the PDF is.
void Tell_Failure(const char* title, const char* what, const char* command, int status, const std::string& error_text,
                  const std::string& pdf) {
    std::vector<std::string> lines = {what};
    std::vector<std::string> reason = Reason_Lines(error_text);
    if (reason.empty()) {
        char line[160];
        std::snprintf(line, sizeof line, "%s endete mit dem Status %d.", command, status);
        reason.push_back(line);
    }
    lines.insert(lines.end(), reason.begin(), reason.end());
    lines.push_back("Die Ausgabeliste liegt als PDF vor:");
    lines.push_back(Full_Path(pdf));
    Tell(title, lines, MESSAGE_SYMBOL_ERROR);
}

// How long the opener may take to report a fault; one that runs longer has
// handed the PDF to a viewer.
constexpr int OPENER_WAIT_MS = 5000;

// The desktop's opener shows the PDF; without one, or when it reports a
// fault, the user is told where the PDF is.
void Open_Pdf_File(const std::string& pdf) {
    if (Display_Present()) {
        const char* argv[] = {"xdg-open", pdf.c_str(), nullptr};
        std::string error_text;
        const int status = RWBSpawn_Reporting("xdg-open", argv, OPENER_WAIT_MS, &error_text);
        if (status == 0 || status == RWB_SPAWN_STILL_RUNNING) return;
        if (status > 0) {
            Tell_Failure("Ausgabeliste", "Die PDF-Datei konnte nicht geöffnet werden:"_cp, "xdg-open", status,
                         error_text, pdf);
            return;
        }
    }
    Tell("Ausgabeliste"_cp, {"Kein Programm zum Anzeigen von PDF-Dateien verfügbar. Die Ausgabeliste liegt als PDF vor:"_cp,
                             Full_Path(pdf)},
         MESSAGE_SYMBOL_INFO);
}

// The system's print command prints the PDF; without one the user is told
// where it is, and a command that fails gives its reason.
void Print_Pdf(const std::string& pdf) {
    if (Display_Present()) {
        const char* argv[] = {"lp", pdf.c_str(), nullptr};
        std::string error_text;
        const int status = RWBSpawn_Reporting("lp", argv, -1, &error_text);
        if (status == 0) return;
        if (status > 0) {
            Tell_Failure("Drucken", "Das Drucken ist fehlgeschlagen:", "lp", status, error_text, pdf);
            return;
        }
    }
    Tell("Drucken"_cp, {"Kein Druckbefehl verfügbar. Die Ausgabeliste liegt als PDF vor:"_cp, Full_Path(pdf)},
         MESSAGE_SYMBOL_INFO);
}

// ---- The viewer sheet ----------------------------------------------------------------
// The pages drawn one below the other on a grey ground, each rendered at the
// zoom's resolution (so the drawings stay sharp), their colours taken into
// the palette: greys in 17 steps, other colours in 6 steps per channel.

constexpr int CODE_CLOSE = 1, CODE_PREVIOUS = 2, CODE_NEXT = 3, CODE_FIT_WIDTH = 4, CODE_FIT_PAGE = 5,
              CODE_ACTUAL = 6, CODE_PRINT = 7, CODE_OPEN = 8, CODE_AREA = 9, CODE_KEY = 10;
constexpr int ZOOM_FIT_WIDTH = 0, ZOOM_FIT_PAGE = 1, ZOOM_ACTUAL = 2;
constexpr int GAP = 12;              // pixels around and between the pages
constexpr double SCREEN_DPI = 96.0;  // "100 %"
constexpr int WHEEL_STEP = 60;
constexpr std::size_t KEPT_PAGES = 4;
constexpr int FIRST_LAYOUT_PAGES = 1;  // laid out before the first frame

constexpr std::size_t COLOUR_CACHE = 4096;
constexpr std::uint32_t NO_COLOUR = 0xFFFFFFFF;  // never a colour (those have 24 bits)

// A page's pixels as palette indices, its rows from the top converted as
// far as they have been shown (the rest is converted when the page is
// drawn again for them).
struct Page_Pixels {
    int page = 0;
    double dpi = 0.0;
    int width = 0, height = 0;
    int rows = 0;                              // rows converted
    std::unique_ptr<std::uint8_t[]> index;     // width * height, uninitialised below rows
    std::size_t capacity = 0;
};

struct Viewer {
    const Oli_Printout* printout = nullptr;
    int pages = 1;                       // laid out so far (all once complete)
    bool complete = false;               // the page count is known
    int zoom = ZOOM_FIT_WIDTH;
    double dpi = 72.0;
    int page_w = 0, page_h = 0;  // pixels of a page at dpi
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the page area
    int counter_x = 0, counter_y = 0;    // the page counter's place
    int area = 0, slider = 0;
    int shown_page = 0;                  // counter as drawn
    int unready_page = 0;                // drawn ahead and failed (at unready_dpi)
    double unready_dpi = 0.0;
    std::vector<Page_Pixels> kept;       // newest last
    Oli_Page_Picture picture;            // the page drawn last, its buffer drawn into again
    std::map<std::uint32_t, int> colours;
    // The palette index of a picture's colour (0xRRGGBB) as Palette_Index
    // gave it, by a hash of the colour; an empty slot holds NO_COLOUR.
    std::uint32_t cached_rgb[COLOUR_CACHE];
    std::uint8_t cached_index[COLOUR_CACHE];
    int ground = 0;
    Viewer() { std::fill(std::begin(cached_rgb), std::end(cached_rgb), NO_COLOUR); }
};

int Palette_Index(Viewer& v, std::uint32_t rgb) {
    int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    int tolerance = 4;
    if (hi - lo < 16) {
        int grey = ((r + g + b) / 3 + 8) / 16 * 16;
        r = g = b = std::min(255, grey);
    } else {
        auto step = [](int c) { return (c + 25) / 51 * 51; };
        r = step(r);
        g = step(g);
        b = step(b);
        tolerance = 20;
    }
    std::uint32_t key = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
    auto it = v.colours.find(key);
    if (it != v.colours.end()) return it->second;
    int index = Wt_Close_Color_Index(r, g, b, tolerance);
    v.colours[key] = index;
    return index;
}

// Palette_Index through the viewer's cache: a page's few hundred colours
// (its text's edges are shaded) are looked up once each.
int Cached_Palette_Index(Viewer& v, std::uint32_t rgb) {
    const std::size_t slot = (rgb * 2654435761u) >> 20 & (COLOUR_CACHE - 1);
    if (v.cached_rgb[slot] != rgb) {
        v.cached_rgb[slot] = rgb;
        v.cached_index[slot] = static_cast<std::uint8_t>(Palette_Index(v, rgb));
    }
    return v.cached_index[slot];
}

// One row of a picture (its pixels in their low 24 bits) as palette
// indices. Runs of one colour (most of a page is white) are taken four
// pixels at a time.
void Convert_Row(Viewer& v, const std::uint32_t* row, std::uint8_t* out, int width) {
    constexpr std::uint64_t LOW_24_BITS_OF_TWO = 0x00FFFFFF00FFFFFFull;
    int x = 0;
    while (x < width) {
        const std::uint32_t rgb = row[x] & 0xFFFFFF;
        const std::uint8_t index = static_cast<std::uint8_t>(Cached_Palette_Index(v, rgb));
        const std::uint64_t two = static_cast<std::uint64_t>(rgb) << 32 | rgb;
        int end = x + 1;
        for (; end + 4 <= width; end += 4) {
            std::uint64_t a, b;
            std::memcpy(&a, row + end, 8);
            std::memcpy(&b, row + end + 2, 8);
            if (((a & LOW_24_BITS_OF_TWO) ^ two) | ((b & LOW_24_BITS_OF_TWO) ^ two)) break;
        }
        while (end < width && (row[end] & 0xFFFFFF) == rgb) ++end;
        std::memset(out + x, index, static_cast<std::size_t>(end - x));
        x = end;
    }
}

// Index buffers of a page's size made ready on a thread of their own: the
// first page's while the caller still works (Oli_View_Prepare), those of
// the pages after it once the first page shows. Their memory is touched
// there, so that a page does not wait for the system to give it its pages.
// The thread hands each buffer over under the mutex as soon as it is
// ready; the first page waits for its own, a later page takes one when
// there is one and never waits.
// Only a window is made ready for: a frame nobody watches (a headless run:
// its pages are drawn for snapshots at most) gets nothing prepared.
std::mutex Prepared_Mutex;
std::vector<std::unique_ptr<std::uint8_t[]>> Prepared_Indexes;  // under the mutex
std::size_t Prepared_Index_Size = 0;                            // under the mutex
std::thread Prepare_Index_Thread;

void Join_Prepare_Index() {
    if (Prepare_Index_Thread.joinable()) Prepare_Index_Thread.join();
}

int Preparations = 0;  // memory made ready ahead so far (Oli_View_Preparations)

// Whether the pages are shown on a screen someone watches (the window):
// only then is anything made ready or drawn ahead for them.
bool Screen_Shown() { return Presenter_States(WT_FRAME_IS_WATCHED); }

// Makes count buffers of size bytes ready (those of another size go).
void Prepare_Index(std::size_t size, std::size_t count) {
    Join_Prepare_Index();
    std::size_t wanted = 0;
    {
        std::lock_guard<std::mutex> lock(Prepared_Mutex);
        if (Prepared_Index_Size != size) Prepared_Indexes.clear();
        Prepared_Index_Size = size;
        wanted = count > Prepared_Indexes.size() ? count - Prepared_Indexes.size() : 0;
    }
    if (wanted == 0) return;
    ++Preparations;
    static bool joined_at_exit = false;
    if (!joined_at_exit) {
        joined_at_exit = true;
        std::atexit(Join_Prepare_Index);
    }
    Prepare_Index_Thread = std::thread([size, wanted] {
        for (std::size_t i = 0; i < wanted; ++i) {
            std::unique_ptr<std::uint8_t[]> index(new std::uint8_t[size]);
            std::memset(index.get(), 0, size);
            std::lock_guard<std::mutex> lock(Prepared_Mutex);
            if (Prepared_Index_Size != size) return;
            Prepared_Indexes.push_back(std::move(index));
        }
    });
}

// An index buffer of size bytes: one made ready when there is one of that
// size (wait: the preparation is waited for first), else a new one.
std::unique_ptr<std::uint8_t[]> Index_Buffer(std::size_t size, bool wait) {
    if (wait) Join_Prepare_Index();
    {
        std::lock_guard<std::mutex> lock(Prepared_Mutex);
        if (Prepared_Index_Size == size && !Prepared_Indexes.empty()) {
            std::unique_ptr<std::uint8_t[]> index = std::move(Prepared_Indexes.back());
            Prepared_Indexes.pop_back();
            return index;
        }
    }
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]);
}

// The page with at least its rows [0, rows) converted (NULL when it cannot
// be drawn). A page first shown in part converts only what shows; when
// more of it is wanted it is drawn again and converted whole.
const Page_Pixels* Page_At(Viewer& v, int page, int rows) {
    Page_Pixels* found = nullptr;
    for (Page_Pixels& p : v.kept)
        if (p.page == page && p.dpi == v.dpi) found = &p;
    if (found && found->rows >= std::min(rows, found->height)) return found;
    Oli_Page_Picture& picture = v.picture;
    picture.copy = false;  // read straight from the printout's surface
    picture.rows = found ? 0 : rows;  // drawn again: whole
    Last_Timing.pictures.push_back(page);
    Last_Timing.picture_at.push_back(Wt_Monotonic_Seconds());
    const int drawn = Oli_Printout_Picture(v.printout, page, v.dpi, &picture);
    Last_Timing.laid_out.push_back(Oli_Printout_Pages(v.printout));
    if (drawn != OLI_RENDER_OK) return nullptr;
    Page_Pixels p;
    if (found) {
        p = std::move(*found);
        rows = picture.height;  // drawn again: converted whole
        v.kept.erase(v.kept.begin() + (found - v.kept.data()));
    } else if (v.kept.size() >= KEPT_PAGES) {
        // The oldest page kept gives its buffer to the new one.
        p = std::move(v.kept.front());
        v.kept.erase(v.kept.begin());
    }
    p.page = page;
    p.dpi = v.dpi;
    p.width = picture.width;
    p.height = picture.height;
    p.rows = std::clamp(rows, 0, picture.height);
    const std::size_t size = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if (p.capacity < size) {
        // Left uninitialised: only the rows converted are ever touched.
        p.index = Index_Buffer(size, v.kept.empty());
        p.capacity = size;
    }
    for (int y = 0; y < p.rows; ++y)
        Convert_Row(v, picture.data + static_cast<std::size_t>(y) * picture.stride,
                    p.index.get() + static_cast<std::size_t>(y) * picture.width, picture.width);
    v.kept.push_back(std::move(p));
    return &v.kept.back();
}

int Page_Step(const Viewer& v) { return v.page_h + GAP; }

int Current_Page(const Viewer& v);

// The page after the one shown drawn ahead, as far as the area shows a
// page turned to (its rows from the top), so that Bild ab finds it ready;
// a page not laid out yet is laid out for it first (page 2 right after
// page 1 shows). Only for a screen someone watches: a frame nobody
// watches draws the pages asked for alone. true when it was drawn; false
// when it is kept already, the list has no page after it or nobody
// watches.
bool Draw_Ahead(Viewer& v) {
    if (!Screen_Shown()) return false;
    const int next = Current_Page(v) + 1;
    if (next > Oli_Printout_Pages(v.printout) && Oli_Printout_Complete(v.printout)) return false;
    const int rows = std::min(v.page_h, v.y2 - v.y1 + 1 - GAP);
    for (const Page_Pixels& p : v.kept)
        if (p.page == next && p.dpi == v.dpi && p.rows >= std::min(rows, p.height)) return false;
    // A page that could not be drawn is not tried again and again: the
    // slices go on with the layout and the PDF.
    if (next == v.unready_page && v.dpi == v.unready_dpi) return false;
    if (!Page_At(v, next, rows)) {
        v.unready_page = next;
        v.unready_dpi = v.dpi;
    }
    return true;
}

// The page at a third of the visible height.
int Page_Of_Scroll(const Viewer& v, int scroll_y) {
    int h = v.y2 - v.y1 + 1;
    int page = (scroll_y + h / 3) / std::max(1, Page_Step(v)) + 1;
    return std::clamp(page, 1, v.pages);
}

void Draw_Counter(Viewer& v, int page) {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(v.counter_x, v.counter_y - 16, v.counter_x + 150, v.counter_y + 5);
    char text[64];
    // Until the layout is complete the page count is not known.
    if (v.complete) std::snprintf(text, sizeof text, "Seite %d von %d", page, v.pages);
    else std::snprintf(text, sizeof text, "Seite %d von ...", page);
    Pop_RFont(FONT_STANDARD);
    pxFgc(-9);
    pxText(v.counter_x, v.counter_y, text, -1);
    Push_RFont();
    pxFgc(keep);
    pxView(vx1, vy1, vx2, vy2);
    v.shown_page = page;
    Last_Viewer_Page = page;
}

// The ground is drawn only where no page covers it; the pages' rows are
// put on the screen row by row.
void Draw_Pages(int, int sx, int sy, int x1, int y1, int x2, int y2, void* record) {
    Viewer& v = *static_cast<Viewer*>(record);
    int keep = pxQFgc();
    pxFgc(v.ground);
    int visible_w = x2 - x1 + 1;
    int left = v.page_w + 2 * GAP <= visible_w ? x1 + (visible_w - v.page_w) / 2 : x1 + GAP - sx;
    // The ground left and right of the pages' column.
    const int column_x1 = std::max(x1, left), column_x2 = std::min(x2, left + v.page_w - 1);
    if (column_x1 > x1) pxRect(x1, y1, std::min(x2, column_x1 - 1), y2);
    if (column_x2 < x2) pxRect(std::max(x1, column_x2 + 1), y1, x2, y2);
    int ground_from = y1;  // the ground in the column above the next page
    for (int page = 1; page <= v.pages; ++page) {
        int top = y1 + GAP + (page - 1) * Page_Step(v) - sy;
        if (top > y2) break;
        // Its last row (top + page_h - 1) above the area: nothing of it shows.
        if (top + v.page_h <= y1) continue;
        const int to_row = std::min(v.page_h - 1, y2 - top);
        const Page_Pixels* p = column_x1 <= column_x2 ? Page_At(v, page, to_row + 1) : nullptr;
        if (!p) continue;
        int from_y = std::max(0, y1 - top), to_y = std::min(p->height - 1, y2 - top);
        int from_x = std::max(0, x1 - left), to_x = std::min(p->width - 1, x2 - left);
        if (top + from_y > ground_from) pxRect(column_x1, ground_from, column_x2, top + from_y - 1);
        for (int y = from_y; y <= to_y && from_x <= to_x; ++y) {
            const std::uint8_t* row = p->index.get() + static_cast<std::size_t>(y) * p->width;
            pxStRc(left + from_x, top + y, left + to_x, top + y, row + from_x);
        }
        // A picture a pixel narrower than the column (rounding) leaves ground.
        if (left + p->width - 1 < column_x2) pxRect(left + p->width, top + from_y, column_x2, top + to_y);
        ground_from = top + to_y + 1;
    }
    if (ground_from <= y2 && column_x1 <= column_x2) pxRect(column_x1, ground_from, column_x2, y2);
    pxFgc(keep);
    Draw_Counter(v, Page_Of_Scroll(v, sy));
}

// The viewer sheet's frame on this screen, and its page area in it.
void Sheet_Frame(int* sx1, int* sy1, int* sx2, int* sy2) {
    *sx1 = 8;
    *sy1 = 8;
    *sx2 = NPIXEL_X - 9;
    *sy2 = NPIXEL_Y - 9;
    Check_Prop_Sheet_Frames(sx1, sy1, sx2, sy2);
}

void Page_Area(int sx1, int sy1, int sx2, int sy2, Viewer& v) {
    v.x1 = sx1 + 10;
    v.y1 = sy1 + 66;
    v.x2 = sx2 - 28;
    v.y2 = sy2 - 10;
}

// The resolution of the zoom in the page area.
double Zoom_Dpi(const Viewer& v) {
    double page_w_in = OLI_PAGE_W / 72.0, page_h_in = OLI_PAGE_H / 72.0;
    double room_w = v.x2 - v.x1 + 1 - 2 * GAP, room_h = v.y2 - v.y1 + 1 - 2 * GAP;
    double dpi = SCREEN_DPI;
    if (v.zoom == ZOOM_FIT_WIDTH) dpi = room_w / page_w_in;
    else if (v.zoom == ZOOM_FIT_PAGE) dpi = std::min(room_w / page_w_in, room_h / page_h_in);
    return std::clamp(dpi, 10.0, 600.0);
}

// Resolution and content size of the zoom.
void Apply_Zoom(Viewer& v) {
    v.dpi = Zoom_Dpi(v);
    v.page_w = static_cast<int>(std::lround(OLI_PAGE_W * v.dpi / 72.0));
    v.page_h = static_cast<int>(std::lround(OLI_PAGE_H * v.dpi / 72.0));
    v.kept.clear();
    Resize_Origin_of_Scrollable_Area_PS(v.area, v.page_w + 2 * GAP, v.pages * Page_Step(v) + GAP);
}

void Scroll_To(Viewer& v, int y) {
    Set_Scrollable_Area_PS(v.area, 0, y);
    Change_Activity_PS(v.area, 1);
    Change_Activity_PS(v.slider, 1);
}

void Go_To_Page(Viewer& v, int page) {
    page = std::clamp(page, 1, v.pages);
    Scroll_To(v, (page - 1) * Page_Step(v));
}

int Current_Page(const Viewer& v) {
    int sy = 0;
    Inquire_Scrollable_Area_PS(v.area, nullptr, &sy);
    return Page_Of_Scroll(v, sy);
}

void Set_Zoom(Viewer& v, int zoom) {
    int page = Current_Page(v);
    v.zoom = zoom;
    Apply_Zoom(v);
    Go_To_Page(v, page);
}

int Text_Button(int x, int y, int code, const char* text, const char* comment) {
    int handle = Add_Single_Button_to_PS(x, y, 1, code, text, nullptr, 0);
    if (comment) Set_Comment_to_Button_PS(handle, comment);
    return handle;
}

int Button_Width(const char* text) {
    Pop_RFont(FONT_STANDARD);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1 + 16;
}

// The PDF written (ok) or not (written: the file and the reason), then
// the preview's finish; the PDF's final path, or "" when there is none (the
// failure is said: the file that failed and why).
std::string Put_In_Place(const std::string& title, const Oli_Preview& set, bool ok, Oli_Render_Report written) {
    if (!ok && written.message.empty()) written.message = File_Name_Text(set.pdf);
    // A font file that could not be read: the PDF shows a font of the
    // system in its place, which the user is told with the file's name.
    std::vector<std::string> fonts;
    for (const std::string& w : written.warnings)
        if (w.rfind(OLI_FONT_UNREAD_WARNING, 0) == 0) fonts.push_back(w);
    if (ok && !fonts.empty()) {
        fonts.insert(fonts.begin(), "Die PDF-Datei ist geschrieben, aber nicht in ihrer eigenen Schrift:"_cp);
        Tell(title, fonts, MESSAGE_SYMBOL_WARNING);
    }
    No_Pdf_Lines.clear();
    if (!ok) No_Pdf_Lines = {"Die PDF-Datei konnte nicht geschrieben werden:"_cp, written.message};
    if (set.finish) {
        if (set.finish(ok, written) && ok) return set.pdf_final;
        // Written, but the set could not be put in place: the message said which file.
        if (ok) No_Pdf_Lines = {"Die Dateien der Vorschau konnten nicht an ihren Platz gebracht werden."_cp};
        return std::string();
    }
    if (ok) return set.pdf_final;
    Tell(title, No_Pdf_Lines, MESSAGE_SYMBOL_ERROR);
    return std::string();
}

// The PDF of the printout into the preview's file, then the preview's
// finish (Put_In_Place).
std::string Make_Pdf(const std::string& title, const Oli_Printout* printout, const Oli_Preview& set) {
    Oli_Render_Report written;
    const bool ok = !set.pdf.empty() && Oli_Printout_Pdf(printout, set.pdf.c_str(), &written) != OLI_RENDER_NO_OUTPUT;
    return Put_In_Place(title, set, ok, written);
}

// ---- The work after page 1 -----------------------------------------------------------
// While the viewer answers the user, the rest of the list is read and laid
// out in slices between the events (on the screen's thread: the layout is
// the printout's, which the pages drawn use as well), then the PDF is drawn
// by a worker thread that touches only its job (its file, cairo's PDF
// surface) and reads the printout's document, which nothing changes once
// the layout is complete; the worker's file is opened on the screen's
// thread. The worker then puts the PDF in place under its name and does
// the set's file work (its place), so that no sync or rename holds the
// screen; the screen's thread takes the result once it joined the worker
// and says what failed (the set's finish). Closing the viewer
// before that ends the viewing, not the writing: the rest of the layout is
// made at once, the worker goes on without the viewer, and the set is put
// in place by the program's loop (Oli_View_Poll_Finishing) or before the
// program ends or starts another one (Oli_View_Finish_Pending).

constexpr int CODE_IDLE = 11;
constexpr double SLICE_SECONDS = 0.006;  // layout between two looks for input
// One call of the layout in a slice, after which input that waits ends the
// slice: a key waits about this long for the layout.
constexpr double STEP_SECONDS = 0.001;
constexpr int PDF_POLL_MS = 5;           // the longest wait for the worker in one slice
constexpr int MOST_PAGES_PER_STEP = 16;
constexpr int CURSOR_ARROW = 0, CURSOR_BUSY = 6;

enum Finishing_Stage { STAGE_LAYOUT, STAGE_PDF, STAGE_DONE };

struct Finishing {
    std::string title;
    const Oli_Printout* printout = nullptr;
    const Oli_Preview* set = nullptr;
    Finishing_Stage stage = STAGE_LAYOUT;
    // The layout is complete and was taken (Layout_Done, Hand_Over): once,
    // also when a close that comes during its message finishes the work.
    bool laid_out = false;
    int step = 1;                 // pages laid out by one call, fitted to STEP_SECONDS
    Oli_Render_Report written;    // the faults of the reading and of the PDF
    Oli_Pdf_Job* job = nullptr;
    std::thread worker;
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable drawn_signal;
    bool drawn = false;           // the worker is done (under mutex)
    bool pdf_ok = false;          // the PDF is in place under its name (the worker's until joined)
    std::string pdf;              // the final path once in place, else ""
    int busy_x = 0, busy_y = 0, busy_x2 = 0;  // where the busy mark stands
};

// The busy mark beside the tools: what runs, or nothing once all is done;
// cut at the sheet's edge where the screen is narrow.
void Draw_Busy_Mark(const Finishing& f) {
    setMouseCursor(f.stage == STAGE_DONE ? CURSOR_ARROW : CURSOR_BUSY);
    if (f.busy_x2 <= f.busy_x) return;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(f.busy_x, f.busy_y - 16, f.busy_x2, f.busy_y + 5);
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(f.busy_x, f.busy_y - 16, f.busy_x2, f.busy_y + 5);
    const char* text = f.stage == STAGE_LAYOUT ? "Umbruch läuft ..."_cp
                       : f.stage == STAGE_PDF  ? "PDF entsteht ..."
                                               : "";
    if (*text) {
        Pop_RFont(FONT_STANDARD);
        pxFgc(-9);
        pxText(f.busy_x, f.busy_y, text, -1);
        Push_RFont();
    }
    pxFgc(keep);
    pxView(vx1, vy1, vx2, vy2);
}

// The pages laid out so far become the viewer's (the scroll bar grows;
// show false: it is drawn with the frame that answers the key, not in a
// frame of its own that would hold that one back to the next refresh).
void Take_Pages(Viewer& v, bool show = true) {
    const int pages = std::max(1, Oli_Printout_Pages(v.printout));
    if (pages == v.pages) return;
    v.pages = pages;
    Resize_Origin_of_Scrollable_Area_PS(v.area, v.page_w + 2 * GAP, v.pages * Page_Step(v) + GAP);
    if (show) Change_Activity_PS(v.slider, 1);
}

void Start_Pdf(Finishing& f);
void End_Pdf(Finishing& f);

// The layout is complete: every page for the scroll bar and the page count
// in the counter; the pages on the screen are not drawn again (a page drawn
// from now on names the count in its footer, as the PDF does); the faults
// of the list are said; the PDF is started. show false: what changed is
// shown with the frame that answers the key (see Take_Pages).
void Layout_Done(Viewer& v, Finishing& f, bool show = true) {
    if (f.laid_out) return;
    f.laid_out = true;
    v.complete = true;
    Take_Pages(v, show);
    Draw_Counter(v, Current_Page(v));
    Oli_Render_Report faults;
    Oli_Printout_Faults(v.printout, &faults);
    Report_Fault(f.title, OLI_RENDER_OK, faults);
    Start_Pdf(f);
    Draw_Busy_Mark(f);
    if (show) pxFlsh();
}

// Lays out to the page (0: to the end) at once: a key that needs it (show
// as Layout_Done).
void Lay_Out_Now(Viewer& v, Finishing& f, int page, bool show = true) {
    if (f.stage != STAGE_LAYOUT) return;
    Oli_Printout_Lay_Out(v.printout, page);
    if (Oli_Printout_Complete(v.printout)) Layout_Done(v, f, show);
    else Take_Pages(v, show);
}

void Start_Pdf(Finishing& f) {
    f.stage = STAGE_PDF;
    f.job = f.set->pdf.empty() ? nullptr : Oli_Printout_Pdf_Begin(f.printout, f.set->pdf.c_str(), &f.written);
    if (!f.job) {
        f.pdf = Put_In_Place(f.title, *f.set, false, f.written);
        f.stage = STAGE_DONE;
        return;
    }
    f.drawn = false;
    f.pdf_ok = false;
    // The set's file work, taken now: a viewer closed meanwhile hands the
    // finishing a copy of its set, which this thread does not read.
    std::function<void(bool, const Oli_Render_Report&)> place = f.set->place;
    f.worker = std::thread([&f, place] {
        Oli_Pdf_Job_Draw(f.job, &f.cancel);
        // The PDF's sync and rename and the set's syncs and renames here,
        // not on the screen's thread; their faults go into the report, read
        // once this thread is joined.
        f.pdf_ok = Oli_Pdf_Job_End(f.job, true, &f.written) != OLI_RENDER_NO_OUTPUT;
        f.job = nullptr;
        if (place) place(f.pdf_ok, f.written);
        {
            std::lock_guard<std::mutex> lock(f.mutex);
            f.drawn = true;
        }
        f.drawn_signal.notify_all();
    });
}

// The worker is done (the PDF and the set are in place, or not): what it
// found is said.
// Once: a close that comes while its message is shown finds the work done.
void End_Pdf(Finishing& f) {
    if (f.stage != STAGE_PDF || !f.worker.joinable()) return;
    f.worker.join();
    f.stage = STAGE_DONE;
    f.pdf = Put_In_Place(f.title, *f.set, f.pdf_ok, f.written);
}

// Waits at most wait_ms for the worker to be done, a millisecond at a time:
// the user's input that waits ends the wait (after its first millisecond),
// so that it is answered first. true when the worker is done.
bool Wait_For_Worker(Finishing& f, int wait_ms) {
    std::unique_lock<std::mutex> lock(f.mutex);
    for (int ms = 0; ms < wait_ms && !f.drawn; ++ms) {
        if (ms > 0) {
            lock.unlock();
            const bool input = Wt_Input_Waiting() != 0;
            lock.lock();
            if (input) break;
        }
        f.drawn_signal.wait_for(lock, std::chrono::milliseconds(1), [&f] { return f.drawn; });
    }
    return f.drawn;
}

// One slice of the work: the page after the one shown drawn ahead, else
// layout for SLICE_SECONDS, or a short wait for the worker. true when the
// work is done by it.
bool Work_Slice(Viewer& v, Finishing& f) {
    // The next page first: a slice of its own.
    if (f.stage != STAGE_DONE && Draw_Ahead(v)) return false;
    if (f.stage == STAGE_LAYOUT) {
        const double end = Wt_Monotonic_Seconds() + SLICE_SECONDS;
        while (!Oli_Printout_Complete(v.printout)) {
            const double t0 = Wt_Monotonic_Seconds();
            Oli_Printout_Lay_Out(v.printout, Oli_Printout_Pages(v.printout) + f.step);
            const double t1 = Wt_Monotonic_Seconds();
            if (t1 - t0 < STEP_SECONDS / 2) f.step = std::min(MOST_PAGES_PER_STEP, 2 * f.step);
            else if (t1 - t0 > STEP_SECONDS) f.step = std::max(1, f.step / 2);
            // The user's input ends the slice: it is answered first.
            if (t1 >= end || Wt_Input_Waiting()) break;
        }
        // The pages laid out meanwhile become the viewer's when the user
        // acts next: a slice draws nothing of its own. (A close that came
        // meanwhile may have finished the work.)
        if (f.stage == STAGE_LAYOUT && Oli_Printout_Complete(v.printout)) Layout_Done(v, f);
    } else if (f.stage == STAGE_PDF) {
        if (Wait_For_Worker(f, PDF_POLL_MS)) End_Pdf(f);
    }
    if (f.stage != STAGE_DONE) return false;
    Draw_Busy_Mark(f);
    Draw_Counter(v, Current_Page(v));
    pxFlsh();
    return true;
}

// All of the work at once ("drucken" and "als PDF öffnen" need the PDF).
void Finish_Now(Viewer& v, Finishing& f) {
    if (f.stage == STAGE_LAYOUT) Lay_Out_Now(v, f, 0);
    if (f.stage == STAGE_PDF) {
        {
            std::unique_lock<std::mutex> lock(f.mutex);
            f.drawn_signal.wait(lock, [&f] { return f.drawn; });
        }
        End_Pdf(f);
    }
    Draw_Busy_Mark(f);
    Draw_Counter(v, Current_Page(v));
}

// A finishing that goes on after its viewer closed: the printout it reads
// (freed with it), its own copy of the set, and the work.
struct Pending_Finishing {
    Oli_Printout* printout = nullptr;
    Oli_Preview set;
    std::unique_ptr<Finishing> work;
};
std::unique_ptr<Pending_Finishing> Pending;
// Calls that use the pending finishing while it may be asked for again
// from within (a close handled while they wait for input or show a
// message): the innermost finishes the work, the outermost frees it.
int Pending_In_Use = 0;

// The work of the viewer that runs now, from its start until it ended or
// handed its work over (Hand_Over): a close of the frame meanwhile
// (Oli_View_Finish_Pending from the close handler, called within the
// viewer's own waits) finishes it at once. Its viewer while its sheet
// stands.
struct Open_Work {
    Viewer* viewer = nullptr;
    Finishing* work = nullptr;
    Oli_Printout* printout = nullptr;
};
Open_Work Open;

void Say_Status(const char* text) {
    if (Host().status_note) Host().status_note(text);
}

// The pending finishing is done: the set is put in place, the status line
// says where it stands.
void End_Pending() {
    Finishing& f = *Pending->work;
    ++Pending_In_Use;
    End_Pdf(f);
    --Pending_In_Use;
    if (Pending_In_Use > 0 || !Pending) return;
    const std::string pdf = f.pdf;
    Oli_Printout_Free(Pending->printout);
    Pending.reset();
    setMouseCursor(CURSOR_ARROW);
    if (!pdf.empty())
        Say_Status(("Ausgabe fertig: Liste und PDF stehen an ihrem Platz ("_cp + Full_Path(pdf) + ").").c_str());
}

// A program that ends while a closed preview's work still runs, by a road
// that did not finish it first (a test's end, an exit past the sheets):
// the worker is waited for and the set put in place; nothing is drawn any
// more. Without it the worker's thread would end the process.
void Finish_Pending_At_Exit() {
    if (!Pending) return;
    Finishing& f = *Pending->work;
    if (f.stage == STAGE_PDF) End_Pdf(f);
    Oli_Printout_Free(Pending->printout);
    Pending.reset();
}

// The viewer closed before its work was done: the rest of the layout is
// made at once (its faults said), and the PDF's worker goes on without the
// viewer; the finishing keeps the printout and a copy of the set. true
// when it was handed over (false: nothing was left to do).
bool Hand_Over(std::unique_ptr<Finishing> f, Oli_Printout* printout) {
    if (f->stage == STAGE_LAYOUT && !f->laid_out) {
        f->laid_out = true;
        Oli_Printout_Lay_Out(printout, 0);
        Oli_Render_Report faults;
        Oli_Printout_Faults(printout, &faults);
        Report_Fault(f->title, OLI_RENDER_OK, faults);
    }
    static bool finished_at_exit = false;
    if (!finished_at_exit) {
        finished_at_exit = true;
        std::atexit(Finish_Pending_At_Exit);
    }
    Pending = std::make_unique<Pending_Finishing>();
    Pending->printout = printout;
    Pending->set = *f->set;
    f->set = &Pending->set;
    if (f->stage == STAGE_LAYOUT) Start_Pdf(*f);
    Pending->work = std::move(f);
    Open = Open_Work();
    if (Pending->work->stage == STAGE_DONE) {
        // No PDF could be begun: the set's finish has said why.
        Pending->printout = nullptr;
        Pending.reset();
        setMouseCursor(CURSOR_ARROW);
        return false;
    }
    Say_Status("Vorschau geschlossen: Liste und PDF werden fertiggestellt ..."_cp);
    return true;
}

// The viewer sheet over the screen until it is closed. Page 1 shows first;
// the rest of the list, its PDF and the set's finish (see Finishing) are
// made between the user's events. The PDF's final path, "" when there is
// none (also when the viewer was closed before it was done).
std::string Run_Viewer(const std::string& title, Oli_Printout* printout, const Oli_Preview& set, bool* handed_over) {
    *handed_over = false;
    Last_Timing = Oli_Viewer_Timing();
    Viewer v;
    v.printout = printout;
    // On the heap: a viewer closed early hands it over (its worker holds it).
    std::unique_ptr<Finishing> finishing = std::make_unique<Finishing>();
    Finishing& f = *finishing;
    f.title = title;
    f.printout = printout;
    f.set = &set;
    Open = Open_Work{&v, &f, printout};
    // Page 1 is laid out and shown first; the rest with the PDF after it.
    // A short printout is laid out whole at once, so page 1 is drawn once,
    // its footer with the page count.
    v.pages = std::max(1, Oli_Printout_Lay_Out(printout, FIRST_LAYOUT_PAGES));
    v.complete = Oli_Printout_Complete(printout);
    // Page 1's bytes are read: what writes the rest may go behind the screen.
    if (set.page_one_read) set.page_one_read();
    v.ground = Wt_Close_Color_Index(128, 128, 128, 4);
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    Sheet_Frame(&sx1, &sy1, &sx2, &sy2);
    int keep_buffer = pxBuff(-1);
    Define_Prop_Sheet(sx1, sy1, sx2, sy2, 1, 0, title.c_str(), 8, 1);
    Set_Windows_Break_Button(CODE_CLOSE);
    Set_KeyboardBreakEvent_to_PS(CODE_KEY);
    // The tool row.
    int x = sx1 + 10, y = sy1 + 32;
    struct Tool {
        int code;
        const char* text;
        const char* comment;
    };
    const Tool tools[] = {
        {CODE_PREVIOUS, "«"_cp, "vorige Seite (Bild auf)"},
        {CODE_NEXT, "»"_cp, "nächste Seite (Bild ab)"_cp},
        {0, nullptr, nullptr},
        {CODE_FIT_WIDTH, "Breite", "Seitenbreite"},
        {CODE_FIT_PAGE, "Seite", "ganze Seite"},
        {CODE_ACTUAL, "100 %", "Originalgröße"_cp},
        {0, nullptr, nullptr},
        {CODE_PRINT, "drucken", "die Ausgabeliste drucken"},
        {CODE_OPEN, "als PDF öffnen"_cp, "die PDF-Datei mit dem Programm des Desktops öffnen"_cp},
    };
    for (const Tool& t : tools) {
        if (!t.text) {
            if (v.counter_x == 0) {
                v.counter_x = x + 8;
                v.counter_y = y + 17;
                x += 150;
            }
            x += 14;
            continue;
        }
        Text_Button(x, y, t.code, t.text, t.comment);
        x += Button_Width(t.text) + 6;
    }
    // The busy mark after the tools, as far as the sheet has room.
    f.busy_x = x + 12;
    f.busy_y = v.counter_y;
    f.busy_x2 = sx2 - 10;
    Page_Area(sx1, sy1, sx2, sy2, v);
    v.area = Add_Scrollable_Area_to_PS(v.x1, v.y1, v.x2, v.y2, 1, 0, 10, 10, Draw_Pages, &v, 1);
    v.slider = Add_VSlider_to_Scrollable_Area(v.area, 5, 10, -1, 0);
    Set_VSlider_Speed(v.slider, 0.1, 0.0);
    Add_Escape_Area_to_PS(v.x1, v.y1, v.x2, v.y2, 0, CODE_AREA);
    Apply_Zoom(v);
    // The pages and the scroll bar are drawn with the sheet, in one frame:
    // page 1 stands at once where it stays, the scroll bar beside it.
    Change_Activity_PS(v.area, 1);
    Change_Activity_PS(v.slider, 1);
    if (v.complete) f.stage = STAGE_PDF;  // what the mark says; started below
    Activate_Prop_Sheet();
    Draw_Busy_Mark(f);
    pxFlsh();
    Last_First_Frame = Wt_Monotonic_Seconds();
    Last_Timing.first_frame = Last_First_Frame;
    // Page 2 is drawn ahead once page 1 shows, before the first look for
    // input (unless input waits already: it is answered first): a Bild ab
    // that comes right after page 1 finds it ready (on a screen someone
    // watches). Its memory and that of the pages after it is asked for
    // later.
    if (!Wt_Input_Waiting()) Draw_Ahead(v);
    // A list laid out whole for page 1: only the PDF is left.
    if (v.complete) Layout_Done(v, f);
    pxBuff(keep_buffer);
    Set_Idle_Code_to_PS(CODE_IDLE);
    bool work_done = false, memory_asked = false;
    double took = 0.0;  // the event that came, when it was taken (answers)
    for (;;) {
        if (!work_done && f.stage == STAGE_DONE) {
            work_done = true;
            Last_Timing.finished = Wt_Monotonic_Seconds();
            Set_Idle_Code_to_PS(-1);
        }
        const double look = Wt_Monotonic_Seconds();
        Last_Timing.looks.push_back(look);
        int code = Edit_Prop_Sheet();
        took = Wt_Monotonic_Seconds();
        if (code == CODE_IDLE) {
            if (!memory_asked) {
                // Page 1 shows and no key waits: the memory the pages after
                // it are drawn into is made ready meanwhile (a key taken
                // before is answered first: page 2 is drawn already); only
                // for a screen someone looks at.
                memory_asked = true;
                if (Screen_Shown()) {
                    ++Preparations;
                    Oli_Printout_Prepare_Whole_Picture(printout);
                    Prepare_Index(static_cast<std::size_t>(v.page_w) * static_cast<std::size_t>(v.page_h),
                                  KEPT_PAGES - 1);
                    continue;
                }
            }
            if (Work_Slice(v, f) && !work_done) {
                work_done = true;
                Last_Timing.finished = Wt_Monotonic_Seconds();
                Set_Idle_Code_to_PS(-1);
            }
            continue;
        }
        if (code == CODE_CLOSE || Wt_Frame_Closed()) break;
        // The pages laid out since the last event, for the scroll bar: drawn
        // with the frame that answers the event.
        if (!v.complete) Take_Pages(v, false);
        int page = Current_Page(v);
        // The next page beyond those laid out is laid out at once.
        auto go_to = [&](int to) {
            if (to > v.pages && !v.complete) Lay_Out_Now(v, f, to, false);
            Go_To_Page(v, to);
        };
        switch (code) {
            case CODE_PREVIOUS: go_to(page - 1); break;
            case CODE_NEXT: go_to(page + 1); break;
            case CODE_FIT_WIDTH: Set_Zoom(v, ZOOM_FIT_WIDTH); break;
            case CODE_FIT_PAGE: Set_Zoom(v, ZOOM_FIT_PAGE); break;
            case CODE_ACTUAL: Set_Zoom(v, ZOOM_ACTUAL); break;
            case CODE_PRINT:
            case CODE_OPEN:
                // Both need the PDF: the work is finished first.
                Finish_Now(v, f);
                if (f.pdf.empty()) Tell_No_Pdf(title);
                else if (code == CODE_PRINT) Print_Pdf(f.pdf);
                else Open_Pdf_File(f.pdf);
                break;
            case CODE_AREA:
            case CODE_KEY: {
                if (M_SCROLL != 0) {
                    int sy = 0;
                    Inquire_Scrollable_Area_PS(v.area, nullptr, &sy);
                    Scroll_To(v, sy - M_SCROLL * WHEEL_STEP);
                    M_SCROLL = 0;
                }
                int key = hitkey() >= 0 ? getkey() : -1;
                if (key == RWB_KEY_PGDN) go_to(page + 1);
                else if (key == RWB_KEY_PGUP) go_to(page - 1);
                else if (key == RWB_KEY_HOME || key == RWB_KEY_CTRL_HOME) go_to(1);
                else if (key == RWB_KEY_END || key == RWB_KEY_CTRL_END) {
                    // The last page needs the whole layout: it is made at once.
                    if (!v.complete) Lay_Out_Now(v, f, 0, false);
                    Go_To_Page(v, v.pages);
                } else if (key == RWB_KEY_DOWN || key == RWB_KEY_UP) {
                    int sy = 0;
                    Inquire_Scrollable_Area_PS(v.area, nullptr, &sy);
                    Scroll_To(v, sy + (key == RWB_KEY_DOWN ? WHEEL_STEP : -WHEEL_STEP));
                } else if (key == RWB_KEY_ESC) {
                    code = CODE_CLOSE;
                }
                break;
            }
            default: break;
        }
        if (code == CODE_CLOSE) break;
        // The scroll bar as the pages laid out make it (drawn already with
        // a page turned to: then nothing changes).
        Change_Activity_PS(v.slider, 1);
        pxFlsh();
        if (!work_done) Last_Timing.answers.push_back(Wt_Monotonic_Seconds() - took);
    }
    const std::string pdf = f.pdf;
    Set_Idle_Code_to_PS(-1);
    Undefine_Prop_Sheet();
    Open.viewer = nullptr;
    if (f.stage != STAGE_DONE) *handed_over = Hand_Over(std::move(finishing), printout);
    Open = Open_Work();
    return pdf;
}

// The list (and its plots) in the viewer sheet, or straight to the print
// command; without a screen (a program that never started graphics mode)
// only the PDF is made and named.
int Show(const std::string& component, Oli_Preview& set, int print) {
    // The set before is put in place first: both write the same files.
    Oli_View_Finish_Pending();
    std::string title = List_Title(component);
    // Read once: the page count, the viewer's pages and the PDF all come
    // from its one layout. The list is read as far as the layout goes:
    // page 1 of a long list shows before the rest is read.
    Oli_Render_Report report;
    // A preview's files as they were written are read from memory.
    Oli_Printout* printout = Oli_Printout_Open_Written(set.list.c_str(), set.plots, set.written, &report);
    // The printout shares the bytes and lets them go once it has read them.
    std::vector<Oli_Written>().swap(set.written);
    if (!printout) {
        if (set.finish) set.finish(false, report);
        Report_Fault(title, OLI_RENDER_NO_OUTPUT, report);
        return -1;
    }
    std::string pdf;
    bool handed_over = false;
    if (print || !Presenter_States(WT_SCREEN_IS_UP)) {
        // Read and laid out to the end, the faults of the list and its
        // plots are said (what could be read is shown), then the PDF is made.
        Oli_Printout_Lay_Out(printout, 0);
        Oli_Render_Report faults;
        Oli_Printout_Faults(printout, &faults);
        Report_Fault(title, OLI_RENDER_OK, faults);
        pdf = Make_Pdf(title, printout, set);
        if (!pdf.empty()) {
            if (print) Print_Pdf(pdf);
            else PrintMessage("Ausgabeliste als PDF: %s", Full_Path(pdf).c_str());
        }
    } else {
        pdf = Run_Viewer(title + " - Vorschau", printout, set, &handed_over);
    }
    // Handed over, the printout goes with the finishing.
    if (handed_over) return 0;
    Oli_Printout_Free(printout);
    return pdf.empty() ? -1 : 0;
}

int View(const std::string& component, const char* list_path, int print) {
    // Its page memory made ready while the list is opened.
    if (!print) Oli_View_Prepare();
    Oli_Preview set;
    set.list = list_path ? list_path : "";
    set.pdf = set.pdf_final = Oli_Pdf_Path(list_path);
    return Show(component, set, print);
}

}  // namespace

void Oli_Open_Pdf(const std::string& pdf) { Open_Pdf_File(pdf); }

void Oli_View_Prepare() {
    // Without a screen nothing is shown: nothing is prepared for it.
    if (!Screen_Shown()) return;
    ++Preparations;
    // Page 1 as the viewer first shows it: the page width at its first zoom.
    Viewer v;
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    Sheet_Frame(&sx1, &sy1, &sx2, &sy2);
    Page_Area(sx1, sy1, sx2, sy2, v);
    const double dpi = Zoom_Dpi(v);
    const int w = static_cast<int>(std::lround(OLI_PAGE_W * dpi / 72.0));
    const int h = static_cast<int>(std::lround(OLI_PAGE_H * dpi / 72.0));
    // Page 1 shows first as many of its rows as the page area has.
    Oli_Prepare_Page_Memory(w, h, v.y2 - v.y1 + 1);
    // Page 1's index buffer alone: page 1 waits for it, and for nothing
    // else (page 2's is asked for once page 1 shows).
    Prepare_Index(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 1);
}

int Quick_OLI_View(const char* component, const char* list_path) {
    return View(component ? component : "", list_path, 0);
}
int Quick_OLI_View(const Proj_Base_Name* base, const char* list_path) {
    return View(Component_Text(base), list_path, 0);
}
int Quick_OLI_Print(const char* component, const char* list_path) {
    return View(component ? component : "", list_path, 1);
}
int Quick_OLI_Print(const Proj_Base_Name* base, const char* list_path) {
    return View(Component_Text(base), list_path, 1);
}
int Oli_View_Preview(const char* component, Oli_Preview preview, int print) {
    return Show(component ? component : "", preview, print);
}
int Oli_View_Finishing_Pending() { return Pending ? 1 : 0; }

int Oli_View_Poll_Finishing(int wait_ms) {
    if (!Pending) return 0;
    ++Pending_In_Use;
    const bool drawn = Wait_For_Worker(*Pending->work, wait_ms);
    --Pending_In_Use;
    if (!drawn) return 1;
    End_Pending();
    return 0;
}

void Oli_View_Finish_Pending() {
    // A viewer that still shows its list (the frame closed over it): its
    // work done at once, the busy mark and pointer meanwhile; it may go on
    // showing the list (the close was taken back) with all of it there.
    if (Open.work && Open.work->stage != STAGE_DONE) {
        Finishing& f = *Open.work;
        setMouseCursor(CURSOR_BUSY);
        if (Open.viewer) {
            Draw_Busy_Mark(f);
            pxFlsh();
            Finish_Now(*Open.viewer, f);
            pxFlsh();
        } else {
            // Being handed over (its layout's faults said meanwhile).
            if (f.stage == STAGE_LAYOUT && !f.laid_out) {
                f.laid_out = true;
                Oli_Printout_Lay_Out(Open.printout, 0);
            }
            if (f.stage == STAGE_LAYOUT) Start_Pdf(f);
            if (f.stage == STAGE_PDF) {
                std::unique_lock<std::mutex> lock(f.mutex);
                f.drawn_signal.wait(lock, [&f] { return f.drawn; });
            }
            End_Pdf(f);
        }
        setMouseCursor(CURSOR_ARROW);
    }
    if (!Pending) return;
    Finishing& f = *Pending->work;
    setMouseCursor(CURSOR_BUSY);
    {
        std::unique_lock<std::mutex> lock(f.mutex);
        f.drawn_signal.wait(lock, [&f] { return f.drawn; });
    }
    End_Pending();
}

int Oli_Viewer_Last_Page() { return Last_Viewer_Page; }
int Oli_View_Preparations() { return Preparations; }
double Oli_Viewer_First_Frame_Time() { return Last_First_Frame; }
const Oli_Viewer_Timing& Oli_Viewer_Last_Timing() { return Last_Timing; }

void Plot_Show_Fill_Legend() {
    const char* suffix = Plot_Get_State()->legend_suffix;
    char path[PROJ_MAX_PATH + 2] = "";
    bool fits = Proj_Make_Path(path, suffix, sizeof path) != nullptr;
    errno = fits ? 0 : ENAMETOOLONG;
    FILE* file = fits ? Proj_Open_File(suffix, "w") : nullptr;
    int error = file ? 0 : errno;
    int written = file ? Plot_Write_Fill_Legend(file) : -1;
    if (file && written != 0 && error == 0) error = errno;
    if (file && std::fclose(file) != 0) {
        written = -1;
        if (error == 0) error = errno;
    }
    if (written != 0) {
        // The file and the system's reason.
        Tell("Füllmuster"_cp,
             {"Die Füllmusterlegende konnte nicht geschrieben werden:"_cp, std::string(path) + ": " + Atomic_Error_Text(error)},
             MESSAGE_SYMBOL_ERROR);
        return;
    }
    Quick_OLI_View(Proj_Get_Base_Name(), path);
}

OLI_Table* readOLITableFromFILE(FILE* file) {
    if (!file) return nullptr;
    Oli_Document document;
    Oli_Read_Error error;
    Oli_Read_Document(file, &document, &error);
    OLI_Table* table = new OLI_Table;
    table->error_line = error.code != OLI_READ_OK ? error.line : 0;
    auto add = [&](const std::string& text) {
        std::string plain;
        for (const Oli_Span& s : Oli_Parse_Markup(text.c_str()))
            if (s.kind == OLI_SPAN_TEXT) plain += s.text;
            else if (s.kind == OLI_SPAN_TAB) plain += "  ";
        table->rows.push_back(plain);
    };
    for (const Oli_Block& b : document.blocks) {
        if (b.type == OLI_BLOCK_SHOWTABLE || b.type == OLI_BLOCK_SHOWTEXT) {
            for (const auto& group : b.table->captions)
                for (const std::string& c : group) add(c);
            for (const std::string& h : b.table->head_lines) add(h);
            if (b.table->has_unit_line) add(b.table->unit_line);
            for (const std::string& l : b.table->body) add(l);
        } else if (b.type == OLI_BLOCK_SHOWPARA) {
            for (const Oli_Paragraph& p : b.paragraphs)
                for (const std::string& l : p.lines) add(l);
        }
    }
    return table;
}

int OLITablePropSheet(const char* title, int, OLI_Table* table, void*) {
    if (!table) return -1;
    Init_Message();
    Set_Message_Title(title ? title : "");
    Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
    for (const std::string& row : table->rows) Fill_Message(row.c_str());
    if (table->error_line > 0)
        Fill_Message(("(Die Liste ist ab Zeile "_cp + std::to_string(table->error_line) + " fehlerhaft.)").c_str());
    Draw_Message();
    return 0;
}

void deleteOLITable(OLI_Table* table) { delete table; }

int getOLITableColours(OLI_Table_Colours* colours) {
    if (!colours) return 0;
    *colours = viewer_colours;
    return 1;
}

void setOLITableColours(const OLI_Table_Colours* colours) {
    if (colours) viewer_colours = *colours;
}
