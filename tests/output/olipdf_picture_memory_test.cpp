// The memory of a page picture: a page drawn in part (the rows a screen
// shows) takes memory for those rows alone, and the rest of its surface
// comes when the page is drawn whole.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "tests/output/olipdf_sample.h"
#include "tests/output/render_check.h"

namespace {

constexpr std::uintptr_t LARGE_PAGE = 2u << 20;

// The small pages of [p, p + size) resident in core.
std::size_t Resident_Pages(const void* p, std::size_t size) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(p) + size;
    std::vector<unsigned char> in_core((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, in_core.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char c : in_core) n += c & 1;
    return n;
}

// At 187 dpi (a size no other picture of this process has) a page is 1546
// x 2187 pixels (21 x 29.7 cm), 6184 bytes a row, some 13.5 MB. Drawn with its first 300
// rows (those and the two below them are painted: 1.9 MB), nothing lies in
// core beyond the large page those rows end in; drawn whole it is there
// whole.
TEST(Picture_Memory, APageDrawnInPartTakesMemoryForItsRowsAlone) {
    const std::string list = Temp_Path("picture_memory.oli");
    FILE* f = std::fopen(list.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Sample_List(f, 8);
    std::fclose(f);
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, &report);
    ASSERT_NE(printout, nullptr);
    constexpr int ROWS = 300;
    Oli_Page_Picture picture;
    picture.copy = false;
    picture.rows = ROWS;
    ASSERT_EQ(Oli_Printout_Picture(printout, 1, 187.0, &picture), OLI_RENDER_OK);
    ASSERT_EQ(picture.width, 1546);
    ASSERT_EQ(picture.height, 2187);
    const std::size_t row_bytes = static_cast<std::size_t>(picture.stride) * sizeof(std::uint32_t);
    const std::size_t size = row_bytes * static_cast<std::size_t>(picture.height);
    const auto start = reinterpret_cast<std::uintptr_t>(picture.data);
    // The memory begins on a large page; the rows drawn end in its first.
    ASSERT_EQ(start % LARGE_PAGE, 0u) << "the picture is not on memory of its own";
    const std::uintptr_t painted_end = start + row_bytes * (ROWS + 2);
    const std::uintptr_t rest = (painted_end + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    ASSERT_LT(rest, start + size);
    EXPECT_EQ(Resident_Pages(reinterpret_cast<const void*>(rest), start + size - rest), 0u)
        << "the rows below those drawn were made present";
    EXPECT_EQ(picture.data[0] & 0xFFFFFF, 0xFFFFFFu);  // painted white

    // Drawn whole: every page of it in core, the bottom row white paper.
    picture.rows = 0;
    ASSERT_EQ(Oli_Printout_Picture(printout, 1, 187.0, &picture), OLI_RENDER_OK);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(Resident_Pages(picture.data, size), (size + page - 1) / page);
    EXPECT_EQ(picture.data[static_cast<std::size_t>(picture.height - 1) * picture.stride] & 0xFFFFFF, 0xFFFFFFu);
    Oli_Printout_Free(printout);
    std::remove(list.c_str());
}

}  // namespace
