// Dynamic memory of the libraries: the tagged Mem_ shims over the C runtime
// allocator and the Alloc_ layer above them, which ends the program when
// memory runs out, adds a fixed number of spare bytes to every request and
// counts the blocks it handed out.
#pragma once
#include <cstddef>

// ---- Tagged shims -------------------------------------------------------
// The tag (source file, line, variable name) identifies the call site only;
// it is not evaluated. Failure shows only as a NULL result.

void* Mem_Malloc(const char* file, int line, const char* name, std::size_t size);
void* Mem_Calloc(const char* file, int line, const char* name, std::size_t count,
                 std::size_t size);
// Resized block, or a new one for a NULL block, or NULL when memory runs out
// (the old block then stays valid). A size of 0 gives a block of one byte, so
// that a non-NULL result is always a live block.
void* Mem_Realloc(const char* file, int line, const char* name, void* block,
                  std::size_t size);
// Copy of the text, or NULL for a NULL text or when memory runs out.
char* Mem_Strdup(const char* file, int line, const char* name, const char* text);
// Frees a block of the shims (NULL is ignored).
void Mem_Free(const char* file, int line, const char* name, void* block);

// Statistics and checking hooks of the tagged interface; they do nothing.
int Mem_Blocks_In_Use();     // 0
int Mem_Bytes_In_Use();      // 0
int Mem_Error_Count();       // 0
int Mem_Check_Heap();        // 1: heap is sound
void Mem_Start_Tracking();
void Mem_Stop_Tracking();
void Mem_Report_Leaks();
void Mem_Reset_Statistics();

// ---- Allocation that never fails ----------------------------------------
// Every request (except Alloc_Strdup) gets the extra bytes added; a block
// that did not exist before counts +1 on the live counter. When memory runs
// out the program shows "Speicher nicht ausreichend!" in a message box
// (platform/message.h: standard error when the host shows no boxes) and ends
// (status 0).

// Resizes the block (or makes a new one for NULL) to size + extra bytes and
// returns it; zero set: the whole block is filled with 0. A total size of 0
// returns NULL and leaves the old block allocated and counted.
void* Alloc_Or_Exit(void* block, std::size_t size, int zero);
// New zeroed block of size + extra bytes (NULL when that total is 0).
void* Alloc_Calloc(std::size_t size);
// One block holding a table of rows row pointers, then rows x cols doubles
// row after row, then the extra bytes; every row pointer is (re)built for
// the block's address. NULL when rows or cols is 0 or below (the old block
// stays allocated and counted, as with Alloc_Or_Exit and size 0).
double** Alloc_Matrix(double** block, int rows, int cols);
// (Re)allocates *block_ref to n doubles + extra bytes, copies n doubles from
// source and stores and returns the block. For n below 1 without extra
// bytes the old block is freed and NULL is stored.
double* Alloc_Dup_Doubles(int n, double** block_ref, const double* source);
// Copy through Mem_Strdup, counted; NULL for a NULL text or when memory runs
// out (the program goes on).
char* Alloc_Strdup(const char* text);
// Frees a non-NULL block, counts -1 and sets the pointer to NULL.
void Alloc_Free(void** block_ref);
template <class T>
inline void Alloc_Free(T** block_ref) {
    if (!block_ref) return;
    void* block = const_cast<void*>(static_cast<const void*>(*block_ref));
    Alloc_Free(&block);
    *block_ref = nullptr;
}
// Ends the program as on exhausted memory when pointer is NULL.
void Alloc_Exit_If_Null(const void* pointer);
// Sets the extra bytes (negative gives 0); returns the value set.
int Alloc_Set_Extra(int n);
int Alloc_Get_Count();
void Alloc_Reset_Count();

// Tells the user that the action needs more memory than the computer has
// and ends the program with status 0.
[[noreturn]] void Abort_Out_Of_Memory();
