// The fastener dialog "Verbindungsmittel" of one sheathing, opened by the
// main sheet when the sheathing page asks for it: kind, catalogue size or
// free dimensions, rows and spacing, verification method and the options
// of the design rules, with the connection to the outer ribs designed live
// at every drawing. The dialog edits a working copy (Fastener_Work) and
// writes it back to the panel only on OK.
#pragma once

#include "panel/paneldata.h"

// The dialog's working copy of the fastener fields of one sheathing, and the
// two species options that belong to both. The kind is a family: special
// nails as 16, wood screws as 2.
struct Fastener_Work_Record {
    int kind;
    int fastener_rows;  // rows minus 1
    int predrilled;
    int resin_coated;
    int stainless_steel;
    int predrilled_small;
    int fastener_product;  // row of the kind's catalogue
    int fastener_size;     // length of that row
    int free_fastener_params;
    int with_washer;
    int washer_auto;
    int washer_kind;
    int capacity_class;  // 0..2 for "1".."3"
    int letter_class;    // 0..5 for "A".."F"
    int raise_capacity_a;
    int raise_capacity_b;
    int min_thickness_rule;
    int saturated_timber;
    int verification_method;
    double staple_crown_angle;         // degrees
    double fastener_tensile_strength;  // N/mm²
    double fastener_diameter;          // d, mm
    double fastener_d1;
    double fastener_length;
    double fastener_head_diameter;
    double fastener_effective_length;
    double washer_diameter;
    double fastener_spacing;
    int spruce_fir_pine;
    int douglas_fir;
};
extern Fastener_Work_Record Fastener_Work;

// Fills Fastener_Work from sheathing s (0/1) of the panel, as the dialog
// does when it opens: the catalogue row and length are those of the
// project's d and l; a fastener in no row (and not of free parameters) is
// shown with its own data and marked "nicht aus dem Katalog" until the user
// picks a row, and OK keeps it with its stored indices.
void Load_Fastener_Work(const Panel_Record* panel, int sheathing);

// 1 while the working copy is a fastener of its own, in no catalogue row.
int Fastener_Work_Off_Catalogue();

// The row and length index of the kind's catalogue with diameter d and
// length l (mm, within 1e-6); 1 when found, else 0 (indices untouched).
int Find_Catalogue_Size(int kind, double d, double length, int* product, int* size);

// Runs the dialog for sheathing 0 or 1 of the panel; returns 0.
int Fastener_Dialog(Panel_Record* panel, int sheathing);
// Forgets where the user moved the dialog: it opens centred again, as after
// start-up (for a caller that changed the screen, such as a test).
void Fastener_Dialog_Forget_Place();

// Clears the area and builds the page of Fastener_Work for the sheathing,
// designing the connection to the outer ribs (which sets gamma_m[0..2] of
// the panel); ends with Area_Update. A negative area shows a design error
// in a message box instead.
void Fastener_Page(int area, Panel_Record* panel, int sheathing);

// The stored fastener kind of a family and its class choices: special
// nails (16) 1A..3C as 16..24 and 1D..3F as 34..42, wood screws (2) 1A..3C
// as 2..10; a pair without a kind gives -1; other kinds unchanged.
int Fastener_Type_Code(int family, int class_index, int letter_index);

// Change callback of the spacing field: clamps to [10, 150] mm.
void Clamp_Fastener_Spacing(double* spacing);

// Draws the text broken at blanks into lines no wider than x2 - x1 - 10
// pixels, line k at (x1 + 5, y1 + 17k) while 17k <= y2 - y1; one leading
// blank of a line is dropped. Returns the lines drawn (0 for no text).
int Draw_Wrapped_Text(int area, int x1, int y1, int x2, int y2, int colour, const char* text);
// The same with a pitch of 18 pixels down to y = 612.
int Draw_Wrapped_Text_To_Bottom(int area, int x1, int y1, int x2, int colour, const char* text);
