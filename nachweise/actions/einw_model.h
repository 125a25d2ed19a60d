// The actions library's load structure: actions, load-case folders, load
// cases and imperfections, each kind in a doubly linked list with a head, a
// tail and a count; the library-wide settings and counters; the ten
// alternative groups A..J with their user texts; the remembered tree
// selection; constructors, freeing and the load-duration rule.
//
// Every object of a kind other than a folder carries an id (issued once, last
// issued id of its kind plus one, saved with it) and a number that the user
// sees and may change. Folders are addressed by position and pointer.
// Names are stored padded with blanks to their full width and trimmed for
// display.
#pragma once

struct TreeView;
struct TreeView_Element;

// ---- Widths and limits -----------------------------------------------------

inline constexpr int EINW_NAME_WIDTH = 24;         // actions, load cases, imperfections
inline constexpr int EINW_FOLDER_NAME_WIDTH = 31;  // folders
inline constexpr int EINW_GROUP_COUNT = 10;        // alternative groups A..J
inline constexpr int EINW_GROUP_TEXT_WIDTH = 41;   // user text of a group
inline constexpr int EINW_GROUP_SLOT = 45;         // "A: " + text + terminator
inline constexpr int EINW_HELP_KEY_WIDTH = 49;
inline constexpr int EINW_PROGRAM_NAME_WIDTH = 43;
inline constexpr int EINW_LIST_LABEL_WIDTH = 30;   // "%d: %s" labels

// The numbers the pages accept for an action, a load case, an imperfection,
// an eigenmode and the load case of an imperfection's entry; the readers of
// the files take no other.
inline constexpr int EINW_NUMBER_MIN = 1;
inline constexpr int EINW_NUMBER_MAX = 99999;

// Open state of a tree branch as the records keep it.
inline constexpr int EINW_CLOSED = 0;
inline constexpr int EINW_OPEN = 2;

// Folder types.
inline constexpr int EINW_FOLDER_ADDITIVE = 0;
inline constexpr int EINW_FOLDER_ALTERNATIVE = 1;
inline constexpr int EINW_FOLDER_BRIDGE = 2;
inline constexpr int EINW_FOLDER_SPLIT = 999;

// Group modes of a load case without folder.
inline constexpr int EINW_GROUP_ADDITIVE = 1;
inline constexpr int EINW_GROUP_ALTERNATIVE = 2;
inline constexpr int EINW_GROUP_SPLIT = 999;

// Object kinds of the lookups: 1 load cases, 2 imperfections.
inline constexpr int EINW_KIND_LOADCASE = 1;
inline constexpr int EINW_KIND_IMPERFECTION = 2;

// ---- Records -----------------------------------------------------------------

struct Einw_Action {
    char name[EINW_NAME_WIDTH + 1];
    char* comment;           // owned heap text (malloc), or none
    int id;
    int number;
    int kind;                // 1 permanent .. 7 seismic
    int category;            // 1..11
    int fatigue;             // 0/1: cyclic loading for the EN 1992 fatigue check
    int kled_auto;           // 0/1: load-duration class derived from kind and category
    int kled_class;          // 0 permanent, 1 long, 2 medium, 3 short, 4 very short
    int open_state;          // EINW_CLOSED or EINW_OPEN
    TreeView_Element* tree_item;
    Einw_Action* prev;
    Einw_Action* next;
};

struct Einw_Folder {
    char name[EINW_FOLDER_NAME_WIDTH + 1];
    char* comment;
    int type;                // EINW_FOLDER_*
    int bridge_category;     // 0..26, meaningful for type 2
    int running_index;       // 1-based position; valid right after a renumbering
    int open_state;
    Einw_Folder* parent;     // none: directly under its action
    Einw_Action* action;
    TreeView_Element* tree_item;
    Einw_Folder* prev;
    Einw_Folder* next;
};

struct Einw_Loadcase {
    char name[EINW_NAME_WIDTH + 1];
    char* comment;
    char number_label[5];    // "%3d"
    char list_label[EINW_LIST_LABEL_WIDTH + 1];  // "%d: %s", trimmed name
    int id;
    int number;
    int group_mode;          // EINW_GROUP_* (load case without folder)
    int group_letter;        // 1..10 for A..J, with group mode 2
    int has_loads;           // the host's answer: its number of load pictures
    int has_load_pictures;   // 0/1: created or marked loaded by the host
    void* host_data;         // owned through the host hooks
    Einw_Folder* folder;
    Einw_Action* action;     // none: ignored by all checks
    TreeView_Element* tree_item;
    Einw_Loadcase* prev;
    Einw_Loadcase* next;
};

struct Einw_Imperfection_Entry {
    int loadcase;            // load-case number
    double factor;
};

struct Einw_Imperfection {
    char name[EINW_NAME_WIDTH + 1];
    char* comment;
    char number_label[5];
    char list_label[EINW_LIST_LABEL_WIDTH + 1];
    int id;
    int number;
    int type;                // 1 manual, 2 eigenvalue
    int entry_count;
    int reserved;            // kept with the imperfection, not evaluated
    int eigenmode;
    double eccentricity;     // m
    double creep;            // creep coefficient of the sustained load
    void* host_data;
    Einw_Imperfection_Entry* entries;  // owned (Nchw_Alloc_Block), entry_count rows
    TreeView_Element* tree_item;
    Einw_Imperfection* prev;
    Einw_Imperfection* next;
};

template <class T>
struct Einw_List {
    T* head;
    T* tail;
    int count;
};

// ---- Library-wide state --------------------------------------------------------
// Three records, each put back as at the program's start by assigning it a
// value-initialised record (Einw_Forget_Library does all three). The names
// below them are references to their fields: they keep their types and
// their meaning for every file that reads or writes them.

typedef int (*Einw_Has_Loads_Fct)(int loadcase_id);
typedef void (*Einw_Import_Fct)();

struct Einw_Settings_Record {
    int scheme_count;        // stored load schemes found in the scheme index
    int embedded;            // 1: sections go to / come from the scheme store
    int embedded_version;    // format version the scheme store gives
    TreeView* tree;          // the actions tree, or none
    Einw_Has_Loads_Fct has_loads;
    int view_norm;           // 0..5
};

// The load structure: the four lists, the last issued id of each numbered
// kind and the object whose property page is shown (at most one is set).
struct Einw_Structure_State {
    Einw_List<Einw_Action> actions;
    Einw_List<Einw_Folder> folders;
    Einw_List<Einw_Loadcase> loadcases;
    Einw_List<Einw_Imperfection> imperfections;
    int last_action_id;
    int last_loadcase_id;
    int last_imperfection_id;
    Einw_Action* current_action;
    Einw_Folder* current_folder;
    Einw_Loadcase* current_loadcase;
    Einw_Imperfection* current_imperfection;
};

// What the host sets: the settings record, the alternative groups' texts and
// the switches of the pages.
struct Einw_Host_State {
    Einw_Settings_Record settings;
    // Slot i: its letter, ':' and a blank, then the user's text; byte 44
    // always ends the slot.
    char group_names[EINW_GROUP_COUNT][EINW_GROUP_SLOT] = {"A: ", "B: ", "C: ", "D: ", "E: ",
                                                           "F: ", "G: ", "H: ", "I: ", "J: "};
    // Bit 1 manual, bit 2 eigenvalue imperfections offered (0: none).
    int imperfection_types = 3;
    char help_key[EINW_HELP_KEY_WIDTH + 1] = "XEINW_GLOBAL";
    // Whether comments may be written: actions, folders, load cases,
    // imperfections.
    int comment_flags[4];
    int fatigue_switch;
    int kled_switch;
    Einw_Import_Fct import_callback;
    int loadcase_limit = -1;  // -1: none
    char host_program_name[EINW_PROGRAM_NAME_WIDTH + 1];
};

// The remembered tree selection and the ids the management sheet protects
// from deletion (-1 none).
struct Einw_Selection_State {
    int selected_action = -1;
    int selected_loadcase = -1;
    int selected_imperfection = -1;
    int protected_action_id = -1;
    int protected_loadcase_id = -1;
    int protected_imperfection_id = -1;
};

extern Einw_List<Einw_Action>& Einw_Action_List;
extern Einw_List<Einw_Folder>& Einw_Folder_List;
extern Einw_List<Einw_Loadcase>& Einw_Loadcase_List;
extern Einw_List<Einw_Imperfection>& Einw_Imperfection_List;

extern Einw_Settings_Record& Einw_Settings;

extern int& Einw_Last_Action_Id;
extern int& Einw_Last_Loadcase_Id;
extern int& Einw_Last_Imperfection_Id;

extern Einw_Action*& Einw_Current_Action;
extern Einw_Folder*& Einw_Current_Folder;
extern Einw_Loadcase*& Einw_Current_Loadcase;
extern Einw_Imperfection*& Einw_Current_Imperfection;

extern int& Einw_Protected_Action_Id;
extern int& Einw_Protected_Loadcase_Id;
extern int& Einw_Protected_Imperfection_Id;

extern char (&Einw_Group_Names)[EINW_GROUP_COUNT][EINW_GROUP_SLOT];
extern int& Einw_Imperfection_Types;
extern char (&Einw_Help_Key)[EINW_HELP_KEY_WIDTH + 1];
extern int (&Einw_Comment_Flags)[4];
extern int& Einw_Fatigue_Switch;
extern int& Einw_Kled_Switch;
extern Einw_Import_Fct& Einw_Import_Callback;
extern int& Einw_Loadcase_Limit;
extern char (&Einw_Host_Program_Name)[EINW_PROGRAM_NAME_WIDTH + 1];

// ---- Constructors --------------------------------------------------------------
// Each appends a new record at the tail of its list and returns it. When
// memory runs out a box titled "Speicherallokierungsfehler" says so, the
// lists stay unchanged and the result is none. The caller fills name, id and
// number.
//   action: fatigue 1, load duration automatic, class 0 into an empty list
//           else 2, open;
//   folder: additive, bridge category 0, open, no parent, no action;
//   load case: additive (group A), no folder, no action, host data from
//           Assist_New_Loadcase_Data;
//   imperfection: manual, reserved value 1, eigenmode 1, eccentricity 0,
//           creep coefficient 2.5, host data from Assist_New_Imperfection_Data.
Einw_Action* Einw_New_Action();
Einw_Folder* Einw_New_Folder();
Einw_Loadcase* Einw_New_Loadcase();
Einw_Imperfection* Einw_New_Imperfection();

// The id for a new object: last issued id of the kind plus one, which becomes
// the last issued id.
int Einw_Issue_Action_Id();
int Einw_Issue_Loadcase_Id();
int Einw_Issue_Imperfection_Id();
// The number for a new object: the highest number of the list plus one (1 in
// an empty list).
int Einw_Next_Action_Number();
int Einw_Next_Loadcase_Number();
int Einw_Next_Imperfection_Number();

// Stores the name padded with blanks to the field's width (cut when longer;
// none counts as empty).
void Einw_Store_Name(char* field, int width, const char* name);

// ---- Freeing ---------------------------------------------------------------------
// Removes the objects' tree items (without redraw) and frees every object of
// the four lists with its comment, its host data (through the free hooks) and
// its imperfection entries; lists, current objects and last issued ids become
// empty. The remembered selection, the group names and the settings stay.
void Einw_Free_All();
// Frees every object (without touching a tree the host may still hold) and
// puts the library back as at the program's start: no tree, no has-loads or
// import callback, no scheme store, view norm 0 with both imperfection
// types, the empty group names "A: " to "J: ", no remembered selection, no
// protected ids, comments, fatigue and load-duration switches off, no
// load-case limit, the help key "XEINW_GLOBAL" and no host program name. For
// a host, or a test, that starts over.
void Einw_Forget_Library();
// Frees one record's own parts and the record; it must be unlinked already.
void Einw_Free_Loadcase_Record(Einw_Loadcase* loadcase);
void Einw_Free_Imperfection_Record(Einw_Imperfection* imperfection);

// ---- Settings --------------------------------------------------------------------

void Einw_Set_View_Norm(int view_norm, int imperfection_types);
// None is ignored; at most 49 characters are kept.
void Einw_Set_Help_Key(const char* key);
void Einw_Set_Comment_Flags(int actions, int folders, int loadcases, int imperfections);
void Einw_Enable_Fatigue_Flag(int on);
void Einw_Enable_Kled(int on);
void Einw_Set_Import_Callback(Einw_Import_Fct callback);
// Stores the callback and returns it.
Einw_Has_Loads_Fct Einw_Set_Has_Loads_Callback(Einw_Has_Loads_Fct callback);
// With a callback set: asks it for every load case in list order and stores
// the answer in the load case.
void Einw_Refresh_Has_Loads();

// ---- Alternative groups ----------------------------------------------------------

// The whole slot with its prefix; "" for an index above 9.
const char* Einw_Get_Group_Name(unsigned group);
// Stores at most 41 characters of the text behind the slot's prefix. 1, or 0
// (nothing changed) for an index above 9.
int Einw_Set_Group_Name(unsigned group, const char* text);

// ---- Remembered selection (-1 none; each setter returns the previous id) ------

int Einw_Set_Selected_Action(int id);
int Einw_Set_Selected_Loadcase(int id);
int Einw_Set_Selected_Imperfection(int id);
int Einw_Get_Selected_Action();
int Einw_Get_Selected_Loadcase();
int Einw_Get_Selected_Imperfection();

// ---- Codes handed to the checks library --------------------------------------------

// Folder type 0 or 1 (or below) as it is; otherwise 101 plus the bridge
// category.
int Einw_Category_Code(const Einw_Folder* folder);
// Minus the running index of the load case's folder; else its group letter
// under group mode 2; else 0. Folders must be renumbered first.
int Einw_Group_Code(const Einw_Loadcase* loadcase);
// Running indices 1, 2, 3 ... in folder-list order.
void Einw_Renumber_Folders();

// ---- Load duration -------------------------------------------------------------

// Class of an action of the kind and category whose class is derived:
// kinds 1, 3, 5 permanent; kind 2 by category (snow short, or medium above
// NN + 1000 m when the checks library's snow switch is 1); kind 4 permanent
// for settlement, else medium; kinds 6, 7 very short; other kinds medium.
int Einw_Derived_Kled_Class(int kind, int category);
// Every action with the automatic flag gets its derived class.
void Einw_Derive_Kled_Classes();
