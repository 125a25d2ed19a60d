// Environment services of the window library: the path separator and the
// process environment. Further services (programs, help, current object)
// join this file later.
#pragma once

// The one separator the program puts between directory and file names.
// Splitting accepts both '/' and '\\' (see Is_Path_Sep).
inline constexpr char RWB_PATH_SEP = '/';

// True for both separators a stored or typed path may carry.
constexpr bool Is_Path_Sep(char c) { return c == '/' || c == '\\'; }

// Value of an environment variable, or NULL when it is not set. The text
// belongs to the process environment; callers copy what they keep.
const char* RWBGetEnv(const char* name);
