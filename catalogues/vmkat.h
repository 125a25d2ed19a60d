// Fastener kinds: the kind code (VmKat_Kind) shared by the fastener dialog,
// the panel analysis, the output list and the connection design, its names,
// approval references, pictures and place in the fastener choice list; the
// small choice lists of user-defined screws (heads, threads, tips,
// diameters) and a few small fixed tables.
//
// Kinds: -2 "ohne Verbund", -1 "Klebeverbindung", 0 nail, 1 staple, 2..10
// wood screws 1A..3C, 11..13 SPAX, 14..15 ASSY, 16..24 special nails 1A..3C,
// 25..28 and 31..33 connectors, 29 dowel, 30 bolt, 34..42 special nails
// 1D..3F, 43/44 user-defined ASSY/SPAX, 45/46 Simpson CNA/CSA. Every other
// value is "nicht definiert". Texts are code page 437.
#pragma once

#include "catalogues/kind_codes.h"  // VmKat_Kind

struct Area_Choice_Entry;

constexpr int VMKAT_KIND_MIN = VMKAT_OHNE_VERBUND;
constexpr int VMKAT_KIND_MAX = VMKAT_SIMPSON_CSA;

// Size of a fastener picture box in pixels.
constexpr int VMKAT_PICTURE_WIDTH = 153;
constexpr int VMKAT_PICTURE_HEIGHT = 100;

// The fastener choice list holds group codes 0..19 (see
// VmKat_Kind_From_Choice); it has at most this many entries.
constexpr int VMKAT_GROUP_COUNT = 20;

// Entry counts of the screw attribute lists of set A and set B.
constexpr int VMKAT_HEADS_A = 11;
constexpr int VMKAT_THREADS_A = 4;
constexpr int VMKAT_TIPS_A = 4;
constexpr int VMKAT_DIAMETERS_A = 10;
constexpr int VMKAT_HEADS_B = 7;
constexpr int VMKAT_THREADS_B = 3;
constexpr int VMKAT_TIPS_B = 3;
constexpr int VMKAT_DIAMETERS_B = 12;

// An entry of a coded choice list: its colour, its text and the code it
// stands for. VmKat_Add_Coded_Choice (catalogues/screens/catalogue_fields.h)
// reads only the colour and the code.
struct VmKat_Coded_Entry {
    int colour;
    const char* text;
    int code;
};

// "Initialised" flags of the two screw attribute sets (0 until filled).
extern int VmKat_Screw_Lists_A_Done;
extern int VmKat_Screw_Lists_B_Done;

// Name of a kind: list form 0 the specific name ("Schraube 2C"), otherwise
// the list name ("Holzschraube"). Each kind and form has its own text,
// valid and unchanged for the life of the program; "nicht definiert" for a
// kind outside -2..46.
const char* VmKat_Get_Type_Name(int kind, int list_form);

// Approval reference appended to a fastener's name in the output list, by
// the rules in force (EN 1995 when Vm_Annex_EC5 is set, else DIN 1052), e.g.
// ", ETA-12/0114"; the empty text when the kind has none. One static
// buffer, overwritten by the next call.
const char* VmKat_Get_Approval_Suffix(int kind);

// File name of the kind's picture (VMKAT_PICTURE_WIDTH x
// VMKAT_PICTURE_HEIGHT pixels, among the environment's pictures), or NULL
// when the kind has none.
const char* VmKat_Fastener_Picture_File(int kind);

// Kind of the choice-list entry at position (group code groups[position])
// with the class selectors: row a (classes 1..3) and letter b (A..F).
// Wood screws (group 4): a 0..2, b 0..2. Special nails (group 10): a 0..2
// with b 0..2 for A..C, a 1..3 with b 3..5 for D..F. -1 when nothing
// matches, for a position outside 0..19 or without an array.
int VmKat_Kind_From_Choice(int position, int class_row, int class_letter, const int* groups);
// Group code of a kind, -1 for a kind without one (43..46 and unknown
// kinds). The selectors are written (when given) only for the kinds 2..10,
// 16..24 and 34..42.
int VmKat_Choice_From_Kind(int kind, int* class_row, int* class_letter);

// Fill the screw attribute lists of set A / set B and set their flag.
void VmKat_Init_Screw_Lists_A();
void VmKat_Init_Screw_Lists_B();
// The lists, filled first when their set's flag is unset. The position in
// a list is the attribute's code. Diameter entries carry BLACK_CI, the
// others colour 0.
Area_Choice_Entry* VmKat_Get_Head_List_A();
Area_Choice_Entry* VmKat_Get_Thread_List_A();
Area_Choice_Entry* VmKat_Get_Tip_List_A();
Area_Choice_Entry* VmKat_Get_Diameter_List_A();
Area_Choice_Entry* VmKat_Get_Head_List_B();
Area_Choice_Entry* VmKat_Get_Thread_List_B();
Area_Choice_Entry* VmKat_Get_Tip_List_B();
Area_Choice_Entry* VmKat_Get_Diameter_List_B();
// Text of an attribute code; NULL for a code outside its list.
const char* VmKat_Head_Name_A(int code);
const char* VmKat_Head_Name_B(int code);
const char* VmKat_Thread_Name_A(int code);
const char* VmKat_Thread_Name_B(int code);
const char* VmKat_Tip_Name_A(int code);
const char* VmKat_Tip_Name_B(int code);

// Head diameter [mm] of a small screw by head kind of set A, for a nominal
// diameter d within 0.1 mm of 3.0 or 3.5 mm: the table value (-1 where the
// head has none); -10 for such a d and a head kind outside 0..10; -20 for
// any other d.
double VmKat_Get_Small_Screw_Head_Diameter(int head_kind, double d);

// Gypsum-fibre board thickness [mm] by index 0..4 (10, 12.5, 15, 18, 25);
// 0 outside.
double Mat_Get_Fermacell_Thickness(int index);

// Code 1 gives 60, codes 0 and 2 give 40, any other code 0.
double VmKat_Code_Value(int code);

// Two-part connectors: 25 -> 31, 26 -> 32, 28 -> 33 and back; any other
// kind stays itself.
int VmKat_Partner_Connector_Kind(int kind);
int VmKat_Base_Connector_Kind(int kind);
