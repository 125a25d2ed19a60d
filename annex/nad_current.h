// The national annex in force and the registry of annexes: the built-in
// annexes "EC-Standardparameter" and "Deutschland" and the user's numbered
// annex files in the desk directory; the activation of an annex by its name
// and the getters through which every other part of the program reads the
// annex in force. The first call of a getter prepares everything by itself:
// the rule scan, the registry and the activation of "Deutschland".
#pragma once
#include "annex/nad_file.h"

// Largest number of registry entries (the two built-ins included); further
// user files are not listed.
inline constexpr int NAD_MAX_LIST_ENTRIES = 300;
// Bytes of the display-name buffer (63 characters and the terminator).
inline constexpr int NAD_DISPLAY_NAME_SIZE = 64;

// ---- Getters (each prepares the library first) ------------------------------

// The name of the annex in force (a registry name).
const char* NAD_Get_Name();
// The name for output texts: a user annex gets " (benutzerdefiniert)"
// appended, its name shortened so that the whole fits 63 characters. The
// buffer is overwritten by the next call.
const char* NAD_Get_Display_Name();
// 1 when the last activation loaded the chosen annex's file, so that its
// values are in force; 0 when the recommended values of the Eurocodes stand
// in for it (file missing, no annex file, directory unknown).
int NAD_Chosen_Annex_In_Force();
// The name of the parameter set in force, for documents: the display name
// when the chosen annex is in force, else "Empfehlungswerte der Eurocodes
// (EC-Standard)". Documents name this, never the chosen annex alone.
const char* NAD_Get_Document_Name();
// One line (code page 437) saying why the chosen annex is not in force,
// naming it and its file; "" when it is in force.
const char* NAD_Get_Not_In_Force_Reason();
// 1 when the chosen annex's file is there but the last activation read it
// as damaged (or found no regular file of bounded size under its name): the
// recommended values stand in for it as for a missing file, and the result
// of an analysis is no verdict until the file is mended or another annex
// chosen. 0 otherwise.
int NAD_Chosen_Annex_Damaged();
// Of that file: its name below its directory ("NAD/Deutschland.NAD",
// "NADS/3.NAD"), the line of the fault (0: the file as a whole) and the
// reason (code page 437); "" resp. 0 when it is not damaged.
const char* NAD_Get_Damaged_File();
int NAD_Get_Damaged_Line();
const char* NAD_Get_Damaged_Reason();
// The annex file in force (code page 437) and the format version on its
// first line ("NAD/Version 1" gives "1"); "" when no file was loaded.
const char* NAD_Get_File_In_Force();
const char* NAD_Get_File_Version();
// Flag index of the registry entry activated last.
int NAD_Get_Flag_Index();
// The parts of the annex in force; never NULL. The pointers stay valid for
// the whole run: an activation reloads the record in place.
NAD_EC0_Params* NAD_Get_EC0();
NAD_EC1_Tables* NAD_Get_EC1();
NAD_EC2_Params* NAD_Get_EC2();
NAD_EC3_Params* NAD_Get_EC3();
NAD_EC5_Params* NAD_Get_EC5();
NAD_EC6_Params* NAD_Get_EC6();
NAD_EC9_Params* NAD_Get_EC9();
// The header variant of the record in force.
int NAD_Get_Variant();

// ---- Registry and activation ------------------------------------------------

// Rebuilds the registry: the two built-ins, then user annexes 1, 2, 3 ... of
// ZOZU/NADS up to the first number without a file. Runs the migration of
// the older annex list first. Returns the current name, which becomes
// "Deutschland" when none was set; NULL when ZOZU is not set and no name was
// set yet.
const char* NAD_Build_List();

// Puts the current name in force: resets the record to the defaults and
// loads the registry entry's file over it. A name that is not in the
// registry becomes "Deutschland". When the file is missing or no annex file
// the defaults stay in force (name of the record "EC-Standard", variant 0)
// and a "Warnung" message names the file. 1 loaded, 0 not.
int NAD_Activate();

// Step of the preparation without the rule scan: when no name is current
// yet, builds the registry and activates "Deutschland". Returns the current
// name.
const char* NAD_Prepare_Name();

// Makes a copy of the name the current name (NULL: no name is current, the
// next preparation takes "Deutschland"); nothing is activated.
void NAD_Set_Current_Name(const char* name);

// Registry entries 0 .. count - 1: name, flag index and file number (0 for a
// built-in, n for the user file n). NULL resp. -1 for an index outside.
int NAD_List_Count();
const char* NAD_List_Name(int index);
int NAD_List_Flag_Index(int index);
int NAD_List_Number(int index);

// The record in force, for the annex library's own writers; the current
// name is put in force first when the record was never reset.
const NAD_Record* NAD_Get_Current_Record();

// Called by the main screen when it builds its sheet; does nothing.
void NAD_Startup_Stub();
