// The table writer of the output list, its column records and options.
#include "output/olitable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "output/olicells.h"
#include "output/oliheads.h"
#include "output/olinotes.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/message.h"
#include "platform/olilayout.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/urto.h"

namespace {

constexpr unsigned char SUM_SIGN = 0xB2;  // drawn as Σ
constexpr int MAX_ROUND_DECIMALS = 13;

struct Table_State {
    int allocated = 0;         // allocated column count
    int break_rows = 100;      // rows from which a table may break across pages
    int key_column = -1;       // only while Oli_Table_With_Options runs
    const int* gap_rules = nullptr;
};
Table_State T;

enum Column_Type { COLUMN_ZZ, COLUMN_TEXT, COLUMN_CHAR, COLUMN_REBAR, COLUMN_NUMBER };

int Type_Of(const char* kind) {
    if (std::strncmp(kind, "TXT", 3) == 0) return COLUMN_TEXT;
    if (std::strncmp(kind, "GEW", 3) == 0) return COLUMN_REBAR;
    if (std::strcmp(kind, "CHAR") == 0) return COLUMN_CHAR;
    if (std::strcmp(kind, "ZZ") == 0) return COLUMN_ZZ;
    return COLUMN_NUMBER;
}

// n / 2 rounded half away from zero.
int Half_Away(int n) {
    double x = n / 2.0;
    return static_cast<int>(x >= 0 ? std::floor(x + 0.5) : -std::floor(-x + 0.5));
}

double Rounded_Abs(double value, int decimals) {
    return Num_Round(std::fabs(value), std::clamp(decimals, 0, MAX_ROUND_DECIMALS));
}

struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

// " ╬{╬L 0 -1 -1 y y }": a rule across the line at height y.
std::string Rule_Object(double y) {
    return " ╬{╬L 0 -1 -1 "_cp + Oli_F6(y) + " " + Oli_F6(y) + " }";
}

// The private copy of one column with everything the writer derives from it.
struct Column {
    Oli_Column c;
    int type = COLUMN_NUMBER;
    std::string heading, unit, group;
    std::vector<double> values;  // number columns: one contiguous copy
    std::vector<char> slots;     // strided text columns: one contiguous copy
    const void* cell_data = nullptr;
    int W = 0;
    int underline_rows[2] = {-1, -1};
    int bold_rows[2] = {-1, -1};
    bool sum_not_applicable = false;
    int sum_infinite = 0;        // +1 or -1 when the sum runs over an infinite value
    double sum = 0.0;
};

void Copy_Values(Column* col, int rows) {
    const Oli_Column& c = col->c;
    if (col->type == COLUMN_NUMBER) {
        col->values.assign(static_cast<std::size_t>(rows), OLI_EMPTY);
        if (c.data) {
            const char* base = static_cast<const char*>(c.data);
            std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : sizeof(double);
            for (int r = 0; r < rows; ++r)
                std::memcpy(&col->values[static_cast<std::size_t>(r)], base + static_cast<std::size_t>(r) * step,
                            sizeof(double));
        }
        col->cell_data = col->values.data();
    } else if (col->type == COLUMN_TEXT && c.data && c.stride > 0) {
        int slot = c.decimals > c.width ? c.decimals : c.width;
        if (slot > 0) {
            std::size_t s = static_cast<std::size_t>(slot);
            col->slots.assign(static_cast<std::size_t>(rows) * s, '\0');
            const char* base = static_cast<const char*>(c.data);
            for (int r = 0; r < rows; ++r)
                std::memcpy(&col->slots[static_cast<std::size_t>(r) * s],
                            base + static_cast<std::size_t>(r) * static_cast<std::size_t>(c.stride), s);
            col->cell_data = col->slots.data();
        }
    } else {
        col->cell_data = c.data;
    }
}

// The rows of an extreme choice among the shown rows, skipping the
// sentinels; ties to the first row.
void Mode_Rows(const std::vector<double>& v, const std::vector<char>& shown, int mode, int out[2]) {
    out[0] = out[1] = -1;
    if (mode == 0) return;
    int min_v = -1, max_v = -1, min_a = -1, max_a = -1;
    for (std::size_t r = 0; r < v.size(); ++r) {
        if (!shown[r] || Oli_Is_Skipped_Sentinel(v[r])) continue;
        int i = static_cast<int>(r);
        double x = v[r], a = std::fabs(v[r]);
        if (min_v < 0 || x < v[static_cast<std::size_t>(min_v)]) min_v = i;
        if (max_v < 0 || x > v[static_cast<std::size_t>(max_v)]) max_v = i;
        if (min_a < 0 || a < std::fabs(v[static_cast<std::size_t>(min_a)])) min_a = i;
        if (max_a < 0 || a > std::fabs(v[static_cast<std::size_t>(max_a)])) max_a = i;
    }
    switch (mode) {
        case -1: out[0] = min_v; break;
        case -2: out[0] = min_a; break;
        case 2: out[0] = max_a; break;
        case 3: out[0] = min_a; out[1] = max_a; break;
        default: out[0] = max_v; break;
    }
}

bool In(const int rows[2], int r) { return r >= 0 && (rows[0] == r || rows[1] == r); }

// Rows shown by the flags 0x10 and 0x100 and the caller's veto.
std::vector<char> Shown_Rows(const std::vector<Column>& cols, int rows, int flags, const int* row_shown) {
    std::vector<char> shown(static_cast<std::size_t>(rows), 1);
    if (flags & (OLI_TABLE_CHANGES | OLI_TABLE_EXTREMES)) {
        std::fill(shown.begin(), shown.end(), 0);
        if (flags & OLI_TABLE_EXTREMES) {
            for (const Column& col : cols) {
                if (col.type != COLUMN_NUMBER) continue;
                int lo = -1, hi = -1;
                for (int r = 0; r < rows; ++r) {
                    double x = col.values[static_cast<std::size_t>(r)];
                    if (Oli_Is_Skipped_Sentinel(x)) continue;
                    if (lo < 0 || x < col.values[static_cast<std::size_t>(lo)]) lo = r;
                    if (hi < 0 || x > col.values[static_cast<std::size_t>(hi)]) hi = r;
                }
                if (lo >= 0) shown[static_cast<std::size_t>(lo)] = 1;
                if (hi >= 0) shown[static_cast<std::size_t>(hi)] = 1;
            }
        }
        if (flags & OLI_TABLE_CHANGES) {
            shown.front() = 1;
            shown.back() = 1;
            const Column* key = nullptr;
            if (T.key_column >= 0 && T.key_column < static_cast<int>(cols.size()) &&
                cols[static_cast<std::size_t>(T.key_column)].type == COLUMN_NUMBER)
                key = &cols[static_cast<std::size_t>(T.key_column)];
            for (const Column& col : cols) {
                if (col.type != COLUMN_NUMBER) continue;
                const std::vector<double>& v = col.values;
                int d = col.c.decimals;
                for (int i = 1; i + 1 < rows; ++i) {
                    std::size_t u = static_cast<std::size_t>(i);
                    double d1 = v[u] - v[u - 1];
                    double d2 = v[u + 1] - v[u];
                    if (Rounded_Abs(d1, d) != 0.0 && Rounded_Abs(d2, d) != 0.0 &&
                        ((d1 < 0 && d2 >= 0) || (d1 >= 0 && d2 < 0)))
                        shown[u] = 1;
                    if (Rounded_Abs(v[u], d) != 0.0 && Rounded_Abs(v[u - 1], d) != 0.0 &&
                        ((v[u] < 0) != (v[u - 1] < 0))) {
                        shown[u - 1] = 1;
                        shown[u] = 1;
                    }
                    if (key && Rounded_Abs(key->values[u] - key->values[u - 1], key->c.decimals) == 0.0 &&
                        Rounded_Abs(d1, d) != 0.0) {
                        shown[u - 1] = 1;
                        shown[u] = 1;
                    }
                }
            }
        }
    }
    if (row_shown)
        for (int r = 0; r < rows; ++r)
            if (!row_shown[r]) shown[static_cast<std::size_t>(r)] = 0;
    return shown;
}

// Leading blanks of a centred text, raised for number columns so that the
// text ends where the decimals begin.
int Centred(int W, int L, int decimals, bool number) {
    int p = Half_Away(W - L);
    if (number && decimals > 0) p = std::max(p, W - decimals - L);
    return std::max(p, 0);
}

// p blanks, "╬r", the text and blanks up to `positions` display characters.
std::string Header_Piece(int p, const std::string& text, int positions) {
    return Str_Blanks(p) + "╬r"_cp + text + Str_Blanks(positions - p - Oli_Length(text));
}

void Log_Refused(int column_count) {
    PrintMessage("%s", ("Fehler in Funktion 'OliTabelle': zu wenig Spalten alloziert (" +
                        std::to_string(column_count) + " statt " + std::to_string(T.allocated) +
                        ")! Die Tabelle wird nicht ausgegeben.")
                           .c_str());
}

}  // namespace

// ---- Columns -----------------------------------------------------------------------

Oli_Column* Oli_Alloc_Table_Columns(int n, Oli_Column** array) {
    if (!array) return nullptr;
    if (n < 1) {
        Alloc_Free(array);
        T.allocated = 0;
        return nullptr;
    }
    Oli_Column* a = static_cast<Oli_Column*>(
        Alloc_Or_Exit(*array, static_cast<std::size_t>(n) * sizeof(Oli_Column), 1));
    for (int i = 0; i < n; ++i) {
        Oli_Column& c = a[i];
        std::memset(&c, 0, sizeof c);
        std::strcpy(c.heading, "Nr");
        std::strcpy(c.kind, "ZZ");
        c.width = 4;
        c.decimals = 0;
        c.data = nullptr;
        c.stride = -1;
        c.factor = 1.0;
        c.bold_rows = nullptr;
        c.note_keys = nullptr;
        c.rule_after = 1;
    }
    *array = a;
    T.allocated = n;
    return a;
}

int Oli_Column_Is_Number(const Oli_Column* column) {
    if (!column) return 0;
    return Type_Of(Str_Of_Field(column->kind).c_str()) == COLUMN_NUMBER ? 1 : 0;
}

int Oli_Text_Display_Width(const char* text) {
    if (!text) return 0;
    int scripted = 0;
    bool in_script = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p == 0xCE) {
            if (!p[1]) break;
            if (p[1] == '{') {
                p += 2;
                while (*p && *p != '}' && *p != '\n') ++p;
                if (*p == '}') ++p;
                continue;
            }
            if (p[1] == '\\' || p[1] == '/') in_script = true;
            else if (p[1] == 'r') in_script = false;
            p += 2;
            continue;
        }
        if (in_script && *p != '\n' && *p != '\r') ++scripted;
        ++p;
    }
    return MT_String_Length(text) - static_cast<int>(0.2 * scripted);
}

// ---- Writer values -------------------------------------------------------------------

void Oli_Set_Break_Rows(int n) { T.break_rows = n; }

void Oli_Reset_Table_Writer() { T = Table_State(); }

// ---- Tables -----------------------------------------------------------------------------

int OliTabelle(FILE* file, int column_count, int row_count, const Oli_Column* columns,
               const int* row_shown, const int* row_rule, int extreme, int flags,
               const int* caption_counts, const char* const* captions, int footnote_count,
               const char* const* footnotes) {
    if (!file) return -1;
    Write_Status status;
    if (column_count < 1 || row_count < 1) {
        if (flags & OLI_TABLE_BREAKS) status += OLI_setFlags(file, 0x380);
        return status.result;
    }
    if (!columns || column_count > T.allocated) {
        Log_Refused(column_count);
        return -1;
    }
    const int rows = row_count;
    const int ncols = column_count;

    // A paragraph block left open would take the table in: it ends first.
    if (OliText_Get_State() >= 2) status += OliText_End(file);

    // 2. The private copies.
    std::vector<Column> cols(static_cast<std::size_t>(ncols));
    for (int k = 0; k < ncols; ++k) {
        Column& col = cols[static_cast<std::size_t>(k)];
        col.c = columns[k];
        col.heading = Str_Of_Field(col.c.heading);
        col.group = Str_Of_Field(col.c.group_text);
        std::string kind = Str_Of_Field(col.c.kind);
        Str_Line_Ends_To_Blanks(&col.heading);
        Str_Line_Ends_To_Blanks(&col.group);
        col.type = Type_Of(kind.c_str());
        std::memset(col.c.kind, 0, sizeof col.c.kind);
        std::memcpy(col.c.kind, kind.data(), std::min(kind.size(), sizeof col.c.kind - 1));
        // 5. The unit.
        if (col.type == COLUMN_NUMBER) col.unit = kind;
        else if ((col.type == COLUMN_TEXT || col.type == COLUMN_REBAR) && kind.size() > 3)
            col.unit = kind.size() > 4 ? kind.substr(4) : std::string();
        Str_Line_Ends_To_Blanks(&col.unit);
        Copy_Values(&col, rows);
    }

    // 3. Flags word.
    if (flags & OLI_TABLE_NO_BREAKS) status += OLI_setFlags(file, 0x380);
    else if ((flags & OLI_TABLE_BREAKS) || rows >= T.break_rows) status += OLI_setFlags(file, 0x280);

    // 4. Shown rows.
    std::vector<char> shown = Shown_Rows(cols, rows, flags, row_shown);

    // 6. Marks, widest values and sums of the number columns.
    const int mark_width = Oli_Note_Count() > 0 ? Oli_Note_Mark_Width() : 0;
    for (std::size_t k = 0; k < cols.size(); ++k) {
        Column& col = cols[k];
        const Oli_Column& c = col.c;
        int widest = -1;
        if (col.type == COLUMN_NUMBER) {
            Mode_Rows(col.values, shown, c.underline_mode, col.underline_rows);
            Mode_Rows(col.values, shown, c.bold_mode, col.bold_rows);
            if (flags & OLI_TABLE_WIDEST) {
                std::string text;
                for (int r = 0; r < rows; ++r) {
                    double v = col.values[static_cast<std::size_t>(r)];
                    if (!shown[static_cast<std::size_t>(r)] || Oli_Is_Skipped_Sentinel(v)) continue;
                    const char* word = Oli_Sentinel_Word(v);
                    int length = word ? std::max(c.width, static_cast<int>(std::strlen(word)))
                                      : static_cast<int>(std::strlen(formatNumber(
                                            c.factor * v, c.decimals == 0 ? OLI_NUMBER_INTEGER : OLI_NUMBER_FIXED,
                                            c.width, 0, c.decimals, &text)));
                    widest = std::max(widest, length + 1);
                }
            }
            if (c.sum_row) {
                for (int r = 0; r < rows && !col.sum_not_applicable; ++r) {
                    double v = col.values[static_cast<std::size_t>(r)];
                    if (Oli_Is_Sentinel(v, OLI_NOT_APPLICABLE, 3)) col.sum_not_applicable = true;
                    else if (Oli_Is_Sentinel(v, OLI_NO_VALUE, 3) || Oli_Is_Sentinel(v, OLI_AUTO, 3) ||
                             Oli_Is_Sentinel(v, OLI_EMPTY, 3))
                        continue;
                    else if (Oli_Is_Sentinel(v, OLI_PLUS_INFINITY, 3) || Oli_Is_Sentinel(v, OLI_MINUS_INFINITY, 3)) {
                        int sign = (v > 0) == (c.factor >= 0) ? 1 : -1;
                        if (col.sum_infinite == -sign) col.sum_not_applicable = true;
                        col.sum_infinite = sign;
                    } else {
                        col.sum += v * c.factor;
                    }
                }
            }
        }
        // 7. Width.
        int W = c.width;
        if (!(flags & OLI_TABLE_FIXED_WIDTH)) {
            W = std::max(W, Oli_Text_Display_Width(col.heading.c_str()) + (k > 0 ? 1 : 0));
            W = std::max(W, Oli_Text_Display_Width(col.unit.c_str()) + 1);
        }
        W = std::max(W, widest);
        if (c.note_keys) W += mark_width;
        col.W = W;
    }

    // 8. Header lines.
    bool has_group = false;
    for (const Column& col : cols)
        if (!col.group.empty()) has_group = true;
    std::string group_line, heading_line, unit_line;
    if (has_group) {
        bool in_group = false;
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const Column& col = cols[k];
            if (col.group == "=" && in_group) continue;  // inside the span of the group before
            if (col.group.empty() || col.group == "=") {
                in_group = false;
                group_line += Str_Blanks(col.W + 1);
                continue;
            }
            int S = col.W;
            for (std::size_t j = k + 1; j < cols.size() && cols[j].group == "="; ++j) S += cols[j].W + 1;
            int L = Oli_Text_Display_Width(col.group.c_str());
            group_line += Header_Piece(std::max(Half_Away(S - L), 0), col.group, S + 1);
            in_group = true;
        }
    }
    for (const Column& col : cols) {
        const std::string& h = col.heading;
        bool number = col.type == COLUMN_NUMBER;
        if (!h.empty() && h[0] == '-') {
            heading_line += Header_Piece(1, h.substr(1), col.W + 1);
        } else if (!h.empty() && h[0] == '+') {
            int L = Oli_Text_Display_Width(h.c_str());
            heading_line += Header_Piece(std::max(col.W - L + 1, 0), h.substr(1), col.W + 1);
        } else {
            int L = Oli_Text_Display_Width(h.c_str());
            heading_line += Header_Piece(Centred(col.W, L, col.c.decimals, number), h, col.W + 1);
        }
        if (col.unit.empty()) {
            unit_line += Str_Blanks(col.W + 1);
        } else {
            int L = Oli_Text_Display_Width(col.unit.c_str());
            unit_line += Header_Piece(Centred(col.W, L, col.c.decimals, number), col.unit, col.W + 1);
        }
    }

    // 9. - 13. Block head, control line, rule positions, header.
    if (!(flags & OLI_TABLE_NO_STEPS)) status += OLI_setYPositionCM(file, 1, 0.1f);
    std::string head = "#SHOWTABLE\n";
    if (caption_counts && captions) {
        int counts[3];
        for (int g = 0; g < 3; ++g) counts[g] = std::max(caption_counts[g], 0);
        head += " " + std::to_string(counts[0]) + " " + std::to_string(counts[1]) + " " +
                std::to_string(counts[2]) + "\n";
        for (int i = 0; i < counts[0] + counts[1] + counts[2]; ++i) {
            std::string caption = captions[i] ? captions[i] : "";
            Str_Line_Ends_To_Blanks(&caption);
            head += " " + caption + "\n";
        }
    } else {
        head += " 0 0 0\n";
    }
    int rule_count = 0;
    for (int k = 0; k + 1 < ncols; ++k)
        if (cols[static_cast<std::size_t>(k)].c.rule_after) ++rule_count;
    head += " " + std::to_string(has_group ? 2 : 1) + ((flags & OLI_TABLE_NO_UNITS) ? " 0" : " 1") +
            " -1 -1 " + std::to_string(rule_count);
    if (flags & OLI_TABLE_EXTENSION) head += " 0 0 0 0 0 0 0 2";
    head += "\n";
    if (ncols >= 2) {
        int position = 0;
        for (int k = 0; k + 1 < ncols; ++k) {
            const Column& col = cols[static_cast<std::size_t>(k)];
            position += col.W + 1;
            if (col.c.rule_after) head += " " + Oli_F6(position);
        }
        head += "\n";
    }
    if (has_group) head += " " + group_line + "\n";
    head += " " + heading_line + "\n";
    if (!(flags & OLI_TABLE_NO_UNITS)) head += " " + unit_line + "\n";
    status += Oli_Put(file, head);

    // 14. Table-wide extreme cells.
    int hi_col = -1, hi_row = -1, lo_col = -1, lo_row = -1;
    bool want_hi = false, want_lo = false;
    int only_column = -1;
    if (extreme > ncols) {
        want_hi = true;
        want_lo = extreme == 9999 || extreme == 999999;
    } else if (extreme < -ncols) {
        want_lo = true;
    } else if (extreme != 0) {
        only_column = std::abs(extreme) - 1;
        (extreme > 0 ? want_hi : want_lo) = true;
    }
    if (want_hi || want_lo) {
        for (int k = 0; k < ncols; ++k) {
            const Column& col = cols[static_cast<std::size_t>(k)];
            if (col.type != COLUMN_NUMBER || (only_column >= 0 && k != only_column)) continue;
            for (int r = 0; r < rows; ++r) {
                double v = col.values[static_cast<std::size_t>(r)];
                if (!shown[static_cast<std::size_t>(r)] || Oli_Is_Skipped_Sentinel(v)) continue;
                if (hi_col < 0 || v > cols[static_cast<std::size_t>(hi_col)].values[static_cast<std::size_t>(hi_row)]) {
                    hi_col = k;
                    hi_row = r;
                }
                if (lo_col < 0 || v < cols[static_cast<std::size_t>(lo_col)].values[static_cast<std::size_t>(lo_row)]) {
                    lo_col = k;
                    lo_row = r;
                }
            }
        }
        if (!want_hi) hi_col = -1;
        if (!want_lo) lo_col = -1;
    }
    const bool extreme_bold = extreme == 999 || extreme == -999 || extreme == 999999;

    // 15. Rows.
    std::vector<int> order;
    for (int i = 0; i < rows; ++i) {
        int r = (flags & OLI_TABLE_REVERSE) ? rows - 1 - i : i;
        if (!shown[static_cast<std::size_t>(r)]) continue;
        if (flags & OLI_TABLE_DROP_ZERO_ROWS) {
            bool all_zero = true;
            for (const Column& col : cols)
                if (col.type == COLUMN_NUMBER &&
                    Rounded_Abs(col.c.factor * col.values[static_cast<std::size_t>(r)], col.c.decimals) != 0.0) {
                    all_zero = false;
                    break;
                }
            if (all_zero) continue;
        }
        order.push_back(r);
    }
    // Body lines carry the line's own blank before the cells, so that after
    // it every cell stands where its header piece stands.
    std::string line, cell;
    for (std::size_t i = 0; i < order.size(); ++i) {
        int r = order[i];
        line = " ";
        for (int k = 0; k < ncols; ++k) {
            const Column& col = cols[static_cast<std::size_t>(k)];
            const Oli_Column& c = col.c;
            bool extreme_cell = (k == hi_col && r == hi_row) || (k == lo_col && r == lo_row);
            int underline = 0;
            int bold = c.bold_rows && c.bold_rows[r] ? 1 : 0;
            if (col.type == COLUMN_NUMBER) {
                if (In(col.underline_rows, r) || (extreme_cell && !extreme_bold)) underline = 1;
                if (In(col.bold_rows, r) || (extreme_cell && extreme_bold)) bold = 1;
            }
            Oli_Format_Cell(c.kind, col.cell_data, r, col.W, c.width, c.decimals, c.factor, underline,
                            bold, &cell, c.note_keys ? &c.note_keys[r] : nullptr);
            line += cell;
        }
        if (T.gap_rules && T.gap_rules[r]) line += "\n" + Rule_Object(0.5);
        if (row_rule && row_rule[r] && i + 1 < order.size()) line += Rule_Object(1.0);
        line += "\n";
        status += Oli_Put(file, line);
    }

    // 16. Sum row.
    bool any_sum = false;
    for (const Column& col : cols)
        if (col.c.sum_row) any_sum = true;
    if (any_sum) {
        line = " ";
        bool sign_placed = false;
        for (const Column& col : cols) {
            const int W = col.W;
            std::string field;
            if (!col.c.sum_row || col.type != COLUMN_NUMBER) {
                field = Str_Blanks(W);
                if (!col.c.sum_row && !sign_placed && W >= 1) {
                    int at = col.type == COLUMN_ZZ || W < 2 ? W - 1 : 1;
                    field[static_cast<std::size_t>(at)] = static_cast<char>(SUM_SIGN);
                    sign_placed = true;
                }
            } else if (col.sum_not_applicable) {
                field = Str_Blanks(W - 5) + "n.e. ";
            } else if (col.sum_infinite) {
                const char* word = Oli_Sentinel_Word(col.sum_infinite > 0 ? OLI_PLUS_INFINITY : OLI_MINUS_INFINITY);
                field = Str_Blanks(W - static_cast<int>(std::strlen(word))) + word;
            } else {
                Oli_Fit_Number(col.sum, col.c.decimals, W, &field);
            }
            line += " " + field;
        }
        line += Rule_Object(0.0) + "\n";
        status += Oli_Put(file, line);
    }

    // 17. End of the block.
    status += Oli_Put(file, "#END_OF_TEXT\n");
    if (!(flags & OLI_TABLE_NO_STEPS)) status += OLI_setYPositionCM(file, 1, -0.4f);

    // 18. Legend of the notes used.
    if (const int note_count = Oli_Note_Count(); note_count > 0) {
        double left = Oli_Get_Left_Margin();
        status += OLI_reserveSpaceCM(file, static_cast<float>(note_count * 0.286));
        status += OLI_setYPositionCM(file, 1, -0.114f);
        for (int i = 0; i < note_count; ++i) {
            const Oli_Note& n = *Oli_Note_At(i);
            if (n.uses <= 0) continue;
            std::string text = "╬/"_cp + n.mark + "╬r "_cp + n.explanation;
            Str_Line_Ends_To_Blanks(&text);
            status += Oli_Line(file, text.c_str());
        }
        status += OLI_setYPositionCM(file, 1, 0.228f);
        status += Oli_Set_Left_Margin(file, left);
    }

    // 19. Footnotes.
    if (footnote_count > 0 && footnotes) {
        status += OLI_reserveSpaceCM(file, static_cast<float>(footnote_count * 0.286));
        status += OLI_setYPositionCM(file, 1, -0.19f);
        for (int i = 0; i < footnote_count; ++i) {
            std::string text = footnotes[i] ? footnotes[i] : "";
            Str_Line_Ends_To_Blanks(&text);
            status += Oli_Line(file, text.c_str());
        }
        status += OLI_setYPositionCM(file, 1, 0.19f);
    }

    // 20. End of a breakable table.
    if (flags & OLI_TABLE_BREAKS) status += OLI_setFlags(file, 0x380);
    return status.result;
}

// ---- Options ------------------------------------------------------------------------------

void Oli_Table_Options_Init(Oli_Table_Options* options, int row_count) {
    if (!options) return;
    options->flags = 0;
    options->row_shown = nullptr;
    if (row_count > 0) {
        options->row_shown = static_cast<int*>(
            Alloc_Or_Exit(nullptr, static_cast<std::size_t>(row_count) * sizeof(int), 0));
        for (int i = 0; i < row_count; ++i) options->row_shown[i] = 1;
    }
    options->row_rule = nullptr;
    options->row_gap_rule = nullptr;
    options->key_column = -1;
    options->footnote_count = 0;
    options->footnotes = nullptr;
}

void Oli_Table_Options_Free(Oli_Table_Options* options) {
    if (options) Alloc_Free(&options->row_shown);
}

int Oli_Table_With_Options(FILE* file, int row_count, int column_count, const Oli_Column* columns,
                           const Oli_Table_Options* options) {
    Oli_Table_Options defaults;
    const Oli_Table_Options* o = options;
    if (!o) {
        Oli_Table_Options_Init(&defaults, row_count);
        o = &defaults;
    }
    T.key_column = o->key_column;
    T.gap_rules = o->row_gap_rule;
    const int zero_counts[3] = {0, 0, 0};
    int result = OliTabelle(file, column_count, row_count, columns, o->row_shown, o->row_rule, 0,
                            o->flags, zero_counts, nullptr, o->footnote_count, o->footnotes);
    T.key_column = -1;
    T.gap_rules = nullptr;
    if (!options) Oli_Table_Options_Free(&defaults);
    return result;
}
