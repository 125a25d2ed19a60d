// The stdio hand-over: the program gives the window library its own standard
// input/output functions as a table, and the library (and the output-list
// writer) reach them through RWB_STDIO_FCT. The table is a record of typed
// function pointers, so that it is valid on 64-bit machines.
#pragma once
#include <cstdio>

// Number of functions in a complete table.
inline constexpr int RWB_STDIO_COUNT = 18;

// The table, in the order the environment expects. Count must be
// RWB_STDIO_COUNT. (The type name is ours: the environment names only the
// record that the program hands over.)
struct RWB_Stdio_Table {
    int Count;
    FILE* (*Fopen)(const char* name, const char* mode);
    int (*Fclose)(FILE* file);
    size_t (*Fread)(void* buffer, size_t size, size_t count, FILE* file);
    size_t (*Fwrite)(const void* buffer, size_t size, size_t count, FILE* file);
    int (*Ferror)(FILE* file);
    int (*Fscanf)(FILE* file, const char* format, ...);
    int (*Fprintf)(FILE* file, const char* format, ...);
    int (*Fseek)(FILE* file, long offset, int origin);
    long (*Ftell)(FILE* file);
    int (*Fsetpos)(FILE* file, const fpos_t* position);
    int (*Fgetpos)(FILE* file, fpos_t* position);
    char* (*Fgets)(char* buffer, int size, FILE* file);
    int (*Fgetc)(FILE* file);
    int (*Fputs)(const char* text, FILE* file);
    int (*Fputc)(int c, FILE* file);
    int (*Ungetc)(int c, FILE* file);
    int (*Sscanf)(const char* text, const char* format, ...);
    int (*Sprintf)(char* buffer, const char* format, ...);
};

// The table in force. Until a program hands over its own it is the layer's
// table of the C runtime's functions, so it is never none. Writers call
// RWB_STDIO_FCT->Fprintf; a negative result is a write error.
extern const RWB_Stdio_Table* RWB_STDIO_FCT;

// Takes the program's table. A table that is none, or whose count is not
// RWB_STDIO_COUNT, or that lacks a function, is refused with a console line
// and the table in force stays. Returns 1 when taken, 0 when refused.
int RWBSetStdioFctPtr(const RWB_Stdio_Table* table);

// The layer's own table of the C runtime's functions.
const RWB_Stdio_Table* RWB_Default_Stdio_Table();
