// The current object: identity of the running program as the environment
// registers it (application number, object id, names, private data
// directory), and the user's settings.
#pragma once

// Private data directory of the component, or NULL. Until it is set it is
// the value of the environment variable DATA (NULL when DATA is not set).
const char* CurOb_Privat_Datapath();
// Sets the private data directory (NULL or "" clears it).
void Set_CurOb_Privat_Datapath(const char* path);
// The directory the library itself takes its data from; its pictures are
// looked for there too. NULL or "" clears it.
void Set_RWB_Data_Path(const char* path);
// The directory set by Set_RWB_Data_Path, or NULL.
const char* RWB_Data_Path();

// Identity of the running program; 0 and NULL while not set.
int CurOb_Application_Number();
int CurOb_Object_Id();
const char* CurOb_Filername();
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();

// Setters of the identity (the environment sets it when it starts a
// program; here the start-up or a test does). NULL or "" clears a text.
void Set_CurOb_Application_Number(int number);
void Set_CurOb_Object_Id(int id);
void Set_CurOb_Filername(const char* text);
void Set_CurOb_Basicname(const char* text);
void Set_CurOb_Suffixname(const char* text);
void Set_CurOb_Programname(const char* text);
void Set_CurOb_Programstring(const char* text);
void Set_CurOb_Versionstring(const char* text);

// A setting of the user: the environment variable WT_USER_<name>. When it is
// set, copies at most size - 1 bytes of it into the buffer and returns 1;
// otherwise the buffer is left alone and the result is 0.
int RWBGetUserString(const char* name, char* buffer, int size);
