// Host objects of the checks library: the objects a host program designs
// (members, cross-sections, connections ...) handed over in up to nine
// object tables, one per object kind 0..8, with a label and a ticked flag
// per object; whether an object exists; and the explicit object lists of
// checks, collected from the ticked rows or filtered against a table.
//
// An explicit object list is a block of Nchw_Alloc_Block: the count n, then
// n object numbers. The functions that take a list take it over and hand
// back a new one or none.
#pragma once

inline constexpr int NCHW_HOST_OBJECT_KINDS = 9;

struct Nchw_Host_Object_Item {
    int number;      // object number
    int selected;    // 0/1: ticked
    char label[31];  // "%d: %s" of the number and the trimmed name, cut to 30
};

struct Nchw_Host_Object_Table {
    Nchw_Host_Object_Item* rows;  // capacity rows, count in use
    int count;
    int capacity;
    int widest_label;  // pixels in the standard font
    int handed_over;   // 1 once the host has reset the kind (also to no rows)
};

// The tables of the kinds 0..8.
extern Nchw_Host_Object_Table (&Nchw_Host_Object_Tables)[NCHW_HOST_OBJECT_KINDS];

// The kind the selection sheet and the list functions work on (0).
extern int& Nchw_Object_Kind;

// The tables and the current kind in one record; the names above are its
// fields (no rows, kind 0 at program start). Nchw_Forget_Host_Objects is
// its reset.
struct Nchw_Host_Objects {
    Nchw_Host_Object_Table host_object_tables[NCHW_HOST_OBJECT_KINDS] = {};
    int object_kind = 0;
};

// For a kind 0..8: frees the old rows and makes room for capacity rows
// (none for 0 or less), count and widest label 0; the kind counts as handed
// over unless the rows could not be allocated. Other kinds: nothing.
void Nchw_Reset_Host_Objects(int kind, int capacity);
// Frees every table and makes every kind one the host never handed over,
// the current kind 0: the objects as at program start (for a caller that
// starts afresh, such as a test).
void Nchw_Forget_Host_Objects();

// For a kind 0..8 with rows and room: appends an unticked row with the
// label "%d: %s" (the name without surrounding blanks, cut to 30) and keeps
// the widest label; otherwise nothing.
void Nchw_Add_Host_Object(int kind, int number, const char* name);

// 1 when the kind 0..8 has a row with the number, else 0.
int Nchw_Object_Exists(int number, int kind);

// The numbers of the ticked rows of Nchw_Object_Kind in row order as a new
// explicit list; none when no row is ticked, the kind has no rows or memory
// runs out.
int* Nchw_Collect_Selected_Objects();

// Makes the kind current, ticks exactly the rows whose numbers are in the
// list, frees the list and returns the numbers that are still in the table,
// each once, in the list's order (3, 9, 5 against a table of 5, 3, 7 gives
// 3, 5); an empty result is none. The list is handed back unchanged when
// there is nothing to filter against (a kind outside 0..8, or one the host
// never handed over) or when the new list cannot be allocated.
int* Nchw_Filter_Object_List(int* list, int kind);
