// Structural steels, sheet-pile steels, cold-formed sheet steels and bolt
// property classes: two built-in tables of 44 grades (EN 1993 and DIN 18800
// values), user-defined grades and accessors by grade id.
//
// Grade id: the low 16 bits are the row number, 0..43 built in; bit 0x8000
// within them marks a user grade. The high 16 bits select the table: 1 the
// EN 1993 values, any other value those of DIN 18800. Ids without a row take
// the default of their table (id 44, name "?????", the values of row 5).
// Stresses in N/mm², thicknesses in mm.
#pragma once

constexpr int STAHL_GRADE_COUNT = 44;
constexpr int STAHL_USER_FLAG = 0x8000;
constexpr int STAHL_EN_TABLE = 0x10000;

struct Stahl_Grade_Row {
    int id;
    const char* name;
    double e, g;          // [N/mm²]
    double nu;
    double alpha_t;       // [1/K]
    double f_y1;          // f_y for t <= t1
    double f_y2;          // f_y for t > t1
    double t1, t2;        // [mm]; t2 is not used by the accessors
    double f_u;
    double alpha_w;
};

// Design strengths of a grade at a thickness: value[0], [1] and [3] are
// f_y/gamma, value[2] is f_y/(gamma sqrt 3).
struct Stahl_Design_Strengths {
    double value[4];
};

extern const Stahl_Grade_Row Stahl_Grades_EN[STAHL_GRADE_COUNT];
extern const Stahl_Grade_Row Stahl_Grades_DIN[STAHL_GRADE_COUNT];
extern const Stahl_Grade_Row Stahl_Default_EN;
extern const Stahl_Grade_Row Stahl_Default_DIN;

// The grade's row: built-in, user or the default of the selected table. A
// user row stays valid until the user grades change.
const Stahl_Grade_Row* Stahl_Get_Grade(int id);
// The name; "?????" for an id without a row.
const char* Stahl_Get_Grade_Name(int id);
// f_y for t <= t1, else the second f_y.
double Stahl_Get_Fy(int id, double t);
// E; G is written when asked.
double Stahl_Get_E(int id, double* g);
// Writes the design strengths at thickness t for the partial factor gamma
// (all four 0 when gamma is 0 or not finite). Returns 1 for a built-in row
// number 0..43 and for every user id, else 0 (the record is written all the
// same); 0 and nothing written without a record.
int Stahl_Get_Design_Strengths(int id, double t, double gamma, Stahl_Design_Strengths* out);

// Stores a user grade under the number id & 0x7FFF (replacing a row with
// that number, else appending; the array grows by 10 rows when full). The
// name is copied ("?????" for none). Returns the user id (number | 0x8000),
// or 0 for no row or when memory runs out (the array then stays as it was).
// The row may be one handed out by this catalogue.
int Stahl_Set_User_Grade(const Stahl_Grade_Row* row);
// 1 when the user grade was removed (the following rows move down), else 0.
int Stahl_Remove_User_Grade(int id);
// Releases the copied names and empties the array (storage stays).
void Stahl_Clear_User_Grades();
int Stahl_Get_User_Count();
// Rows allocated for user grades.
int Stahl_Get_User_Capacity();
// The user row at index 0..count-1, else Stahl_Default_EN.
const Stahl_Grade_Row* Stahl_Get_User_Grade(int index);
// Stahl_Default_EN for selector 1, Stahl_Default_DIN otherwise.
const Stahl_Grade_Row* Stahl_Get_Default_Grade(int table);
