// Safeguards for the data file of an editing program that writes and reads
// its whole state through two registered callbacks: a temporary backup kept
// while the user edits ("<prefix><name>.bak"), a backup of the state at the
// last calculation (".clcbak"), a comparison copy (".cmp") that tells
// whether the state in memory differs from a file, and the start-up check
// that offers a temporary backup left by an irregular end.
//
// Operations return 0 for success and 1 for failure unless they say
// otherwise. Every file is written under a temporary name beside it and
// renamed over the old one only after a complete, error-free write. Files
// handed to a callback or read function stay open during the call; this
// library closes them afterwards (callbacks never close them).
#pragma once
#include <cstdio>

// Longest name of a backup or regular file, without its terminator.
inline constexpr int BACKUP_MAX_NAME = 259;

// Reads the whole state from the open file; 0 on success.
typedef int (*Backup_Read_Callback)(FILE* file);
// Writes the whole state into the open file; 0 on success.
typedef int (*Backup_Write_Callback)(FILE* file);
// Reads a file handed over with its path; 0 on success.
typedef int (*Backup_Read_Path_Function)(FILE* file, const char* path);

// Stores the callbacks and the names: prefix + name + ".bak", ".clcbak" and
// ".cmp", the first regular file (the regular save) and the second (the
// calculated result; none: empty). 1, and every name empty, when a name
// does not fit in 259 characters.
int Backup_Register(Backup_Read_Callback read, Backup_Write_Callback write, const char* prefix,
                    const char* name, const char* first_regular, const char* second_regular);
// The same, the regular names built as prefix + first ending and prefix +
// second ending.
int Backup_Register_With_Ext(Backup_Read_Callback read, Backup_Write_Callback write,
                             const char* prefix, const char* name, const char* first_ending,
                             const char* second_ending);
// Switches the backups off for the rest of the run: writes and comparisons
// then report 1, deletions 0, and Backup_Open_Bak none; reading ignores it.
void Backup_Disable();
int Backup_Is_Enabled();

// The names registered (empty when none).
const char* Backup_Bak_Name();
const char* Backup_Clcbak_Name();
const char* Backup_Cmp_Name();
const char* Backup_First_Regular_Name();
const char* Backup_Second_Regular_Name();

// 1 when the temporary backup exists, resp. the file exists.
int Backup_Exists();
int Backup_File_Exists(const char* path);

// Writes the current state into the file through the write callback: the
// callback's result (the old file then stays), or 1 when disabled, without
// a write callback, when the file cannot be created or the write fails.
int Backup_Write_To(const char* path);
int Backup_Write_Bak();
int Backup_Write_Clcbak();
// The temporary backup opened for reading (the caller closes it); none when
// disabled or missing.
FILE* Backup_Open_Bak();
// When the file exists and opens, the read function's result on (file,
// path), the file closed afterwards; else 1.
int Backup_Read_File(Backup_Read_Path_Function read, const char* path);
// The same on the temporary and on the calculation backup, the read
// function receiving only the open file.
int Backup_Read_Bak(Backup_Read_Callback read);
int Backup_Read_Clcbak(Backup_Read_Callback read);

// Byte comparison: 0 when both files exist and are identical; 1 when they
// differ, when either cannot be opened, or when disabled.
int Backup_Files_Differ(const char* path1, const char* path2);
// Writes the current state into the comparison copy and compares it with
// the file; 1 when disabled or when the copy cannot be written.
int Backup_Changed_Since(const char* path);
int Backup_Changed_Since_Bak();
int Backup_Changed_Since_Save();
// Against the calculation backup, only when no second regular file is
// named or it exists; else 1.
int Backup_Changed_Since_Calc();

// When enabled, delete the file(s); always 0.
int Backup_Remove_Bak();
int Backup_Remove_Clcbak();
// The temporary backup, the calculation backup and the comparison copy.
int Backup_Remove_All();

// The start-up check. Without a temporary backup, or with backups disabled,
// nothing happens. A temporary backup identical to the state in memory is
// deleted without a question; otherwise the user is asked whether it shall
// be loaded instead of the older regular save. Yes hands it to the read
// callback; when it cannot be read the error is reported, the files stay and
// the result is 1. Then (and on no) the temporary backup, the calculation
// backup and the comparison copy are deleted; 0.
int Backup_Recover_At_Start();

// Copies the source into the destination; 1 when either file cannot be
// opened or the copy fails (the old destination then stays), else 0.
int Backup_Copy_File(const char* destination, const char* source);
// The same for the two files named by the project base name and the
// endings; 1 also when a name does not fit.
int Backup_Copy_Project_File(const char* destination_ending, const char* source_ending);
