// The EN 1999 (aluminium) part of a national annex: nine partial safety
// factors; defaults, the section "#EC9" of annex files, equality and copy.
#pragma once
#include <cstdio>

// Format version the writer writes.
inline constexpr int NAD_EC9_VERSION = 3;
inline constexpr int NAD_EC9_FACTORS = 9;

struct NAD_EC9_Params {
    int variant;
    int version;                      // format version (3; the version read)
    double factors[NAD_EC9_FACTORS];  // factor n at factors[n - 1]
};

// Defaults (variant 0), resp. variant 1 with the same factors; return the
// part, nothing for NULL.
NAD_EC9_Params* NAD_Init_EC9(NAD_EC9_Params* part);
NAD_EC9_Params* NAD_Init_EC9_Variant(NAD_EC9_Params* part);

void NAD_Set_EC9_Variant(NAD_EC9_Params* part, int variant);

// Writes the section body (without the keyword line "#EC9") in format 3.
// Stops at the first write that fails; 0 on success, 1 after a write error
// or for NULL arguments.
int NAD_Write_EC9(FILE* file, const NAD_EC9_Params* part);

// Reads a section body into the part, which first gets its defaults: the
// format version and the variant (the version is stored only when both were
// read), then factors 1 to 3 (version above 0), 4 to 8 (above 1) and 9
// (above 2), up to the first value that cannot be read; the rest keep their
// defaults. 1 when everything the version carries was read, 0 otherwise;
// nothing for NULL arguments.
int NAD_Read_EC9(FILE* file, NAD_EC9_Params* part);

// 1 when the variants are equal and each factor differs by at most 0.0001
// (the format version is not compared); 0 when different or when either is
// NULL.
int NAD_Equal_EC9(const NAD_EC9_Params* a, const NAD_EC9_Params* b);

// Copies the variant and the nine factors, not the format version; nothing
// when either is NULL.
void NAD_Copy_EC9(NAD_EC9_Params* destination, const NAD_EC9_Params* source);
