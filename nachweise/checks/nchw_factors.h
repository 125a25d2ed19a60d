// The factor file "nachweis.val", whose lines overwrite the factor tables
// by control word, and the factor rows of a check: one Nchw_Factor_Record
// per action (or, for bridge checks, per load case) with the psi and gamma
// factors that the check type's combination rule, check kind and
// combination kind call for. Also the message sink through which the
// factor-row builders and the file reader speak, and the quiet switch of
// their warnings.
#pragma once

#include <string>

#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/checks_records/nchw_model.h"

struct Nchw_Action_Item;

// ---- Messages ---------------------------------------------------------------

// Kinds of message handed to the sink.
inline constexpr int NCHW_MESSAGE_CONSOLE = 0;  // one console line
inline constexpr int NCHW_MESSAGE_BOX = 1;      // a message box; title may be none

// Receives every message of the factor-file reader and the factor-row
// builders: the kind, the title (none for a box without title and for
// console lines) and the lines (CP437).
using Nchw_Message_Sink = void (*)(int kind, const char* title, const char* const* lines, int count);

// Installs the sink; none restores the default, which writes console lines
// with PrintMessage and shows boxes with Init_Message, Set_Message_Title,
// Fill_Message and Draw_Message. Returns the sink that was in force.
Nchw_Message_Sink Nchw_Set_Message_Sink(Nchw_Message_Sink sink);

// Hands the message to the sink in force.
void Nchw_Send_Message(int kind, const char* title, const char* const* lines, int count);

// 1: the factor-row builders show no message box (the rows are the same);
// 0 at program start. Console lines of the file reader are always written.
extern int& Nchw_Quiet_Factor_Warnings;

// A warning box of the factor-row builders; nothing while
// Nchw_Quiet_Factor_Warnings is 1.
void Nchw_Factor_Warning(const char* title, const char* const* lines, int count);

// ---- Factor file -----------------------------------------------------------

inline constexpr int NCHW_FILE_NAME_SIZE = 33;

// The ranges a combination factor may take wherever the library reads one
// (the factor file, the factor rows of the checks section): a psi from 0 to
// NCHW_PSI_MAX, a gamma from 0 to NCHW_GAMMA_MAX.
inline constexpr double NCHW_PSI_MAX = 1.0;
inline constexpr double NCHW_GAMMA_MAX = 10.0;

// Name of the factor file in the private data directory; "nachweis.val"
// at program start.
extern char (&Nchw_Val_File_Name)[NCHW_FILE_NAME_SIZE];

// The switch of the warnings and the factor file's name in one record,
// the names above its fields, and its reset.
struct Nchw_Factor_File_Settings {
    int quiet_factor_warnings = 0;
    char val_file_name[NCHW_FILE_NAME_SIZE] = "nachweis.val";
};
void Nchw_Reset_Factor_File_Settings();

// The path of a file of the library in the private data directory
// (CurOb_Privat_Datapath, RWB_PATH_SEP, the name); "" when there is no
// private data directory or no name.
std::string Nchw_Data_File_Path(const char* name);

// Sets the factor file's name; none or "" restores "nachweis.val"; a longer
// name than 32 characters is cut.
void Nchw_Set_Val_File_Name(const char* name);

// Reads the factor file (CurOb_Privat_Datapath, RWB_PATH_SEP, the name).
// A missing file, or no private data directory, is silently ignored and the
// tables keep their values. Lines (LF or CR LF) are read in pieces of at
// most 298 bytes; a line that begins in its first column, with exact case,
// with a control word (colon included) overwrites that table when exactly
// as many numbers as the table holds follow, each finite and in its range
// (ψ 0..1, γ 0..10; text after the numbers is ignored); with fewer or more,
// or a number out of range, the console line "Formatfehler in NACHWEIS.VAL
// bei Steuerwort <word>" and the line "Datei <path>, Zeile <n>" are
// written, the table keeps all its values and the read counts as damaged
// (Nchw_Val_File_Damage). Every other line is ignored.
void Nchw_Read_Val_File();

// Whether the last read of the factor file refused a line: 1 with the
// file's name and the first such line into *path and *line (when given);
// 0 (path empty, line 0) when it read sound, or found no file. Factors of
// a damaged file are no basis of a verdict.
int Nchw_Val_File_Damage(std::string* path, int* line);

// One line against one control word: 0 when the line does not begin with
// it (or an argument is none); else 1, the table overwritten as described
// at Nchw_Read_Val_File or the format error written.
int Nchw_Scan_Val_Line(const char* line, const char* control_word, double* table, int count);
// The same for a gamma table of 6 values.
int Nchw_Scan_Val_Gamma_Line(const char* line, const char* control_word, double* table);

// ---- Factor rows ---------------------------------------------------------
// Row arrays are blocks of Nchw_Alloc_Block; their holder frees them with
// Nchw_Free_Block. Where a builder returns none, the count reports 0 unless
// stated otherwise.

// Bases of the rows.
inline constexpr int NCHW_BASIS_ACTIONS = 0;
inline constexpr int NCHW_BASIS_LOADCASES = 1;

// The four tables of one combination.
struct Nchw_Table_Choice {
    const double* psi_dom;
    const double* psi_sub;
    const double* gamma_sup;
    const double* gamma_inf;
};

// The DIN 1055-100 psi table 0, 1 or 2 (DIN1045_psi_0 .. _2), or its snow
// variant while Nchw_Snow_Switch is on; none for another number.
const double* Nchw_Din1045_Psi(int which);

// The gamma pair of a DIN 1055-100 gamma_G set 0, 1, 2 (1.35 / 1.00,
// 1.10 / 0.90, 1.05 / 0.95): the linear pair of the normal columns, or
// with special set the pair of the special columns. 0 for another set (the pair is
// left alone), else 1.
int Nchw_Din1045_Gamma_Pair(int set, int special, Nchw_Table_Choice* choice);

// The gamma index of an action kind: kind - 1 for kinds 1..6, 5 for the
// accidental (99) and seismic (100) kinds, -1 for every other kind.
int Nchw_Gamma_Index(int kind);

// Rows of the selected actions (basis 0) or of the selected load cases
// (basis 1, each read through its action), in table order. Gamma factors
// come from the gamma tables at the gamma index; kinds 2 and 4 take their
// psi from the psi tables at the psi index, every other kind psi 1.0. An
// entry without gamma index or with a psi index outside 0..10 is skipped.
// keep_all 0 also skips kind 2 and 4 entries with both psi 0, and on the
// action basis rows with gamma_sup 0, on the load-case basis rows with both
// gamma 0. Nothing selected: none and the count untouched; nothing kept:
// none and count 0. A failed allocation shows the allocation message and
// gives none and count 0.
Nchw_Factor_Record* Nchw_Collect_Factor_Records(int basis, const double* gamma_inf, const double* gamma_sup,
                                                const double* psi_dom, const double* psi_sub, int* count,
                                                int keep_all);

// Nchw_Collect_Factor_Records with the tables of the choice.
Nchw_Factor_Record* Nchw_Collect_Chosen_Records(int basis, const Nchw_Table_Choice& choice, int* count,
                                                int keep_all);

// The kernel settings of a check: its first three option values (all zero
// without a check).
Fakt_Check_Settings Nchw_Check_Kernel_Settings(const Nchw_Check* check);

// Rows of the selected load cases through the factor kernel for the
// check's type and kernel settings. keep_all 0 deselects and leaves out
// load cases of the alternative accidental (120) and seismic (119)
// categories and keeps a row only when a psi and a gamma are above 0;
// keep_all 1 warns about such load cases and gives a load case without a
// bridge category a row of zeros. The design situation they bring about
// (0, 1 accidental, 2 seismic; both kinds count as accidental) is handed to
// Fakt_Set_Design_Situation. None without a check type or when no load
// case counts.
Nchw_Factor_Record* Nchw_Collect_Bridge_Factor_Records(const Nchw_Check* check, int* count, int keep_all);

// The standard rows of the check as its type calls for them (rule,
// default check kind and default combination kind of the type, the snow
// switch and the gamma_G set of the general settings); selects the actions
// (or, under a bridge rule, the load cases) it combines. Reports the rule,
// the basis, the check kind and the combination kind when rows could be
// chosen; none when the type allows no extremisation in calculation mode 0
// or the combination has no tables. Any report pointer may be none.
Nchw_Factor_Record* Nchw_Get_Check_Factor_Records(const Nchw_Check* check, int* count, int* rule, int* basis,
                                                  int* check_kind, int* combination_kind);

// 1 for the check-type codes whose rows take the annex psi choice (214,
// 224, 81, 82), else 0.
int Nchw_Is_Annex_Psi_Code(int code);

// The annex psi choice of the EN 1991 part in force, in place: a row whose
// action (basis 1: the action of its load case) has kind 2 or 4 takes
// psi_sub as psi_dom when the psi index is 7 and selector B is 2, or when
// the psi index is not 7 and selector A is 2. Rows whose number is not in
// the basis table stay as they are.
void Nchw_Apply_Annex_Psi_Choice(int basis, Nchw_Factor_Record* rows, int count);

// The fatigue rows of Eurocode check type 43, in place: each row whose
// action has the fatigue flag (basis 1: the action of any load case of the
// row's number) gets psi_dom = psi_sub = 1.0.
void Nchw_Apply_Fatigue_Psi(int basis, Nchw_Factor_Record* rows, int count);

// 0 when both arrays have the same count and, row by row in order, exactly
// equal numbers and factors (also for two empty arrays); else 1.
int Nchw_Compare_Factor_Records(const Nchw_Factor_Record* a, int count_a, const Nchw_Factor_Record* b,
                                int count_b);

// Writes the row as a line of the factor tables: "%4d   %5.2f %5.2f  %5.2f
// %5.2f\n" with number, psi dom, psi sub, gamma sup and gamma inf (-0 as 0).
void Nchw_Write_Factor_Row(FILE* f, const Nchw_Factor_Record& r);

// psi2 (quasi-permanent) and psi1 (frequent) of an action: 1.0 without an
// action, for kinds other than 2 and 4, for a psi index above 10 (or below
// 0) and for kind 4 with a psi index up to 7; else the table's value.
// The DIN 1055-100 psi2 reads DIN1045_psi_2snow while Nchw_Snow_Switch is on.
double Nchw_Get_Din1045_Psi2(const Nchw_Action_Item* action);
double Nchw_Get_Eurocode_Psi2(const Nchw_Action_Item* action);
double Nchw_Get_Eurocode_Psi1(const Nchw_Action_Item* action);

// values[index], or 5 when the index is negative or not below count (or
// values is none).
int Nchw_Get_Int_Or_Default(int index, const int* values, int count);
