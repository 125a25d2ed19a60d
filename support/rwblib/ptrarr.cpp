// Growable arrays of untyped pointers: storage, insertion, removal, sorting
// and searching. The table comes from the tagged allocation shims.
#include "support/rwblib/ptrarr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "support/urto.h"

namespace {

constexpr const char* TAG = "ptrarr";
constexpr int GROWTH = 10;

// The comparator of the running Ptrarr_Sort.
Ptrarr_Item_Compare Sort_Compare = nullptr;

// Reallocates the table to exactly capacity slots (>= 1) and clears the new
// ones; false with the array unchanged when memory runs out.
bool Reallocate(Ptrarr* array, int capacity) {
    void* table = Mem_Realloc(TAG, __LINE__, "items", array->items,
                              static_cast<std::size_t>(capacity) * sizeof(void*));
    if (!table) return false;
    array->items = static_cast<void**>(table);
    for (int i = array->capacity; i < capacity; ++i) array->items[i] = nullptr;
    array->capacity = capacity;
    if (array->count > capacity) array->count = capacity;
    return true;
}

// Makes room for at least needed slots by the growth rule.
bool Grow(Ptrarr* array, long needed) {
    if (needed <= array->capacity) return true;
    if (needed > INT_MAX) return false;
    long grown = static_cast<long>(array->capacity) + GROWTH;
    long capacity = needed > grown ? needed : grown;
    if (capacity > INT_MAX) capacity = INT_MAX;
    return Reallocate(array, static_cast<int>(capacity));
}

int Sort_Adapter(const void* a, const void* b) {
    const void* item_a = *static_cast<void* const*>(a);
    const void* item_b = *static_cast<void* const*>(b);
    if (!item_a) return item_b ? 1 : 0;
    if (!item_b) return -1;
    return Sort_Compare(item_a, item_b);
}

}  // namespace

int Ptrarr_Init(Ptrarr* array, int capacity) {
    if (!array) return 0;
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity <= 0) return 1;
    void* table = Mem_Calloc(TAG, __LINE__, "items", static_cast<std::size_t>(capacity), sizeof(void*));
    if (!table) return 0;
    array->items = static_cast<void**>(table);
    array->capacity = capacity;
    return 1;
}

Ptrarr* Ptrarr_Create(int capacity) {
    Ptrarr* array = static_cast<Ptrarr*>(Mem_Malloc(TAG, __LINE__, "array", sizeof(Ptrarr)));
    if (!array) return nullptr;
    if (!Ptrarr_Init(array, capacity)) {
        Mem_Free(TAG, __LINE__, "array", array);
        return nullptr;
    }
    return array;
}

void Ptrarr_Clear(Ptrarr* array) {
    if (!array) return;
    if (array->items) Mem_Free(TAG, __LINE__, "items", array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void Ptrarr_Destroy(Ptrarr* array) {
    if (!array) return;
    Ptrarr_Clear(array);
    Mem_Free(TAG, __LINE__, "array", array);
}

int Ptrarr_Resize(Ptrarr* array, int capacity) {
    if (!array) return 0;
    if (capacity < 1) {
        Ptrarr_Clear(array);
        return 1;
    }
    return Reallocate(array, capacity) ? 1 : 0;
}

int Ptrarr_Count(const Ptrarr* array) { return array ? array->count : 0; }

int Ptrarr_Capacity(const Ptrarr* array) { return array ? array->capacity : 0; }

void* Ptrarr_Get(const Ptrarr* array, int index) {
    if (!array || index < 0 || index >= array->count) return nullptr;
    return array->items[index];
}

void* Ptrarr_Set(Ptrarr* array, int index, void* item) {
    if (!array || index < 0) return nullptr;
    if (!Grow(array, static_cast<long>(index) + 1)) return nullptr;
    if (index < array->count) {
        void* previous = array->items[index];
        array->items[index] = item;
        return previous;
    }
    array->count = index + 1;
    array->items[index] = item;
    return nullptr;
}

void* Ptrarr_Insert(Ptrarr* array, int index, void* item) {
    if (!array || index < 0) return nullptr;
    if (index >= array->count) {
        if (!Grow(array, static_cast<long>(index) + 1)) return nullptr;
        array->count = index + 1;
        array->items[index] = item;
        return item;
    }
    if (!Grow(array, static_cast<long>(array->count) + 1)) return nullptr;
    std::memmove(&array->items[index + 1], &array->items[index],
                 static_cast<std::size_t>(array->count - index) * sizeof(void*));
    array->items[index] = item;
    ++array->count;
    return item;
}

void* Ptrarr_Remove(Ptrarr* array, int index) {
    if (!array || index < 0 || index >= array->count) return nullptr;
    void* item = array->items[index];
    --array->count;
    std::memmove(&array->items[index], &array->items[index + 1],
                 static_cast<std::size_t>(array->count - index) * sizeof(void*));
    array->items[array->count] = nullptr;
    return item;
}

void Ptrarr_Sort(Ptrarr* array, Ptrarr_Item_Compare compare) {
    if (!array || !compare || array->count < 2) return;
    Sort_Compare = compare;
    std::qsort(array->items, static_cast<std::size_t>(array->count), sizeof(void*), Sort_Adapter);
    Sort_Compare = nullptr;
}

void* Ptrarr_Find(const Ptrarr* array, const void* key, Ptrarr_Key_Compare compare, int* position) {
    int count = array ? array->count : 0;
    if (compare)
        for (int i = 0; i < count; ++i)
            if (compare(&array->items[i], &key) == 0) {
                if (position) *position = i;
                return array->items[i];
            }
    if (position) *position = count;
    return nullptr;
}

void* Ptrarr_Bsearch(const Ptrarr* array, const void* key, Ptrarr_Key_Compare compare, int* position) {
    int count = array ? array->count : 0;
    int found = 0;
    void* result = nullptr;
    if (count == 0 || !compare) {
        found = count == 0 ? 0 : count;
    } else {
        int last = compare(&array->items[count - 1], &key);
        int first = last > 0 ? compare(&array->items[0], &key) : 0;
        if (last < 0) {
            found = count;
        } else if (last == 0) {
            found = count - 1;
            result = array->items[count - 1];
        } else if (first == 0) {
            found = 0;
            result = array->items[0];
        } else if (first > 0) {
            found = 0;
        } else {
            int low = 0, high = count;
            while (low < high) {
                int middle = low + (high - low) / 2;
                int c = compare(&array->items[middle], &key);
                if (c == 0) {
                    if (position) *position = middle;
                    return array->items[middle];
                }
                if (c < 0)
                    low = middle + 1;
                else
                    high = middle;
            }
            found = low;
        }
    }
    if (position) *position = found;
    return result;
}

void* Ptrarr_Find_Item(const Ptrarr* array, const void* key, Ptrarr_Predicate predicate, int* position) {
    int count = array ? array->count : 0;
    if (predicate)
        for (int i = 0; i < count; ++i)
            if (predicate(array->items[i], key)) {
                if (position) *position = i;
                return array->items[i];
            }
    if (position) *position = count;
    return nullptr;
}
