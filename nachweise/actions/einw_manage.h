// The actions management sheet "Verwaltung der Einwirkungen": the actions
// tree on the left, the property page of the chosen object on the right, a
// row of image buttons that create, delete, renumber, check and store
// objects. A host opens it with an options record that restricts what the
// user may do.
#pragma once

#include "nachweise/actions/einw_file.h"

// Flag bits of the options record the sheet itself obeys (the pages' bits:
// einw_pages.h).
inline constexpr int EINW_OPT_NO_SCHEMES = 0x1;      // no storing and loading of load schemes
inline constexpr int EINW_OPT_FULL_SCREEN = 0x1000;  // the sheet covers the whole screen

// Runs the sheet with the host's options (NULL: flags 0, all ids -1, the
// default lists). 1 when the user ended it with "Bearbeitung beenden" or
// Enter (then the ids of the objects shown last are written into the
// record), 0 when it was cancelled or closed (the record is left alone).
int Einw_Manage_Actions(Einw_Args* options);
// The same without an options record.
int Einw_Open_Manager();

// The assistant the sheet runs when it starts without any action; the
// assistant registers it at start-up (Assist_Install). NULL: none.
typedef void (*Einw_Assistant_Fct)();
void Einw_Set_Assistant(Einw_Assistant_Fct assistant);

// Forgets where the user left the sheet: the next run opens it about the
// screen's centre again, as at the program's start.
void Einw_Forget_Manage_Place();

// The view norms the sheet offers while it runs (the default list 0..5
// outside a run); *count gets their number.
const int* Einw_Offered_View_Norms(int* count);
