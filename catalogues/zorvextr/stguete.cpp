// Steel and bolt grades: the EN 1993 and DIN 18800 tables, their default
// rows, and the growable array of user-defined grades.
#include "catalogues/zorvextr/stguete.h"

#include <cmath>
#include <cstring>

#include "support/urto.h"

namespace {

constexpr double E = 210000.0;
constexpr double G = 81000.0;
constexpr double NU = 0.3;
constexpr double ALPHA = 1.2e-05;

// The shared text of rows without a name; never released.
const char Unknown_Text[] = "?????";

}  // namespace

//  id  name  E  G  nu  alpha_T  f_y(t<=t1)  f_y(t>t1)  t1  t2  f_u  alpha_w
const Stahl_Grade_Row Stahl_Grades_EN[STAHL_GRADE_COUNT] = {
    {0, "S235JR (St37-2)", E, G, NU, ALPHA, 235, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", E, G, NU, ALPHA, 235, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", E, G, NU, ALPHA, 235, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", E, G, NU, ALPHA, 235, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", E, G, NU, ALPHA, 355, 335, 40, 80, 490, 0.8},
    {5, "S235", E, G, NU, ALPHA, 235, 215, 40, 100, 360, 0.95},
    {6, "S275", E, G, NU, ALPHA, 275, 255, 40, 80, 410, 0.95},
    {7, "S355", E, G, NU, ALPHA, 355, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", E, G, NU, ALPHA, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", E, G, NU, ALPHA, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", E, G, NU, ALPHA, 355, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", E, G, NU, ALPHA, 355, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", E, G, NU, ALPHA, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", E, G, NU, ALPHA, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", E, G, NU, ALPHA, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", E, G, NU, ALPHA, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", E, G, NU, ALPHA, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", E, G, NU, ALPHA, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", E, G, NU, ALPHA, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", E, G, NU, ALPHA, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", E, G, NU, ALPHA, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", E, G, NU, ALPHA, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", E, G, NU, ALPHA, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", E, G, NU, ALPHA, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", E, G, NU, ALPHA, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", E, G, NU, ALPHA, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", E, G, NU, ALPHA, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", E, G, NU, ALPHA, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", E, G, NU, ALPHA, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", E, G, NU, ALPHA, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", E, G, NU, ALPHA, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", E, G, NU, ALPHA, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", E, G, NU, ALPHA, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", E, G, NU, ALPHA, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", E, G, NU, ALPHA, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", E, G, NU, ALPHA, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", E, G, NU, ALPHA, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", E, G, NU, ALPHA, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", E, G, NU, ALPHA, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", E, G, NU, ALPHA, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", E, G, NU, ALPHA, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", E, G, NU, ALPHA, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", E, G, NU, ALPHA, 550, 550, 40, 100, 560, 0.6},
};

const Stahl_Grade_Row Stahl_Grades_DIN[STAHL_GRADE_COUNT] = {
    {0, "S235JR (St37-2)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", E, G, NU, ALPHA, 360, 335, 40, 80, 490, 0.8},
    {5, "S235 (St37)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {6, "S275 (St44)", E, G, NU, ALPHA, 275, 255, 40, 80, 410, 0.95},
    {7, "S355 (St52)", E, G, NU, ALPHA, 360, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", E, G, NU, ALPHA, 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", E, G, NU, ALPHA, 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", E, G, NU, ALPHA, 360, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", E, G, NU, ALPHA, 360, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", E, G, NU, ALPHA, 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", E, G, NU, ALPHA, 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", E, G, NU, ALPHA, 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", E, G, NU, ALPHA, 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", E, G, NU, ALPHA, 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", E, G, NU, ALPHA, 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", E, G, NU, ALPHA, 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", E, G, NU, ALPHA, 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", E, G, NU, ALPHA, 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", E, G, NU, ALPHA, 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", E, G, NU, ALPHA, 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", E, G, NU, ALPHA, 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", E, G, NU, ALPHA, 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", E, G, NU, ALPHA, 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", E, G, NU, ALPHA, 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", E, G, NU, ALPHA, 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", E, G, NU, ALPHA, 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", E, G, NU, ALPHA, 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", E, G, NU, ALPHA, 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", E, G, NU, ALPHA, 360, 335, 40, 80, 510, 0.8},
    {32, "S450", E, G, NU, ALPHA, 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", E, G, NU, ALPHA, 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", E, G, NU, ALPHA, 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", E, G, NU, ALPHA, 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", E, G, NU, ALPHA, 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", E, G, NU, ALPHA, 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", E, G, NU, ALPHA, 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", E, G, NU, ALPHA, 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", E, G, NU, ALPHA, 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", E, G, NU, ALPHA, 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", E, G, NU, ALPHA, 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", E, G, NU, ALPHA, 550, 550, 40, 100, 560, 0.6},
};

const Stahl_Grade_Row Stahl_Default_EN = {44, Unknown_Text, E, G, NU, ALPHA,
                                          235, 215, 40, 100, 360, 0.95};
const Stahl_Grade_Row Stahl_Default_DIN = {44, Unknown_Text, E, G, NU, ALPHA,
                                           240, 215, 40, 100, 360, 0.95};

namespace {

Stahl_Grade_Row* User_Rows = nullptr;
int User_Count = 0;
int User_Capacity = 0;

int User_Id(int id) { return (id & 0x7FFF) | STAHL_USER_FLAG; }

bool En_Table(int id) { return (static_cast<unsigned>(id) >> 16) == 1u; }

int Find_User(int id) {
    const int wanted = User_Id(id);
    for (int i = 0; i < User_Count; ++i)
        if (User_Rows[i].id == wanted) return i;
    return -1;
}

void Release_Name(Stahl_Grade_Row* row) {
    if (row->name && row->name != Unknown_Text)
        Mem_Free("stguete", __LINE__, "name", const_cast<char*>(row->name));
    row->name = nullptr;
}

// The row of an id, or NULL when it has none.
const Stahl_Grade_Row* Find(int id) {
    const int row = id & 0xFFFF;
    if (row & STAHL_USER_FLAG) {
        const int i = Find_User(id);
        return i >= 0 ? &User_Rows[i] : nullptr;
    }
    if (row >= STAHL_GRADE_COUNT) return nullptr;
    return En_Table(id) ? &Stahl_Grades_EN[row] : &Stahl_Grades_DIN[row];
}

}  // namespace

const Stahl_Grade_Row* Stahl_Get_Grade(int id) {
    const Stahl_Grade_Row* row = Find(id);
    if (row) return row;
    return En_Table(id) ? &Stahl_Default_EN : &Stahl_Default_DIN;
}

const char* Stahl_Get_Grade_Name(int id) {
    const Stahl_Grade_Row* row = Find(id);
    return row && row->name ? row->name : Unknown_Text;
}

double Stahl_Get_Fy(int id, double t) {
    const Stahl_Grade_Row* row = Stahl_Get_Grade(id);
    return t <= row->t1 ? row->f_y1 : row->f_y2;
}

double Stahl_Get_E(int id, double* g) {
    const Stahl_Grade_Row* row = Stahl_Get_Grade(id);
    if (g) *g = row->g;
    return row->e;
}

int Stahl_Get_Design_Strengths(int id, double t, double gamma, Stahl_Design_Strengths* out) {
    if (!out) return 0;
    const double f = Stahl_Get_Fy(id, t);
    if (gamma == 0.0 || !std::isfinite(gamma)) {
        for (double& v : out->value) v = 0.0;
    } else {
        const double fd = f / gamma;
        out->value[0] = fd;
        out->value[1] = fd;
        out->value[2] = fd * 0.5773502691896258;
        out->value[3] = fd;
    }
    const int row = id & 0xFFFF;
    return ((row & STAHL_USER_FLAG) || row < STAHL_GRADE_COUNT) ? 1 : 0;
}

int Stahl_Set_User_Grade(const Stahl_Grade_Row* row) {
    if (!row) return 0;
    // The row may live in the user array itself, which is changed below:
    // take the copy and the name first.
    Stahl_Grade_Row copy = *row;
    const int number = copy.id & 0x7FFF;
    char* name = copy.name ? Mem_Strdup("stguete", __LINE__, "name", copy.name) : nullptr;
    copy.name = name ? name : Unknown_Text;
    copy.id = number | STAHL_USER_FLAG;

    int i = Find_User(number);
    if (i >= 0) {
        Release_Name(&User_Rows[i]);
    } else {
        if (User_Count >= User_Capacity) {
            const int capacity = User_Count + 10;
            void* grown =
                Mem_Realloc("stguete", __LINE__, "User_Rows", User_Rows,
                            sizeof(Stahl_Grade_Row) * static_cast<std::size_t>(capacity));
            if (!grown) {
                if (name) Mem_Free("stguete", __LINE__, "name", name);
                return 0;
            }
            User_Rows = static_cast<Stahl_Grade_Row*>(grown);
            User_Capacity = capacity;
        }
        i = User_Count++;
    }
    User_Rows[i] = copy;
    return copy.id;
}

int Stahl_Remove_User_Grade(int id) {
    const int i = Find_User(id);
    if (i < 0) return 0;
    Release_Name(&User_Rows[i]);
    std::memmove(&User_Rows[i], &User_Rows[i + 1],
                 sizeof(Stahl_Grade_Row) * static_cast<std::size_t>(User_Count - i - 1));
    --User_Count;
    return 1;
}

void Stahl_Clear_User_Grades() {
    for (int i = 0; i < User_Count; ++i) Release_Name(&User_Rows[i]);
    User_Count = 0;
}

int Stahl_Get_User_Count() { return User_Count; }
int Stahl_Get_User_Capacity() { return User_Capacity; }

const Stahl_Grade_Row* Stahl_Get_User_Grade(int index) {
    return (index >= 0 && index < User_Count) ? &User_Rows[index] : &Stahl_Default_EN;
}

const Stahl_Grade_Row* Stahl_Get_Default_Grade(int table) {
    return table == 1 ? &Stahl_Default_EN : &Stahl_Default_DIN;
}

