// The viewer sheet of output lists run headless with event scripts: the
// first page fills the area at page width with its text where the page puts
// it, paging by keys, buttons and wheel moves the page counter, the zooms,
// closing by Esc and by the close box, and the message that names the PDF
// when nothing can print it.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "kit/screen.h"
#include "kit/state.h"
#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/headless.h"
#include "platform/host.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/tempfile.h"
#include "support/envstart.h"
#include "tests/output/render_check.h"

namespace {

// The status notes given while a test runs (UTF-8).
std::vector<std::string> Notes;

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
        Headless_Set_Watched(0);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        RWBSetCloseFct(nullptr);
        Oli_View_Finish_Pending();
        std::remove(list_.c_str());
        std::remove(Oli_Pdf_Path(list_.c_str()).c_str());
    }
    // Opens the viewer on the list with the script; what it said. A script
    // that closes the viewer may do so before its PDF is written: the work
    // then goes on and is finished here as the program's loop or end would;
    // the PDF is there whenever the result is 0, and never a temporary file
    // of it.
    std::string View(const std::string& script) {
        const std::string pdf = Oli_Pdf_Path(list_.c_str());
        std::remove(pdf.c_str());
        Kit_Script_As_Started("wait 20\n" + script + "wait 20\n");
        std::string said = Kit_Stderr_Of([this] {
            result_ = Quick_OLI_View("W1", list_.c_str());
            Oli_View_Finish_Pending();
        });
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
        // The wheel scrolls as far as the list is laid out: End lays it out
        // whole and Home goes back, so the steps do not race the layout.
        {"key End\nkey Home\nmove 300 300\nwheel -20\nwait 20\n", 2},   // twenty steps of the wheel towards the user
        {"key End\nkey Home\nmove 300 300\nwheel -20\nwait 20\nwheel 20\nwait 20\n", 1},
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

// A page turned to stands GAP rows below the area's top and is taller than
// the area (on 800 x 600 the area has rows 74..581, a page at page width
// 1021 rows); the page before it ends GAP rows higher, at the row above the
// area: none of it shows, so it is not drawn again, and a page kept with
// the rows the area shows is not drawn again either (nor one drawn ahead
// while the PDF is written on a screen someone watches: the page after the
// one shown). So each page is drawn once, in the order the user turns to
// it; on a frame nobody watches no other page is drawn at all.
TEST_F(Viewer, PagingDrawsEachPageOnceAndNeverThePageItLeaves) {
    struct Case {
        const char* script;
        std::vector<int> shown;  // drawn in this order
    };
    const Case cases[] = {
        {"key PgDn\nwait 20\nkey PgDn\n", {1, 2, 3}},
        {"key End\nwait 20\nkey Home\n", {1, 3}},
    };
    for (const bool watched : {true, false}) {
        Headless_Set_Watched(watched);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.script) + (watched ? " (watched)" : " (nobody watches)"));
            View(std::string(c.script) + "wait 20\nkey Esc\n");
            const std::vector<int>& drawn = Oli_Viewer_Last_Timing().pictures;
            std::vector<int> order;
            for (int page : drawn) {
                EXPECT_EQ(std::count(drawn.begin(), drawn.end(), page), 1) << "page " << page;
                if (std::find(c.shown.begin(), c.shown.end(), page) != c.shown.end()) order.push_back(page);
            }
            EXPECT_EQ(order, c.shown);
            if (!watched) {
                EXPECT_EQ(drawn, c.shown);
            }
        }
    }
    Headless_Set_Watched(0);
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

// A PDF font file that cannot be read (the fixed-width faces missing from
// the font directory, the screen's fonts loaded before): the PDF is
// written with a font of the system, and the viewer's message names each
// file that could not be read.
TEST_F(Viewer, AnUnreadablePdfFontIsNamedInTheViewersMessage) {
    const char* env = std::getenv("WT_FONT_DIR");
    const std::string from = env && *env ? env : "/usr/share/fonts/truetype/dejavu";
    const std::string kept = env ? env : "";
    const std::string dir = Temp_Path("ohne_mono");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        ASSERT_EQ(symlink((from + "/" + face).c_str(), (dir + "/" + face).c_str()), 0);
    setenv("WT_FONT_DIR", dir.c_str(), 1);
    Oli_Fonts_Reset();
    const std::string said = View("wait 300\nkey Esc\n");
    if (env) setenv("WT_FONT_DIR", kept.c_str(), 1);
    else unsetenv("WT_FONT_DIR");
    Oli_Fonts_Reset();
    EXPECT_EQ(result_, 0);
    EXPECT_NE(said.find("Die PDF-Datei ist geschrieben, aber nicht in ihrer eigenen Schrift:"_cp), std::string::npos)
        << said;
    EXPECT_NE(said.find("Schriftdatei nicht lesbar: " + dir + "/DejaVuSansMono.ttf"), std::string::npos) << said;
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) std::remove((dir + "/" + face).c_str());
    rmdir(dir.c_str());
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

namespace {

// The list of 1500 short blocks (some 70 pages): page 1 shows long before
// the rest is laid out.
std::string Long_List() {
    std::string blocks;
    for (int i = 0; i < 1500; ++i)
        blocks += "#SHOWTEXT\n Absatz " + std::to_string(i) + " der langen Liste\n zweite Zeile\n#END_OF_TEXT\n";
    return blocks;
}

// The dark pixels of a snapshot in the rectangle: their leftmost and
// rightmost columns ({-1, -1} without any).
std::pair<int, int> Ink_Columns(const Shot& shot, int x1, int y1, int x2, int y2) {
    int left = -1, right = -1;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.Dark(x, y)) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

// The width of a text in the counter's font.
int Counter_Text_Width(const char* text) {
    Pop_RFont(FONT_STANDARD);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

// The viewer says once that page 1 is read (a list still being written may
// go behind the screen then): after it was opened and before page 1 is on
// the screen; a preview that does not ask is shown as before.
TEST_F(Viewer, APreviewHearsOnceThatPageOneIsReadBeforeItIsDrawn) {
    Kit_Write_File(list_, Long_List());
    for (bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "mit Meldung" : "ohne Meldung");
        Oli_Preview preview;
        preview.list = list_;
        preview.pdf = Temp_Path("seite1.pdf.wt~");
        preview.pdf_final = Temp_Path("seite1.pdf");
        std::vector<double> told;
        if (asks) preview.page_one_read = [&] { told.push_back(Wt_Monotonic_Seconds()); };
        int finished = 0;
        preview.finish = [&](bool written, const Oli_Render_Report&) {
            ++finished;
            return written;
        };
        Kit_Script_As_Started("wait 20\nkey PgDn\nwait 20\nkey Esc\nwait 20\n");
        const double opened = Wt_Monotonic_Seconds();
        Kit_Stderr_Of([&] { result_ = Oli_View_Preview("W1", preview, 0); });
        Oli_View_Finish_Pending();
        EXPECT_EQ(finished, 1);
        std::remove(preview.pdf.c_str());
        std::remove(preview.pdf_final.c_str());
        if (!asks) continue;
        ASSERT_EQ(told.size(), 1u);
        EXPECT_GT(told[0], opened);
        EXPECT_LE(told[0], Oli_Viewer_First_Frame_Time());
    }
}

// A key pressed at once is answered before the rest of a long list is laid
// out and its PDF written: when the preview's finish comes, page 2 has been
// shown and its snapshot taken. Until the page count is known the counter
// reads "Seite 2 von ..." and a busy mark stands beside the tools; once it
// is known, "Seite 2 von <pages>" and the mark is gone. No time is measured:
// the order of the events says it.
TEST_F(Viewer, AKeyIsAnsweredBeforeTheRestIsLaidOutAndTheCountShowsOnceKnown) {
    Kit_Write_File(list_, Long_List());
    Oli_Printout* whole = Oli_Printout_Read(list_.c_str(), {}, nullptr);
    ASSERT_NE(whole, nullptr);
    const int pages = Oli_Printout_Pages(whole);
    Oli_Printout_Free(whole);
    ASSERT_GE(pages, 50);
    const std::string during = Temp_Path("viewer_during.png"), after = Temp_Path("viewer_after.png");
    Oli_Preview preview;
    preview.list = list_;
    preview.pdf = Temp_Path("lang.pdf.wt~");
    preview.pdf_final = Temp_Path("lang.pdf");
    int finished = 0, page_at_finish = 0;
    bool shot_at_finish = false;
    preview.finish = [&](bool written, const Oli_Render_Report&) {
        ++finished;
        page_at_finish = Oli_Viewer_Last_Page();
        shot_at_finish = Kit_Exists(during);
        return written;
    };
    // No wait before the key: it waits when the first frame shows. A click
    // on "drucken" finishes the work before it is answered.
    Kit_Script_As_Started("key PgDn\nsnapshot " + during + "\nclick 460 52\nsnapshot " + after + "\n");
    Kit_Stderr_Of([&] { result_ = Oli_View_Preview("W1", preview, 0); });
    EXPECT_EQ(result_, 0);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(page_at_finish, 2);
    EXPECT_TRUE(shot_at_finish);
    Shot one(during), two(after);
    ASSERT_TRUE(one.ok() && two.ok());
    // The counter stands between the page buttons and the zooms, on the
    // tool row; its text is the one expected, whole inside its place.
    const auto counting = Ink_Columns(one, 74, 41, 228, 62);
    const auto counted = Ink_Columns(two, 74, 41, 228, 62);
    ASSERT_GE(counting.first, 0);
    ASSERT_GE(counted.first, 0);
    const std::string known = "Seite 2 von " + std::to_string(pages);
    // The ink is the text's advance less the bearings at both ends; the
    // two texts differ by their advances.
    const int unknown_w = Counter_Text_Width("Seite 2 von ..."), known_w = Counter_Text_Width(known.c_str());
    EXPECT_NEAR(counting.second - counting.first, unknown_w, 5);
    EXPECT_NEAR(counted.second - counted.first, known_w, 5);
    EXPECT_NEAR((counted.second - counted.first) - (counting.second - counting.first), known_w - unknown_w, 2);
    EXPECT_EQ(counting.first, counted.first);
    // The busy mark right of the last tool ("als PDF öffnen" ends left of
    // x 610 here), inside the sheet; gone after.
    const auto busy = Ink_Columns(one, 610, 41, SCREEN_W - 10, 62);
    EXPECT_GE(busy.first, 610);
    EXPECT_LE(busy.second, SCREEN_W - 19);
    EXPECT_EQ(Ink_Columns(two, 610, 41, SCREEN_W - 10, 62).first, -1);
    std::remove(during.c_str());
    std::remove(after.c_str());
    std::remove(preview.pdf_final.c_str());
}

// Page 1 is drawn once, in its place: on a screen tall enough for the
// whole page with its footer (800 x 1200: the page at the area's width less
// both gaps, 722 pixels, is 722 * 29.7 / 21 = 1021 high, from y 86 to 1107
// of an area reaching 1181), the page as it first shows and once the rest
// of a long list is laid out and its PDF written (the page count known)
// are the same pixels, the grey ground round it as well (the scroll bar's
// thumb beside the area shrinks as pages come): the count does not make the
// page drawn again, nor does anything move.
TEST_F(Viewer, PageOneIsDrawnOnceInItsPlace) {
    ASSERT_TRUE(Kit_Start_Screen("800x1200", KIT_RESTART));
    Init_Prop_Sheets();
    Kit_Write_File(list_, Long_List());
    const std::string first = Temp_Path("viewer_first.png"), later = Temp_Path("viewer_later.png");
    Oli_Preview preview;
    preview.list = list_;
    preview.pdf = Temp_Path("einmal.pdf.wt~");
    preview.pdf_final = Temp_Path("einmal.pdf");
    bool later_at_finish = true;
    preview.finish = [&](bool written, const Oli_Render_Report&) {
        later_at_finish = Kit_Exists(later);
        if (written) std::rename(preview.pdf.c_str(), preview.pdf_final.c_str());
        return written;
    };
    Kit_Script_As_Started("snapshot " + first + "\nwait 3000\nsnapshot " + later + "\nkey Esc\n");
    Kit_Stderr_Of([&] { result_ = Oli_View_Preview("W1", preview, 0); });
    EXPECT_EQ(result_, 0);
    EXPECT_FALSE(later_at_finish) << "the set was not finished within the 3 s the script waits";
    Shot one(first), two(later);
    ASSERT_TRUE(one.ok() && two.ok());
    constexpr int X1 = 18, Y1 = 74, X2 = 800 - 37, Y2 = 1200 - 19;  // the area
    constexpr int PAGE_X1 = X1 + GAP, PAGE_Y1 = Y1 + GAP, PAGE_W = 722, PAGE_H = 1021;
    EXPECT_EQ(one.At(PAGE_X1 + 5, PAGE_Y1 + 5), 0xFFFFFFu);
    EXPECT_EQ(one.At(PAGE_X1 + 5, PAGE_Y1 + PAGE_H + 3), 0x808080u);  // below the page
    // The footer's ink stands on the screen (below 27 cm of the 29.7).
    const int footer_y = PAGE_Y1 + PAGE_H * 27 / 30;
    EXPECT_GE(Ink_Columns(one, PAGE_X1, footer_y, PAGE_X1 + PAGE_W - 1, PAGE_Y1 + PAGE_H - 1).first, 0);
    int differing = 0;
    for (int y = Y1; y <= Y2; ++y)
        for (int x = X1; x <= X2; ++x)
            if (one.At(x, y) != two.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    std::remove(first.c_str());
    std::remove(later.c_str());
    std::remove(preview.pdf_final.c_str());
}

// Bild ab right after page 1 of a long list finds page 2 ready on a screen
// someone watches: the viewer draws it ahead right after page 1, laying out
// page 2 alone for it, before the rest of the layout goes on (a slice of
// layout first would lay out pages beyond page 1, and a key in its time
// would wait for it). The key then draws no picture.
TEST_F(Viewer, PageTwoOfALongListIsDrawnAheadBeforeTheLayoutGoesOn) {
    Kit_Write_File(list_, Long_List());
    Headless_Set_Watched(1);
    View("wait 20\nkey PgDn\nwait 20\nkey Esc\n");
    Headless_Set_Watched(0);
    EXPECT_EQ(Oli_Viewer_Last_Page(), 2);
    const Oli_Viewer_Timing& t = Oli_Viewer_Last_Timing();
    ASSERT_EQ(t.laid_out.size(), t.pictures.size());
    ASSERT_GE(t.pictures.size(), 2u);
    EXPECT_EQ(t.pictures[0], 1);
    EXPECT_EQ(t.pictures[1], 2);
    EXPECT_EQ(t.laid_out[1], 2) << "page 2 drawn once the layout had gone on";
    EXPECT_EQ(std::count(t.pictures.begin(), t.pictures.end(), 2), 1);
    // Page 1 shows first: it waits for nothing of page 2.
    ASSERT_EQ(t.picture_at.size(), t.pictures.size());
    EXPECT_LT(t.picture_at[0], t.first_frame);
    EXPECT_GT(t.picture_at[1], t.first_frame) << "page 1 waited for page 2 drawn ahead";
}

// A run without a screen someone watches (headless: the pages drawn for
// snapshots at most) makes no memory ready for one, neither ahead of the
// viewer nor once its page 1 shows, and draws no page ahead: only the pages
// turned to, while the script waits long enough for any work ahead. With a
// screen someone watches, the same viewing makes memory ready and draws
// page 2 ahead (the test's own check that it would see them).
TEST_F(Viewer, ARunWithoutAScreenPreparesNoMemoryForOneAndDrawsNoPageAhead) {
    Kit_Write_File(list_, Long_List());
    struct Case {
        const char* script;
        std::vector<int> drawn;  // nobody watching
    };
    const Case cases[] = {
        {"wait 300\nkey Esc\n", {1}},
        {"wait 20\nkey PgDn\nwait 300\nkey PgDn\nwait 20\nkey Esc\n", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const int before = Oli_View_Preparations();
        Oli_View_Prepare();
        View(c.script);
        EXPECT_EQ(Oli_View_Preparations(), before);
        EXPECT_EQ(Oli_Viewer_Last_Timing().pictures, c.drawn);
    }
    EXPECT_EQ(Oli_Viewer_Last_Page(), 3);
    Headless_Set_Watched(1);
    const int before = Oli_View_Preparations();
    Oli_View_Prepare();
    View(cases[0].script);
    Headless_Set_Watched(0);
    EXPECT_GT(Oli_View_Preparations(), before);
    EXPECT_EQ(Oli_Viewer_Last_Timing().pictures, (std::vector<int>{1, 2}));
}

// The syncs of the hook: on which threads, how many; failing from the
// given count on (0: never).
std::mutex Sync_Mutex;
std::vector<std::thread::id> Sync_Threads;
std::size_t Sync_Fails_From = 0;
int Recording_Sync(int) {
    std::lock_guard<std::mutex> lock(Sync_Mutex);
    Sync_Threads.push_back(std::this_thread::get_id());
    if (Sync_Fails_From > 0 && Sync_Threads.size() >= Sync_Fails_From) {
        errno = EIO;
        return -1;
    }
    return 0;
}

// The end of a preview's PDF holds the screen for none of its file work:
// the PDF's sync and rename and the set's own file work (its place) run on
// the thread that drew the PDF; the screen's thread then only says what
// came of it (the finish, once). A sync that fails there is reported once,
// with its reason, never as a success, and is not tried again; the former
// PDF stays.
TEST_F(Viewer, TheFileWorkOfTheFinishRunsBesideTheScreenAndItsFaultIsSaidOnce) {
    Kit_Write_File(list_, Long_List());
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "Sync scheitert" : "Sync gelingt");
        Oli_Preview preview;
        preview.list = list_;
        preview.pdf = Temp_Path("vorschau.pdf.wt~");
        preview.pdf_final = Temp_Path("vorschau.pdf");
        const std::string former = "%PDF-1.5 die vorige Ausgabe\n";
        Kit_Write_File(preview.pdf_final, former);
        const std::thread::id screen = std::this_thread::get_id();
        struct Call {
            std::thread::id thread;
            bool written;
            int error;
        };
        std::vector<Call> placed, finished;
        preview.place = [&](bool written, const Oli_Render_Report& report) {
            placed.push_back({std::this_thread::get_id(), written, report.error});
            if (written) std::rename(preview.pdf.c_str(), preview.pdf_final.c_str());
        };
        preview.finish = [&](bool written, const Oli_Render_Report& report) {
            finished.push_back({std::this_thread::get_id(), written, report.error});
            return written;
        };
        {
            std::lock_guard<std::mutex> lock(Sync_Mutex);
            Sync_Threads.clear();
            Sync_Fails_From = fails ? 1 : 0;
        }
        Wt_Set_Sync_Hook(Recording_Sync);
        // Paged on until the PDF is in place, then closed.
        std::string script = "wait 20\n";
        for (int i = 0; i < 60; ++i) script += "key PgDn\nwait 20\n";
        Kit_Script_As_Started(script + "key Esc\n");
        // A slow machine may close the viewer before the PDF is done: it
        // is then finished without it (and 0 said for that).
        bool handed_over = false;
        const std::string said = Kit_Stderr_Of([&] {
            result_ = Oli_View_Preview("W1", preview, 0);
            handed_over = Oli_View_Finishing_Pending() != 0;
            Oli_View_Finish_Pending();
        });
        Wt_Set_Sync_Hook(nullptr);
        ASSERT_EQ(placed.size(), 1u) << said;
        ASSERT_EQ(finished.size(), 1u) << said;
        EXPECT_NE(placed[0].thread, screen);
        EXPECT_EQ(finished[0].thread, screen);
        EXPECT_EQ(placed[0].written, !fails);
        EXPECT_EQ(finished[0].written, !fails);
        EXPECT_EQ(result_, fails && !handed_over ? -1 : 0);
        std::vector<std::thread::id> syncs;
        {
            std::lock_guard<std::mutex> lock(Sync_Mutex);
            syncs = Sync_Threads;
        }
        ASSERT_FALSE(syncs.empty());
        for (const std::thread::id& t : syncs) EXPECT_NE(t, screen) << "a sync held the screen's thread";
        if (fails) {
            // The PDF's one sync failed: reported with its reason, not again.
            EXPECT_EQ(syncs.size(), 1u);
            EXPECT_EQ(placed[0].error, EIO);
            EXPECT_EQ(finished[0].error, EIO);
            EXPECT_EQ(Kit_Read_File(preview.pdf_final), former);
            EXPECT_FALSE(Kit_Exists(preview.pdf));
        } else {
            EXPECT_NE(Kit_Read_File(preview.pdf_final), former);
        }
        EXPECT_EQ(Temporaries_Beside(preview.pdf), 0);
        std::remove(preview.pdf_final.c_str());
    }
}

// Closed before its work is done, at once after page 1: while the layout
// runs (a long list) or while the PDF is drawn (a list of one page, laid
// out whole before it shows). Closing ends the viewing, not the writing:
// the work goes on without the viewer and the set is put in place whole
// (the preview finished once, with its PDF written; the
// PDF complete, the former one replaced, no temporary file left), and the
// status line says so when it is closed and when the set is in place. The
// next viewer, or the program's end, finishes it first.
TEST_F(Viewer, ClosedBeforeItsWorkIsDoneTheSetIsStillPutInPlaceWhole) {
    struct Case {
        const char* name;
        bool long_list;
        bool preview;
        bool by_next_viewer;  // else polled as the program's loop does
    };
    const Case cases[] = {
        {"lange Liste, Vorschau", true, true, false},
        {"kurze Liste, Vorschau", false, true, true},
        {"lange Liste, Ansicht", true, false, true},
        {"kurze Liste, Ansicht", false, false, false},
    };
    const std::string short_list = "#SHOWTEXT\n Ergebnis auf einer Seite\n#END_OF_TEXT\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(list_, c.long_list ? Long_List() : short_list);
        Oli_Preview preview;
        preview.list = list_;
        preview.pdf = c.preview ? Temp_Path("vorschau.pdf.wt~") : Oli_Pdf_Path(list_.c_str());
        preview.pdf_final = c.preview ? Temp_Path("vorschau.pdf") : preview.pdf;
        const std::string former = "%PDF-1.5 die vorige Ausgabe\n";
        Kit_Write_File(preview.pdf_final, former);
        int finished = 0;
        // The preview's finish puts its PDF in place as the program's does.
        preview.finish = [&](bool written, const Oli_Render_Report&) {
            ++finished;
            EXPECT_TRUE(written);
            if (preview.pdf != preview.pdf_final) std::rename(preview.pdf.c_str(), preview.pdf_final.c_str());
            return written;
        };
        Notes.clear();
        Host_Services services = Kit_Host_Services();
        services.status_note = [](const char* text) { Notes.push_back(cp437::To_Utf8(text)); };
        Host_Set_Services(services);
        Kit_Script_As_Started("key Esc\nwait 20\nkey PgDn\n");
        Kit_Stderr_Of([&] {
            result_ = c.preview ? Oli_View_Preview("W1", preview, 0) : Quick_OLI_View("W1", list_.c_str());
        });
        EXPECT_EQ(result_, 0);
        EXPECT_EQ(Oli_Viewer_Last_Page(), 1);
        // Closed: the work runs on, nothing is in place yet.
        ASSERT_EQ(Oli_View_Finishing_Pending(), 1);
        EXPECT_EQ(finished, 0);
        ASSERT_EQ(Notes.size(), 1u);
        EXPECT_NE(Notes[0].find("Vorschau geschlossen"), std::string::npos) << Notes[0];
        if (c.by_next_viewer) {
            // The next viewing finishes it first (here a list that cannot be read).
            Kit_Script_As_Started("key Esc\n");
            Kit_Stderr_Of([&] { Quick_OLI_View("W1", Temp_Path("fehlt.oli").c_str()); });
        } else {
            // The key left in the script ends each wait early (the program's
            // loop answers it first): a wait of a minute does not wait for
            // the PDF of the long list (tens of pages, begun just now).
            const auto start = std::chrono::steady_clock::now();
            if (c.long_list) {
                EXPECT_EQ(Oli_View_Poll_Finishing(60000), 1);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
            while (Oli_View_Poll_Finishing(10) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            }
        }
        EXPECT_EQ(Oli_View_Finishing_Pending(), 0);
        EXPECT_EQ(finished, c.preview ? 1 : 0);
        const std::string pdf = Kit_Read_File(preview.pdf_final);
        EXPECT_NE(pdf, former);
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_NE(pdf.find("%%EOF", pdf.size() > 16 ? pdf.size() - 16 : 0), std::string::npos);
        ASSERT_EQ(Notes.size(), 2u);
        EXPECT_NE(Notes[1].find("an ihrem Platz"), std::string::npos) << Notes[1];
        Host_Set_Services(Kit_Host_Services());
        EXPECT_EQ(Temporaries_Beside(preview.pdf_final), 0);
        std::remove(preview.pdf_final.c_str());
    }
}

// The PDF the viewer's worker draws while the user pages is the renderer's
// PDF of the list, page for page (their texts through pdftotext).
TEST_F(Viewer, ThePdfDrawnWhileTheUserPagesIsTheRenderersPdf) {
    if (!Have("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed: no text to compare";
    Kit_Write_File(list_, Long_List());
    const std::string rendered = Temp_Path("renderer.pdf");
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf(list_.c_str(), rendered.c_str(), &report), OLI_RENDER_OK) << report.message;
    // Paged on while the work runs; the end of the script closes it after.
    View("key PgDn\nkey PgDn\nmove 300 300\nwheel -3\nkey PgUp\n");
    ASSERT_EQ(result_, 0);
    const std::string viewed = Pdf_Text(Oli_Pdf_Path(list_.c_str()));
    EXPECT_FALSE(viewed.empty());
    EXPECT_EQ(viewed, Pdf_Text(rendered));
    std::remove(rendered.c_str());
}

}  // namespace
