// The checks library's three sections in a host's project file: all checks
// with their extremisation rules, load collectives and generation rules and
// then the general check settings ("NACHWEISE-2003", format version 5;
// versions 1 to 4 and "NACHWEISE-2001" are read), the configuration record
// of the checks management sheet ("NACHWEISE-ARGS") and the library's state
// record ("NACHWEISE-STATE"). Each reader finds its section by its keyword
// line from the start of the file, reads numbers in the C locale, accepts
// LF and CR LF, checks every count before it allocates and keeps what it
// read before a damaged place.
#pragma once
#include <cstdio>

#include "nachweise/checks/nchw_state.h"
#include "nachweise/factors/checks_records/nchw_rows.h"

inline constexpr int NCHW_SECTION_VERSION = 5;

// The configuration record of the checks management sheet: ten 32-bit
// words. Words 6 to 9 are not read by the sheet; the filter says for a
// check-type code whether the host offers that type (none: every type).
struct Nchw_Manage_Config {
    int flags;
    int select_check;    // numbers of the objects to select, -1 none
    int select_extr;
    int select_lkom;
    int select_genrule;
    int unused[4];
    int (*type_filter)(int code);
};

// The fourth switch of the "Holz" line of "NACHWEISE-2003": nothing else
// uses it; it is carried from file to file (1 at program start).
extern int Nchw_Timber_Extra_Switch;

// ---- "NACHWEISE-2003" --------------------------------------------------------

// Hands the annex's EN 1990 factors to the factor tables first (so that the
// standard factor rows are current), then writes every check and the
// general settings. 1 when the stream shows no error afterwards, else 0
// (also for none).
int Nchw_Write_Checks_Section(FILE* file);

// Reads the catalogue when it is not loaded (nothing is read when that
// fails), frees every check and reads the section: the checks, then the
// settings lines that are there. Without the section the settings keep
// their values. A newer format version is read after a warning. Every row
// is read whole first: exactly the values its version writes (the keyword
// line its count, the version's line), counts within 0 .. 100000, selection
// modes 0 to 2, at most 20 option values, factors in the ranges of the
// factor file (NCHW_PSI_MAX, NCHW_GAMMA_MAX), the object lists thirty
// numbers to a line, the settings lines as written with the values the
// general settings sheet takes. A row that does not read so, or a section
// cut short, is a damaged read: no check and no setting is taken, one
// message box "Formatfehler" names the file (when the stream has a name),
// the line and the reason, and Nchw_Checks_Section_Damage tells it. Checks
// whose type is not in the catalogue are dropped and named in one message.
void Nchw_Read_Checks_Section(FILE* file);

// 1 when the last Nchw_Read_Checks_Section met a damaged section (the file
// and section, the line and the reason into *damage when given), else 0.
// Cleared by the next read and by Nchw_Write_Checks_Section (the host saved
// its project). A result standing on checks read so is no verdict.
int Nchw_Checks_Section_Damage(Nchw_Read_Damage* damage);

// The step of format version 0, which holds nothing further.
void Nchw_Read_Checks_Version0(FILE* file);

// ---- "NACHWEISE-ARGS" --------------------------------------------------------

// Writes words 1 to 9 of the record (none: the library's defaults: flags
// 0, the eight other numbers -1). 1 when the stream shows no error, 0 on
// an error or without a file.
int Nchw_Write_Manage_Config(FILE* file, const Nchw_Manage_Config* config);
// A new record (defaults: 0, eight times -1, no filter) filled from the
// section; none when the section is missing, a number does not read or
// memory runs out. Release it with Nchw_Free_Manage_Config.
Nchw_Manage_Config* Nchw_Read_Manage_Config(FILE* file);
void Nchw_Free_Manage_Config(Nchw_Manage_Config* config);

// ---- "NACHWEISE-STATE" -------------------------------------------------------

// 1 when the stream shows no error afterwards; 0 on an error or when the
// file or the record is none.
int Nchw_Write_State_Section(FILE* file, const Nchw_State* state);
// Reads the section into the record: 0 when it is missing or as soon as a
// number does not read (the record then keeps all it held before); the
// texts are read as far as they are there (a missing one leaves its
// field). 1 when every number was read.
int Nchw_Read_State_Section(FILE* file, Nchw_State* state);
