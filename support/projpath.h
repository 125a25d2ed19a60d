// The project's base name and directory, the paths of project files formed
// from a suffix (opened, tested, copied, renamed and removed by suffix, all
// within 260 characters), and unique temporary files in the TEMP directory
// (at most five open at once, removed when closed).
#pragma once
#include <cstdio>

// Longest path of a project or temporary file, without its terminator.
inline constexpr int PROJ_MAX_PATH = 260;

struct Proj_Base_Name {
    unsigned int length;
    char name[PROJ_MAX_PATH + 1];
};

// Keeps at most 260 characters of the path (NULL: empty) as the base name and
// derives its directory: the text before the last separator ('\\' or '/'; a
// name directly under the root '/' gives "/"); else the text up to and
// including the last colon; else the current working directory (empty when
// it cannot be read).
const Proj_Base_Name* Proj_Set_Base_Name(const char* path);
const Proj_Base_Name* Proj_Get_Base_Name();
const char* Proj_Get_Directory();

// Base name and suffix (NULL: none) into the destination, at most size - 1
// characters and a terminator. The destination when the whole path fitted,
// NULL when it was cut (the destination then holds the cut path) and for a
// NULL destination or a size below 1 (nothing written).
char* Proj_Make_Path(char* destination, const char* suffix, int size);
// The path in one static buffer that the next Proj_Path, Proj_File_Exists or
// Proj_Remove_File overwrites; NULL when it exceeds 260 characters.
const char* Proj_Path(const char* suffix);
// NULL when the path does not fit or cannot be opened; for reading ("r",
// "rb") also when it is no regular file of bounded size (Text_Open_Regular).
FILE* Proj_Open_File(const char* suffix, const char* mode);
// 1 when the file exists; 0 otherwise and when the path does not fit.
int Proj_File_Exists(const char* suffix);
// 0 when the file was removed; 1 otherwise and when the path does not fit.
int Proj_Remove_File(const char* suffix);
// Copies the file; with flag set an existing target is kept and the copy
// fails. 0 when a path does not fit or the copy failed, else 1.
int Proj_Copy_File(const char* suffix_from, const char* suffix_to, int flag);
// 1 on success; 0 on failure and when a path does not fit.
int Proj_Rename_File(const char* suffix_from, const char* suffix_to);
// Removes every regular file matching base name + suffix (wildcards * ? [..]
// in the name part); the number of matches whose full path could be formed,
// 0 when nothing matches, -1 when the pattern does not fit.
int Proj_Remove_Matching(const char* suffix_pattern);

// A unique path in the TEMP directory (else /tmp) into the destination (at
// least 261 bytes); the destination, or NULL. The name is free when made;
// use Temp_Open_File where the file is to be created.
char* Temp_Make_Name(char* destination);
// Creates and opens a new temporary file in one step in the first free of
// five slots; NULL when every slot is in use (the disk is not touched), or
// the file could not be created.
FILE* Temp_Open_File(const char* mode);
// Closes a file of a slot, frees the slot and removes the file; 1 when the
// close succeeded, 0 when it failed or no slot holds the file (which then
// stays open).
int Temp_Close_File(FILE* file);
