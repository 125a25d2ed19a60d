// Generation of load collectives from the loaded generation rule: the
// passes per combination rule, the admission tests of a combination, the
// candidate collective with its factors, the duplicate test through the
// compact index of kept collectives (or the red-black tree, or the holder's
// list), the holder of generated
// collectives, and the screen observer that shows the progress and reads
// Esc.
//
// A run reads the item tables and the working state only; everything a
// combination needs that does not change during the run (factors of the
// load cases, their actions, the members of the grouping panes, the fixed
// load cases and imperfections) is gathered once before the first pass, and
// the combination factor of every load case once per pass.
//
// The steps taken for every combination walked (Note_Changed,
// Combination_Units, Insert_Key, Store_Combination, Settle) are always
// inlined:
// a call each costs as much as their work.
//
// Each pass tells the walk what it may pass over (Pass_Skips): combinations
// a test refuses whatever else acts, and combinations whose collective an
// earlier combination of the pass gives and which that one is admitted
// with. The walk then produces about as many combinations as there are
// collectives to keep, and the index is asked about candidates that can be
// new; the combinations passed over are still counted, polled and shown, so
// the list, its order and the count examined are those of the whole walk.
#include "nachweise/checks/lkom_generate.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/lkom_index.h"
#include "nachweise/checks/lkom_store.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "support/busy.h"

static Lkom_Progress_Place Lkom_Progress_Place_Data;
int& Lkom_Progress_X = Lkom_Progress_Place_Data.progress_x;
int& Lkom_Progress_Y = Lkom_Progress_Place_Data.progress_y;

namespace {

int List_Count(const Nchw_Lkom* l) {
    int n = 0;
    for (; l; l = l->next) ++n;
    return n;
}

// ---- The screen observer -------------------------------------------------------------

using Clock = std::chrono::steady_clock;

struct Screen_Record {
    int progress;     // 1: bar and text
    int slot;         // progress bar, -1 none
    int x, y;         // where the bar stands
    int text_shown;   // 1 while a text stands above the bar
    char text[160];
    int kept;                 // collectives kept so far
    Clock::time_point start;  // of the run
    Clock::time_point drawn;  // last progress text against the total
};

Screen_Record Screen_Plain = {0, -1, 0, 0, 0, {}, 0, {}, {}};
Screen_Record Screen_Progress = {1, -1, 0, 0, 0, {}, 0, {}, {}};

// Runs that examined fewer combinations tell too little of the speed.
constexpr double RATE_SAMPLE = 100000.0;
double& Rate = Lkom_Generation_Results_Data.combination_rate;

void Draw_Progress_Text(Screen_Record* s, int colour) {
    Pop_RFont(FONT_SMALL);
    pxFgc(colour);
    pxText(s->x, s->y - 4, s->text, -1);
    Push_RFont();
}

void Screen_Begin(void* context) {
    auto* s = static_cast<Screen_Record*>(context);
    setMouseCursor(6);
    pxFlsh();
    s->slot = -1;
    s->text_shown = 0;
    s->kept = 0;
    s->start = s->drawn = Clock::now();
    if (!s->progress) return;
    const Lkom_Progress_Place& place = Lkom_Progress_Place_Data;
    if (place.progress_x > 0) {
        s->x = place.progress_x;
        s->y = place.progress_y;
        s->slot = Progress_Open(s->x, s->y, 477, 0);
    } else {
        s->x = NPIXEL_X / 2 - 100;
        s->y = NPIXEL_Y / 2 - 4;
        s->slot = Progress_Open(s->x, s->y, 200, 1);
    }
}

void Screen_Kept(void* context, int kept, int maximum) {
    auto* s = static_cast<Screen_Record*>(context);
    s->kept = kept;
    if (s->slot < 0 || Lkom_Progress_Place_Data.progress_total > 0) return;
    Progress_Set(s->slot, maximum > 0 ? static_cast<double>(kept) / maximum : 1.0);
}

void Screen_Millions(void* context, std::int64_t millions, int kept) {
    auto* s = static_cast<Screen_Record*>(context);
    if (!s->progress || Lkom_Progress_Place_Data.progress_total > 0) return;
    if (s->text_shown) Draw_Progress_Text(s, GetRWBColor(-1));
    std::snprintf(s->text, sizeof s->text,
                  "%lld Millionen Fälle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]"_cp,
                  static_cast<long long>(millions), kept);
    Draw_Progress_Text(s, BLACK_CI);
    s->text_shown = 1;
    pxFlsh();
}

// The combinations examined out of the total and the time left.
void Show_Against_Total(Screen_Record* s, std::int64_t examined) {
    const Clock::time_point now = Clock::now();
    if (now - s->drawn < std::chrono::milliseconds(200)) return;
    s->drawn = now;
    const double elapsed = std::chrono::duration<double>(now - s->start).count();
    const double done = static_cast<double>(examined);
    const double total = std::max(Lkom_Progress_Place_Data.progress_total, done);
    const double left = done > 0 ? elapsed * (total - done) / done : -1.0;
    if (s->text_shown) Draw_Progress_Text(s, GetRWBColor(-1));
    Lkom_Progress_Text(s->text, sizeof s->text, done, total, left, s->kept);
    Draw_Progress_Text(s, BLACK_CI);
    s->text_shown = 1;
    if (s->slot >= 0) Progress_Set(s->slot, total > 0 ? done / total : 1.0);
    pxFlsh();
}

int Screen_Cancel(void* context, std::int64_t examined) {
    auto* s = static_cast<Screen_Record*>(context);
    if (s->progress && Lkom_Progress_Place_Data.progress_total > 0) Show_Against_Total(s, examined);
    if (hitkey() < 0) return 0;
    return getkey() == RWB_KEY_ESC;
}

void Screen_End(void* context) {
    auto* s = static_cast<Screen_Record*>(context);
    if (s->text_shown) {
        Draw_Progress_Text(s, GetRWBColor(-1));
        s->text_shown = 0;
        pxFlsh();
    }
    if (s->slot >= 0) Progress_Close(s->slot);
    s->slot = -1;
    setMouseCursor(0);
}

const Lkom_Generation_Observer Observer_Plain = {&Screen_Plain,   Screen_Begin,  Screen_Kept,
                                                 Screen_Millions, Screen_Cancel, Screen_End};
const Lkom_Generation_Observer Observer_Progress = {&Screen_Progress, Screen_Begin,  Screen_Kept,
                                                    Screen_Millions,  Screen_Cancel, Screen_End};

Lkom_Generation_Observer Observer = Observer_Plain;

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

// What test (a) of a pass reads, handed to the walk with its skips: the
// loaded rule's switches and the walk's calculation mode.
struct Pattern_Inputs {
    const Lkom_Loaded_Rule* rule;
    const Lkom_Walk_Inputs* walk;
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
    std::vector<int> panes;              // panes with members (the others are uniform)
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
    std::vector<int> leading_panes;           // panes with such members or imperfections

    // The compact index (lkom_index.h): each entry of a collective as one
    // unit (group of its number << 4 | code of its total). Two entries are
    // equal under the order of collectives exactly when their units are:
    // the possible totals of every number fall into classes of totals within
    // 0.001 of each other and further apart from every other class.
    bool exact = false;                    // the codes are exact for this run
    bool indexed = false;                  // the run uses the compact index
    int indexed_count = -1;                // collectives indexed at the end, -1 none
    std::vector<int> lc_group;             // per load case: group of its number
    std::vector<int> imp_group;            // per imperfection: group of minus its number
    std::vector<std::vector<double>> group_values;  // per group: one total per class
    // The pass: per load case three choices by its state (switched off,
    // favourable, unfavourable): the unit (NO_UNIT: no entry), its code and
    // its share of the hash (0 without an entry).
    struct Choice {
        std::uint64_t hash;
        std::uint16_t unit;
        std::uint16_t code;
    };
    std::vector<Choice> choices;
    std::vector<std::uint16_t> unit_plus, unit_minus;  // per imperfection with factors
    // The current combination's sequence (Combination_Units).
    std::vector<std::uint16_t> seq_units, seq_codes;
    std::vector<int> seq_from;
    std::vector<std::uint64_t> seq_hash;
    int seq_first = 1;
    bool seq_valid = false;                // false: rebuilt from all states
    // The digits changed since the sequence was last made: the largest
    // Lkom_Changed_Digits of the combinations walked since (Note_Changed),
    // -1 when any of them changed more than states.
    int seq_changed = -1;
    // The hash of a sequence of units is the sum of a mixed value of each
    // unit (Unit_Hash); per load case of the pass and per imperfection the
    // value of its unit in either state, 0 where it makes no entry.
    std::vector<std::uint64_t> hash_plus, hash_minus;
    std::uint64_t key_hash = 0;
    // Exact keys (lkom_index.h) in place of the hash, where every entry
    // number belongs to one row (load case or imperfection) alone: a
    // sequence is then the row's class (or no entry) per row, in table
    // order, and its key that mixed-radix number, a digit (0 no entry, class
    // + 1) per row, the first rows (which the walk changes fastest) in the
    // low part. Per group: the key of digit 1 (group_key * digit is a
    // unit's share of the key).
    bool keyed = false;
    std::vector<std::uint64_t> group_key;
    // A keyed run with one pass per leading action may split its keys
    // (Split_Pass_Keys): a collective with one of the pass's own load
    // cases unfavourable whose total that load case has in no other way
    // (own_rows) can equal no collective of another pass, nor one of its own
    // pass without such a load case unfavourable; its key goes to the keys
    // of the pass, which each pass empties, and every other key to the
    // run's keys.
    bool split = false;
    std::vector<int> own_rows;

    // The compact store (lkom_store.h) in place of collective records: each
    // entry as a code i * 6 + psi choice * 2 + (0 gamma_sup, 1 gamma_inf)
    // for load case i, n * 6 + 2 k + (0 plus, 1 minus) for imperfection k;
    // Held.values decodes them.
    bool compact = false;                  // the run keeps its collectives in the store
    std::vector<std::uint8_t> psi_choice;  // the pass: per load case 0 psi_dom, 1 psi_sub, 2 one
    std::vector<std::uint16_t> unit_of_code;  // per code: its unit (NO_UNIT: no entry)
    int key_count = 0;                     // units of the current combination

    // A compact run settles the index's searches in batches: the admitted
    // combinations wait with their units, codes and hash until BATCH of
    // them are there (their table slots are fetched meanwhile), a callback
    // of the observer is due, or the pass ends; they are then settled in
    // the order examined, so the result is that of one by one. A keyed run
    // settles each at once.
    struct Pending {
        std::uint64_t hash;
        std::int64_t examined;  // the results' combinations examined after it was counted
        int count;              // units
    };
    static constexpr int BATCH = 16;
    Pending pending[BATCH] = {};
    int pending_count = 0;
    int width = 1;                         // room per combination: load cases + imperfections
    std::vector<std::uint16_t> batch_units, batch_codes;
    int pass_leading = 0;                  // the leading value the pass's collectives carry

    // What the walk of the pass passes over (lkom_enumerator.h).
    std::vector<unsigned char> skip_loadcases, skip_imperfections;
    std::int64_t walk_position = -1;       // of the last combination counted
    bool reserved = false;                 // the index has its room for the run

    int kept = 0;
    int count = 0;    // kept, or kept + 1 after a failed creation
    bool stop = false;
    bool current_set = false;
    std::int64_t millions = 0;
    int until_million = 0;
    int until_poll = 0;
    int maximum = 0;  // the limit of the run: it ends when it has kept more
    Pattern_Inputs pattern_inputs = {nullptr, nullptr};  // the context of the pass's test (a)
};

Run_Record Run;

// What the compact collectives of the last run need to become records: the
// entry of every code and the settings every collective of the run carries.
struct Held_Record {
    std::vector<Nchw_Lkom_Entry> values;
    Nchw_Lkom pattern{};
};

Held_Record Held;

int Action_Row_Of(const Nchw_Loadcase_Item& lc) {
    if (!lc.action_row || !Nchw_Action_Table.rows) return -1;
    const int i = lc.action_row->index;
    return i >= 0 && i < Nchw_Action_Table.count && &Nchw_Action_Table.rows[i] == lc.action_row ? i : -1;
}

int Action_Count() { return Nchw_Action_Table.rows ? Nchw_Action_Table.count : 0; }

// Totals closer than this are the same factor (as in the order of
// collectives, TreeCompare.cpp).
constexpr double TOTAL_TOLERANCE = 0.001 + 1e-12;
constexpr std::uint16_t NO_UNIT = 0xFFFF;
constexpr int MAX_GROUPS = 4095;  // 12 bits of a unit
constexpr int MAX_CLASSES = 15;   // 4 bits, 15 itself never used

// A unit's share of the hash of a sequence.
std::uint64_t Unit_Hash(std::uint16_t unit) {
    std::uint64_t h = (static_cast<std::uint64_t>(unit) + 1) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ h >> 29;
}

bool Same_Total(double a, double b) {
    const double d = a - b;
    return !(d < -TOTAL_TOLERANCE) && !(d > TOTAL_TOLERANCE);
}

// Code of a total among the classes of its group; -1 when it is in none.
int Class_Of(int group, double total) {
    const std::vector<double>& values = Run.group_values[static_cast<size_t>(group)];
    for (size_t c = 0; c < values.size(); ++c)
        if (Same_Total(values[c], total)) return static_cast<int>(c);
    return -1;
}

// Puts a possible total into the classes of its group: false when the
// classes would not be exact (the total is near some members of a class but
// not all, or near two classes), when it is not finite, or when there would
// be too many classes. A total 0 makes no entry of a load case; an
// imperfection's entry is made whatever its total (`keep_zero`).
bool Add_Total(std::vector<std::vector<double>>& classes, double total, bool keep_zero) {
    if (total == 0.0 && !keep_zero) return true;
    if (!std::isfinite(total)) return false;
    int found = -1;
    for (size_t c = 0; c < classes.size(); ++c) {
        int near = 0;
        for (double v : classes[c]) near += Same_Total(v, total) ? 1 : 0;
        if (near == 0) continue;
        if (near != static_cast<int>(classes[c].size()) || found >= 0) return false;
        found = static_cast<int>(c);
    }
    if (found >= 0) {
        classes[static_cast<size_t>(found)].push_back(total);
        return true;
    }
    if (static_cast<int>(classes.size()) >= MAX_CLASSES) return false;
    classes.push_back({total});
    return true;
}

// The groups of the entry numbers and the classes of their possible totals:
// a load case's total is psi_dom, psi_sub or 1.0 times gamma_sup or
// gamma_inf; an imperfection's plus or minus its gamma. False when the units
// cannot be exact: the run then indexes with the tree.
bool Make_Classes() {
    const int n = Run.loadcases;
    const int m = Run.imperfections;
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(n + m));
    for (int i = 0; i < n; ++i) numbers.push_back(Nchw_Loadcase_Table.rows[i].number);
    for (int k = 0; k < m; ++k) numbers.push_back(-Nchw_Imperfection_Table.rows[k].number);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (static_cast<int>(sorted.size()) > MAX_GROUPS) return false;
    auto group_of = [&sorted](int number) {
        return static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), number) - sorted.begin());
    };
    Run.lc_group.assign(static_cast<size_t>(n), 0);
    Run.imp_group.assign(static_cast<size_t>(m), 0);
    std::vector<std::vector<std::vector<double>>> members(sorted.size());
    for (int i = 0; i < n; ++i) {
        const int g = group_of(numbers[static_cast<size_t>(i)]);
        Run.lc_group[static_cast<size_t>(i)] = g;
        const Factors& f = Run.factors[static_cast<size_t>(i)];
        for (double psi : {f.psi_dom, f.psi_sub, 1.0})
            for (double gamma : {f.gamma_sup, f.gamma_inf})
                if (!Add_Total(members[static_cast<size_t>(g)], psi * gamma, false)) return false;
    }
    for (int k = 0; k < m; ++k) {
        const int g = group_of(numbers[static_cast<size_t>(n + k)]);
        Run.imp_group[static_cast<size_t>(k)] = g;
        if (!Run.imp_has_factors[static_cast<size_t>(k)]) continue;
        const double gamma = Run.imp_gamma[static_cast<size_t>(k)];
        // The enumerator gives every imperfection the sign +1 or -1.
        for (double total : {gamma, -gamma})
            if (!Add_Total(members[static_cast<size_t>(g)], total, true)) return false;
    }
    Run.group_values.assign(sorted.size(), {});
    for (size_t g = 0; g < sorted.size(); ++g)
        for (const auto& c : members[g]) Run.group_values[g].push_back(c.front());
    Run.unit_plus.assign(static_cast<size_t>(m), NO_UNIT);
    Run.unit_minus.assign(static_cast<size_t>(m), NO_UNIT);
    Run.hash_plus.assign(static_cast<size_t>(m), 0);
    Run.hash_minus.assign(static_cast<size_t>(m), 0);
    for (int k = 0; k < m; ++k) {
        if (!Run.imp_has_factors[static_cast<size_t>(k)]) continue;
        const int g = Run.imp_group[static_cast<size_t>(k)];
        const double gamma = Run.imp_gamma[static_cast<size_t>(k)];
        const int plus = Class_Of(g, gamma), minus = Class_Of(g, -gamma);
        if (plus < 0 || minus < 0) return false;
        Run.unit_plus[static_cast<size_t>(k)] = static_cast<std::uint16_t>(g << 4 | plus);
        Run.unit_minus[static_cast<size_t>(k)] = static_cast<std::uint16_t>(g << 4 | minus);
        Run.hash_plus[static_cast<size_t>(k)] = Unit_Hash(Run.unit_plus[static_cast<size_t>(k)]);
        Run.hash_minus[static_cast<size_t>(k)] = Unit_Hash(Run.unit_minus[static_cast<size_t>(k)]);
    }
    return true;
}

// A unit's share of the key of a sequence (keyed runs).
std::uint64_t Unit_Key(std::uint16_t unit) {
    return static_cast<std::uint64_t>((unit & 15) + 1) * Run.group_key[static_cast<size_t>(unit >> 4)];
}

// A unit's share of the sequence's hash: its key in a keyed run.
std::uint64_t Unit_Share(std::uint16_t unit) { return Run.keyed ? Unit_Key(unit) : Unit_Hash(unit); }

// The digits of exact keys (after Make_Classes): false when some number
// belongs to more than one row or the keys would not fit (the low part
// below LKOM_INDEX_LOW_MOST, the high part 48 bits); the run then hashes.
bool Make_Keys() {
    const int n = Run.loadcases;
    const int m = Run.imperfections;
    const size_t groups = Run.group_values.size();
    if (groups != static_cast<size_t>(n) + static_cast<size_t>(m)) return false;
    Run.group_key.assign(groups, 0);
    std::uint64_t low = 1;   // product of the radices in the low part
    std::uint64_t high = 1;  // and in the high part
    bool in_low = true;
    for (int r = 0; r < n + m; ++r) {
        const int g = r < n ? Run.lc_group[static_cast<size_t>(r)] : Run.imp_group[static_cast<size_t>(r - n)];
        const std::uint64_t radix = Run.group_values[static_cast<size_t>(g)].size() + 1;
        if (in_low && low * radix <= LKOM_INDEX_LOW_MOST) {
            Run.group_key[static_cast<size_t>(g)] = low;
            low *= radix;
            continue;
        }
        in_low = false;
        if (high > (std::uint64_t{1} << 48) / radix) return false;
        Run.group_key[static_cast<size_t>(g)] = high << 16;
        high *= radix;
    }
    for (int k = 0; k < m; ++k) {
        if (Run.unit_plus[static_cast<size_t>(k)] == NO_UNIT) continue;
        Run.hash_plus[static_cast<size_t>(k)] = Unit_Key(Run.unit_plus[static_cast<size_t>(k)]);
        Run.hash_minus[static_cast<size_t>(k)] = Unit_Key(Run.unit_minus[static_cast<size_t>(k)]);
    }
    return true;
}

// The units of every load case for the pass's combination factors.
void Make_Pass_Units() {
    const int n = Run.loadcases;
    Run.choices.assign(3 * static_cast<size_t>(n), Run_Record::Choice{0, NO_UNIT, 0});
    for (int i = 0; i < n; ++i) {
        Run_Record::Choice* c = &Run.choices[3 * static_cast<size_t>(i)];
        if (Run.compact) {
            const int base = 6 * i + 2 * Run.psi_choice[static_cast<size_t>(i)];
            c[1].code = static_cast<std::uint16_t>(base + 1);
            c[2].code = static_cast<std::uint16_t>(base);
        }
        if (!Run.exact) continue;
        const Factors& f = Run.factors[static_cast<size_t>(i)];
        const double psi = Run.psi[static_cast<size_t>(i)];
        const int g = Run.lc_group[static_cast<size_t>(i)];
        const double sup = psi * f.gamma_sup, inf = psi * f.gamma_inf;
        if (sup != 0.0) {
            c[2].unit = static_cast<std::uint16_t>(g << 4 | Class_Of(g, sup));
            c[2].hash = Unit_Share(c[2].unit);
        }
        if (inf != 0.0) {
            c[1].unit = static_cast<std::uint16_t>(g << 4 | Class_Of(g, inf));
            c[1].hash = Unit_Share(c[1].unit);
        }
    }
}

// The units and codes of the current combination, in the order of the
// entries a candidate would get, kept up to date from the states the
// enumerator changed: the sequence stands at the end of its buffers
// (Run.seq_units, Run.seq_codes, width + 1 each; position 0 takes the
// writes of load cases without an entry), the imperfections' entries last,
// before them those of the acting load cases, the fastest first. Per acting
// load case d, seq_from[d] is where the entries of d and the later ones
// begin and seq_hash[d] their share of the hash; the advance that changed
// the first k of them leaves the rest standing. Returns the number of
// units; the sequence starts at seq_first and its hash is Run.key_hash.
// Note_Changed must have seen every combination walked since the last call
// (a combination refused before its units are made is noted only).
[[gnu::always_inline]] inline int Combination_Units(const Lkom_Walk_Inputs& walk) {
    const int* rows = nullptr;
    const int digits = Lkom_Acting_Loadcases(&rows);
    int redo = Run.seq_valid ? Run.seq_changed : -1;
    if (redo > digits) redo = -1;
    std::uint16_t* units = Run.seq_units.data();
    std::uint16_t* codes = Run.seq_codes.data();
    int* from = Run.seq_from.data();
    std::uint64_t* hashes = Run.seq_hash.data();
    int p;
    std::uint64_t hash;
    if (redo < 0) {
        p = Run.width + 1;
        hash = 0;
        if (walk.calc_mode == 2) {
            const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
            const int first = 6 * Run.loadcases;
            for (int k = Run.imperfections - 1; k >= 0; --k) {
                if (imps[k].current_state != 2 || !Run.imp_has_factors[static_cast<size_t>(k)]) continue;
                const bool minus = imps[k].sign < 0;
                --p;
                codes[p] = static_cast<std::uint16_t>(first + 2 * k + (minus ? 1 : 0));
                units[p] = minus ? Run.unit_minus[static_cast<size_t>(k)] : Run.unit_plus[static_cast<size_t>(k)];
                hash += minus ? Run.hash_minus[static_cast<size_t>(k)] : Run.hash_plus[static_cast<size_t>(k)];
            }
        }
        from[digits] = p;
        hashes[digits] = hash;
        redo = digits;
    } else {
        p = from[redo];
        hash = hashes[redo];
    }
    const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    const Run_Record::Choice* choices = Run.choices.data();
    // Without branches on the states (they follow no pattern a processor
    // could predict): every load case writes in front of the sequence, and
    // only one that makes an entry moves its start.
    for (int d = redo - 1; d >= 0; --d) {
        const int i = rows[d];
        const int s = lcs[i].current_state;
        const unsigned state = static_cast<unsigned>(s == 1) + 2u * static_cast<unsigned>(s == 2);
        const Run_Record::Choice& c = choices[3 * static_cast<size_t>(i) + state];
        units[p - 1] = c.unit;
        codes[p - 1] = c.code;
        hash += c.hash;
        p -= c.unit != NO_UNIT ? 1 : 0;
        from[d] = p;
        hashes[d] = hash;
    }
    Run.seq_valid = true;
    Run.seq_changed = 0;
    Run.seq_first = p;
    Run.key_hash = hash;
    return Run.width + 1 - p;
}

// Takes the advance to the current combination into what Combination_Units
// must make again.
[[gnu::always_inline]] inline void Note_Changed() {
    const int k = Lkom_Changed_Digits();
    Run.seq_changed = k < 0 || Run.seq_changed < 0 ? -1 : std::max(Run.seq_changed, k);
}

// The index's test of an exact key (the current combination's): the keys
// of the pass when one of the pass's own rows is unfavourable, else the
// run's keys.
[[gnu::always_inline]] inline int Insert_Key(std::uint64_t key) {
    if (Run.split) {
        const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
        for (int i : Run.own_rows)
            if (lcs[i].current_state == 2) return Lkom_Index_Pass_Key_Insert(key);
    }
    return Lkom_Index_Key_Insert(key);
}

// Gathers what does not change during a run. False when memory runs out.
bool Gather(const Lkom_Loaded_Rule& rule) {
    Run.psi_valid = false;
    const int n = Nchw_Loadcase_Count();
    const int m = Nchw_Imperfection_Count();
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
            if (rule.imperfection_rows && k < rule.imperfection_row_count && rule.imperfection_rows[k].has_factors) {
                Run.imp_has_factors[k] = 1;
                Run.imp_gamma[k] = rule.imperfection_rows[k].gamma_sup;
            }
            if (imp.state_setting == 1 || imp.state_setting == 2) Run.fixed_imperfections.push_back(k);
            if (imp.pane >= 1 && imp.pane <= LKOM_PANE_COUNT)
                Run.pane_imperfections[imp.pane - 1].push_back(k);
        }
        Run.panes.clear();
        for (int p = 0; p < LKOM_PANE_COUNT; ++p)
            if (!Run.pane_loadcases[p].empty() || !Run.pane_imperfections[p].empty()) Run.panes.push_back(p);
        Run.scratch.resize(static_cast<size_t>(n) + static_cast<size_t>(m));
        Run.width = n + m > 0 ? n + m : 1;
        Run.seq_units.resize(static_cast<size_t>(Run.width) + 1);
        Run.seq_codes.resize(static_cast<size_t>(Run.width) + 1);
        Run.seq_from.resize(static_cast<size_t>(n) + 1);
        Run.seq_hash.resize(static_cast<size_t>(n) + 1);
        Run.seq_valid = false;
        Run.batch_units.resize(static_cast<size_t>(Run_Record::BATCH) * static_cast<size_t>(Run.width));
        Run.batch_codes.resize(Run.batch_units.size());
        Run.pending_count = 0;
        Run.psi_choice.resize(static_cast<size_t>(n));
        Run.skip_loadcases.assign(static_cast<size_t>(n), 0);
        Run.skip_imperfections.assign(static_cast<size_t>(m), 0);
        Run.exact = Make_Classes();
        Run.keyed = Run.exact && Make_Keys();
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
void Choose_Psi(const Lkom_Loaded_Rule& rule, int leading) {
    if (Run.psi_valid && Run.psi_rule == rule.rule_index && Run.psi_leading == leading) return;
    for (int i = 0; i < Run.loadcases; ++i) {
        const Factors& f = Run.factors[i];
        int choice;
        if (rule.rule_index == 3)
            choice = 2;
        else if (rule.rule_index == 2)
            choice = leading != 0 ? 0 : 1;
        else
            choice = Run.action_of[i] == leading ? 0 : 1;
        Run.psi_choice[i] = static_cast<std::uint8_t>(choice);
        Run.psi[i] = choice == 2 ? 1.0 : choice == 0 ? f.psi_dom : f.psi_sub;
    }
    Run.psi_valid = true;
    Run.psi_rule = rule.rule_index;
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
        Run.leading_panes.clear();
        for (int p = 0; p < LKOM_PANE_COUNT; ++p)
            if (!Run.leading_pane_loadcases[p].empty() || !Run.pane_imperfections[p].empty())
                Run.leading_panes.push_back(p);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// ---- Admission tests ---------------------------------------------------------------

// One state over the load cases that act (state above 0) and, in
// calculation mode 2, the imperfections (state 1 or 2) of a pane.
bool Pane_Uniform(const Lkom_Walk_Inputs& walk, const std::vector<int>& loadcases, const std::vector<int>& imperfections) {
    int state = 0;
    for (int i : loadcases) {
        const int s = Nchw_Loadcase_Table.rows[i].current_state;
        if (s <= 0) continue;
        if (state == 0)
            state = s;
        else if (s != state)
            return false;
    }
    if (walk.calc_mode != 2) return true;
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

bool Groups_Uniform(const Lkom_Walk_Inputs& walk) {
    for (int p : Run.panes)
        if (!Pane_Uniform(walk, Run.pane_loadcases[p], Run.pane_imperfections[p])) return false;
    return true;
}

bool Admitted(const Lkom_Loaded_Rule& rule, const Lkom_Walk_Inputs& walk, unsigned tests) {
    const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
    if ((tests & TEST_IMPERFECTIONS) && walk.calc_mode == 2 && Run.imperfections > 0) {
        int acting = 0;
        for (int k = 0; k < Run.imperfections; ++k)
            if (imps[k].current_state == 2 && Run.imp_has_factors[k]) ++acting;
        if (acting == 0 && !rule.allow_no_imperfection) return false;
        if (acting > 1 && !rule.allow_several_imperfections) return false;
    }
    if ((tests & TEST_GROUPS) && !Groups_Uniform(walk)) return false;
    if (tests & TEST_FIXED_LOADCASES) {
        for (int i : Run.fixed_loadcases) {
            const int s = lcs[i].current_state;
            if (s > 0 && s != lcs[i].state_setting) return false;
        }
    }
    // Imperfections stay out of every combination unless the calculation
    // takes them (mode 2); their fixed settings are then no condition.
    if ((tests & TEST_FIXED_IMPERFECTIONS) && walk.calc_mode == 2) {
        for (int k : Run.fixed_imperfections)
            if (imps[k].current_state != imps[k].state_setting) return false;
    }
    // The permanent actions alone (every other load case favourable) form
    // combinations of their own, each permanent action unfavourable or
    // favourable; where the variable actions relieve, one of them governs.
    if ((tests & TEST_LEADING_ACTS) && rule.leading_unfavourable) {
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
        for (int p : Run.leading_panes)
            if (!Pane_Uniform(walk, Run.leading_pane_loadcases[p], Run.pane_imperfections[p])) return false;
    }
    return true;
}

// ---- The passes --------------------------------------------------------------------

// The most collectives the index makes room for before a run.
constexpr int RESERVE_MOST = (1 << 21) - 1;
// Choices of group members counted for that room, and blocks of them
// counted with the skips of the walk.
constexpr int RESERVE_CHOICES = 256;
constexpr int RESERVE_BLOCKS = 65536;
// The most collectives the index makes room for from the combinations the
// walk will produce (a table of 2^24 slots).
constexpr double RESERVE_WALKED_MOST = 12582912.0;
double Expected_Combinations(const Lkom_Loaded_Rule& rule, Lkom_Walk_Inputs& walk, int most_choices);
int Pass_Count(const Lkom_Loaded_Rule& rule);

void Fill_Settings(const Lkom_Loaded_Rule& rule, Nchw_Lkom* lkom, int leading);
bool Materialise();
void Decode(Nchw_Lkom* lkom, Nchw_Lkom_Entry* entries, int position, int leading, const std::uint16_t* codes,
            int count);

// Codes must fit 16 bits (NO_UNIT itself never a code).
bool Compact_Fits() {
    return 6LL * Run.loadcases + 2LL * Run.imperfections < static_cast<long long>(NO_UNIT);
}

// The entry of every code, as Fill_Entries would make it, and the settings
// of the run's collectives. False when memory runs out.
bool Prepare_Compact(const Lkom_Loaded_Rule& rule) {
    try {
        const int n = Run.loadcases;
        const int m = Run.imperfections;
        Held.values.assign(static_cast<size_t>(6 * n + 2 * m), Nchw_Lkom_Entry{});
        for (int i = 0; i < n; ++i) {
            const Factors& f = Run.factors[static_cast<size_t>(i)];
            const int number = Nchw_Loadcase_Table.rows[i].number;
            const double psis[3] = {f.psi_dom, f.psi_sub, 1.0};
            for (int c = 0; c < 3; ++c) {
                const double psi = psis[c];
                Held.values[static_cast<size_t>(6 * i + 2 * c)] = {number, 0, psi, f.gamma_sup, psi * f.gamma_sup};
                Held.values[static_cast<size_t>(6 * i + 2 * c + 1)] = {number, 0, psi, f.gamma_inf, psi * f.gamma_inf};
            }
        }
        for (int k = 0; k < m; ++k) {
            const int number = -Nchw_Imperfection_Table.rows[k].number;
            const double gamma = Run.imp_gamma[static_cast<size_t>(k)];
            const double plus = 1 * gamma, minus = -1 * gamma;
            Held.values[static_cast<size_t>(6 * n + 2 * k)] = {number, 0, 1.0, plus, plus};
            Held.values[static_cast<size_t>(6 * n + 2 * k + 1)] = {number, 0, 1.0, minus, minus};
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The index finds the run's collectives in the store: the unit of
    // every code (the classes are exact here).
    try {
        const int n = Run.loadcases;
        const int m = Run.imperfections;
        Run.unit_of_code.assign(static_cast<size_t>(6 * n + 2 * m), NO_UNIT);
        for (int i = 0; i < n; ++i) {
            const int g = Run.lc_group[static_cast<size_t>(i)];
            for (int c = 0; c < 6; ++c) {
                const double total = Held.values[static_cast<size_t>(6 * i + c)].total;
                const int cls = total != 0.0 ? Class_Of(g, total) : -1;
                if (cls >= 0) Run.unit_of_code[static_cast<size_t>(6 * i + c)] = static_cast<std::uint16_t>(g << 4 | cls);
            }
        }
        for (int k = 0; k < m; ++k) {
            Run.unit_of_code[static_cast<size_t>(6 * n + 2 * k)] = Run.unit_plus[static_cast<size_t>(k)];
            Run.unit_of_code[static_cast<size_t>(6 * n + 2 * k + 1)] = Run.unit_minus[static_cast<size_t>(k)];
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    Held.pattern = Nchw_Lkom{};
    Fill_Settings(rule, &Held.pattern, 0);
    return true;
}

// The run of the rule begins; it keeps at most the limits' maximum.
void Begin_Passes(const Lkom_Loaded_Rule& rule, const Lkom_Genrule_Defaults& limits) {
    Lkom_Reset_Generated_Holder();
    Run.maximum = limits.max_collectives;
    Nchw_Current_Lkom = nullptr;
    Run.kept = 0;
    Run.count = 0;
    Run.stop = false;
    Run.current_set = false;
    Run.millions = 0;
    Run.until_million = 1000000;
    Run.until_poll = LKOM_POLL_INTERVAL;
    Run.in_run = Gather(rule);
    // Without memory for the run's lists nothing can be examined.
    if (!Run.in_run) Run.stop = true;
    // The compact index stands in for the tree where its units are exact.
    Run.indexed = Run.in_run && Run.exact && Lkom_Tree_In_Use && LKOM_RBTree;
    Run.split = false;
    Lkom_Index_Clear();
    // Room in the index is made at the first pass (Reserve_Index).
    Run.reserved = false;
    // An indexed run keeps its collectives compactly; records are made
    // when the holder's list is asked for.
    Run.compact = Run.indexed && Compact_Fits() && Prepare_Compact(rule);
    // With exact keys the store is only read in order.
    Lkom_Store_In_Order(Run.compact && Run.keyed);
}

void End_Passes() {
    Nchw_Current_Lkom = nullptr;
    N_GENERATED_LKOMS_EXIST = Run.count;
    Run.indexed_count = Run.indexed ? Lkom_Index_Count() : -1;
    Run.indexed = false;
    Run.compact = false;
    Lkom_Index_End_Run();
    Run.in_run = false;
    Run.psi_valid = false;
}

// Starts the keys of a pass with the leading action a, in a run that splits
// its keys: the pass's own rows are the load cases of a whose total
// unfavourable (psi_dom: the pass's) is one no other state or pass gives
// them (psi_dom favourable, psi_sub unfavourable or favourable in the
// passes of other actions), none without an entry. The keys of the pass
// before are given up: none of them can be met again.
void Split_Pass_Keys(int a) {
    if (!Run.split) return;
    try {
        Run.own_rows.clear();
        for (int i = 0; i < Run.loadcases; ++i) {
            if (Run.action_of[static_cast<size_t>(i)] != a) continue;
            const Factors& f = Run.factors[static_cast<size_t>(i)];
            const double psi = Run.psi[static_cast<size_t>(i)];
            const int g = Run.lc_group[static_cast<size_t>(i)];
            auto code = [g](double total) { return total != 0.0 ? Class_Of(g, total) : -1; };
            const int own = code(psi * f.gamma_sup);
            if (own >= 0 && own != code(psi * f.gamma_inf) && own != code(f.psi_sub * f.gamma_sup) &&
                own != code(f.psi_sub * f.gamma_inf))
                Run.own_rows.push_back(i);
        }
    } catch (const std::bad_alloc&) {
        // Without the list every key stays with the run's keys: a key of
        // this or a later pass can still equal none of the given-up ones.
        Run.split = false;
        return;
    }
    Lkom_Index_New_Pass();
}

// Room in the index for every combination the run examines (at most a
// few million), or for those it walks where the skips tell how many, so
// that its table need not grow during the run. Called once per run, at its
// first pass, with the pass's skips installed (the other passes walk about
// as many).
void Reserve_Index(const Lkom_Loaded_Rule& rule, Lkom_Walk_Inputs& walk) {
    // Exact keys need no room made: their tables grow by the high part.
    if (!Run.indexed || Run.reserved || Run.keyed) return;
    Run.reserved = true;
    // The room is a hint: an estimate from the first choices of group
    // members does.
    const double expected = Expected_Combinations(rule, walk, RESERVE_CHOICES);
    const double walked = Lkom_Count_Walked_Combinations(RESERVE_BLOCKS) * Pass_Count(rule);
    if (walked >= 0 && walked < expected) {
        // The collectives kept are fewer than the combinations walked: the
        // room of the largest table those would fill three quarters of
        // (at most one growth to go, never more than the run needs).
        double room = 768.0;
        while (room * 2 <= walked && room * 2 <= RESERVE_WALKED_MOST) room *= 2;
        Lkom_Index_Reserve(static_cast<int>(room));
        return;
    }
    Lkom_Index_Reserve(expected > 0 && expected < RESERVE_MOST ? static_cast<int>(expected) : RESERVE_MOST);
}

// Counts `steps` combinations (those the walk passed over and the current
// one) as if each was examined in turn: after every full million the
// observer hears of it, and every LKOM_POLL_INTERVAL combinations it is
// asked for a cancel. False when the run ends here; the count then stands
// at the combination where it ended.
bool Count_And_Poll(std::int64_t steps) {
    while (steps > 0) {
        const std::int64_t jump = std::min<std::int64_t>({steps, Run.until_million, Run.until_poll});
        Lkom_Generation_Results_Data.combinations_examined += jump;
        Run.until_million -= static_cast<int>(jump);
        Run.until_poll -= static_cast<int>(jump);
        steps -= jump;
        if (Run.until_million == 0) {
            Run.until_million = 1000000;
            ++Run.millions;
            if (Observer.millions) Observer.millions(Observer.context, Run.millions, Run.kept);
            if (Run.millions > 2000000000) return false;
        }
        if (Run.until_poll == 0) {
            Run.until_poll = LKOM_POLL_INTERVAL;
            if (Observer.cancel &&
                Observer.cancel(Observer.context, Lkom_Generation_Results_Data.combinations_examined))
                return false;
        }
    }
    return true;
}

// Test (a) for the current set of imperfections, the context the pass's
// Pattern_Inputs: 0 when it refuses the set.
int Imperfections_Admitted(void* context) {
    const Pattern_Inputs& inputs = *static_cast<const Pattern_Inputs*>(context);
    const Lkom_Loaded_Rule& rule = *inputs.rule;
    if (inputs.walk->calc_mode != 2 || Run.imperfections == 0) return 1;
    const Nchw_Imperfection_Item* imps = Nchw_Imperfection_Table.rows;
    int acting = 0;
    for (int k = 0; k < Run.imperfections; ++k)
        if (imps[k].current_state == 2 && Run.imp_has_factors[static_cast<size_t>(k)]) ++acting;
    if (acting == 0 && !rule.allow_no_imperfection) return 0;
    if (acting > 1 && !rule.allow_several_imperfections) return 0;
    return 1;
}

// What the walk of a pass (its tests, its leading action, its combination
// factors chosen) may pass over: a combination every test refuses, or one
// whose collective an earlier combination of the same pass gave, admitted
// whenever this one is. Load cases: a fixed state setting refuses the other
// state (c); a load case in no pane whose two totals are equal repeats its
// favourable state in the unfavourable one, unless the leading action's
// load cases must act unfavourably and it is one of them (e); a load case
// without an entry in state 1 is silent, and may stand in for a later
// member of its group when nothing refuses it in that state (no pane, not
// always unfavourable). Imperfections: a fixed setting refuses the other
// sets (d); one without factors in no pane and not fixed repeats the sets
// without it; one without an entry of its own sign (no factors, or gamma
// 0) repeats its plus sign in its minus sign; test (a) refuses whole sets.
// Test (e) refuses a combination with a variable load case unfavourable and
// none of the leading action's: the walk's rule of leading and variable
// load cases.
Lkom_Walk_Skips Pass_Skips(const Lkom_Loaded_Rule& rule, const Lkom_Walk_Inputs& walk, unsigned tests, int leading_action) {
    const int n = Run.loadcases;
    const int m = Run.imperfections;
    const Nchw_Loadcase_Item* lcs = Nchw_Loadcase_Table.rows;
    const bool leading_must_act = (tests & TEST_LEADING_ACTS) && rule.leading_unfavourable;
    const bool panes_tested = (tests & (TEST_GROUPS | TEST_LEADING_PANES)) != 0;
    for (int i = 0; i < n; ++i) {
        const Nchw_Loadcase_Item& lc = lcs[i];
        const Factors& f = Run.factors[static_cast<size_t>(i)];
        const double psi = Run.psi[static_cast<size_t>(i)];
        const double sup = psi * f.gamma_sup, inf = psi * f.gamma_inf;
        const bool in_pane = panes_tested && lc.pane >= 1 && lc.pane <= LKOM_PANE_COUNT;
        unsigned char flags = 0;
        if (tests & TEST_FIXED_LOADCASES) {
            if (lc.state_setting == 1) flags |= LKOM_ONLY_FAVOURABLE;
            if (lc.state_setting == 2) flags |= LKOM_ONLY_UNFAVOURABLE;
        }
        if (lc.state_setting != 2 && !in_pane && sup == inf &&
            !(leading_must_act && Run.action_of[static_cast<size_t>(i)] == leading_action))
            flags |= LKOM_ONLY_FAVOURABLE;
        if (inf == 0.0) {
            flags |= LKOM_SILENT_FAVOURABLE;
            if (lc.state_setting != 2 && !in_pane) flags |= LKOM_STAND_IN;
        }
        // Test (e) as the walk's rule.
        if (leading_must_act) {
            if (leading_action >= 0 && Run.action_of[static_cast<size_t>(i)] == leading_action) flags |= LKOM_LEADS;
            if (!Run.permanent[static_cast<size_t>(i)]) flags |= LKOM_VARIABLE;
        }
        Run.skip_loadcases[static_cast<size_t>(i)] = flags;
    }
    for (int k = 0; k < m; ++k) {
        const Nchw_Imperfection_Item& imp = Nchw_Imperfection_Table.rows[k];
        const bool factors = Run.imp_has_factors[static_cast<size_t>(k)] != 0;
        const bool in_pane = panes_tested && imp.pane >= 1 && imp.pane <= LKOM_PANE_COUNT;
        unsigned char flags = 0;
        if (tests & TEST_FIXED_IMPERFECTIONS) {
            if (imp.state_setting == 1) flags |= LKOM_IMP_NEVER;
            if (imp.state_setting == 2) flags |= LKOM_IMP_ALWAYS;
        }
        if (!factors && !in_pane && imp.state_setting != 1 && imp.state_setting != 2) flags |= LKOM_IMP_NEVER;
        if (!factors || Run.imp_gamma[static_cast<size_t>(k)] == 0.0) flags |= LKOM_IMP_ONE_SIGN;
        Run.skip_imperfections[static_cast<size_t>(k)] = flags;
    }
    Lkom_Walk_Skips skips = {Run.skip_loadcases.data(), Run.skip_imperfections.data(), nullptr, nullptr};
    if (tests & TEST_IMPERFECTIONS) {
        Run.pattern_inputs = {&rule, &walk};
        skips.pattern = Imperfections_Admitted;
        skips.context = &Run.pattern_inputs;
    }
    return skips;
}

// A candidate for the current combination, the first of the run becoming
// Nchw_Current_Lkom; none (and the run ends, counting one more than kept)
// when it cannot be created.
Nchw_Lkom* Candidate(int leading) {
    Nchw_Lkom* candidate = Lkom_Build_Candidate(Run.kept + 1, leading);
    if (!candidate) {
        Run.count = Run.kept + 1;
        Run.stop = true;
        return nullptr;
    }
    if (!Run.current_set) {
        Nchw_Current_Lkom = candidate;
        Run.current_set = true;
    }
    return candidate;
}

// Counts a kept collective; false when the run ends at the limit.
bool Count_Kept() {
    Run.count = ++Run.kept;
    if (Run.kept <= Run.maximum) return true;
    Run.stop = true;
    return false;
}

// 1 when the stored collective `ref` has the units of the current
// combination.
struct Sought {
    const std::uint16_t* units;
    int count;
};

int Same_As_Stored(void* context, std::uint32_t ref) {
    const auto* sought = static_cast<const Sought*>(context);
    const std::uint16_t* codes = nullptr;
    int count = 0;
    if (!Lkom_Store_At(ref, nullptr, &codes, &count) || count != sought->count) return 0;
    const std::uint16_t* unit_of = Run.unit_of_code.data();
    for (int k = 0; k < count; ++k) {
        assert(codes[k] < Run.unit_of_code.size());
        if (unit_of[codes[k]] != sought->units[k]) return 0;
    }
    return 1;
}

// The index's test of a combination of a compact run (its units, codes
// and hash), which stores a new one at once: 1 new (stored and indexed), 0
// known, -1 the index could not take it; memory for the store running out
// ends the run (one more than kept).
[[gnu::always_inline]] inline int Store_Combination(const std::uint16_t* units, const std::uint16_t* codes, int count,
                                                   std::uint64_t hash) {
    int r;
    if (Run.keyed) {
        // The key is the sequence: a new key is a new collective.
        r = Insert_Key(hash);
        if (r != 1) return r == 0 ? 0 : -1;
    } else {
        Sought sought = {units, count};
        r = Lkom_Index_Find(hash, Same_As_Stored, &sought);
        if (r != 0) return r == 1 ? 0 : -1;
    }
    const std::int64_t position = Lkom_Store_Append(Run.pass_leading, codes, count);
    if (position < 0 || position >= 0xFFFFFFFFll) {
        Nchw_Show_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
        Run.count = Run.kept + 1;
        Run.stop = true;
        return 0;
    }
    if (!Run.keyed) Lkom_Index_Add(static_cast<std::uint32_t>(position));
    return 1;
}

// The index's test of the current combination in a run that builds its
// collectives as records (units made by Combination_Units before): 1 new
// (indexed, to be built), 0 empty or known, -1 the index could not take it
// (the run goes on with the holder's list, which holds every kept
// collective).
int Index_Combination() {
    const int units = Run.key_count;
    if (units == 0) return 0;
    const int r = Run.keyed ? Insert_Key(Run.key_hash)
                            : Lkom_Index_Insert_Hashed(&Run.seq_units[static_cast<size_t>(Run.seq_first)], units,
                                                       Run.key_hash);
    if (r < 0) {
        Run.indexed = false;
        Lkom_Tree_In_Use = 0;
    }
    return r;
}

// One walk of the enumerator with the given tests. leading_action is the
// action row whose load cases the tests (e) to (g) look at, leading the
// value the candidates carry.
// A collective record made from the codes of a waiting combination,
// offered to the search of the holder's list (the run goes on without the
// index). False when the run ends here.
bool Offer_Record(const std::uint16_t* codes, int count) {
    Nchw_Check& holder = Lkom_Generated_Holder;
    Nchw_Lkom* lkom = Nchw_Create_Lkom(&holder);
    Nchw_Lkom_Entry* entries = nullptr;
    if (lkom) ++holder.lkom_count;
    if (lkom && count > 0) {
        entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(count, sizeof(Nchw_Lkom_Entry)));
        if (!entries) {
            Nchw_Free_Lkom(lkom);
            Nchw_Show_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
            lkom = nullptr;
        }
    }
    if (!lkom) {
        Run.count = Run.kept + 1;
        Run.stop = true;
        return false;
    }
    Decode(lkom, entries, Run.kept, Run.pass_leading, codes, count);
    return !(Lkom_Insert_Candidate() && !Count_Kept());
}

// Settles the waiting combinations in the order examined: a new one is
// stored, indexed and counted. When the run ends at one of them (the limit,
// memory), the combinations examined after it count as not examined, as
// the run would have ended there. False when the run ends.
// Settles one admitted combination of a compact run (its units, codes and
// hash, the combinations examined when it was counted): a new one is
// stored, indexed and counted. When the run ends at it (the limit, memory),
// the combinations examined after it count as not examined, as the run
// would have ended there. False when the run ends.
[[gnu::always_inline]] inline bool Settle(const std::uint16_t* units, const std::uint16_t* codes, int count, std::uint64_t hash,
            std::int64_t examined) {
    bool kept_on = true;
    if (Run.compact) {
        const int r = Store_Combination(units, codes, count, hash);
        if (r == 0 && !Run.stop) return true;
        if (r > 0) {
            ++Lkom_Generated_Holder.lkom_count;
            if (Observer.kept) Observer.kept(Observer.context, Lkom_Index_Count(), Run.maximum);
            kept_on = Count_Kept();
        } else if (r < 0) {
            // The index cannot grow: the run goes on with the search
            // of the holder's list, which must hold every collective.
            Run.indexed = false;
            Run.compact = false;
            Lkom_Tree_In_Use = 0;
            if (!Materialise()) {
                Run.count = Run.kept + 1;
                Run.stop = true;
            }
        }
    }
    if (kept_on && !Run.stop && !Run.compact) kept_on = Offer_Record(codes, count);
    if (!kept_on || Run.stop) {
        Run.stop = true;
        Lkom_Generation_Results_Data.combinations_examined = examined;
        return false;
    }
    return true;
}

// Settles the waiting combinations in the order examined. False when the
// run ends.
bool Flush_Pending() {
    const int waiting = Run.pending_count;
    Run.pending_count = 0;
    for (int i = 0; i < waiting && !Run.stop; ++i) {
        const Run_Record::Pending& p = Run.pending[i];
        const size_t at = static_cast<size_t>(i) * static_cast<size_t>(Run.width);
        if (!Settle(&Run.batch_units[at], &Run.batch_codes[at], p.count, p.hash, p.examined)) break;
    }
    return !Run.stop;
}

void Walk_Pass(const Lkom_Loaded_Rule& rule, const Lkom_Walk_Inputs& walk, unsigned tests, int leading, bool count) {
    Run.pass_leading = leading;
    if (Run.indexed) {
        try {
            Make_Pass_Units();
        } catch (const std::bad_alloc&) {
            Run.stop = true;
            return;
        }
    }
    Run.walk_position = -1;
    const int started = Lkom_Next_Combination(1);
    // The tests the walk's skips take on (Pass_Skips): (a), (c), (d) and
    // (e) refuse nothing the walk produces when it takes its skips.
    if (Lkom_Walk_Takes_Skips())
        tests &= ~(TEST_IMPERFECTIONS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS | TEST_LEADING_ACTS);
    // Tests over nothing refuse nothing.
    if (Run.panes.empty()) tests &= ~TEST_GROUPS;
    if (Run.leading_panes.empty()) tests &= ~TEST_LEADING_PANES;
    if (Run.other_variable.empty()) tests &= ~TEST_ONLY_LEADING;
    if (!started) {
        // Every combination passed over (or no memory: none counted).
        if (count && !Count_And_Poll(Lkom_Walk_Position())) Run.stop = true;
        return;
    }
    do {
        if (count) {
            // The combinations passed over since the last one and this one.
            const std::int64_t position = Lkom_Walk_Position();
            const std::int64_t steps = position - Run.walk_position;
            Run.walk_position = position;
            ++Lkom_Generation_Results_Data.combinations_walked;
            // The observer hears of a state in which every combination
            // examined before is settled.
            if (Run.pending_count > 0 && (steps >= Run.until_million || steps >= Run.until_poll) &&
                !Flush_Pending())
                return;
            if (steps < Run.until_million && steps < Run.until_poll) {
                // Neither a million nor a poll is due.
                Lkom_Generation_Results_Data.combinations_examined += steps;
                Run.until_million -= static_cast<int>(steps);
                Run.until_poll -= static_cast<int>(steps);
            } else if (!Count_And_Poll(steps)) {
                Run.stop = true;
                return;
            }
        }
        if (Run.compact) {
            // A refused combination needs no units; an empty one no index.
            // An admitted one waits in the batch while the index's memory
            // for it is fetched.
            Note_Changed();
            if (tests != 0 && !Admitted(rule, walk, tests)) continue;
            const int units = Combination_Units(walk);
            if (units == 0) continue;
            const size_t first = static_cast<size_t>(Run.seq_first);
            // An exact key's table is most often in the cache: settled at
            // once.
            if (Run.keyed) {
                if (!Settle(&Run.seq_units[first], &Run.seq_codes[first], units, Run.key_hash,
                            Lkom_Generation_Results_Data.combinations_examined))
                    return;
                continue;
            }
            Lkom_Index_Prefetch(Run.key_hash);
            const size_t at = static_cast<size_t>(Run.pending_count) * static_cast<size_t>(Run.width);
            std::memcpy(&Run.batch_units[at], &Run.seq_units[first], sizeof(std::uint16_t) * static_cast<size_t>(units));
            std::memcpy(&Run.batch_codes[at], &Run.seq_codes[first], sizeof(std::uint16_t) * static_cast<size_t>(units));
            Run.pending[Run.pending_count++] = {Run.key_hash, Lkom_Generation_Results_Data.combinations_examined,
                                                units};
            if (Run.pending_count == Run_Record::BATCH && !Flush_Pending()) return;
            continue;
        }
        if (Run.indexed) {
            Note_Changed();
            Run.key_count = Combination_Units(walk);
            if (Run.key_count > 0 && !Run.keyed) Lkom_Index_Prefetch(Run.key_hash);
        }
        if (tests != 0 && !Admitted(rule, walk, tests)) continue;
        // With the index only a new collective is built: an empty or known
        // one is passed over before anything is allocated.
        const int indexed = Run.indexed ? Index_Combination() : -1;
        if (Run.stop) return;
        if (indexed == 0) continue;
        if (!Candidate(leading)) return;
        if (indexed > 0) {
            if (Observer.kept) Observer.kept(Observer.context, Lkom_Index_Count(), Run.maximum);
            if (!Count_Kept()) return;
        } else if (Lkom_Insert_Candidate() && !Count_Kept()) {
            return;
        }
    } while (Lkom_Next_Combination(0));
    if (!Flush_Pending() || !count) return;
    // The combinations passed over after the last one walked.
    if (!Count_And_Poll(Lkom_Walk_Position() - 1 - Run.walk_position)) Run.stop = true;
}

// One walk of the enumerator with the given tests, passing over what can
// only repeat or is refused. leading_action is the action row whose load
// cases the tests (e) to (g) look at, leading the value the candidates
// carry; count: the combinations are counted and the observer polled.
void Run_Pass(const Lkom_Loaded_Rule& rule, Lkom_Walk_Inputs& walk, unsigned tests, int leading_action, int leading, bool count) {
    if (Run.stop) return;
    if (!Set_Leading_Action(leading_action)) {
        Run.stop = true;
        return;
    }
    Choose_Psi(rule, leading);
    Split_Pass_Keys(leading_action);
    const Lkom_Walk_Skips skips = Pass_Skips(rule, walk, tests, leading_action);
    Lkom_Set_Walk_Skips(&skips);
    Reserve_Index(rule, walk);
    Walk_Pass(rule, walk, tests, leading, count);
    Lkom_Set_Walk_Skips(nullptr);
}

void Generate_Characteristic(const Lkom_Loaded_Rule& rule, const Lkom_Genrule_Defaults& limits, Lkom_Walk_Inputs& walk) {
    Begin_Passes(rule, limits);
    Run_Pass(rule, walk, TEST_IMPERFECTIONS | TEST_GROUPS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS, -1,
             0, false);
    End_Passes();
}

void Generate_Din18800(const Lkom_Loaded_Rule& rule, const Lkom_Genrule_Defaults& limits, Lkom_Walk_Inputs& walk) {
    Begin_Passes(rule, limits);
    if (rule.main_combinations)
        Run_Pass(rule, walk, TEST_IMPERFECTIONS | TEST_GROUPS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS,
                 -1, 0, false);
    for (int a = 0; a < Action_Count() && !Run.stop; ++a) {
        if (!Nchw_Action_Table.rows[a].selected) continue;
        Run_Pass(rule, walk, TEST_IMPERFECTIONS | TEST_FIXED_LOADCASES | TEST_FIXED_IMPERFECTIONS |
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

// The settings a generated collective carries: the rule's combination rule,
// limit state and combination kind, the leading value, and the check type's
// defaults as copies.
void Fill_Settings(const Lkom_Loaded_Rule& rule, Nchw_Lkom* lkom, int leading) {
    const Nchw_Check_Type* type = Lkom_Generated_Holder.type;
    static const int rule_bits[4] = {1, 2, 4, 8};
    lkom->rule[0] = rule.rule_index >= 0 && rule.rule_index < 4 ? rule_bits[rule.rule_index] : 1;
    lkom->rule[1] = type ? type->default_rule : 0;
    lkom->leading[0] = leading;
    lkom->leading[1] = 0;
    lkom->check_kind[0] = rule.check_kind ? 2 * rule.check_kind : 1;
    lkom->check_kind[1] = type ? type->default_check_kind : 0;
    lkom->combination_kind[0] = rule.combination_kind ? 2 * rule.combination_kind : 1;
    lkom->combination_kind[1] = type ? type->default_combination_kind : 0;
    lkom->gamma_set[0] = rule.combination_kind;
    lkom->gamma_set[1] = 0;
}

// The record of the compact collective at `position` (0 the first) with
// leading value and codes as stored: the run's settings, name and number,
// and its entries decoded into `entries` (room for `count`).
void Decode(Nchw_Lkom* lkom, Nchw_Lkom_Entry* entries, int position, int leading, const std::uint16_t* codes,
            int count) {
    Nchw_Lkom* prev = lkom->prev;
    Nchw_Lkom* next = lkom->next;
    Nchw_Check* check = lkom->check;
    *lkom = Held.pattern;
    lkom->prev = prev;
    lkom->next = next;
    lkom->check = check;
    Fill_Name(lkom, position + 1);
    lkom->number = position + 1;
    lkom->leading[0] = leading;
    for (int e = 0; e < count; ++e) {
        assert(codes[e] < Held.values.size());
        entries[e] = Held.values[codes[e]];
    }
    lkom->entries = count > 0 ? entries : nullptr;
    lkom->entry_count = count;
}

// Makes records of the compact collectives at the end of the holder's list
// (then empty of them); false when memory runs out: the list then holds the
// first ones, the rest are dropped.
bool Materialise() {
    Nchw_Check& holder = Lkom_Generated_Holder;
    std::int64_t cursor = 0;
    int leading = 0, count = 0, position = 0;
    const std::uint16_t* codes = nullptr;
    bool ok = true;
    const int held = Lkom_Store_Count();
    while (ok && Lkom_Store_Next(&cursor, &leading, &codes, &count)) {
        Nchw_Lkom* lkom = Nchw_Create_Lkom(&holder);
        Nchw_Lkom_Entry* entries = nullptr;
        if (lkom && count > 0) {
            entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(count, sizeof(Nchw_Lkom_Entry)));
            if (!entries) {
                ++holder.lkom_count;  // the free below counts it off
                Nchw_Free_Lkom(lkom);
                Nchw_Show_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
                lkom = nullptr;
            }
        }
        if (!lkom) {
            ok = false;
            break;
        }
        // The holder's count holds it already.
        Decode(lkom, entries, position, leading, codes, count);
        ++position;
    }
    holder.lkom_count -= held - position;
    Lkom_Store_Clear();
    return ok;
}

// The entries of the current combination into the scratch array; returns
// their number.
int Fill_Entries(const Lkom_Walk_Inputs& walk) {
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
    if (walk.calc_mode == 2) {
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

// ---- Observer ----------------------------------------------------------------------

const Lkom_Generation_Observer* Lkom_Screen_Observer(int progress) {
    return progress ? &Observer_Progress : &Observer_Plain;
}

void Lkom_Set_Generation_Observer(const Lkom_Generation_Observer* observer) {
    Observer = observer ? *observer : Observer_Plain;
}

void Lkom_Progress_Text(char* out, int size, double examined, double total, double seconds, int kept) {
    if (!out || size <= 0) return;
    char time[32];
    if (!(seconds >= 0) || !std::isfinite(seconds))
        std::snprintf(time, sizeof time, "?");
    else if (seconds < 120)
        std::snprintf(time, sizeof time, "%d s", static_cast<int>(seconds + 0.5));
    else if (seconds < 7200)
        std::snprintf(time, sizeof time, "%d min", static_cast<int>(seconds / 60 + 0.5));
    else
        std::snprintf(time, sizeof time, "%.0f h", seconds / 3600);
    std::snprintf(out, static_cast<size_t>(size),
                  "%.0f von %.0f Fällen untersucht, noch etwa %s / %d Kollektive / abbrechen mit [Esc]"_cp,
                  examined, total, time, kept);
}

double Lkom_Combination_Rate() { return Rate; }

namespace {

// The combinations the run of the loaded rule walks through, counted over
// the first `most_choices` choices of group members and estimated beyond.
double Expected_Combinations(const Lkom_Loaded_Rule& rule, Lkom_Walk_Inputs& walk, int most_choices) {
    // The check type of the rule's check decides whether imperfections
    // take part; the walk reads it from its inputs.
    const Nchw_Check* check = Nchw_Check_List.head;
    for (int i = 0; i < rule.check_index && check && check->next; ++i) check = check->next;
    if (!check) return 0.0;
    const int saved_mode = walk.calc_mode;
    walk.calc_mode = check->type ? check->type->calculation_mode : 0;
    const double combinations = Lkom_Count_Combinations_Of_Walk(most_choices);
    walk.calc_mode = saved_mode;
    return combinations * Pass_Count(rule);
}

// The passes the run of the loaded rule makes.
int Pass_Count(const Lkom_Loaded_Rule& rule) {
    int passes = 0;
    const int actions = Action_Count();
    if (rule.rule_index == 3) {
        passes = 1;
    } else if (rule.rule_index == 2) {
        passes = rule.main_combinations ? 1 : 0;
        for (int a = 0; a < actions; ++a) passes += Nchw_Action_Table.rows[a].selected ? 1 : 0;
    } else {
        for (int a = 0; a < actions; ++a)
            if (Nchw_Action_Table.rows[a].kind != 1 && Nchw_Action_Table.rows[a].selected) ++passes;
        if (passes == 0) passes = actions;
    }
    return passes;
}

}  // namespace

double Lkom_Expected_Combinations() {
    return Expected_Combinations(Lkom_Get_Loaded_Rule(), Lkom_Get_Walk_Inputs(), 100000);
}

// ---- Holder ------------------------------------------------------------------------

void Lkom_Reset_Generated_Holder() {
    Nchw_Check& h = Lkom_Generated_Holder;
    if (!Lkom_Generation_Results_Data.holder_ready) {
        h = Nchw_Check{};
        std::snprintf(h.name, sizeof h.name, "%s", "<automatisch generiert>");
        h.flags = 1;
        Lkom_Generation_Results_Data.holder_ready = true;
    } else {
        while (h.lkom_head) Nchw_Free_Lkom(h.lkom_head);
        h.lkom_count = 0;
    }
    Lkom_Store_Clear();
    const int check_index = Lkom_Get_Loaded_Rule().check_index;
    Nchw_Check* check = Nchw_Check_List.head;
    for (int i = 0; i < check_index && check && check->next; ++i) check = check->next;
    h.type = check ? check->type : nullptr;
    Lkom_Get_Walk_Inputs().calc_mode = h.type ? h.type->calculation_mode : 0;
}

void Lkom_Reset_Progress_Place() { Lkom_Progress_Place_Data = Lkom_Progress_Place{}; }

Lkom_Progress_Place& Lkom_Get_Progress_Place() { return Lkom_Progress_Place_Data; }

// ---- Candidates --------------------------------------------------------------------

int Lkom_Generated_Count() { return Lkom_Store_Count() + List_Count(Lkom_Generated_Holder.lkom_head); }

int Lkom_Make_Generated_List() {
    if (Lkom_Store_Count() == 0) return 1;
    return Materialise() ? 1 : 0;
}

int Lkom_Each_Generated(int (*each)(void* context, const Nchw_Lkom* lkom), void* context) {
    if (!each) return 0;
    int visited = 0;
    if (Lkom_Store_Count() > 0) {
        std::vector<Nchw_Lkom_Entry> entries;
        try {
            entries.resize(64);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        Nchw_Lkom lkom{};
        lkom.check = &Lkom_Generated_Holder;
        std::int64_t cursor = 0;
        int leading = 0, count = 0;
        const std::uint16_t* codes = nullptr;
        while (Lkom_Store_Next(&cursor, &leading, &codes, &count)) {
            if (static_cast<size_t>(count) > entries.size()) {
                try {
                    entries.resize(static_cast<size_t>(count));
                } catch (const std::bad_alloc&) {
                    return -1;
                }
            }
            Decode(&lkom, entries.data(), visited, leading, codes, count);
            ++visited;
            if (each(context, &lkom)) return visited;
        }
    }
    for (const Nchw_Lkom* l = Lkom_Generated_Holder.lkom_head; l; l = l->next) {
        ++visited;
        if (each(context, l)) return visited;
    }
    return visited;
}

Nchw_Lkom* Lkom_Build_Candidate(int number, int leading) {
    const Lkom_Loaded_Rule& rule = Lkom_Get_Loaded_Rule();
    // Records join the list after the compact collectives before them.
    if (Lkom_Store_Count() > 0 && !Materialise()) return nullptr;
    const bool outside = !Run.in_run;
    if (outside && !Gather(rule)) return nullptr;
    Choose_Psi(rule, leading);
    Nchw_Lkom* lkom = Nchw_Create_Lkom(&Lkom_Generated_Holder);
    if (!lkom) return nullptr;
    ++Lkom_Generated_Holder.lkom_count;
    Fill_Name(lkom, number);
    lkom->number = number;
    Fill_Settings(rule, lkom, leading);

    const int n = Fill_Entries(Lkom_Get_Walk_Inputs());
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
    const int maximum = Lkom_Get_Defaults_Record().max_collectives;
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
        if (Observer.kept) Observer.kept(Observer.context, LKOM_RBTree->n_nodes, maximum);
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
    if (Observer.kept) Observer.kept(Observer.context, earlier, maximum);
    return 1;
}

int Lkom_Check_Group_Consistency() {
    if (!Run.in_run && !Gather(Lkom_Get_Loaded_Rule())) return 0;
    return Groups_Uniform(Lkom_Get_Walk_Inputs()) ? 1 : 0;
}

// ---- Generation --------------------------------------------------------------------

void Lkom_Generate_Per_Leading_Action() {
    const Lkom_Loaded_Rule& rule = Lkom_Get_Loaded_Rule();
    Lkom_Walk_Inputs& walk = Lkom_Get_Walk_Inputs();
    const Clock::time_point start = Clock::now();
    const std::int64_t examined_before = Lkom_Generation_Results_Data.combinations_examined;
    Begin_Passes(rule, Lkom_Get_Defaults_Record());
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
    // Each action leads one pass and takes psi_dom there, psi_sub in the
    // others (Choose_Psi): the keys may be split by pass.
    Run.split = Run.indexed && Run.keyed && rule.rule_index != 2 && rule.rule_index != 3;
    for (int a : leaders) {
        if (Run.stop) break;
        Run_Pass(rule, walk, tests, a, a, true);
    }
    End_Passes();
    const double examined = static_cast<double>(Lkom_Generation_Results_Data.combinations_examined - examined_before);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (examined >= RATE_SAMPLE && seconds > 0) Rate = examined / seconds;
}

void Do_Generate_Lkoms() {
    Lkom_Loaded_Rule& rule = Lkom_Get_Loaded_Rule();
    const Lkom_Genrule_Defaults& limits = Lkom_Get_Defaults_Record();
    const int allow_no_imperfection = rule.allow_no_imperfection;
    Lkom_Tree_In_Use = 1;
    if (LKOM_RBTree) Lkom_Free_Tree(LKOM_RBTree);
    LKOM_RBTree = Lkom_Create_Tree();
    if (!LKOM_RBTree) Lkom_Tree_In_Use = 0;
    if (Nchw_Imperfection_Count() == 0) rule.allow_no_imperfection = 1;
    Lkom_Generation_Results_Data.combinations_examined = 0;
    Lkom_Generation_Results_Data.combinations_walked = 0;
    Run.indexed_count = -1;
    if (Observer.begin) Observer.begin(Observer.context);

    if (!Nchw_Check_List.head) {
        // No check to generate for: nothing is examined.
        Lkom_Reset_Generated_Holder();
        N_GENERATED_LKOMS_EXIST = 0;
    } else if (rule.rule_index == 2) {
        Generate_Din18800(rule, limits, Lkom_Get_Walk_Inputs());
    } else if (rule.rule_index == 3) {
        Generate_Characteristic(rule, limits, Lkom_Get_Walk_Inputs());
    } else {
        Lkom_Generate_Per_Leading_Action();
    }

    rule.allow_no_imperfection = allow_no_imperfection;
    for (int a = 0; a < Action_Count(); ++a) Nchw_Action_Table.rows[a].selected = 1;
    if (Observer.end) Observer.end(Observer.context);
    if (LKOM_RBTree) {
        // With the compact index standing in for the tree, its count is the
        // tree's count of indexed collectives.
        const int indexed = Run.indexed_count >= 0 ? Run.indexed_count : LKOM_RBTree->n_nodes;
        if (indexed != N_GENERATED_LKOMS_EXIST)
            std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]",
                        indexed, N_GENERATED_LKOMS_EXIST);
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
