// Material name and selection lists, built once on first use, and the
// names of materials with their grades.
#include "catalogues/matlisten.h"

#include <cstdio>
#include <cstring>

#include "catalogues/alguete.h"
#include "catalogues/free_material.h"
#include "catalogues/holzgueten.h"
#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmkat.h"
#include "catalogues/zorvextr/stguete.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "support/choice_entry.h"
#include "support/numtool.h"
#include "support/ttool.h"

int Mat_Lists_Done = 0;

namespace {

constexpr int TYPE_COUNT = 20;
constexpr int WALL_COUNT = 8;
constexpr int JOIST_COUNT = 23;
constexpr int PRODUCT_NAME_SIZE = 256;

const char* const Undefined_Material = "nicht definiertes Material";

// The greyed entry of list -5 takes the colour index of this grey.
constexpr int GREY_R = 190, GREY_G = 190, GREY_B = 190;
// Its index when the host has no palette to ask (Host().nearest_colour
// empty): the light grey (192, 192, 192) of the screen's fixed palette.
constexpr int FIXED_LIGHT_GREY = 7;
const char* const Dashes = "-----";

// Names of the material types 0..19.
const char* const Type_Names[TYPE_COUNT] = {
    "Nadelholz",  "Laubholz",   "Brettschicht EC",    "Brettschicht DIN", "OSB",
    "Gipskarton", "Sperrholz",  "Spanplatte",         "Faserplatte",      "Fermacell",
    "Kerto-S",    "Kerto-Q",    "Stahlblech",         "Furnierschichtholz", "Frei",
    "Ohne",       "Aluminiumblech", "Baubuche GL75",  "Baubuche Platte",  "Steico LVL",
};

// The fourth service-class entry stands for no class.
const char* const Service_Class_Texts[4] = {" 1", " 2", " 3", " -"};
const char* const Direction_Texts[4] = {"Platte parallel", "Platte senkrecht",
                                        "Scheibe parallel", "Scheibe senkrecht"};
const char* const Osb_Texts[3] = {"OSB 2", "OSB 3", "OSB 4"};
const char* const Gypsum_Texts[3] = {"GKB", "GKF", "GKBi"};
const char* const Plywood_Texts[6] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
const char* const Particle_Texts[4] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
const char* const Fibre_Texts[2] = {"Hart", "Mittelhart"};
const char* const Fermacell_Texts[5] = {"10 mm", "12.5 mm", "15 mm", "18 mm", "25 mm"};
const char* const Kerto_S_Texts[1] = {"21-75 mm"};
const char* const Kerto_Q_Texts[2] = {"21-24 mm", "27-69 mm"};
const char* const Beech_Board_Texts[3] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
const char* const Steico_Lvl_Texts[3] = {"R", "X t≤24"_cp, "X t≥27"_cp};

// One list: its entries, the count handed out and the width in characters.
struct List {
    Area_Choice_Entry* entries;
    int count;
    int width;
};

Area_Choice_Entry Service_Classes[4];
Area_Choice_Entry Types[TYPE_COUNT];
Area_Choice_Entry Directions[4];
Area_Choice_Entry Softwood_EC5[MAT_SOFTWOOD_COUNT];
Area_Choice_Entry Softwood_DIN[MAT_SOFTWOOD_COUNT];
Area_Choice_Entry Hardwood_EC5[MAT_HARDWOOD_EC5_COUNT];
Area_Choice_Entry Hardwood_DIN[MAT_HARDWOOD_DIN_COUNT];
Area_Choice_Entry Glulam_EC[MAT_GLULAM_EC_COUNT];
Area_Choice_Entry Glulam_DIN[MAT_GLULAM_DIN_COUNT];
Area_Choice_Entry Beech[MAT_GL75_COUNT];
Area_Choice_Entry Osb[3];
Area_Choice_Entry Gypsum[3];
Area_Choice_Entry Plywood[6];
Area_Choice_Entry Particle[4];
Area_Choice_Entry Fibre[2];
Area_Choice_Entry Fermacell[5];
Area_Choice_Entry Kerto_S[1];
Area_Choice_Entry Kerto_Q[2];
Area_Choice_Entry Beech_Board[3];
Area_Choice_Entry Steico_Lvl[3];
Area_Choice_Entry Steico_Glvl[1];
Area_Choice_Entry Wall_Products[WALL_COUNT];
Area_Choice_Entry Joist_Products[JOIST_COUNT];
Area_Choice_Entry Steel_Sheets[2];
Area_Choice_Entry Aluminium[ALU_ALLOY_COUNT];
Area_Choice_Entry No_Material[1];
Area_Choice_Entry Connection_Kinds[MAT_CONNECTION_KIND_COUNT];
Area_Choice_Entry Fastener_Lists[MAT_FASTENER_LIST_COUNT][MAT_FASTENER_LIST_ENTRIES];

char Wall_Names[WALL_COUNT][PRODUCT_NAME_SIZE];
char Joist_Names[JOIST_COUNT][PRODUCT_NAME_SIZE];
char Connection_Texts[MAT_CONNECTION_KIND_COUNT][MAT_LIST_TEXT_SIZE];
char Fastener_Texts[MAT_FASTENER_LIST_COUNT][MAT_FASTENER_LIST_ENTRIES][MAT_LIST_TEXT_SIZE];

// Connection-kind names by selection code 0..19.
const char* Connection_Names[MAT_CONNECTION_KIND_COUNT];

VmKat_Coded_Entry Panel_Types[7];
VmKat_Coded_Entry Sheathing_Types[10];

// Every list whose colour a list accessor sets.
const List All_Lists[] = {
    {Service_Classes, 4, 2},
    {Types, TYPE_COUNT, 14},
    {Directions, 4, 14},
    {Softwood_EC5, MAT_SOFTWOOD_COUNT, 7},
    {Softwood_DIN, MAT_SOFTWOOD_COUNT, 7},
    {Hardwood_EC5, MAT_HARDWOOD_EC5_COUNT, 3},
    {Hardwood_DIN, MAT_HARDWOOD_DIN_COUNT, 3},
    {Glulam_EC, MAT_GLULAM_EC_COUNT, 10},
    {Glulam_DIN, MAT_GLULAM_DIN_COUNT, 10},
    {Beech, MAT_GL75_COUNT, 8},
    {Osb, 3, 6},
    {Gypsum, 3, 6},
    {Plywood, 6, 6},
    {Particle, 4, 7},
    {Fibre, 2, 7},
    {Fermacell, 5, 7},
    {Kerto_S, 1, 7},
    {Kerto_Q, 2, 7},
    {Beech_Board, 3, 11},
    {Steico_Lvl, 3, 7},
    {Steico_Glvl, 1, 7},
    {Wall_Products, WALL_COUNT, 16},
    {Joist_Products, JOIST_COUNT, 17},
    {Steel_Sheets, 2, 9},
    {Aluminium, ALU_ALLOY_COUNT, 15},
    {No_Material, 1, 4},
};

template <int N>
void Fill(Area_Choice_Entry (&list)[N], const char* const (&texts)[N]) {
    for (int i = 0; i < N; ++i) list[i] = Area_Choice_Entry{0, texts[i]};
}

template <int N>
void Fill_From_Rows(Area_Choice_Entry (&list)[N], const Mat_Grade_Row (&rows)[N]) {
    for (int i = 0; i < N; ++i) list[i] = Area_Choice_Entry{0, rows[i].name};
}

// Copies the names of a product table; missing products read "-----".
void Copy_Products(const Stud_Catalogue* catalogue, char (*names)[PRODUCT_NAME_SIZE],
                   Area_Choice_Entry* list, int count) {
    for (int i = 0; i < count; ++i) {
        const char* name = (catalogue && catalogue->rows && i < catalogue->count)
                               ? catalogue->rows[i].name
                               : Dashes;
        std::snprintf(names[i], PRODUCT_NAME_SIZE, "%s", name);
        list[i] = Area_Choice_Entry{0, names[i]};
    }
}

void Set_Colour(int colour) {
    for (const List& l : All_Lists)
        for (int i = 0; i < l.count; ++i) l.entries[i].colour = colour;
}

// The list a type's grades are chosen from; NULL when it has none.
const List* Grade_List_Of(int type) {
    static List found;
    const bool en = Vm_Annex_EC5 != nullptr;
    switch (type) {
        case MAT_NADELHOLZ: found = {en ? Softwood_EC5 : Softwood_DIN, MAT_SOFTWOOD_COUNT, 7}; break;
        case MAT_LAUBHOLZ:
            found = en ? List{Hardwood_EC5, MAT_HARDWOOD_EC5_COUNT, 3}
                       : List{Hardwood_DIN, MAT_HARDWOOD_DIN_COUNT, 3};
            break;
        case MAT_BSH_EC: found = {Glulam_EC, MAT_GLULAM_EC_COUNT, 10}; break;
        case MAT_BSH_DIN: found = {Glulam_DIN, MAT_GLULAM_DIN_COUNT, 10}; break;
        case MAT_OSB: found = {Osb, 3, 6}; break;
        case MAT_GIPSKARTON: found = {Gypsum, 3, 6}; break;
        case MAT_SPERRHOLZ: found = {Plywood, 6, 6}; break;
        case MAT_SPANPLATTE: found = {Particle, 4, 7}; break;
        case MAT_FASERPLATTE: found = {Fibre, 2, 7}; break;
        case MAT_FERMACELL: found = {Fermacell, 5, 7}; break;
        case MAT_KERTO_S: found = {Kerto_S, 1, 7}; break;
        case MAT_KERTO_Q: found = {Kerto_Q, 2, 7}; break;
        case MAT_STAHLBLECH: found = {Steel_Sheets, 2, 9}; break;
        case MAT_FREI:
        case MAT_OHNE: found = {No_Material, 1, 4}; break;
        case MAT_ALUBLECH: found = {Aluminium, ALU_ALLOY_COUNT, 15}; break;
        case MAT_GL75: found = {Beech, MAT_GL75_COUNT, 8}; break;
        case MAT_BAUBUCHE_PLATTE: found = {Beech_Board, 3, 11}; break;
        case MAT_STEICO_LVL: found = {Steico_Lvl, 3, 7}; break;
        case MAT_STEICO_GLVL: found = {Steico_Glvl, 1, 7}; break;
        case MAT_STEICO_WALL: found = {Wall_Products, WALL_COUNT, 16}; break;
        case MAT_STEICO_JOIST: found = {Joist_Products, JOIST_COUNT, 17}; break;
        case -1:
        case -5: found = {Types, 4, 14}; break;
        // Nadelholz .. Fermacell: ten entries since Brettschicht DIN joined
        // the types; nine would leave Fermacell out.
        case -3: found = {Types, 10, 14}; break;
        case -4: found = {Directions, 4, 14}; break;
        case -2: found = {Service_Classes, 4, 2}; break;
        default: return nullptr;
    }
    return &found;
}

// Text of entry grade of a list, or NULL outside it.
const char* Entry_Text(const Area_Choice_Entry* list, int count, int grade) {
    return Num_In_Range(grade, 0, count - 1) ? list[grade].text : nullptr;
}

// Steel grade id behind a steel-sheet grade: 0 is grade 5 (S235), 1..3 are
// grade 7 (S355), larger ones the steel grade with that id (the list and the
// names agree on this).
int Steel_Sheet_Grade(int grade) {
    if (grade == 0) return 5;
    if (Num_In_Range(grade, 1, 3)) return 7;
    return grade;
}

// The grade's own name for the types with named grades, or NULL for a
// negative grade, a grade outside the type's list or a type without one.
const char* Short_Name(int type, int grade) {
    if (grade < 0) return nullptr;
    switch (type) {
        case MAT_STAHLBLECH: {
            const Stahl_Grade_Row* row = Stahl_Get_Grade(Steel_Sheet_Grade(grade));
            if (row == &Stahl_Default_DIN || row == &Stahl_Default_EN) return nullptr;
            return Stahl_Get_Grade_Name(Steel_Sheet_Grade(grade));
        }
        case MAT_ALUBLECH:
            return Alu_Get_Alloy(grade) != &Alu_Default_Alloy ? Alu_Get_Name(grade) : nullptr;
        case MAT_STEICO_GLVL: return Entry_Text(Steico_Lvl, 3, grade);
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_OSB:
        case MAT_GIPSKARTON:
        case MAT_SPERRHOLZ:
        case MAT_SPANPLATTE:
        case MAT_FASERPLATTE:
        case MAT_FERMACELL:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_GL75:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_WALL:
        case MAT_STEICO_JOIST: {
            const List* l = Grade_List_Of(type);
            return Entry_Text(l->entries, l->count, grade);
        }
        default: return nullptr;
    }
}

}  // namespace

void Mat_Init_Name_Lists() {
    if (Mat_Lists_Done) return;
    Fill(Service_Classes, Service_Class_Texts);
    Fill(Types, Type_Names);
    for (int i = 0; i < MAT_CONNECTION_KIND_COUNT; ++i)
        Connection_Kinds[i] = Area_Choice_Entry{0, Connection_Texts[i]};
    for (int l = 0; l < MAT_FASTENER_LIST_COUNT; ++l)
        for (int i = 0; i < MAT_FASTENER_LIST_ENTRIES; ++i)
            Fastener_Lists[l][i] = Area_Choice_Entry{0, Fastener_Texts[l][i]};
    // Selection code c stands for the kind of fastener choice group c.
    const int no_selector[VMKAT_GROUP_COUNT] = {0, 1, 2,  3,  4,  5,  6,  7,  8,  9,
                                                10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int code = 0; code < MAT_CONNECTION_KIND_COUNT; ++code) {
        const int kind = VmKat_Kind_From_Choice(code, 0, 0, no_selector);
        Connection_Names[code] = VmKat_Get_Type_Name(kind, kind > 1);
    }
    Fill(Directions, Direction_Texts);
    Fill_From_Rows(Softwood_EC5, Mat_Softwood_EC5);
    Fill_From_Rows(Softwood_DIN, Mat_Softwood_DIN);
    Fill_From_Rows(Hardwood_EC5, Mat_Hardwood_EC5);
    Fill_From_Rows(Hardwood_DIN, Mat_Hardwood_DIN);
    Fill_From_Rows(Glulam_EC, Mat_Glulam_EC);
    Fill_From_Rows(Glulam_DIN, Mat_Glulam_DIN);
    Fill_From_Rows(Beech, Mat_GL75);
    Fill(Osb, Osb_Texts);
    Fill(Gypsum, Gypsum_Texts);
    Fill(Plywood, Plywood_Texts);
    Fill(Particle, Particle_Texts);
    Fill(Fibre, Fibre_Texts);
    Fill(Fermacell, Fermacell_Texts);
    Fill(Kerto_S, Kerto_S_Texts);
    Fill(Kerto_Q, Kerto_Q_Texts);
    Fill(Beech_Board, Beech_Board_Texts);
    Fill(Steico_Lvl, Steico_Lvl_Texts);
    Steico_Glvl[0] = Area_Choice_Entry{0, Steico_Lvl_Texts[0]};
    Copy_Products(Get_Wall_Stud_Catalogue(1000), Wall_Names, Wall_Products, WALL_COUNT);
    Copy_Products(Get_Joist_Catalogue(1000), Joist_Names, Joist_Products, JOIST_COUNT);
    Steel_Sheets[0] = Area_Choice_Entry{0, Stahl_Get_Grade_Name(5)};
    Steel_Sheets[1] = Area_Choice_Entry{0, Stahl_Get_Grade_Name(7)};
    for (int i = 0; i < ALU_ALLOY_COUNT; ++i) Aluminium[i] = Area_Choice_Entry{0, Alu_Get_Name(i)};
    No_Material[0] = Area_Choice_Entry{0, Dashes};

    static const int panel_codes[7] = {MAT_OSB,        MAT_GIPSKARTON, MAT_SPERRHOLZ,
                                       MAT_SPANPLATTE, MAT_FASERPLATTE, MAT_FERMACELL,
                                       MAT_STEICO_LVL};
    for (int i = 0; i < 7; ++i)
        Panel_Types[i] = VmKat_Coded_Entry{0, Type_Names[panel_codes[i]], panel_codes[i]};
    static const int sheathing_codes[10] = {4, 5, 6, 7, 8, 9, 10, 11, MAT_FREI, MAT_OHNE};
    for (int i = 0; i < 10; ++i)
        Sheathing_Types[i] =
            VmKat_Coded_Entry{0, Type_Names[sheathing_codes[i]], sheathing_codes[i]};
    Mat_Lists_Done = 1;
}

void Mat_Ensure_Lists() {
    if (!VmKat_Screw_Lists_A_Done) VmKat_Init_Screw_Lists_A();
    if (!VmKat_Screw_Lists_B_Done) VmKat_Init_Screw_Lists_B();
    Get_Wall_Stud_Catalogue(1000);
    Get_Joist_Catalogue(1000);
    if (!Mat_Lists_Done) Mat_Init_Name_Lists();
}

Area_Choice_Entry* Mat_Get_Grade_List(int type, int* width, int* count, int colour) {
    Mat_Ensure_Lists();
    Set_Colour(colour);
    if (type == MAT_BENUTZER) {
        Num_Store(width, 4);
        Num_Store(count, 1);
        return nullptr;
    }
    const List* l = Grade_List_Of(type);
    if (!l) return nullptr;
    if (type == -5)
        Types[MAT_BSH_EC].colour =
            Host().nearest_colour ? Host().nearest_colour(GREY_R, GREY_G, GREY_B) : FIXED_LIGHT_GREY;
    Num_Store(width, l->width);
    Num_Store(count, l->count);
    return l->entries;
}

VmKat_Coded_Entry* Mat_Get_Panel_Type_List(int* width, int* count, int colour) {
    Mat_Ensure_Lists();
    for (VmKat_Coded_Entry& e : Panel_Types) e.colour = colour;
    Num_Store(width, 11);
    Num_Store(count, 7);
    return Panel_Types;
}

VmKat_Coded_Entry* Mat_Get_Sheathing_Type_List(int* width, int* count, int colour) {
    Mat_Ensure_Lists();
    for (VmKat_Coded_Entry& e : Sheathing_Types) e.colour = colour;
    Num_Store(width, 11);
    Num_Store(count, 10);
    return Sheathing_Types;
}

Area_Choice_Entry* Mat_Get_Connection_Kind_List(int flags, int colour, int* count, int* codes) {
    Mat_Ensure_Lists();
    for (Area_Choice_Entry& e : Connection_Kinds) e.colour = colour;
    struct Group {
        int bit;
        int first, last;
    };
    static const Group groups[] = {
        {MAT_KINDS_NONE, 0, 0},          {MAT_KINDS_GLUED, 1, 1},
        {MAT_KINDS_PINS, 2, 10},         {MAT_KINDS_DOWELS_BOLTS, 15, 16},
        {MAT_KINDS_CONNECTORS, 11, 14},  {MAT_KINDS_PARTNERS, 17, 19},
    };
    int n = 0;
    for (const Group& g : groups) {
        if (!(flags & g.bit)) continue;
        for (int code = g.first; code <= g.last; ++code, ++n) {
            std::snprintf(Connection_Texts[n], MAT_LIST_TEXT_SIZE, "%s", Connection_Names[code]);
            if (codes) codes[n] = code;
        }
    }
    Num_Store(count, n);
    return Connection_Kinds;
}

const char* Mat_Get_Grade_Short_Name(int type, int grade) {
    Mat_Ensure_Lists();
    if (type == MAT_FREI) return "frei ";
    if (type == MAT_OHNE) return "--- ";
    const bool named = Num_In_Range(type, 0, 12) || Num_In_Range(type, 17, 19) || type == MAT_STEICO_GLVL;
    if (!named) return Undefined_Material;
    const char* name = Short_Name(type, grade);
    return name ? name : "";
}

const char* Mat_Get_Grade_Name(int type, int grade) {
    Mat_Ensure_Lists();
    static char buffer[PRODUCT_NAME_SIZE + 40];
    const char* part = nullptr;
    switch (type) {
        case MAT_NADELHOLZ: part = "Nadelvollholz"; break;
        case MAT_LAUBHOLZ: part = "Laubholz"; break;
        case MAT_BSH_EC: part = "Brettschichtholz EC"; break;
        case MAT_BSH_DIN: part = "Brettschichtholz DIN"; break;
        case MAT_GIPSKARTON: part = "Gipskarton"; break;
        case MAT_SPERRHOLZ: part = "Sperrholz"; break;
        case MAT_SPANPLATTE: part = "Spanplatte"; break;
        case MAT_FASERPLATTE: part = "Faserplatte"; break;
        case MAT_FERMACELL: part = "Fermacell"; break;
        case MAT_KERTO_S: part = "Kerto-S"; break;
        case MAT_KERTO_Q: part = "Kerto-Q"; break;
        case MAT_STAHLBLECH: part = "Stahlblech"; break;
        case MAT_ALUBLECH: part = "Aluminiumblech"; break;
        case MAT_GL75: part = "Baubuche GL75"; break;
        case MAT_BAUBUCHE_PLATTE: part = "Baubuche"; break;
        case MAT_STEICO_LVL: part = "Steico LVL"; break;
        case MAT_STEICO_GLVL: part = "Steico GLVL"; break;
        case MAT_STEICO_WALL: part = "Steico Wall"; break;
        case MAT_STEICO_JOIST: part = "Steico Joist"; break;
        case MAT_OSB: {
            // The OSB grade name carries the material already ("OSB 3").
            const char* name = Entry_Text(Osb, 3, grade);
            return name ? name : "OSB";
        }
        case MAT_FREI: return "frei ";
        case MAT_OHNE: return "ohne";
        default: return Undefined_Material;
    }
    const char* name = Short_Name(type, grade);
    if (name)
        std::snprintf(buffer, sizeof buffer, "%s %s", part, name);
    else
        std::snprintf(buffer, sizeof buffer, "%s", part);
    return buffer;
}

const char* Mat_Get_Display_Name(int type, int grade, const Free_Material_Record* record) {
    const bool user = type == MAT_BENUTZER || type == MAT_FREI || grade == MAT_BENUTZER;
    if (!user) return Mat_Get_Grade_Name(type, grade);
    if (!record) return nullptr;
    static char buffer[sizeof record->name + 40];
    char name[sizeof record->name + 1];
    // The record's name need not be terminated within its field.
    std::size_t n = 0;
    while (n < sizeof record->name && record->name[n]) ++n;
    std::memcpy(name, record->name, n);
    name[n] = '\0';
    Ttool_Trim_Right(name);
    std::snprintf(buffer, sizeof buffer, "%s (benutzerdefiniert)", name);
    Ttool_Trim_Right(buffer);
    return buffer;
}

void Mat_Upgrade_Type_Index(int* type) {
    // Codes of old files end below the last type; a larger one is no old
    // code and stays as it is (the reader refuses it).
    if (type && *type > 1 && *type < MAT_STEICO_LVL) *type += 1;
}

Area_Choice_Entry* Mat_Get_Fastener_Choice_List(int which) {
    Mat_Ensure_Lists();
    return Num_In_Range(which, 0, MAT_FASTENER_LIST_COUNT - 1) ? Fastener_Lists[which] : nullptr;
}

char* Mat_Get_Fastener_Choice_Text(int which, int entry) {
    Mat_Ensure_Lists();
    if (!Num_In_Range(which, 0, MAT_FASTENER_LIST_COUNT - 1) ||
        !Num_In_Range(entry, 0, MAT_FASTENER_LIST_ENTRIES - 1))
        return nullptr;
    return Fastener_Texts[which][entry];
}
