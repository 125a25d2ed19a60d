// The one table of the panel's input limits: per input its name as the
// screen labels it, unit, lowest and highest value, whether it takes whole
// numbers only, and the rule that moves a value into its range where the
// program moves rather than refuses. The number fields of the pages and
// dialogs, the project-file reader and the analysis all read it, so that
// each refuses the same values with the same words. Also the thickness
// limits of the sheathing materials and the joint limit the normalisation
// applies. No screen code: the screens register their fields from here.
#pragma once

#include <cstddef>

#include "catalogues/free_material.h"
#include "panel/paneldata.h"

struct Panel_Run_State;

// The inputs with a limit. A rule is one entry of the table; several values
// of the record can share it (both sheathings, every load case).
enum Input_Field {
    IN_PANEL_WIDTH,
    IN_PANEL_HEIGHT,
    IN_RIB_WIDTH,
    IN_INNER_RIB_WIDTH,
    IN_CHORD_WIDTH,
    IN_BOTTOM_CHORD_WIDTH,
    IN_MEMBER_DEPTH,
    IN_RIB_SPACING,
    IN_OVERHANG_LEFT,
    IN_OVERHANG_RIGHT,
    IN_GAMMA_STEEL,
    // Per sheathing.
    IN_SHEATHING_THICKNESS,
    IN_HORIZONTAL_JOINTS,
    IN_VERTICAL_JOINTS,
    IN_FASTENER_SPACING,
    IN_FASTENER_DIAMETER,
    IN_FASTENER_D1,
    IN_FASTENER_LENGTH,
    IN_FASTENER_HEAD,
    IN_FASTENER_THREAD,
    IN_WASHER_DIAMETER,
    IN_STAPLE_ANGLE,
    IN_TENSILE_STRENGTH,
    // Drawing sizes of the print settings.
    IN_ELEVATION_WIDTH,
    IN_ELEVATION_HEIGHT,
    IN_SECTION_WIDTH,
    IN_SECTION_HEIGHT,
    IN_CROSS_WIDTH,
    IN_CROSS_HEIGHT,
    // Loads of the load cases and combinations, kN or kN/m.
    IN_LOAD_FORCE,
    IN_LOAD_LINE,
    // k_mod written into the combination groups.
    IN_GROUP_KMOD,
    // The free material record.
    IN_FREE_E_MEAN,
    IN_FREE_G_MEAN,
    IN_FREE_STRENGTH,
    IN_FREE_KMOD,
    IN_FREE_KDEF,
    IN_FREE_GAMMA_M,
    IN_FREE_DENSITY,
    IN_FREE_EMBEDDING_FACTOR,
    IN_FREE_EMBEDDING_EXPONENT,
    INPUT_FIELD_COUNT
};

// How a value outside the range is met.
enum Input_Clamp {
    INPUT_REFUSE = 0,          // refused: the field keeps its value, a file its default
    INPUT_CLAMP_MATERIAL,      // held to the limits of the sheathing material (below)
    INPUT_CLAMP_JOINTS,        // at most one horizontal joint with shear-stiff edges
    INPUT_CLAMP_RANGE,         // the fastener dialog holds it to the range
};

struct Input_Rule {
    const char* name;  // the field as the screen labels it (code page 437)
    const char* unit;  // "" for none
    double lower;
    double upper;
    int decimals;      // as the field shows the value and the messages the limits
    int whole;         // 1: whole numbers only
    int clamp;         // Input_Clamp
};

// The rule of a field (the first rule for a field out of range).
const Input_Rule& Input_Rule_Of(int field);

// 1 when the value is finite, inside the rule's range (compared at the
// decimals the field shows) and, for a whole-number rule, whole.
int Input_Value_Allowed(const Input_Rule& rule, double value);

// A number as the messages write it: the decimals, a decimal point as the
// fields show it, no sign on zero (-1.5 with 2 decimals: "-1.50").
void Input_Format_Number(double value, int decimals, char* out, std::size_t size);

// The sentence of the range, the limits without the zeros that end their
// fraction, e.g. "Zulässig sind Werte von 0.5 bis 3." or "Zulässig ist eine
// ganze Zahl von 0 bis 9." (code page 437).
void Input_Range_Sentence(const Input_Rule& rule, char* out, std::size_t size);

// Why a value is refused: "<name>: <value> <unit> ist zu groß." (zu klein,
// keine ganze Zahl; "<name>: ist keine Zahl." for one not finite); the
// value at the decimals the field shows, a fraction with its digits.
void Input_Refusal_Reason(const Input_Rule& rule, const char* name, double value, char* out, std::size_t size);
// The refusal followed by a blank and the range sentence.
void Input_Refusal_Text(const Input_Rule& rule, const char* name, double value, char* out, std::size_t size);

// One value of a record with its rule and its full name, e.g. "Dicke t
// (Beplankung 2)", "Wind: Fv,k" or "Tragfähigkeit Gruppe 2, Kombination
// 7: Edl" (a subscript written after its symbol, as in "γM").
struct Input_Slot {
    int field;       // Input_Field
    double* value;
    char name[96];   // code page 437
};

// Which values a walk visits.
enum Input_Walk {
    INPUT_WALK_IN_USE = 0,  // sheathing 2, free materials, combination groups and rows only
                            // when in use: what the analysis reads
    INPUT_WALK_FILE,        // both sheathings, every group and row, no free material (the file reader)
};

// Calls visit(slot, context) for every value of the record that has a rule,
// in table order: header, sheathings, print settings, load cases,
// serviceability and design combinations, group k_mod, free materials.
void Input_Walk_Record(Panel_Record& record, int walk, void (*visit)(const Input_Slot& slot, void* context),
                       void* context);

// Calls visit(slot, context) for every value of the walk outside its rule
// (Input_Value_Allowed), in the order and with the names of
// Input_Walk_Record; the values that hold are neither named nor visited.
// For the reader's check of every file read.
void Input_Walk_Refused(Panel_Record& record, int walk, void (*visit)(const Input_Slot& slot, void* context),
                        void* context);

// The first value of the walk outside its rule (Input_Value_Allowed): 1 and
// the slot with its name, else 0 (slot untouched). Names and formats
// nothing while the values hold, for the check before every analysis.
int Input_First_Refused(Panel_Record& record, int walk, Input_Slot* slot);

// The values of a free material record with the prefix before each name
// (e.g. "Freies Material (Beplankung 1): "); the coefficients of the
// embedding formula only while it is used, or with all set. k_mod and
// k_def: with the service class of the sheathing (1..3) only that class's
// (the classes the panel does not use may stay empty or 0); with 0 (no
// panel: a material of the store) those of every class that are not 0.
void Input_Walk_Free_Material(Free_Material_Record& record, const char* prefix, int all, int service_class,
                              void (*visit)(const Input_Slot& slot, void* context), void* context);

// The names of the load cases as the load page shows them (LF1 .. LF6).
const char* Input_Load_Case_Name(int load_case);

// The thickness limits of a sheathing material and grade (mm): OSB 6-25,
// Kerto-S 21-75, Kerto-Q grade 0 21-24, grade 1 27-69. 0 when the material
// has none (low and high untouched).
int Input_Sheathing_Thickness_Limits(int material, int grade, double* low, double* high);
// The status line's reason of those limits, e.g. "OSB-Platten: 6 bis 25 mm";
// NULL for a material without.
const char* Input_Sheathing_Thickness_Reason(int material, int grade);
// Holds the thickness to the limits of the material; 1 when it moved.
int Input_Clamp_Sheathing_Thickness(int material, int grade, double* thickness);
// Holds a value to the range of the rule (a value that is not a number
// becomes the lower limit); 1 when it moved.
int Input_Clamp_To_Rule(int field, double* value);

// Notes of the normalisation: where a rule moves a value the user typed
// (service class, joint count), the reason in one line (code page 437).
// The host shows a note (Host().status_note, platform/host.h; the program's
// screens put their status line there); without one a note goes nowhere but
// the last-note record below.
// Gives the note to the host's status note and keeps it as the last note.
void Input_Note(Panel_Run_State& run, const char* text);
// The last note given since the start or Input_Forget_Notes ("" for none),
// cut to 255 bytes.
const char* Input_Last_Note(const Panel_Run_State& run);
// Empties the last-note record.
void Input_Forget_Notes(Panel_Run_State& run);
// The note that the horizontal joints of sheathing s (0/1), typed as
// `typed`, were lowered to one because the panel edges are shear-stiff.
void Input_Note_Joint_Limit(Panel_Run_State& run, int sheathing, double typed);
