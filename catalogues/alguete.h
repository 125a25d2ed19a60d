// Aluminium alloys and tempers: 97 built-in rows with the characteristic
// values of EN 1999-1-1, user-defined alloys, and accessors by alloy id.
// An alloy id 0..96 is a built-in row; a user alloy carries its number with
// bit 0x8000 set. Ids without a row take the default alloy (id 97, texts
// "?????", f_o 180, f_u 220). Stresses in N/mm², thicknesses in mm.
#pragma once

constexpr int ALU_ALLOY_COUNT = 97;
constexpr int ALU_USER_FLAG = 0x8000;

struct Alu_Grade_Row {
    int id;
    const char* name;    // e.g. "3004 H14"
    const char* alloy;   // e.g. "3004"
    const char* temper;  // e.g. "H14"
    double t_from, t_to;             // thickness range [mm]
    double e, g;                     // [N/mm²]
    double nu;
    double alpha_t;                  // [1/K]
    double f_o;                      // 0.2 % proof strength [N/mm²]
    double f_u;                      // tensile strength [N/mm²]
    double a50;                      // elongation [%]
    double f_o_haz, f_u_haz;         // heat-affected zone [N/mm²]
    double rho_o_haz, rho_u_haz;     // heat-affected zone factors
    const char* buckling_class;      // "A" or "B"
    double n_p;                      // exponent of the material law
};

extern const Alu_Grade_Row Alu_Alloys[ALU_ALLOY_COUNT];
extern const Alu_Grade_Row Alu_Default_Alloy;

// The row of an alloy id: built-in, user or Alu_Default_Alloy. A user row
// stays valid until the user alloys change.
const Alu_Grade_Row* Alu_Get_Alloy(int id);
const char* Alu_Get_Name(int id);
const char* Alu_Get_Alloy_Text(int id);
const char* Alu_Get_Temper(int id);
double Alu_Get_T_From(int id);
double Alu_Get_T_To(int id);
double Alu_Get_Fo(int id);
double Alu_Get_Fu(int id);

// Stores a user alloy under the number id & 0x7FFF: a row with that number
// is replaced, otherwise one is appended (the array grows by 10 rows when
// full). The alloy text is copied ("?????" for none); the other texts are
// kept as the caller's pointers. Returns the user id (number | 0x8000), or
// 0 for no row or when memory runs out (the array then stays as it was).
// The row may be one handed out by this catalogue.
int Alu_Set_User_Alloy(const Alu_Grade_Row* row);
// 1 when the user alloy was removed (the following rows move down), else 0.
int Alu_Remove_User_Alloy(int id);
// Releases the copied alloy texts and empties the array (storage stays).
void Alu_Clear_User_Alloys();
// Empties the array and releases its storage as well: the user alloys as at
// program start, whatever ran before (for tests that count the growth).
void Alu_Reset_User_Alloys();
int Alu_Get_User_Count();
// Rows allocated for user alloys.
int Alu_Get_User_Capacity();
// The user row at index 0..count-1, else Alu_Default_Alloy.
const Alu_Grade_Row* Alu_Get_User_Alloy(int index);
const Alu_Grade_Row* Alu_Get_Default_Alloy();
// ids[position], 0 for a position outside 0..count-1 or without ids.
int Alu_Id_At(int position, const int* ids, int count);
