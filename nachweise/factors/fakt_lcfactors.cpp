// Per-load-case factor tables, their text form, the standard table from the
// base factors, and the working array of the editing sheet.
#include "nachweise/factors/fakt_lcfactors.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"
#include "support/txtkey.h"
#include "support/util.h"

Fakt_Sheet_State_Record Fakt_Sheet_State = {0, 0, 0, 0, 0, 0};

namespace {

struct Base_Factors {
    double psi[FAKT_BASE_FACTOR_COUNT] = {};
    double gamma[FAKT_BASE_FACTOR_COUNT] = {};
    bool given = false;
};
Base_Factors Base;

std::vector<Fakt_Loadcase_Factor> Work;

// The actions library's operations (none until registered).
Fakt_Hand_Over_Fct Hand_Over_Fct = nullptr;
Fakt_Category_Count_Fct Count_Folders_Fct = nullptr;
Fakt_Category_Count_Fct Count_Loadcases_Fct = nullptr;

void Hand_Over_Load_Structure() {
    if (Hand_Over_Fct) Hand_Over_Fct(0);
}
int Count_Folders_Of_Category(int code) { return Count_Folders_Fct ? Count_Folders_Fct(code) : 0; }
int Count_Loadcases_Of_Category(int code) { return Count_Loadcases_Fct ? Count_Loadcases_Fct(code) : 0; }

Nchw_Loadcase_Item& Loadcase(int i) { return Nchw_Loadcase_Table.rows[i]; }

// A table of n entries (zeroed); NULL when memory runs out.
Fakt_Loadcase_Factor_Table* Allocate_Table(int n, int type) {
    auto* table = new (std::nothrow) Fakt_Loadcase_Factor_Table{0, type, nullptr};
    if (!table) return nullptr;
    if (n > 0) {
        table->entries = new (std::nothrow) Fakt_Loadcase_Factor[static_cast<std::size_t>(n)]();
        if (!table->entries) {
            delete table;
            return nullptr;
        }
    }
    table->count = n;
    return table;
}

// At least 1.
int Divisor(int n) { return n < 1 ? 1 : n; }

// A number with two decimals as written: -0 becomes 0.
double Written(double x) { return std::fabs(x) < 0.005 ? 0.0 : x; }

// An integer read as a double: finite, whole and within int range.
bool Whole(double x, int* out) {
    if (!std::isfinite(x) || x != std::floor(x) || x < -2147483648.0 || x > 2147483647.0) return false;
    *out = static_cast<int>(x);
    return true;
}

}  // namespace

void Fakt_Set_Base_Factors(int n, const double* base_psi, const double* base_gamma) {
    if (n <= 0 || !base_psi || !base_gamma) return;
    const int m = n < FAKT_BASE_FACTOR_COUNT ? n : FAKT_BASE_FACTOR_COUNT;
    for (int i = 0; i < m; ++i) {
        Base.psi[i] = base_psi[i];
        Base.gamma[i] = base_gamma[i];
    }
    Base.given = true;
}

int Fakt_Have_Base_Factors() { return Base.given ? 1 : 0; }

void Fakt_Forget_Loadcase_Factors() {
    Base = {};
    std::vector<Fakt_Loadcase_Factor>().swap(Work);
    Fakt_Sheet_State = Fakt_Sheet_State_Record{};
}

int Fakt_Work_Factor_Count() { return static_cast<int>(Work.size()); }
Fakt_Loadcase_Factor* Fakt_Work_Factors() { return Work.empty() ? nullptr : Work.data(); }

void Fakt_Fill_Work_Factors(const Fakt_Loadcase_Factor_Table* table) {
    const int n = Nchw_Loadcase_Count();
    std::vector<Fakt_Loadcase_Factor>().swap(Work);
    Work.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Nchw_Loadcase_Item& l = Loadcase(i);
        Fakt_Loadcase_Factor entry{l.number, 0, 0, 0};
        l.selected = 0;
        if (table && table->entries) {
            for (int k = 0; k < table->count; ++k) {
                const Fakt_Loadcase_Factor& t = table->entries[k];
                if (t.number != l.number) continue;
                entry.factor_1 = t.factor_1;
                entry.factor_2 = t.factor_2;
                entry.product = t.factor_1 * t.factor_2;
                l.selected = 1;
                break;
            }
        }
        Work.push_back(entry);
    }
}

void Fakt_Set_Load_Structure(Fakt_Hand_Over_Fct hand_over, Fakt_Category_Count_Fct count_folders,
                             Fakt_Category_Count_Fct count_loadcases) {
    Hand_Over_Fct = hand_over;
    Count_Folders_Fct = count_folders;
    Count_Loadcases_Fct = count_loadcases;
}

Fakt_Loadcase_Factor_Table* Fakt_Make_Standard_Loadcase_Factors() {
    if (!Base.given) return nullptr;
    Hand_Over_Load_Structure();
    Fakt_Fill_Work_Factors(nullptr);
    for (int i = 0; i < Fakt_Work_Factor_Count(); ++i) {
        Nchw_Loadcase_Item& l = Loadcase(i);
        const int c = l.folder_row ? l.folder_row->category : 0;
        if (c < 101 || c > 100 + FAKT_BASE_FACTOR_COUNT) continue;
        int divisor = 1;
        if (c == 117) divisor = Divisor(Count_Folders_Of_Category(116));
        else if (c == 118 || (c >= 123 && c <= 125)) divisor = Divisor(Count_Loadcases_Of_Category(c));
        Fakt_Loadcase_Factor& e = Work[static_cast<std::size_t>(i)];
        e.factor_1 = Base.psi[c - 101];
        e.factor_2 = Base.gamma[c - 101] / divisor;
        e.product = e.factor_1 * e.factor_2;
        l.selected = e.product > 0 ? 1 : 0;
    }
    const int shown = Fakt_Sheet_State.type_shown;
    Fakt_Sheet_State.type_shown = FAKT_TABLE_STANDARD;
    Fakt_Loadcase_Factor_Table* table = Fakt_New_Loadcase_Factor_Table(nullptr);
    Fakt_Sheet_State.type_shown = shown;
    return table;
}

Fakt_Loadcase_Factor_Table* Fakt_New_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* old) {
    Fakt_Free_Loadcase_Factor_Table(old);
    const int n = Fakt_Work_Factor_Count() < Nchw_Loadcase_Count() ? Fakt_Work_Factor_Count() : Nchw_Loadcase_Count();
    int active = 0;
    for (int i = 0; i < n; ++i) active += Loadcase(i).selected ? 1 : 0;
    Fakt_Loadcase_Factor_Table* table = Allocate_Table(active, Fakt_Sheet_State.type_shown);
    if (!table) return nullptr;
    int k = 0;
    for (int i = 0; i < n && k < active; ++i)
        if (Loadcase(i).selected) table->entries[k++] = Work[static_cast<std::size_t>(i)];
    return table;
}

Fakt_Loadcase_Factor_Table* Fakt_Prepare_Table(Fakt_Loadcase_Factor_Table* table) {
    Hand_Over_Load_Structure();
    if (table && table->type == FAKT_TABLE_USER_DEFINED) {
        Fakt_Fill_Work_Factors(table);
        Fakt_Sheet_State.type_shown = FAKT_TABLE_USER_DEFINED;
        return Fakt_New_Loadcase_Factor_Table(table);
    }
    const bool standard = table ? table->type == FAKT_TABLE_STANDARD : Base.given;
    Fakt_Free_Loadcase_Factor_Table(table);
    return Fakt_Reset_Loadcase_Factor_Table(nullptr, standard ? FAKT_TABLE_STANDARD : FAKT_TABLE_USER_DEFINED);
}

Fakt_Loadcase_Factor_Table* Fakt_Reset_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* table, int type) {
    Fakt_Free_Loadcase_Factor_Table(table);
    Fakt_Loadcase_Factor_Table* standard = type == FAKT_TABLE_STANDARD ? Fakt_Make_Standard_Loadcase_Factors() : nullptr;
    if (standard) {
        Fakt_Sheet_State.type_shown = FAKT_TABLE_STANDARD;
        return standard;
    }
    // No table: the working array holds no factors.
    Hand_Over_Load_Structure();
    Fakt_Fill_Work_Factors(nullptr);
    Fakt_Sheet_State.type_shown = FAKT_TABLE_USER_DEFINED;
    return nullptr;
}

void Fakt_Normalise_Work_Factors() {
    const int n = Fakt_Work_Factor_Count() < Nchw_Loadcase_Count() ? Fakt_Work_Factor_Count() : Nchw_Loadcase_Count();
    for (int i = 0; i < n; ++i) {
        if (!Loadcase(i).selected) continue;
        Fakt_Loadcase_Factor& e = Work[static_cast<std::size_t>(i)];
        if (Fakt_Sheet_State.edit_mode == 0) {
            if (e.factor_1 == 0) e.factor_1 = 1;
            if (e.factor_2 == 0) e.factor_2 = 1;
            e.product = e.factor_1 * e.factor_2;
        } else {
            if (e.product == 0) e.product = 1;
            if (e.product < 1) {
                e.factor_1 = e.product;
                e.factor_2 = 1;
            } else {
                e.factor_1 = 1;
                e.factor_2 = e.product;
            }
        }
    }
}

int Fakt_Write_Loadcase_Factor_Table(FILE* file, const Fakt_Loadcase_Factor_Table* table) {
    if (!file || !table) return 1;
    const int count = table->entries ? table->count : 0;
    if (Util_Fprintf(file, " %d %d\n", count, table->type) < 0) return 1;
    for (int i = 0; i < count; ++i) {
        const Fakt_Loadcase_Factor& e = table->entries[i];
        if (Util_Fprintf(file, " %d %.2f %.2f\n", e.number, Written(e.factor_1), Written(e.factor_2)) < 0) return 1;
    }
    return 0;
}

Fakt_Loadcase_Factor_Table* Fakt_Read_Loadcase_Factor_Table(FILE* file, Fakt_Loadcase_Factor_Table* old) {
    Fakt_Free_Loadcase_Factor_Table(old);
    if (!file) return nullptr;
    double header[2];
    int count = 0, type = 0;
    if (Txt_Scan_Doubles(file, header, 2) != 2 || !Whole(header[0], &count) || !Whole(header[1], &type)) return nullptr;
    if (count < 0 || count > FAKT_MAX_TABLE_ENTRIES) return nullptr;
    // Entries as far as they can be read; the table is cut after the last.
    std::vector<Fakt_Loadcase_Factor> entries;
    for (int i = 0; i < count; ++i) {
        double v[3];
        Fakt_Loadcase_Factor e{};
        if (Txt_Scan_Doubles(file, v, 3) != 3 || !Whole(v[0], &e.number)) break;
        e.factor_1 = v[1];
        e.factor_2 = v[2];
        e.product = v[1] * v[2];
        entries.push_back(e);
    }
    Fakt_Loadcase_Factor_Table* table = Allocate_Table(static_cast<int>(entries.size()), type);
    if (!table) return nullptr;
    for (int i = 0; i < table->count; ++i) table->entries[i] = entries[static_cast<std::size_t>(i)];
    return table;
}

void Fakt_Free_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* table) {
    if (!table) return;
    delete[] table->entries;
    delete table;
}
