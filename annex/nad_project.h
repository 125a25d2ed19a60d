// The annex of a project: the project file stores only the name of the
// annex it was designed with, under the key "ACTIV_NADNAME". Reading the key
// puts that annex in force (and tells the user when it no longer exists),
// writing appends it; the annex in force can be exported as an annex file.
#pragma once
#include <cstdio>

// Makes the annex named in a project current. NULL, "" and "lokale
// Definitionen" (the name of annexes older projects kept in themselves) put
// "Deutschland" in force silently; a name the registry does not know puts
// "Deutschland" in force and gives the warning naming both. Returns the
// result of the activation (1 loaded, 0 not).
// The warning comes after the replacement is in force, with the missing
// name: the host's (Host().missing_annex, platform/host.h; the program's
// screens put the sheet of annex/nad_missing_warning.h there), else the
// message box "Warnung" (standard error while the host shows no boxes).
int NAD_Set_From_Project(const char* name);

// When the annex the project file names is not installed (another is in
// force: NAD_Set_From_Project put "Deutschland" in force), the line (CP437)
// that says so for page 1 of the output list and the utilisation page:
// "Das Projekt verlangt den nationalen Anhang «X»; er ist hier nicht
// installiert, es gilt «Deutschland».", "" otherwise. Each read of a
// project's key sets it anew; the user's choice of an annex and a save of
// the project (whose file then names the annex in force) end it
// (NAD_Forget_Project_Missing_Annex).
const char* NAD_Project_Missing_Annex_Notice();
void NAD_Forget_Project_Missing_Annex();

// Looks from the start of the project file for the line "ACTIV_NADNAME" and
// puts the annex named on the line after it in force; without the key or
// with an empty name "Deutschland", silently.
void NAD_Read_Project_Key(FILE* file);

// Appends "\n\nACTIV_NADNAME\n" and the current name between « and » on a
// line of its own. 0 on success; 1 after a write error or for a NULL file.
int NAD_Write_Project_Key(FILE* file);

// Writes the annex in force as the annex file <base>_EC2.NAD (replaced only
// after a complete write). 1 written; 0 when it cannot be written.
int NAD_Write_Export_File(const char* base);
