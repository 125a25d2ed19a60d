// Grade lists, grade selectors and material parameter blocks: choice lists
// of concrete and reinforcing-steel grades (names with colours, separators
// and ids), the choice widgets with their captions, and the two parameter
// blocks that show a concrete or steel grade record as labelled,
// unit-converted number fields next to an explanatory picture.
#pragma once

struct Beton_Grade;
struct Bst_Grade;

// Entry flags.
inline constexpr int GRADE_CONCRETE_OLD = 1;
inline constexpr int GRADE_CONCRETE_LIGHTWEIGHT = 2;
inline constexpr int GRADE_CONCRETE_FREE = 4;
inline constexpr int GRADE_STEEL_OLD = 0x10;
inline constexpr int GRADE_STEEL_FREE = 0x20;
inline constexpr int GRADE_SEPARATOR = 0x1000;
// Flags of Grade_List_Make_Concrete: the old grades, the lightweight grades,
// the free definition, and the old-grade mark of the list (which adds the
// reduction-factor row to the grade selector).
inline constexpr int GRADE_LIST_OLD = 1;
inline constexpr int GRADE_LIST_LIGHTWEIGHT = 2;
inline constexpr int GRADE_LIST_FREE = 4;
inline constexpr int GRADE_LIST_OLD_MARK = 8;
// Ids of the free definitions.
inline constexpr int GRADE_CONCRETE_FREE_ID = 20;
inline constexpr int GRADE_STEEL_FREE_ID = 5;

struct Grade_List {
    int variant;
    int old_grades;  // concrete only: GRADE_LIST_OLD_MARK was given
    int count;
    int stride;      // bytes of one name slot: 9 concrete, 13 steel
    char* names;
    int* colours;
    int* flags;
    int* ids;        // -1 for separators
};

// Variant 0 holds only the old grades (with GRADE_LIST_OLD) or nothing.
Grade_List* Grade_List_Make_Concrete(int variant, int flags);
// The old steels; with variant not 0 also the current ones (variant 2 in
// the European naming) and the free definition.
Grade_List* Grade_List_Make_Steel(int variant);
// Index of the first entry with the id and, for a mask not 0, a flag in the
// mask; 0 when there is none.
int Grade_List_Find(const Grade_List* list, int id, int mask);
// *id = -1 and *flags = 0 (flags may be none); for an index inside the list
// the id and flags of the entry, a separator stepping back to the nearest
// earlier entry that is not one.
void Grade_List_Get(const Grade_List* list, int index, int* id, int* flags);
void Grade_List_Free(Grade_List* list);
// Moves *selected back from separators (never below 0).
void Grade_List_Skip_Separators(const Grade_List* list, int* selected);

// The list's choice field; returns its width.
int Widget_Add_Grade_Choice(int x, int y, const Grade_List* list, int* selected, int* state);
// Caption "Betongüte" / "Stahlgüte" at (x, y) and the choice at x + 75;
// return 0.
int Widget_Add_Concrete_Grade_Choice(int x, int y, const Grade_List* list, int* selected);
int Widget_Add_Steel_Grade_Choice(int x, int y, const Grade_List* list, int* selected);

// The parameter blocks on Widget_Area, their picture in the given area;
// return their heights 183 and 107. The fields show the record's values
// converted (MN/m², per mille) while their registrations last.
int Widget_Add_Concrete_Parameters(int area, int x, int y, Beton_Grade* record);
int Widget_Add_Steel_Parameters(int area, int x, int y, Bst_Grade* record);

// Records the parameter pages of a one-page register dialog edit (none:
// the pages stay empty).
extern Beton_Grade* Concrete_Parameters_Record;
extern Bst_Grade* Steel_Parameters_Record;
// Page drawing callbacks of the register dialogs.
void Concrete_Parameters_Page(int area, int table);
void Steel_Parameters_Page(int area, int table);

// Set: a free grade shows a link to its own dialog instead of the block.
extern int* Grade_Parameter_Link_Mode;
void Widget_Set_Parameter_Link_Mode(int* mode);
