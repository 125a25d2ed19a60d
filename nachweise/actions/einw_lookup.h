// Lookups and counts over the actions library's lists, the labels of load
// cases and imperfections, the choice lists of numbers, names and actions,
// and the propagation of a folder's action. Kind 1 selects load cases, kind
// 2 imperfections; any other kind gives the "none" result. Searches walk the
// list in order and take the first match; nothing is reported.
#pragma once

#include "nachweise/actions/einw_model.h"

struct Area_Choice_Entry;

// The n-th action (0-based), none when the list is shorter.
Einw_Action* Einw_Get_Action_At(int n);
// The three counts; any pointer may be none.
void Einw_Get_Counts(int* actions, int* loadcases, int* imperfections);
// Count of load cases or imperfections, 0 for another kind.
int Einw_Count_Objects(int kind);
// 0-based list position of the object with the id, -1 when absent.
int Einw_Get_Object_Position(int kind, int id);
// Id of the n-th object, -1 when absent.
int Einw_Get_Object_Id_At(int kind, int n);
// Id of the first object with the number, 0 when absent.
int Einw_Get_Object_Id_By_Number(int kind, int number);
// Number of the object with the id, 0 when absent.
int Einw_Get_Object_Number(int kind, int id);
// The record (Einw_Loadcase* or Einw_Imperfection*), none when absent.
void* Einw_Find_Object(int kind, int id);

void* Einw_Get_Loadcase_Host_Data(int id);
void* Einw_Get_Imperfection_Host_Data(int id);
// The comment, none when the object is absent or has none.
const char* Einw_Get_Action_Comment(int id);
const char* Einw_Get_Loadcase_Comment(int id);
const char* Einw_Get_Imperfection_Comment(int id);
// Id of the load case's action; 0 when absent or without action.
int Einw_Get_Loadcase_Action_Id(int id);
// 1 with the outputs set when the action exists, else 0 (outputs untouched).
int Einw_Get_Action_Info(int id, int* number, int* kind, int* category);

// Running index of the folder, 0 for none.
int Einw_Get_Folder_Index(const Einw_Folder* folder);
// First folder with the running index; none for 0 or no match.
Einw_Folder* Einw_Find_Folder_By_Index(int index);

// Rebuilds the record's labels: number "%3d" and list label "%d: %s" of the
// number and trimmed name, cut to 30 characters.
void Einw_Build_Loadcase_Labels(Einw_Loadcase* loadcase);
void Einw_Build_Imperfection_Labels(Einw_Imperfection* imperfection);

// Found: the list label (rebuilt; it lives in the record), the number, and
// with a folder mode = folder type and letter = bridge category for type 2
// (else 0), without folder the group mode and letter. 1 when found; else 0
// and the outputs untouched.
int Einw_Get_Loadcase_Group(int id, const char** label, int* number, int* mode, int* letter);
// Label " ??? ", number 0 and type 0 first; found: list label, number and
// type. 1 when found.
int Einw_Get_Imperfection_Info(int id, const char** label, int* number, int* type);
// Found: the number; with a folder group a = folder type + 1 and group b = 99,
// else the group mode and letter; the untrimmed name; with an action its
// number, untrimmed name and type text under the current view norm, without
// one 0, "keine Zuordnung" and "wird bei den Nachweisen nicht
// berücksichtigt". Not found: numbers 0 and texts empty. Each text goes into
// its buffer of the given size, cut to fit and always terminated; a buffer
// or output given as none is skipped. 1 when found.
int Einw_Get_Loadcase_Info(int id, int* number, char* name, int name_size, int* group_a, int* group_b,
                           int* action_number, char* action_name, int action_name_size, char* type_text,
                           int type_text_size);

// Refills the sheet's string list with the number labels (black) and, with
// add_new, a last row "neu" (red); sets the list's activity; returns the
// count of objects.
int Einw_Fill_Number_List(int kind, int list, int activity, int add_new);
// The same with the list labels and no extra row.
int Einw_Fill_Name_List(int kind, int list, int activity);
// The library's choice entries of all actions (black, each showing the
// action's name), with with_none a last entry "(keine Zuordnung)" in red;
// *count gets the number of entries. The array lives until the next call.
const Area_Choice_Entry* Einw_Make_Action_Choice(int* count, int with_none);

// Every apostrophe becomes a grave accent, in place.
void Einw_Replace_Apostrophes(char* text);

// Gives every sub-folder (recursively, in folder-list order, each before its
// own sub-folders) and then every load case of the folder the folder's action.
void Einw_Propagate_Folder_Action(Einw_Folder* folder);
