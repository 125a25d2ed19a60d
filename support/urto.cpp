// Tagged memory shims over the C runtime and the allocation layer that ends
// the program when memory runs out, with its live-block counter and spare
// bytes.
#include "support/urto.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"
#include "platform/message.h"

// ---- Tagged shims -------------------------------------------------------

void* Mem_Malloc(const char*, int, const char*, std::size_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

void* Mem_Calloc(const char*, int, const char*, std::size_t count, std::size_t size) {
    if (count == 0 || size == 0) return std::calloc(1, 1);
    return std::calloc(count, size);
}

void* Mem_Realloc(const char*, int, const char*, void* block, std::size_t size) {
    return std::realloc(block, size == 0 ? 1 : size);
}

char* Mem_Strdup(const char*, int, const char*, const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

void Mem_Free(const char*, int, const char*, void* block) { std::free(block); }

int Mem_Blocks_In_Use() { return 0; }
int Mem_Bytes_In_Use() { return 0; }
int Mem_Error_Count() { return 0; }
int Mem_Check_Heap() { return 1; }
void Mem_Start_Tracking() {}
void Mem_Stop_Tracking() {}
void Mem_Report_Leaks() {}
void Mem_Reset_Statistics() {}

// ---- Allocation that never fails ----------------------------------------

namespace {

// Tag of every request and every release of this layer.
constexpr const char* Tag_File = "urto";
constexpr int Tag_Line_Request = 74;
constexpr int Tag_Line_Free = 148;
constexpr const char* Tag_Name = "null";

int Alloc_Live_Count = 0;
int Alloc_Extra_Bytes = 0;

// Shows the lines of a message about exhausted memory in the message box
// (platform/message.h: the host's boxes, or standard error when the host
// shows none). A box that runs out of memory itself enters here again: then
// the lines go to standard error directly.
void Show_Memory_Message(const char* const* lines, int count) {
    static int inside = 0;
    if (inside) {
        for (int i = 0; i < count; ++i) {
            std::fputs(cp437::To_Utf8(lines[i]).c_str(), stderr);
            std::fputc('\n', stderr);
        }
        std::fflush(stderr);
        return;
    }
    inside = 1;
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
    inside = 0;
}

// Ends the program after exhausted memory: status 0, nothing saved, nothing
// freed, no exit handlers of other libraries run on a heap that has no room.
[[noreturn]] void End_Out_Of_Memory() {
    std::fflush(nullptr);
    std::_Exit(0);
}

[[noreturn]] void Exit_No_Memory() {
    const char* lines[] = {"Speicher nicht ausreichend!"_cp};
    Show_Memory_Message(lines, 1);
    End_Out_Of_Memory();
}

// size + extra bytes; an unrepresentable total is exhausted memory.
std::size_t Total_Size(std::size_t size) {
    std::size_t extra = static_cast<std::size_t>(Alloc_Extra_Bytes);
    if (size > SIZE_MAX - extra) Exit_No_Memory();
    return size + extra;
}

}  // namespace

void* Alloc_Or_Exit(void* block, std::size_t size, int zero) {
    std::size_t total = Total_Size(size);
    if (total == 0) return nullptr;
    void* result = Mem_Realloc(Tag_File, Tag_Line_Request, Tag_Name, block, total);
    if (!result) Exit_No_Memory();
    if (!block) ++Alloc_Live_Count;
    if (zero) std::memset(result, 0, total);
    return result;
}

void* Alloc_Calloc(std::size_t size) { return Alloc_Or_Exit(nullptr, size, 1); }

double** Alloc_Matrix(double** block, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return nullptr;
    std::size_t r = static_cast<std::size_t>(rows);
    std::size_t c = static_cast<std::size_t>(cols);
    if (c > SIZE_MAX / sizeof(double) / r) Exit_No_Memory();
    std::size_t cells = r * c * sizeof(double);
    std::size_t table = r * sizeof(double*);
    if (cells > SIZE_MAX - table) Exit_No_Memory();
    double** m = static_cast<double**>(Alloc_Or_Exit(block, table + cells, 0));
    double* first = reinterpret_cast<double*>(reinterpret_cast<char*>(m) + table);
    for (std::size_t i = 0; i < r; ++i) m[i] = first + i * c;
    return m;
}

double* Alloc_Dup_Doubles(int n, double** block_ref, const double* source) {
    if (!block_ref) return nullptr;
    std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (count > SIZE_MAX / sizeof(double)) Exit_No_Memory();
    std::size_t bytes = count * sizeof(double);
    if (Total_Size(bytes) == 0) {
        // Nothing to hold: release the old block instead of losing it.
        Alloc_Free(block_ref);
        return nullptr;
    }
    double* block = static_cast<double*>(Alloc_Or_Exit(*block_ref, bytes, 0));
    if (source && bytes > 0) std::memmove(block, source, bytes);
    *block_ref = block;
    return block;
}

char* Alloc_Strdup(const char* text) {
    char* copy = Mem_Strdup(Tag_File, Tag_Line_Request, Tag_Name, text);
    if (copy) ++Alloc_Live_Count;
    return copy;
}

void Alloc_Free(void** block_ref) {
    if (!block_ref || !*block_ref) return;
    Mem_Free(Tag_File, Tag_Line_Free, Tag_Name, *block_ref);
    --Alloc_Live_Count;
    *block_ref = nullptr;
}

void Alloc_Exit_If_Null(const void* pointer) {
    if (!pointer) Exit_No_Memory();
}

int Alloc_Set_Extra(int n) {
    Alloc_Extra_Bytes = n < 0 ? 0 : n;
    return Alloc_Extra_Bytes;
}

int Alloc_Get_Count() { return Alloc_Live_Count; }

void Alloc_Reset_Count() { Alloc_Live_Count = 0; }

void Abort_Out_Of_Memory() {
    const char* lines[] = {
        "Die Aktion erfordert eine Speicherkapazität, die"_cp,
        "vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp,
        "wird. Die Sitzung muß leider abgebrochen werden."_cp,
    };
    Show_Memory_Message(lines, 3);
    End_Out_Of_Memory();
}
