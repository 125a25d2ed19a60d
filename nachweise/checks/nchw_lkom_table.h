// The sheet that fills a load collective's table from the combination
// settings and the ticked load cases (and imperfections), and the read-only
// overview of all collectives of a check with the total factor of every
// load case.
#pragma once

struct Nchw_Check;
struct Nchw_Check_Type;
struct Nchw_Lkom;

// Return codes of the table sheet.
inline constexpr int NCHW_LTAB_RULE = 1;
inline constexpr int NCHW_LTAB_CHECK_KIND = 3;
inline constexpr int NCHW_LTAB_COMBINATION = 4;
inline constexpr int NCHW_LTAB_LIST = 5;
inline constexpr int NCHW_LTAB_MOVED = 6;
inline constexpr int NCHW_LTAB_STANDARD = 20;
inline constexpr int NCHW_LTAB_CANCEL = 30;
inline constexpr int NCHW_LTAB_HELP = 31;
inline constexpr int NCHW_LTAB_CREATE = 32;

// Size of the table sheet around its remembered centre.
inline constexpr int NCHW_LTAB_WIDTH = 592;
inline constexpr int NCHW_LTAB_HEIGHT = 436;

// The choices of the sheet as list positions.
struct Nchw_Lkom_Table_Choice {
    int rule_index;        // 0 DIN 1055-100 .. 5 bridges (bit position of the rule)
    int leading_entry;     // position among the actions of kind above 1
    int din18800_entry;    // 0 main, 1 secondary combination
    int check_kind_index;  // 0 ultimate, 1 serviceability
    int combination_index; // 0 rare, 1 frequent, 2 quasi-permanent
    int gamma_set;         // 0..2
};

// The choices a collective's values in force give at opening.
Nchw_Lkom_Table_Choice Nchw_Lkom_Table_Initial_Choice(const Nchw_Lkom* lkom);

// Ticks from the collective's rows: a load case is ticked when a row has its
// number and then takes that row's unfavourable flag; every other load case
// is unticked with flag 1. While Lkom_Calc_Mode is 2 an imperfection is
// ticked when a row has its negated number.
void Nchw_Lkom_Table_Initial_Ticks(const Nchw_Lkom* lkom);

// Stores the choices into the collective's values in force (the copies stay)
// and replaces its rows by the assisted rows of the ticked load cases, built
// for the collective's check while the type allows collectives in the
// current calculation mode. Returns 1 when the collective got rows.
int Nchw_Store_Lkom_Table(const Nchw_Check_Type* type, Nchw_Lkom* lkom, const Nchw_Lkom_Table_Choice& choice);

// The sheet "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" for a
// collective of a check of the type. Create stores as above; cancel changes
// nothing but the ticks. 1 when the collective's rows were created, 0 on
// cancel, without rows, or without a collective.
int Nchw_Create_Lkom_Table_Dialog(Nchw_Check_Type* type, Nchw_Lkom* lkom);

// Installs Nchw_Lkom_Table_Dialog so that a newly appended collective is
// filled through the sheet for its check's type.
void Nchw_Install_Lkom_Table_Dialog();

// Size of the overview of the check's collectives: 35 pixels per load case
// plus 150, at least 550, plus 35 per imperfection when the type computes
// in mode 2, at least the title's width plus 40 (so that it ends before the
// close box), at most the screen width - 15; the widest load-case label plus
// 18 per collective plus 135, at most the screen height - 15.
void Nchw_Lkom_Overview_Size(const Nchw_Check* check, int* width, int* height);
// The overview's title for the check into text (size bytes).
void Nchw_Lkom_Overview_Title(const Nchw_Check* check, char* text, int size);

// The overview of the collectives of the check that owns Nchw_Current_Lkom;
// waits for the close box and returns 1. 0 at once without a current
// collective or when it has no check.
int Nchw_Show_Lkom_Overview();
