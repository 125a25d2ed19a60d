// The actions library's three sections in a host's project file: the load
// structure "EINWIRK-2003" (version 7; versions 1 to 6 and "EINWIRK-2001"
// are read), the management sheet's argument record "EINWIRK-ARGS" and the
// library's settings "EINWIRK-STATE". Readers find a section by its keyword
// line, read numbers in the C locale, accept LF and CR LF, check every count
// before they allocate and keep what they read before a damaged place. In
// embedded mode (the stored load schemes) the keyword lines of the structure
// and the argument record are left out and the structure's format version
// is the one in the library's settings.
#pragma once
#include <cstdio>

#include "nachweise/factors/checks_records/nchw_rows.h"

inline constexpr int EINW_SECTION_VERSION = 7;
inline constexpr int EINW_ARGS_VERSION = 7;
inline constexpr int EINW_STATE_VERSION = 0;
inline constexpr int EINW_TEMPLATE_SLOTS = 20;
inline constexpr int EINW_STATE_TEXT = 50;
// Most values one list of an argument record may hold.
inline constexpr int EINW_ARGS_MAX_LIST = 1000;

// The argument record of the management sheet. A record read from a file is
// one allocation holding the fields and then the three lists.
struct Einw_Args {
    int flags;
    int select_action;          // ids to select when the sheet opens (-1 none)
    int select_loadcase;
    int select_imperfection;
    int protected_action;       // ids the sheet does not let the user delete
    int protected_loadcase;
    int protected_imperfection;
    int view_norm_count;        // view norms offered
    int* view_norms;
    int group_mode_count;       // group modes offered for load cases
    int* group_modes;
    int folder_type_count;      // folder types offered
    int* folder_types;
};

// The library's settings as a host carries them from run to run.
struct Einw_State {
    int view_norm;
    int imperfection_types;
    int template_count;
    int selected_template;
    int template_flags[EINW_TEMPLATE_SLOTS];
    int comment_flags[4];
    int fatigue_switch;
    int kled_switch;
    char help_key[EINW_STATE_TEXT];
    int loadcase_limit;
    char program_name[EINW_STATE_TEXT];
};

// Writes "EINWIRK-2003"; derives the automatic load-duration classes and
// renumbers the folders first. 1 when the stream shows no error, else 0.
int Einw_Write_Section(FILE* file);
// Frees the whole structure and reads it anew. A file with neither keyword
// goes to the host's no-section hook; a newer version is read as 7 after a
// warning. Every row is read whole: exactly the values its version writes,
// each in its range (numbers as the pages take them, counts, positions and
// indices within their lists, finite reals). A row that does not read so,
// or a section cut short, is a damaged read: nothing of the section is
// taken (the structure stays empty), one message box "Formatfehler" names
// the file (the scheme store "Einwirk.def" in embedded mode when the
// stream has no name), the line and the reason, and Einw_Section_Damage
// tells it until the next read or a write of the section.
void Einw_Read_Section(FILE* file);

// Reads a body of the structure in the format version from where the file
// stands, as Einw_Read_Section would, and takes nothing: 1 when it reads
// whole; else 0 with the line and reason in *damage (when given).
int Einw_Check_Section(FILE* file, int version, Nchw_Read_Damage* damage);

// 1 when the last Einw_Read_Section read a damaged section (the damage
// into *damage when given: the file and section, line and reason), else 0.
// Cleared by the next read and by Einw_Write_Section outside embedded mode
// (the host saved its project). A result standing on a load structure read
// so is no verdict.
int Einw_Section_Damage(Nchw_Read_Damage* damage);
// Clears what Einw_Section_Damage tells (a host that dropped the file).
void Einw_Forget_Section_Damage();

// None for the file gives 0; none for the record writes the default record
// (flags 0, all six ids -1, no lists).
// 1 when the stream shows no error afterwards.
int Einw_Write_Args_Section(FILE* file, const Einw_Args* args);
// None for a missing file or section, a count out of range, a short read or
// no memory. Release the record with Einw_Free_Args.
Einw_Args* Einw_Read_Args_Section(FILE* file);
void Einw_Free_Args(Einw_Args* args);

// The assistant's part of the state record: store writes its template
// flags (at most room of them), the chosen template and the count written;
// load takes them back. The assistant registers both at start-up
// (Assist_Install); while they are NULL the record carries no template part
// (count 0) and a template part read is ignored.
typedef void (*Einw_Store_Templates_Fct)(int* flags, int* templ, int* count, int room);
typedef void (*Einw_Load_Templates_Fct)(const int* flags, int templ, int count);
void Einw_Set_Template_Transfer(Einw_Store_Templates_Fct store, Einw_Load_Templates_Fct load);

// Fill the record from the library, resp. set the library from it; 0 for
// none, else 1.
int Einw_Get_State(Einw_State* state);
int Einw_Set_State(const Einw_State* state);
// 0 when either is none; else writes the section and returns 1 unless the
// stream shows an error.
int Einw_Write_State_Section(FILE* file, const Einw_State* state);
// Fills the record from the section: 1 when the section was found and every
// number read; else 0 and the record keeps all it held before. A missing help key or program name leaves that field as it
// was and does not make the result 0.
int Einw_Read_State_Section(FILE* file, Einw_State* state);
