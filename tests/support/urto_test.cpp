// Allocation layer: live counter, extra bytes, matrix blocks, out of memory.
#include "support/urto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class AllocTest : public ::testing::Test {
protected:
    void SetUp() override { Alloc_Set_Extra(0); }
    void TearDown() override { Alloc_Set_Extra(0); }
};

TEST_F(AllocTest, SizeZeroGivesNullAndKeepsOldBlockCounted) {
    int before = Alloc_Get_Count();
    EXPECT_EQ(Alloc_Or_Exit(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);

    char* p = static_cast<char*>(Alloc_Or_Exit(nullptr, 8, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    std::strcpy(p, "Rippe");
    EXPECT_EQ(Alloc_Or_Exit(p, 0, 0), nullptr);
    // The old block is still alive (ASan would see a use after free) and counted.
    EXPECT_STREQ(p, "Rippe");
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    Alloc_Free(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);
}

TEST_F(AllocTest, ResizeKeepsCountAndZeroFillsWholeBlockWithExtraBytes) {
    int before = Alloc_Get_Count();
    EXPECT_EQ(Alloc_Set_Extra(-5), 0);
    EXPECT_EQ(Alloc_Set_Extra(16), 16);
    unsigned char* p = static_cast<unsigned char*>(Alloc_Calloc(8));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(p[i], 0) << i;  // 8 asked + 16 extra
    std::memset(p, 0xAB, 24);
    p = static_cast<unsigned char*>(Alloc_Or_Exit(p, 100, 1));
    for (int i = 0; i < 116; ++i) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    p = static_cast<unsigned char*>(Alloc_Or_Exit(p, 4, 0));
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    Alloc_Free(&p);
    EXPECT_EQ(Alloc_Get_Count(), before);

    // Extra bytes alone make a block even for size 0.
    void* q = Alloc_Or_Exit(nullptr, 0, 1);
    EXPECT_NE(q, nullptr);
    Alloc_Free(&q);
    EXPECT_EQ(Alloc_Get_Count(), before);
}

TEST_F(AllocTest, MatrixIsOneBlockWithRowTableBeforeTheValues) {
    int before = Alloc_Get_Count();
    double** m = Alloc_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    double* first = reinterpret_cast<double*>(reinterpret_cast<char*>(m) + 3 * sizeof(double*));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m[i], first + 2 * i) << i;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) m[i][j] = 10 * i + j;
    EXPECT_EQ(first[5], 21.0);

    // Growing far enough to move the block: every row pointer follows.
    m = Alloc_Matrix(m, 300, 200);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    first = reinterpret_cast<double*>(reinterpret_cast<char*>(m) + 300 * sizeof(double*));
    for (int i = 0; i < 300; ++i) ASSERT_EQ(m[i], first + 200 * i) << i;
    m[299][199] = 1.5;  // last cell lies inside the block
    EXPECT_EQ(first[300 * 200 - 1], 1.5);

    Alloc_Free(&m);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);
}

TEST_F(AllocTest, MatrixWithoutRowsOrColumnsIsNull) {
    int before = Alloc_Get_Count();
    const int dims[][2] = {{0, 2}, {3, 0}, {-1, 2}, {3, -4}};
    for (const auto& d : dims) EXPECT_EQ(Alloc_Matrix(nullptr, d[0], d[1]), nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before);
}

TEST_F(AllocTest, DupDoublesCopiesAndReleasesForEmptyCopies) {
    int before = Alloc_Get_Count();
    const double src[] = {1.5, -2.0, 3.25};
    double* dst = nullptr;
    EXPECT_EQ(Alloc_Dup_Doubles(3, &dst, src), dst);
    ASSERT_NE(dst, nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], src[i]);
    Alloc_Dup_Doubles(2, &dst, src + 1);  // shrink: no new block
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    EXPECT_EQ(dst[0], -2.0);
    EXPECT_EQ(dst[1], 3.25);
    for (int n : {0, -3}) {
        EXPECT_EQ(Alloc_Dup_Doubles(n, &dst, src), nullptr);
        EXPECT_EQ(dst, nullptr);
        EXPECT_EQ(Alloc_Get_Count(), before);  // nothing leaks
    }
    EXPECT_EQ(Alloc_Dup_Doubles(3, nullptr, src), nullptr);
}

TEST_F(AllocTest, StrdupIsCountedWithoutExtraBytesAndFreeLeavesNullAlone) {
    int before = Alloc_Get_Count();
    Alloc_Set_Extra(100);
    char* s = Alloc_Strdup("Schwelle");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "Schwelle");
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    EXPECT_EQ(Alloc_Strdup(nullptr), nullptr);
    EXPECT_EQ(Alloc_Get_Count(), before + 1);
    Alloc_Free(&s);
    Alloc_Free(&s);  // already NULL: nothing happens
    Alloc_Free(static_cast<void**>(nullptr));
    EXPECT_EQ(Alloc_Get_Count(), before);

    Alloc_Reset_Count();
    EXPECT_EQ(Alloc_Get_Count(), 0);
}

TEST(MemShims, TaggedCallsWorkAndNeverReturnFreedBlocks) {
    char* p = static_cast<char*>(Mem_Malloc("test", 1, "p", 4));
    ASSERT_NE(p, nullptr);
    std::strcpy(p, "abc");
    p = static_cast<char*>(Mem_Realloc("test", 2, "p", p, 0));
    ASSERT_NE(p, nullptr);  // a live block, not a freed one
    Mem_Free("test", 3, "p", p);
    unsigned char* z = static_cast<unsigned char*>(Mem_Calloc("test", 4, "z", 5, 4));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(z[i], 0);
    Mem_Free("test", 5, "z", z);
    EXPECT_EQ(Mem_Strdup("test", 6, "s", nullptr), nullptr);
    char* s = Mem_Strdup("test", 7, "s", "Holz");
    EXPECT_STREQ(s, "Holz");
    Mem_Free("test", 8, "s", s);
    Mem_Free("test", 9, "n", nullptr);
    EXPECT_EQ(Mem_Check_Heap(), 1);
}

// The message lines as the console shows them.
constexpr const char* No_Memory = "Speicher nicht ausreichend!";

TEST(AllocDeathTest, NullPointerEndsWithMessageAndStatusZero) {
    EXPECT_EXIT(Alloc_Exit_If_Null(nullptr), ::testing::ExitedWithCode(0), No_Memory);
    int x = 0;
    Alloc_Exit_If_Null(&x);  // a valid pointer goes on
}

TEST(AllocDeathTest, AbortShowsThreeLinesAndEndsWithStatusZero) {
    EXPECT_EXIT(Abort_Out_Of_Memory(), ::testing::ExitedWithCode(0),
                "Die Aktion erfordert eine Speicherkapazität, die\n"
                "vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                "wird. Die Sitzung muß leider abgebrochen werden.");
}

TEST(AllocDeathTest, AllocationThatCannotSucceedEndsWithMessage) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator must hand back NULL instead of reporting:
    // the death test runs in a fresh process that reads these options.
    const char* old = std::getenv("ASAN_OPTIONS");
    std::string saved = old ? old : "";
    std::string style = GTEST_FLAG_GET(death_test_style);
    std::string options = "allocator_may_return_null=1";
    if (old) options = saved + ":" + options;
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    EXPECT_EXIT(Alloc_Or_Exit(nullptr, SIZE_MAX / 2, 0), ::testing::ExitedWithCode(0), No_Memory);
    EXPECT_EXIT(Alloc_Matrix(nullptr, 1 << 30, 1 << 30), ::testing::ExitedWithCode(0), No_Memory);
    Alloc_Set_Extra(64);
    EXPECT_EXIT(Alloc_Or_Exit(nullptr, SIZE_MAX - 10, 0), ::testing::ExitedWithCode(0), No_Memory);
    Alloc_Set_Extra(0);
#if defined(__SANITIZE_ADDRESS__)
    if (old)
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    GTEST_FLAG_SET(death_test_style, style);
#endif
}

}  // namespace
