// Page pictures and PNG pages of the renderer, their surfaces and memory,
// and the reading of a printout's list and plots (see olipdf_internal.h).
#include "output/olipdf_internal.h"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "output/olipdf_fontlock.h"
#include "platform/heap.h"

namespace olipdf {

// The memory of a page surface, mapped with its pages at once: a page at
// the screen's resolution is some 8 MB, and touching it page by page on its
// first drawing costs more than the drawing of the page.
struct Mapped_Pixels {
    void* data;
    std::size_t size;
};
const cairo_user_data_key_t MAPPED_KEY = {};

// The whole memory of the picture surface in use made present on a thread
// of its own (Prepare_Whole_Surface): it only asks the system for the
// pages, it reads and writes none of them; the memory is unmapped only
// after it has ended.
static std::thread Whole_Thread;

static void Join_Whole_Thread() {
    if (Whole_Thread.joinable()) Whole_Thread.join();
}

static void Unmap_Pixels(void* mapped) {
    Mapped_Pixels* m = static_cast<Mapped_Pixels*>(mapped);
    Join_Whole_Thread();
    munmap(m->data, m->size);
    delete m;
}

void Prepare_Whole_Surface(cairo_surface_t* surface) {
    if (!surface) return;
    const Mapped_Pixels* m = static_cast<const Mapped_Pixels*>(cairo_surface_get_user_data(surface, &MAPPED_KEY));
    if (!m) return;  // cairo's own memory: nothing of ours to prepare
    Join_Whole_Thread();
    static bool joined_at_exit = false;
    if (!joined_at_exit) {
        joined_at_exit = true;
        std::atexit(Join_Whole_Thread);
    }
    void* data = m->data;
    const std::size_t size = m->size;
    Whole_Thread = std::thread([data, size] { Wt_Make_Pages_Present(data, size); });
}

// The surface of the last printout freed, kept for the next one: opening a
// list again draws its first page without new memory.
namespace {
cairo_surface_t* Spare_Surface = nullptr;
}  // namespace

void Keep_Spare_Surface(cairo_surface_t* surface) {
    // The one kept before goes.
    if (Spare_Surface) cairo_surface_destroy(Spare_Surface);
    Spare_Surface = surface;
}

// Memory of a page surface made ready on a thread of its own
// (Oli_Prepare_Page_Memory): mapped and touched there, so that the first
// picture of a process does not wait for the system to give it its pages.
// Only Page_Surface takes it, after the thread has ended.
struct Prepared_Pixels {
    void* data = nullptr;
    std::size_t size = 0;
    int w = 0, h = 0;
};
static Prepared_Pixels Prepared;
static std::thread Prepare_Thread;

static void Join_Prepare_Thread() {
    if (Prepare_Thread.joinable()) Prepare_Thread.join();
}

static std::size_t Surface_Bytes(int w, int h, int* stride_out) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    if (stride_out) *stride_out = stride;
    return stride > 0 && h > 0 ? static_cast<std::size_t>(stride) * static_cast<std::size_t>(h) : 0;
}

// An RGB24 image surface of w x h pixels: the spare one when it has that
// size, else one on the memory prepared for it, else a new one (cairo's
// own when the mapping fails), of which only the pages of the rows drawn
// first (rows and the two below them that White_Rows paints; 0: all) are
// made present at once: a picture drawn in part for a screen nobody
// watches takes no memory for the rest of the page.
static cairo_surface_t* Page_Surface(int w, int h, int rows) {
    if (Spare_Surface && cairo_image_surface_get_width(Spare_Surface) == w &&
        cairo_image_surface_get_height(Spare_Surface) == h) {
        cairo_surface_t* spare = Spare_Surface;
        Spare_Surface = nullptr;
        return spare;
    }
    int stride = 0;
    const std::size_t size = Surface_Bytes(w, h, &stride);
    if (size < (1u << 20)) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    Join_Prepare_Thread();
    void* data = nullptr;
    if (Prepared.data && Prepared.w == w && Prepared.h == h) {
        data = Prepared.data;
        Prepared = Prepared_Pixels();
    } else {
        const std::size_t present =
            rows > 0 && rows + 2 < h ? static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows + 2) : size;
        data = Wt_Map_Pages(size, present);
        if (!data) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_RGB24, w, h, stride);
    Mapped_Pixels* mapped = new Mapped_Pixels{data, size};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &MAPPED_KEY, mapped, Unmap_Pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        Unmap_Pixels(mapped);
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    return surface;
}

}  // namespace olipdf

using namespace olipdf;

void Oli_Prepare_Page_Memory(int w, int h, int rows) {
    int stride = 0;
    const std::size_t size = Surface_Bytes(w, h, &stride);
    // The rows shown first and the two below them that White_Rows paints.
    const std::size_t present = rows > 0 && rows + 2 < h ? static_cast<std::size_t>(stride) * (rows + 2) : size;
    if (size < (1u << 20)) return;
    Join_Prepare_Thread();
    if (Spare_Surface && cairo_image_surface_get_width(Spare_Surface) == w &&
        cairo_image_surface_get_height(Spare_Surface) == h)
        return;
    if (Prepared.data && Prepared.w == w && Prepared.h == h) return;
    if (Prepared.data) munmap(Prepared.data, Prepared.size);
    Prepared = Prepared_Pixels();
    static bool joined_at_exit = false;
    if (!joined_at_exit) {
        joined_at_exit = true;
        // A program that ends at once waits for the thread, which ends soon.
        std::atexit(Join_Prepare_Thread);
    }
    Prepare_Thread = std::thread([size, present, w, h] {
        // Mapped with its first rows present: page 1 is drawn without waiting
        // for the system to give it those pages. The rows drawn are made
        // white as they are drawn (White_Rows).
        if (void* data = Wt_Map_Pages(size, present)) Prepared = {data, size, w, h};
    });
}

namespace olipdf {

// Page (from 1) as a PNG file or into the picture; page 0 draws nothing and
// only counts the pages (report->pages). total is the document's page count
// for the footer (0: counted here first; below 0: not known yet, the footer
// names the page alone).
int Render_Image(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
                 const char* png_path, std::vector<std::uint32_t>* picture, int* picture_w, int* picture_h,
                 int total, Oli_Render_Report* report, const Image_Job& job) {
    if ((!png_path && !picture && page != 0) || page < 0 || !(dpi >= 10 && dpi <= 1200)) return OLI_RENDER_NO_OUTPUT;
    Font_Lock_Held cairo_text;
    if (page != 0 && total == 0) {
        Oli_Render_Report count;
        Render_Image(document, plots, 0, 72.0, nullptr, nullptr, nullptr, nullptr, 0, &count);
        total = count.pages;
    }
    Renderer r;
    r.total_pages = std::max(0, total);
    r.report = report;
    r.pdf = false;
    r.target_page = page;
    r.dpi = dpi;
    r.png_path = png_path ? png_path : "";
    r.picture = picture;
    r.stop_after_target = picture != nullptr;
    if (job.view) r.picture_copy = job.view->copy;
    if (job.view && !job.view->copy && job.view->rows > 0) r.picture_rows = job.view->rows;
    if (page == 0 && job.keep_starts) {
        r.starts = job.keep_starts;
        r.starts->assign(1, Page_Start());  // page 1 starts at the beginning
    }
    r.from = page > 1 ? job.from : nullptr;
    if (job.facts) r.facts = job.facts;
    r.block_limit = job.block_limit;
    int w = page == 0 ? 1 : static_cast<int>(std::lround(OLI_PAGE_W * dpi / 72.0));
    int h = page == 0 ? 1 : static_cast<int>(std::lround(OLI_PAGE_H * dpi / 72.0));
    cairo_surface_t* kept = job.surface ? *job.surface : nullptr;
    if (kept && (cairo_image_surface_get_width(kept) != w || cairo_image_surface_get_height(kept) != h)) {
        cairo_surface_destroy(kept);
        kept = nullptr;
    }
    r.surface = kept ? kept : Page_Surface(w, h, r.picture_rows);
    if (job.surface) *job.surface = r.surface;
    r.cr = cairo_create(r.surface);
    cairo_scale(r.cr, dpi / 72.0, dpi / 72.0);
    // Text measured without hinting, as in the PDF: the same line and page
    // breaks at every resolution, and table columns that keep to their rules.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(r.cr, options);
    cairo_font_options_destroy(options);
    Render_All(r, document, plots);
    cairo_destroy(r.cr);
    if (!job.surface) cairo_surface_destroy(r.surface);
    if (report && !r.stop_after_target) report->pages = r.page;
    if (page == 0) return Finish_Code(report);
    if (!r.png_written) return OLI_RENDER_NO_OUTPUT;
    if (picture_w) *picture_w = r.picture_w;
    if (picture_h) *picture_h = r.picture_h;
    if (job.view) {
        job.view->data = r.picture_data;
        job.view->stride = r.picture_stride;
    }
    return Finish_Code(report);
}

// Pages of the document as the PDF lays it out, so that every footer can
// name the total: a layout pass that draws nothing (the picture's page
// count, text measured as in the PDF). A PDF thrown away would cost its
// compressed pages and its fonts for nothing.
int Count_Pdf_Pages(const Oli_Document* document, const std::vector<Plot_Item>& plots) {
    Oli_Render_Report count;
    Render_Image(document, plots, 0, 72.0, nullptr, nullptr, nullptr, nullptr, 0, &count);
    return count.pages;
}

int Render_Png(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
               const char* png_path, Oli_Render_Report* report) {
    if (!png_path || page < 1) return OLI_RENDER_NO_OUTPUT;
    return Render_Image(document, plots, page, dpi, png_path, nullptr, nullptr, nullptr, 0, report);
}

// The words of a title without markup: its first and its last word name a
// drawing ("Ansicht" ... "1:25").
std::vector<std::string> Title_Words(const std::string& cp437_text) {
    std::vector<std::string> words;
    std::string plain = Plain_Text(cp437_text);
    std::size_t i = 0;
    while (i < plain.size()) {
        std::size_t j = plain.find(' ', i);
        if (j == std::string::npos) j = plain.size();
        if (j > i) words.push_back(plain.substr(i, j - i));
        i = j + 1;
    }
    return words;
}

bool Same_Drawing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.size() >= 2 && b.size() >= 2 && a.front() == b.front() && a.back() == b.back();
}

// Takes out of the list each drawing that a plot shows on a page of its
// own: the graphic block and the heading paragraph before it (with the
// records that keep room for them), matched by the heading's and the plot
// title's first and last words. Plots not found in the list stay as they are.
void Drop_Plotted_Drawings(Oli_Document* document, const std::vector<Plot_Item>& plots) {
    std::vector<bool> drop(document->blocks.size(), false);
    for (const Plot_Item& item : plots) {
        std::vector<std::string> title = Title_Words(item.drawing.title);
        for (std::size_t i = 0; i < document->blocks.size(); ++i) {
            const Oli_Block& b = document->blocks[i];
            if (drop[i] || b.type != OLI_BLOCK_SHOWPARA || b.paragraphs.size() != 1 ||
                b.paragraphs[0].lines.size() != 1 || !Same_Drawing(Title_Words(b.paragraphs[0].lines[0]), title))
                continue;
            std::size_t g = i + 1;
            while (g < document->blocks.size() && (document->blocks[g].type == OLI_BLOCK_LAYOUT ||
                                                   document->blocks[g].type == OLI_BLOCK_SETFLAGS))
                ++g;
            if (g >= document->blocks.size() || document->blocks[g].type != OLI_BLOCK_SHOWGRAFIC) continue;
            drop[i] = drop[g] = true;
            for (std::size_t k = i; k > 0; --k) {  // the room kept for the heading and the drawing
                const Oli_Block& before = document->blocks[k - 1];
                if (before.type != OLI_BLOCK_LAYOUT || before.raw.empty() || before.raw[0] != "#OLI_RESERVESPACECM") break;
                drop[k - 1] = true;
            }
            break;
        }
    }
    std::vector<Oli_Block> kept;
    for (std::size_t i = 0; i < document->blocks.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(document->blocks[i]));
    document->blocks = std::move(kept);
}

// The list (none: NULL or "") and its plots read for one printout.
bool Read_Printout(const char* list_path, const std::vector<std::string>& plot_paths, Oli_Document* document,
                   bool* have_list, std::vector<Plot_Item>* plots, Oli_Render_Report* report) {
    *have_list = list_path && *list_path;
    if (*have_list && !Read_List(list_path, document, report)) return false;
    for (const std::string& path : plot_paths)
        if (!path.empty()) Read_Plot(path, true, plots, report);
    if (!*have_list && plots->empty()) return false;
    Drop_Plotted_Drawings(document, *plots);
    return true;
}

}  // namespace olipdf

