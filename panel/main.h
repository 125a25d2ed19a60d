// The run's identity and paths, set once at start-up from the command line
// and the environment. They are fields of the run's record (run_state.cpp),
// inside the panel's core library, so that everything built on the library
// has them without the program's entry point or its screens.
#pragma once

// The identifier holds at most 23 characters, counted as the program shows
// them (one code-page byte each). It is kept as given on the command line,
// the form of the file names: UTF-8, up to 3 bytes for a character of the
// code page.
inline constexpr int COMPONENT_ID_CHARS = 23;
inline constexpr int COMPONENT_ID_SIZE = COMPONENT_ID_CHARS * 3 + 1;
// Identifier + "_" + any int (11) + ".inp" + end.
inline constexpr int PROJECT_PATH_SIZE = COMPONENT_ID_SIZE + 16;
inline constexpr int POSITION_TITLE_SIZE = 128;
inline constexpr int PRIVATE_PATH_SIZE = 261;

// Fields of the run's record (run_state.h), by their names; all empty or 0
// before the start sets them and after Reset_Panel_Run.
extern char (&Component_Id)[COMPONENT_ID_SIZE];         // "Bauteilkennung", base of every file name
extern char (&Component_Name)[COMPONENT_ID_CHARS + 1];  // the identifier in code page 437, for titles
extern int& File_Id;                                    // third argument, 0 when not a number
extern char (&Project_File_Path)[PROJECT_PATH_SIZE];    // "%s_%02d.inp"
extern char (&Output_List_Path)[PROJECT_PATH_SIZE];     // "%s_%02d.oli"
extern char (&Position_Title)[POSITION_TITLE_SIZE];     // frame title, or empty
extern char (&Private_Data_Path)[PRIVATE_PATH_SIZE];    // the component's private data directory

// Sets the identity of a run for component `component_id` (UTF-8, as on
// the command line) and file `file_id`: Component_Id, Component_Name,
// File_Id, Project_File_Path ("<id>_<nn>.inp") and Output_List_Path
// ("<id>_<nn>.oli"). Returns 0 and changes nothing for a NULL identifier,
// one of more than COMPONENT_ID_CHARS characters (or bytes beyond
// Component_Id), or one holding a path separator or "..".
int Set_Run_Identity(const char* component_id, int file_id);

// The private data directory (Private_Data_Path, and the environment's data
// path): the environment's, replaced by EXEC followed by "Q7-Vndrl/DATA"
// when DATA and EXEC are set. 1 when every directory is known; 0 when the
// installation is faulty (Private_Data_Path keeps what was formed so far).
int Establish_Directories();

// Reads the fastener catalogue files (nails, staples, screws, the approved
// screws, special nails) from the data path and builds the stud and joist
// product tables, as every run does before it reads a project. Returns 1
// when the nail and the staple catalogue were read (the panel's sheathing
// needs them), 0 otherwise; a missing screw catalogue only leaves its kind
// empty.
int Load_Panel_Catalogues();
