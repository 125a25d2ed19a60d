// Annexes of the older form: the list file "NADs-EC2.DEF" in the desk
// directory ZOZU, which held all of a user's annexes in blocks beginning
// "#NAD", and the annex an old project file carried under "ACTIV_NAD_EC2".
// The one-time migration of the list into numbered annex files, and the
// list read into memory.
#pragma once
#include <cstdio>

#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"

// 56 partial factors of buildings (4 situations x 7 rows x sup, inf) and 12
// triples psi0, psi1, psi2, in the order of the EN 1990 part.
inline constexpr int NAD_LEGACY_LOAD_FACTORS = 92;
inline constexpr int NAD_LEGACY_NAME_SIZE = 32;
// Names from the list file keep at most this many characters.
inline constexpr int NAD_LEGACY_NAME_LENGTH = 25;

// Kinds of legacy entries.
inline constexpr int NAD_LEGACY_BUILT_IN = 0;  // the first entry "EC-Standardparameter"
inline constexpr int NAD_LEGACY_LISTED = 1;    // a block of the list file
inline constexpr int NAD_LEGACY_PROJECT = 2;   // taken from a project ("lokale Definitionen")

struct NAD_Legacy_Entry {
    int flag_index;
    int kind;
    char name[NAD_LEGACY_NAME_SIZE];
    NAD_EC2_Params ec2;
    NAD_EC3_Params ec3;
    NAD_EC5_Params ec5;
    double load_factors[NAD_LEGACY_LOAD_FACTORS];
    NAD_Legacy_Entry* previous;
    NAD_Legacy_Entry* next;
};

// The migration, run before every build of the annex registry: when the
// desk directory has no directory "NADS" yet, it is created and every block
// of "NADs-EC2.DEF" becomes the annex file NADS/1.NAD, 2.NAD, ... (flag
// index and name of the block, variant 0, what the block lacks at its
// defaults). Prints "Safeguard_Proper_Version: ERROR <n>" on the console
// with 1 when ZOZU is not set, 2 when the directory cannot be created, 3
// when it is missing after creation.
void Safeguard_Proper_Version();

// Appends a new entry (flag index 19, kind listed, "EC-Standardparameter",
// the parts and load factors at their defaults) and makes it current. NULL
// when memory runs out.
NAD_Legacy_Entry* NAD_New_Legacy_Entry();

// Reads the list file into the list after a new built-in first entry. The
// current entry becomes the first with flag index 18, else the head, which
// is returned.
NAD_Legacy_Entry* NAD_Read_Legacy_List();

// Reads the load factors that follow the word " Lastfaktoren": the number
// of the title line, 7 pairs of the persistent situation, 21 further pairs
// when that number is above 0, and the 12 triples. The reading stops at the
// first value that cannot be read (the rest keep their values). 1 after a
// complete read, 0 otherwise.
int NAD_Read_Legacy_EC0(FILE* file, double* load_factors);

// Takes the annex of an old project file (positioned after its key) into
// the list as "lokale Definitionen" (flag index 17) and makes it current;
// when an entry of the list matches it (equal parts and load factors, or
// both with national rules in the same part) the new entry is dropped and
// that entry becomes current. 1; also 1 without an entry when memory runs
// out.
int NAD_Read_Legacy_Project_Annex(FILE* file);

// Reads the list when not done yet, then the annex stored under the key
// "ACTIV_NAD_EC2" of an old project file. 0 without that key.
int NAD_Read_Legacy_Project_Key(FILE* file);

// The current entry's name ("*** unbekannt ***" without one); reads the
// list when not done yet.
const char* NAD_Get_Legacy_Name();

// Head of the list (NULL when empty) and its length.
const NAD_Legacy_Entry* NAD_Get_Legacy_Head();
int NAD_Get_Legacy_Count();
