// The EN 1996 (masonry) part of a national annex: the material partial
// factors of EN 1996-1-1; defaults, the values of the German annex, the
// section "#EC6" of annex files, equality and copy.
#pragma once
#include <cstdio>

// Format version the writer writes.
inline constexpr int NAD_EC6_VERSION = 1;

struct NAD_EC6_Params {
    int variant;
    double gamma_m_persistent;  // ultimate limit state, persistent and transient, 2.4.3
    double gamma_m_accidental;
    double gamma_m_seismic;
    double gamma_m_sls;         // serviceability limit state, 2.4.4
};

// Defaults (variant 0), resp. the values of the German annex (variant 1);
// return the part, nothing for NULL.
NAD_EC6_Params* NAD_Init_EC6(NAD_EC6_Params* part);
NAD_EC6_Params* NAD_Init_EC6_Variant(NAD_EC6_Params* part);

void NAD_Set_EC6_Variant(NAD_EC6_Params* part, int variant);

// Writes the section body (without the keyword line "#EC6"): the format
// version, the variant and the four factors. Stops at the first write that
// fails; 0 on success, 1 after a write error or for NULL arguments.
int NAD_Write_EC6(FILE* file, const NAD_EC6_Params* part);

// Reads a section body: the variant and the four factors become 0 first,
// then the format version and the variant are read and, for a version above
// 0, the four factors, up to the first value that cannot be read (a section
// of version 0 or below leaves the factors 0). 1 when everything the version
// carries was read, 0 otherwise; nothing for NULL arguments.
int NAD_Read_EC6(FILE* file, NAD_EC6_Params* part);

// 1 when the variants are equal and each factor differs by at most 0.0001;
// 0 when different or when either is NULL.
int NAD_Equal_EC6(const NAD_EC6_Params* a, const NAD_EC6_Params* b);

// Copies the variant and the four factors; nothing when either is NULL.
void NAD_Copy_EC6(NAD_EC6_Params* destination, const NAD_EC6_Params* source);
