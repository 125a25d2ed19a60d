// The viewer sheet of output lists run headless with event scripts: the
// first page fills the area at page width with its text where the page puts
// it, paging by keys, buttons and wheel moves the page counter, the zooms,
// closing by Esc and by the close box, and the message that names the PDF
// when nothing can print it.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/files.h"
#include "kit/screen.h"
#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/envstart.h"
#include "tests/output/render_check.h"

namespace {

constexpr int SCREEN_W = 800, SCREEN_H = 600;
// The viewer's page area on this screen (the sheet 8 pixels in from the
// edges, the tool row above the area, the scroll bar right of it).
constexpr int AREA_X1 = 18, AREA_Y1 = 74, AREA_X2 = SCREEN_W - 37, AREA_Y2 = SCREEN_H - 19;
constexpr int GAP = 12;

int Close_Quietly() { return 0; }

// A snapshot read back: RGB by pixel.
struct Shot {
    cairo_surface_t* surface = nullptr;
    explicit Shot(const std::string& png) { surface = cairo_image_surface_create_from_png(png.c_str()); }
    ~Shot() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    unsigned At(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const unsigned*>(data + y * stride)[x] & 0xFFFFFF;
    }
    bool Dark(int x, int y) const {
        unsigned c = At(x, y);
        return (c >> 16) + ((c >> 8) & 255) + (c & 255) < 384;
    }
    // The run of white pixels of a row starting at or after x (start, length).
    std::pair<int, int> White_Run(int y, int x) const {
        while (x < SCREEN_W && At(x, y) != 0xFFFFFF) ++x;
        int start = x;
        while (x < SCREEN_W && At(x, y) == 0xFFFFFF) ++x;
        return {start, x - start};
    }
};

class Viewer : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's start-up: Env_Start_Up, then graphics mode.
        Set_MouseWheel_Activity(0);
        Env_Start_Up();
        ASSERT_TRUE(Kit_Start_Screen("800x600", KIT_RESTART));
        Init_Prop_Sheets();
        RWBSetCloseFct(Close_Quietly);
        list_ = Temp_Path("viewer.oli");
        // Three pages, each opening with its title line.
        std::string text;
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) text += "#NEWPAGE\n";
            text += "#SHOWTEXT\n Seitentitel Nummer " + std::to_string(page) + "\n";
            for (int i = 0; i < 20; ++i) text += " Zeile " + std::to_string(i) + " der Seite\n";
            text += "#END_OF_TEXT\n";
        }
        Kit_Write_File(list_, text);
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        RWBSetCloseFct(nullptr);
        std::remove(list_.c_str());
        std::remove(Oli_Pdf_Path(list_.c_str()).c_str());
    }
    // Opens the viewer on the list with the script; what it said. A script
    // that closes the viewer may do so before its PDF is written: then the
    // result says so and no PDF is there, else the PDF is there; never a
    // temporary file of it.
    std::string View(const std::string& script) {
        const std::string pdf = Oli_Pdf_Path(list_.c_str());
        std::remove(pdf.c_str());
        Kit_Script_As_Started("wait 20\n" + script + "wait 20\n");
        std::string said = Kit_Stderr_Of([this] { result_ = Quick_OLI_View("W1", list_.c_str()); });
        EXPECT_EQ(result_ == 0, Kit_Exists(pdf)) << result_;
        EXPECT_EQ(Temporaries_Beside(pdf), 0) << script;
        return said;
    }
    // Files in the folder of the path whose names begin with its name and
    // go on (its temporary files).
    static int Temporaries_Beside(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        int found = 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
            const std::string n = e.path().filename().string();
            if (n.size() > name.size() && n.compare(0, name.size(), name) == 0) ++found;
        }
        return found;
    }
    std::string list_;
    int result_ = -1;
};

TEST_F(Viewer, FirstPageFillsThePageWidthWithItsTitleWhereThePagePutsIt) {
    std::string png = Temp_Path("viewer_page1.png");
    View("snapshot " + png + "\nkey Esc\n");
    Shot shot(png);
    std::remove(png.c_str());
    ASSERT_TRUE(shot.ok());
    // The page is white from the gap on the left across the area less both
    // gaps; the ground around it is grey.
    auto [left, width] = shot.White_Run(AREA_Y1 + GAP + 10, AREA_X1);
    int room = AREA_X2 - AREA_X1 + 1 - 2 * GAP;
    EXPECT_NEAR(left, AREA_X1 + GAP, 1);
    EXPECT_NEAR(width, room, 2);
    EXPECT_EQ(shot.At(AREA_X1 + 4, AREA_Y1 + 100), 0x808080u);
    EXPECT_EQ(shot.At(left + width / 2, AREA_Y1 + 4), 0x808080u);  // above the page
    EXPECT_EQ(shot.At(left + width / 2, AREA_Y1 + GAP + 5), 0xFFFFFFu);
    // The title: its ink starts at the text area's left edge (2 cm in) on the
    // first line (2 cm down) and is as wide as its 19 characters of 9 points.
    double px_per_pt = room / (21.0 / 2.54 * 72.0);
    int text_left = left + static_cast<int>(2.0 / 2.54 * 72.0 * px_per_pt);
    int top = AREA_Y1 + GAP + static_cast<int>(2.0 / 2.54 * 72.0 * px_per_pt);
    int ink_left = SCREEN_W, ink_right = -1, ink_top = SCREEN_H, ink_bottom = -1;
    for (int y = top - 2; y < top + static_cast<int>(14 * px_per_pt); ++y)
        for (int x = left; x < left + width; ++x)
            if (shot.Dark(x, y)) {
                ink_left = std::min(ink_left, x);
                ink_right = std::max(ink_right, x);
                ink_top = std::min(ink_top, y);
                ink_bottom = std::max(ink_bottom, y);
            }
    ASSERT_GE(ink_right, 0) << "no title on the first line";
    EXPECT_NEAR(ink_left, text_left, 3);
    double title_px = 19 * 9.0 * 0.6021 * px_per_pt;
    EXPECT_NEAR(ink_right - ink_left, title_px, 0.1 * title_px);
    EXPECT_GT(ink_bottom - ink_top, 5);
    EXPECT_EQ(Oli_Viewer_Last_Page(), 1);
}

TEST_F(Viewer, PagingMovesThePageCounter) {
    // Buttons of the tool row on this screen: « and » at the row's start.
    const int row_y = 8 + 32 + 12;
    struct Case {
        const char* script;
        int page;
    };
    const Case cases[] = {
        {"", 1},
        {"key PgDn\n", 2},
        {"key PgDn\nkey PgDn\nkey PgDn\n", 3},  // stays on the last page
        {"key End\n", 3},
        {"key End\nkey PgUp\n", 2},
        {"key End\nkey Home\n", 1},
        {"move 300 300\nwheel -20\nwait 20\n", 2},   // twenty steps of the wheel towards the user
        {"move 300 300\nwheel -20\nwait 20\nwheel 20\nwait 20\n", 1},
    };
    for (const Case& c : cases) {
        View(std::string(c.script) + "wait 20\nkey Esc\n");
        EXPECT_EQ(Oli_Viewer_Last_Page(), c.page) << c.script;
    }
    View("click 58 " + std::to_string(row_y) + "\nwait 20\nclick 58 " + std::to_string(row_y) + "\nwait 20\n");
    EXPECT_EQ(Oli_Viewer_Last_Page(), 3) << "two clicks on the next-page button";
    View("click 58 " + std::to_string(row_y) + "\nwait 20\n");
    EXPECT_EQ(Oli_Viewer_Last_Page(), 2) << "one click on the next-page button";
    View("key End\nclick 29 " + std::to_string(row_y) + "\nwait 20\n");
    EXPECT_EQ(Oli_Viewer_Last_Page(), 2) << "a click on the previous-page button";

    // The counter is drawn anew: its pixels change with the page.
    std::string a = Temp_Path("viewer_counter1.png"), b = Temp_Path("viewer_counter2.png");
    View("snapshot " + a + "\nkey PgDn\nwait 20\nsnapshot " + b + "\n");
    Shot one(a), two(b);
    ASSERT_TRUE(one.ok() && two.ok());
    int differ = 0;
    for (int y = 40; y < 66; ++y)
        for (int x = 60; x < 220; ++x) differ += one.At(x, y) != two.At(x, y);
    EXPECT_GT(differ, 3);
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST_F(Viewer, ZoomsRenderThePageAtTheirSize) {
    // The zoom buttons stand after the counter: "Breite", "Seite", "100 %".
    std::string fit = Temp_Path("viewer_fit.png"), actual = Temp_Path("viewer_actual.png");
    const int row_y = 52;
    // Find the buttons by their faces in a first snapshot.
    std::string first = Temp_Path("viewer_tools.png");
    View("snapshot " + first + "\n");
    Shot tools(first);
    ASSERT_TRUE(tools.ok());
    // Buttons are framed light on the left: collect the x of every edge
    // after the counter.
    std::vector<int> starts;
    for (int x = 220; x < SCREEN_W - 40; ++x)
        if (tools.At(x, row_y) == 0xFFFFFF && tools.At(x - 1, row_y) != 0xFFFFFF) starts.push_back(x);
    ASSERT_GE(starts.size(), 3u);
    View("click " + std::to_string(starts[1] + 12) + " " + std::to_string(row_y) + "\nwait 20\nsnapshot " + fit +
         "\nclick " + std::to_string(starts[2] + 12) + " " + std::to_string(row_y) + "\nwait 20\nsnapshot " +
         actual + "\n");
    Shot whole(fit), true_size(actual);
    ASSERT_TRUE(whole.ok() && true_size.ok());
    // Whole page: its height fits the area and the page is narrower than
    // at page width.
    int mid_y = (AREA_Y1 + AREA_Y2) / 2;
    auto [left, width] = whole.White_Run(mid_y, AREA_X1);
    int x_mid = left + width / 2;
    int top = AREA_Y1, bottom = AREA_Y2;
    while (top < AREA_Y2 && whole.At(x_mid, top) != 0xFFFFFF) ++top;
    while (bottom > AREA_Y1 && whole.At(x_mid, bottom) != 0xFFFFFF) --bottom;
    EXPECT_NEAR((bottom - top + 1) / static_cast<double>(width), 29.7 / 21.0, 0.02);
    EXPECT_LE(bottom - top + 1, AREA_Y2 - AREA_Y1 + 1 - 2 * GAP + 1);
    // 100 %: A4 at 96 dots per inch, wider than the area (scrolled at its left).
    auto [left100, width100] = true_size.White_Run(AREA_Y1 + GAP + 10, AREA_X1);
    EXPECT_EQ(left100, AREA_X1 + GAP);
    EXPECT_GE(width100, AREA_X2 - left100 + 1);  // runs on beyond the area's edge
    std::remove(first.c_str());
    std::remove(fit.c_str());
    std::remove(actual.c_str());
}

TEST_F(Viewer, EscAndTheCloseBoxCloseAndGiveTheScreenBack) {
    pxFgc(BLACK_CI);
    pxRect(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    pxFlsh();
    for (const char* close : {"key Esc\n", "click 778 20\n"}) {
        // The script goes on after the close: had the viewer stayed open,
        // the next-page key would have reached it.
        View(std::string(close) + "wait 20\nkey PgDn\nwait 20\n");
        EXPECT_EQ(Oli_Viewer_Last_Page(), 1) << close;
        EXPECT_EQ(Wt_Palette_Rgb(Wt_Presented_Pixel(400, 300)), 0x000000u) << close;
        EXPECT_EQ(Wt_Palette_Rgb(Wt_Presented_Pixel(20, 20)), 0x000000u) << close;
    }
}

TEST_F(Viewer, PrintWithoutAPrintCommandNamesTheFullPathOfThePdf) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string relative = "viewer_print_" + std::to_string(getpid()) + ".oli";
    Kit_Write_File(relative, "#SHOWTEXT\n Ergebnis\n#END_OF_TEXT\n");
    std::string said = Kit_Stderr_Of([&] { EXPECT_EQ(Quick_OLI_Print("W1", relative.c_str()), 0); });
    std::string full = std::string(cwd) + "/" + Oli_Pdf_Path(relative.c_str());
    EXPECT_NE(said.find("Kein Druckbefehl"), std::string::npos) << said;
    EXPECT_NE(said.find(full), std::string::npos) << said;
    // The viewer's "drucken" says the same.
    std::string viewed = View("click 460 52\nwait 20\nkey Esc\n");
    EXPECT_NE(viewed.find("Kein Druckbefehl"), std::string::npos) << viewed;
    std::remove(relative.c_str());
    std::remove(Oli_Pdf_Path(relative.c_str()).c_str());
}

TEST_F(Viewer, APdfThatCannotBeWrittenIsSaidAndThePagesAreShownAllTheSame) {
    // A folder stands where the PDF would go: the first page shows, a
    // message names the PDF's path, "drucken" says it again, and the
    // result says that no PDF was made.
    const std::string pdf = Oli_Pdf_Path(list_.c_str());
    ASSERT_EQ(mkdir(pdf.c_str(), 0755), 0);
    Kit_Script_As_Started("wait 20\nsnapshot " + Temp_Path("nopdf.png") + "\nclick 460 52\nwait 20\nkey Esc\nwait 20\n");
    std::string said = Kit_Stderr_Of([this] { result_ = Quick_OLI_View("W1", list_.c_str()); });
    EXPECT_EQ(result_, -1);
    const std::string reason = "Die PDF-Datei konnte nicht geschrieben werden:"_cp;
    std::size_t first = said.find(reason);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_NE(said.find(pdf, first), std::string::npos) << said;
    EXPECT_NE(said.find(reason, first + 1), std::string::npos) << "drucken: " << said;
    EXPECT_EQ(Oli_Viewer_Last_Page(), 1);
    Shot shot(Temp_Path("nopdf.png"));
    ASSERT_TRUE(shot.ok());
    // The page is there: white paper in the middle of the page area.
    EXPECT_EQ(shot.At((AREA_X1 + AREA_X2) / 2, AREA_Y1 + 40), 0xFFFFFFu);
    rmdir(pdf.c_str());
    std::remove(Temp_Path("nopdf.png").c_str());
}

TEST(ViewerPages, PagesOfTheViewerAreThoseOfThePdfAtEveryResolution) {
    // Running text long enough for several pages: the line and page breaks
    // of the pictures are those of the PDF, whatever the resolution.
    std::string list = Temp_Path("pages.oli"), pdf = Temp_Path("pages.pdf");
    std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < 300; ++i)
        text += " Absatz " + std::to_string(i) + ": die Tragf\x84higkeit der Beplankung folgt aus dem Verbindungsmittelabstand.\n";
    text += "#END_OF_TEXT\n0x0\n-1\n";
    Kit_Write_File(list, text);
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK) << report.message;
    ASSERT_GE(report.pages, 3);
    Oli_Render_Report read;
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, &read);
    ASSERT_NE(printout, nullptr);
    EXPECT_EQ(Oli_Printout_Pages(printout), report.pages);
    // The lowest ink of the last page's text (above the footer at 27 cm),
    // in cm: the same at every resolution, so the same lines stand there.
    std::vector<double> bottoms;
    for (double dpi : {211.0, 30.0, 57.0, 96.0}) {
        Oli_Page_Picture picture;
        ASSERT_EQ(Oli_Printout_Picture(printout, report.pages, dpi, &picture), OLI_RENDER_OK) << dpi;
        EXPECT_NEAR(picture.width, 21.0 / 2.54 * dpi, 1.0) << dpi;
        EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * picture.height);
        int lowest = -1;
        for (int y = 0; y < static_cast<int>(27.0 / 2.54 * dpi); ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] != 0xFFFFFF) lowest = y;
        ASSERT_GT(lowest, 0) << dpi;
        bottoms.push_back(lowest * 2.54 / dpi);
        EXPECT_NEAR(bottoms.back(), bottoms.front(), 0.15) << dpi;
    }
    Oli_Page_Picture none;
    EXPECT_EQ(Oli_Printout_Picture(printout, report.pages + 1, 96, &none), OLI_RENDER_NO_OUTPUT);
    EXPECT_EQ(Oli_Printout_Picture(printout, 0, 96, &none), OLI_RENDER_NO_OUTPUT);
    Oli_Printout_Free(printout);
    EXPECT_EQ(Oli_Printout_Read("/nonexistent/x.oli", {}, &read), nullptr);
    std::remove(list.c_str());
    std::remove(pdf.c_str());
}

TEST(ViewerPages, FixedWidthTextKeepsItsColumnsAtSmallResolutions) {
    // A row of 96 characters fills the text width of 17 cm exactly; drawn
    // for the screen at a small zoom its ink must still end there (glyph
    // widths rounded to whole pixels would push it on by several
    // millimetres, off the table's rules).
    std::string list = Temp_Path("columns.oli");
    Kit_Write_File(list, "#SHOWTEXT\n " + std::string(96, 'H') + "\n#END_OF_TEXT\n");
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
    ASSERT_NE(printout, nullptr);
    for (double dpi : {40.0, 57.0, 75.0}) {
        Oli_Page_Picture picture;
        ASSERT_EQ(Oli_Printout_Picture(printout, 1, dpi, &picture), OLI_RENDER_OK);
        int right = -1;
        for (int y = 0; y < static_cast<int>(3.0 / 2.54 * dpi); ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] != 0xFFFFFF) right = std::max(right, x);
        EXPECT_NEAR(right * 2.54 / dpi, 19.0, 0.12) << dpi;
    }
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace

namespace {

// A preview of files under names of their own: page 1 is on the screen
// before the PDF is written, the PDF goes to the preview's file once and
// then finish is called once; a PDF that cannot be written reaches finish
// with the file and the system's reason, and nothing claims a PDF.
TEST_F(Viewer, APreviewShowsPageOneFirstThenWritesItsPdfOnceAndFinishes) {
    struct Call {
        bool written;
        double at;
        int error;
        std::string message;
        bool pdf_there;
    };
    for (bool pdf_blocked : {false, true}) {
        SCOPED_TRACE(pdf_blocked ? "PDF blockiert" : "PDF geschrieben");
        std::vector<Call> calls;
        Oli_Preview preview;
        preview.list = list_;
        preview.pdf = Temp_Path("vorschau.pdf.wt~");
        preview.pdf_final = Temp_Path("vorschau.pdf");
        if (pdf_blocked) {
            ASSERT_EQ(mkdir(preview.pdf.c_str(), 0755), 0);
        }
        preview.finish = [&](bool written, const Oli_Render_Report& report) {
            calls.push_back({written, Wt_Monotonic_Seconds(), report.error, report.message,
                             Kit_Exists(preview.pdf) && !pdf_blocked});
            return written;
        };
        Kit_Script_As_Started("wait 20\nclick 460 52\nwait 20\nkey Esc\nwait 20\n");
        const double opened = Wt_Monotonic_Seconds();
        const std::string said = Kit_Stderr_Of([&] { result_ = Oli_View_Preview("W1", preview, 0); });
        ASSERT_EQ(calls.size(), 1u) << said;
        EXPECT_GT(Oli_Viewer_First_Frame_Time(), opened);
        EXPECT_GE(calls[0].at, Oli_Viewer_First_Frame_Time());
        EXPECT_EQ(calls[0].written, !pdf_blocked);
        EXPECT_EQ(result_, pdf_blocked ? -1 : 0);
        if (pdf_blocked) {
            // The directory in the PDF's place: the rename over it is refused.
            EXPECT_EQ(calls[0].error, EISDIR);
            EXPECT_NE(calls[0].message.find(preview.pdf), std::string::npos) << calls[0].message;
            // "drucken" says why there is no PDF: the file and the reason.
            EXPECT_NE(said.find(preview.pdf + ": "), std::string::npos) << said;
            rmdir(preview.pdf.c_str());
        } else {
            EXPECT_TRUE(calls[0].pdf_there);
            // "drucken" prints the final PDF (here: no print command, its path is named).
            EXPECT_NE(said.find("vorschau.pdf"), std::string::npos) << said;
            EXPECT_EQ(said.find("vorschau.pdf.wt~"), std::string::npos) << said;
        }
        std::remove(preview.pdf.c_str());
        std::remove(preview.pdf_final.c_str());
    }
}


TEST_F(Viewer, ALongListShowsItsPageCountAtTheEndAndADamagedOneSaysWhereItIsDamaged) {
    // A list of 1500 short blocks (some 70 pages): the viewer shows page 1
    // before the rest is read; "Ende" then goes to the last page of the
    // whole list. Damaged after its blocks, the list is shown as far as it
    // could be read and the message names the line: 1500 blocks of four
    // lines, so the stray text stands on line 6001.
    std::string blocks;
    for (int i = 0; i < 1500; ++i)
        blocks += "#SHOWTEXT\n Absatz " + std::to_string(i) + " der langen Liste\n zweite Zeile\n#END_OF_TEXT\n";
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "beschaedigt" : "ganz");
        Kit_Write_File(list_, blocks + (damaged ? "Streutext\n" : ""));
        Oli_Printout* whole = Oli_Printout_Read(list_.c_str(), {}, nullptr);
        ASSERT_NE(whole, nullptr);
        const int pages = Oli_Printout_Pages(whole);
        Oli_Printout_Free(whole);
        ASSERT_GE(pages, 50);
        // The script ends without a close: the viewer finishes its work,
        // then the end of the script closes it.
        const std::string said = View("key End\nwait 20\n");
        EXPECT_EQ(Oli_Viewer_Last_Page(), pages);
        const std::size_t fault = said.find("Die Ausgabeliste ist fehlerhaft"_cp);
        if (damaged) {
            EXPECT_NE(fault, std::string::npos) << said;
            EXPECT_NE(said.find("Zeile 6001"), std::string::npos) << said;
        } else {
            EXPECT_EQ(fault, std::string::npos) << said;
        }
        EXPECT_TRUE(Kit_Exists(Oli_Pdf_Path(list_.c_str())));
    }
}

}  // namespace
