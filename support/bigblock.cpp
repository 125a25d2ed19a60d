// Large working blocks: 2 MB aligned and rounded, large pages advised on
// Linux (a hint only: without them the block is an ordinary one).
#include "support/bigblock.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
}  // namespace

void* Big_Block_Alloc(std::size_t bytes) {
    if (bytes == 0 || bytes > (~std::size_t{0} >> 1)) return nullptr;
    const std::size_t rounded = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    void* block = std::aligned_alloc(LARGE_PAGE, rounded);
    if (!block) return nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void* Big_Block_Calloc(std::size_t bytes) {
    void* block = Big_Block_Alloc(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

void Big_Block_Free(void* block) { std::free(block); }
