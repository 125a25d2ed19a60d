// The checks block "#NACHWEISE" of an analysis program's input: every
// active check the analysis admits with its options, its extremisation
// rules, load collectives and generation rules (each through a slot of a
// writer table, so that a host can plug in its own records) and the host
// objects it applies to. Also the default slot writers, which hand the
// timber check types to their records, and the collectives generated from
// a generation rule. Names stand between apostrophes in the block; an
// apostrophe inside a name is written as a grave accent.
#pragma once
#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"

// Flags handed to the slot writers.
inline constexpr int NCHW_BLOCK_BASIS_ACTIONS = 1;
inline constexpr int NCHW_BLOCK_DIN18800 = 16;
inline constexpr int NCHW_BLOCK_ACCIDENTAL = 256;
inline constexpr int NCHW_BLOCK_SEISMIC = 512;

// The three slots: 1 an extremisation rule, 2 a load collective, 3 a
// generation rule. Each writer returns 1 when the stream shows no error.
struct Nchw_Block_Writers {
    int (*extr)(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
    int (*lkom)(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags);
    int (*genrule)(FILE* file, const Nchw_Check* check, const Nchw_Genrule* rule, int flags);
};

// The library's table: Nchw_Write_Extr_Table, Nchw_Write_Lkom_Table,
// Nchw_Write_Genrule_Table.
extern const Nchw_Block_Writers Nchw_Default_Block_Writers;

// Hands the annex's EN 1990 factors to the factor tables first, then writes
// the block: checks of calculation mode 1 only with linear set, of mode 2
// only with nonlinear set, others always; a slot of the table that is none
// takes the library's writer (no table: the library's table). 1 when the
// stream shows no error afterwards, else 0 (also for no file).
int Nchw_Write_Checks_Block(FILE* file, int linear, int nonlinear, const Nchw_Block_Writers* writers);
int Nchw_Write_Checks_Block_Default(FILE* file, int linear, int nonlinear);

// The option line of a check: the values placed by option index (a check
// box at its index, the first radio button of an index there), " %d" for
// positions 1 to the highest index used, then " /".
void Nchw_Write_Check_Options(FILE* file, const Nchw_Check* check);

// Default slot writers. Check types 121, 122, 123, 221, 222, 224 (rules),
// resp. 121, 125, 221, 225, 224 (collectives) write their timber records;
// all others a header and their rows or entries.
int Nchw_Write_Extr_Table(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
int Nchw_Write_Lkom_Table(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags);
// The header of the rule and, with a check, its generated collectives.
int Nchw_Write_Genrule_Table(FILE* file, const Nchw_Check* check, const Nchw_Genrule* rule, int flags);

// Generates the collectives of the rule (loaded into the generator's
// working state for the check) and writes their count and each one as
// Nchw_Write_Lkom_Table does; the generated collectives are released
// afterwards. Returns the number written; 0 (and nothing written) when
// none was generated or an argument is none.
int Nchw_Write_Generated_Lkoms(const Nchw_Check* check, const Nchw_Genrule* rule, FILE* file);

// The same for the check and rule at 0-based positions of the checks list
// and of the check's generation rules; 0 for a position out of range or no
// file.
int Nchw_Write_Genrule_Lkoms(int check_position, int rule_position, FILE* file);
