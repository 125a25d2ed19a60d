// Where the program's pictures are found: the name as given, then the
// registered picture directories in the order added, then the directories
// named by DATA and EXEC; every name is matched case-insensitively.
#pragma once
#include <string>

// Path of a picture on disk, or "" when it cannot be found.
std::string Wt_Find_Picture(const char* name);
// Adds a directory to search for pictures (searched in the order added).
void Wt_Add_Picture_Dir(const char* dir);
