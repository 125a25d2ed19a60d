// Test-only reference copy of the generation of load collectives as it was
// before the generation kept a compact index of its collectives: every
// candidate built as a collective and offered to the red-black tree (or the
// holder's list). The comparison tests run it beside Do_Generate_Lkoms and
// demand the same collectives in the same order. It shares the holder, the
// working state and the item tables with the library; it reports to no
// observer and never polls the keyboard.
#include "tests/nachweise/checks/lkom_generate_reference.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace lkom_reference {

namespace {

// ---- What a run gathers before its passes ------------------------------------------

struct Factors {
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

// Admission tests of a combination.
enum : unsigned {
    TEST_IMPERFECTIONS = 1,        // (a) number of acting imperfections
    TEST_GROUPS = 2,               // (b) every pane acts uniformly
    TEST_FIXED_LOADCASES = 4,      // (c) load cases always favourable / unfavourable
    TEST_FIXED_IMPERFECTIONS = 8,  // (d) imperfections never / always acting
    TEST_LEADING_ACTS = 16,        // (e) the leading action unfavourable, or no variable one
    TEST_ONLY_LEADING = 32,        // (f) no other variable action unfavourable
    TEST_LEADING_PANES = 64,       // (g) panes uniform over leading and permanent
};

struct Run_Record {
    bool in_run = false;  // the gathered data is current
    int loadcases = 0;    // rows of the tables at the gathering
    int imperfections = 0;
    std::vector<Factors> factors;        // per load case
    std::vector<int> action_of;          // per load case: action row, -1 none
    std::vector<int> permanent;          // per load case: its action has kind 1
    std::vector<int> variable_loadcases; // load cases of actions not permanent
    std::vector<int> imp_has_factors;    // per imperfection
    std::vector<double> imp_gamma;       // per imperfection: gamma_sup of its row
    std::vector<int> fixed_loadcases;    // state setting 1 or 2
    std::vector<int> fixed_imperfections;
    std::vector<int> pane_loadcases[LKOM_PANE_COUNT];
    std::vector<int> pane_imperfections[LKOM_PANE_COUNT];
    std::vector<Nchw_Lkom_Entry> scratch;

    // The pass: psi of every load case for (rule, leading value).
    bool psi_valid = false;
    int psi_rule = 0;
    int psi_leading = 0;
    std::vector<double> psi;
    // Load-case lists of the pass's leading action.
    std::vector<int> leading_loadcases;       // of the leading action
    std::vector<int> other_variable;          // of other actions not permanent
    std::vector<int> leading_pane_loadcases[LKOM_PANE_COUNT];  // leading or permanent

    int kept = 0;
    int count = 0;    // kept, or kept + 1 after a failed creation
    bool stop = false;
    bool current_set = false;
    std::int64_t millions = 0;
    int until_million = 0;
    int until_poll = 0;
};

Run_Record Run;

// No observer: the reference is compared, not shown.
const Lkom_Generation_Observer Observer = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int Action_Row_Of(const Nchw_Loadcase_Item& lc) {
    if (!lc.action_row || !Nchw_Action_Table.rows) return -1;
    const int i = lc.action_row->index;
    return i >= 0 && i < Nchw_Action_Table.count && &Nchw_Action_Table.rows[i] == lc.action_row ? i : -1;
}

int Loadcase_Count() { return Nchw_Loadcase_Table.rows ? Nchw_Loadcase_Table.count : 0; }
int Imperfection_Count() { return Nchw_Imperfection_Table.rows ? Nchw_Imperfection_Table.count : 0; }
int Action_Count() { return Nchw_Action_Table.rows ? Nchw_Action_Table.count : 0; }

// Gathers what does not change during a run. False when memory runs out.
bool Gather() {
    Run.psi_valid = false;
    const int n = Loadcase_Count();
    const int m = Imperfection_Count();
    try {
        Run.loadcases = n;
        Run.imperfections = m;
        Run.factors.assign(n, Factors{});
        Run.action_of.assign(n, -1);
        Run.permanent.assign(n, 0);
        Run.variable_loadcases.clear();
        Run.fixed_loadcases.clear();
        Run.fixed_imperfections.clear();
        for (auto& p : Run.pane_loadcases) p.clear();
        for (auto& p : Run.pane_imperfections) p.clear();
        for (int i = 0; i < n; ++i) {
            const Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
            Factors& f = Run.factors[i];
            Lkom_Get_User_Factors(i, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
            const int a = Action_Row_Of(lc);
            Run.action_of[i] = a;
            Run.permanent[i] = a >= 0 && Nchw_Action_Table.rows[a].kind == 1;
            if (!Run.permanent[i]) Run.variable_loadcases.push_back(i);
            if (lc.state_setting == 1 || lc.state_setting == 2) Run.fixed_loadcases.push_back(i);
            if (lc.pane >= 1 && lc.pane <= LKOM_PANE_COUNT) Run.pane_loadcases[lc.pane - 1].push_back(i);
        }
        Run.imp_has_factors.assign(m, 0);
        Run.imp_gamma.assign(m, 0.0);
        for (int k = 0; k < m; ++k) {
            const Nchw_Imperfection_Item& imp = Nchw_Imperfection_Table.rows[k];
            if (Lkom_Imperfection_Rows && k < Lkom_Get_Loaded_Rule().imperfection_row_count &&
                Lkom_Imperfection_Rows[k].has_factors) {
                Run.imp_has_factors[k] = 1;
                Run.imp_gamma[k] = Lkom_Imperfection_Rows[k].gamma_sup;
            }
            if (imp.state_setting == 1 || imp.state_setting == 2) Run.fixed_imperfections.push_back(k);
            if (imp.pane >= 1 && imp.pane <= LKOM_PANE_COUNT)
                Run.pane_imperfections[imp.pane - 1].push_back(k);
        }
        Run.scratch.resize(static_cast<size_t>(n) + static_cast<size_t>(m));
        Run.psi.resize(n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The combination factor of every load case for the rule and leading value:
// DIN 1055-100 and Eurocode psi_dom for the load cases of the leading
// action, psi_sub for the others; DIN 18800 psi_dom throughout in a pass
// per action, psi_sub in the main combinations; the characteristic rule 1.
void Choose_Psi(int leading) {
    if (Run.psi_valid && Run.psi_rule == Lkom_Rule_Index && Run.psi_leading == leading) return;
    for (int i = 0; i < Run.loadcases; ++i) {
        const Factors& f = Run.factors[i];
        double psi;
        if (Lkom_Rule_Index == 3)
            psi = 1.0;
        else if (Lkom_Rule_Index == 2)
            psi = leading != 0 ? f.psi_dom : f.psi_sub;
        else
            psi = Run.action_of[i] == leading ? f.psi_dom : f.psi_sub;
        Run.psi[i] = psi;
    }
    Run.psi_valid = true;
    Run.psi_rule = Lkom_Rule_Index;
    Run.psi_leading = leading;
}

// The load-case lists of a pass with the leading action a (-1 none).
bool Set_Leading_Action(int a) {
    try {
        Run.leading_loadcases.clear();
        Run.other_variable.clear();
        for (auto& p : Run.leading_pane_loadcases) p.clear();
        for (int i = 0; i < Run.loadcases; ++i) {
            const bool leading = a >= 0 && Run.action_of[i] == a;
            if (leading) Run.leading_loadcases.push_back(i);
            if (!leading && !Run.permanent[i]) Run.other_variable.push_back(i);
            const int pane = Nchw_Loadcase_Table.rows[i].pane;
            if ((leading || Run.permanent[i]) && pane >= 1 && pane <= LKOM_PANE_COUNT)
                Run.leading_pane_loadcases[pane - 1].push_back(i);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// ---- Admission tests ---------------------------------------------------------------

// One state over the load cases that act (state above 0) and, in
// calculation mode 2, the imperfections (state 1 or 2) of a pane.
bool Pane_Uniform(const std::vector<int>& loadcases, const std::vector<int>& imperfections) {
    int state = 0;
    for (int i : loadcases) {
        const int s = Nchw_Loadcase_Table.rows[i].current_state;
        if (s <= 0) continue;
        if (state == 0)
            state = s;
        else if (s != state)
            return false;
    }
    if (Lkom_Calc_Mode != 2) return true;
    for (int k : imperfections) {
        const int s = Nchw_Imperfection_Table.rows[k].current_state;
        if (s != 1 && s != 2) continue;
        if (state == 0)
            state = s;
        else if (s != state)
            return false;
    }
    return true;
}

bool Groups_Uniform() {
    for (int p = 0; p < LKOM_PANE_COUNT; ++p)
        if (!Pane_Uniform(Run.pane_loadcases[p], Run.pane_imperfections[p])) return false;
    return true;
}

bool Admitted(unsigned tests) {
    const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
    if ((tests & TEST_IMPERFECTIONS) && Lkom_Calc_Mode == 2 && Run.imperfections > 0) {
        int acting = 0;
        for (int k = 0; k < Run.imperfections; ++k)
            if (imps[k].current_state == 2 && Run.imp_has_factors[k]) ++acting;
        if (acting == 0 && !Lkom_Allow_No_Imperfection) return false;
        if (acting > 1 && !Lkom_Allow_Several_Imperfections) return false;
    }
    if ((tests & TEST_GROUPS) && !Groups_Uniform()) return false;
    if (tests & TEST_FIXED_LOADCASES) {
        for (int i : Run.fixed_loadcases) {
            const int s = lcs[i].current_state;
            if (s > 0 && s != lcs[i].state_setting) return false;
        }
    }
    // Imperfections stay out of every combination unless the calculation
    // takes them (mode 2); their fixed settings are then no condition.
    if ((tests & TEST_FIXED_IMPERFECTIONS) && Lkom_Calc_Mode == 2) {
        for (int k : Run.fixed_imperfections)
            if (imps[k].current_state != imps[k].state_setting) return false;
    }
    // The permanent actions alone (every other load case favourable) form
    // combinations of their own, each permanent action unfavourable or
    // favourable; where the variable actions relieve, one of them governs.
    if ((tests & TEST_LEADING_ACTS) && Lkom_Leading_Unfavourable) {
        bool acts = false;
        for (int i : Run.leading_loadcases)
            if (lcs[i].current_state == 2) {
                acts = true;
                break;
            }
        if (!acts) {
            for (int i : Run.variable_loadcases)
                if (lcs[i].current_state == 2) return false;
        }
    }
    if (tests & TEST_ONLY_LEADING) {
        for (int i : Run.other_variable)
            if (lcs[i].current_state == 2) return false;
    }
    if (tests & TEST_LEADING_PANES) {
        for (int p = 0; p < LKOM_PANE_COUNT; ++p)
            if (!Pane_Uniform(Run.leading_pane_loadcases[p], Run.pane_imperfections[p])) return false;
    }
    return true;
}

// ---- The passes --------------------------------------------------------------------

void Begin_Passes() {
    ::Lkom_Reset_Generated_Holder();
    Nchw_Current_Lkom = nullptr;
    Run.kept = 0;
    Run.count = 0;
    Run.stop = false;
    Run.current_set = false;
    Run.millions = 0;
    Run.until_million = 1000000;
    Run.until_poll = LKOM_POLL_INTERVAL;
    Run.in_run = Gather();
    // Without memory for the run's lists nothing can be examined.
    if (!Run.in_run) Run.stop = true;
}

void End_Passes() {
    Nchw_Current_Lkom = nullptr;
    N_GENERATED_LKOMS_EXIST = Run.count;
    Run.in_run = false;
    Run.psi_valid = false;
}

// Counts the combination; after every full million tells the observer, and
// polls for a cancel every LKOM_POLL_INTERVAL combinations. False when the
// run ends here.
bool Count_And_Poll() {
    ++Lkom_Generation_Results_Data.combinations_examined;
    if (--Run.until_million == 0) {
        Run.until_million = 1000000;
        ++Run.millions;
        if (Observer.millions) Observer.millions(Observer.context, Run.millions, Run.kept);
        if (Run.millions > 2000000000) return false;
    }
    if (--Run.until_poll == 0) {
        Run.until_poll = LKOM_POLL_INTERVAL;
        if (Observer.cancel && Observer.cancel(Observer.context, Lkom_Generation_Results_Data.combinations_examined))
            return false;
    }
    return true;
}

// One walk of the enumerator with the given tests. leading_action is the
// action row whose load cases the tests (e) to (g) look at, leading the
// value the candidates carry.
void Run_Pass(unsigned tests, int leading_action, int leading, bool count) {
    if (Run.stop) return;
    if (!Set_Leading_Action(leading_action)) {
        Run.stop = true;
        return;
    }
    Choose_Psi(leading);
    if (!Lkom_Next_Combination(1)) return;
    do {
        if (count && !Count_And_Poll()) {
            Run.stop = true;
            return;
        }
        if (!Admitted(tests)) continue;
        Nchw_Lkom* candidate = Lkom_Build_Candidate(Run.kept + 1, leading);
        if (!candidate) {
            Run.count = Run.kept + 1;
            Run.stop = true;
            return;
        }
        if (!Run.current_set) {
            Nchw_Current_Lkom = candidate;
            Run.current_set = true;
        }
        if (Lkom_Insert_Candidate()) {
            Run.count = ++Run.kept;
            if (Run.kept > Lkom_Max_Collectives) {
                Run.stop = true;
                return;
            }
        }
    } while (Lkom_Next_Combination(0));
}

void Generate_Characteristic() {
    Begin_Passes();
    Run_Pass(TEST_IMPERFECTIONS | TEST_GROUPS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS, -1,
             0, false);
    End_Passes();
}

void Generate_Din18800() {
    Begin_Passes();
    if (Lkom_Main_Combinations)
        Run_Pass(TEST_IMPERFECTIONS | TEST_GROUPS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS,
                 -1, 0, false);
    for (int a = 0; a < Action_Count() && !Run.stop; ++a) {
        if (!Nchw_Action_Table.rows[a].selected) continue;
        Run_Pass(TEST_IMPERFECTIONS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS |
                     TEST_ONLY_LEADING | TEST_LEADING_PANES,
                 a, 1, false);
    }
    End_Passes();
}

// "LK %d (auto)" filled with blanks to 30 characters (written by hand: a
// run names up to millions of candidates).
void Fill_Name(Nchw_Lkom* lkom, int number) {
    char digits[12];
    int n = 0;
    unsigned v = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (number < 0) digits[n++] = '-';
    char* p = lkom->name;
    *p++ = 'L';
    *p++ = 'K';
    *p++ = ' ';
    while (n) *p++ = digits[--n];
    std::memcpy(p, " (auto)", 7);
    p += 7;
    while (p < lkom->name + 30) *p++ = ' ';
    lkom->name[30] = '\0';
}

// The entries of the current combination into the scratch array; returns
// their number.
int Fill_Entries() {
    Nchw_Lkom_Entry* out = Run.scratch.data();
    int n = 0;
    const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    for (int i = 0; i < Run.loadcases; ++i) {
        const int s = lcs[i].current_state;
        if (s != 1 && s != 2) continue;
        const double gamma = s == 2 ? Run.factors[i].gamma_sup : Run.factors[i].gamma_inf;
        const double psi = Run.psi[i];
        const double total = psi * gamma;
        if (total == 0.0) continue;
        out[n++] = {lcs[i].number, 0, psi, gamma, total};
    }
    if (Lkom_Calc_Mode == 2) {
        const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
        for (int k = 0; k < Run.imperfections; ++k) {
            if (imps[k].current_state != 2 || !Run.imp_has_factors[k]) continue;
            const double gamma = imps[k].sign * Run.imp_gamma[k];
            out[n++] = {-imps[k].number, 0, 1.0, gamma, gamma};
        }
    }
    return n;
}

}  // namespace

// ---- Candidates --------------------------------------------------------------------

Nchw_Lkom* Lkom_Build_Candidate(int number, int leading) {
    const bool outside = !Run.in_run;
    if (outside && !Gather()) return nullptr;
    Choose_Psi(leading);
    Nchw_Lkom* lkom = Nchw_Create_Lkom(&Lkom_Generated_Holder);
    if (!lkom) return nullptr;
    ++Lkom_Generated_Holder.lkom_count;
    Fill_Name(lkom, number);
    lkom->number = number;
    const Nchw_Check_Type* type = Lkom_Generated_Holder.type;
    static const int rule_bits[4] = {1, 2, 4, 8};
    lkom->rule[0] = Lkom_Rule_Index >= 0 && Lkom_Rule_Index < 4 ? rule_bits[Lkom_Rule_Index] : 1;
    lkom->rule[1] = type ? type->default_rule : 0;
    lkom->leading[0] = leading;
    lkom->leading[1] = 0;
    lkom->check_kind[0] = Lkom_Check_Kind ? 2 * Lkom_Check_Kind : 1;
    lkom->check_kind[1] = type ? type->default_check_kind : 0;
    lkom->combination_kind[0] = Lkom_Combination_Kind ? 2 * Lkom_Combination_Kind : 1;
    lkom->combination_kind[1] = type ? type->default_combination_kind : 0;
    lkom->gamma_set[0] = Lkom_Combination_Kind;
    lkom->gamma_set[1] = 0;

    const int n = Fill_Entries();
    if (n > 0) {
        auto* entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(n, sizeof(Nchw_Lkom_Entry)));
        if (!entries) {
            Nchw_Free_Lkom(lkom);
            Nchw_Show_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
            return nullptr;
        }
        std::memcpy(entries, Run.scratch.data(), sizeof(Nchw_Lkom_Entry) * n);
        lkom->entries = entries;
        lkom->entry_count = n;
    }
    if (outside) Run.psi_valid = false;
    return lkom;
}

int Lkom_Insert_Candidate() {
    Nchw_Lkom* candidate = Lkom_Generated_Holder.lkom_tail;
    if (!candidate) return 0;
    if (candidate->entry_count <= 0 || !candidate->entries) {
        Nchw_Free_Lkom(candidate);
        return 0;
    }
    if (Lkom_Tree_In_Use && LKOM_RBTree) {
        const int r = RBTreeInsert(LKOM_RBTree, candidate);
        if (r == LKOM_TREE_REJECTED) {
            Nchw_Free_Lkom(candidate);
            return 0;
        }
        // A collective that found no node would not be seen by the tree's
        // search: later candidates are compared with the whole list.
        if (r == LKOM_TREE_UNINDEXED) Lkom_Tree_In_Use = 0;
        if (Observer.kept) Observer.kept(Observer.context, LKOM_RBTree->n_nodes, Lkom_Max_Collectives);
        return 1;
    }
    Lkom_Tree_In_Use = 0;
    int earlier = 0;
    for (Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l && l != candidate; l = l->next, ++earlier) {
        if (l->entry_count == candidate->entry_count && Lkom_Compare_Collectives(l, candidate) == 0) {
            Nchw_Free_Lkom(candidate);
            return 0;
        }
    }
    if (Observer.kept) Observer.kept(Observer.context, earlier, Lkom_Max_Collectives);
    return 1;
}

int Lkom_Check_Group_Consistency() {
    if (!Run.in_run && !Gather()) return 0;
    return Groups_Uniform() ? 1 : 0;
}

// ---- Generation --------------------------------------------------------------------

void Lkom_Generate_Per_Leading_Action() {
    Begin_Passes();
    std::vector<int> leaders;
    try {
        for (int a = 0; a < Action_Count(); ++a) {
            const Nchw_Action_Item& action = Nchw_Action_Table.rows[a];
            if (action.kind != 1 && action.selected) leaders.push_back(a);
        }
        if (leaders.empty())
            for (int a = 0; a < Action_Count(); ++a) leaders.push_back(a);
    } catch (const std::bad_alloc&) {
        Run.stop = true;
    }
    const unsigned tests = TEST_IMPERFECTIONS | TEST_GROUPS | TEST_FIXED_LOADCASES |
                           TEST_FIXED_IMPERFECTIONS | TEST_LEADING_ACTS;
    for (int a : leaders) {
        if (Run.stop) break;
        Run_Pass(tests, a, a, true);
    }
    End_Passes();
}

void Do_Generate_Lkoms() {
    const int allow_no_imperfection = Lkom_Allow_No_Imperfection;
    Lkom_Tree_In_Use = 1;
    if (LKOM_RBTree) Lkom_Free_Tree(LKOM_RBTree);
    LKOM_RBTree = Lkom_Create_Tree();
    if (!LKOM_RBTree) Lkom_Tree_In_Use = 0;
    if (Imperfection_Count() == 0) Lkom_Allow_No_Imperfection = 1;
    Lkom_Generation_Results_Data.combinations_examined = 0;
    if (Observer.begin) Observer.begin(Observer.context);

    if (!Nchw_Check_List.head) {
        // No check to generate for: nothing is examined.
        ::Lkom_Reset_Generated_Holder();
        N_GENERATED_LKOMS_EXIST = 0;
    } else if (Lkom_Rule_Index == 2) {
        Generate_Din18800();
    } else if (Lkom_Rule_Index == 3) {
        Generate_Characteristic();
    } else {
        Lkom_Generate_Per_Leading_Action();
    }

    Lkom_Allow_No_Imperfection = allow_no_imperfection;
    for (int a = 0; a < Action_Count(); ++a) Nchw_Action_Table.rows[a].selected = 1;
    if (Observer.end) Observer.end(Observer.context);
    if (LKOM_RBTree) {
        if (LKOM_RBTree->n_nodes != N_GENERATED_LKOMS_EXIST)
            std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]",
                        LKOM_RBTree->n_nodes, N_GENERATED_LKOMS_EXIST);
        Lkom_Free_Tree(LKOM_RBTree);
        LKOM_RBTree = nullptr;
    }
}

void Lkom_Generate_Keeping_Leading_Flags() {
    std::vector<int> saved;
    try {
        saved.resize(Action_Count());
    } catch (const std::bad_alloc&) {
        saved.clear();
    }
    for (size_t a = 0; a < saved.size(); ++a) saved[a] = Nchw_Action_Table.rows[a].selected;
    Do_Generate_Lkoms();
    const size_t n = saved.size() < static_cast<size_t>(Action_Count()) ? saved.size()
                                                                         : static_cast<size_t>(Action_Count());
    for (size_t a = 0; a < n; ++a) Nchw_Action_Table.rows[a].selected = saved[a];
}

}  // namespace lkom_reference
