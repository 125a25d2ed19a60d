// The checks library's copy of the load structure: four flat tables of
// actions, load-case folders, load cases and imperfections, filled by the
// actions library's hand-over and found by number; each row carries its
// display label, and the widest label of a table is kept for the selection
// lists. The numbering of the alternative groups links folders to their
// parents and gives every alternative folder a group number from 11.
// Kept in the factors' folder checks_records/: the factors and every
// library above share these tables.
#pragma once

struct Nchw_Action_Item {
    int index;             // position in the table
    int number;            // action number
    int selected;          // 0/1
    char label[31];        // "%d: %s", at most 30 characters
    int kind;              // 1..5, 99 accidental, 100 seismic
    int psi_index;         // category - 1, 0..10
    int fatigue;
    int duration_class;    // 0..4 permanent .. very short
    int duration_auto;     // 0/1
};

struct Nchw_Folder_Item {
    int category;          // 0 additive, 1 alternative, 101..127 bridge category
    int group;             // after numbering: the parent's own group number
    int own_index;         // running index as handed over
    int parent;            // added: parent's own index (< 0 none);
                           // after numbering: the parent's own group number
    char name[31];
    Nchw_Folder_Item* parent_row;
    Nchw_Action_Item* action_row;
};

struct Nchw_Loadcase_Item {
    int number;
    int selected;          // 0/1
    int unfavourable;      // 1 when added
    int spare;             // working state of the generation and selection list
    int state_setting;     // 1 favourable, 2 unfavourable, 3 both
    int current_state;     // 0 not acting, 1, 2
    int pane;              // 1..9, 0 none
    char label[31];
    Nchw_Folder_Item* folder_row;
    Nchw_Action_Item* action_row;
    int group;             // 0 additive, 1..10 groups A..J, from 11 by folder
};

struct Nchw_Imperfection_Item {
    int number;            // positive
    int selected;
    int state_setting;     // working state of the generation
    int current_state;
    int pane;
    int sign;
    char label[31];        // "%d: %s" of the negated number
};

// Rows, rows in use, capacity in rows.
template <class Row>
struct Nchw_Item_Table {
    Row* rows;
    int count;
    int capacity;
};

extern Nchw_Item_Table<Nchw_Action_Item> Nchw_Action_Table;
extern Nchw_Item_Table<Nchw_Folder_Item> Nchw_Folder_Table;
extern Nchw_Item_Table<Nchw_Loadcase_Item> Nchw_Loadcase_Table;
extern Nchw_Item_Table<Nchw_Imperfection_Item> Nchw_Imperfection_Table;

// Rows of the load case, resp. imperfection table in use (0 while it has
// none allocated).
int Nchw_Loadcase_Count();
int Nchw_Imperfection_Count();

// Widest label in pixels (standard font); load cases and imperfections share
// one width. Measured by the host (Host().label_width_standard, and
// label_width_current for the heading "Imperfektionen" that a reset of the
// imperfections measures in the font the caller has selected; the
// program's screens put the screen fonts' measure there, support/gui.h);
// the tables themselves draw nothing. A measure the host
// does not give counts 0.
extern int Nchw_Action_Label_Width;
extern int Nchw_Folder_Label_Width;
extern int Nchw_Loadcase_Label_Width;

// Actions added whose kind is greater than 1.
extern int Nchw_Variable_Action_Count;
// Highest group number the numbering gave out; 10 when none.
extern int Nchw_Highest_Group;

// Free the old rows, make room for capacity rows (none for 0 or less, or when
// memory runs out: every add is then ignored) and set the count to 0. The
// action reset also clears its width and the variable-action count; the
// load-case reset clears the shared width; the imperfection reset raises the
// shared width to the heading "Imperfektionen" in the current font.
void Nchw_Reset_Action_Table(int capacity);
void Nchw_Reset_Folder_Table(int capacity);
void Nchw_Reset_Loadcase_Table(int capacity);
void Nchw_Reset_Imperfection_Table(int capacity);

// Adds a row; ignored when the table is full or has no rows, and for a
// folder or load case whose action index is not a row of the action table.
void Nchw_Add_Action_Item(int number, const char* name, int kind, int psi_index, int fatigue,
                          int duration_class, int duration_auto);
void Nchw_Add_Folder_Item(const char* name, int action_index, int parent_index, int category,
                          int own_index);
// Group code: 0 additive, 1..10 letter group, negative: -1 - own index of the
// load case's folder (looked up at once, so folders are added first).
void Nchw_Add_Loadcase_Item(int number, const char* name, int action_index, int group_code);
void Nchw_Add_Imperfection_Item(int number, const char* name);

// First row with the number, or none.
Nchw_Action_Item* Nchw_Find_Action_Item(int number);
Nchw_Loadcase_Item* Nchw_Find_Loadcase_Item(int number);
Nchw_Imperfection_Item* Nchw_Find_Imperfection_Item(int number);

// Links folders to their parents, numbers the alternative folders from 11,
// gives each load case its folder's group number and each folder its
// parent's group number.
void Nchw_Number_Alternative_Groups();
