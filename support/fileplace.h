// Where a reader stands in an open file, for the messages about a damaged
// file: the file's name and the line of the current position.
#pragma once

#include <cstdio>
#include <string>

// The path under which the open file was opened; "" when it has none any
// more (a temporary or deleted file, a pipe) or it cannot be found out.
std::string File_Name_Of(FILE* file);

// The 1-based line of the file's current position: the line ends before it
// plus one. 0 when the position cannot be told or the file cannot be read
// again. The position is the same afterwards (a byte pushed back by ungetc
// is read again from the file).
int File_Line_At(FILE* file);
