// Stored load schemes: the file "Einwirk.def" in the desk directory (ZOZU)
// holding named load structures, its index in memory, and saving, loading,
// renaming and deleting entries. Every change writes the whole new file to
// "Einwirk.de#" first and renames it over the old one only when every write
// and the close succeeded, so a failure leaves the stored schemes as they were.
#pragma once

#include "nachweise/factors/checks_records/nchw_rows.h"

inline constexpr int EINW_SCHEME_MAX = 33;
inline constexpr int EINW_SCHEME_NAME_INPUT = 28;  // width of the name field
inline constexpr int EINW_SCHEME_VERSION = 7;

struct Einw_Scheme_Entry {
    int number;
    int version;     // 1 when the header line holds only one number
    long offset;     // file position right after the entry's '#'
    char name[32];   // at most 31 characters
};

// Rebuilds the index from the file; returns the number of entries (0 without
// ZOZU or file) and stores it in Einw_Settings.scheme_count. Every header
// line is read whole: the number (0 and up), the version (1 to 7; an old
// line without it is version 1) and a non-empty «name», nothing after it.
// A header that does not read so, or a file that cannot be read to its end,
// lists no scheme and is told by Einw_Scheme_Index_Damage.
int Einw_Read_Scheme_Index();
// 1 when the last reading of the index met a damaged file (file, line and
// reason into *damage when given), else 0.
int Einw_Scheme_Index_Damage(Nchw_Read_Damage* damage);
// Entry at a position of the index, or none.
const Einw_Scheme_Entry* Einw_Scheme_At(int position);

// Each returns 1 on success. 0 leaves the file untouched; the German text for
// the user is then in Einw_Scheme_Error() (empty when nothing needs saying,
// e.g. without ZOZU). The index is re-read after every change.
int Einw_Save_Scheme(const char* name);
int Einw_Rename_Scheme(int position, const char* name);
int Einw_Delete_Scheme(int position);
// Replaces the load structure by the entry's when its body reads whole
// (else 0, the structure unchanged, the error text naming the file, the
// line and the reason); imperfections of types the host
// does not offer (Einw_Imperfection_Types bits 1 and 2) are removed.
int Einw_Load_Scheme(int position);
const char* Einw_Scheme_Error();
// Forgets the index read last, the last failure and the damage: as at the
// program's start.
void Einw_Forget_Schemes();
