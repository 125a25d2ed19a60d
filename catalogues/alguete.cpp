// Aluminium alloys: the built-in table of EN 1999-1-1 values, the default
// row, and the growable array of user-defined alloys with its accessors.
#include "catalogues/alguete.h"

#include <cstring>

#include "platform/cp437.h"
#include "support/urto.h"

namespace {

constexpr double E = 70000.0;
constexpr double G = 27000.0;
constexpr double NU = 0.3;
constexpr double ALPHA = 2.3e-05;

// The shared text of rows without a name; never released.
const char Unknown_Text[] = "?????";

}  // namespace

// clang-format off
//  id  name  alloy  temper  t from  t to  E  G  nu  alpha_T  f_o  f_u  A_50  f_o,haz  f_u,haz  rho_o,haz  rho_u,haz  class  n_p
const Alu_Grade_Row Alu_Alloys[ALU_ALLOY_COUNT] = {
    {0, "3004 H14", "3004", "H14", 0, 6, E, G, NU, ALPHA, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {1, "3004 H24/H34", "3004", "H24/H34", 0, 3, E, G, NU, ALPHA, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18},
    {2, "3004 H16", "3004", "H16", 0, 4, E, G, NU, ALPHA, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25},
    {3, "3004 H26/H36", "3004", "H26/H36", 0, 3, E, G, NU, ALPHA, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20},
    {4, "3005 H14", "3005", "H14", 0, 6, E, G, NU, ALPHA, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38},
    {5, "3005 H24", "3005", "H24", 0, 3, E, G, NU, ALPHA, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18},
    {6, "3005 H16", "3005", "H16", 0, 4, E, G, NU, ALPHA, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43},
    {7, "3005 H26", "3005", "H26", 0, 3, E, G, NU, ALPHA, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24},
    {8, "3103 H14", "3103", "H14", 0, 25, E, G, NU, ALPHA, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31},
    {9, "3103 H24", "3103", "H24", 0, 12.5, E, G, NU, ALPHA, 110, 140, 4, 44, 90, 0.4, 0.64, "B", 20},
    {10, "3103 H16", "3103", "H16", 0, 4, E, G, NU, ALPHA, 145, 160, 1, 44, 90, 0.3, 0.56, "B", 48},
    {11, "3103 H26", "3103", "H26", 0, 4, E, G, NU, ALPHA, 135, 160, 2, 44, 90, 0.33, 0.56, "B", 28},
    {12, "5005 O/H111", "5005", "O/H111", 0, 50, E, G, NU, ALPHA, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {13, "5005 H12", "5005/5005A", "H12", 0, 12.5, E, G, NU, ALPHA, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
    {14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, E, G, NU, ALPHA, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11},
    {15, "5005 H14", "5005/5005A", "H14", 0, 12.5, E, G, NU, ALPHA, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25},
    {16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, E, G, NU, ALPHA, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17},
    {17, "5052 H12", "5052", "H12", 0, 40, E, G, NU, ALPHA, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17},
    {18, "5052 H22/H32", "5052", "H22/H32", 0, 40, E, G, NU, ALPHA, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10},
    {19, "5052 H14", "5052", "H14", 0, 25, E, G, NU, ALPHA, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19},
    {20, "5052 H24/H34", "5052", "H24/H34", 0, 25, E, G, NU, ALPHA, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11},
    {21, "5049 O/H111", "5049", "O/H111", 0, 100, E, G, NU, ALPHA, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {22, "5049 H14", "5049", "H14", 0, 25, E, G, NU, ALPHA, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {23, "5049 H24/H34", "5049", "H24/H34", 0, 25, E, G, NU, ALPHA, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {24, "5454 O/H111", "5454", "O/H111", 0, 80, E, G, NU, ALPHA, 85, 215, 12, 85, 215, 1, 1, "B", 5},
    {25, "5454 H14", "5454", "H14", 0, 25, E, G, NU, ALPHA, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22},
    {26, "5454 H24/H34", "5454", "H24/H34", 0, 25, E, G, NU, ALPHA, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15},
    {27, "5754 O/H111", "5754", "O/H111", 0, 100, E, G, NU, ALPHA, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {28, "5754 H14", "5754", "H14", 0, 25, E, G, NU, ALPHA, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {29, "5754 H24/H34", "5754", "H24/H34", 0, 25, E, G, NU, ALPHA, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {30, "5083 O/H111 ≤ 50"_cp, "5083", "O/H111, t ≤ 50 mm"_cp, 0, 50, E, G, NU, ALPHA, 125, 275, 11, 125, 275, 1, 1, "B", 6},
    {31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, E, G, NU, ALPHA, 115, 270, 14, 115, 270, 1, 1, "B", 6},
    {32, "5083 H12", "5083", "H12", 0, 40, E, G, NU, ALPHA, 250, 305, 3, 155, 275, 0.62, 0.9, "B", 22},
    {33, "5083 H22/H32", "5083", "H22/H32", 0, 40, E, G, NU, ALPHA, 215, 305, 5, 155, 275, 0.72, 0.9, "B", 14},
    {34, "5083 H14", "5083", "H14", 0, 25, E, G, NU, ALPHA, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22},
    {35, "5083 H24/H34", "5083", "H24/H34", 0, 25, E, G, NU, ALPHA, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 14},
    {36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, E, G, NU, ALPHA, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 23},
    {37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, E, G, NU, ALPHA, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {38, "6061 T651", "6061", "T651", 12.5, 80, E, G, NU, ALPHA, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, E, G, NU, ALPHA, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8},
    {40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, E, G, NU, ALPHA, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15},
    {41, "6082 T6151", "6082", "T6151", 12.5, 100, E, G, NU, ALPHA, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14},
    {42, "6082 T6/T651", "6082", "T6/T651", 0, 6, E, G, NU, ALPHA, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25},
    {43, "6082 T6/T651", "6082", "T6/T651", 6.001, 12.5, E, G, NU, ALPHA, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
    {44, "6082 T651", "6082", "T651", 12.5, 100, E, G, NU, ALPHA, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21},
    {45, "7020 T6", "7020", "T6", 0, 12.5, E, G, NU, ALPHA, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19},
    {46, "7020 T651", "7020", "T651", 0, 40, E, G, NU, ALPHA, 280, 350, 9, 205, 280, 0.73, 0.8, "A", 19},
    {47, "8011A H14", "8011A", "H14", 0, 12.5, E, G, NU, ALPHA, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37},
    {48, "8011A H24", "8011A", "H24", 0, 12.5, E, G, NU, ALPHA, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22},
    {49, "8011A H16", "8011A", "H16", 0, 4, E, G, NU, ALPHA, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33},
    {50, "8011A H26", "8011A", "H26", 0, 4, E, G, NU, ALPHA, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33},
    {51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, E, G, NU, ALPHA, 110, 270, 12, 110, 270, 1, 1, "B", 5},
    {52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, E, G, NU, ALPHA, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14},
    {53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, E, G, NU, ALPHA, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18},
    {54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, E, G, NU, ALPHA, 85, 200, 16, 85, 200, 1, 1, "B", 5},
    {55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, E, G, NU, ALPHA, 80, 180, 14, 80, 180, 1, 1, "B", 6},
    {56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, E, G, NU, ALPHA, 180, 240, 4, 100, 180, 0.56, 0.75, "B", 16},
    {57, "6060 T5 ≤ 5"_cp, "6060", "T5, t ≤ 5 mm"_cp, 0, 5, E, G, NU, ALPHA, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17},
    {58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, E, G, NU, ALPHA, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14},
    {59, "6060 T6 ≤ 15"_cp, "6060", "T6, t ≤ 15 mm"_cp, 0, 15, E, G, NU, ALPHA, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24},
    {60, "6060 T6 ≤ 20"_cp, "6060", "T6, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16},
    {61, "6060 T64", "6060", "T64", 0, 15, E, G, NU, ALPHA, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12},
    {62, "6060 T66 ≤ 3"_cp, "6060", "T66, t ≤ 3 mm"_cp, 0, 3, E, G, NU, ALPHA, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16},
    {63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3, 25, E, G, NU, ALPHA, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18},
    {64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, E, G, NU, ALPHA, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8},
    {65, "6061 T4 ≤ 20"_cp, "6061", "T4, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8},
    {66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, E, G, NU, ALPHA, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55},
    {67, "6061 T6 ≤ 20"_cp, "6061", "T6, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23},
    {68, "6063 T5 ≤ 3"_cp, "6063", "T5, t ≤ 3 mm"_cp, 0, 3, E, G, NU, ALPHA, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16},
    {69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3, 25, E, G, NU, ALPHA, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13},
    {70, "6063 T6 ≤ 25"_cp, "6063", "T6, t ≤ 25 mm"_cp, 0, 25, E, G, NU, ALPHA, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24},
    {71, "6063 T6 ≤ 20"_cp, "6063", "T6, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31},
    {72, "6063 T66 ≤ 10"_cp, "6063", "T66, t ≤ 10 mm"_cp, 0, 10, E, G, NU, ALPHA, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22},
    {73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10, 25, E, G, NU, ALPHA, 180, 225, 8, 75, 130, 0.42, 0.53, "A", 21},
    {74, "6063 T66 ≤ 20"_cp, "6063", "T66, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28},
    {75, "6005A T6 ≤ 5"_cp, "6005A", "T6, t ≤ 5 mm"_cp, 0, 5, E, G, NU, ALPHA, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25},
    {76, "6005A T6 ≤ 10"_cp, "6005A", "T6, t ≤ 10 mm"_cp, 5, 10, E, G, NU, ALPHA, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24},
    {77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, E, G, NU, ALPHA, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {78, "6005A T6 ≤ 5"_cp, "6005A", "T6, t ≤ 5 mm"_cp, 0, 5, E, G, NU, ALPHA, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26},
    {79, "6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, E, G, NU, ALPHA, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {80, "6106 T6", "6106", "T6", 0, 10, E, G, NU, ALPHA, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20},
    {81, "6082 T4", "6082", "T4", 0, 25, E, G, NU, ALPHA, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8},
    {82, "6082 T5", "6082", "T5", 0, 5, E, G, NU, ALPHA, 230, 270, 8, 125, 185, 0.54, 0.69, "B", 28},
    {83, "6082 T6 ≤ 5 (EP,ET)"_cp, "6082", "T6, t ≤ 5 mm (EP,ET)"_cp, 0, 5, E, G, NU, ALPHA, 250, 290, 8, 125, 185, 0.5, 0.64, "A", 32},
    {84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, E, G, NU, ALPHA, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25},
    {85, "6082 T6 ≤ 20"_cp, "6082", "T6, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27},
    {86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, E, G, NU, ALPHA, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25},
    {87, "6082 T6 ≤ 5 (DT)"_cp, "6082", "T6, t ≤ 5 mm (DT)"_cp, 0, 5, E, G, NU, ALPHA, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22},
    {88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, E, G, NU, ALPHA, 240, 310, 10, 125, 185, 0.52, 0.6, "A", 17},
    {89, "7020 T6 ≤ 15"_cp, "7020", "T6, t ≤ 15 mm"_cp, 0, 15, E, G, NU, ALPHA, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23},
    {90, "7020 T6 ≤ 40"_cp, "7020", "T6, t ≤ 40 mm"_cp, 15.001, 40, E, G, NU, ALPHA, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19},
    {91, "7020 T6 ≤ 20"_cp, "7020", "T6, t ≤ 20 mm"_cp, 0, 20, E, G, NU, ALPHA, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18},
    {92, "5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, E, G, NU, ALPHA, 80, 180, 15, 80, 180, 0, 0, "B", 0},
    {93, "5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, E, G, NU, ALPHA, 120, 270, 12, 120, 270, 0, 0, "B", 0},
    {94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, E, G, NU, ALPHA, 110, 260, 10, 110, 260, 0, 0, "B", 0},
    {95, "6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, E, G, NU, ALPHA, 260, 310, 6, 125, 185, 0, 0, "A", 0},
    {96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, E, G, NU, ALPHA, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};
// clang-format on

const Alu_Grade_Row Alu_Default_Alloy = {
    97, Unknown_Text, Unknown_Text, Unknown_Text, 0, 10, E, G, NU, ALPHA,
    180, 220, 1, 75, 155, 0.42, 0.7, "B", 23};

namespace {

Alu_Grade_Row* User_Rows = nullptr;
int User_Count = 0;
int User_Capacity = 0;

int User_Id(int id) { return (id & 0x7FFF) | ALU_USER_FLAG; }

int Find_User(int id) {
    const int wanted = User_Id(id);
    for (int i = 0; i < User_Count; ++i)
        if (User_Rows[i].id == wanted) return i;
    return -1;
}

void Release_Alloy_Text(Alu_Grade_Row* row) {
    if (row->alloy && row->alloy != Unknown_Text)
        Mem_Free("alguete", __LINE__, "alloy", const_cast<char*>(row->alloy));
    row->alloy = nullptr;
}

// The row of an id, or NULL when it has none.
const Alu_Grade_Row* Find(int id) {
    if (id & ALU_USER_FLAG) {
        const int i = Find_User(id);
        return i >= 0 ? &User_Rows[i] : nullptr;
    }
    const int row = id & 0xFFFF;
    return row < ALU_ALLOY_COUNT ? &Alu_Alloys[row] : nullptr;
}

}  // namespace

const Alu_Grade_Row* Alu_Get_Alloy(int id) {
    const Alu_Grade_Row* row = Find(id);
    return row ? row : &Alu_Default_Alloy;
}

const char* Alu_Get_Name(int id) {
    const Alu_Grade_Row* row = Find(id);
    return row && row->name ? row->name : Unknown_Text;
}

const char* Alu_Get_Alloy_Text(int id) {
    const Alu_Grade_Row* row = Find(id);
    return row && row->alloy ? row->alloy : Unknown_Text;
}

const char* Alu_Get_Temper(int id) {
    const Alu_Grade_Row* row = Find(id);
    return row && row->temper ? row->temper : Unknown_Text;
}

double Alu_Get_T_From(int id) { return Alu_Get_Alloy(id)->t_from; }
double Alu_Get_T_To(int id) { return Alu_Get_Alloy(id)->t_to; }
double Alu_Get_Fo(int id) { return Alu_Get_Alloy(id)->f_o; }
double Alu_Get_Fu(int id) { return Alu_Get_Alloy(id)->f_u; }

int Alu_Set_User_Alloy(const Alu_Grade_Row* row) {
    if (!row) return 0;
    // The row may live in the user array itself, which is changed below:
    // take the copy and the alloy text first.
    Alu_Grade_Row copy = *row;
    const int number = copy.id & 0x7FFF;
    char* alloy = copy.alloy ? Mem_Strdup("alguete", __LINE__, "alloy", copy.alloy) : nullptr;
    copy.alloy = alloy ? alloy : Unknown_Text;
    copy.id = number | ALU_USER_FLAG;

    int i = Find_User(number);
    if (i >= 0) {
        Release_Alloy_Text(&User_Rows[i]);
    } else {
        if (User_Count >= User_Capacity) {
            const int capacity = User_Count + 10;
            void* grown = Mem_Realloc("alguete", __LINE__, "User_Rows", User_Rows,
                                      sizeof(Alu_Grade_Row) * static_cast<std::size_t>(capacity));
            if (!grown) {
                if (alloy) Mem_Free("alguete", __LINE__, "alloy", alloy);
                return 0;
            }
            User_Rows = static_cast<Alu_Grade_Row*>(grown);
            User_Capacity = capacity;
        }
        i = User_Count++;
    }
    User_Rows[i] = copy;
    return copy.id;
}

int Alu_Remove_User_Alloy(int id) {
    const int i = Find_User(id);
    if (i < 0) return 0;
    Release_Alloy_Text(&User_Rows[i]);
    std::memmove(&User_Rows[i], &User_Rows[i + 1],
                 sizeof(Alu_Grade_Row) * static_cast<std::size_t>(User_Count - i - 1));
    --User_Count;
    return 1;
}

void Alu_Clear_User_Alloys() {
    for (int i = 0; i < User_Count; ++i) Release_Alloy_Text(&User_Rows[i]);
    User_Count = 0;
}

void Alu_Reset_User_Alloys() {
    Alu_Clear_User_Alloys();
    if (User_Rows) Mem_Free("alguete", __LINE__, "User_Rows", User_Rows);
    User_Rows = nullptr;
    User_Capacity = 0;
}

int Alu_Get_User_Count() { return User_Count; }
int Alu_Get_User_Capacity() { return User_Capacity; }

const Alu_Grade_Row* Alu_Get_User_Alloy(int index) {
    return (index >= 0 && index < User_Count) ? &User_Rows[index] : &Alu_Default_Alloy;
}

const Alu_Grade_Row* Alu_Get_Default_Alloy() { return &Alu_Default_Alloy; }

int Alu_Id_At(int position, const int* ids, int count) {
    return (ids && position >= 0 && position < count) ? ids[position] : 0;
}
