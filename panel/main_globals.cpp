// Definitions of the run's identity and paths (see main.h).
#include "panel/main.h"

char Component_Id[COMPONENT_ID_SIZE];
char Component_Name[COMPONENT_ID_CHARS + 1];
int File_Id;
char Project_File_Path[PROJECT_PATH_SIZE];
char Output_List_Path[PROJECT_PATH_SIZE];
char Position_Title[POSITION_TITLE_SIZE];
char Private_Data_Path[PRIVATE_PATH_SIZE];
