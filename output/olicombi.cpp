// Transposed tables, combination tables with their formulas, and the cell
// marks of table lines.
#include "output/olicombi.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "output/olicells.h"
#include "output/olitable.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/strtool.h"
#include "support/urto.h"

namespace {

constexpr int FORMULA_SLOT_MIN = 10;
constexpr int FORMULA_SLOT_MAX = 75;
constexpr int NAME_SLOT = 30;

// The formulas of the last combination table.
std::vector<std::string> Formulas;

struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

double Clamp01(double x) { return !(x > 0.0) ? 0.0 : (x > 1.0 ? 1.0 : x); }

// The text in at most max_bytes bytes; a longer one is cut at a character
// boundary and ends with "...".
std::string Kept(std::string text, int max_bytes) {
    if (static_cast<int>(text.size()) <= max_bytes) return text;
    Oli_Cut_Markup(&text, max_bytes - 3, -1);
    return text + "...";
}

std::string Case_Name(const Oli_Combination_Set& set, int k) {
    const char* name = set.case_name ? set.case_name(k) : nullptr;
    std::string text = name ? name : "Lf" + std::to_string(set.case_numbers[k]);
    Str_Line_Ends_To_Blanks(&text);
    return text;
}

std::string Factor_Text(double factor) {
    std::string text;
    formatNumber(factor, OLI_NUMBER_FACTOR, 20, 5, 2, &text);
    return text + "╬/.╬r"_cp;
}

std::string Formula(const Oli_Combination_Set& set, const Oli_Combination& comb) {
    const int n = set.case_count;
    if (n < 1 || !set.case_numbers || !comb.factors_a || !comb.factors_b) return std::string();
    std::vector<char> free(static_cast<std::size_t>(n), 1);
    std::string f;
    for (int k = 0; k < n; ++k) {
        const double a = comb.factors_a[k], b = comb.factors_b[k];
        if (!free[static_cast<std::size_t>(k)] || a == 0.0 || b == 0.0 || set.case_numbers[k] == -1) continue;
        std::vector<int> group{k};
        for (int j = k + 1; j < n; ++j)
            if (free[static_cast<std::size_t>(j)] && set.case_numbers[j] != -1 && comb.factors_a[j] == a &&
                comb.factors_b[j] == b)
                group.push_back(j);
        if (a != 1.0) f += Factor_Text(a);
        if (b != 1.0) f += Factor_Text(b);
        bool parentheses = group.size() > 1 && (a != 1.0 || b != 1.0);
        if (parentheses) f += "(";
        for (int j : group) {
            f += Case_Name(set, j) + "+";
            free[static_cast<std::size_t>(j)] = 0;
        }
        f.pop_back();
        if (parentheses) f += ")";
        f += "+";
    }
    if (!f.empty()) f.pop_back();
    return f;
}

// Texts in slots of slot bytes, one after the other.
std::vector<char> Slots(const std::vector<std::string>& texts, int slot) {
    std::vector<char> data(texts.size() * static_cast<std::size_t>(slot), '\0');
    for (std::size_t i = 0; i < texts.size(); ++i)
        std::memcpy(&data[i * static_cast<std::size_t>(slot)], texts[i].data(),
                    std::min(texts[i].size(), static_cast<std::size_t>(slot - 1)));
    return data;
}

int Widest(const std::vector<std::string>& texts) {
    int w = 0;
    for (const std::string& t : texts) w = std::max(w, Oli_Length(t));
    return w;
}

void Set_Text(char* field, std::size_t size, const char* text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

}  // namespace

// ---- Transposed table ----------------------------------------------------------------

int Oli_Transposed_Table(FILE* file, int row_count, int value_count, const Oli_Transposed_Row* rows) {
    if (!file) return -1;
    if (row_count < 1 || value_count < 1 || !rows) return 0;
    int widest_name = 0, widest_kind = 0, widest_cell = 0;
    std::string cell;
    for (int i = 0; i < row_count; ++i) {
        const Oli_Transposed_Row& r = rows[i];
        std::string kind = Str_Of_Field(r.kind);
        widest_name = std::max(widest_name, Oli_Length(Str_Of_Field(r.name)));
        widest_kind = std::max(widest_kind, Oli_Length(kind));
        for (int j = 0; j < value_count; ++j) {
            Oli_Format_Cell(kind.c_str(), r.data, j, r.width, r.width, r.decimals, r.factor, 0, 0, &cell,
                            nullptr);
            widest_cell = std::max(widest_cell, Oli_Length(cell));
        }
    }
    Write_Status status;
    status += OLI_setYPositionCM(file, 1, 0.1f);
    std::string text = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 " + std::to_string(value_count + 1) + "\n";
    double position = widest_name + 1;
    text += " " + Oli_F6(position);
    position += widest_kind + 2;
    text += " " + Oli_F6(position);
    for (int j = 1; j < value_count; ++j) {
        position += widest_cell + 1;
        text += " " + Oli_F6(position);
    }
    text += "\n";
    status += Oli_Put(file, text);
    for (int i = 0; i < row_count; ++i) {
        const Oli_Transposed_Row& r = rows[i];
        std::string kind = Str_Of_Field(r.kind);
        bool rebar = kind.compare(0, 3, "GEW") == 0;
        std::string name = Str_Of_Field(r.name);
        Str_Line_Ends_To_Blanks(&name);
        name = rebar ? "╬u╬b"_cp + name + "╬r╬u"_cp : "╬b"_cp + name + "╬r"_cp;
        name += Str_Blanks(widest_name - Oli_Length(name));
        std::string unit = rebar ? std::string() : kind;
        Str_Line_Ends_To_Blanks(&unit);
        unit += "╬r"_cp;
        unit += Str_Blanks(widest_kind - Oli_Length(unit));
        std::string line = " " + name + " " + " " + unit;
        for (int j = 0; j < value_count; ++j) {
            Oli_Format_Cell(kind.c_str(), r.data, j, widest_cell, r.width, r.decimals, r.factor, rebar ? 1 : 0,
                            0, &cell, nullptr);
            line += cell;
        }
        if (i + 1 < row_count) line += " ╬{╬L 0 -1 -1 "_cp + Oli_F6(1.0) + " " + Oli_F6(1.0) + " }";
        status += Oli_Put(file, line + "\n");
    }
    status += Oli_Put(file, "#END_OF_TEXT\n");
    status += OLI_setYPositionCM(file, 1, -0.4f);
    return status.result;
}

// ---- Combination table -------------------------------------------------------------------

void Oli_Combination_Set_Init(int case_count, int combination_count, Oli_Combination_Set* set) {
    if (!set) return;
    const int n = std::max(case_count, 0);
    const int m = std::max(combination_count, 0);
    set->extra_control = 0;
    set->without_names = 1;
    set->without_situations = 0;
    set->case_count = n;
    set->case_numbers = nullptr;
    set->combination_count = m;
    set->combinations = nullptr;
    set->situation_name = nullptr;
    set->case_name = nullptr;
    if (n > 0) {
        set->case_numbers = static_cast<int*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(int), 0));
        for (int k = 0; k < n; ++k) set->case_numbers[k] = k + 1;
    }
    if (m > 0) {
        set->combinations = static_cast<Oli_Combination*>(
            Alloc_Or_Exit(nullptr, static_cast<std::size_t>(m) * sizeof(Oli_Combination), 1));
        for (int i = 0; i < m; ++i) {
            Oli_Combination& c = set->combinations[i];
            c.name = nullptr;
            c.situation = 0;
            c.factors_a = nullptr;
            c.factors_b = nullptr;
            if (n > 0) {
                c.factors_a = static_cast<double*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(double), 0));
                c.factors_b = static_cast<double*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(double), 0));
                for (int k = 0; k < n; ++k) c.factors_a[k] = c.factors_b[k] = 1.0;
            }
        }
    }
}

void Oli_Combination_Set_Free(Oli_Combination_Set* set) {
    if (!set) return;
    Alloc_Free(&set->case_numbers);
    if (set->combinations)
        for (int i = 0; i < set->combination_count; ++i) {
            Oli_Combination& c = set->combinations[i];
            Alloc_Free(&c.name);
            Alloc_Free(&c.factors_a);
            Alloc_Free(&c.factors_b);
        }
    Alloc_Free(&set->combinations);
    set->case_count = 0;
    set->combination_count = 0;
}

int Oli_Write_Combination_Table(FILE* file, const Oli_Combination_Set* set) {
    if (!set) return -1;
    const int m = set->combinations ? std::max(set->combination_count, 0) : 0;

    // 1. The formulas, measured and kept.
    std::vector<std::string> whole(static_cast<std::size_t>(m));
    int longest = 0, widest = 0;
    for (int i = 0; i < m; ++i) {
        whole[static_cast<std::size_t>(i)] = Formula(*set, set->combinations[i]);
        longest = std::max(longest, static_cast<int>(whole[static_cast<std::size_t>(i)].size()));
        widest = std::max(widest, Oli_Length(whole[static_cast<std::size_t>(i)]));
    }
    const int slot = std::clamp(longest + 1, FORMULA_SLOT_MIN, FORMULA_SLOT_MAX);
    const int formula_width = std::clamp(widest + 1, FORMULA_SLOT_MIN, FORMULA_SLOT_MAX);
    Formulas.clear();
    for (const std::string& f : whole) Formulas.push_back(Kept(f, slot - 1));

    // 2. Names and situations.
    std::vector<std::string> names, situations;
    if (!set->without_names)
        for (int i = 0; i < m; ++i) {
            const char* name = set->combinations[i].name;
            std::string text = name ? name : "???";
            Str_Line_Ends_To_Blanks(&text);
            names.push_back(Kept(text, NAME_SLOT - 1));
        }
    if (!set->without_situations)
        for (int i = 0; i < m; ++i) {
            const char* name = set->situation_name ? set->situation_name(set->combinations[i].situation) : nullptr;
            std::string text = name ? name : "???";
            Str_Line_Ends_To_Blanks(&text);
            situations.push_back(Kept(text, NAME_SLOT - 1));
        }
    if (!file) return 0;

    // 3. The table.
    Write_Status status;
    if (m > 10) status += OLI_setFlags(file, 0x280);
    std::vector<char> name_slots = Slots(names, NAME_SLOT);
    std::vector<char> situation_slots = Slots(situations, NAME_SLOT);
    std::vector<char> formula_slots = Slots(Formulas, slot);
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(7, &cols);
    int n = 0;
    Set_Text(cols[n].heading, sizeof cols[n].heading, "LK");
    Set_Text(cols[n].kind, sizeof cols[n].kind, "ZZ");
    cols[n++].width = 3;
    if (!set->without_names) {
        Set_Text(cols[n].heading, sizeof cols[n].heading, "Bezeichnung");
        Set_Text(cols[n].kind, sizeof cols[n].kind, "TXT");
        cols[n].width = Widest(names) + 1;
        cols[n].decimals = NAME_SLOT;
        cols[n++].data = name_slots.data();
    }
    if (!set->without_situations) {
        Set_Text(cols[n].heading, sizeof cols[n].heading, "Bemessungssit.");
        Set_Text(cols[n].kind, sizeof cols[n].kind, "TXT");
        cols[n].width = Widest(situations) + 1;
        cols[n].decimals = NAME_SLOT;
        cols[n++].data = situation_slots.data();
    }
    Set_Text(cols[n].heading, sizeof cols[n].heading, "Faktorisierung");
    Set_Text(cols[n].kind, sizeof cols[n].kind, "TXT");
    cols[n].width = formula_width;
    cols[n].decimals = slot;
    cols[n++].data = formula_slots.data();
    status += OliTabelle(file, n, m, cols, nullptr, nullptr, 0, set->extra_control ? 9 : 1, nullptr, nullptr,
                         0, nullptr);
    Alloc_Free(&cols);

    // 4. End.
    status += OLI_setFlags(file, 0x380);
    return status.result;
}

const char* Oli_Combination_Formula(int i) {
    if (i < 0 || i >= static_cast<int>(Formulas.size())) return "???";
    return Formulas[static_cast<std::size_t>(i)].c_str();
}

// ---- Cell marks ---------------------------------------------------------------------------

int Oli_Cell_Line(FILE* file, double a, double b, double c, double d) {
    if (!file) return 0;
    return Oli_Put(file, " ╬{╬L 0 "_cp + Oli_F6(a) + " " + Oli_F6(b) + " " + Oli_F6(Clamp01(c)) + " " +
                             Oli_F6(Clamp01(d)) + " } ");
}

int Oli_Cell_Rule(FILE* file, double y) {
    if (!file) return 0;
    y = Clamp01(y);
    return Oli_Put(file, " ╬{╬L 0 -1 -1 "_cp + Oli_F6(y) + " " + Oli_F6(y) + " }");
}

int Oli_Cell_Double_Rule(FILE* file, double y) {
    if (!file) return 0;
    y = Clamp01(y);
    std::string text;
    for (double at : {y - 0.1, y + 0.1}) text += " ╬{╬L 0 -1 -1 "_cp + Oli_F6(at) + " " + Oli_F6(at) + " } ";
    return Oli_Put(file, text);
}

namespace {
int Box_Code(int flag, int colour) { return (colour >= 65 ? 0 : colour) + (flag ? 0xF00 : 0); }
}  // namespace

int Oli_Cell_Box(FILE* file, int flag, int colour, double a, double b, double c, double d) {
    if (!file) return 0;
    c = Clamp01(c);
    d = Clamp01(d);
    return Oli_Put(file, " ╬{╬R "_cp + std::to_string(Box_Code(flag, colour)) + " " + Oli_F6(a) + " " + Oli_F6(b) +
                             " " + Oli_F6(std::min(c, d)) + " " + Oli_F6(std::max(c, d)) + " } ");
}

int Oli_Cell_Box_Full(FILE* file, int flag, int colour) {
    if (!file) return 0;
    return Oli_Put(file, " ╬{╬R "_cp + std::to_string(Box_Code(flag, colour)) + " -1 -1 -1 -1} ");
}
