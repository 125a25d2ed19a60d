// The error-list document: messages and copied texts collected in a project
// file and shown in the environment's table viewer; and the short error
// message boxes.
#pragma once
#include <cstdio>

// The head every error-list document begins with (27 bytes).
inline constexpr const char* ERRLIST_HEAD = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

// The table viewer belongs to the output library, above this one; it is
// handed over once (output/ or the program's start-up): show reads the
// document from the file's position (readOLITableFromFILE), shows it titled
// in the window record of 13 ints (OLITablePropSheet) and deletes it again;
// set_colours sets the viewer's ground colours to grey (240, 240, 240) and
// its buttons to the button colour. Until then Errlist_Show writes the
// document's message lines to the console.
struct Errlist_Viewer_Calls {
    int (*show)(FILE* file, const char* title, const int* window);
    void (*set_colours)(int grey_r, int grey_g, int grey_b, int button_colour);
};
// NULL (or a record with a missing call) takes the hand-over back.
void Errlist_Set_Viewer(const Errlist_Viewer_Calls* calls);

// Opens the project file with the suffix ("w+") and writes the head; NULL
// when it cannot be opened.
FILE* Errlist_Open(const char* suffix);
// Writes " text\n" when the file is not NULL; returns code.
int Errlist_Add_Line(FILE* file, int code, const char* text);
// Copies the source from its start, line by line, then "#END_OF_TEXT\n";
// 1 when either file is NULL, else 0.
int Errlist_Append_Text_File(FILE* file, FILE* source);
// The line "Der Nachweis kann nicht geführt werden ==>" in bold and
// "#END_OF_TEXT\n", then with a source its copy; 1 for a NULL file, else 0.
int Errlist_Append_Failure(FILE* file, FILE* source);
// Closes the document ("#END_OF_TEXT\n" at its end) and shows it titled
// "Fehlermeldungen"; nothing for NULL. The file stays open (its owner
// closes it).
void Errlist_Show(FILE* file);
// Sets the viewer's colours the first time.
void Errlist_Init_Colours();
// A message box of one line.
void Errlist_Message(const char* text);
// Message boxes "Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!";
// they return 101, 102 and 103.
int Errlist_Read_Error();
int Errlist_Write_Error();
int Errlist_Data_Error();
// The interface's entry point that does nothing.
void Errlist_Nothing();
