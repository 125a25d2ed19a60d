// The sample project run as the program, headless: "Vorschau" opens the
// viewer of the output list in the program's screen with page 1, paging
// moves its counter, and the PDF beside the list carries the three drawings
// once each (on their plot pages).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "main_screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using panel_test::Picture;

// The preview icon on a screen 1280 pixels wide.
const std::string Click_Preview = "move 1039 27\nwait 300\nclick 1039 27\nwait 200\n";

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/preview_viewer_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ + "/exec/Q7-Vndrl");
        fs::create_directory_symlink(std::string(WT_SOURCE_DIR) + "/data", root_ + "/exec/Q7-Vndrl/DATA");
        for (const auto& e : fs::directory_iterator(std::string(WT_SOURCE_DIR) + "/data/bitmaps"))
            if (e.path().extension() == ".bmp") fs::create_symlink(e.path(), root_ + "/exec/" + e.path().filename().string());
        fs::create_directories(root_ + "/data");
        fs::copy(std::string(WT_SOURCE_DIR) + "/data/NAD", root_ + "/data/NAD", fs::copy_options::recursive);
        for (const char* d : {"/temp", "/zozu/NADS", "/projekt"}) fs::create_directories(root_ + d);
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(std::string(WT_SOURCE_DIR) + "/data/sample/" + f, root_ + "/projekt/" + f);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    int Run(const std::string& script) {
        panel_test::Write_Whole(root_ + "/script.txt", script);
        std::vector<std::string> environment = {
            "EXEC=" + root_ + "/exec", "DATA=" + root_ + "/data", "TEMP=" + root_ + "/temp",
            "ZOZU=" + root_ + "/zozu", "WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024",
            "WT_EVENT_SCRIPT=" + root_ + "/script.txt"};
        return panel_test::Run_Program({panel_test::Program_Path(), "W1", "0", "1", "0"}, root_ + "/projekt",
                                       environment, root_ + "/stderr.txt");
    }
    std::string Pdf_Text() const {
        const std::string out = root_ + "/pdf.txt";
        std::vector<std::string> args = {"/usr/bin/pdftotext", "-layout", root_ + "/projekt/W1_01.pdf", out};
        if (panel_test::Run_Program(args, root_, {}, root_ + "/pdftotext.err") != 0) return std::string();
        std::FILE* f = std::fopen(out.c_str(), "rb");
        std::string text;
        if (!f) return text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
        return text;
    }
    std::string root_;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(Preview, ShowsPageOneInTheProgramsScreenAndPagesOn) {
    ASSERT_TRUE(fs::exists(panel_test::Program_Path())) << panel_test::Program_Path();
    const std::string one = root_ + "/seite1.png", two = root_ + "/seite2.png";
    EXPECT_EQ(Run("wait 50\n" + Click_Preview + "snapshot " + one + "\nkey PgDn\nwait 100\nsnapshot " + two +
                  "\nkey Esc\nwait 100\n"),
              1);
    const Picture page(one);
    ASSERT_EQ(page.w, 1280);
    // The page lies white in the viewer's area (which starts 74 pixels down
    // on the grey ground), across its width less the gaps.
    int left = 18;
    while (left < 1280 && page.At(left, 110) != 0xFFFFFF) ++left;
    int right = left;
    while (right < 1280 && page.At(right, 110) == 0xFFFFFF) ++right;
    EXPECT_NEAR(left, 30, 1);
    EXPECT_NEAR(right - left, (1280 - 37 - 18 + 1) - 24, 2);
    EXPECT_EQ(page.At(22, 300), panel_test::Rgb(128, 128, 128));
    // The first heading of page 1 ("Vorbemerkungen", bold) begins at the
    // text area's left edge, 2 cm into the page, within the first 3.5 cm.
    const double px_per_cm = (right - left) / 21.0;
    const int text_left = left + static_cast<int>(2.0 * px_per_cm);
    int ink_left = 1280, ink_right = -1, ink_top = 1024;
    for (int y = 86 + static_cast<int>(1.5 * px_per_cm); y < 86 + static_cast<int>(3.5 * px_per_cm); ++y)
        for (int x = left; x < right; ++x) {
            const std::int64_t c = page.At(x, y);
            if (c >= 0 && ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 300) {
                ink_left = std::min(ink_left, x);
                ink_top = std::min(ink_top, y);
                if (y < ink_top + 10) ink_right = std::max(ink_right, x);
            }
        }
    ASSERT_GE(ink_right, 0) << "no heading on page 1";
    EXPECT_NEAR(ink_left, text_left, 3);
    // "Vorbemerkungen" in bold 13 pt: between 3 and 5 cm wide on paper.
    EXPECT_GT(ink_right - ink_left, 3.0 * px_per_cm);
    EXPECT_LT(ink_right - ink_left, 5.0 * px_per_cm);
    // The counter (left of the zoom buttons) changed with the page.
    const Picture next(two);
    ASSERT_EQ(next.w, 1280);
    int differ = 0;
    for (int y = 40; y < 66; ++y)
        for (int x = 70; x < 230; ++x) differ += page.At(x, y) != next.At(x, y);
    EXPECT_GT(differ, 3);

    // The PDF carries each drawing once: the plot pages, no second copy in
    // the list.
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext fehlt";
    const std::string text = Pdf_Text();
    ASSERT_FALSE(text.empty());
    for (const char* title : {"Ansicht", "Längsschnitt", "Querschnitt M"}) EXPECT_EQ(Count(text, title), 1u) << title;
    EXPECT_EQ(Count(text, "Maßstab 1:"), 0u);
}

}  // namespace
