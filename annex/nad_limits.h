// What the values of a national annex may be: the kinds of value with their
// ranges, the kind of every EN 1990 value and of every EN 1995 field. The
// editor pages refuse a typed value outside its kind, and the reader of an
// annex file refuses a file that holds one: both ask here.
#pragma once

#include <cstddef>

#include "annex/nad_ec5.h"

// What a value of an annex may be.
enum NAD_Value_Kind {
    NAD_VALUE_FACTOR = 0,  // finite and not negative
    NAD_VALUE_DIVISOR,     // finite and above 0 (partial factors of materials, denominators)
    NAD_VALUE_PSI,         // combination factors: 0 to 1
    NAD_VALUE_GAMMA_M,     // partial factors of a material: 1.0 to 2.0
    NAD_VALUE_KMOD,        // modification factors k_mod: 0.2 to 1.2
    NAD_VALUE_KDEF,        // deformation factors k_def: 0 to 4
    NAD_VALUE_GAMMA_F,     // partial factors of actions (sup and inf): 0 to 2.0
    NAD_VALUE_GAMMA_G,     // unfavourable partial factor of permanent actions: 1.0 to 2.0
    NAD_VALUE_MARKER,      // a fixed mark of the tables, no field: finite
    NAD_VALUE_KIND_COUNT
};

// The lowest and highest value of a kind with a range (1), else 0.
int NAD_Value_Range(int kind, double* low, double* high);

// The check of a value against a kind (1 allowed); a kind with a range is
// compared at two decimals, as its fields show it. Nothing not finite is
// allowed.
int NAD_Value_Allowed(double value, int kind);

// The kind of EN 1990 value number (1 .. NAD_EC0_VALUE_COUNT): the
// unfavourable factor of the permanent actions (first row of every design
// situation) NAD_VALUE_GAMMA_G, the other partial factors NAD_VALUE_GAMMA_F,
// combination factors NAD_VALUE_PSI, the railway rows without a frequent
// value their mark, the track factors NAD_VALUE_FACTOR.
int NAD_EC0_Value_Kind(int number);

// The EN 1995 fields that hold a number, with their kinds: count entries at
// *count. The field is addressed by its offset in NAD_EC5_Params.
struct NAD_EC5_Limit {
    std::size_t offset;
    int kind;
    const char* name;  // as the reader's message names it
};
const NAD_EC5_Limit* NAD_EC5_Limits(int* count);

// The kind of the EN 1995 field at value (a field of part); -1 when it is
// none of the table.
int NAD_EC5_Field_Kind(const NAD_EC5_Params* part, const double* value);
