// The renderer's threads: the screen's thread draws page pictures while the
// PDF worker writes the same printout's PDF on a thread of its own, as the
// viewer does while the user pages. cairo keeps one map of scaled fonts per
// process (the font made last and the fonts held over after their last
// release are shared by every thread, whatever faces each one draws with);
// two threads in cairo's text at once make one of them drop the last
// reference of a font the other one works in, and cairo aborts the process
// ("cairo_scaled_font_destroy: Assertion `! scaled_font->cache_frozen'
// failed", seen in 3 of 20 runs of the window preview's bench). So no two
// threads may be in cairo's text at the same time: the test program's own
// definitions of the cairo functions the renderer sets and draws text with
// come before the library's (which they call through dlsym) and count the
// calls that begin while another thread is inside one.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "platform/heap.h"
#include "tests/output/olipdf_sample.h"

namespace {

std::atomic<int> Threads_In_Text{0};
std::atomic<long> Overlaps{0};
thread_local int Depth = 0;

// A call into cairo's text for its scope; one that begins while another
// thread is inside such a call is an overlap.
struct In_Text {
    In_Text() {
        if (Depth++ == 0 && Threads_In_Text.fetch_add(1) > 0) Overlaps.fetch_add(1);
    }
    ~In_Text() {
        if (--Depth == 0) Threads_In_Text.fetch_sub(1);
    }
    In_Text(const In_Text&) = delete;
    In_Text& operator=(const In_Text&) = delete;
};

template <class F>
F Library(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void cairo_set_font_face(cairo_t* cr, cairo_font_face_t* face) {
    static const auto next = Library<void (*)(cairo_t*, cairo_font_face_t*)>("cairo_set_font_face");
    In_Text in;
    next(cr, face);
}

void cairo_set_font_size(cairo_t* cr, double size) {
    static const auto next = Library<void (*)(cairo_t*, double)>("cairo_set_font_size");
    In_Text in;
    next(cr, size);
}

void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
    static const auto next = Library<void (*)(cairo_t*, const char*, cairo_text_extents_t*)>("cairo_text_extents");
    In_Text in;
    next(cr, utf8, extents);
}

void cairo_show_text(cairo_t* cr, const char* utf8) {
    static const auto next = Library<void (*)(cairo_t*, const char*)>("cairo_show_text");
    In_Text in;
    next(cr, utf8);
}

}  // extern "C"

namespace {

// Rounds of a PDF written while pictures are drawn. Before the renderer's
// threads took turns in cairo's text, every run of this test failed (6 of
// 6, each with some 60 000 to 140 000 calls begun inside another thread's);
// one unlucky overlap among them is enough for the abort.
constexpr int ROUNDS = 3;

// The sample calculation (headings, running text with indices and
// exponents in the smaller size, a fixed-width table, a drawing with its
// legend) repeated to some 40 pages, and the two plot files of the tests'
// data as plot pages with their graphic text: every face and size the
// renderer draws with, on both threads.
TEST(OliPdf_Threads, PagesArePicturedWhileTheWorkerWritesThePdf) {
    // The heap as the program sets it up: one arena for all threads, so
    // that memory one thread frees is the next the other one gets.
    Wt_Prepare_Heap();
    Kit_Scratch scratch("wt_olipdf_threads");
    const std::string list = scratch.File("threads.oli"), pdf = scratch.File("threads.pdf");
    FILE* f = std::fopen(list.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Sample_List(f, 400);
    std::fclose(f);
    const std::string data = std::string(WT_SOURCE_DIR) + "/tests/output/data/";
    const std::vector<std::string> plots = {data + "plot_colour.spf", data + "plot_grey.spf"};
    for (int round = 0; round < ROUNDS; ++round) {
        Oli_Render_Report report;
        Oli_Printout* printout = Oli_Printout_Read(list.c_str(), plots, &report);
        ASSERT_NE(printout, nullptr) << report.message;
        const int pages = Oli_Printout_Pages(printout);
        ASSERT_GE(pages, 20);
        Oli_Pdf_Job* job = Oli_Printout_Pdf_Begin(printout, pdf.c_str(), &report);
        ASSERT_NE(job, nullptr) << report.message;
        std::atomic<bool> done{false};
        std::thread worker([&] {
            Oli_Pdf_Job_Draw(job, nullptr);
            done = true;
        });
        // Pages paged through at the viewer's resolutions and at others
        // (each its own scaled fonts), the rows a screen shows of them.
        int drawn = 0;
        while (!done || drawn == 0) {
            Oli_Page_Picture picture;
            picture.copy = false;
            picture.rows = 200 + drawn % 400;
            const double dpi = 40.0 + (drawn * 7) % 80;
            EXPECT_EQ(Oli_Printout_Picture(printout, 1 + drawn % pages, dpi, &picture), OLI_RENDER_OK) << drawn;
            ++drawn;
        }
        worker.join();
        // The PDF is written whole: every page the pictures showed.
        Oli_Render_Report written;
        EXPECT_EQ(Oli_Pdf_Job_End(job, true, &written), OLI_RENDER_OK) << written.message;
        EXPECT_EQ(written.pages, pages);
        Oli_Printout_Free(printout);
    }
    EXPECT_EQ(Overlaps.load(), 0) << "calls into cairo's text begun while another thread was in one";
}

}  // namespace
