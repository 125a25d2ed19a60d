// The EN 1990 part of a national annex: partial safety factors of actions and
// combination factors psi for buildings and for road, foot and railway
// bridges; defaults, the section in annex files and legacy blocks, compare
// and copy.
#pragma once
#include <cstdio>

// Number of values; value n (1 .. 383) is values[n - 1].
inline constexpr int NAD_EC0_VALUE_COUNT = 383;
// Format version the writer writes.
inline constexpr int NAD_EC0_VERSION = 5;

struct NAD_EC0_Params {
    int version;                         // 0 after init, else the version read
    double values[NAD_EC0_VALUE_COUNT];  // value n at values[n - 1]
};

// Value numbers (1-based) of the groups, as the hand-over of the factors and
// the annex tables address them. inf 0 gamma_sup, 1 gamma_inf; psi 0 psi0,
// 1 psi1, 2 psi2, 3 psi2E (buildings only).
// Buildings: situation s 0..3 (persistent/transient, accidental, seismic,
// serviceability), row r 0..6.
constexpr int NAD_EC0_Building_Gamma(int s, int r, int inf) { return 1 + 14 * s + 2 * r + inf; }
// Buildings: category k 0..11.
constexpr int NAD_EC0_Building_Psi(int k, int psi) { return 57 + 4 * k + psi; }
// Bridges: situation s 0..3, row r 0..14.
constexpr int NAD_EC0_Bridge_Gamma(int s, int r, int inf) { return 105 + 30 * s + 2 * r + inf; }
// Road bridges r 0..13, footbridges r 0..6, railway bridges r 0..30.
constexpr int NAD_EC0_Road_Psi(int r, int psi) { return 225 + 3 * r + psi; }
constexpr int NAD_EC0_Foot_Psi(int r, int psi) { return 267 + 3 * r + psi; }
constexpr int NAD_EC0_Rail_Psi(int r, int psi) { return 288 + 3 * r + psi; }
// Railway factor a for 1, 2, 3 or more loaded tracks: tracks 1..3.
constexpr int NAD_EC0_Track_Factor(int tracks) { return 380 + tracks; }

// Zeroes the part (version 0) and sets every default value.
void NAD_Init_EC0(NAD_EC0_Params* part);

// Writes the section body (without the keyword line "#EC0"), all values with
// two decimals. 0 on success; 1 after a write error or for a NULL file or
// part (the writing stops at the first failed write).
int NAD_Write_EC0(FILE* file, const NAD_EC0_Params* part);

// Reads a section body into the part. from_annex_file 1: the file stands
// after the "#EC0" line; 0: a legacy block, whose title " Lastfaktoren" is
// looked for from the current position up to the next "#NAD" line (the
// integer after it, 0 when absent, tells whether all four building
// situations follow). Older formats: version 3 or less has no row
// "Fußgängerverkehr" (it copies "Straßenverkehr"), below 5 no psi2E. A number
// that cannot be read ends the reading; what was not read keeps its previous
// value. 1 after a complete read, 0 otherwise.
int NAD_Read_EC0(FILE* file, NAD_EC0_Params* part, int from_annex_file);

// 1 when any value differs by more than 0.0001, else 0 (the version is not
// compared). The same part (or two NULLs) is equal; one NULL differs.
int NAD_Compare_EC0(const NAD_EC0_Params* a, const NAD_EC0_Params* b);

// Copies the values; the destination keeps its version. Nothing when either
// is NULL.
void NAD_Copy_EC0(NAD_EC0_Params* destination, const NAD_EC0_Params* source);
