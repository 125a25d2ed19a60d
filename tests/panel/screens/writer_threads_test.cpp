// The output list's writer and the printout's reader, layout and renderer
// on two threads at once, and the main sheet's analysis and utilisation
// page beside a printout whose PDF a worker writes (as a viewer closed
// early hands it over). Each side's result is compared with the same work
// done alone: nothing of the other thread may reach it. Under
// ThreadSanitizer (scripts/test.sh) every state the two sides share
// without a lock is reported.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "forms/areas/area.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "output/olipdf.h"
#include "panel/analysis.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/utilisation_page.h"
#include "support/atomfile.h"
#include "platform/propsheet.h"
#include "tests/panel/full_design_table.h"
#include "tests/panel/test_run.h"

namespace {

// The sample panel with every drawing chosen and a full design table: every
// group and combination used, loads rising with the combination's number
// (the table of the preview's benchmark, 6 x 40 combinations).
void Sample_With_Full_Design_Table() {
    Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    Read_Data_File(Test_Run());
    Panel_Record& panel = Panel_Data;
    panel.print_settings.print_options =
        (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    Fill_Full_Design_Table(panel, {0, 1, 2, 3, 4, 6});
}

// A staged preview's files and bytes; its staged files are removed (the
// set is abandoned without a message, as the benchmark abandons it).
struct Staged {
    int code = -1;
    std::string list;
    std::vector<std::string> plots;
    std::vector<Oli_Written> written;
};
Staged Stage_Once() {
    Oli_Preview preview;
    Staged s;
    s.code = Stage_Output_Preview(Test_Run(), &preview);
    s.list = preview.list;
    s.plots = preview.plots;
    s.written = preview.written;
    std::error_code ec;
    std::filesystem::remove(preview.list, ec);
    for (const std::string& plot : preview.plots) std::filesystem::remove(plot, ec);
    return s;
}

// The bytes written, file after file in the order written.
std::string Bytes_Of(const Staged& s) {
    std::string out;
    for (const Oli_Written& w : s.written) out += (w.bytes ? *w.bytes : std::string("(keine)")) + "\n----\n";
    return out;
}

// Where two texts part: the offset and some bytes of each from a little
// before it; "" when they are the same.
std::string First_Difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "byte " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ":\n[" + a.substr(from, 120) + "]\n[" + b.substr(from, 120) + "]";
}

// A PDF's bytes with the time of its making (its creation date) blanked:
// the only bytes two makings of the same printout may differ in.
std::string Timeless(std::string pdf) {
    const std::string key = "/CreationDate (D:";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
        for (std::size_t i = at + key.size(); i < pdf.size() && pdf[i] != ')'; ++i) pdf[i] = '0';
    return pdf;
}

// The printout of a staged set read from its bytes, laid out as the viewer
// lays it out (page 1 first, then the rest) and its PDF written into pdf.
// The PDF's bytes, "" when it failed (the reason in *fault).
std::string Printout_Pdf(const Staged& s, const std::string& pdf, std::string* fault) {
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Open_Written(s.list.c_str(), s.plots, s.written, &report);
    if (!printout) {
        *fault = "not opened: " + report.message;
        return "";
    }
    Oli_Printout_Lay_Out(printout, 1);
    Oli_Printout_Lay_Out(printout, 0);
    const int code = Oli_Printout_Pdf(printout, pdf.c_str(), &report);
    Oli_Printout_Free(printout);
    if (code == OLI_RENDER_NO_OUTPUT) {
        *fault = "no PDF: " + report.message;
        return "";
    }
    return Timeless(Kit_Read_File(pdf));
}

// The main sheet's utilisation page: its texts in the order drawn.
std::vector<std::string> Utilisation_Texts(int area) {
    Draw_Utilisation_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::vector<std::string> out;
    for (const Area_Item* it = Area_Get(area)->first; it; it = it->next)
        if (it->kind == AREA_TEXT && it->text) out.push_back(it->text);
    return out;
}

// The check lists name the same checks with the same utilisations, to the
// last bit.
bool Same_Checks(const Check_List& a, const Check_List& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i)
        if (std::strcmp(a.names[i], b.names[i]) != 0 ||
            std::memcmp(&a.utilisations[i], &b.utilisations[i], sizeof(double)) != 0)
            return false;
    return true;
}

class Writer_Threads : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        area_ = Open_Page_Sheet();
        ASSERT_GE(area_, 0);
        Sample_With_Full_Design_Table();
    }
    // The list staged alone and the PDF of its printout made alone.
    void List_And_Pdf_Alone(std::string* list, std::string* pdf) {
        const Staged alone = Stage_Once();
        ASSERT_EQ(alone.code, 0);
        for (const Oli_Written& w : alone.written)
            if (w.path == alone.list && w.bytes) *list = *w.bytes;
        ASSERT_NE(*list, "");
        std::string fault;
        *pdf = Printout_Pdf(alone, In_Project("allein.pdf"), &fault);
        ASSERT_NE(*pdf, "") << fault;
    }
    int area_ = -1;
};

// One thread stages the list and plot files of the full design table while
// another reads, lays out and writes the PDF of a list written before;
// the writer goes on until the reader is done (at least twice). Every
// staging writes the bytes the writer wrote alone, and the reader's PDF is
// the one it wrote alone.
TEST_F(Writer_Threads, TheListIsWrittenWhileAnotherListIsReadAndRendered) {
    const Staged alone = Stage_Once();
    ASSERT_EQ(alone.code, 0);
    ASSERT_FALSE(alone.written.empty());
    ASSERT_EQ(alone.plots.size(), 3u);
    std::string fault;
    const std::string pdf_alone = Printout_Pdf(alone, In_Project("allein.pdf"), &fault);
    ASSERT_NE(pdf_alone, "") << fault;

    std::atomic<bool> read{false};
    std::string pdf_beside, fault_beside;
    std::thread reader([&] {
        pdf_beside = Printout_Pdf(alone, In_Project("daneben.pdf"), &fault_beside);
        read = true;
    });
    // Each staging compared at once (a set is some megabytes).
    const std::string bytes_alone = Bytes_Of(alone);
    int stagings = 0, failed = 0;
    std::string first_difference;
    while (!read || stagings < 2) {
        const Staged beside = Stage_Once();
        const std::string difference = beside.code != 0 ? "code " + std::to_string(beside.code)
                                                        : First_Difference(Bytes_Of(beside), bytes_alone);
        if (!difference.empty() && failed++ == 0) first_difference = "staging " + std::to_string(stagings) + ": " + difference;
        ++stagings;
    }
    reader.join();

    EXPECT_EQ(fault_beside, "");
    EXPECT_EQ(First_Difference(pdf_beside, pdf_alone), "") << "the PDF differs from the one rendered alone";
    EXPECT_EQ(failed, 0) << "of " << stagings << " stagings; the first: " << first_difference;
}

// A printout's PDF written on a worker and its set put in place there (as
// the viewer's hand-over does: begun on the main thread, drawn, ended and
// placed on the worker, told on the main thread) while the main thread
// analyses the panel anew and draws the utilisation page, again and again
// until the worker is done: every analysis and page says what it says
// alone, and the list and PDF put in place are those written alone.
TEST_F(Writer_Threads, TheSheetAnalysesAndFormatsWhileAWorkerWritesThePdf) {
    std::string list_alone, pdf_alone;
    ASSERT_NO_FATAL_FAILURE(List_And_Pdf_Alone(&list_alone, &pdf_alone));
    ASSERT_EQ(Analyse_Panel(Test_Run()), 0);
    const Check_List checks_alone = Panel_Data.check_list;
    const std::vector<std::string> texts_alone = Utilisation_Texts(area_);
    ASSERT_GT(texts_alone.size(), 7u);

    Oli_Preview preview;
    ASSERT_EQ(Stage_Output_Preview(Test_Run(), &preview), 0);
    ASSERT_TRUE(preview.place && preview.finish);
    Oli_Render_Report report;
    Oli_Printout* printout =
        Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, &report);
    ASSERT_NE(printout, nullptr) << report.message;
    Oli_Printout_Lay_Out(printout, 1);
    Oli_Printout_Lay_Out(printout, 0);
    Oli_Pdf_Job* job = Oli_Printout_Pdf_Begin(printout, preview.pdf.c_str(), &report);
    ASSERT_NE(job, nullptr) << report.message;
    std::atomic<bool> done{false};
    bool pdf_ok = false;
    Oli_Render_Report written;
    std::thread worker([&] {
        Oli_Pdf_Job_Draw(job, nullptr);
        pdf_ok = Oli_Pdf_Job_End(job, true, &written) != OLI_RENDER_NO_OUTPUT;
        preview.place(pdf_ok, written);
        done = true;
    });
    int rounds = 0;
    while (!done || rounds < 2) {
        EXPECT_EQ(Analyse_Panel(Test_Run()), 0) << rounds;
        EXPECT_TRUE(Same_Checks(Panel_Data.check_list, checks_alone)) << rounds;
        EXPECT_TRUE(Utilisation_Texts(area_) == texts_alone) << "utilisation page " << rounds;
        ++rounds;
    }
    worker.join();
    EXPECT_TRUE(pdf_ok) << written.message;
    bool in_place = false;
    EXPECT_EQ(Kit_Stderr_Of([&] { in_place = preview.finish(pdf_ok, written); }), "");
    EXPECT_TRUE(in_place);
    Oli_Printout_Free(printout);
    EXPECT_EQ(First_Difference(Kit_Read_File("W1_03.oli"), list_alone), "") << "the list put in place";
    EXPECT_EQ(First_Difference(Timeless(Kit_Read_File("W1_03.pdf")), pdf_alone), "") << "the PDF put in place";
}

// The preview in a watched window: the list written on a thread of its
// own while this thread, as the viewer, reads it as it grows, lays out and
// draws page 1, the rest, and writes the PDF; then the set put in place.
// The list and PDF in place are those of the set staged whole and its
// printout made alone.
TEST_F(Writer_Threads, TheListIsReadLaidOutAndRenderedWhileItIsWritten) {
    std::string list_alone, pdf_alone;
    ASSERT_NO_FATAL_FAILURE(List_And_Pdf_Alone(&list_alone, &pdf_alone));

    Oli_Preview preview;
    ASSERT_EQ(Stream_Output_Preview(Test_Run(), &preview), 0);
    ASSERT_EQ(preview.plots.size(), 3u);
    Oli_Render_Report report;
    Oli_Printout* printout =
        Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, &report);
    preview.written.clear();
    ASSERT_NE(printout, nullptr) << report.message;
    Oli_Page_Picture page;
    EXPECT_EQ(Oli_Printout_Picture(printout, 1, 30.0, &page), OLI_RENDER_OK);
    Oli_Printout_Lay_Out(printout, 0);
    const bool pdf_ok = Oli_Printout_Pdf(printout, preview.pdf.c_str(), &report) != OLI_RENDER_NO_OUTPUT;
    Oli_Printout_Free(printout);
    EXPECT_TRUE(pdf_ok) << report.message;
    bool in_place = false;
    EXPECT_EQ(Kit_Stderr_Of([&] { in_place = preview.finish(pdf_ok, report); }), "");
    Output_Preview_Written();
    EXPECT_TRUE(in_place);
    EXPECT_EQ(First_Difference(Kit_Read_File("W1_03.oli"), list_alone), "") << "the list put in place";
    EXPECT_EQ(First_Difference(Timeless(Kit_Read_File("W1_03.pdf")), pdf_alone), "") << "the PDF put in place";
}

// The reason of a fault that has no text of its own, formed on both
// threads at once (the worker's PDF that cannot be put in place, the main
// sheet's save that fails): each thread reads the reason of its own error
// number, whatever the other one forms meanwhile.
TEST_F(Writer_Threads, EachThreadReadsTheReasonOfItsOwnError) {
    const auto reasons = [](int first, int* wrong) {
        for (int i = 0; i < 20000; ++i) {
            const int error = first + i % 50;
            const std::string expected = "Systemfehler Nr. " + std::to_string(error);
            if (expected != Atomic_Error_Text(error)) ++*wrong;
        }
    };
    int wrong_worker = 0, wrong_main = 0;
    std::thread worker(reasons, 1000, &wrong_worker);
    reasons(2000, &wrong_main);
    worker.join();
    EXPECT_EQ(wrong_worker, 0);
    EXPECT_EQ(wrong_main, 0);
}

}  // namespace
