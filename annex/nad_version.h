// The VERSION file of a program directory under the environment's program
// directory EXEC: the version text printed in the output list's version line.
#pragma once

// The version text of the program directory: the first line of
// EXEC/<directory>/VERSION (file and directory names found without regard to
// case), at most 255 characters, without its line end. Every later line
// patches it: for each '<' in such a line the two characters after it
// replace the last two characters of the text (a '<' with fewer than two
// characters behind it before the line end, or a text shorter than two
// characters, changes nothing). NULL when EXEC is not set or empty, the
// directory is NULL, or the file cannot be opened. The text lives in a
// static buffer that the next call overwrites.
const char* Read_Version_File(const char* directory);
