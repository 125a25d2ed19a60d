// The program's heap set up for its run (see heap.h).
#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define WT_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define WT_SANITIZER_HEAP 1
#endif
#endif

namespace {

bool Prepared = false;
// The heap's bytes below its first large page, kept taken (volatile: the
// compiler may not drop the allocation that is never read).
void* volatile Below_Large_Pages = nullptr;

constexpr std::uintptr_t LARGE_PAGE = 2u << 20;

#ifdef MADV_POPULATE_WRITE
constexpr int WT_MADV_POPULATE_WRITE = MADV_POPULATE_WRITE;
#else
constexpr int WT_MADV_POPULATE_WRITE = 23;  // Linux 5.14
#endif

}  // namespace

void Wt_Prepare_Heap(std::size_t reserve) {
    if (Prepared) return;
    Prepared = true;
#if defined(WT_SANITIZER_HEAP)
    (void)reserve;
#else
    // Freed blocks stay in the heap for the next allocation; the heap gives
    // memory back when more than 64 MB lie free at its top.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The worker threads (the PDF, the fonts) allocate from the same heap:
    // no arena of their own whose fresh pages each fault again.
    mallopt(M_ARENA_MAX, 1);
    if (reserve == 0 || reserve >= (64u << 20)) return;
    // Grow the heap by the reserve and free it again: it stays as the
    // heap's free top, from which the run allocates. Its whole large pages
    // are advised as such; where the system has none, small ones serve.
    void* block = std::malloc(reserve);
    if (!block) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t last = (begin + reserve) & ~(LARGE_PAGE - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(block);
    // The bytes up to the first large page stay taken (their pages are
    // never touched), so that the run's blocks begin in the large pages.
    constexpr std::uintptr_t CHUNK_HEADER = 2 * sizeof(std::size_t);
    if (last > first && first - begin > 2 * CHUNK_HEADER)
        Below_Large_Pages = std::malloc(first - begin - CHUNK_HEADER);
#endif
}

void* Wt_Map_Pages(std::size_t size, std::size_t present) {
    if (size == 0) return nullptr;
    const std::size_t span = size + LARGE_PAGE;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    // The part that begins on a large page's boundary is kept; what lies
    // before and after it is given back.
    const auto begin = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t first = (begin + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t end = first + ((size + page - 1) & ~(page - 1));
    if (first > begin) munmap(raw, first - begin);
    if (begin + span > end) munmap(reinterpret_cast<void*>(end), begin + span - end);
    void* memory = reinterpret_cast<void*>(first);
    madvise(memory, size, MADV_HUGEPAGE);
    // The pages wanted at once present in one call; a system without it
    // brings them on first touch.
    if (present > 0) madvise(memory, present < size ? present : size, WT_MADV_POPULATE_WRITE);
    return memory;
}

void Wt_Make_Pages_Present(void* memory, std::size_t size) {
    if (!memory || size == 0) return;
    // Whole pages only: the first one that begins in the memory on.
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    if (first >= begin + size) return;
    madvise(reinterpret_cast<void*>(first), begin + size - first, WT_MADV_POPULATE_WRITE);
}
