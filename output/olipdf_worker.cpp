// The PDF job drawn by a worker thread and the printout it is handed
// (see olipdf_internal.h).
//
// Threads of the renderer and what each may touch:
// - The screen's thread (the program's one drawing thread) opens, lays out
//   and frees printouts (the list read step by step, Oli_Printout_Lay_Out),
//   draws the viewer's page pictures from them (olipdf_image.cpp), and
//   begins every PDF job: the job's file is opened there. It renders with
//   the screen's faces.
// - The PDF worker (one per job, started by the viewer) runs
//   Oli_Pdf_Job_Draw and then Oli_Pdf_Job_End, which puts the PDF in place
//   (its sync, rename and directory sync, or the removal) and frees the
//   job (the viewer then has it do the output set's file work as well): it
//   touches the job (its file through cairo's stream
//   and the sink's own buffer; the file itself is unbuffered, so that a
//   flush of all streams on another thread finds nothing of the worker's;
//   its report and result fields), reads the printout's document and plots,
//   which nothing changes once Oli_Printout_Pdf_Begin has laid the printout
//   out to its end and joined its plot reader, and renders with the
//   worker's faces (a FreeType library and faces of their own). The job's
//   fields are read by the screen's thread only after it joined the worker;
//   the only thing shared while both run is the cancel flag (atomic).
// - The plot reader (one per printout given plots as written) fills the
//   printout's plots and plot faults; they are its own until Join_Plots.
// - A preview's list writer (panel/output_list.cpp) adds the list's bytes
//   to the printout's growing text (Oli_Growing_Text, under its own lock)
//   and touches nothing else of the printout; the screen's layout waits
//   for the bytes it needs without a time limit (the writer ends the text,
//   failed or whole, on every path).
// - The fonts' set-up (Oli_Prepare_Fonts_In_Background) opens the screen's
//   faces ahead and measures a text in each; whoever renders first joins it
//   (Fonts_Ready).
// - The page memory's preparation (Oli_Prepare_Page_Memory) maps the first
//   picture's memory; Page_Surface takes it only after joining it. Once
//   the first picture is shown, another thread makes the rest of that
//   memory present (Oli_Printout_Prepare_Whole_Picture): it only asks the
//   system for the pages and touches none of them, and the memory is
//   unmapped only after joining it.
// Locks: Faces_Mutex guards the screen's face set (between the screen's
// thread and the fonts' set-up); Worker_Faces_Mutex guards the worker's
// face set and is held by a thread for as long as it draws a job with it;
// Fonts_Mutex guards the set-up thread's handle. cairo's scaled fonts are
// one map per process, shared by every thread whatever its faces: the font
// lock (olipdf_fontlock.h) is held by each thread while it uses cairo's text
// (the worker lets it in between blocks, paragraphs, lines, rows, pages and
// every few elements of a drawing), and so are
// the FreeType faces under cairo's faces, which go with cairo's last
// reference on whichever thread drops it. Order: Worker_Faces_Mutex, the
// font lock, Faces_Mutex. cairo's pools of freed objects are shared by its
// own atomic operations.
#include "output/olipdf_internal.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "output/olipdf_fontlock.h"
#include "output/plotread.h"
#include "platform/filename.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace olipdf {

// Cairo's stream output into an open file; a short write fails the surface
// and keeps the system's reason.
// The file is unbuffered: what is not yet written waits in the sink's own
// buffer, which only the drawing thread touches (a stdio buffer would be
// reached by any thread's fflush of all streams).
struct Pdf_Sink {
    FILE* file = nullptr;
    int error = 0;
    std::string pending;
};
constexpr std::size_t SINK_BUFFER = 64 * 1024;

// Writes what waits in the sink; false (the reason kept) when it fails.
static bool Drain(Pdf_Sink* sink) {
    if (sink->pending.empty()) return sink->error == 0;
    errno = 0;
    const bool written = std::fwrite(sink->pending.data(), 1, sink->pending.size(), sink->file) == sink->pending.size();
    sink->pending.clear();
    if (!written && sink->error == 0) sink->error = errno ? errno : EIO;
    return written;
}

static cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
    Pdf_Sink* sink = static_cast<Pdf_Sink*>(closure);
    if (sink->error != 0) return CAIRO_STATUS_WRITE_ERROR;
    sink->pending.append(reinterpret_cast<const char*>(data), length);
    if (sink->pending.size() < SINK_BUFFER) return CAIRO_STATUS_SUCCESS;
    return Drain(sink) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A PDF that could not be written: the file and the system's reason.
static void Pdf_Failed(Oli_Render_Report* report, const char* pdf_path, int error) {
    if (!report) return;
    report->error = error;
    report->message = File_Name_Text(pdf_path ? pdf_path : "") + ": " + Atomic_Error_Text(error);
}

}  // namespace olipdf

using namespace olipdf;

// A PDF being written: its file under the temporary name, the document it
// draws and what the drawing found. Opened by the caller's thread; drawn
// and then closed by any one thread, which touches nothing but the job,
// the document and plots it reads, cairo and the job's file.
struct Oli_Pdf_Job {
    std::string path;
    std::string title;  // of the PDF's metadata
    const Oli_Document* document = nullptr;
    const std::vector<Plot_Item>* plots = nullptr;
    int total = 0;
    Pdf_Sink sink;
    Oli_Render_Report report;  // the drawing's own faults
    bool drawn = false;        // drawn to the end and finished
    bool cancelled = false;
    int pages = 0;
};

namespace olipdf {

// Opens the PDF under its temporary name; NULL when it cannot be (the
// report says why).
static Oli_Pdf_Job* Pdf_Begin(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
                       const char* title, Oli_Render_Report* report, int total) {
    if (!pdf_path || !*pdf_path) return nullptr;
    if (total <= 0) total = Count_Pdf_Pages(document, plots);
    // Written beside the old file under its temporary name; it replaces the
    // old one only when complete and synced to disk.
    Oli_Pdf_Job* job = new Oli_Pdf_Job;
    job->sink.file = Atomic_Open(pdf_path, "wb");
    if (!job->sink.file) {
        Pdf_Failed(report, pdf_path, Atomic_Last_Error());
        delete job;
        return nullptr;
    }
    std::setvbuf(job->sink.file, nullptr, _IONBF, 0);
    job->path = pdf_path;
    job->title = title;
    job->document = document;
    job->plots = &plots;
    job->total = total;
    return job;
}

// The end of a PDF waits for the other threads to leave cairo's text
// alone this long, but no longer than the most in all.
constexpr std::int64_t FINISH_REST_NS = 20'000'000, FINISH_REST_MOST_NS = 250'000'000;

// Draws every page into the job's file (stops early when cancel is set).
static void Pdf_Draw(Oli_Pdf_Job* job, const std::atomic<bool>* cancel) {
    // Another thread that draws waits for a piece of a page at most (the
    // drawing lets it in between blocks, paragraphs, rows and pages).
    struct As_Worker {
        As_Worker() { Font_Lock_As_Worker(true); }
        ~As_Worker() { Font_Lock_As_Worker(false); }
    } as_worker;
    Font_Lock_Held cairo_text;
    Renderer r;
    r.report = &job->report;
    r.total_pages = job->total;
    r.cancel = cancel;
    r.surface = cairo_pdf_surface_create_for_stream(Write_To_File, &job->sink, OLI_PAGE_W, OLI_PAGE_H);
    if (cairo_surface_status(r.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(r.surface);
        job->sink.error = ENOMEM;
        return;
    }
    cairo_pdf_surface_set_metadata(r.surface, CAIRO_PDF_METADATA_TITLE, job->title.c_str());
    Report_Missing_Faces(r.report);
    r.cr = cairo_create(r.surface);
    Render_All(r, job->document, *job->plots);
    cairo_destroy(r.cr);
    job->cancelled = cancel && cancel->load();
    // A cancelled PDF is not finished: its file goes.
    if (!job->cancelled) {
        // The end of the PDF (its fonts' subsets written) is one piece that
        // cannot let anyone in: begun once the other threads have left
        // cairo's text alone for a while (the screen has drawn what it
        // draws after a key), so that it does not stand in their way.
        Font_Lock_Await_Rest(FINISH_REST_NS, FINISH_REST_MOST_NS);
        const auto begun = std::chrono::steady_clock::now();
        cairo_surface_finish(r.surface);
        Font_Lock_Count_Finish(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begun).count());
    }
    job->drawn = !job->cancelled && cairo_surface_status(r.surface) == CAIRO_STATUS_SUCCESS && Drain(&job->sink);
    cairo_surface_destroy(r.surface);
    job->pages = r.page;
}

// Puts the PDF in place when it was drawn whole (keep), else removes its
// temporary file; the job is freed. The faults of the drawing go into the
// report.
static int Pdf_End(Oli_Pdf_Job* job, bool keep, Oli_Render_Report* report) {
    if (!job) return OLI_RENDER_NO_OUTPUT;
    const std::string path = job->path;
    if (report) {
        if (report->code == OLI_RENDER_OK && job->report.code != OLI_RENDER_OK) {
            report->code = job->report.code;
            report->line = job->report.line;
            report->message = job->report.message;
        }
        for (const std::string& w : job->report.warnings)
            if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
                report->warnings.push_back(w);
    }
    const bool drawn = job->drawn, cancelled = job->cancelled;
    const int sink_error = job->sink.error, pages = job->pages;
    FILE* file = job->sink.file;
    delete job;
    if (!drawn || !keep) {
        Atomic_Commit(file, path, false);
        if (cancelled || !keep) {
            if (report) report->message = File_Name_Text(path) + ": nicht fertiggestellt (abgebrochen)";
            return OLI_RENDER_NO_OUTPUT;
        }
        // The reason of the write that failed, kept by the stream.
        Pdf_Failed(report, path.c_str(), Atomic_Last_Error() ? Atomic_Last_Error() : (sink_error ? sink_error : EIO));
        return OLI_RENDER_NO_OUTPUT;
    }
    // The PDF is in place also when only the directory's sync failed.
    const int committed = Atomic_Commit(file, path, true);
    if (committed == ATOMIC_FAILED || committed == ATOMIC_NOT_RENAMED) {
        Pdf_Failed(report, path.c_str(), Atomic_Last_Error());
        return OLI_RENDER_NO_OUTPUT;
    }
    if (report) report->pages = pages;
    return Finish_Code(report);
}

// total: the pages of the document as laid out already (0: counted here).
int Render_Pdf(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
               const char* title, Oli_Render_Report* report, int total) {
    Oli_Pdf_Job* job = Pdf_Begin(document, plots, pdf_path, title, report, total);
    if (!job) return OLI_RENDER_NO_OUTPUT;
    Pdf_Draw(job, nullptr);
    return Pdf_End(job, true, report);
}

}  // namespace olipdf

struct Oli_Printout {
    mutable Oli_Document document;  // the blocks read and settled so far
    mutable int block_moves = 0;    // times those blocks moved to a larger room
    bool have_list = false;
    std::vector<Plot_Item> plots;
    // Reading the list step by step (Oli_Printout_Open): its file and
    // reader, the blocks read but not yet settled (a plot may still claim
    // a heading and its drawing among them), which plots have claimed
    // theirs, and the faults of the reading.
    mutable std::FILE* file = nullptr;
    mutable std::shared_ptr<const std::string> bytes;  // or the list's bytes as written (until read)
    mutable std::shared_ptr<Oli_Growing_Text> growing;  // or the list as it is written (until read)
    mutable Oli_Reader* reader = nullptr;
    mutable Oli_Document incoming;
    mutable bool read_complete = true;
    mutable std::size_t read_step = 0;  // blocks the next step reads
    std::vector<std::vector<std::string>> plot_titles;
    mutable std::vector<bool> plot_claimed;
    mutable Oli_Read_Error list_error;
    Oli_Render_Report plot_faults;
    // Plots given as they were written are read on a thread of their own
    // (their titles at once): plots and plot_faults are the thread's until
    // Join_Plots.
    mutable std::thread plot_reader;
    // The layout as far as it has been made: where the layout of each page
    // starts (starts[p - 1] for page p; the last one is where it goes on),
    // the pages complete, and the page count once it reached the end.
    mutable std::vector<Page_Start> starts;
    mutable int laid_out = 0;
    mutable bool complete = false;
    mutable int pages = 0;
    mutable Oli_Render_Report layout_report;  // what the layout skipped
    // The surface of the last picture, drawn on again by the next one of
    // the same size.
    mutable cairo_surface_t* surface = nullptr;
    // The facts of its tables, found by the first layout that needs them.
    mutable Table_Facts_Memo facts;
    // The context the layout passes measure with, kept from pass to pass
    // with the advances it measured (a pass of a few pages would measure
    // every word anew).
    mutable cairo_surface_t* layout_surface = nullptr;
    mutable cairo_t* layout_cr = nullptr;
    ~Oli_Printout();
};

namespace olipdf {

// The layout looks this many blocks ahead of the block it lays out (a
// heading kept with what it heads or with its drawing).
constexpr std::size_t LOOK_AHEAD_BLOCKS = 12;
// Blocks of the first step of reading; each further step reads twice as
// many, up to the last. A step is read between two looks of the viewer
// for the user's keys; every step costs a layout pass of its own, so
// smaller steps make the whole longer: 256 blocks keep a step within a
// few milliseconds (a key waits for the step it comes in) and the whole
// list to some tens of passes.
constexpr std::size_t FIRST_READ_BLOCKS = 16;
constexpr std::size_t LAST_READ_BLOCKS = 256;

static const Oli_Document* Printout_Document(const Oli_Printout* p) { return p->have_list ? &p->document : nullptr; }

// The plots read (the thread reading them ended).
static void Join_Plots(const Oli_Printout* p) {
    if (p->plot_reader.joinable()) p->plot_reader.join();
}

// The plots as a layout pass or a picture may see them: it reaches them
// only after the whole list, so until the list is read whole they are left
// to their thread and the pass sees none; then their thread is waited for.
static const std::vector<Plot_Item>& Plots_For_Layout(const Oli_Printout* p) {
    static const std::vector<Plot_Item> none;
    if (p->read_complete) Join_Plots(p);
    return p->plot_reader.joinable() ? none : p->plots;
}

static bool Is_Reserve_Space(const Oli_Block& b) {
    return b.type == OLI_BLOCK_LAYOUT && !b.raw.empty() && b.raw[0] == "#OLI_RESERVESPACECM";
}

// The plot (its index) that claims the heading as the title of its
// drawing: the first one not yet claimed whose title has the heading's
// first and last words (as Drop_Plotted_Drawings matches them); -1 none.
static int Claiming_Plot(const Oli_Printout* p, const Oli_Block& heading) {
    if (heading.type != OLI_BLOCK_SHOWPARA || heading.paragraphs.size() != 1 ||
        heading.paragraphs[0].lines.size() != 1)
        return -1;
    const std::vector<std::string> words = Title_Words(heading.paragraphs[0].lines[0]);
    for (std::size_t q = 0; q < p->plot_titles.size(); ++q)
        if (!p->plot_claimed[q] && Same_Drawing(words, p->plot_titles[q])) return static_cast<int>(q);
    return -1;
}

// The block without the lines the reader keeps to write the list back
// (its blank lines before and every line after the control word): the
// rendering reads only what was parsed from them and the control word, and
// a long list would otherwise be held twice, as text and parsed.
static void Keep_Parsed_Only(Oli_Block& block) {
    std::vector<std::string>().swap(block.gap);
    if (block.raw.size() > 1) {
        block.raw.resize(1);
        block.raw.shrink_to_fit();
    }
}

// Moves the blocks read into the document as far as it is settled which of
// them a plot takes out (a drawing shown on its plot's page: its heading,
// its graphic block and the space records before the heading; see
// Drop_Plotted_Drawings, whose choice this makes block by block). at_end:
// nothing more will be read.
static void Settle_Blocks(const Oli_Printout* p, bool at_end) {
    std::vector<Oli_Block>& in = p->incoming.blocks;
    std::vector<Oli_Block>& out = p->document.blocks;
    const Oli_Block* before = out.data();
    std::size_t k = 0;
    auto take = [&](std::size_t from, std::size_t to) {  // [from, to)
        for (std::size_t i = from; i < to; ++i) {
            Keep_Parsed_Only(in[i]);
            out.push_back(std::move(in[i]));
        }
    };
    while (k < in.size()) {
        std::size_t h = k;  // the first block after the space records
        while (h < in.size() && Is_Reserve_Space(in[h])) ++h;
        if (h >= in.size()) {
            if (at_end) take(k, h), k = h;
            break;
        }
        const int plot = Claiming_Plot(p, in[h]);
        if (plot < 0) {
            take(k, h + 1);
            k = h + 1;
            continue;
        }
        std::size_t g = h + 1;
        while (g < in.size() && (in[g].type == OLI_BLOCK_LAYOUT || in[g].type == OLI_BLOCK_SETFLAGS)) ++g;
        if (g >= in.size() && !at_end) break;  // its drawing not read yet
        if (g >= in.size() || in[g].type != OLI_BLOCK_SHOWGRAFIC) {
            take(k, h + 1);
            k = h + 1;
            continue;
        }
        p->plot_claimed[static_cast<std::size_t>(plot)] = true;
        take(h + 1, g);  // the records between heading and drawing stay
        k = g + 1;
    }
    in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(k));
    // The tables' facts are kept by their blocks' addresses.
    if (out.data() != before) p->facts.clear();
    if (before && out.data() != before) ++p->block_moves;
    if (at_end) {
        p->document.tail = std::move(p->incoming.tail);
        p->document.final_newline = p->incoming.final_newline;
    }
}

// Lines of the text that begin with a control word: no list has more
// blocks than that.
static std::size_t Control_Lines(const char* data, std::size_t size) {
    std::size_t n = size > 0 && data[0] == '#' ? 1 : 0;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', size - (at - data))));) {
        ++at;
        if (at < data + size && *at == '#') ++n;
    }
    return n;
}

// Room for all blocks of the list before its reading begins: the document
// grows step by step between the viewer's looks for keys, and a vector
// that moved its blocks to a larger room (all of them, in fresh memory)
// would keep the viewer from the keys for that step. Bounded, so that a
// list of mostly control words does not take more than is sound at once.
static void Reserve_Blocks(const Oli_Printout* p, std::size_t control_lines) {
    constexpr std::size_t MOST_RESERVED_BLOCKS = std::size_t{1} << 17;
    p->document.blocks.reserve(std::min(control_lines + 1, MOST_RESERVED_BLOCKS));
}

// The same count for a list read from its file, without moving the
// stream: the file read in large pieces beside it.
static std::size_t Control_Lines_Of_File(std::FILE* file) {
    const int fd = fileno(file);
    if (fd < 0) return 0;
    std::vector<char> piece(std::size_t{1} << 20);
    std::size_t n = 0;
    off_t at = 0;
    char last = '\n';
    for (;;) {
        const ssize_t got = pread(fd, piece.data(), piece.size(), at);
        if (got <= 0) break;
        const std::size_t size = static_cast<std::size_t>(got);
        if (last == '\n' && piece[0] == '#') ++n;
        n += Control_Lines(piece.data(), size) - (piece[0] == '#' ? 1 : 0);
        last = piece[size - 1];
        at += got;
    }
    return n;
}

// Reads the next step of the list and settles it.
static void Read_More(const Oli_Printout* p) {
    if (p->read_complete) return;
    // A list read as it is written gets its room once its writer ended.
    std::size_t control_lines = 0;
    if (p->growing && Oli_Growing_Text_Ended(p->growing.get(), &control_lines)) {
        const Oli_Block* before = p->document.blocks.data();
        Reserve_Blocks(p, control_lines);
        if (before && p->document.blocks.data() != before) {
            // The tables' facts are kept by their blocks' addresses.
            p->facts.clear();
            ++p->block_moves;
        }
        p->growing.reset();
    }
    const std::size_t step = p->read_step;
    p->read_step = std::min(LAST_READ_BLOCKS, 2 * p->read_step);
    const bool done = Oli_Reader_Step(p->reader, step, &p->list_error);
    Settle_Blocks(p, done);
    if (!done) return;
    p->read_complete = true;
    Oli_Reader_Free(p->reader);
    p->reader = nullptr;
    // Read to its end: the list's bytes as written are not needed again.
    p->bytes.reset();
    p->growing.reset();
    if (p->file) std::fclose(p->file);
    p->file = nullptr;
}

// The first block the layout may not reach yet: one it would look ahead
// from into blocks not read.
static std::size_t Block_Limit(const Oli_Printout* p) {
    if (p->read_complete) return SIZE_MAX;
    const std::size_t n = p->document.blocks.size();
    return n > LOOK_AHEAD_BLOCKS ? n - LOOK_AHEAD_BLOCKS : 0;
}

// One layout pass from where the layout stands until the page is complete
// (0: to the end) or the blocks read run out. Nothing is drawn: every page
// lies under an empty clip.
static void Lay_Out_Pass(const Oli_Printout* p, int page) {
    Font_Lock_Held cairo_text;
    Renderer r;
    r.pdf = false;
    r.report = &p->layout_report;
    r.facts = &p->facts;
    r.layout_until = page;
    r.block_limit = Block_Limit(p);
    Page_Start from;
    if (p->starts.empty()) {
        p->starts.assign(1, Page_Start());  // page 1 starts at the beginning
    } else {
        from = p->starts.back();  // the kept starts grow below
        r.from = &from;
    }
    r.starts = &p->starts;
    if (!p->layout_cr) {
        p->layout_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        p->layout_cr = cairo_create(p->layout_surface);
        // Measured as the pictures and the PDF measure (see Render_Image).
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(p->layout_cr, options);
        cairo_font_options_destroy(options);
    }
    r.surface = p->layout_surface;
    r.cr = p->layout_cr;
    // Each pass begins with the context as made (clip, font, matrix).
    cairo_save(r.cr);
    Render_All(r, Printout_Document(p), Plots_For_Layout(p));
    cairo_restore(r.cr);
    if (page > 0 && r.page > page) {
        p->laid_out = page;  // the start of the next page is kept
    } else if (r.starved) {
        // The pages before the one it stopped in are complete; that one
        // is laid out again from its start once more is read.
        p->laid_out = r.page - 1;
        p->starts.resize(static_cast<std::size_t>(r.page));
    } else {
        p->complete = true;
        p->pages = std::max(1, r.page);
        p->laid_out = p->pages;
        p->starts.resize(static_cast<std::size_t>(p->pages));
    }
}

// Lays the printout out until the page is complete (0: to the end),
// reading the list as far as the layout needs it.
static void Lay_Out_Until(const Oli_Printout* p, int page) {
    for (;;) {
        if (p->complete || (page > 0 && p->laid_out >= page)) return;
        // A pass only when it can get beyond where the last one stopped.
        const std::size_t at = p->starts.empty() ? 0 : p->starts.back().block;
        if (p->read_complete || Block_Limit(p) > at) {
            Lay_Out_Pass(p, page);
            if (p->complete || (page > 0 && p->laid_out >= page)) return;
        }
        Read_More(p);
    }
}

// The layout's faults into the report (after those of the reading).
static void Take_Layout_Report(const Oli_Printout* p, Oli_Render_Report* report) {
    if (!report) return;
    const Oli_Render_Report& l = p->layout_report;
    if (report->code == OLI_RENDER_OK && l.code != OLI_RENDER_OK) {
        report->code = l.code;
        report->line = l.line;
        report->message = l.message;
    }
    for (const std::string& w : l.warnings)
        if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
            report->warnings.push_back(w);
}

// The faults of the reading (as Read_Printout reports them: the list's
// first, else the first of a plot) into the report.
static void Take_Read_Faults(const Oli_Printout* p, Oli_Render_Report* report) {
    if (!report) return;
    Join_Plots(p);
    if (p->list_error.code != OLI_READ_OK) {
        report->code = p->list_error.code;
        report->line = p->list_error.line;
        report->message = p->list_error.message;
    } else if (report->code == OLI_RENDER_OK && p->plot_faults.code != OLI_RENDER_OK) {
        report->code = p->plot_faults.code;
        report->line = p->plot_faults.line;
        report->message = p->plot_faults.message;
    }
    for (const std::string& w : p->plot_faults.warnings)
        if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
            report->warnings.push_back(w);
}

}  // namespace olipdf

namespace olipdf {

// The bytes written under the path (NULL: none given, it is read from its file).
static const Oli_Written* Written_Of(const std::vector<Oli_Written>* written, const std::string& path) {
    if (!written) return nullptr;
    for (const Oli_Written& w : *written)
        if (w.path == path && (w.bytes || w.growing)) return &w;
    return nullptr;
}

// A plot as it was written: read from its bytes as Read_Plot reads its file.
static void Take_Written_Plot(const Oli_Written& w, std::vector<Plot_Item>* plots, Oli_Render_Report* report) {
    std::size_t cut = w.path.find_last_of("/\\");
    Plot_Item item;
    item.name = cut == std::string::npos ? w.path : w.path.substr(cut + 1);
    Oli_Read_Error error;
    Plot_Read_Drawing_Text(w.bytes->data(), w.bytes->size(), &item.drawing, &error);
    if (error.code != OLI_READ_OK) Take_Fault(report, error.code, error.line, item.name + ": " + error.message);
    if (report)
        for (const std::string& warning : item.drawing.warnings) report->warnings.push_back(item.name + ", " + warning);
    plots->push_back(std::move(item));
}

static Oli_Printout* Open_Printout(const char* list_path, const std::vector<std::string>& plot_paths,
                            const std::vector<Oli_Written>* written, Oli_Render_Report* report) {
    Fonts_Ready();
    Oli_Printout* p = new Oli_Printout;
    p->have_list = list_path && *list_path;
    const Oli_Written* list_bytes = p->have_list ? Written_Of(written, list_path) : nullptr;
    if (list_bytes && !list_bytes->bytes) {
        // Read as it is written: its room is reserved once the writer ended.
        p->growing = list_bytes->growing;
        p->reader = Oli_Reader_Open_Growing(p->growing, &p->incoming);
        p->read_complete = false;
        p->read_step = FIRST_READ_BLOCKS;
    } else if (list_bytes) {
        // Read from its bytes as written: the file is not opened.
        p->bytes = list_bytes->bytes;
        p->reader = Oli_Reader_Open_Text(p->bytes->data(), p->bytes->size(), &p->incoming);
        p->read_complete = false;
        p->read_step = FIRST_READ_BLOCKS;
        Reserve_Blocks(p, Control_Lines(p->bytes->data(), p->bytes->size()));
    } else if (p->have_list) {
        // A regular file of bounded size only: a FIFO or a device under
        // the list's name is refused (and said) instead of waited on.
        std::string fault;
        p->file = Text_Open_Regular(list_path, &fault);
        if (!p->file) {
            Oli_Document none;
            Read_List(list_path, &none, report);  // says that it cannot be read
            delete p;
            return nullptr;
        }
        p->reader = Oli_Reader_Open(p->file, &p->incoming);
        p->read_complete = false;
        p->read_step = FIRST_READ_BLOCKS;
        Reserve_Blocks(p, Control_Lines_Of_File(p->file));
    }
    // With the list, plots all given as written are read meanwhile on a
    // thread of their own: page 1 needs only their titles.
    // The thread shares the plots' bytes (the caller may let its own go).
    std::vector<Oli_Written> later;
    for (const std::string& path : plot_paths) {
        if (path.empty()) continue;
        const Oli_Written* w = Written_Of(written, path);
        if (!w || !w->bytes) {
            later.clear();
            break;
        }
        later.push_back(*w);
    }
    if (list_bytes && !later.empty()) {
        for (const Oli_Written& w : later)
            p->plot_titles.push_back(Title_Words(Plot_Read_Title_Text(w.bytes->data(), w.bytes->size())));
        p->plot_claimed.assign(later.size(), false);
        p->plot_reader = std::thread([p, later = std::move(later)] {
            for (const Oli_Written& w : later) Take_Written_Plot(w, &p->plots, &p->plot_faults);
        });
        // Nothing is read yet: the faults follow with Oli_Printout_Faults.
        return p;
    }
    for (const std::string& path : plot_paths) {
        if (path.empty()) continue;
        const Oli_Written* w = Written_Of(written, path);
        // A plot is read from its bytes when they are complete (never as it grows).
        if (w && w->bytes) Take_Written_Plot(*w, &p->plots, &p->plot_faults);
        else Read_Plot(path, true, &p->plots, &p->plot_faults);
    }
    if (!p->have_list && p->plots.empty()) {
        if (report && report->code == OLI_RENDER_OK) *report = p->plot_faults;
        delete p;
        return nullptr;
    }
    for (const Plot_Item& item : p->plots) p->plot_titles.push_back(Title_Words(item.drawing.title));
    p->plot_claimed.assign(p->plots.size(), false);
    Take_Read_Faults(p, report);
    return p;
}

}  // namespace olipdf

Oli_Printout* Oli_Printout_Open(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report) {
    return Open_Printout(list_path, plot_paths, nullptr, report);
}

Oli_Printout* Oli_Printout_Open_Written(const char* list_path, const std::vector<std::string>& plot_paths,
                                        const std::vector<Oli_Written>& written, Oli_Render_Report* report) {
    return Open_Printout(list_path, plot_paths, &written, report);
}

Oli_Printout* Oli_Printout_Read(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report) {
    Fonts_Ready();
    Oli_Printout* p = new Oli_Printout;
    if (!Read_Printout(list_path, plot_paths, &p->document, &p->have_list, &p->plots, report)) {
        delete p;
        return nullptr;
    }
    Lay_Out_Until(p, 0);
    if (report) {
        report->pages = p->pages;
        Take_Layout_Report(p, report);
    }
    return p;
}

int Oli_Printout_Lay_Out(const Oli_Printout* printout, int page) {
    if (!printout) return 0;
    Lay_Out_Until(printout, std::max(0, page));
    return printout->laid_out;
}

bool Oli_Printout_Complete(const Oli_Printout* printout) { return printout && printout->complete; }

int Oli_Printout_Pages(const Oli_Printout* printout) { return printout ? printout->laid_out : 0; }

int Oli_Printout_Block_Moves(const Oli_Printout* printout) { return printout ? printout->block_moves : 0; }

int Oli_Printout_Kept_Starts(const Oli_Printout* printout) {
    return printout ? static_cast<int>(printout->starts.size()) : 0;
}

void Oli_Printout_Faults(const Oli_Printout* printout, Oli_Render_Report* report) {
    if (!printout || !report) return;
    Take_Read_Faults(printout, report);
}

int Oli_Printout_Pdf(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report) {
    Oli_Pdf_Job* job = Oli_Printout_Pdf_Begin(printout, pdf_path, report);
    if (!job) return OLI_RENDER_NO_OUTPUT;
    Oli_Pdf_Job_Draw(job, nullptr);
    return Oli_Pdf_Job_End(job, true, report);
}

Oli_Pdf_Job* Oli_Printout_Pdf_Begin(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report) {
    if (!printout) return nullptr;
    Lay_Out_Until(printout, 0);
    Join_Plots(printout);
    Take_Read_Faults(printout, report);
    return Pdf_Begin(Printout_Document(printout), printout->plots, pdf_path, "Ausgabeliste", report, printout->pages);
}

void Oli_Pdf_Job_Draw(Oli_Pdf_Job* job, const std::atomic<bool>* cancel) {
    if (!job) return;
    // Drawn with the worker's faces: never a FreeType object of the screen's.
    Worker_Faces_Begin();
    Pdf_Draw(job, cancel);
    Worker_Faces_End();
}

int Oli_Pdf_Job_End(Oli_Pdf_Job* job, bool keep, Oli_Render_Report* report) { return Pdf_End(job, keep, report); }

namespace olipdf {

static int Printout_Picture(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture,
                     bool from_kept_start) {
    if (!printout || !picture || page < 1) return OLI_RENDER_NO_OUTPUT;
    Lay_Out_Until(printout, page);
    if (page > printout->laid_out) return OLI_RENDER_NO_OUTPUT;
    const std::vector<Plot_Item>& plots = Plots_For_Layout(printout);
    Oli_Render_Report report;
    Image_Job job;
    job.surface = &printout->surface;
    job.facts = &printout->facts;
    job.view = picture;
    job.block_limit = Block_Limit(printout);
    if (from_kept_start && static_cast<std::size_t>(page) <= printout->starts.size())
        job.from = &printout->starts[static_cast<std::size_t>(page) - 1];
    // The footer names the page count once it is known (-1: not yet).
    const int total = printout->complete ? printout->pages : -1;
    int rc = Render_Image(Printout_Document(printout), plots, page, dpi, nullptr,
                          &picture->pixels, &picture->width, &picture->height, total, &report, job);
    if (rc == OLI_RENDER_NO_OUTPUT) return rc;
    return OLI_RENDER_OK;
}

}  // namespace olipdf

int Oli_Printout_Picture(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture) {
    return Printout_Picture(printout, page, dpi, picture, true);
}

int Oli_Printout_Picture_From_Start(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture) {
    return Printout_Picture(printout, page, dpi, picture, false);
}

void Oli_Printout_Prepare_Whole_Picture(const Oli_Printout* printout) {
    if (printout) Prepare_Whole_Surface(printout->surface);
}

Oli_Printout::~Oli_Printout() {
    Join_Plots(this);
    Oli_Reader_Free(reader);
    if (file) std::fclose(file);
    // The context lets its fonts go: cairo's text, under its lock.
    Font_Lock_Held cairo_text;
    if (layout_cr) cairo_destroy(layout_cr);
    if (layout_surface) cairo_surface_destroy(layout_surface);
    if (!surface) return;
    Keep_Spare_Surface(surface);
}

void Oli_Printout_Free(Oli_Printout* printout) { delete printout; }
