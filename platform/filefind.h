// Case-insensitive lookup of file names the program finds in its own
// directories (pictures, help file, catalogue files).
#pragma once
#include <string>

// The existing file or directory whose name matches the path with every
// component compared without regard to ASCII case; both '/' and '\\' separate
// components, and CP437 bytes of a name are compared as their UTF-8 form.
// Returns the path as it is on disk, or "" when nothing matches.
std::string Find_File_Nocase(const char* path);
