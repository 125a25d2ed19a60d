// The combination enumerator of the generation: an odometer over the load
// cases' states, the members of the alternative groups and, in calculation
// mode 2, the imperfections, written into the working fields of the item
// tables. A restart collects the groups with their members in member order
// and the walk keeps the list of load cases that currently act (the digits
// of the state counter), so that an advance touches only what it changes.
#include "nachweise/checks/lkom_enumerator.h"

#include <cmath>

#include <algorithm>
#include <new>
#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"

int Lkom_Calc_Mode = 0;
int Lkom_Imperfection_Signs = 0;
int Lkom_Group_Count = 0;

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
void Collect_Groups() {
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
    Lkom_Group_Count = static_cast<int>(Groups.size());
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
}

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

int Restart() {
    Walk_Ready = false;
    Changed = -1;
    Shape = Current_Shape();
    try {
        Collect_Groups();
        Digits.reserve(Shape.loadcase_count);
    } catch (const std::bad_alloc&) {
        Members.clear();
        Groups.clear();
        Lkom_Group_Count = 0;
        return 0;
    }
    for (int i = 0; i < Shape.imperfection_count; ++i) {
        Nchw_Imperfection_Table.rows[i].current_state = 1;
        Nchw_Imperfection_Table.rows[i].sign = 1;
    }
    Reset_Loadcases_And_Groups();
    Walk_Ready = true;
    return 1;
}

// The next choice of group members; false when every group ran over.
bool Advance_Groups() {
    for (Group& g : Groups) {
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

int Advance() {
    // 1. The states of the acting load cases, as a binary counter.
    Nchw_Loadcase_Item* loadcases = Nchw_Loadcase_Table.rows;
    const int digits = static_cast<int>(Digits.size());
    for (int d = 0; d < digits; ++d) {
        Nchw_Loadcase_Item& lc = loadcases[Digits[static_cast<size_t>(d)]];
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

    // 3. Imperfections take part in calculation mode 2 only.
    if (Lkom_Calc_Mode != 2) return 0;
    Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
    const int m = Shape.imperfection_count;

    // 4. The signs of the acting imperfections, as a binary counter.
    if (Lkom_Imperfection_Signs) {
        for (int i = 0; i < m; ++i) {
            if (imps[i].current_state == 2 && imps[i].sign == 1) {
                imps[i].sign = -1;
                for (int j = 0; j < i; ++j)
                    if (imps[j].current_state == 2) imps[j].sign = 1;
                Reset_Loadcases_And_Groups();
                return 1;
            }
        }
        for (int i = 0; i < m; ++i) imps[i].sign = 1;
    }

    // 5. The set of acting imperfections, as a binary counter.
    for (int i = 0; i < m; ++i) {
        if (imps[i].current_state == 1) {
            imps[i].current_state = 2;
            imps[i].sign = 1;
            for (int j = 0; j < i; ++j) imps[j].current_state = 1;
            Reset_Loadcases_And_Groups();
            return 1;
        }
    }
    return 0;
}

}  // namespace

int Lkom_Acting_Loadcases(const int** rows) {
    if (rows) *rows = Digits.data();
    return static_cast<int>(Digits.size());
}

int Lkom_Changed_Digits() { return Changed; }

double Lkom_Count_Combinations_Of_Walk(int most_choices) {
    if (!Restart()) return 0.0;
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
    if (Lkom_Calc_Mode == 2) sum *= std::pow(Lkom_Imperfection_Signs ? 3.0 : 2.0, Shape.imperfection_count);
    return sum;
}

int Lkom_Next_Combination(int restart) {
    if (restart) return Restart();
    if (!Walk_Ready) return 0;
    if (!Same_Shape(Shape, Current_Shape())) {
        Walk_Ready = false;
        Changed = -1;
        return 0;
    }
    int more = Advance();
    if (!more) {
        Walk_Ready = false;
        Changed = -1;
    }
    return more;
}
