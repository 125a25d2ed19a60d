// The run's identity and paths, set once at start-up from the command line
// and the environment into the run's record (run.identity, run_state.h),
// and the catalogues every run loads.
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

struct Panel_Run_State;

// Sets the identity of the run for component `component_id` (UTF-8, as on
// the command line) and file `file_id`: run.identity's component_id,
// component_name (code page 437), file_id, project_file_path
// ("<id>_<nn>.inp") and output_list_path ("<id>_<nn>.oli"). Returns 0 and
// changes nothing for a NULL identifier, one of more than
// COMPONENT_ID_CHARS characters (or bytes beyond component_id), or one
// holding a path separator or "..".
int Set_Run_Identity(Panel_Run_State& run, const char* component_id, int file_id);

// The private data directory (run.identity.private_data_path, and the
// environment's data path): the environment's, replaced by EXEC followed by
// "Q7-Vndrl/DATA" when DATA and EXEC are set. 1 when every directory is
// known; 0 when the installation is faulty (the path keeps what was formed
// so far).
int Establish_Directories(Panel_Run_State& run);

// Reads the fastener catalogue files (nails, staples, screws, the approved
// screws, special nails) from the data path and builds the stud and joist
// product tables, as every run does before it reads a project. Returns 1
// when the nail and the staple catalogue were read (the panel's sheathing
// needs them), 0 otherwise; a missing screw catalogue only leaves its kind
// empty.
int Load_Panel_Catalogues();
