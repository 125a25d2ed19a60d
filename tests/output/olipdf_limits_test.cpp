// The renderer on values at the limits: whole-number operands of a graphic
// far out of range are refused with their line, lines without an opcode
// number are named by their own line, and the vertical rules of a table
// stand in the blank between the columns, clear of the last digit.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "platform/cp437.h"
#include "tests/output/render_check.h"

namespace {

// A graphic whose line 7 is the line under test between two good lines.
std::string Graphic_With(const std::string& line) {
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 5 5\n" + line + "\n 1 5 0 0 5\n -1\n"
           "#SHOWTEXT\n Danach weiter\n#END_OF_TEXT\n";
}

TEST(OliPdfLimits, WholeNumberOperandsOutOfRangeAreRefusedWithTheirLine) {
    const char* lines[] = {
        " 7 1e308",                   // text style
        " 20 1e308",                  // filling
        " 20 -1e308",
        " 8 -1e308",                  // text attribute
        " 18 1e308 0 0 1 1 2 0",      // point count of an area
        " 38 1e308 0.1 0.1 0",        // dash count
        " 9 1 1 1 1 1e308 \xAEx\xAF",  // alignment
        " 10 1 1 1 1 -5 \xAEx\xAF",
    };
    std::string list = Temp_Path("limits.oli"), png = Temp_Path("limits.png");
    for (const char* line : lines) {
        Kit_Write_File(list, Graphic_With(line));
        Oli_Render_Report report;
        EXPECT_EQ(Oli_Render_Png(list.c_str(), 1, 72, png.c_str(), &report), OLI_RENDER_WARNING) << line;
        EXPECT_EQ(report.line, 7) << line;
        EXPECT_NE(report.message.find("Zeile 7: Grafikbefehl"), std::string::npos) << report.message;
        EXPECT_NE(report.message.find("außerhalb des Bereichs"_cp), std::string::npos) << report.message;
        EXPECT_EQ(report.warnings.size(), 1u) << line;
    }
    // Values inside their range draw without a word.
    for (const char* line : {" 7 5", " 20 64", " 8 6", " 18 3 0 0 1 1 2 0", " 38 2 0.1 0.1 0", " 9 1 1 1 1 202 \xAEx\xAF"}) {
        Kit_Write_File(list, Graphic_With(line));
        Oli_Render_Report report;
        EXPECT_EQ(Oli_Render_Png(list.c_str(), 1, 72, png.c_str(), &report), OLI_RENDER_OK) << line << report.message;
    }
    std::remove(list.c_str());
    std::remove(png.c_str());
}

TEST(OliPdfLimits, LinesWithoutAnOpcodeNumberAreNamedByTheirOwnLine) {
    std::string list = Temp_Path("nocode.oli"), png = Temp_Path("nocode.png");
    // Lines 6, 8 and 9 have no number; 7 and 10 are good lines of the same
    // opcode as a later one, which must not take their numbers.
    Kit_Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n x 1 2\n 1 0 0 1 1\n y\n z 3\n 1 0 0 2 2\n -1\n");
    Oli_Render_Report report;
    EXPECT_EQ(Oli_Render_Png(list.c_str(), 1, 72, png.c_str(), &report), OLI_RENDER_WARNING);
    ASSERT_EQ(report.warnings.size(), 3u);
    EXPECT_EQ(report.warnings[0].rfind("Zeile 6:", 0), 0u) << report.warnings[0];
    EXPECT_EQ(report.warnings[1].rfind("Zeile 8:", 0), 0u) << report.warnings[1];
    EXPECT_EQ(report.warnings[2].rfind("Zeile 9:", 0), 0u) << report.warnings[2];
    std::remove(list.c_str());
    std::remove(png.c_str());
}

TEST(OliPdfLimits, TableRulesStandInTheBlankAfterTheLastDigit) {
    // Columns of 4 and 8 characters, the rules after them at 4 and 12; the
    // numbers end right before each rule position.
    std::string list = Temp_Path("rules.oli"), png = Temp_Path("rules.png");
    Kit_Write_File(list, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 4.000000 12.000000\n   Nr    Wert  Text\n    -      kN\n"
                    "    1  88.888  erste\n   11  18.111  zweite\n#END_OF_TEXT\n");
    const double dpi = 600;
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, dpi, png.c_str(), &report), OLI_RENDER_OK) << report.message;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s), w = cairo_image_surface_get_width(s);
    auto dark = [&](int x, int y) {
        unsigned c = reinterpret_cast<const unsigned*>(data + y * stride)[x] & 0xFFFFFF;
        return (c >> 16) + ((c >> 8) & 255) + (c & 255) < 384;
    };
    // The rules: columns of the text area dark over most of the table's
    // first 3 cm.
    int left = static_cast<int>(2.0 / 2.54 * dpi), top = static_cast<int>(2.0 / 2.54 * dpi);
    int bottom = top + static_cast<int>(1.6 / 2.54 * dpi);
    std::vector<int> rules;
    for (int x = left; x < left + static_cast<int>(4.0 / 2.54 * dpi) && x < w; ++x) {
        int n = 0;
        for (int y = top; y < bottom; ++y) n += dark(x, y);
        if (n > (bottom - top) * 3 / 4 && (rules.empty() || x > rules.back() + 3)) rules.push_back(x);
    }
    ASSERT_EQ(rules.size(), 2u);
    // Each rule has blank paper on both sides within the rows of text (the
    // horizontal rules, which start at the table's left edge, left out).
    double cell = (rules[1] - rules[0]) / 8.0;  // the columns' characters
    int clear = static_cast<int>(0.3 * cell);
    for (int rule : rules) {
        int ink_near = 0;
        for (int y = top; y < bottom; ++y)
            if (!dark(left + 2, y))
            for (int x = rule - clear; x <= rule + clear; ++x)
                if (std::abs(x - rule) > 4) ink_near += dark(x, y);
        EXPECT_EQ(ink_near, 0) << "rule at " << rule;
    }
    // And the first stands between the two blanks after its column: the
    // first column's text ends at cell 4 ("1" of "   1", "r" of "  Nr"),
    // cells 4 and 5 are blank in every row, the next column's text begins
    // at cell 6, so the rule runs at 5 cells, a whole cell clear each side.
    EXPECT_NEAR(rules[0] - left, 5.0 * cell, 0.25 * cell);
    cairo_surface_destroy(s);
    std::remove(list.c_str());
    std::remove(png.c_str());
}

}  // namespace
