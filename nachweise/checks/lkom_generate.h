// Generation of load collectives: runs the generation rule loaded into the
// working state (lkom_genrule.h) over every combination of the combination
// enumerator, admits the combinations the rule allows, builds a candidate
// collective with its partial and combination factors for each and keeps
// it unless an equal collective was kept before (red-black tree of
// TreeCompare.h, or a linear search when no tree can be had; same result).
// Where the possible totals of every load case fall into classes that the
// order of collectives tells apart exactly, the run keeps a compact index
// of its collectives (lkom_index.h) in the tree's place and builds a
// collective only for a combination that is new; the result is the same.
// The walk passes over combinations that can only repeat an earlier
// collective or that a test refuses; the result is that of the whole walk.
// The kept collectives are named "LK %d (auto)", numbered 1, 2, ... in the
// order found, and live in the holder of generated collectives until the
// next reset.
//
// Calling order: Lkom_Load_Genrule_Settings, Lkom_Prepare_Item_Arrays,
// Lkom_Load_Genrule_Factors, Do_Generate_Lkoms, use the holder's list,
// Lkom_Reset_Generated_Holder.
#pragma once

#include <cstdint>

#include "nachweise/checks/lkom_results.h"
#include "nachweise/factors/checks_records/nchw_model.h"

// ---- Results (the record of the last run: lkom_results.h) ----------------------

// The number of collectives the holder holds (compactly or in its list).
int Lkom_Generated_Count();

// Makes the holder's list hold every collective of the last run as a record
// (the same records a run without the compact store builds): 1 done (also
// when there was nothing to make), 0 when memory ran out (a message was
// shown; the list then holds the first collectives, the others are gone).
int Lkom_Make_Generated_List();

// Calls `each` for every collective the holder holds, in order, with a
// record that is valid during the call only (its check is the holder, it
// is in no list); stops after a call that returns non-zero. Returns the
// number of calls, or -1 when memory ran out.
int Lkom_Each_Generated(int (*each)(void* context, const Nchw_Lkom* lkom), void* context);

// Where the generation dialog wants the progress bar and its text; with
// Lkom_Progress_X <= 0 (initially -1) the bar is centred on the screen.
extern int& Lkom_Progress_X;
extern int& Lkom_Progress_Y;

// The combinations the run of the loaded rule will walk through (every pass
// of every rule; the DIN 1055-100 and Eurocode passes are those that count
// and poll), as a double; groups with very many choices of members are
// estimated from the first 100 000 choices. Reads the tables like a walk and
// leaves the holder alone.
double Lkom_Expected_Combinations();

// Combinations per second of the last DIN 1055-100 or Eurocode run that
// examined at least 100 000 (processor-independent wall time of this
// machine); 1 000 000 before any such run.
double Lkom_Combination_Rate();

// The place of the progress bar above and the total its progress counts
// against in one record, Lkom_Progress_X and Lkom_Progress_Y its first
// fields.
struct Lkom_Progress_Place {
    int progress_x = -1;
    int progress_y = 0;
    // The total the progress of the screen observer counts against; 0 (the
    // start) for none: then the bar follows the collectives kept and the
    // text the millions examined.
    double progress_total = 0.0;
};
// Puts the place and the total back to their program-start values.
void Lkom_Reset_Progress_Place();
// The record, for the dialog that places the bar and sets the total.
Lkom_Progress_Place& Lkom_Get_Progress_Place();

// The progress text for `examined` of `total` combinations with `seconds`
// left and `kept` collectives: "<examined> von <total> Fällen untersucht,
// noch etwa <time> / <kept> Kollektive / abbrechen mit [Esc]", the time as
// "%d s" below two minutes, "%d min" below two hours, else "%d h"; a time
// that is not known (negative) as "?".
void Lkom_Progress_Text(char* out, int size, double examined, double total, double seconds, int kept);

// ---- Observer of a run -----------------------------------------------------------
// The run reports through an observer; every callback may be none.
//   begin     once, before the first pass
//   kept      after a collective was kept: the collectives indexed so far
//             (tree) or kept before it (linear search), and the maximum
//   millions  in the DIN 1055-100 and Eurocode passes after each full
//             million of combinations: millions examined, collectives kept
//   cancel    in the DIN 1055-100 and Eurocode passes after every
//             LKOM_POLL_INTERVAL-th combination (first after that many):
//             non-zero ends the run; what was kept so far stays. The
//             screen observer also shows the progress there when
//             the progress place's total is set.
//   end       once, after the last pass (also after a cancel)
struct Lkom_Generation_Observer {
    void* context;
    void (*begin)(void* context);
    void (*kept)(void* context, int kept, int maximum);
    void (*millions)(void* context, std::int64_t millions, int kept);
    int (*cancel)(void* context, std::int64_t examined);
    void (*end)(void* context);
};

inline constexpr int LKOM_POLL_INTERVAL = 4096;

// The observer of the screen: busy mouse pointer during the run; the
// keyboard is polled and Esc (27) cancels, other keys are read and ignored;
// with progress != 0 also the progress bar (width 477 without frame at
// Lkom_Progress_X, Lkom_Progress_Y, or 200 wide, framed and centred) filled
// by kept / maximum, and once per million the text "%d Millionen Fälle
// untersucht / %d Kollektive gefunden / abbrechen mit [Esc]" four pixels
// above it. With the progress place's total set the bar is filled by the
// combinations examined out of that total and the text is the one of
// Lkom_Progress_Text, renewed at most five times a second. The checks
// management sheet runs generations with progress.
const Lkom_Generation_Observer* Lkom_Screen_Observer(int progress);

// Installs the observer for the following runs; none restores the screen
// observer without progress. The record is copied.
void Lkom_Set_Generation_Observer(const Lkom_Generation_Observer* observer);

// ---- The generation -------------------------------------------------------------

// Runs the loaded rule: the characteristic rule in one pass, DIN 18800 in
// a pass of main combinations (when asked for) and one pass per selected
// action, DIN 1055-100 and Eurocode in one pass per leading action. The
// result is the holder's list and N_GENERATED_LKOMS_EXIST. Afterwards every
// action's selected (leading) flag is 1. Without any check nothing is
// generated: the holder is empty and the result 0.
void Do_Generate_Lkoms();

// Do_Generate_Lkoms, keeping the selected flags of all actions as they were.
void Lkom_Generate_Keeping_Leading_Flags();

// Selects the rule's check (position Lkom_Check_Index of the checks list,
// the first check when the list is shorter): the holder takes its type and
// Lkom_Calc_Mode its calculation mode; frees the holder's collectives.
// Without any check the holder has no type and Lkom_Calc_Mode is 0.
void Lkom_Reset_Generated_Holder();

// The passes of DIN 1055-100 and Eurocode: each action of kind other than 1
// whose selected flag is set leads in turn (every action, when none is
// set). Part of Do_Generate_Lkoms, which creates and frees the tree.
void Lkom_Generate_Per_Leading_Action();

// Appends a candidate for the current combination of the item tables to
// the holder (number n, leading value L: the leading action's position for
// DIN 1055-100 and Eurocode, the DIN 18800 switch otherwise) and returns
// it; none when it cannot be created. Its entries: every load case in state
// 1 or 2 (table order) whose total psi * gamma is not 0, gamma_sup in
// state 2 and gamma_inf in state 1; then, in calculation mode 2, every
// acting imperfection with factors (sign * gamma_sup). A load case that is
// switched off (state 0 or negative) never enters. A candidate without
// entries has no entry array.
Nchw_Lkom* Lkom_Build_Candidate(int number, int leading);

// Offers the holder's last collective: 1 kept; 0 dropped and freed (no
// entries, or equal to a kept collective).
int Lkom_Insert_Candidate();

// 1 when in every grouping pane the acting load cases and, in calculation
// mode 2, the pane's imperfections are all in one state; else 0.
int Lkom_Check_Group_Consistency();
