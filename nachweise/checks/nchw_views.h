// The views of a check type: the info panel of the current check, the type
// card of the add-a-check sheet, and the option values of a check with the
// activity of the option buttons; their texts.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

// Texts of a type (CP437, static): the material ("alle Materialien" for a
// mask the list does not name), the check kind line of the info panel, the
// combination on the card ("" outside 1..8), the rule ("einstellbar" for
// other masks), the calculation mode and the two lines on what the type
// allows in the current calculation mode Lkom_Calc_Mode.
const char* Nchw_Material_Text(int material_mask);
const char* Nchw_Check_Kind_Text(const Nchw_Check_Type* type);
const char* Nchw_Combination_Text(int combination_mask);
const char* Nchw_Rule_Text(int rule_mask);
const char* Nchw_Calc_Mode_Text(int calculation_mode);
const char* Nchw_Extr_Allowance_Text(const Nchw_Check_Type* type);
const char* Nchw_Lkom_Allowance_Text(const Nchw_Check_Type* type);

// The rectangle of the info panel (screen pixels), set by the checks window.
struct Nchw_Info_Panel_Record {
    int x1, y1, x2, y2;
};
// Where it stands at program start.
inline constexpr Nchw_Info_Panel_Record NCHW_INFO_PANEL_AT_START = {430 + 12, 60 + 230, 430 + 330, 60 + 345};
extern Nchw_Info_Panel_Record Nchw_Info_Panel;

// Fills the info panel for Nchw_Current_Check (cleared without one).
void Nchw_Draw_Check_Type_Info();

// The card of the n-th type that the host's type filter accepts (past the
// end the first type), drawn into the rectangle after clearing it.
void Nchw_Draw_Check_Type_Card(int x1, int y1, int x2, int y2, int n);
// The card of the type (cleared only, without one); long_labels: the
// headings "KOMBINATIONSTYPEN:" and "KOMBINATIONSREGEL:" of the type
// selection sheet instead of "KOMBI-TYPEN:" and "KOMBI-REGEL:".
void Nchw_Draw_Type_Card(const Nchw_Check_Type* type, int x1, int y1, int x2, int y2, int long_labels);
// The type the card shows for n (none without types).
Nchw_Check_Type* Nchw_Filtered_Check_Type(int n);

// Activity of the option slots of the type for the values (one per slot):
// a slot without controlling index is active; one with it is active only
// while the option of that index is non-zero and active; repeated until
// nothing changes. active gets NCHW_MAX_OPTIONS entries (1 / 0).
void Nchw_Option_Activity(const Nchw_Check_Type* type, const int* values, int* active);

// Return codes of the option sheet's OK and cancel buttons; option slot i
// ends the edit with NCHW_OPTIONS_SLOT_CODE + i.
inline constexpr int NCHW_OPTIONS_OK = 999;
inline constexpr int NCHW_OPTIONS_CANCEL = 1000;
inline constexpr int NCHW_OPTIONS_SLOT_CODE = 100;

// The sheet "Nachweisoptionen" that edits the option values (one per slot)
// of a check of the type. OK stores the check boxes and the radio groups
// (the group's value in its first slot, 0 in the others) and returns 1;
// cancel changes nothing and returns 0. A type without options gives the
// message "Für den aktuell ausgewählten" / "Nachweis sind keine optionalen"
// / "Einstellungen verfügbar" and 0.
int Nchw_Edit_Check_Options(const Nchw_Check_Type* type, int* values);
