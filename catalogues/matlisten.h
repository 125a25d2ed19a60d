// The texts through which a user meets the materials: the lists of the
// material and grade choice fields, a material's name with its grade, the
// name of a user-defined material, the connection-kind list, and the
// upgrade of material type codes of old project files.
//
// The lists are built once, on first use, and live until the program ends;
// every entry of a list handed out has a text. A list accessor first sets
// the colour of the entries it hands out to the caller's colour. Name
// accessors return static buffers that their next call overwrites.
#pragma once

struct Area_Choice_Entry;
struct Free_Material_Record;
struct VmKat_Coded_Entry;

// 1 once the lists are built.
extern int Mat_Lists_Done;

constexpr int MAT_CONNECTION_KIND_COUNT = 20;
// The three lists of 50 entries that the fastener length and diameter
// lists fill; each entry's text is a buffer of 50 characters.
constexpr int MAT_FASTENER_LIST_COUNT = 3;
constexpr int MAT_FASTENER_LIST_ENTRIES = 50;
constexpr int MAT_LIST_TEXT_SIZE = 50;

// Connection-kind groups of Mat_Get_Connection_Kind_List.
enum : int {
    MAT_KINDS_PINS = 0x01,          // nail .. special nail (codes 2..10)
    MAT_KINDS_DOWELS_BOLTS = 0x02,  // codes 15, 16
    MAT_KINDS_CONNECTORS = 0x04,    // codes 11..14
    MAT_KINDS_PARTNERS = 0x08,      // codes 17..19
    MAT_KINDS_GLUED = 0x10,         // code 1
    MAT_KINDS_NONE = 0x20,          // code 0
};

// Builds every list and sets Mat_Lists_Done; nothing once they are built.
void Mat_Init_Name_Lists();
// Makes sure that the screw attribute lists, the stud and joist product
// tables and the lists of this file exist.
void Mat_Ensure_Lists();

// The grade list of a material type, or of a special list: -1 the first 4
// material types, -3 those up to Fermacell (10), -5 the first 4 with
// "Brettschicht EC" greyed, -4 the stress directions, -2 the service
// classes. Writes the width of the longest text in characters and the count
// (each when given).
// NULL for types without a list: -999 sets width 4 and count 1, 13 and
// unknown codes leave both alone. List -5 asks the host's palette for the
// colour index of its grey (190, 190, 190) (Host().nearest_colour,
// platform/host.h); without one the light grey of the fixed palette,
// index 7, serves.
Area_Choice_Entry* Mat_Get_Grade_List(int type, int* width, int* count, int colour);
// Board types of panels: 7 entries {colour, name, type code}; width 11.
VmKat_Coded_Entry* Mat_Get_Panel_Type_List(int* width, int* count, int colour);
// Sheathing types: 4..11, "Frei" 14 and "Ohne" 15 (10 entries); width 11.
VmKat_Coded_Entry* Mat_Get_Sheathing_Type_List(int* width, int* count, int colour);
// Appends the connection kinds of the groups whose bit is set (none, glued,
// pins, dowels and bolts, connectors, partner connectors, in that order):
// *count is the number appended (0..20) and codes[i] the selection code
// (the fastener choice group) of entry i; codes needs room for 20 ints.
Area_Choice_Entry* Mat_Get_Connection_Kind_List(int flags, int colour, int* count, int* codes);

// The grade's own name ("C24"); "" for a grade outside the type's list.
const char* Mat_Get_Grade_Short_Name(int type, int grade);
// Material name with grade ("Nadelvollholz C24"); the material part alone
// for a negative grade or one outside the type's list; "nicht definiertes
// Material" for a type without a name.
const char* Mat_Get_Grade_Name(int type, int grade);
// Name for the output list: for a user-defined material (type -999 or 14,
// or grade -999) the record's name without trailing blanks and
// " (benutzerdefiniert)", NULL without a record; otherwise the grade name.
const char* Mat_Get_Display_Name(int type, int grade, const Free_Material_Record* record);
// A stored type code from 2 below the last type (19) gains 1 (files of
// format version 23 or lower); other codes stay as they are.
void Mat_Upgrade_Type_Index(int* type);

// Fastener list which (0..2): its 50 entries, and the text buffer of one
// entry (MAT_LIST_TEXT_SIZE bytes). NULL outside the ranges.
Area_Choice_Entry* Mat_Get_Fastener_Choice_List(int which);
char* Mat_Get_Fastener_Choice_Text(int which, int entry);
