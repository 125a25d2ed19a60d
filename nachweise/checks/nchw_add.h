// Adding to the checks: an extremisation rule or a load collective to a
// check, and a new check of a catalogue type with its first rules; the
// proposals of number and name the sheets start from.
#pragma once

#include "nachweise/checks/nchw_types.h"
#include "nachweise/factors/checks_records/nchw_model.h"

// Whether a type allows extremisation rules and collectives
// (Nchw_Type_Allows_Extr, Nchw_Type_Allows_Lkom) is the catalogue's
// (nchw_types.h).

// The check of the page in front: the current check, or the check of the
// current rule, collective or generation rule; the first check when no
// object page is in front; none without checks.
Nchw_Check* Nchw_Front_Check();

// One more than the highest rule (collective) number of the check; 1 for
// a check without them or none.
int Nchw_Propose_Extr_Number(const Nchw_Check* check);
int Nchw_Propose_Lkom_Number(const Nchw_Check* check);
// One more than the highest number of all checks; 1 without checks.
int Nchw_Propose_Check_Number();

// "Extremierung %.0f" ("Lastkollektiv %.0f") with the number, padded with
// blanks to 30 characters, into text (31 bytes at least).
void Nchw_Propose_Extr_Name(double number, char* text, int size);
void Nchw_Propose_Lkom_Name(double number, char* text, int size);

// Appends a user-defined rule to the check: the number and name (cut to
// 30), automatic kind 0, table mode 1 (2 while Nchw_Auto_Extr_Situations is
// set), the check's standard rows with their rule, basis, check kind and
// combination kind, gamma set Nchw_Din1055_Gamma_G_Set - 1, each setting in
// both copies. The rules are sorted by number; while the checks window is
// open the tree is rebuilt and the rule's page shown. None when the check
// is none or memory runs out ("Speicherallokierungsfehler" /
// "Extremierung kann nicht erzeugt werden!"), nothing changed then.
Nchw_Extr* Nchw_Append_User_Extr(Nchw_Check* check, int number, const char* name);

// Appends a collective without entries: the type's default rule, check
// kind and combination kind, gamma set Nchw_Din1055_Gamma_G_Set - 1, the
// leading field 0 (under the DIN 18800 rule 1 when at most one variable
// action exists), each in both copies. Sorted, tree and page as for a rule;
// the assisted table fills the entries when a host has installed
// Nchw_Lkom_Table_Dialog. None on a failure ("Lastkollektiv kann nicht
// erzeugt werden!").
Nchw_Lkom* Nchw_Append_User_Lkom(Nchw_Check* check, int number, const char* name);

// Forgets what earlier runs left here: the installed table dialog of new
// collectives (none again) and where the add sheets were centred (the next
// ones open in the middle of the screen). For a host, or a test, that starts
// over.
void Nchw_Add_Forget();

// Fills the new collective's entries (installed by the assisted table
// dialog); none: the collective stays empty.
extern void (*Nchw_Lkom_Table_Dialog)(Nchw_Lkom* lkom);

// Creates a check of the type: the number truncated (below 1: the message
// "Nachweisnummer muß" / "größer als 0 sein!" and 1), the name (blank or
// none: the type's name), the type's option defaults, active, the type's
// default selection modes, tree state 2; then its first rule (automatic
// rules where they apply, else "Standardkombination"), or, for a type
// without extremisation and Nchw_Auto_Standard_Genrule set, the standard
// generation rule with its generated collectives. The checks are sorted,
// the tree rebuilt and the check's page shown. None when no check could
// be created or there is no type.
Nchw_Check* Nchw_Add_Check(Nchw_Check_Type* type, double number, const char* name);

// Return codes of the sheets that add a rule or a collective.
inline constexpr int NCHW_ADD_OK = 1;
inline constexpr int NCHW_ADD_CANCEL = 2;
inline constexpr int NCHW_ADD_CHECK_LIST = 3;
// Sizes of these sheets around their remembered centres (320 x 187: wide
// enough for the title in the screen font).
inline constexpr int NCHW_ADD_WIDTH = 320;
inline constexpr int NCHW_ADD_HALF_WIDTH = NCHW_ADD_WIDTH / 2;
inline constexpr int NCHW_ADD_HALF_HEIGHT = 93;

// The sheets "eine neue Extremierung hinzufügen" and "ein neues
// Lastkollektiv hinzufügen": number, name and the check (checks whose type
// does not allow the object in red). Without any check that allows it a
// message and nothing else. OK appends the object (Nchw_Append_User_Extr,
// Nchw_Append_User_Lkom). 1 when an object was added.
int Nchw_Add_Extr_Dialog();
int Nchw_Add_Lkom_Dialog();

// Return codes of the add-a-check sheet (344 x 369 around its centre).
inline constexpr int NCHW_ADD_CHECK_TYPE_LIST = 1;
inline constexpr int NCHW_ADD_CHECK_TAKE_NAME = 2;
inline constexpr int NCHW_ADD_CHECK_OK = 11;
inline constexpr int NCHW_ADD_CHECK_CANCEL = 12;

// The sheet "einen neuen Nachweis hinzufügen": the types the host's filter
// accepts with the card of the chosen one, the number (proposed one above
// the highest) and the name; OK adds the check (Nchw_Add_Check). 1 when a
// check was added. When the catalogue offers its types in a tree, the sheet
// is skipped: the type comes from Nchw_Select_Check_Type_Dialog, the check
// takes the proposed number and the type's name.
int Nchw_Add_Check_Dialog();
