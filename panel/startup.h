// Start-up of the panel program: the command line, the component's identity
// and directories, the catalogues and the project file, graphics mode, the
// frame title, the close handler and the help file; the load-type names and
// the colour palettes of the built-in pictures.
#pragma once

// Runs the start-up up to the main screen. Returns 1 when the main screen may
// run, 0 when the program ends with status 0 at once: fewer than four
// arguments, a component identifier of more than 23 characters, or a
// component, file or position identifier holding a path separator or ".."
// (the usage line is printed to standard output), or EXEC missing at its second lookup
// (nothing has been read or opened then).
int Panel_Start_Up(int argc, char** argv);

// Removes the temporary files (names ending ".wt~") that a killed run of
// this component left in the directory: those of the project file, the
// output list and its PDF and the pictures ("<component>_<nn>." and
// "<component>_<nn>_"), and those of the drawings' plot files
// ("<component>01.SPF." .. "<component>03.SPF."). Other components' files
// and finished files stay. Returns the number removed.
int Remove_Component_Temporaries(const char* directory);

// Forms Position_Title from the first line of the title file "%s_%02d.txt"
// and sets the frame title; a missing file leaves the title empty and unset.
void Show_Position_Title();

// Registered with RWBSetCloseFct: with unsaved changes asks "Bearbeitungszustand
// speichern?" and saves on yes (the default); then leaves the sheets and
// graphics mode and returns 0x8000.
int On_Frame_Close();

// Name of load type 0..6 ("Eigengewicht" .. "Schnee NN>1000m"); "" outside.
const char* Load_Type_Name(int index);

// Colour indices of the built-in pictures, filled once by their initialiser:
// black, grey, red, white / black, grey, white / two light greys.
extern int Picture_Palette_4[4];
extern int Picture_Palette_3[3];
extern int Picture_Palette_2[2];
// Each fills its palette on the first call and returns the last index it
// resolved; later calls change nothing and return 1 (the palette's flag).
int Init_Picture_Palette_4();
int Init_Picture_Palette_3();
int Init_Picture_Palette_2();
