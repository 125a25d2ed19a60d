// The check-type catalogue "nachweis.def": the check types a host offers
// with their masks, texts, option buttons and object kinds, read lazily from
// the private data directory; its colour table ("#COLORS") and the tree in
// which the types are offered ("#STRUCTURE"); and the conversion of option
// values between slot order and option index.
#pragma once

#include <cstdio>

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/colours.h"
#include "platform/fontcodes.h"

// ---- The catalogue ---------------------------------------------------------

struct Nchw_Check_Type_List_Record {
    Nchw_Check_Type* head;
    Nchw_Check_Type* tail;
    int count;
};

// The types in file order.
extern Nchw_Check_Type_List_Record& Nchw_Check_Type_List;

// 1 once the catalogue has been read; 0 at program start and after
// Nchw_Unload_Catalogue.
extern int& Nchw_Catalogue_Loaded;

// Name of the catalogue in the private data directory; "nachweis.def" at
// program start.
extern char (&Nchw_Def_File_Name)[NCHW_FILE_NAME_SIZE];

// Sets the catalogue's name; none or "" restores "nachweis.def"; a longer
// name than 32 characters is cut.
void Nchw_Set_Def_File_Name(const char* name);

// Reads the catalogue (CurOb_Privat_Datapath, RWB_PATH_SEP, the name):
// the help file name (a non-empty one is added with Append_Helpfile), the
// types, appended to Nchw_Check_Type_List, then the chapters into a freed
// tree, setting the record's catalogue_structured from them (1 when the
// "#STRUCTURE" chapter was read whole and gave at least one node); sets
// Nchw_Catalogue_Loaded and reads the factor file (Nchw_Read_Val_File).
// An item where a type's code should stand ends the list of types without
// a message (normally the "#COLORS" line, or a closing text); an entry
// whose code was read but whose rest does not read (every item there, the
// characteristic factor above 0 and at most NCHW_GAMMA_MAX and alone at the
// end of its line), or a first line that is not the help file's «name»
// alone, ends it with the message box "Formatfehler" naming the catalogue
// and the line; such a catalogue
// offers no type at all (none of the types read before is kept) and its
// damage is noted (NCHW_DAMAGE_CATALOGUE of nchw_rows.h) until the next
// read or Nchw_Unload_Catalogue. The chapters are read in either case. Returns 1; when the file cannot be opened, the message box
// "Dateieröffnungsfehler:" with the path, nothing loaded and 0.
//
// Option buttons beyond the twentieth are read and dropped, each with the
// console line "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!".
int Nchw_Read_Def_File();

// 1 when the type allows extremisation rules (collectives) in the current
// calculation mode Lkom_Calc_Mode; 0 without type.
int Nchw_Type_Allows_Extr(const Nchw_Check_Type* type);
int Nchw_Type_Allows_Lkom(const Nchw_Check_Type* type);

// Reads the catalogue unless it is loaded; 1 when it is loaded and was not
// read as damaged (then the operations that need a type do nothing, so
// that no check is dropped for want of its type).
int Nchw_Ensure_Catalogue();

// The type with the code, or none (the catalogue is not read for it).
Nchw_Check_Type* Nchw_Find_Check_Type(int code);

// Frees every check (Nchw_Free_All_Checks) and every type, empties the list
// and clears Nchw_Catalogue_Loaded; frees the type tree, so that a catalogue
// read later without a tree does not offer this one. The colour table stays.
void Nchw_Unload_Catalogue();

// Size of the option sheet of a type with options, in the standard font:
// height 90 + the y offsets of the slots of kind 1 to 3 + 19 per slot; width
// the largest of 170 and, per slot of kind 1 to 3, x indent + 50 (kinds 1,
// 2) or + 30 (kind 3) + the text's width + 20. A type without options keeps
// 0 and 0.
void Nchw_Compute_Option_Sheet_Size(Nchw_Check_Type* type);

// ---- Colour table and type tree -------------------------------------------------

inline constexpr int NCHW_TYPE_COLOUR_COUNT = 33;

// Palette indices of the colours 0 .. 32 of "#COLORS"; 0 where the chapter
// defines none.
extern int (&Nchw_Type_Colours)[NCHW_TYPE_COLOUR_COUNT];

struct Nchw_Type_Tree_Node {
    int code;                 // check-type code; 0 for a heading and the root
    int open;                 // 1: the children are shown
    int font;                 // 4096, or 0x11000 for bold
    int text_colour;          // palette indices
    int symbol_colour;
    int background;
    int selected_background;
    char text[51];            // heading, type name, "????????" or "ROOT"
    Nchw_Type_Tree_Node* next;
    Nchw_Type_Tree_Node* child;
    Nchw_Type_Tree_Node* parent;
};

// The root ("ROOT", open); its children are the nodes of "#STRUCTURE".
extern Nchw_Type_Tree_Node& Nchw_Type_Tree;
// The catalogue read last in one record: the types, the flags, the name,
// the colour table and the type tree; the names above are its fields. At
// program start: nothing read, "nachweis.def", no colours, the root alone.
struct Nchw_Catalogue {
    Nchw_Check_Type_List_Record check_type_list = {nullptr, nullptr, 0};
    int catalogue_loaded = 0;
    int catalogue_structured = 0;  // 1: "#STRUCTURE" gave the type tree its chapters
    char def_file_name[NCHW_FILE_NAME_SIZE] = "nachweis.def";
    int type_colours[NCHW_TYPE_COLOUR_COUNT] = {};
    Nchw_Type_Tree_Node type_tree = {0,        1,      FONT_STANDARD, BLACK_CI, BLACK_CI, WHITE_CI,
                                     BLACK_CI, "ROOT", nullptr,       nullptr,  nullptr};
    // The node the type selection's sheet selected in the tree; kept from
    // one call of the sheet to the next (none at first, and again when the
    // tree it points into is freed).
    Nchw_Type_Tree_Node* type_tree_selected = nullptr;
};
// Unloads the catalogue (every check and type freed, the tree freed) and
// puts the record back to its program-start state.
void Nchw_Reset_Catalogue();
// The record, for the type selection that keeps its node in it.
Nchw_Catalogue& Nchw_Get_Catalogue();

// Frees every node below the root, clears the catalogue's
// catalogue_structured and the type selection's kept node.
void Nchw_Free_Type_Tree();

// Reads "#COLORS" and "#STRUCTURE", each found from the start of the file;
// a missing chapter leaves its table or tree as it is, a found
// "#STRUCTURE" replaces the tree. 1 when "#STRUCTURE" was read up to its
// "#", else 0.
int Nchw_Read_Def_Chapters(FILE* file);

// One node of "#STRUCTURE" after its command: kind 1 a heading («text»),
// kind 2 a type reference (its code); then five numbers in brackets (bold,
// text colour, symbol colour, background, selected background: numbers of
// the colour table; one above 32 takes black, black, white, black). None on
// a format error, with a console line; a code that is not positive gives
// "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?".
Nchw_Type_Tree_Node* Nchw_Read_Structure_Node(FILE* file, int kind);

// ---- Option values ---------------------------------------------------------

// Clears out[0 .. out_count); for each position i the first of the first
// min(option count, slot_count) slots with index i + 1 and kind 1 or 2
// gives out[i] = values[slot]. Returns the position of the last value
// filled (0 when none, or when no type has the code). Reads the catalogue
// when it is not loaded.
int Nchw_Options_By_Index(int code, const int* values, int slot_count, int* out, int out_count);

// The reverse: clears out[0 .. out_count); for each index i = 1 ..
// index_count every slot among the first min(option count, out_count) with
// index i and kind 1 or 2 (so every button of a radio group) receives
// values[i - 1]. Returns min(option count, out_count), 0 when no type has
// the code.
int Nchw_Options_By_Slot(int code, const int* values, int index_count, int* out, int out_count);
