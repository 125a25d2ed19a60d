// The run's state in one record and the references that give its fields
// their program-wide names. Nothing else lives here: a program that uses
// only the names links only this file (the reset is in run_reset.cpp).
#include "panel/run_state.h"

#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/projfile.h"

Panel_Run_State Panel_Run_Data;

// The names of the fields. Each is bound to a field of a static record, so
// the binding is made before any code runs (constant initialisation).
char (&Component_Id)[COMPONENT_ID_SIZE] = Panel_Run_Data.identity.component_id;
char (&Component_Name)[COMPONENT_ID_CHARS + 1] = Panel_Run_Data.identity.component_name;
int& File_Id = Panel_Run_Data.identity.file_id;
char (&Project_File_Path)[PROJECT_PATH_SIZE] = Panel_Run_Data.identity.project_file_path;
char (&Output_List_Path)[PROJECT_PATH_SIZE] = Panel_Run_Data.identity.output_list_path;
char (&Position_Title)[POSITION_TITLE_SIZE] = Panel_Run_Data.identity.position_title;
char (&Private_Data_Path)[PRIVATE_PATH_SIZE] = Panel_Run_Data.identity.private_data_path;

int& Project_File_Version = Panel_Run_Data.project_file.version;
int& Project_File_Damaged = Panel_Run_Data.project_file.damaged;
int& Project_File_Damaged_Line = Panel_Run_Data.project_file.damaged_line;
int& Project_File_Empty = Panel_Run_Data.project_file.empty;
int& Project_File_Lines = Panel_Run_Data.project_file.lines;
int& Project_File_Read_Stopped = Panel_Run_Data.project_file.read_stopped;
int& Project_File_Resumed_Line = Panel_Run_Data.project_file.resumed_line;
int& Project_Save_Failed = Panel_Run_Data.project_file.save_failed;

Stud_Catalogue*& rib_product_table = Panel_Run_Data.analysis.rib_product_table;
Stud_Catalogue*& inner_rib_product_table = Panel_Run_Data.analysis.inner_rib_product_table;
