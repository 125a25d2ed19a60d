// The combination enumerator of the generation: an odometer over the load
// cases' states, the members of the alternative groups and, in calculation
// mode 2, the imperfections, written into the working fields of the item
// tables. A restart collects the groups with their members in member order
// and the walk keeps the list of load cases that currently act (the digits
// of the state counter), so that an advance touches only what it changes.
#include "nachweise/checks/lkom_enumerator.h"

#include <cassert>
#include <cmath>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"

static Lkom_Walk_Inputs Lkom_Walk_Inputs_Data;
int& Lkom_Calc_Mode = Lkom_Walk_Inputs_Data.calc_mode;
int& Lkom_Imperfection_Signs = Lkom_Walk_Inputs_Data.imperfection_signs;
int& Lkom_Group_Count = Lkom_Walk_Inputs_Data.group_count;

void Lkom_Reset_Walk_Inputs() { Lkom_Walk_Inputs_Data = Lkom_Walk_Inputs{}; }

Lkom_Walk_Inputs& Lkom_Get_Walk_Inputs() { return Lkom_Walk_Inputs_Data; }

namespace {

struct Member {
    int group;   // group number, for sorting
    int folder;  // 1 a folder row, 0 a load-case row
    int index;   // row index in its table
};

struct Group {
    int choice;  // 1-based position of the chosen member
    int first;   // first member in Members
    int count;   // number of members
};

std::vector<Member> Members;  // grouped by ascending group, member order inside
std::vector<Group> Groups;    // ascending group numbers
std::vector<int> Digits;      // load-case rows in state 1 or 2, table order
bool Walk_Ready = false;
int Changed = -1;             // Lkom_Changed_Digits

// What the walk passes over (Lkom_Set_Walk_Skips) and where it stands.
// With skips the state counter runs over the free digits only (positions
// in Digits); the others stay in their pinned state for the whole block of
// one choice of group members. Position is the index of the current
// combination in the walk without skips: Block_Start (first combination of
// the block) plus Block_Index (the states as a binary number, digit d
// worth 2^d).
Lkom_Walk_Skips Skips = {};
bool Skipping = false;            // skips apply to the current walk
std::vector<int> Free;            // positions in Digits the counter runs over
std::vector<unsigned char> Pin;   // per position in Digits: 0 free, 1 or 2 pinned
std::vector<int> Digit_Of;        // per load-case row: position in Digits, -1 not acting
std::vector<std::vector<int>> Member_Rows;  // per member: the load-case rows it brings
std::vector<unsigned char> Member_Stands_In;  // per member: every row LKOM_STAND_IN
std::vector<unsigned char> Member_Silent;     // per member: every row LKOM_SILENT_FAVOURABLE
std::int64_t Block_Start = 0;
std::int64_t Block_Index = 0;
// The rule of LKOM_LEADS and LKOM_VARIABLE within the current block, over
// the free digits as a binary number (bit k: Free[k] in state 2): a state
// is walked when it has a leading bit, or when no pinned variable digit is
// in state 2 and it has no variable bit. Gated: the rule refuses some
// state of the block (no pinned leading digit in state 2, some variable
// digit); Counter is then the current state.
bool Gated = false;
std::uint64_t Lead_Bits = 0;
std::uint64_t Variable_Bits = 0;
bool Variable_Pinned = false;
std::uint64_t Counter = 0;
std::int64_t Pattern_Size = 0;    // combinations per set of imperfections, 0 unknown
std::int64_t Position = 0;        // without skips: counted one by one
// Walks with more load cases or combinations than these take no skips
// (positions must fit 63 bits).
constexpr int MOST_DIGITS = 60;
constexpr double MOST_COMBINATIONS = 4.0e18;
constexpr double MOST_CHOICES = 1048576.0;

// The tables as the restart saw them; a walk over changed tables ends.
struct Table_Shape {
    const void* loadcases;
    int loadcase_count;
    const void* folders;
    int folder_count;
    const void* imperfections;
    int imperfection_count;
};
Table_Shape Shape = {};

Table_Shape Current_Shape() {
    Table_Shape s;
    s.loadcases = Nchw_Loadcase_Table.rows;
    s.loadcase_count = Nchw_Loadcase_Table.rows ? Nchw_Loadcase_Table.count : 0;
    s.folders = Nchw_Folder_Table.rows;
    s.folder_count = Nchw_Folder_Table.rows ? Nchw_Folder_Table.count : 0;
    s.imperfections = Nchw_Imperfection_Table.rows;
    s.imperfection_count = Nchw_Imperfection_Table.rows ? Nchw_Imperfection_Table.count : 0;
    return s;
}

bool Same_Shape(const Table_Shape& a, const Table_Shape& b) {
    return a.loadcases == b.loadcases && a.loadcase_count == b.loadcase_count &&
           a.folders == b.folders && a.folder_count == b.folder_count &&
           a.imperfections == b.imperfections && a.imperfection_count == b.imperfection_count;
}

void Switch_Member(const Member& m, bool on) {
    if (m.folder)
        Nchw_Folder_Table.rows[m.index].parent = on ? 1 : 0;
    else
        Nchw_Loadcase_Table.rows[m.index].current_state = on ? 1 : 0;
}

// Collects the members of every group (positive group number) in member
// order: load cases in table order, then folders in table order.
void Collect_Groups(Lkom_Walk_Inputs& inputs) {
    Members.clear();
    Groups.clear();
    for (int i = 0; i < Shape.loadcase_count; ++i) {
        int g = Nchw_Loadcase_Table.rows[i].group;
        if (g > 0) Members.push_back({g, 0, i});
    }
    for (int i = 0; i < Shape.folder_count; ++i) {
        int g = Nchw_Folder_Table.rows[i].group;
        if (g > 0) Members.push_back({g, 1, i});
    }
    std::stable_sort(Members.begin(), Members.end(),
                     [](const Member& a, const Member& b) { return a.group < b.group; });
    for (int i = 0; i < static_cast<int>(Members.size()); ++i) {
        if (i == 0 || Members[i].group != Members[i - 1].group) Groups.push_back({1, i, 0});
        ++Groups.back().count;
    }
    inputs.group_count = static_cast<int>(Groups.size());
}

// A load case inside a folder that is an unchosen member of a group does
// not act: its state is negated at the first such folder on the way up.
void Switch_Off_Folders() {
    const int folder_count = Shape.folder_count;
    for (int i = 0; i < Shape.loadcase_count; ++i) {
        Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        // The bound guards against parent links that run in a circle.
        int steps = 0;
        for (const Nchw_Folder_Item* f = lc.folder_row; f && steps <= folder_count;
             f = f->parent_row, ++steps) {
            if (f->group != 0 && f->parent == 0) {
                lc.current_state = -lc.current_state;
                break;
            }
        }
    }
}

void Collect_Digits() {
    Digits.clear();  // capacity reserved at the restart
    for (int i = 0; i < Shape.loadcase_count; ++i)
        if (Nchw_Loadcase_Table.rows[i].current_state > 0) Digits.push_back(i);
    if (!Skipping) return;
    for (int i = 0; i < Shape.loadcase_count; ++i) Digit_Of[static_cast<size_t>(i)] = -1;
    for (size_t d = 0; d < Digits.size(); ++d) Digit_Of[static_cast<size_t>(Digits[d])] = static_cast<int>(d);
}

bool Advance_Groups();

// Every free load case in state 1, the first member of every group chosen.
void Reset_Loadcases_And_Groups() {
    for (int i = 0; i < Shape.loadcase_count; ++i) {
        Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        if (lc.group <= 0) lc.current_state = 1;
    }
    for (int i = 0; i < Shape.folder_count; ++i) {
        Nchw_Folder_Item& f = Nchw_Folder_Table.rows[i];
        if (f.group <= 0) f.parent = 1;
    }
    for (Group& g : Groups) {
        g.choice = 1;
        for (int k = 0; k < g.count; ++k) Switch_Member(Members[g.first + k], k == 0);
    }
    Switch_Off_Folders();
    Collect_Digits();
}

// The state counter of the current block, without skips: every acting load
// case is a digit.
void All_Digits_Free() {
    Free.resize(Digits.size());
    for (size_t d = 0; d < Digits.size(); ++d) Free[d] = static_cast<int>(d);
    Block_Index = 0;
}

// A state of the gated block's free digits the rule lets through (always
// inlined, as Set_Counter: they run at every advance).
[[gnu::always_inline]] inline bool Walked_State(std::uint64_t state) {
    return (state & Lead_Bits) != 0 || (!Variable_Pinned && (state & Variable_Bits) == 0);
}

constexpr std::uint64_t NO_STATE = ~std::uint64_t{0};

// The first state after `state` (one the rule refuses: no leading bit) that
// the rule lets through, NO_STATE when none is left in the block: the first
// with the lowest leading bit set, or the first without variable bits (a
// bit above the highest variable one set, that is neither set nor
// variable, everything below it cleared), whichever comes first.
std::uint64_t Next_Walked_State(std::uint64_t state) {
    const int free_digits = static_cast<int>(Free.size());
    const std::uint64_t all = free_digits >= 64 ? NO_STATE : (std::uint64_t{1} << free_digits) - 1;
    std::uint64_t next = NO_STATE;
    if (Lead_Bits != 0) {
        const std::uint64_t bit = Lead_Bits & (0 - Lead_Bits);
        next = (state & ~(bit | (bit - 1))) | bit;
    }
    if (!Variable_Pinned) {
        const std::uint64_t variable = state & Variable_Bits;
        const std::uint64_t above = variable ? ~((std::uint64_t{2} << (63 - __builtin_clzll(variable))) - 1) : NO_STATE;
        const std::uint64_t open = ~state & ~Variable_Bits & above & all;
        if (open != 0) {
            const std::uint64_t bit = open & (0 - open);
            next = std::min(next, (state & ~(bit | (bit - 1))) | bit);
        }
    }
    return next;
}

// Puts the free digits into the states of `state` (the counter of a gated
// block): the digits whose state changes and Block_Index follow. Returns
// the number of acting load cases up to the last one changed.
[[gnu::always_inline]] inline int Set_Counter(std::uint64_t state) {
    Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    std::uint64_t differ = state ^ Counter;
    int highest = -1;
    while (differ != 0) {
        const int k = __builtin_ctzll(differ);
        differ &= differ - 1;
        const int d = Free[static_cast<size_t>(k)];
        Nchw_Loadcase_Item& lc = lcs[Digits[static_cast<size_t>(d)]];
        if ((state >> k) & 1) {
            lc.current_state = 2;
            Block_Index += std::int64_t{1} << d;
        } else {
            lc.current_state = 1;
            Block_Index -= std::int64_t{1} << d;
        }
        highest = d;
    }
    Counter = state;
    return highest + 1;
}

// Sets up the block of the current choice of group members with skips:
// every acting load case in state 1 or in its pinned state, the free digits
// collected, Block_Index at the first combination walked. False when the
// walk passes over the whole block.
bool Setup_Block() {
    const unsigned char* flags = Skips.loadcases;
    Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    const int n = static_cast<int>(Digits.size());
    assert(n <= MOST_DIGITS);
    Pin.assign(static_cast<size_t>(n), 0);
    Block_Index = 0;
    // Load cases walked in one state only.
    for (int d = 0; d < n; ++d) {
        const unsigned char f = flags[Digits[static_cast<size_t>(d)]];
        const bool only_1 = f & LKOM_ONLY_FAVOURABLE, only_2 = f & LKOM_ONLY_UNFAVOURABLE;
        if (only_1 && only_2) return false;
        Pin[static_cast<size_t>(d)] = only_1 ? 1 : only_2 ? 2 : 0;
    }
    // A later member of a group whose load cases all act favourably
    // without an entry repeats the first member in that state, when the
    // first one's load cases may stand in for it: that one combination of
    // its load cases is passed over (a member without acting load cases
    // repeats the first one in every combination).
    for (const Group& g : Groups) {
        if (g.choice <= 1) continue;
        const int chosen = g.first + g.choice - 1;
        if (!Member_Stands_In[static_cast<size_t>(g.first)] || !Member_Silent[static_cast<size_t>(chosen)])
            continue;
        int free_digit = -1, free_count = 0;
        bool unfavourable = false;
        for (int row : Member_Rows[static_cast<size_t>(chosen)]) {
            const int d = Digit_Of[static_cast<size_t>(row)];
            if (d < 0) continue;
            if (Pin[static_cast<size_t>(d)] == 2) unfavourable = true;
            if (Pin[static_cast<size_t>(d)] == 0) {
                free_digit = d;
                ++free_count;
            }
        }
        if (unfavourable || free_count > 1) continue;
        if (free_count == 0) return false;
        Pin[static_cast<size_t>(free_digit)] = 2;
    }
    Free.clear();
    bool lead_pinned = false;
    Lead_Bits = Variable_Bits = 0;
    Variable_Pinned = false;
    for (int d = 0; d < n; ++d) {
        Nchw_Loadcase_Item& lc = lcs[Digits[static_cast<size_t>(d)]];
        const unsigned char pin = Pin[static_cast<size_t>(d)];
        const unsigned char f = flags[Digits[static_cast<size_t>(d)]];
        lc.current_state = pin == 2 ? 2 : 1;
        if (pin == 2) {
            Block_Index += std::int64_t{1} << d;
            lead_pinned = lead_pinned || (f & LKOM_LEADS);
            Variable_Pinned = Variable_Pinned || (f & LKOM_VARIABLE);
        }
        if (pin == 0) {
            const std::uint64_t bit = std::uint64_t{1} << Free.size();
            if (f & LKOM_LEADS) Lead_Bits |= bit;
            if (f & LKOM_VARIABLE) Variable_Bits |= bit;
            Free.push_back(d);
        }
    }
    Gated = !lead_pinned && (Variable_Pinned || Variable_Bits != 0);
    Counter = 0;
    if (!Gated || Walked_State(0)) return true;
    const std::uint64_t first = Next_Walked_State(0);
    if (first == NO_STATE) return false;
    Set_Counter(first);
    return true;
}

// False when the walk passes over every combination of the current set of
// imperfections and their signs.
bool Pattern_Walked(Lkom_Walk_Inputs& inputs) {
    const unsigned char* flags = Skips.imperfections;
    if (inputs.calc_mode == 2 && flags) {
        const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
        for (int k = 0; k < Shape.imperfection_count; ++k) {
            const bool acting = imps[k].current_state == 2;
            if ((flags[k] & LKOM_IMP_NEVER) && acting) return false;
            if ((flags[k] & LKOM_IMP_ALWAYS) && !acting) return false;
            if ((flags[k] & LKOM_IMP_ONE_SIGN) && acting && imps[k].sign < 0) return false;
        }
    }
    return !Skips.pattern || Skips.pattern(Skips.context);
}

// Leaves the current block for the next choice of group members whose
// block is walked: true there, false when the choices ran over (the first
// choice is then set up again, Block_Start past every block).
bool Next_Choice() {
    for (;;) {
        Block_Start += std::int64_t{1} << Digits.size();
        Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
        for (int i = 0; i < Shape.loadcase_count; ++i)
            if (lcs[i].current_state != 0) lcs[i].current_state = 1;
        const bool advanced = Advance_Groups();
        Switch_Off_Folders();
        Collect_Digits();
        if (!advanced) return false;
        if (Setup_Block()) return true;
    }
}

// The next set of imperfections (signs first, when both are asked for):
// false when every set has been produced. The load cases and groups start
// afresh.
bool Next_Imperfections(Lkom_Walk_Inputs& inputs) {
    if (inputs.calc_mode != 2) return false;
    Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
    const int m = Shape.imperfection_count;
    // The signs of the acting imperfections, as a binary counter.
    if (inputs.imperfection_signs) {
        for (int i = 0; i < m; ++i) {
            if (imps[i].current_state == 2 && imps[i].sign == 1) {
                imps[i].sign = -1;
                for (int j = 0; j < i; ++j)
                    if (imps[j].current_state == 2) imps[j].sign = 1;
                Reset_Loadcases_And_Groups();
                return true;
            }
        }
        for (int i = 0; i < m; ++i) imps[i].sign = 1;
    }
    // The set of acting imperfections, as a binary counter.
    for (int i = 0; i < m; ++i) {
        if (imps[i].current_state == 1) {
            imps[i].current_state = 2;
            imps[i].sign = 1;
            for (int j = 0; j < i; ++j) imps[j].current_state = 1;
            Reset_Loadcases_And_Groups();
            return true;
        }
    }
    return false;
}

// From the first choice of group members of the current set of
// imperfections on, the first combination walked; false when the walk
// ends (Block_Start is then the number of combinations of the whole walk).
bool First_Walked_From_Pattern(Lkom_Walk_Inputs& inputs) {
    for (;;) {
        if (!Pattern_Walked(inputs)) {
            Block_Start += Pattern_Size;
        } else if (Setup_Block() || Next_Choice()) {
            return true;
        }
        if (!Next_Imperfections(inputs)) return false;
    }
}

// The combinations of one set of imperfections (every choice of group
// members, 2^n states each), counted from the first choice; 0 when there
// are too many choices or combinations to count. Leaves the first choice
// set up.
std::int64_t Count_Pattern() {
    double choices = 1.0;
    for (const Group& g : Groups) choices *= g.count;
    if (choices > MOST_CHOICES) return 0;
    double sum = 0.0;
    do {
        sum += std::ldexp(1.0, static_cast<int>(Digits.size()));
        Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
        for (int i = 0; i < Shape.loadcase_count; ++i)
            if (lcs[i].current_state != 0) lcs[i].current_state = 1;
        const bool more = Advance_Groups();
        Switch_Off_Folders();
        Collect_Digits();
        if (!more) break;
    } while (true);
    return sum < MOST_COMBINATIONS ? static_cast<std::int64_t>(sum) : 0;
}

// The load-case rows each member brings: a load case itself, a folder the
// load cases below it (at any depth).
void Collect_Member_Rows() {
    const size_t members = Members.size();
    Member_Rows.assign(members, {});
    Member_Stands_In.assign(members, 1);
    Member_Silent.assign(members, 1);
    for (size_t k = 0; k < members; ++k) {
        const Member& m = Members[k];
        if (!m.folder) {
            Member_Rows[k].push_back(m.index);
            continue;
        }
        const Nchw_Folder_Item* folder = &Nchw_Folder_Table.rows[m.index];
        for (int i = 0; i < Shape.loadcase_count; ++i) {
            int steps = 0;
            for (const Nchw_Folder_Item* f = Nchw_Loadcase_Table.rows[i].folder_row; f && steps <= Shape.folder_count;
                 f = f->parent_row, ++steps) {
                if (f == folder) {
                    Member_Rows[k].push_back(i);
                    break;
                }
            }
        }
    }
    for (size_t k = 0; k < members; ++k) {
        for (int row : Member_Rows[k]) {
            const unsigned char f = Skips.loadcases[row];
            if (!(f & LKOM_STAND_IN)) Member_Stands_In[k] = 0;
            if (!(f & LKOM_SILENT_FAVOURABLE)) Member_Silent[k] = 0;
        }
    }
}

// Restart without skips: the first combination of the walk.
int Restart_Plain(Lkom_Walk_Inputs& inputs) {
    Walk_Ready = false;
    Changed = -1;
    Skipping = false;
    Position = 0;
    Block_Start = 0;
    Block_Index = 0;
    Shape = Current_Shape();
    try {
        Collect_Groups(inputs);
        Digits.reserve(Shape.loadcase_count);
    } catch (const std::bad_alloc&) {
        Members.clear();
        Groups.clear();
        inputs.group_count = 0;
        return 0;
    }
    for (int i = 0; i < Shape.imperfection_count; ++i) {
        Nchw_Imperfection_Table.rows[i].current_state = 1;
        Nchw_Imperfection_Table.rows[i].sign = 1;
    }
    Reset_Loadcases_And_Groups();
    All_Digits_Free();
    Block_Start = 0;
    Position = 0;
    Walk_Ready = true;
    return 1;
}

// Restart with the skips installed: the first combination walked. The
// walk takes its skips only where its positions fit 63 bits.
int Restart(Lkom_Walk_Inputs& inputs) {
    if (!Restart_Plain(inputs)) return 0;
    if (!Skips.loadcases || Shape.loadcase_count > MOST_DIGITS) return 1;
    try {
        Digit_Of.assign(static_cast<size_t>(Shape.loadcase_count), -1);
        Collect_Member_Rows();
        Free.reserve(static_cast<size_t>(Shape.loadcase_count));
        Pin.reserve(static_cast<size_t>(Shape.loadcase_count));
    } catch (const std::bad_alloc&) {
        return 1;  // the walk goes on without skips
    }
    Pattern_Size = Count_Pattern();
    if (Pattern_Size == 0) return 1;
    double patterns = 1.0;
    if (inputs.calc_mode == 2)
        patterns = std::pow(inputs.imperfection_signs ? 3.0 : 2.0, Shape.imperfection_count);
    if (patterns * static_cast<double>(Pattern_Size) >= MOST_COMBINATIONS) return 1;
    Skipping = true;
    Reset_Loadcases_And_Groups();
    Block_Start = 0;
    Block_Index = 0;
    if (First_Walked_From_Pattern(inputs)) return 1;
    Block_Index = 0;
    Walk_Ready = false;
    return 0;
}

// The next choice of group members; false when every group ran over.
bool Advance_Groups() {
    for (Group& g : Groups) {
        assert(g.choice >= 1 && g.choice <= g.count);
        assert(g.first >= 0 && g.first + g.count <= static_cast<int>(Members.size()));
        if (g.choice < g.count) {
            Switch_Member(Members[g.first + g.choice - 1], false);
            Switch_Member(Members[g.first + g.choice], true);
            ++g.choice;
            return true;
        }
        for (int k = 0; k < g.count; ++k) Switch_Member(Members[g.first + k], k == 0);
        g.choice = 1;
    }
    return false;
}

// The next combination walked with skips: the free digits count, then the
// blocks and sets of imperfections that are walked.
int Advance_Skipping(Lkom_Walk_Inputs& inputs) {
    Nchw_Loadcase_Item* loadcases = Nchw_Loadcase_Table.rows;
    const int free_digits = static_cast<int>(Free.size());
    if (Gated) {
        std::uint64_t next = Counter + 1;
        if (!Walked_State(next)) next = Next_Walked_State(next);
        if (next != NO_STATE && (free_digits >= 64 || next < std::uint64_t{1} << free_digits)) {
            Changed = Set_Counter(next);
            return 1;
        }
        // The block is done: every free digit back in state 1.
        Set_Counter(0);
    }
    for (int k = Gated ? free_digits : 0; k < free_digits; ++k) {
        const int d = Free[static_cast<size_t>(k)];
        assert(d >= 0 && d < static_cast<int>(Digits.size()));
        Nchw_Loadcase_Item& lc = loadcases[Digits[static_cast<size_t>(d)]];
        assert(lc.current_state == 1 || lc.current_state == 2);
        if (lc.current_state == 1) {
            lc.current_state = 2;
            Block_Index += std::int64_t{1} << d;
            Changed = d + 1;
            return 1;
        }
        lc.current_state = 1;
        Block_Index -= std::int64_t{1} << d;
    }
    Changed = -1;
    if (Next_Choice()) return 1;
    Block_Index = 0;
    if (Next_Imperfections(inputs) && First_Walked_From_Pattern(inputs)) return 1;
    Block_Index = 0;
    return 0;
}

int Advance(Lkom_Walk_Inputs& inputs) {
    if (Skipping) return Advance_Skipping(inputs);
    ++Position;
    // 1. The states of the acting load cases, as a binary counter.
    Nchw_Loadcase_Item* loadcases = Nchw_Loadcase_Table.rows;
    const int digits = static_cast<int>(Digits.size());
    for (int d = 0; d < digits; ++d) {
        Nchw_Loadcase_Item& lc = loadcases[Digits[static_cast<size_t>(d)]];
        assert(lc.current_state == 1 || lc.current_state == 2);
        if (lc.current_state == 1) {
            lc.current_state = 2;
            Changed = d + 1;
            return 1;
        }
        lc.current_state = 1;
    }
    Changed = -1;
    for (int i = 0; i < Shape.loadcase_count; ++i)
        if (loadcases[i].current_state != 0) loadcases[i].current_state = 1;

    // 2. The members of the alternative groups.
    bool advanced = Advance_Groups();
    Switch_Off_Folders();
    Collect_Digits();
    if (advanced) return 1;

    // 3.-5. The imperfections (calculation mode 2 only): their signs, then
    // the set of acting ones.
    return Next_Imperfections(inputs) ? 1 : 0;
}

}  // namespace

int Lkom_Acting_Loadcases(const int** rows) {
    if (rows) *rows = Digits.data();
    return static_cast<int>(Digits.size());
}

int Lkom_Changed_Digits() { return Changed; }

void Lkom_Set_Walk_Skips(const Lkom_Walk_Skips* skips) {
    Skips = skips ? *skips : Lkom_Walk_Skips{};
    Walk_Ready = false;
}

int Lkom_Walk_Takes_Skips() { return Skipping ? 1 : 0; }

std::int64_t Lkom_Walk_Position() { return Skipping ? Block_Start + Block_Index : Position; }

double Lkom_Count_Walked_Combinations(int most_blocks) {
    Lkom_Walk_Inputs& inputs = Lkom_Walk_Inputs_Data;
    const int first = Restart(inputs);
    double sum = 0.0;
    int blocks = 0;
    for (bool more = Skipping && first; more;
         more = Next_Choice() || (Next_Imperfections(inputs) && First_Walked_From_Pattern(inputs))) {
        const int f = static_cast<int>(Free.size());
        if (!Gated) {
            sum += std::ldexp(1.0, f);
        } else {
            // The states with a leading bit, and those with neither a
            // leading nor a variable bit.
            const int leading = __builtin_popcountll(Lead_Bits);
            const int either = __builtin_popcountll(Lead_Bits | Variable_Bits);
            sum += std::ldexp(1.0, f) - std::ldexp(1.0, f - leading);
            if (!Variable_Pinned) sum += std::ldexp(1.0, f - either);
        }
        if (most_blocks > 0 && ++blocks >= most_blocks) {
            sum = -1.0;
            break;
        }
    }
    Walk_Ready = false;
    return Skipping ? sum : -1.0;
}

double Lkom_Count_Combinations_Of_Walk(int most_choices) {
    Lkom_Walk_Inputs& inputs = Lkom_Walk_Inputs_Data;
    if (!Restart_Plain(inputs)) return 0.0;
    Walk_Ready = false;
    // The choices of group members in walk order, each with 2^n states of
    // its n acting load cases.
    double choices = 1.0;
    for (const Group& g : Groups) choices *= g.count;
    double sum = 0.0;
    int counted = 0;
    do {
        sum += std::ldexp(1.0, static_cast<int>(Digits.size()));
        ++counted;
        if (most_choices > 0 && counted >= most_choices) break;
        for (int i = 0; i < Shape.loadcase_count; ++i) {
            Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
            if (lc.current_state != 0) lc.current_state = 1;
        }
        const bool more = Advance_Groups();
        Switch_Off_Folders();
        Collect_Digits();
        if (!more) break;
    } while (true);
    // Choices beyond the bound are taken as the average of those counted.
    if (counted < choices) sum *= choices / counted;
    if (inputs.calc_mode == 2) sum *= std::pow(inputs.imperfection_signs ? 3.0 : 2.0, Shape.imperfection_count);
    return sum;
}

int Lkom_Next_Combination(int restart) {
    Lkom_Walk_Inputs& inputs = Lkom_Walk_Inputs_Data;
    if (restart) return Restart(inputs);
    if (!Walk_Ready) return 0;
    if (!Same_Shape(Shape, Current_Shape())) {
        Walk_Ready = false;
        Changed = -1;
        return 0;
    }
    int more = Advance(inputs);
    if (!more) {
        Walk_Ready = false;
        Changed = -1;
    }
    return more;
}
