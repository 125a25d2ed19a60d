// The first two tabs of the main sheet: ribs and chords ("Rippen") and the
// sheathings ("Beplankung"), with the elevation of the panel both show and
// the clamps of their number fields. The pages only show and edit: the
// values that follow from others are made by Normalise_Panel_Data.
#pragma once

#include "forms/areas/area.h"

// The record handed to the panel picture.
struct Panel_Picture_Data {
    int reserved;          // 0
    int background;        // colour of the picture's ground
    int sheathing_shown;   // 0 none, 1 sheathing 1, 2 sheathing 2
};

// Requests of the sheathing page, carried out by the main sheet's loop
// after the event:
// 96 in Fastener_Request[0] opens the fastener dialog of sheathing 1, 97 in
// Fastener_Request[1] that of sheathing 2; a marker below in
// Free_Material_Request opens the free-material sheet of that sheathing.
// The loop sets each back to 0.
inline constexpr int FASTENER_REQUEST_SHEATHING_1 = 96;
inline constexpr int FASTENER_REQUEST_SHEATHING_2 = 97;
inline constexpr int FREE_MATERIAL_REQUEST_SHEATHING_1 = 1;
inline constexpr int FREE_MATERIAL_REQUEST_SHEATHING_2 = 2;
extern int Fastener_Request[2];
extern int Free_Material_Request;

// Page builders called by the main sheet with the page area and its corners
// (x1, y1 the sheet's displacement, x2, y2 the screen's last pixel). Each
// clears the area, appends its items bound to Panel_Data and ends with Area_Update.
void Draw_Ribs_Page(int area, int x1, int y1, int x2, int y2);
// Also raises Fastener_Request and Free_Material_Request through its
// buttons.
void Draw_Sheathing_Page(int area, int x1, int y1, int x2, int y2);

// After an edit on the ribs page: a member whose material type changed
// takes the grade of the same name in the new type where there is one,
// else the type's usual grade (C24, D30, GL24h, else the first); a member
// that leaves a catalogue product gets back the width and depth it had
// before. The status line says which. Returns the number of members
// changed. The main sheet calls it before normalising.
int Ribs_Page_Follow_Material_Change();

// Drawing function of the picture item: the elevation of Panel_Data fitted
// into the pixel box; nothing when data is NULL.
void Draw_Panel_Picture(int x1, int y1, int x2, int y2, void* data);

// Change callbacks of number fields: the value is held within the bounds
// (a value that is not a number becomes the lower bound).
void Clamp_Joint_Count(double* value);               // [0, 9]
void Clamp_OSB_Thickness(double* value);             // [6, 25] mm
void Clamp_Kerto_S_Thickness(double* value);         // [21, 75] mm
void Clamp_Kerto_Q_Thin_Thickness(double* value);    // [21, 24] mm
void Clamp_Kerto_Q_Thick_Thickness(double* value);   // [27, 69] mm
// The thickness clamp of a sheathing material and grade: OSB, Kerto-S and
// the two Kerto-Q sub-types; NULL for a material without limits.
Area_Number_Callback Sheathing_Thickness_Clamp(int material, int grade);
