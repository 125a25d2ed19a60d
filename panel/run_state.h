// The state one run of the panel leaves behind, in one record (its reset
// with that of everything else a run leaves: Reset_Panel_Run, run_reset.h).
//
// The record holds the run's identity and paths, the state of the project
// file read or saved last and the marks of the last analysis. The names
// the rest of the program reads and writes (Component_Id, File_Id,
// Project_File_Path, Output_List_Path, Position_Title, Private_Data_Path,
// Project_File_Version, Project_File_Damaged, ..., rib_product_table,
// inner_rib_product_table; see main.h, projfile.h, analysis.h) are
// references to its fields: they keep their types and their meaning, and a
// field added to the record is reset with it.
#pragma once

#include "panel/main.h"

struct Stud_Catalogue;

// Identity and paths, set at start-up (Set_Run_Identity and the start).
struct Panel_Run_Identity {
    char component_id[COMPONENT_ID_SIZE];
    char component_name[COMPONENT_ID_CHARS + 1];
    int file_id;
    char project_file_path[PROJECT_PATH_SIZE];
    char output_list_path[PROJECT_PATH_SIZE];
    char position_title[POSITION_TITLE_SIZE];
    char private_data_path[PRIVATE_PATH_SIZE];
};

// The project file read or saved last (see projfile.h for each value).
struct Panel_Project_File_State {
    int version;
    int damaged;
    int damaged_line;
    int empty;
    int lines;
    int read_stopped;
    int resumed_line;
    int save_failed;
};

// Marks of the last analysis: the product tables of the outer and inner
// ribs (NULL when they are not catalogue products) and whether a check met
// a capacity or stiffness of 0 (Panel_Mark_Zero_Capacity).
struct Panel_Analysis_Marks {
    Stud_Catalogue* rib_product_table;
    Stud_Catalogue* inner_rib_product_table;
    bool zero_capacity_seen;
};

struct Panel_Run_State {
    Panel_Run_Identity identity;
    Panel_Project_File_State project_file;
    Panel_Analysis_Marks analysis;
};

// The run's state; all zero (empty texts, NULL tables) at the start.
extern Panel_Run_State Panel_Run_Data;
