// Helpers every part of the national-annex library shares: the debug
// switch of the console traces, the two edition selectors, the title search
// in legacy blocks, the number reading and writing of the part sections
// (C numeric locale, refusal of non-finite and out-of-range numbers, no
// negative zero in the text), the paths of the library's files in the
// environment's directories and the replacement of a file only after a
// complete write.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "support/clocale.h"

// Nonzero: the library prints its trace lines on the console. Nothing in the
// program sets it.
extern int NAD_Debug_Flag;

// Standard-edition selector (1 = older editions), initially 1.
int NAD_Set_Edition_Flag(int flag);  // stores and returns flag
int NAD_Get_Edition_Flag();
// Selects the prestandard edition of the concrete fire-design standard in
// the literature list when nonzero; initially 0.
std::intptr_t NAD_Set_Fire_Edition_Flag(std::intptr_t flag);  // stores and returns flag
std::intptr_t NAD_Get_Fire_Edition_Flag();

// Looks from the current position for a line (at most 299 bytes; the rest of
// a longer line is skipped) that begins with title. 1: found, the file stands
// after that line and an integer right after the title is stored in *number
// when asked for (else *number stays). 2: a line beginning with stop came
// first; 0: the file ended first; in both cases the file is put back where it
// was. NULL file or title give 0; a NULL stop never stops. LF and CR LF end
// lines; a zero byte ends the text of its line, not the line.
int NAD_Find_Parameter_Title(FILE* file, const char* title, const char* stop, int* number);

// ---- Shared by the part readers and writers --------------------------------

// One whitespace-separated number read free-format ("%d" resp. "%lf" in the
// C locale). 1 and the value stored; 0 when no number could be read, the
// integer lies outside the int range or the double is not finite (then the
// target is unchanged).
int NAD_Scan_Int(FILE* file, int* value);
int NAD_Scan_Double(FILE* file, double* value);

// The value, or +0.0 when printing it with that many decimals would show a
// negative zero ("-0.00").
double NAD_No_Negative_Zero(double value, int decimals);

// Whether two stored values differ by more than 0.0001 (a difference of
// exactly 0.0001 counts as equal despite the binary error of decimals).
bool NAD_Values_Differ(double a, double b);

// printf into the file in the C numeric locale. 0 on success; 1 on a write
// error or a NULL file.
int NAD_Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A trace line on the console while NAD_Debug_Flag is set.
void NAD_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Files in the environment's directories --------------------------------

// The directory named by the environment variable (DATA, ZOZU), then the
// sub-directory (NULL: none) and the file name (NULL: none), joined with
// RWB_PATH_SEP. "" when the variable is not set or empty.
std::string NAD_Env_Path(const char* variable, const char* sub_directory, const char* file_name);

// The path as it is on disk: the path itself when it exists, else the file
// or directory whose name matches without regard to case; "" when neither.
std::string NAD_Existing_Path(const std::string& path);

// Opens a file of the library for reading: by its exact name, else by the
// name matched without regard to case. Only a regular file of bounded size
// is opened (Text_Open_Regular): a directory, a device or a FIFO under the
// name is refused without waiting. NULL when neither opens; *fault (when
// given) then says why a file that is there was refused ("" when there is
// none).
FILE* NAD_Open_For_Reading(const std::string& path, std::string* fault = nullptr);

// Writes the file through a temporary file in the same directory, which
// replaces the file only after the writer returned 0 and everything was
// written and closed without error; otherwise the temporary file is removed
// and the old file stays as it was. The file keeps its permissions (a new
// one gets the usual ones). 0 on success, 1 on failure.
int NAD_Write_Atomically(const std::string& path, const std::function<int(FILE*)>& writer);
