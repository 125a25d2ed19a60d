// Large working blocks: every size gives a block that can be written to
// its last byte (the sanitizer build sees any shortfall), zeroed where
// asked, none for nothing, and giving back none is allowed.
#include "support/bigblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(BigBlock, EverySizeIsWholeAndZeroedWhereAsked) {
    const std::size_t mb2 = std::size_t{2} << 20;
    for (std::size_t bytes : {std::size_t{1}, std::size_t{4096}, mb2 - 1, mb2, mb2 + 1, 3 * mb2 + 17}) {
        SCOPED_TRACE(bytes);
        auto* zeroed = static_cast<unsigned char*>(Big_Block_Calloc(bytes));
        ASSERT_NE(zeroed, nullptr);
        EXPECT_EQ(zeroed[0], 0);
        EXPECT_EQ(zeroed[bytes / 2], 0);
        EXPECT_EQ(zeroed[bytes - 1], 0);
        auto* plain = static_cast<unsigned char*>(Big_Block_Alloc(bytes));
        ASSERT_NE(plain, nullptr);
        std::memset(plain, 0xA5, bytes);
        EXPECT_EQ(plain[bytes - 1], 0xA5);
        Big_Block_Free(plain);
        Big_Block_Free(zeroed);
    }
    EXPECT_EQ(Big_Block_Alloc(0), nullptr);
    EXPECT_EQ(Big_Block_Calloc(0), nullptr);
    EXPECT_EQ(Big_Block_Alloc(~std::size_t{0}), nullptr);
    Big_Block_Free(nullptr);
}

}  // namespace
