// The combination enumerator of the generation of load collectives: walks
// through every way in which the load structure of the item tables can act,
// like an odometer. Fastest digit first: the states of the acting load cases
// (1 favourable, 2 unfavourable; binary, first load case of the table
// fastest), then the chosen member of each alternative group (ascending
// group numbers, lowest fastest), then, in calculation mode 2 only, the signs
// of the acting imperfections (when both signs are asked for) and the set of
// acting imperfections. The current combination is left in the working
// fields of the item tables:
//   load case  current_state: 1 or 2 acting; 0 an unchosen member of its
//              group; -1 inside a folder that is an unchosen member of a
//              group (the sign keeps the state for its return)
//   folder     parent: 1 chosen member of its group, or no member; 0 unchosen
//   imperfection current_state: 1 not acting, 2 acting; sign: +1 or -1
// Members of group g: the load cases whose group is g in table order, then
// the folders whose group is g in table order. Every positive group number
// is a group, however high. The item tables must not change during a walk.
#pragma once

#include <cstdint>

// Inputs of a walk, set by the generation before it restarts the walk and
// read at every advance: the calculation mode of the generated collectives'
// check type (imperfections take part only when it is 2) and the rule's
// switch for imperfections with both signs (0/1). Both start at 0.
extern int& Lkom_Calc_Mode;
extern int& Lkom_Imperfection_Signs;

// Alternative groups that have members in the current walk (set by every
// restart).
extern int& Lkom_Group_Count;

// The inputs and the group count above in one record, its names the
// fields (all 0 at program start), and its reset.
struct Lkom_Walk_Inputs {
    int calc_mode = 0;
    int imperfection_signs = 0;
    int group_count = 0;
};
void Lkom_Reset_Walk_Inputs();
// The record, for the generation and its dialog, which set the inputs
// before a walk.
Lkom_Walk_Inputs& Lkom_Get_Walk_Inputs();

// restart != 0: sets up the first combination (every free load case in state
// 1, the first member of every group chosen, no imperfection acting) and
// returns 1; 0 when memory runs out (the walk then has nothing) or when the
// installed skips pass over every combination. With skips the first
// combination is the first one walked.
// restart == 0: advances to the next combination and returns 1, or returns
// 0 when every combination has been produced. After 0, after a walk that
// was never restarted and after a change of the item tables, it returns 0
// until the next restart.
// A walk yields the sum over all choices of group members of 2^n (n load
// cases acting in that choice), times in calculation mode 2 the number of
// imperfection patterns (2^m sets of m imperfections; 3^m with both signs):
// easily more than 2^31, so callers count combinations in 64 bits.
int Lkom_Next_Combination(int restart);

// The load cases of the current combination in state 1 or 2, as rows in
// table order (the digits of the state counter, fastest first): their
// number, and *rows their list (valid until the next advance or restart).
int Lkom_Acting_Loadcases(const int** rows);

// What the last advance changed: k >= 1 when it changed only the states of
// the first k acting load cases (the acting ones and their order stay), -1
// after anything else (a restart, another choice of group members, other
// imperfections, the end of the walk), so that a caller may keep what it
// derived from the states of the others.
int Lkom_Changed_Digits();

// The number of combinations a walk yields, as a double (it may exceed any
// integer): counted over the first `most_choices` choices of group members
// (all of them when 0 or less) and, beyond that, estimated from their
// average. Uses the working fields like a walk and leaves the walk ended:
// callers restart before the next walk.
double Lkom_Count_Combinations_Of_Walk(int most_choices);

// ---- What a walk may pass over ------------------------------------------------
// The generation tells the walk which combinations can only repeat an
// earlier combination's collective, or are never admitted, so that the walk
// never produces them. Per load-case row (flags, any combination):
enum : unsigned char {
    LKOM_ONLY_FAVOURABLE = 1,    // only state 1 is walked (state 2 repeats it or is refused)
    LKOM_ONLY_UNFAVOURABLE = 2,  // only state 2 is walked (state 1 is refused)
    LKOM_SILENT_FAVOURABLE = 4,  // in state 1 it gives no entry
    LKOM_STAND_IN = 8,           // silent in state 1, and a combination with it acting in
                                 // state 1 is admitted whenever the same without it is
    LKOM_LEADS = 16,             // a combination in which no such load case acts in state 2
    LKOM_VARIABLE = 32,          // while one of these does is refused
};
// Per imperfection row (calculation mode 2):
enum : unsigned char {
    LKOM_IMP_NEVER = 1,     // sets in which it acts are passed over
    LKOM_IMP_ALWAYS = 2,    // sets in which it does not act are passed over
    LKOM_IMP_ONE_SIGN = 4,  // acting with sign -1 is passed over (it repeats +1)
};
// With skips installed a walk passes over: the state 2 (1) of a load case
// flagged only favourable (unfavourable); for a group whose chosen member is
// not its first, when every load case the chosen member brings is silent
// favourable and every one the first member brings may stand in, the
// combinations with all of the chosen member's acting load cases in state 1
// (they repeat the first member's, which come earlier); the combinations
// in which no load case flagged LKOM_LEADS is in state 2 while one flagged
// LKOM_VARIABLE is; every set of imperfections the flags refuse or
// `pattern` (called with `context` after every change of the set; may be
// none) answers 0 for. Everything else is
// walked in the order of the walk without skips. The arrays must stay valid
// and unchanged until the skips are removed; a walk too large for 63-bit
// positions (more than 60 load cases, more than 2^20 choices of members)
// takes no skips.
struct Lkom_Walk_Skips {
    const unsigned char* loadcases;      // per load-case row; none: no skips at all
    const unsigned char* imperfections;  // per imperfection row, or none
    int (*pattern)(void* context);
    void* context;
};

// Installs the skips for the following walks (copied); none removes them.
// A walk under way ends.
void Lkom_Set_Walk_Skips(const Lkom_Walk_Skips* skips);

// 1 when the current walk (after its restart) passes over what its skips
// say, 0 when it walks every combination (no skips installed, or a walk too
// large to take them).
int Lkom_Walk_Takes_Skips();

// The index of the current combination in the walk without skips (0 the
// first); after the end of a walk, or a restart that found nothing to walk,
// the number of combinations of the whole walk (0 after a restart that ran
// out of memory). A caller counts the combinations passed over as the
// difference of two positions.
std::int64_t Lkom_Walk_Position();

// The number of combinations a walk with the installed skips produces, as
// a double; -1 when the walk takes no skips or has more than `most_blocks`
// blocks of one choice of group members to count (0 or less: no bound).
// Uses the working fields like a walk and leaves the walk ended: callers
// restart before the next walk.
double Lkom_Count_Walked_Combinations(int most_blocks);
