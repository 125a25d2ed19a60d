// Keyed records of the data-exchange library: a parameter set found by
// seven integer keys (-1: not set; in a pattern: any value), written as a
// marker line "<RBQ", a key line "k0|k1|...|k6" and the set; and the
// export-param objects built on them, whose component tables give every
// double of the set a symbol, a unit and a fixed component number.
//
// Results: 1 for success, 0 for failure; NULL records and files are accepted.
#pragma once
#include <cstdio>

#include "support/rwblib/ptrarr.h"
#include "support/rwblib/rwbparam.h"

inline constexpr int EXPORT_KEY_COUNT = 7;

struct Export_Keyed_Record {
    int keys[EXPORT_KEY_COUNT];
    Param_Set set;
};

struct Export_Component_Row {
    const char* symbol;
    const char* unit;
    int number;
};

struct Export_Components {
    int count;
    const Export_Component_Row* rows;
};

// Key 0 the type, key 2 the ID, key 6 the kind (0 to 3). Kinds 2 and 3 carry
// a flag in int 0 and the modification factor in double 12.
struct Export_Param_Object {
    Export_Keyed_Record record;
    int spare[3];                        // not used here; 0 at creation
    const Export_Components* components;  // table override, or NULL
};

// The caller's list of export-param objects; only its pointer array is used.
struct Export_Param_List {
    Ptrarr objects;
};

// Key of Find_RWBExportParam_Obj: ID first, then type.
struct Export_Type_Id_Key {
    int id;
    int type;
};

// ---- Keys ------------------------------------------------------------------------

// Reads a key line: all keys -1, then pairs of a number and the byte behind
// it; a line end stops early, '|' goes on to the next key, and after the
// seventh key and a '|' the rest of the line is skipped. 0 when a number is
// missing (a line end where one is due included) or a separator is another
// byte; the keys read stay.
int Export_Read_Keys(FILE* file, int* keys);
// "%d|%d|%d|%d|%d|%d|%d\n".
int Export_Write_Keys(FILE* file, const int* keys);
// Key 0..6; 0 for another index or NULL keys.
int Export_Get_Key(const int* keys, int index);
// 1 when every pattern key is -1 or equals the record's key, and for a NULL
// pattern; 0 for a NULL record.
int Export_Keys_Match(const Export_Keyed_Record* record, const int* pattern);

// ---- Keyed records ----------------------------------------------------------------

// Positions the file behind the next marker line; 1 found.
int Export_Find_Keyed_Record(FILE* file, int rewind);
// From here, the next record whose keys match the pattern (NULL: any): its
// keys and set go into the record (what the set held is released). 0 when no
// marker follows, a key line is malformed or the set cannot be read.
int Export_Read_Keyed_Record(FILE* file, const int* pattern, Export_Keyed_Record* record);
// An empty line, "<RBQ", the key line and the set.
int Export_Write_Keyed_Record(FILE* file, const Export_Keyed_Record* record);
// An empty line and "<RBQ".
int Export_Write_Keyed_Heading(FILE* file);
// Keys -1 and an empty set (nothing released); 0 for NULL.
int Export_Init_Keyed_Record(Export_Keyed_Record* record);
// Param_Resize_Set / Param_Free_Set on the record's set.
int Export_Resize_Keyed_Record(Export_Keyed_Record* record, int n_ints, int n_doubles, int n_strings);
void Export_Clear_Keyed_Record(Export_Keyed_Record* record);
// The set's entry; 0, 0.0 or Param_Empty_String for none.
int Export_Keyed_Get_Int(const Export_Keyed_Record* record, int index);
double Export_Keyed_Get_Double(const Export_Keyed_Record* record, int index);
const char* Export_Keyed_Get_String(const Export_Keyed_Record* record, int index);

// ---- Export-param objects ------------------------------------------------------------

// A new object: keys -1, empty set, the further words 0; NULL when memory
// runs out. Release it with Export_Free_Param_Object.
Export_Param_Object* Export_New_Param_Object();
// The same in place (nothing released); 0 for NULL.
int Export_Init_Param_Object(Export_Param_Object* object);
int Export_Resize_Param_Object(Export_Param_Object* object, int n_ints, int n_doubles, int n_strings);
void Export_Clear_Param_Object(Export_Param_Object* object);
// Releases the set and the object.
void Export_Free_Param_Object(Export_Param_Object* object);

// The component table of kinds 0 and 2 or of kinds 1 and 3; NULL otherwise.
const Export_Components* Export_Component_Table(int kind);
// The table of the object's kind (key 6); NULL for no object.
const Export_Components* Export_Component_Table_Of(const Export_Param_Object* object);
// Row position of the component number, -1 when absent (or no table).
int Export_Find_Component(const Export_Components* table, int number);
const Export_Component_Row* Export_Find_Component_Row(const Export_Components* table, int number);
// n doubles of the object into out. The table is the object's override, else
// the table of its kind. With a list: out[i] is the double at the row of
// component number list[i] (0.0 when the table lacks it); an object of
// another kind fills zeros and gives 0. Without a list: out[i] is double i.
// 0 without output, or without an object (zeros then).
int Export_Get_Components(const Export_Param_Object* object, const int* list, int n, double* out);
// Double 12 / int 0 of the set for kinds 2 and 3, else 0.
double Export_Get_Kmod(const Export_Param_Object* object);
int Export_Get_Param_Flag(const Export_Param_Object* object);

// Predicate of the list search: item an Export_Param_Object, key an
// Export_Type_Id_Key; 1 when the key's type equals key 0 and its ID key 2.
int Export_Match_Type_Id(const void* object, const void* key);
// The first object of the list that matches; when none does prints
// "Find_RWBExportParam_Obj: (type=%d, ID=%d) nicht gefunden" on the standard
// output and gives NULL.
Export_Param_Object* Find_RWBExportParam_Obj(const Export_Type_Id_Key* key, const Export_Param_List* list);
// The same search without the message.
Export_Param_Object* Export_Find_Param_Obj_Silent(int type, int id, const Export_Param_List* list);
