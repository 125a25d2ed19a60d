// Start-up glue: the program hands the window library its own standard
// input/output functions and switches mouse-wheel events on.
#pragma once
#include "platform/envstdio.h"

// The program's table of stdio functions, handed over at start-up; written
// once and never changed.
extern const RWB_Stdio_Table Env_Stdio_Table;

// Hands Env_Stdio_Table to the library (RWBSetStdioFctPtr).
void Env_Register_Stdio();
// Env_Register_Stdio, then mouse-wheel events on. Called once after the
// project file is read and before graphics mode starts.
void Env_Start_Up();
// The same as Env_Start_Up.
void Env_Start_Up_2();
