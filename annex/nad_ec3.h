// The EN 1993 (steel) part of a national annex: the partial factors of
// EN 1993-1-1 with the buckling-curve modification switch and the fire
// factor of EN 1993-1-2 in one sub-record; the factors of connections
// (EN 1993-1-8), shear lag and eta of plated elements (EN 1993-1-5), fatigue
// (EN 1993-1-9) and crane runways (EN 1993-6) in a second. The section "#EC3"
// of annex files and its legacy forms, compare and copy.
#pragma once
#include <cstdio>

// Format versions the writers write.
inline constexpr int NAD_EC3_1_VERSION = 3;
inline constexpr int NAD_EC3_8_VERSION = 4;

// EN 1993-1-1 and EN 1993-1-2.
struct NAD_EC3_1_Params {
    int version;
    double gamma_m[3];             // gamma_M0, M1, M2, persistent and transient, 6.1(1)
    double gamma_m_accidental[3];  // gamma_M0, M1, M2, accidental
    int chi_lt_modification;       // f of chi_LT, 6.3.2.2(2): 1 applied, 0 not
    double gamma_m_fi;             // EN 1993-1-2, 2.3(1)
};

// EN 1993-1-8, -1-5, -1-9 and -6.
struct NAD_EC3_8_Params {
    int version;
    // 2.2(2): "Gleitfestigkeit (Kat.C, GZT)", "Injektionsschrauben",
    // "Hohlprofile in Fachwerken", "Bolzen (GZG)", "Vorspannung hochfester
    // Schrauben", "Gleitfestigkeit (Kat.B, GZG)".
    double connection_factors[6];
    int shear_lag_note;            // EN 1993-1-5, 3.1(1)
    double eta;                    // EN 1993-1-5, 5.1(2)
    // EN 1993-1-9, 3(7): damage tolerant / safe life with low consequence,
    // damage tolerant / safe life with high consequence.
    double gamma_mf[4];
    double gamma_m_ser;            // EN 1993-6, 7.5(1)
};

struct NAD_EC3_Params {
    int variant;  // copied in after a load; not stored in the section
    NAD_EC3_1_Params part1;
    NAD_EC3_8_Params part8;
};

// Defaults; nothing for NULL. The _Variant forms give the values of the
// German annex (variant 1).
void NAD_Init_EC3(NAD_EC3_Params* part);
void NAD_Init_EC3_Variant(NAD_EC3_Params* part);
void NAD_Init_EC3_1(NAD_EC3_1_Params* sub);
void NAD_Init_EC3_1_Variant(NAD_EC3_1_Params* sub);
void NAD_Init_EC3_8(NAD_EC3_8_Params* sub);
void NAD_Init_EC3_8_Variant(NAD_EC3_8_Params* sub);

void NAD_Set_EC3_Variant(NAD_EC3_Params* part, int variant);

// The section body: " EC3-1 Parameter", the EN 1993-1-1 sub-record,
// " EC3-8 Parameter", the EN 1993-1-8 sub-record. The writers stop at the
// first write that fails; 0 on success, 1 after a write error or for NULL
// arguments (nothing written).
int NAD_Write_EC3(FILE* file, const NAD_EC3_Params* part);
int NAD_Write_EC3_1(FILE* file, const NAD_EC3_1_Params* sub);
int NAD_Write_EC3_8(FILE* file, const NAD_EC3_8_Params* sub);

// Sub-record readers: the sub-record gets its defaults with format version
// 0 (EN 1993-1-1 also switch 0), then what its version carries. 0 after a
// complete read (the version is stored), 1 when a value could not be read
// (what was read stays) or for NULL arguments.
int NAD_Read_EC3_1(FILE* file, NAD_EC3_1_Params* sub);
int NAD_Read_EC3_8(FILE* file, NAD_EC3_8_Params* sub);

// Reads the part: variant 0 and both sub-records at their defaults with
// format version 0, then from an annex file (from_annex_file nonzero) the
// two titled sub-records, each looked for up to the next "#NAD" line; from a
// legacy block a variant after the title " EC3 Parameter", or the oldest
// form " EC3-8 Parameter" with the variant, an EN 1993-1-1 sub-record and up
// to six connection factors. 1 when both sub-records (or the oldest form's
// sub-record) were read, 0 otherwise; nothing for a NULL file or part.
int NAD_Read_EC3(FILE* file, NAD_EC3_Params* part, int from_annex_file);

// 1 when different, 0 when equal. EN 1993-1-1 sub-records of a format
// version below 2 are equal to every other; EN 1993-1-8 sub-records below
// version 1 likewise. Doubles differ by more than 0.0001. The same record
// (or two NULLs) is equal; one NULL differs.
int NAD_Compare_EC3(const NAD_EC3_Params* a, const NAD_EC3_Params* b);
int NAD_Compare_EC3_1(const NAD_EC3_1_Params* a, const NAD_EC3_1_Params* b);
int NAD_Compare_EC3_8(const NAD_EC3_8_Params* a, const NAD_EC3_8_Params* b);

// Copies the values, not the format versions (nor, for the whole part, the
// variant); nothing when either is NULL.
void NAD_Copy_EC3(NAD_EC3_Params* destination, const NAD_EC3_Params* source);
void NAD_Copy_EC3_1(NAD_EC3_1_Params* destination, const NAD_EC3_1_Params* source);
void NAD_Copy_EC3_8(NAD_EC3_8_Params* destination, const NAD_EC3_8_Params* source);
