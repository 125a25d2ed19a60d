// The run's identity and paths, set once at start-up from the command line
// and the environment. They are defined in main_globals.cpp, inside the
// panel library, so that everything built on the library has them without
// the program's entry point.
#pragma once

inline constexpr int COMPONENT_ID_SIZE = 24;
// Identifier (23) + "_" + any int (11) + ".inp" + end: 40.
inline constexpr int PROJECT_PATH_SIZE = 40;
inline constexpr int POSITION_TITLE_SIZE = 128;
inline constexpr int PRIVATE_PATH_SIZE = 261;

extern char Component_Id[COMPONENT_ID_SIZE];         // "Bauteilkennung", base of every file name
extern int File_Id;                                  // third argument, 0 when not a number
extern char Project_File_Path[PROJECT_PATH_SIZE];    // "%s_%02d.inp"
extern char Output_List_Path[PROJECT_PATH_SIZE];     // "%s_%02d.oli"
extern char Position_Title[POSITION_TITLE_SIZE];     // frame title, or empty
extern char Private_Data_Path[PRIVATE_PATH_SIZE];    // the component's private data directory
