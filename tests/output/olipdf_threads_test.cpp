// The renderer's threads: the screen's thread draws page pictures while the
// PDF worker writes the same printout's PDF on a thread of its own, as the
// viewer does while the user pages. cairo keeps one map of scaled fonts per
// process (the font made last and the fonts held over after their last
// release are shared by every thread, whatever faces each one draws with);
// two threads in cairo's text at once make one of them drop the last
// reference of a font the other one works in, and cairo aborts the process
// ("cairo_scaled_font_destroy: Assertion `! scaled_font->cache_frozen'
// failed"). A failure here is that abort: the test program ends with it.
#include <gtest/gtest.h>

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

// Rounds of a PDF written while pictures are drawn. Before the renderer's
// threads took turns in cairo's text, the bench of the window's preview
// aborted in 3 of 11 runs; this test, run 10 times with these rounds,
// aborted in N of them.
constexpr int ROUNDS = 12;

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
}

}  // namespace
