// A list read step by step, as the viewer reads it to show page 1 first:
// the reader's steps of any size read what the whole read reads (blocks,
// lines written back, faults with their lines); the printout lays out page
// 1 before a long list's end is read, and ends with the pages, the
// pictures, the PDF and the faults of the printout read whole, the
// drawings that plots show on their own pages taken out as from the whole
// list (also when a drawing straddles a step), for the shipped sample too;
// a long list laid out is held once, as parsed.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "output/olireader.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "tests/output/render_check.h"

namespace {

// n small text blocks, blank lines between some (kept as the gaps).
std::string Filler(int n, int first = 0) {
    std::string text;
    for (int i = first; i < first + n; ++i) {
        if (i % 5 == 0) text += "\n";
        text += "#SHOWTEXT\n Absatz " + std::to_string(i) + " der Liste: Annahmen zu Lasten und Baustoffen\n";
        text += " zweite Zeile des Absatzes " + std::to_string(i) + "\n#END_OF_TEXT\n";
    }
    return text;
}

// The list's text written back from a document.
std::string Written_Back(const Oli_Document& document) {
    std::string path = Temp_Path("stepwise_back.oli");
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (!file) return std::string();
    EXPECT_EQ(Oli_Write_Document(file, document), 0);
    std::fclose(file);
    std::string text = Kit_Read_File(path);
    std::remove(path.c_str());
    return text;
}

TEST(StepwiseReader, StepsOfAnySizeReadWhatTheWholeReadReads) {
    // Lines: Filler(n) has 4 lines a block and a blank line before every
    // fifth, so 150 blocks take 600 + 30 = 630 lines; the stray text after
    // them stands on line 631; the block cut short takes lines 631 and 632
    // and misses its end on line 633.
    struct Case {
        const char* what;
        std::string text;
        int code, line, blocks;
    };
    const Case cases[] = {
        {"ganze Liste, CR LF, letzte Zeile ohne Ende", Filler(150) + "#SHOWTEXT\r\n Schluss\r\n#END_OF_TEXT", OLI_READ_OK,
         0, 151},
        {"Text außerhalb eines Blocks", Filler(150) + "Streutext\n" + Filler(3), OLI_READ_STRAY_LINE, 631, 150},
        {"Block ohne Ende", Filler(150) + "#SHOWTEXT\n letzte Zeile\n", OLI_READ_MISSING_END, 633, 150},
    };
    const std::string path = Temp_Path("stepwise.oli");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kit_Write_File(path, c.text);
        FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        Oli_Document whole;
        Oli_Read_Error whole_error;
        EXPECT_EQ(Oli_Read_Document(file, &whole, &whole_error), c.code);
        std::fclose(file);
        EXPECT_EQ(whole_error.line, c.line);
        EXPECT_EQ(static_cast<int>(whole.blocks.size()), c.blocks);
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{0}}) {
            SCOPED_TRACE("Schritt " + std::to_string(step));
            file = std::fopen(path.c_str(), "rb");
            ASSERT_NE(file, nullptr);
            Oli_Document document;
            Oli_Reader* reader = Oli_Reader_Open(file, &document);
            ASSERT_NE(reader, nullptr);
            Oli_Read_Error error;
            int steps = 0;
            bool done = false;
            while (!done && steps < 1000) {
                done = Oli_Reader_Step(reader, step, &error);
                ++steps;
                // Each step reads at most its blocks.
                if (step > 0) {
                    EXPECT_LE(document.blocks.size(), steps * step);
                }
            }
            EXPECT_TRUE(done);
            // Once done, a step reads nothing more.
            EXPECT_TRUE(Oli_Reader_Step(reader, step, &error));
            Oli_Reader_Free(reader);
            std::fclose(file);
            EXPECT_EQ(error.code, whole_error.code);
            EXPECT_EQ(error.line, whole_error.line);
            EXPECT_EQ(error.message, whole_error.message);
            ASSERT_EQ(document.blocks.size(), whole.blocks.size());
            EXPECT_EQ(Written_Back(document), Written_Back(whole));
            // The same steps over the bytes in memory (the list as written).
            Oli_Document from_bytes;
            reader = Oli_Reader_Open_Text(c.text.data(), c.text.size(), &from_bytes);
            ASSERT_NE(reader, nullptr);
            done = false;
            for (steps = 0; !done && steps < 1000; ++steps) done = Oli_Reader_Step(reader, step, &error);
            Oli_Reader_Free(reader);
            EXPECT_EQ(error.code, whole_error.code);
            EXPECT_EQ(error.line, whole_error.line);
            EXPECT_EQ(Written_Back(from_bytes), Written_Back(whole));
        }
    }
    std::remove(path.c_str());
}

// The text handed to the growing text by another thread in pieces of
// random sizes (1 byte to 8 KB, seeded; a pause now and then), then ended.
std::thread Grow(const std::shared_ptr<Oli_Growing_Text>& text, const std::string& bytes, unsigned seed,
                 bool failed) {
    return std::thread([text, bytes, seed, failed] {
        std::mt19937 random(seed);
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t piece = std::min(bytes.size() - at, std::size_t{1} + random() % 8192);
            Oli_Growing_Text_Add(text.get(), bytes.data() + at, piece);
            at += piece;
            if (random() % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        Oli_Growing_Text_End(text.get(), failed);
    });
}

// A list read while another thread writes it reads what the whole read of
// its bytes reads, in steps of every size, wherever the pieces it grows by
// cut its lines (CR LF split, a line longer than a piece): blocks, lines
// written back, faults and their lines; the same for the list cut short
// and garbled at random (seeded) places. A writer that fails ends it as a
// read fault after the blocks read before.
TEST(StepwiseReader, AListReadAsItIsWrittenReadsWhatTheWholeReadReads) {
    std::vector<std::pair<std::string, std::string>> cases = {
        {"ganze Liste, CR LF, letzte Zeile ohne Ende", Filler(900) + "#SHOWTEXT\r\n Schluss\r\n#END_OF_TEXT"},
        {"Text außerhalb eines Blocks", Filler(400) + "Streutext\n" + Filler(3)},
        {"Block ohne Ende", Filler(400) + "#SHOWTEXT\n letzte Zeile\n"},
        {"lange Zeile", Filler(10) + "#SHOWTEXT\n " + std::string(70000, 'y') + "\r\n#END_OF_TEXT\n"},
        {"leer", ""},
    };
    std::mt19937 random(1217);
    const std::string list = Filler(300);
    for (int i = 0; i < 12; ++i) {
        std::string damaged = list.substr(0, random() % list.size());
        for (int k = 0; k < 5 && !damaged.empty(); ++k) damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        cases.push_back({"gekürzt und verfälscht " + std::to_string(i), damaged});
    }
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        Oli_Document whole;
        Oli_Read_Error whole_error;
        Oli_Read_Document_Text(text.data(), text.size(), &whole, &whole_error);
        for (std::size_t step : {std::size_t{1}, std::size_t{16}, std::size_t{256}, std::size_t{0}}) {
            SCOPED_TRACE("Schritt " + std::to_string(step));
            auto growing = Oli_Growing_Text_Make();
            Oli_Document document;
            Oli_Reader* reader = Oli_Reader_Open_Growing(growing, &document);
            ASSERT_NE(reader, nullptr);
            std::thread writer = Grow(growing, text, static_cast<unsigned>(step + text.size()), false);
            Oli_Read_Error error;
            bool done = false;
            for (int steps = 0; !done && steps < 100000; ++steps) done = Oli_Reader_Step(reader, step, &error);
            writer.join();
            Oli_Reader_Free(reader);
            EXPECT_TRUE(done);
            EXPECT_EQ(error.code, whole_error.code);
            EXPECT_EQ(error.line, whole_error.line);
            EXPECT_EQ(error.message, whole_error.message);
            ASSERT_EQ(document.blocks.size(), whole.blocks.size());
            EXPECT_EQ(Written_Back(document), Written_Back(whole));
            std::size_t control_lines = 0;
            EXPECT_TRUE(Oli_Growing_Text_Ended(growing.get(), &control_lines));
            EXPECT_GE(control_lines, whole.blocks.size());
        }
    }
    // The writer failed after 100 whole blocks, and where it stopped inside
    // the 101st (after its control line, inside a line of its text, before
    // its end line): the reader has read what was written and waits for
    // the rest when the failure comes. The 100 blocks are read, then the
    // read fault, never a format fault of the block the failure cut short.
    const std::string part = Filler(100);
    const std::string next = Filler(1, 100).substr(1);  // "#SHOWTEXT\n Absatz 100 ...\n ...\n#END_OF_TEXT\n"
    const std::size_t cuts[] = {0, 10, 22, next.find("zweite"), next.find("#END_OF_TEXT"), next.size() - 3};
    for (const std::size_t cut : cuts) {
        SCOPED_TRACE("Schreiber bricht " + std::to_string(cut) + " Bytes in Block 101 ab");
        for (std::size_t step : {std::size_t{1}, std::size_t{16}, std::size_t{0}}) {
            auto growing = Oli_Growing_Text_Make();
            const std::string written = part + next.substr(0, cut);
            Oli_Growing_Text_Add(growing.get(), written.data(), written.size());
            Oli_Document document;
            Oli_Reader* reader = Oli_Reader_Open_Growing(growing, &document);
            std::thread writer([growing] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                Oli_Growing_Text_End(growing.get(), true);
            });
            Oli_Read_Error error;
            for (int steps = 0; steps < 100000 && !Oli_Reader_Step(reader, step, &error); ++steps) {
            }
            writer.join();
            Oli_Reader_Free(reader);
            EXPECT_EQ(error.code, OLI_READ_FILE);
            EXPECT_EQ(error.message, "Ausgabeliste kann nicht gelesen werden");
            EXPECT_EQ(document.blocks.size(), 100u);
        }
    }
    Oli_Document document;
    EXPECT_EQ(Oli_Reader_Open_Growing(nullptr, &document), nullptr);
    EXPECT_EQ(Oli_Reader_Open_Growing(Oli_Growing_Text_Make(), nullptr), nullptr);
}

// The file is read in pieces of 64 KiB: a line across the end of a piece,
// a CR LF split by it and a line longer than a piece read as in memory.
TEST(StepwiseReader, LinesAcrossTheFilesReadingPiecesReadWhole) {
    constexpr std::size_t PIECE = 64 * 1024;
    const std::string head = Filler(150);
    ASSERT_LT(head.size() + 11, PIECE - 100);
    // "#SHOWTEXT\n " is 11 bytes: the CR of the first long line is the
    // last byte of the first piece, its LF the first of the second.
    const std::string first(PIECE - 1 - head.size() - 11, 'x');
    const std::string longest(3 * PIECE + 17, 'y');
    const std::string text = head + "#SHOWTEXT\n " + first + "\r\n#END_OF_TEXT\n#SHOWTEXT\n " + longest +
                             "\n#END_OF_TEXT\n";
    ASSERT_EQ(text[PIECE - 1], '\r');
    ASSERT_EQ(text[PIECE], '\n');
    const std::string path = Temp_Path("stepwise_pieces.oli");
    Kit_Write_File(path, text);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Oli_Document from_file, from_bytes;
    Oli_Read_Error file_error, bytes_error;
    EXPECT_EQ(Oli_Read_Document(file, &from_file, &file_error), OLI_READ_OK) << file_error.message;
    std::fclose(file);
    EXPECT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &from_bytes, &bytes_error), OLI_READ_OK);
    for (const Oli_Document* d : {&from_file, &from_bytes}) {
        ASSERT_EQ(d->blocks.size(), 152u);
        ASSERT_EQ(d->blocks[150].table->body.size(), 1u);
        EXPECT_EQ(d->blocks[150].table->body[0], first);  // its CR dropped
        ASSERT_EQ(d->blocks[151].table->body.size(), 1u);
        EXPECT_EQ(d->blocks[151].table->body[0], longest);
    }
    std::remove(path.c_str());
}

// A plot of the elevation "Ansicht M 1:25".
std::string Write_Plot(const char* name) {
    std::string path = Temp_Path(name);
    Plot_Reset_State();
    FILE* file = Plot_Create_File(path.c_str());
    EXPECT_NE(file, nullptr);
    if (!file) return path;
    Plot_Open(file, 0, 0, 500, 300, 0.04, 0.0, "Ansicht M 1:%d", 25);
    Plot_Line(0, 0, 500, 300);
    Plot_Text(100, 100, "Rippe");
    EXPECT_EQ(Plot_Close(), PLOT_OK);
    return path;
}

// The elevation in the list as the panel writes it: the room kept for it,
// its heading, a bookmark, then its graphic block.
std::string Drawing(int n) {
    return "#OLI_RESERVESPACECM\n8\n#SHOWPARA\n0x0\n4\n-1\n Ansicht Maßstab 1:25\n#END_OF_TEXT\n0x0\n-1\n"
           "#OLI_SETBOOKMARK\n0 Ansicht "_cp +
           std::to_string(n) + "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 6\n 1 0 0 10 6\n -1\n";
}

bool Same_Picture(const Oli_Page_Picture& a, const Oli_Page_Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The two PDF files hold the same text; then both printouts are freed and
// both files removed.
void Expect_Same_Text_Then_Free(Oli_Printout* open, Oli_Printout* whole, const std::string& pdf_open,
                                const std::string& pdf_whole) {
    if (Have("/usr/bin/pdftotext"))
        EXPECT_EQ(Pdf_Text(pdf_open), Pdf_Text(pdf_whole));
    else
        ADD_FAILURE() << "pdftotext fehlt: der Text der beiden PDF-Dateien ist nicht verglichen";
    Oli_Printout_Free(open);
    Oli_Printout_Free(whole);
    std::remove(pdf_open.c_str());
    std::remove(pdf_whole.c_str());
}

// The printout opened (read step by step) against the printout read whole:
// the same pages, every page's picture, the same PDF text and faults.
void Expect_As_Read_Whole(const std::string& list, const std::vector<std::string>& plots) {
    Oli_Render_Report whole_report, open_report;
    Oli_Printout* whole = Oli_Printout_Read(list.c_str(), plots, &whole_report);
    Oli_Printout* open = Oli_Printout_Open(list.c_str(), plots, &open_report);
    ASSERT_NE(whole, nullptr) << whole_report.message;
    ASSERT_NE(open, nullptr) << open_report.message;
    const int pages = Oli_Printout_Pages(whole);
    Oli_Page_Picture a, b;
    // Page 1 first, as the viewer asks; then the rest, its footers naming
    // the page count (known once laid out to the end).
    ASSERT_EQ(Oli_Printout_Picture(open, 1, 20.0, &a), OLI_RENDER_OK);
    EXPECT_EQ(Oli_Printout_Lay_Out(open, 0), pages);
    EXPECT_TRUE(Oli_Printout_Complete(open));
    for (int page = 1; page <= pages; ++page) {
        ASSERT_EQ(Oli_Printout_Picture(open, page, 20.0, &a), OLI_RENDER_OK) << page;
        ASSERT_EQ(Oli_Printout_Picture(whole, page, 20.0, &b), OLI_RENDER_OK) << page;
        EXPECT_TRUE(Same_Picture(a, b)) << "Seite " << page << " von " << pages;
    }
    const std::string pdf_open = Temp_Path("stepwise_open.pdf"), pdf_whole = Temp_Path("stepwise_whole.pdf");
    Oli_Render_Report by_open, by_whole;
    EXPECT_EQ(Oli_Printout_Pdf(open, pdf_open.c_str(), &by_open),
              Oli_Render_With_Plots_Pdf(list.c_str(), plots, pdf_whole.c_str(), &by_whole));
    EXPECT_EQ(by_open.pages, by_whole.pages);
    EXPECT_EQ(by_open.code, by_whole.code);
    EXPECT_EQ(by_open.line, by_whole.line);
    EXPECT_EQ(by_open.message, by_whole.message);
    Expect_Same_Text_Then_Free(open, whole, pdf_open, pdf_whole);
}

TEST(StepwisePrintout, PlotsTakeOutTheirDrawingsAsFromTheWholeListAlsoAcrossSteps) {
    // Steps of 64, 128, 256 blocks end after blocks 64, 192 and 448: the
    // drawings (four blocks each) start at blocks 62, 190, 300 and 446, so
    // three of them straddle a step. Three plots of the elevation claim the
    // first three; the fourth stays in the list.
    std::string text = Filler(62) + Drawing(1) + Filler(124, 100) + Drawing(2) + Filler(106, 300) + Drawing(3) +
                       Filler(142, 500) + Drawing(4) + Filler(40, 700);
    const std::string list = Temp_Path("stepwise_drawings.oli");
    Kit_Write_File(list, text);
    const std::vector<std::string> plots = {Write_Plot("stepwise01.SPF"), Write_Plot("stepwise02.SPF"),
                                            Write_Plot("stepwise03.SPF")};
    Expect_As_Read_Whole(list, plots);
    if (Have("/usr/bin/pdftotext")) {
        const std::string pdf = Temp_Path("stepwise_drawings.pdf");
        Oli_Printout* open = Oli_Printout_Open(list.c_str(), plots, nullptr);
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(Oli_Printout_Pdf(open, pdf.c_str(), nullptr), OLI_RENDER_OK);
        Oli_Printout_Free(open);
        const std::string pdf_text = Pdf_Text(pdf);
        std::size_t headings = 0;
        for (std::size_t at = pdf_text.find("Ansicht Maßstab 1:25"); at != std::string::npos;
             at = pdf_text.find("Ansicht Maßstab 1:25", at + 1))
            ++headings;
        EXPECT_EQ(headings, 1u);
        std::remove(pdf.c_str());
    }
    std::remove(list.c_str());
    for (const std::string& p : plots) std::remove(p.c_str());
}

TEST(StepwisePrintout, TheSampleWithItsPlotsIsThePrintoutReadWhole) {
    const std::string corpus = std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/";
    Expect_As_Read_Whole(corpus + "liste_darstellen/beispiel.oli",
                         {corpus + "plot_darstellen/beispiel_W101.spf", corpus + "plot_darstellen/beispiel_W103.spf"});
}

// The printout of a list and plots handed over as they were written (the
// preview's set): their files are never opened (the paths name none), and
// pages, pictures, PDF text and faults are those of the same files read,
// for the sample's list with its plots intact, with a plot cut short (its
// fault), and with a plot that is still read from its file.
TEST(StepwisePrintout, TheBytesAsWrittenGiveThePrintoutOfTheirFilesWithoutOpeningThem) {
    const std::string corpus = std::string(WT_SOURCE_DIR) + "/tests/fuzz/corpus/";
    const std::string list = corpus + "liste_darstellen/beispiel.oli";
    const std::string plot1 = corpus + "plot_darstellen/beispiel_W101.spf";
    const std::string plot3 = corpus + "plot_darstellen/beispiel_W103.spf";
    const std::string plot3_bytes = Kit_Read_File(plot3);
    const std::string cut = Temp_Path("stepwise_cut.spf");
    // Cut after a whole line amid its entities: its end "*EOI" is missing.
    Kit_Write_File(cut, plot3_bytes.substr(0, plot3_bytes.rfind('\n', plot3_bytes.size() / 2) + 1));
    struct Case {
        const char* what;
        std::vector<std::string> plots;  // the files
        std::vector<bool> handed;        // which of them are handed over as bytes
        int code;                        // of the faults once laid out
    };
    const Case cases[] = {
        {"Liste und Zeichnungen unversehrt", {plot1, plot3}, {true, true}, OLI_RENDER_OK},
        {"eine Zeichnung abgeschnitten", {plot1, cut}, {true, true}, OLI_READ_MISSING_END},
        {"eine Zeichnung aus ihrer Datei", {plot1, plot3}, {true, false}, OLI_RENDER_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The paths of the handed files lie where no file is.
        std::vector<Oli_Written> written;
        const std::string gone_list = Temp_Path("nicht_da.oli");
        written.push_back({gone_list, std::make_shared<const std::string>(Kit_Read_File(list))});
        std::vector<std::string> paths;
        for (std::size_t k = 0; k < c.plots.size(); ++k) {
            if (!c.handed[k]) {
                paths.push_back(c.plots[k]);
                continue;
            }
            paths.push_back(Temp_Path(("nicht_da_" + std::to_string(k) + ".spf").c_str()));
            written.push_back({paths.back(), std::make_shared<const std::string>(Kit_Read_File(c.plots[k]))});
        }
        for (const Oli_Written& w : written) ASSERT_FALSE(Kit_Exists(w.path)) << w.path;
        Oli_Render_Report open_report, whole_report;
        Oli_Printout* open = Oli_Printout_Open_Written(gone_list.c_str(), paths, written, &open_report);
        // The caller lets its bytes go at once: the printout shares what it
        // reads (the plots too, read on their thread) and lets it go once read.
        std::vector<std::string> handed_paths;
        std::vector<std::weak_ptr<const std::string>> handed;
        for (const Oli_Written& w : written) handed_paths.push_back(w.path), handed.push_back(w.bytes);
        std::vector<Oli_Written>().swap(written);
        Oli_Printout* whole = Oli_Printout_Read(list.c_str(), c.plots, &whole_report);
        ASSERT_NE(open, nullptr) << open_report.message;
        ASSERT_NE(whole, nullptr) << whole_report.message;
        Oli_Page_Picture a, b;
        ASSERT_EQ(Oli_Printout_Picture(open, 1, 20.0, &a), OLI_RENDER_OK);
        const int pages = Oli_Printout_Pages(whole);
        EXPECT_EQ(Oli_Printout_Lay_Out(open, 0), pages);
        for (int page = 1; page <= pages; ++page) {
            ASSERT_EQ(Oli_Printout_Picture(open, page, 20.0, &a), OLI_RENDER_OK) << page;
            ASSERT_EQ(Oli_Printout_Picture(whole, page, 20.0, &b), OLI_RENDER_OK) << page;
            EXPECT_TRUE(Same_Picture(a, b)) << "Seite " << page << " von " << pages;
        }
        Oli_Render_Report faults;
        Oli_Printout_Faults(open, &faults);
        for (std::size_t k = 0; k < handed.size(); ++k) EXPECT_TRUE(handed[k].expired()) << handed_paths[k];
        EXPECT_EQ(faults.code, c.code) << faults.message << " / " << whole_report.message;
        EXPECT_EQ(faults.code, whole_report.code);
        EXPECT_EQ(faults.line, whole_report.line);
        // The plot's fault names the file it was handed under.
        if (c.code != OLI_RENDER_OK) {
            EXPECT_NE(faults.message.find("nicht_da_1.spf"), std::string::npos) << faults.message;
        }
        const std::string pdf_open = Temp_Path("written_open.pdf"), pdf_whole = Temp_Path("written_whole.pdf");
        Oli_Render_Report by_open, by_whole;
        EXPECT_EQ(Oli_Printout_Pdf(open, pdf_open.c_str(), &by_open),
                  Oli_Render_With_Plots_Pdf(list.c_str(), c.plots, pdf_whole.c_str(), &by_whole));
        EXPECT_EQ(by_open.pages, pages);
        EXPECT_EQ(by_open.code, by_whole.code);
        // The same fault, each named after the file it was read as.
        auto after_name = [](const std::string& m) {
            const std::size_t k = m.find(':');
            return k == std::string::npos ? m : m.substr(k);
        };
        EXPECT_EQ(after_name(by_open.message), after_name(by_whole.message));
        Expect_Same_Text_Then_Free(open, whole, pdf_open, pdf_whole);
        for (const std::string& path : handed_paths) EXPECT_FALSE(Kit_Exists(path)) << path;
    }
    std::remove(cut.c_str());
}

TEST(StepwisePrintout, PageOneIsLaidOutBeforeTheEndIsReadWhoseFaultIsFoundAtTheEnd) {
    // 2000 blocks of about a sixth of a page, then a stray line: Filler
    // takes 4 lines a block and a blank line before every fifth, so the
    // stray line is line 4 * 2000 + 400 + 1 = 8401.
    const std::string list = Temp_Path("stepwise_damaged.oli");
    Kit_Write_File(list, Filler(2000) + "Streutext\n");
    Oli_Render_Report report;
    Oli_Printout* open = Oli_Printout_Open(list.c_str(), {}, &report);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(report.code, OLI_RENDER_OK);
    EXPECT_EQ(Oli_Printout_Lay_Out(open, 1), 1);
    Oli_Render_Report so_far;
    Oli_Printout_Faults(open, &so_far);
    EXPECT_EQ(so_far.code, OLI_RENDER_OK) << "the end is read before page 1 is laid out";
    EXPECT_FALSE(Oli_Printout_Complete(open));
    Oli_Printout_Lay_Out(open, 0);
    Oli_Render_Report at_end;
    Oli_Printout_Faults(open, &at_end);
    EXPECT_EQ(at_end.code, OLI_READ_STRAY_LINE);
    EXPECT_EQ(at_end.line, 8401);
    Oli_Printout_Free(open);
    Expect_As_Read_Whole(list, {});
    std::remove(list.c_str());
}


// Page 1 of a list still being written is laid out from what is written:
// the layout needs neither the end nor the writer's next bytes; once the
// writer ended, the printout lays out to the end the pages, pictures and
// PDF of the list read whole, and its room for the blocks is made once
// (at most one move of the blocks read before).
TEST(StepwisePrintout, PageOneOfAListBeingWrittenIsLaidOutBeforeItsEnd) {
    const std::string text = Filler(3000);
    const std::string list = Temp_Path("stepwise_growing.oli");
    Kit_Write_File(list, text);
    const std::size_t head = 40000;  // some 250 blocks, more than page 1 and the look ahead
    auto growing = Oli_Growing_Text_Make();
    Oli_Growing_Text_Add(growing.get(), text.data(), head);
    Oli_Render_Report report;
    Oli_Printout* open = Oli_Printout_Open_Written(list.c_str(), {}, {{list, nullptr, growing}}, &report);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(report.code, OLI_RENDER_OK);
    // (Its footer names the page count once the list is laid out to its end.)
    Oli_Page_Picture first;
    EXPECT_EQ(Oli_Printout_Lay_Out(open, 1), 1);
    EXPECT_EQ(Oli_Printout_Picture(open, 1, 20.0, &first), OLI_RENDER_OK);
    EXPECT_FALSE(Oli_Printout_Complete(open));
    EXPECT_FALSE(Oli_Growing_Text_Ended(growing.get(), nullptr));
    // The rest, as the writer goes on.
    std::thread writer([&] {
        Oli_Growing_Text_Add(growing.get(), text.data() + head, text.size() - head);
        Oli_Growing_Text_End(growing.get(), false);
    });
    const int pages = Oli_Printout_Lay_Out(open, 0);
    writer.join();
    EXPECT_TRUE(Oli_Printout_Complete(open));
    // The vector doubled up to the blocks read before the end (some 300: 9 moves), then got its room once.
    EXPECT_LE(Oli_Printout_Block_Moves(open), 10);
    Oli_Printout* whole = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(pages, Oli_Printout_Pages(whole));
    Oli_Page_Picture a, b;
    for (int page : {1, 2, pages / 2, pages}) {
        ASSERT_EQ(Oli_Printout_Picture(open, page, 20.0, &a), OLI_RENDER_OK) << page;
        ASSERT_EQ(Oli_Printout_Picture(whole, page, 20.0, &b), OLI_RENDER_OK) << page;
        EXPECT_TRUE(Same_Picture(a, b)) << "Seite " << page << " von " << pages;
    }
    const std::string pdf_open = Temp_Path("growing_open.pdf"), pdf_whole = Temp_Path("growing_whole.pdf");
    EXPECT_NE(Oli_Printout_Pdf(open, pdf_open.c_str(), nullptr), OLI_RENDER_NO_OUTPUT);
    EXPECT_NE(Oli_Printout_Pdf(whole, pdf_whole.c_str(), nullptr), OLI_RENDER_NO_OUTPUT);
    Expect_Same_Text_Then_Free(open, whole, pdf_open, pdf_whole);
    std::remove(list.c_str());
}

// The viewer reads a long list in steps between its looks for keys: the
// room for every block is made before the reading, so that no step moves
// the blocks read before it (a copy of all of them while keys wait). 20000
// blocks, one control word each ("#SHOWTEXT" .. "#END_OF_TEXT" count
// twice: 40000 lines, room for 40001 blocks), laid out to the end.
TEST(StepwisePrintout, AStepOfTheReadingNeverMovesTheBlocksReadBefore) {
    const std::string list = Temp_Path("stepwise_room.oli");
    Kit_Write_File(list, Filler(20000));
    Oli_Printout* open = Oli_Printout_Open(list.c_str(), {}, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(Oli_Printout_Lay_Out(open, 1), 1);
    EXPECT_FALSE(Oli_Printout_Complete(open));
    Oli_Printout_Lay_Out(open, 0);
    EXPECT_TRUE(Oli_Printout_Complete(open));
    EXPECT_EQ(Oli_Printout_Block_Moves(open), 0);
    Oli_Printout_Free(open);
    std::remove(list.c_str());
}

// The heap in use (every arena, and the blocks malloc mapped), in bytes.
std::size_t Heap_In_Use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A list of 400 text blocks of 10 lines of 2000 characters: T = 400 x 10 x
// 2001 bytes, 8.0 MB of text lines. Laid out, the printout holds them
// parsed (T and some 60 bytes a line for the strings) beside the room for
// the blocks (801 control lines of some 700 bytes, 0.6 MB) and the
// tables' facts (a byte a character column, 0.8 MB): about 1.2 T. Held
// also as the lines read (to write the list back) it would be 2.2 T and
// more.
// The heap a printout of the list's bytes as written holds once laid out
// to its end (the bytes themselves are the caller's and not counted).
double Held_Once_Laid_Out(const std::string& text, const char* name) {
    const std::string path = Temp_Path(name);  // never made: read from the bytes
    const std::vector<Oli_Written> written = {{path, std::make_shared<const std::string>(text)}};
    const std::size_t before = Heap_In_Use();
    Oli_Printout* printout = Oli_Printout_Open_Written(path.c_str(), {}, written, nullptr);
    EXPECT_NE(printout, nullptr);
    Oli_Printout_Lay_Out(printout, 0);
    EXPECT_TRUE(Oli_Printout_Complete(printout));
    const double held = static_cast<double>(Heap_In_Use()) - static_cast<double>(before);
    Oli_Printout_Free(printout);
    return held;
}

TEST(StepwisePrintout, ALongListLaidOutHoldsItsTextOnceAsParsed) {
    std::string text;
    const std::string line = " " + std::string(2000, 'x') + "\n";
    for (int block = 0; block < 400; ++block) {
        text += "#SHOWTEXT\n";
        for (int i = 0; i < 10; ++i) text += line;
        text += "#END_OF_TEXT\n";
    }
    const double lines_bytes = 400.0 * 10 * line.size();
    const double held = Held_Once_Laid_Out(text, "stepwise_memory.oli");
    EXPECT_LT(held, 1.5 * lines_bytes) << "held " << held / 1e6 << " MB for " << lines_bytes / 1e6 << " MB of lines";
}

// A long list laid out keeps every block it read; most blocks of a list
// (flag words, layout records, paragraphs) have no table and no graphic,
// and such a block costs the record of its kind (some 200 bytes, pointers
// in place of a table and a graphic) and its control line, not the 500
// bytes a table and a graphic held inside it would add: 20,000 of them
// hold at most 400 bytes each.
TEST(StepwisePrintout, ALongListLaidOutHoldsLittlePerBlockWithoutTableOrGraphic) {
    const int blocks = 20000;
    std::string text;
    for (int block = 0; block < blocks / 2; ++block) text += "#SETFLAGS\n0x0\n#OLI_STOREYPOSITION\n1\n";
    const double per_block = Held_Once_Laid_Out(text, "stepwise_blocks.oli") / blocks;
    EXPECT_LE(per_block, 400.0) << per_block << " bytes a block";
}

TEST(StepwisePrintout, APictureOfTheTopRowsHasThoseRowsOfTheWholePage) {
    // The viewer draws of page 1 only the rows it shows; those rows are
    // the whole page's, for a cut through text, a table and a drawing.
    const std::string list = Temp_Path("stepwise_rows.oli");
    Kit_Write_File(list, Filler(40) + Drawing(1) + Filler(40, 100));
    Oli_Printout* printout = Oli_Printout_Open(list.c_str(), {}, nullptr);
    ASSERT_NE(printout, nullptr);
    Oli_Page_Picture whole, top;
    top.copy = false;
    for (int page : {1, 2}) {
        ASSERT_EQ(Oli_Printout_Picture(printout, page, 72.0, &whole), OLI_RENDER_OK);
        for (int rows : {1, 300, 841}) {
            top.rows = rows;
            ASSERT_EQ(Oli_Printout_Picture(printout, page, 72.0, &top), OLI_RENDER_OK);
            ASSERT_EQ(top.width, whole.width);
            bool same = true;
            for (int y = 0; y < std::min(rows, top.height) && same; ++y)
                for (int x = 0; x < top.width && same; ++x)
                    same = (top.data[static_cast<std::size_t>(y) * top.stride + x] & 0xFFFFFF) ==
                           whole.pixels[static_cast<std::size_t>(y) * whole.width + x];
            EXPECT_TRUE(same) << "Seite " << page << ", " << rows << " Zeilen";
        }
    }
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace
