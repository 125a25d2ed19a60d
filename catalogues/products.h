// The built-in stud and joist product tables (I-shaped LVL members of the
// material kinds -12 "Steico Wall" and -13 "Steico Joist"), their sizes,
// bearing and flange areas, and the k_mod tables of board materials.
#pragma once

struct Area_Choice_Entry;

struct Stud_Product {
    char name[256];            // e.g. "SW LVL,HB 45/160"
    int index;                 // position in the table
    double width;              // b, mm (flange width)
    double height;             // h, mm
    double flange_thickness;   // t_f, mm
    double web_height;         // h_w = h - 2 t_f, mm
    double e_mean;             // effective modulus, N/mm² times the table's scale
    double gyration_radius;    // i, mm
};

// Index of the web thickness t_w [mm] and of the two densities [kg/m³] in
// Stud_Catalogue::material_values.
constexpr int STUD_FLANGE_DENSITY = 6;
constexpr int STUD_WEB_THICKNESS = 7;
constexpr int STUD_WEB_DENSITY = 14;

struct Stud_Catalogue {
    char name[256];            // "Steico Wall" or "Steico Joist"
    int count;                 // number of products
    int scale;                 // factor of the moduli (argument of the first build)
    // Four flange values, two flange moduli (times scale), flange density,
    // web thickness, four web values, two web moduli (times scale), web
    // density, one further value.
    double material_values[16];
    Stud_Product* rows;        // count rows, allocated once and kept
};

// Build the table on the first call (the scale of that call counts; the
// program passes 1000, moduli then in kN/m²) and return it; later calls
// return the same table.
Stud_Catalogue* Get_Wall_Stud_Catalogue(int scale);   // 8 products
Stud_Catalogue* Get_Joist_Catalogue(int scale);       // 23 products
// The tables as at the program's start: the next Get_Wall_Stud_Catalogue
// and Get_Joist_Catalogue build them anew with the scale of that call (in
// place: a table's address and its rows stay, so choice lists and
// pointers taken before stay valid and show the new build).
void Reset_Product_Tables();

// Choice lists of the product names for the grade fields of the kinds -12
// and -13: build the table if needed, take the names over on the first call,
// give every entry the value (a colour index), store the display width 16
// and the count, and return the list (kept until the program ends).
const Area_Choice_Entry* List_Wall_Stud_Names(int* width, int* count, int value);
const Area_Choice_Entry* List_Joist_Names(int* width, int* count, int value);

// Index of the first product whose height and width each differ by less
// than 1 mm from the given ones; else of the first whose height does; else -1.
int Find_Catalogue_Product(const Stud_Catalogue* catalogue, double height, double width);
// 2 t_f b in mm²; 0 for an index outside the table.
double Catalogue_Flange_Area(const Stud_Catalogue* catalogue, int index);
// Bearing areas in mm² for the overhangs a1, a2 [mm] of a sill beyond the
// stud: out1/out2 = 2 t_f (b + 30 + min(a, 30)) + 3 t_w h_w, out3 = 2 t_f
// (b + 60) + 3 t_w h_w. Each output only when given; nothing is written for
// an index outside the table.
void Catalogue_Bearing_Areas(const Stud_Catalogue* catalogue, int index, double a1,
                             double a2, double* out1, double* out2, double* out3);
// 2 t_f b flange density + h_w t_w web density (mm² kg/m³); 0 outside the table.
double Catalogue_Mass_Per_Length(const Stud_Catalogue* catalogue, int index);

// k_mod of board materials by service class 1..2 and load-duration class
// 0..7; 0 for any other service or duration class.
double Get_Kmod_Board(int service_class, int duration_class);
double Get_Kmod_Product_A(int service_class, int duration_class);
double Get_Kmod_Product_B(int service_class, int duration_class);
