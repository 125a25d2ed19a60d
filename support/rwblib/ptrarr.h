// Ptrarr: a growable array of untyped pointers. It never owns its items: it
// stores, moves, sorts and searches pointers, and the caller frees the items.
// Slots at or beyond the count always hold NULL; positions below the count
// may hold NULL too. When a store needs more slots than the capacity, the
// capacity becomes the larger of the slots needed and the old capacity + 10.
#pragma once

struct Ptrarr {
    void** items;  // NULL while the capacity is 0
    int count;     // positions in use, 0..capacity
    int capacity;  // slots in the table
};

// Comparator of Ptrarr_Sort: the two items themselves; negative, 0, positive.
typedef int (*Ptrarr_Item_Compare)(const void* item_a, const void* item_b);
// Comparator of Ptrarr_Find and Ptrarr_Bsearch: the address of the item's
// slot (a void* const*) and the address of the key (a const void* const*),
// in that order; negative when the item sorts before the key, 0 on a match,
// positive after it.
typedef int (*Ptrarr_Key_Compare)(const void* item_ref, const void* key_ref);
// Predicate of Ptrarr_Find_Item: the item and the key themselves; non-zero
// for a match.
typedef int (*Ptrarr_Predicate)(const void* item, const void* key);

// A new empty array with a cleared table of capacity slots (none for
// capacity <= 0); NULL when memory runs out.
Ptrarr* Ptrarr_Create(int capacity);
// The same on a caller-held record; 1, or 0 when memory runs out.
int Ptrarr_Init(Ptrarr* array, int capacity);
// Releases the table (not the items); count and capacity become 0.
void Ptrarr_Clear(Ptrarr* array);
// Ptrarr_Clear, then releases a record of Ptrarr_Create.
void Ptrarr_Destroy(Ptrarr* array);
// capacity < 1 releases the table; otherwise the table gets exactly that many
// slots (new ones cleared, count cut to it). 1, or 0 with the array unchanged
// when memory runs out.
int Ptrarr_Resize(Ptrarr* array, int capacity);
int Ptrarr_Count(const Ptrarr* array);
int Ptrarr_Capacity(const Ptrarr* array);
// The item at the index; NULL for an index outside 0..count-1.
void* Ptrarr_Get(const Ptrarr* array, int index);
// Stores the item at the index, growing the table as needed. Returns the
// item that stood there before (below count), else NULL; a store at or
// beyond count sets count to index + 1, the positions between hold NULL.
// A negative index or exhausted memory stores nothing and returns NULL.
void* Ptrarr_Set(Ptrarr* array, int index, void* item);
// Inserts the item at the index, moving the items from there up by one.
// An index at or beyond count stores exactly as Ptrarr_Set does (count
// becomes index + 1). Returns the item when it now stands at the index,
// else NULL.
void* Ptrarr_Insert(Ptrarr* array, int index, void* item);
// Removes and returns the item at the index, closing the gap; NULL for an
// index out of range.
void* Ptrarr_Remove(Ptrarr* array, int index);
// Sorts the items with the C library's quick sort; NULL items sort after
// every present one.
void Ptrarr_Sort(Ptrarr* array, Ptrarr_Item_Compare compare);
// Linear search: the first matching item, its index in *position; no match:
// NULL and *position = count.
void* Ptrarr_Find(const Ptrarr* array, const void* key, Ptrarr_Key_Compare compare, int* position);
// Binary search in an array sorted by the comparator: the matching item and
// its index; no match: NULL and in *position the insertion point.
void* Ptrarr_Bsearch(const Ptrarr* array, const void* key, Ptrarr_Key_Compare compare, int* position);
// Linear search by a predicate; as Ptrarr_Find.
void* Ptrarr_Find_Item(const Ptrarr* array, const void* key, Ptrarr_Predicate predicate, int* position);
