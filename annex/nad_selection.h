// The annex selection sheet "Nationale Anwendungsdokumente": the registry's
// annexes with their flags, the one in force framed, a click and OK to put
// another in force, and the button that starts the external annex editor
// Annexor; the flag pictures of the strip NAD/EuroFlags.bmp.
#pragma once

#include <string>

// Runs the sheet; whatever the user did, the current name is put in force
// at the end (NAD_Activate), whose result it returns: 1 loaded, 0 not.
// OK keeps the clicked annex, cancel the one current before.
int NAD_Selection_Sheet();

// Fills the sheet's list area: one row of 25 pixels per registry entry at
// y = 5 + 25 i, the current one framed; a click made since the last fill
// becomes the current name first.
void NAD_Draw_Selection_List(int area);

// Drawing callback of a row's flag: data points to the flag index (int);
// the cell appears with its upper left corner at (x1, y1).
void NAD_Draw_List_Flag(int x1, int y1, int x2, int y2, void* data);
// The flag of the annex in force with its upper left corner at (x, y).
void NAD_Draw_Current_Flag(int x, int y);
// One cell of the flag strip (relative path NAD/EuroFlags.bmp) into the
// rectangle; cells of 20 and above show cell 17. value is the drawing
// mode of the picture call.
void NAD_Draw_Flag_Cell(int x1, int y1, int x2, int y2, int value, int cell);

// Remembered centre of one of the annex sheets; the screen's centre until
// it is first placed.
struct NAD_Sheet_Centre {
    bool set;
    int x, y;
};
// Corners of a sheet of width x height pixels around the remembered
// centre, moved onto the screen.
void NAD_Place_Sheet(NAD_Sheet_Centre* centre, int width, int height, int* x1, int* y1, int* x2, int* y2);

// The path of the annex sheets' button picture strip, NAD/Buttons.bmp.
std::string NAD_Buttons_Path();
