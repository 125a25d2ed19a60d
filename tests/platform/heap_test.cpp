// The program's heap and the large mappings of pictures: memory mapped for
// a picture is zeroed, writable, begins on a large page and goes whole with
// munmap of its size; after the heap is prepared, a large block freed is
// the next one of its size (used again, not unmapped and mapped anew).
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/heap.h"

namespace {

constexpr std::uintptr_t LARGE_PAGE = 2u << 20;

// The process's mapped address space in kB (VmSize).
long Mapped_Kb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmSize: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

// True when no page of [p, p + size) is mapped.
bool Unmapped(void* p, std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    unsigned char in_core = 0;
    for (std::size_t at = 0; at < size; at += page)
        if (mincore(static_cast<char*>(p) + at, 1, &in_core) == 0 || errno != ENOMEM) return false;
    return true;
}

TEST(Heap, PictureMemoryIsZeroedAlignedAndGoesWholeWithItsSize) {
    EXPECT_EQ(Wt_Map_Pages(0), nullptr);
    for (std::size_t size : {std::size_t{3 * 4096 + 5}, std::size_t{LARGE_PAGE}, std::size_t{4 * LARGE_PAGE + 123}}) {
        const long before = Mapped_Kb();
        auto* p = static_cast<unsigned char*>(Wt_Map_Pages(size));
        ASSERT_NE(p, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % LARGE_PAGE, 0u) << size;
        std::size_t nonzero = 0;
        for (std::size_t i = 0; i < size; ++i) nonzero += p[i] != 0;
        EXPECT_EQ(nonzero, 0u) << size;
        std::memset(p, 0xA5, size);
        EXPECT_EQ(p[size - 1], 0xA5);
        ASSERT_EQ(munmap(p, size), 0);
        EXPECT_TRUE(Unmapped(p, size)) << size;
        // Nothing of what was mapped to find the large page's boundary is
        // left either.
        EXPECT_EQ(Mapped_Kb(), before) << size;
    }
}

// The pages resident in core of [p, p + size), counted in small pages.
std::size_t Resident_Pages(void* p, std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in_core((size + page - 1) / page);
    if (mincore(p, size, in_core.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char c : in_core) n += c & 1;
    return n;
}

// Of a picture's memory only the first bytes asked for are present at
// once; the rest comes when touched, zeroed as well.
TEST(Heap, OnlyThePartAskedForIsPresentAtOnce) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    {
        // A system without the call that makes pages present (Linux before
        // 5.14) brings every page on first touch: nothing to see here.
        void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        const bool can = madvise(probe, page, 23 /* MADV_POPULATE_WRITE */) == 0;
        munmap(probe, page);
        if (!can) GTEST_SKIP() << "Das System kann Seiten nicht im Voraus bereitstellen (MADV_POPULATE_WRITE)";
    }
    const std::size_t size = 4 * LARGE_PAGE;
    struct Case {
        std::size_t present;
        std::size_t least, most;  // resident small pages
    } cases[] = {
        {0, 0, 0},
        {page, 1, LARGE_PAGE / page},
        {LARGE_PAGE + 1, LARGE_PAGE / page + 1, 2 * LARGE_PAGE / page},
        {size, size / page, size / page},
        {static_cast<std::size_t>(-1), size / page, size / page},
    };
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(Wt_Map_Pages(size, c.present));
        ASSERT_NE(p, nullptr) << c.present;
        const std::size_t resident = Resident_Pages(p, size);
        EXPECT_GE(resident, c.least) << c.present;
        EXPECT_LE(resident, c.most) << c.present;
        EXPECT_EQ(p[size - 1], 0) << c.present;
        ASSERT_EQ(munmap(p, size), 0);
    }
}

// The rest of a picture's memory made present later keeps what was written
// into its first part, and every page of it is then resident: 4 large
// pages are 4 * 2 MB / 4 kB = 2048 small pages.
TEST(Heap, TheRestMadePresentLaterKeepsWhatWasWritten) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    {
        void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        const bool can = madvise(probe, page, 23 /* MADV_POPULATE_WRITE */) == 0;
        munmap(probe, page);
        if (!can) GTEST_SKIP() << "Das System kann Seiten nicht im Voraus bereitstellen (MADV_POPULATE_WRITE)";
    }
    const std::size_t size = 4 * LARGE_PAGE;
    auto* p = static_cast<unsigned char*>(Wt_Map_Pages(size, page));
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5A, page);
    Wt_Make_Pages_Present(p, size);
    EXPECT_EQ(Resident_Pages(p, size), size / page);
    std::size_t kept = 0, zero = 0;
    for (std::size_t i = 0; i < page; ++i) kept += p[i] == 0x5A;
    for (std::size_t i = page; i < size; ++i) zero += p[i] == 0;
    EXPECT_EQ(kept, page);
    EXPECT_EQ(zero, size - page);
    ASSERT_EQ(munmap(p, size), 0);
    Wt_Make_Pages_Present(nullptr, size);  // nothing to do
}

TEST(Heap, ALargeBlockFreedIsUsedAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Der Speicher des Sanitizers ersetzt den Heap des Programms";
#else
    Wt_Prepare_Heap();
    for (std::size_t size : {std::size_t{256} << 10, std::size_t{8} << 20, std::size_t{40} << 20}) {
        const struct mallinfo2 before = mallinfo2();
        void* first = std::malloc(size);
        ASSERT_NE(first, nullptr);
        std::memset(first, 1, size);
        const struct mallinfo2 taken = mallinfo2();
        // From the heap, not a mapping of its own.
        EXPECT_EQ(taken.hblkhd, before.hblkhd) << size;
        std::free(first);
        // The heap keeps it.
        EXPECT_EQ(mallinfo2().arena, taken.arena) << size;
        void* again = std::malloc(size);
        EXPECT_EQ(again, first) << size;
        std::free(again);
    }
#endif
}

}  // namespace
