// The stud and joist product tables, built on first use (and on the first
// use after a reset) and kept until the program ends, and the k_mod tables
// of board materials.
#include "catalogues/products.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "support/choice_entry.h"
#include "support/urto.h"

namespace {

struct Product_Source {
    const char* name;
    double width;
    double height;
    double web_height;
    double e_mean;
    double gyration_radius;
};

constexpr double FLANGE_THICKNESS = 39.0;

const Product_Source Wall_Products[] = {
    {"SW LVL,HB 45/160", 45, 160, 82, 10884, 58},  {"SW LVL,HB 45/200", 45, 200, 122, 10785, 75},
    {"SW LVL,HB 45/240", 45, 240, 162, 10681, 92}, {"SW LVL,HB 45/300", 45, 300, 222, 10525, 116},
    {"SW LVL,HB 60/160", 60, 160, 82, 10913, 59},  {"SW LVL,HB 60/200", 60, 200, 122, 10837, 77},
    {"SW LVL,HB 60/240", 60, 240, 162, 10758, 94}, {"SW LVL,HB 60/300", 60, 300, 222, 10636, 119},
};

// Not sorted by size: the indices are stored in project files.
const Product_Source Joist_Products[] = {
    {"SJ LVL,HB 45/200", 45, 200, 122, 14044, 74},  {"SJ LVL,HB 45/220", 45, 220, 142, 13935, 82},
    {"SJ LVL,HB 45/240", 45, 240, 162, 13827, 90},  {"SJ LVL,HB 45/300", 45, 300, 222, 13506, 113},
    {"SJ LVL,HB 45/360", 45, 360, 282, 13200, 135}, {"SJ LVL,HB 45/400", 45, 400, 322, 13006, 150},
    {"SJ LVL,HB 60/200", 60, 200, 122, 14153, 75},  {"SJ LVL,HB 60/220", 60, 220, 142, 14070, 84},
    {"SJ LVL,HB 60/240", 60, 240, 162, 13986, 92},  {"SJ LVL,HB 60/280", 60, 280, 202, 13817, 108},
    {"SJ LVL,HB 60/300", 60, 300, 222, 13734, 116}, {"SJ LVL,HB 60/360", 60, 360, 282, 13489, 140},
    {"SJ LVL,HB 60/400", 60, 400, 322, 13332, 155}, {"SJ LVL,HB 90/220", 90, 220, 142, 14209, 86},
    {"SJ LVL,HB 90/240", 90, 240, 162, 14151, 95},  {"SJ LVL,HB 90/300", 90, 300, 222, 13975, 121},
    {"SJ LVL,HB 90/360", 90, 360, 282, 13801, 146}, {"SJ LVL,HB 90/400", 90, 400, 322, 13687, 162},
    {"SJ LVL,HB 90/450", 90, 450, 372, 13548, 182}, {"SJ LVL,HB 90/500", 90, 500, 422, 13413, 202},
    {"SJ LVL,HB 45/160", 45, 160, 82, 14252, 57},   {"SJ LVL,HB 60/450", 60, 450, 372, 13142, 174},
    {"SJ LVL,HB 60/500", 60, 500, 422, 12960, 193},
};

const double Wall_Material[16] = {26,  16, 22, 2.5, 11000, 10000, 480, 6,
                                  31,  20, 21, 14,  5300,  2100,  900, 2.4};
const double Joist_Material[16] = {48,  36, 36, 2.5, 13800, 11600, 480, 6,
                                   31,  20, 21, 14,  5300,  2100,  900, 2.4};

Stud_Catalogue Wall_Catalogue;
Stud_Catalogue Joist_Catalogue;
int Wall_Built = 0;
int Joist_Built = 0;

void Build_Catalogue(Stud_Catalogue* cat, const char* name, const double* material,
                     const Product_Source* products, int count, int scale) {
    std::snprintf(cat->name, sizeof cat->name, "%s", name);
    cat->count = count;
    cat->scale = scale;
    for (int k = 0; k < 16; ++k) cat->material_values[k] = material[k];
    // The two flange moduli and the two web moduli.
    cat->material_values[4] *= scale;
    cat->material_values[5] *= scale;
    cat->material_values[12] *= scale;
    cat->material_values[13] *= scale;
    // A table built anew after Reset_Product_Tables keeps its rows: the
    // count of a table never changes, and pointers into them stay valid.
    if (!cat->rows)
        cat->rows = static_cast<Stud_Product*>(
            Alloc_Or_Exit(nullptr, sizeof(Stud_Product) * static_cast<std::size_t>(count), 1));
    for (int k = 0; k < count; ++k) {
        Stud_Product& row = cat->rows[k];
        std::snprintf(row.name, sizeof row.name, "%s", products[k].name);
        row.index = k;
        row.width = products[k].width;
        row.height = products[k].height;
        row.flange_thickness = FLANGE_THICKNESS;
        row.web_height = products[k].web_height;
        row.e_mean = products[k].e_mean * scale;
        row.gyration_radius = products[k].gyration_radius;
    }
}

void Build_Wall_Stud_Catalogue(int scale) {
    Build_Catalogue(&Wall_Catalogue, "Steico Wall", Wall_Material, Wall_Products,
                    static_cast<int>(sizeof Wall_Products / sizeof Wall_Products[0]), scale);
    Wall_Built = 1;
}

void Build_Joist_Catalogue(int scale) {
    Build_Catalogue(&Joist_Catalogue, "Steico Joist", Joist_Material, Joist_Products,
                    static_cast<int>(sizeof Joist_Products / sizeof Joist_Products[0]), scale);
    Joist_Built = 1;
}

const Stud_Product* Row_Of(const Stud_Catalogue* cat, int index) {
    if (!cat || !cat->rows || index < 0 || index >= cat->count) return nullptr;
    return &cat->rows[index];
}

// Rows: service class 1, service class 2; columns: duration class 0..7.
const double Kmod_Board[2][8] = {{0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
                                 {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1}};
const double Kmod_Product[2][8] = {{0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1},
                                   {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1}};

double Kmod_Lookup(const double (*table)[8], int service_class, int duration_class) {
    if (service_class < 1 || service_class > 2 || duration_class < 0 || duration_class > 7)
        return 0.0;
    return table[service_class - 1][duration_class];
}

// Name lists of the two tables; the texts point into the kept rows.
Area_Choice_Entry Wall_Names[sizeof Wall_Products / sizeof Wall_Products[0]];
Area_Choice_Entry Joist_Names[sizeof Joist_Products / sizeof Joist_Products[0]];
int Wall_Names_Filled = 0;
int Joist_Names_Filled = 0;

const Area_Choice_Entry* List_Names(const Stud_Catalogue* cat, Area_Choice_Entry* list, int* filled,
                                    int* width, int* count, int value) {
    if (!*filled) {
        for (int k = 0; k < cat->count; ++k) list[k].text = cat->rows[k].name;
        *filled = 1;
    }
    for (int k = 0; k < cat->count; ++k) list[k].colour = value;
    if (width) *width = 16;
    if (count) *count = cat->count;
    return list;
}

}  // namespace

const Area_Choice_Entry* List_Wall_Stud_Names(int* width, int* count, int value) {
    return List_Names(Get_Wall_Stud_Catalogue(1000), Wall_Names, &Wall_Names_Filled, width, count, value);
}

const Area_Choice_Entry* List_Joist_Names(int* width, int* count, int value) {
    return List_Names(Get_Joist_Catalogue(1000), Joist_Names, &Joist_Names_Filled, width, count, value);
}

void Reset_Product_Tables() {
    Wall_Built = Joist_Built = 0;
}

Stud_Catalogue* Get_Wall_Stud_Catalogue(int scale) {
    if (!Wall_Built) Build_Wall_Stud_Catalogue(scale);
    return &Wall_Catalogue;
}

Stud_Catalogue* Get_Joist_Catalogue(int scale) {
    if (!Joist_Built) Build_Joist_Catalogue(scale);
    return &Joist_Catalogue;
}

int Find_Catalogue_Product(const Stud_Catalogue* catalogue, double height, double width) {
    if (!catalogue || !catalogue->rows) return -1;
    for (int k = 0; k < catalogue->count; ++k) {
        const Stud_Product& row = catalogue->rows[k];
        if (std::fabs(row.height - height) < 1.0 && std::fabs(row.width - width) < 1.0) return k;
    }
    for (int k = 0; k < catalogue->count; ++k)
        if (std::fabs(catalogue->rows[k].height - height) < 1.0) return k;
    return -1;
}

double Catalogue_Flange_Area(const Stud_Catalogue* catalogue, int index) {
    const Stud_Product* row = Row_Of(catalogue, index);
    if (!row) return 0.0;
    return 2.0 * row->flange_thickness * row->width;
}

void Catalogue_Bearing_Areas(const Stud_Catalogue* catalogue, int index, double a1,
                             double a2, double* out1, double* out2, double* out3) {
    const Stud_Product* row = Row_Of(catalogue, index);
    if (!row) return;
    const double web = 3.0 * catalogue->material_values[STUD_WEB_THICKNESS] * row->web_height;
    const double tf2 = 2.0 * row->flange_thickness;
    if (out1) *out1 = tf2 * (row->width + 30.0 + (a1 < 30.0 ? a1 : 30.0)) + web;
    if (out2) *out2 = tf2 * (row->width + 30.0 + (a2 < 30.0 ? a2 : 30.0)) + web;
    if (out3) *out3 = tf2 * (row->width + 60.0) + web;
}

double Catalogue_Mass_Per_Length(const Stud_Catalogue* catalogue, int index) {
    const Stud_Product* row = Row_Of(catalogue, index);
    if (!row) return 0.0;
    const double* m = catalogue->material_values;
    return 2.0 * row->flange_thickness * row->width * m[STUD_FLANGE_DENSITY] +
           row->web_height * m[STUD_WEB_THICKNESS] * m[STUD_WEB_DENSITY];
}

double Get_Kmod_Board(int service_class, int duration_class) {
    return Kmod_Lookup(Kmod_Board, service_class, duration_class);
}

double Get_Kmod_Product_A(int service_class, int duration_class) {
    return Kmod_Lookup(Kmod_Product, service_class, duration_class);
}

double Get_Kmod_Product_B(int service_class, int duration_class) {
    return Kmod_Lookup(Kmod_Product, service_class, duration_class);
}
