// Writers and readers of the checks library's file sections "NACHWEISE-2003",
// "NACHWEISE-ARGS" and "NACHWEISE-STATE".
#include "nachweise/checks/nchw_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_util.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_types.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "support/fileplace.h"
#include "support/strtool.h"
#include "support/txtkey.h"
#include "support/util.h"

int Nchw_Timber_Extra_Switch = 1;

namespace {

constexpr const char* SECTION_KEY = "NACHWEISE-2003";
constexpr const char* OLD_SECTION_KEY = "NACHWEISE-2001";
constexpr const char* ARGS_KEY = "NACHWEISE-ARGS";
constexpr const char* STATE_KEY = "NACHWEISE-STATE";

constexpr int CHECK_NAME_WIDTH = 50;
constexpr int OBJECT_NAME_WIDTH = 30;
// Object numbers per line of an explicit list.
constexpr int NUMBERS_PER_LINE = 30;

// ---- Writing -----------------------------------------------------------------------

double F(double x, int decimals) { return NAD_No_Negative_Zero(x, decimals); }

void Write_Object_List(FILE* file, const int* list) {
    const int count = list && list[0] > 0 ? list[0] : 0;
    Util_Fprintf(file, "%6d", count);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % NUMBERS_PER_LINE == 0) Util_Fprintf(file, "\n      ");
        Util_Fprintf(file, " %d", list[i + 1]);
    }
    Util_Fprintf(file, "\n");
}

void Write_Extr(FILE* file, const Nchw_Extr* r) {
    const int rows = r->rows && r->row_count > 0 ? r->row_count : 0;
    Util_Fprintf(file, "     %d %d %d %d %d %d %d %d %d %d %d %d %d ", r->number, rows, r->table_mode, r->rule[0],
                 r->rule[1], r->basis[0], r->basis[1], r->check_kind[0], r->check_kind[1], r->combination_kind[0],
                 r->combination_kind[1], r->gamma_set[0], r->gamma_set[1]);
    Txt_Write_Guillemets(file, r->name, OBJECT_NAME_WIDTH);
    Util_Fprintf(file, "\n");
    for (int i = 0; i < rows; ++i) {
        const Nchw_Factor_Record& row = r->rows[i];
        Util_Fprintf(file, "          %d %f %f %f %f\n", row.number, F(row.psi_dom, 6), F(row.psi_sub, 6),
                     F(row.gamma_sup, 6), F(row.gamma_inf, 6));
    }
}

void Write_Lkom(FILE* file, const Nchw_Lkom* k) {
    const int entries = k->entries && k->entry_count > 0 ? k->entry_count : 0;
    Util_Fprintf(file, "     %d %d %d %d %d %d %d %d %d %d %d %d ", k->number, entries, k->rule[0], k->rule[1],
                 k->leading[0], k->leading[1], k->check_kind[0], k->check_kind[1], k->combination_kind[0],
                 k->combination_kind[1], k->gamma_set[0], k->gamma_set[1]);
    Txt_Write_Guillemets(file, k->name, OBJECT_NAME_WIDTH);
    Util_Fprintf(file, "\n");
    for (int i = 0; i < entries; ++i) {
        const Nchw_Lkom_Entry& e = k->entries[i];
        Util_Fprintf(file, "          %d %d %f %f\n", e.loadcase, e.unfavourable, F(e.factor_1, 6), F(e.factor_2, 6));
    }
}

void Write_Genrule(FILE* file, const Nchw_Genrule* g) {
    const int entries = g->entries && g->entry_count > 0 ? g->entry_count : 0;
    Util_Fprintf(file, "     %d %d %d %d %d %d %d %d %d %d %d ", g->number, g->generated_count, entries, g->rule_index,
                 g->check_kind_index, g->combination_kind_index, g->allow_no_imperfection,
                 g->allow_several_imperfections, g->leading_unfavourable, g->main_combinations, g->imperfection_signs);
    Txt_Write_Guillemets(file, g->name, OBJECT_NAME_WIDTH);
    Util_Fprintf(file, "\n");
    for (int i = 0; i < entries; ++i) {
        const Nchw_Genrule_Entry& e = g->entries[i];
        Util_Fprintf(file, "          %d %d %d %d\n", e.kind, e.number, e.setting, e.pane);
    }
    Lkom_Write_Genrule_Factors(file, g);
}

void Write_Check(FILE* file, const Nchw_Check* c) {
    Util_Fprintf(file, " %d %d %d %d %d %d %d %d %d ", c->number, c->type ? c->type->code : 0, c->flags,
                 Nchw_List_Length(c->extr_head), Nchw_List_Length(c->lkom_head), Nchw_List_Length(c->genrule_head),
                 c->selection_mode[0], c->selection_mode[1], c->selection_mode[2]);
    Txt_Write_Guillemets(file, c->name, CHECK_NAME_WIDTH);
    Util_Fprintf(file, "\n");
    for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k) Write_Object_List(file, c->object_list[k]);

    int options = c->type ? c->type->option_count : 0;
    options = options < 0 ? 0 : options > NCHW_MAX_OPTIONS ? NCHW_MAX_OPTIONS : options;
    Util_Fprintf(file, "%6d", options);
    for (int i = 0; i < options; ++i) Util_Fprintf(file, " %d", c->options[i]);
    Util_Fprintf(file, "\n");

    for (const Nchw_Extr* r = c->extr_head; r; r = r->next) Write_Extr(file, r);
    for (const Nchw_Lkom* k = c->lkom_head; k; k = k->next) Write_Lkom(file, k);
    for (const Nchw_Genrule* g = c->genrule_head; g; g = g->next) Write_Genrule(file, g);
    Txb_Write(file, c->comment);
}

void Write_Settings(FILE* file) {
    const double(&cf)[4][2] = Nchw_Concrete_Factors;
    Util_Fprintf(file, "Snow: %d\n", Nchw_Snow_Switch);
    Util_Fprintf(file, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", Nchw_Din18800_Rule,
                 Nchw_Din1055_Gamma_G_Set, F(cf[NCHW_CONCRETE_PERSISTENT][0], 2), F(cf[NCHW_CONCRETE_PERSISTENT][1], 2),
                 F(cf[NCHW_CONCRETE_ACCIDENTAL][0], 2), F(cf[NCHW_CONCRETE_ACCIDENTAL][1], 2),
                 F(cf[NCHW_CONCRETE_FATIGUE][0], 2), F(cf[NCHW_CONCRETE_FATIGUE][1], 2),
                 F(cf[NCHW_CONCRETE_SEISMIC][0], 2), F(cf[NCHW_CONCRETE_SEISMIC][1], 2));
    Util_Fprintf(file, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", Nchw_Service_Class, Nchw_Standard_Gamma_M,
                 Nchw_Standard_Kmod, Nchw_Timber_Extra_Switch, F(Nchw_Gamma_M_Persistent, 2),
                 F(Nchw_Gamma_M_Seismic, 2), F(Nchw_Gamma_M_Accidental, 2), F(Nchw_Kdef, 2));
    for (double k : Nchw_Kmod_Table) Util_Fprintf(file, " %.2f", F(k, 2));
    Util_Fprintf(file, "\n");
    Util_Fprintf(file, "more: %d", Nchw_Standard_Deflection_Limits);
    for (double d : Nchw_Deflection_Limits) Util_Fprintf(file, " %.0f", F(d, 0));
    Util_Fprintf(file, "\n");
    Util_Fprintf(file, "rest: %d 0\n", Nchw_Auto_Extr_Situations);
}

// ---- Reading -----------------------------------------------------------------------

bool Ints(FILE* file, int* values, int n) {
    for (int i = 0; i < n; ++i)
        if (!NAD_Scan_Int(file, &values[i])) return false;
    return true;
}

// A guillemet text after blanks and line ends into a field of size bytes:
// as much as the field holds (a path may be longer than a guillemet buffer),
// the rest up to the closing guillemet read and dropped. When no text
// follows the field stays as it was and that byte stays in the file.
void Read_Field_Text(FILE* file, char* field, std::size_t size) {
    std::string text;
    if (Text_Scan_Delimited(file, TXT_GUILLEMET_OPEN, TXT_GUILLEMET_CLOSE, &text, size - 1, TEXT_LONG_CUT,
                            TEXT_SPACE_LINE, true, nullptr) < 0)
        return;
    Str_Copy_Cut(field, size, text.c_str());
}

// A guillemet name cut to width and padded with blanks to exactly width
// bytes; false when no text follows.
bool Read_Name(FILE* file, char* field, int width) {
    char text[TXT_GUILLEMET_BUFFER];
    if (Txt_Next_Guillemets(file, text, TEXT_SPACE_LINE) < 0) return false;
    std::memcpy(field, Txt_Pad_Static(text, width), static_cast<std::size_t>(width));
    field[width] = '\0';
    return true;
}

// True when the next line (after blanks and line ends) begins with the
// keyword, which is then consumed; otherwise the file is put back.
bool At_Keyword(FILE* file, const char* keyword) {
    const long start = std::ftell(file);
    Text_Peek_After_Space(file, TEXT_SPACE_LINE);
    const std::size_t length = std::strlen(keyword);
    std::string read(length, '\0');
    if (std::fread(read.data(), 1, length, file) == length && read == keyword) return true;
    if (start >= 0) std::fseek(file, start, SEEK_SET);
    return false;
}

// Rows of a table, gathered as they are read so that a count the file does
// not back up allocates nothing.
template <class Row, class Read_Row>
bool Read_Rows(FILE* file, int count, std::vector<Row>* rows, Read_Row read_row) {
    for (int i = 0; i < count; ++i) {
        Row r{};
        if (!read_row(file, &r)) return false;
        rows->push_back(r);
    }
    return true;
}

// Allocated copy of the rows, or none for no rows; false when memory runs
// out (the message is shown).
template <class Row>
bool Copy_Rows(const std::vector<Row>& rows, Row** target, const char* alloc_line) {
    *target = nullptr;
    if (rows.empty()) return true;
    auto* block = static_cast<Row*>(Nchw_Alloc_Block(rows.size(), sizeof(Row)));
    if (!block) {
        Nchw_Show_Alloc_Error(alloc_line);
        return false;
    }
    std::memcpy(block, rows.data(), rows.size() * sizeof(Row));
    *target = block;
    return true;
}

const char* const EXTR_ALLOC = "Extremierung kann nicht erzeugt werden!";
const char* const LKOM_ALLOC = "Lastkollektiv kann nicht erzeugt werden!";
const char* const GENRULE_ALLOC = "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!";

// A setting pair read from a file: a negative value takes the type's value
// (the first) or its default (the copy).
void Setting_Pair(int* pair, const int* read, const Nchw_Check_Type* type, int type_value, int type_default) {
    pair[0] = read[0] < 0 && type ? type_value : read[0];
    pair[1] = read[1] < 0 && type ? type_default : read[1];
}

class Section_Reader {
public:
    Section_Reader(FILE* file, int version) : file_(file), version_(version) {}

    // Reads the checks; false when the reading ended early inside a check
    // line's numbers (the settings are then not read either).
    bool Read_Checks(int count) {
        for (int n = 0; n < count; ++n) {
            const Step step = Read_Check();
            if (step == Step::NEXT) continue;
            return step == Step::SETTINGS;
        }
        return true;
    }

    // Codes of the dropped checks in the order met.
    const std::vector<int>& Dropped_Codes() const { return dropped_; }
    // The line of that place; 0 when it cannot be told.
    int Damaged_Line() const { return damaged_line_; }

private:
    enum class Step { NEXT, SETTINGS, END };

    FILE* file_;
    int version_;
    std::vector<int> dropped_;
    bool damaged_ = false;
    int damaged_line_ = 0;

    // A place of the file that does not read as written; the first one's
    // line is kept for the message.
    Step Damaged(Step step) {
        Damaged();
        return step;
    }
    bool Damaged() {
        if (!damaged_) damaged_line_ = File_Line_At(file_);
        damaged_ = true;
        return false;
    }

    Step Read_Check() {
        int v[9] = {};
        const int numbers = version_ == 1 ? 8 : 9;
        if (!Ints(file_, v, numbers)) return Damaged(Step::END);
        int extr = v[3], lkom = v[4], genrules = 0;
        const int* modes = &v[5];
        if (numbers == 9) {
            genrules = v[5];
            modes = &v[6];
        }
        char name[CHECK_NAME_WIDTH + 1];
        if (!Read_Name(file_, name, CHECK_NAME_WIDTH)) return Damaged(Step::SETTINGS);

        Nchw_Check* check = Nchw_Create_Check();
        if (!check) return Step::END;
        check->number = v[0];
        check->flags = v[2];
        for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k) check->selection_mode[k] = modes[k];
        check->type = Nchw_Find_Check_Type(v[1]);
        std::memcpy(check->name, name, sizeof check->name);
        check->tree_state = 2;
        check->tree_item = 0;
        if (check->type)
            for (int s = 0; s < NCHW_MAX_OPTIONS; ++s) check->options[s] = check->type->options[s].default_value;

        const bool complete = Read_Check_Body(check, extr, lkom, genrules);
        if (!check->type) {
            dropped_.push_back(v[1]);
            Discard(check);
        }
        return complete ? Step::NEXT : Step::END;
    }

    bool Read_Check_Body(Nchw_Check* check, int extr, int lkom, int genrules) {
        for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k)
            if (!Read_Object_List(check, k)) return false;
        if (!Read_Options(check)) return false;
        for (int i = 0; i < extr; ++i) {
            const Step s = Read_Extr(check);
            if (s == Step::END) return false;
            if (s == Step::SETTINGS) break;  // go on with the collectives
        }
        for (int i = 0; i < lkom; ++i) {
            const Step s = Read_Lkom(check);
            if (s == Step::END) return false;
            if (s == Step::SETTINGS) break;
        }
        if (version_ >= 2)
            for (int i = 0; i < genrules; ++i) {
                const Step s = Read_Genrule(check);
                if (s == Step::END) return false;
                if (s == Step::SETTINGS) break;
            }
        if (version_ >= 5) {
            char* text = Txb_Read(file_);
            if (text) {
                const std::size_t n = std::strlen(text) + 1;
                check->comment = static_cast<char*>(Nchw_Alloc_Block(n, 1));
                if (check->comment) std::memcpy(check->comment, text, n);
                Txb_Free(text);
            }
        }
        return true;
    }

    bool Read_Object_List(Nchw_Check* check, int kind) {
        int count;
        if (!NAD_Scan_Int(file_, &count)) return Damaged();
        if (count <= 0) return true;
        std::vector<int> list{0};
        for (int i = 0; i < count; ++i) {
            int number;
            if (!NAD_Scan_Int(file_, &number)) return Damaged();
            list.push_back(number);
        }
        list[0] = count;
        auto* block = static_cast<int*>(Nchw_Alloc_Block(list.size(), sizeof(int)));
        if (!block) {
            Nchw_Show_Alloc_Error("Nachweis kann nicht erzeugt werden!");
            return false;
        }
        std::memcpy(block, list.data(), list.size() * sizeof(int));
        check->object_list[kind] = block;
        return true;
    }

    bool Read_Options(Nchw_Check* check) {
        int count;
        if (!NAD_Scan_Int(file_, &count)) return Damaged();
        for (int i = 0; i < count; ++i) {
            int value;
            if (!NAD_Scan_Int(file_, &value)) return Damaged();
            if (i < NCHW_MAX_OPTIONS) check->options[i] = value;
        }
        return true;
    }

    Step Read_Extr(Nchw_Check* check) {
        int v[13];
        char name[OBJECT_NAME_WIDTH + 1];
        if (!Ints(file_, v, 13) || !Read_Name(file_, name, OBJECT_NAME_WIDTH)) return Damaged(Step::SETTINGS);
        Nchw_Extr* rule = Nchw_Create_Extr(check);
        if (!rule) return Step::END;
        ++check->extr_count;
        std::memcpy(rule->name, name, sizeof rule->name);
        rule->number = v[0];
        rule->table_mode = v[2];
        rule->auto_kind = 0;
        const Nchw_Check_Type* t = check->type;
        Setting_Pair(rule->rule, &v[3], t, t ? t->rule_mask : 0, t ? t->default_rule : 0);
        rule->basis[0] = v[5];
        rule->basis[1] = v[6];
        Setting_Pair(rule->check_kind, &v[7], t, t ? t->check_kind : 0, t ? t->default_check_kind : 0);
        Setting_Pair(rule->combination_kind, &v[9], t, t ? t->combination_mask : 0,
                     t ? t->default_combination_kind : 0);
        rule->gamma_set[0] = v[11];
        rule->gamma_set[1] = v[12];

        std::vector<Nchw_Factor_Record> rows;
        const bool complete = Read_Rows(file_, v[1], &rows, [](FILE* f, Nchw_Factor_Record* r) {
            return NAD_Scan_Int(f, &r->number) && NAD_Scan_Double(f, &r->psi_dom) &&
                   NAD_Scan_Double(f, &r->psi_sub) && NAD_Scan_Double(f, &r->gamma_sup) &&
                   NAD_Scan_Double(f, &r->gamma_inf);
        });
        if (!complete) return Damaged(Step::END);  // the rule keeps no rows
        if (!Copy_Rows(rows, &rule->rows, EXTR_ALLOC)) return Step::END;
        rule->row_count = static_cast<int>(rows.size());
        return Step::NEXT;
    }

    Step Read_Lkom(Nchw_Check* check) {
        int v[12];
        char name[OBJECT_NAME_WIDTH + 1];
        if (!Ints(file_, v, 12) || !Read_Name(file_, name, OBJECT_NAME_WIDTH)) return Damaged(Step::SETTINGS);
        Nchw_Lkom* lkom = Nchw_Create_Lkom(check);
        if (!lkom) return Step::END;
        ++check->lkom_count;
        std::memcpy(lkom->name, name, sizeof lkom->name);
        lkom->number = v[0];
        const Nchw_Check_Type* t = check->type;
        Setting_Pair(lkom->rule, &v[2], t, t ? t->rule_mask : 0, t ? t->default_rule : 0);
        lkom->leading[0] = v[4];
        lkom->leading[1] = v[5];
        Setting_Pair(lkom->check_kind, &v[6], t, t ? t->check_kind : 0, t ? t->default_check_kind : 0);
        Setting_Pair(lkom->combination_kind, &v[8], t, t ? t->combination_mask : 0,
                     t ? t->default_combination_kind : 0);
        lkom->gamma_set[0] = v[10];
        lkom->gamma_set[1] = v[11];

        std::vector<Nchw_Lkom_Entry> entries;
        const bool complete = Read_Rows(file_, v[1], &entries, [](FILE* f, Nchw_Lkom_Entry* e) {
            if (!NAD_Scan_Int(f, &e->loadcase) || !NAD_Scan_Int(f, &e->unfavourable) ||
                !NAD_Scan_Double(f, &e->factor_1) || !NAD_Scan_Double(f, &e->factor_2))
                return false;
            e->total = e->factor_1 * e->factor_2;
            return true;
        });
        if (!complete) return Damaged(Step::END);
        if (!Copy_Rows(entries, &lkom->entries, LKOM_ALLOC)) return Step::END;
        lkom->entry_count = static_cast<int>(entries.size());
        return Step::NEXT;
    }

    Step Read_Genrule(Nchw_Check* check) {
        int v[11] = {};
        char name[OBJECT_NAME_WIDTH + 1];
        if (!Ints(file_, v, version_ >= 4 ? 11 : 10) || !Read_Name(file_, name, OBJECT_NAME_WIDTH))
            return Damaged(Step::SETTINGS);
        Nchw_Genrule* rule = Nchw_Create_Genrule(check);
        if (!rule) return Step::END;
        ++check->genrule_count;
        std::memcpy(rule->name, name, sizeof rule->name);
        rule->number = v[0];
        rule->generated_count = v[1];
        rule->rule_index = v[3];
        rule->check_kind_index = v[4];
        rule->combination_kind_index = v[5];
        rule->allow_no_imperfection = v[6];
        rule->allow_several_imperfections = v[7];
        rule->leading_unfavourable = v[8];
        rule->main_combinations = v[9];
        rule->imperfection_signs = v[10];

        std::vector<Nchw_Genrule_Entry> entries;
        const bool complete = Read_Rows(file_, v[2], &entries, [](FILE* f, Nchw_Genrule_Entry* e) {
            return NAD_Scan_Int(f, &e->kind) && NAD_Scan_Int(f, &e->number) && NAD_Scan_Int(f, &e->setting) &&
                   NAD_Scan_Int(f, &e->pane);
        });
        if (!complete) return Damaged(Step::END);
        if (!Copy_Rows(entries, &rule->entries, GENRULE_ALLOC)) return Step::END;
        rule->entry_count = static_cast<int>(entries.size());
        if (version_ >= 3 && !Lkom_Read_Genrule_Factors(file_, rule)) return Damaged(Step::END);
        return Step::NEXT;
    }

    // Unlinks the check from the list and frees it with all it owns.
    static void Discard(Nchw_Check* check) {
        while (check->extr_head) Free_Extr(check->extr_head);
        while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
        while (check->genrule_head) Nchw_Free_Genrule(check->genrule_head);
        for (int*& list : check->object_list) {
            Nchw_Free_Block(list);
            list = nullptr;
        }
        Nchw_Free_Block(check->comment);
        (check->prev ? check->prev->next : Nchw_Check_List.head) = check->next;
        (check->next ? check->next->prev : Nchw_Check_List.tail) = check->prev;
        Nchw_Free_Block(check);
    }
};

void Read_Settings(FILE* file) {
    if (At_Keyword(file, "Snow:")) {
        int snow;
        Nchw_Snow_Switch = NAD_Scan_Int(file, &snow) && snow >= 0 ? snow : 0;
    } else {
        Nchw_Snow_Switch = 0;
    }

    if (At_Keyword(file, "Para:")) {
        double(&cf)[4][2] = Nchw_Concrete_Factors;
        double* pairs[8] = {&cf[NCHW_CONCRETE_PERSISTENT][0], &cf[NCHW_CONCRETE_PERSISTENT][1],
                            &cf[NCHW_CONCRETE_ACCIDENTAL][0], &cf[NCHW_CONCRETE_ACCIDENTAL][1],
                            &cf[NCHW_CONCRETE_FATIGUE][0],    &cf[NCHW_CONCRETE_FATIGUE][1],
                            &cf[NCHW_CONCRETE_SEISMIC][0],    &cf[NCHW_CONCRETE_SEISMIC][1]};
        bool ok = NAD_Scan_Int(file, &Nchw_Din18800_Rule) && NAD_Scan_Int(file, &Nchw_Din1055_Gamma_G_Set);
        for (int i = 0; ok && i < 6; ++i) ok = NAD_Scan_Double(file, pairs[i]);
        if (ok) {
            double c, s;
            if (NAD_Scan_Double(file, &c) && NAD_Scan_Double(file, &s)) {
                *pairs[6] = c;
                *pairs[7] = s;
            } else {
                *pairs[6] = 1.5;
                *pairs[7] = 1.15;
            }
        }
    }

    if (At_Keyword(file, "Holz:")) {
        int v[4];
        if (Ints(file, v, 4)) {
            Nchw_Service_Class = v[0];
            Nchw_Standard_Gamma_M = v[1];
            Nchw_Standard_Kmod = v[2];
            Nchw_Timber_Extra_Switch = v[3];
            double* values[9] = {&Nchw_Gamma_M_Persistent, &Nchw_Gamma_M_Seismic, &Nchw_Gamma_M_Accidental,
                                 &Nchw_Kdef,           &Nchw_Kmod_Table[0],   &Nchw_Kmod_Table[1],
                                 &Nchw_Kmod_Table[2],  &Nchw_Kmod_Table[3],   &Nchw_Kmod_Table[4]};
            for (double* x : values)
                if (!NAD_Scan_Double(file, x)) break;
        }
    }

    if (At_Keyword(file, "more:")) {
        if (NAD_Scan_Int(file, &Nchw_Standard_Deflection_Limits))
            for (double& d : Nchw_Deflection_Limits)
                if (!NAD_Scan_Double(file, &d)) break;
    }

    if (At_Keyword(file, "rest:")) {
        int dropped;
        if (NAD_Scan_Int(file, &Nchw_Auto_Extr_Situations)) NAD_Scan_Int(file, &dropped);
    } else {
        Nchw_Auto_Extr_Situations = 0;
    }
}

// ---- The whole rows of "NACHWEISE-2003" -------------------------------------------

// The largest count a row may announce: no host has more objects.
constexpr long MAX_COUNT = 100000;
// The settings keywords in their order.
const char* const SETTINGS_KEYS[5] = {"Snow:", "Para:", "Holz:", "more:", "rest:"};

// Reads the section row by row from behind its version and takes nothing:
// every row with exactly the values its version writes, each in its range.
// The reader that builds the checks follows only a section read so.
class Section_Check {
public:
    Section_Check(FILE* file, int version) : version_(version) { Nchw_Rows_Start(rows_, file); }

    bool Read(int count) {
        for (int n = 0; n < count; ++n)
            if (!Check()) return false;
        return Settings();
    }

    const Nchw_Read_Damage& Damage() const { return rows_.damage; }

private:
    Nchw_Row_Reader rows_;
    int version_;

    bool Int(const Nchw_Row& row, int i, long lo, long hi) {
        int v;
        return Nchw_Rows_Int(rows_, row, i, lo, hi, &v);
    }
    bool Ints(const Nchw_Row& row, int from, int to) {
        for (int i = from; i < to; ++i)
            if (!Int(row, i, INT_MIN, INT_MAX)) return false;
        return true;
    }
    bool Count(const Nchw_Row& row, int i, int* n) { return Nchw_Rows_Int(rows_, row, i, 0, MAX_COUNT, n); }
    bool Real(const Nchw_Row& row, int i, double lo, double hi) {
        double v;
        return Nchw_Rows_Double(rows_, row, i, lo, hi, &v);
    }
    // psi_dom, psi_sub, gamma_sup, gamma_inf at i .. i + 3, in the ranges
    // of the factor file.
    bool Factors(const Nchw_Row& row, int i) {
        return Real(row, i, 0.0, NCHW_PSI_MAX) && Real(row, i + 1, 0.0, NCHW_PSI_MAX) &&
               Real(row, i + 2, 0.0, NCHW_GAMMA_MAX) && Real(row, i + 3, 0.0, NCHW_GAMMA_MAX);
    }

    bool Check() {
        Nchw_Row row;
        const int numbers = version_ == 1 ? 8 : 9;
        if (!Nchw_Rows_Take(rows_, &row, numbers, 1)) return false;
        int extr = 0, lkom = 0, genrules = 0;
        if (!Ints(row, 0, 3) || !Count(row, 3, &extr) || !Count(row, 4, &lkom)) return false;
        int modes = 5;
        if (numbers == 9) {
            if (!Count(row, 5, &genrules)) return false;
            modes = 6;
        }
        for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k)
            if (!Int(row, modes + k, 0, 2)) return false;
        for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k)
            if (!Object_List()) return false;
        if (!Options()) return false;
        for (int i = 0; i < extr; ++i)
            if (!Extr()) return false;
        for (int i = 0; i < lkom; ++i)
            if (!Lkom()) return false;
        if (version_ >= 2)
            for (int i = 0; i < genrules; ++i)
                if (!Genrule()) return false;
        if (version_ >= 5) {
            Nchw_Row head;
            char* text = nullptr;
            if (!Nchw_Rows_Take(rows_, &head, 1, 0) || !Nchw_Rows_Text_Block(rows_, head, head.values[0], &text))
                return false;
            std::free(text);
        }
        return true;
    }

    // The count, then the numbers, thirty to a line.
    bool Object_List() {
        Nchw_Row row;
        if (!Next_Plain_Row(&row)) return false;
        int count = 0;
        if (row.values.empty()) return Nchw_Rows_Fault(rows_, row.line, "0 Werte statt 1");
        if (!Count(row, 0, &count)) return false;
        int left = count;
        int first = 1;
        for (;;) {
            const int in_row = std::min(left, NUMBERS_PER_LINE);
            const int have = static_cast<int>(row.values.size()) - first;
            if (have != in_row)
                return Nchw_Rows_Fault(rows_, row.line,
                                       std::to_string(have) + " Objektnummern statt " + std::to_string(in_row));
            if (!Ints(row, first, static_cast<int>(row.values.size()))) return false;
            left -= in_row;
            if (left == 0) return true;
            if (!Next_Plain_Row(&row)) return false;
            first = 0;
        }
    }

    // The next row, without a text.
    bool Next_Plain_Row(Nchw_Row* row) {
        bool malformed = false;
        if (!Nchw_Rows_Next(rows_, row, &malformed))
            return Nchw_Rows_Fault(rows_, rows_.next_line, "Datei endet vorzeitig");
        if (malformed || row->has_text) return Nchw_Rows_Fault(rows_, row->line, "Zeile nicht lesbar (Text oder Zeichen)");
        return true;
    }

    bool Options() {
        Nchw_Row row;
        if (!Next_Plain_Row(&row)) return false;
        if (row.values.empty()) return Nchw_Rows_Fault(rows_, row.line, "0 Werte statt 1");
        int count = 0;
        if (!Nchw_Rows_Int(rows_, row, 0, 0, NCHW_MAX_OPTIONS, &count)) return false;
        if (static_cast<int>(row.values.size()) != count + 1)
            return Nchw_Rows_Fault(rows_, row.line,
                                   std::to_string(row.values.size() - 1) + " Optionswerte statt " + std::to_string(count));
        return Ints(row, 1, count + 1);
    }

    bool Extr() {
        Nchw_Row row;
        int rows = 0;
        if (!Nchw_Rows_Take(rows_, &row, 13, 1) || !Ints(row, 0, 1) || !Count(row, 1, &rows) || !Ints(row, 2, 13))
            return false;
        for (int i = 0; i < rows; ++i) {
            Nchw_Row r;
            if (!Nchw_Rows_Take(rows_, &r, 5, 0) || !Ints(r, 0, 1) || !Factors(r, 1)) return false;
        }
        return true;
    }

    bool Lkom() {
        Nchw_Row row;
        int entries = 0;
        if (!Nchw_Rows_Take(rows_, &row, 12, 1) || !Ints(row, 0, 1) || !Count(row, 1, &entries) || !Ints(row, 2, 12))
            return false;
        for (int i = 0; i < entries; ++i) {
            Nchw_Row r;
            if (!Nchw_Rows_Take(rows_, &r, 4, 0) || !Ints(r, 0, 1) || !Int(r, 1, 0, 1) ||
                !Real(r, 2, -HUGE_VAL, HUGE_VAL) || !Real(r, 3, -HUGE_VAL, HUGE_VAL))
                return false;
        }
        return true;
    }

    bool Genrule() {
        Nchw_Row row;
        const int numbers = version_ >= 4 ? 11 : 10;
        int entries = 0;
        if (!Nchw_Rows_Take(rows_, &row, numbers, 1) || !Ints(row, 0, 2) || !Count(row, 2, &entries) ||
            !Ints(row, 3, numbers))
            return false;
        for (int i = 0; i < entries; ++i) {
            Nchw_Row r;
            if (!Nchw_Rows_Take(rows_, &r, 4, 0) || !Ints(r, 0, 4)) return false;
        }
        if (version_ < 3) return true;
        // The factorisation: load-case, action rows, mode, detail, imperfection rows.
        Nchw_Row head;
        int counts[3] = {};
        if (!Nchw_Rows_Take(rows_, &head, 5, 0) || !Count(head, 0, &counts[0]) || !Count(head, 1, &counts[1]) ||
            !Ints(head, 2, 4) || !Count(head, 4, &counts[2]))
            return false;
        for (int n = counts[0] + counts[1] + counts[2]; n > 0; --n) {
            Nchw_Row r;
            if (!Nchw_Rows_Take(rows_, &r, 6, 0) || !Ints(r, 0, 1) || !Int(r, 1, 0, 1) || !Factors(r, 2))
                return false;
        }
        return true;
    }

    // The settings lines that are there, in their order; a line that is
    // none of them ends the section (the host's next lines follow).
    bool Settings() {
        double gamma_m[3] = {Nchw_Gamma_M_Persistent, Nchw_Gamma_M_Seismic, Nchw_Gamma_M_Accidental};
        double kmod[5], limits[6], concrete[4][2];
        std::memcpy(kmod, Nchw_Kmod_Table, sizeof kmod);
        std::memcpy(limits, Nchw_Deflection_Limits, sizeof limits);
        std::memcpy(concrete, Nchw_Concrete_Factors, sizeof concrete);
        double kdef = Nchw_Kdef;
        int next = 0;
        int first_line = 0;
        for (;;) {
            const long at = std::ftell(rows_.file);
            const int line = rows_.next_line;
            Nchw_Row row;
            bool malformed = false;
            if (!Nchw_Rows_Next(rows_, &row, &malformed)) {
                if (version_ >= NCHW_SECTION_VERSION && next < 5)
                    return Nchw_Rows_Fault(rows_, line, std::string("Zeile \"") + SETTINGS_KEYS[next] + "\" fehlt");
                break;
            }
            int key = -1;
            for (int k = next; k < 5 && !row.values.empty(); ++k)
                if (row.values[0] == SETTINGS_KEYS[k]) key = k;
            if (key > next && version_ >= NCHW_SECTION_VERSION)
                return Nchw_Rows_Fault(rows_, row.line, std::string("Zeile \"") + SETTINGS_KEYS[next] + "\" fehlt");
            if (key < 0) {
                // Not a settings line: the section has ended before it. The
                // writer of this version writes all five lines.
                if (version_ >= NCHW_SECTION_VERSION)
                    return Nchw_Rows_Fault(rows_, row.line,
                                           std::string("Zeile \"") + SETTINGS_KEYS[next] + "\" fehlt");
                if (at >= 0) std::fseek(rows_.file, at, SEEK_SET);
                rows_.next_line = line;
                break;
            }
            if (malformed || row.has_text) return Nchw_Rows_Fault(rows_, row.line, "Zeile nicht lesbar (Text oder Zeichen)");
            if (!first_line) first_line = row.line;
            next = key + 1;
            const int n = static_cast<int>(row.values.size());
            switch (key) {
                case 0:
                    if (n != 2) return Nchw_Rows_Fault(rows_, row.line, std::to_string(n - 1) + " Werte statt 1");
                    if (!Ints(row, 1, 2)) return false;
                    break;
                case 1: {
                    // An older line lacks the seismic pair.
                    if (n != 11 && n != 9)
                        return Nchw_Rows_Fault(rows_, row.line, std::to_string(n - 1) + " Werte statt 10");
                    if (!Ints(row, 1, 3)) return false;
                    for (int i = 3; i < n; ++i)
                        if (!Nchw_Rows_Double(rows_, row, i, -HUGE_VAL, HUGE_VAL, &concrete[(i - 3) / 2][(i - 3) % 2]))
                            return false;
                    break;
                }
                case 2:
                    if (n != 14) return Nchw_Rows_Fault(rows_, row.line, std::to_string(n - 1) + " Werte statt 13");
                    if (!Ints(row, 1, 5)) return false;
                    for (int i = 0; i < 3; ++i)
                        if (!Nchw_Rows_Double(rows_, row, 5 + i, -HUGE_VAL, HUGE_VAL, &gamma_m[i])) return false;
                    if (!Nchw_Rows_Double(rows_, row, 8, -HUGE_VAL, HUGE_VAL, &kdef)) return false;
                    for (int i = 0; i < 5; ++i)
                        if (!Nchw_Rows_Double(rows_, row, 9 + i, -HUGE_VAL, HUGE_VAL, &kmod[i])) return false;
                    break;
                case 3:
                    if (n != 8) return Nchw_Rows_Fault(rows_, row.line, std::to_string(n - 1) + " Werte statt 7");
                    if (!Ints(row, 1, 2)) return false;
                    for (int i = 0; i < 6; ++i)
                        if (!Nchw_Rows_Double(rows_, row, 2 + i, -HUGE_VAL, HUGE_VAL, &limits[i])) return false;
                    break;
                default:
                    if (n != 3) return Nchw_Rows_Fault(rows_, row.line, std::to_string(n - 1) + " Werte statt 2");
                    if (!Ints(row, 1, 3)) return false;
                    break;
            }
            if (key == 4) break;
        }
        // The values the general settings sheet would refuse.
        if (const char* refused = Nchw_General_Settings_Invalid(gamma_m, kmod, kdef, limits, concrete))
            return Nchw_Rows_Fault(rows_, first_line, refused);
        return true;
    }
};

void Show_Newer_Version_Warning() {
    const char* lines[] = {"Die das System beschreibende Datei wurde mit",
                           "einer jüngeren Version des Eingabemoduls erzeugt."_cp,
                           "Der Versuch, die Struktur der definierten",
                           "Nachweise einzulesen, kann hierbei fehlschlagen!"};
    Nchw_Send_Message(NCHW_MESSAGE_BOX, "Warnung", lines, 4);
}

// One message for all checks dropped by a read: their number and the type
// codes the catalogue lacks (each code once, at most ten shown).
void Show_Dropped_Checks(const std::vector<int>& codes) {
    if (codes.empty()) return;
    std::vector<int> distinct;
    for (int c : codes) {
        bool seen = false;
        for (int d : distinct) seen = seen || d == c;
        if (!seen) distinct.push_back(c);
    }
    std::string list;
    for (std::size_t i = 0; i < distinct.size() && i < 10; ++i)
        list += (i ? ", " : "") + std::to_string(distinct[i]);
    if (distinct.size() > 10) list += ", ...";
    char first[120];
    char second[160];
    std::snprintf(first, sizeof first, "%d %s nicht eingelesen, da der Katalog der Nachweistypen",
                  static_cast<int>(codes.size()), codes.size() == 1 ? "Nachweis wurde" : "Nachweise wurden");
    std::snprintf(second, sizeof second, "die Typnummer%s %s nicht kennt.", distinct.size() == 1 ? "" : "n",
                  list.c_str());
    const char* lines[] = {first, second, "Beim nächsten Speichern gehen diese Nachweise verloren."_cp};
    Nchw_Send_Message(NCHW_MESSAGE_BOX, "Warnung", lines, 3);
}

// One message when the section did not read whole: the file's name (when
// the stream has one), the line and the reason; nothing of it was taken.
void Show_Damaged_Section(FILE* file, const Nchw_Read_Damage& damage) {
    const std::string name = File_Name_Text(File_Name_Of(file));
    std::string head = "Der Abschnitt NACHWEISE-2003 der Datei ";
    if (!name.empty()) head += "\"" + name + "\" ";
    head += "ist ";
    if (damage.line > 0) head += "ab Zeile " + std::to_string(damage.line) + " ";
    head += "beschädigt"_cp;
    const std::string reason = "(" + damage.reason + ").";
    const char* lines[] = {head.c_str(), reason.c_str(),
                           "Es wurde nichts davon übernommen; bitte prüfen Sie die Datei."_cp};
    Nchw_Send_Message(NCHW_MESSAGE_BOX, "Formatfehler", lines, 3);
}

const Nchw_Manage_Config Default_Config = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};

}  // namespace

// ---- "NACHWEISE-2003" --------------------------------------------------------------

int Nchw_Write_Checks_Section(FILE* file) {
    if (!file) return 0;
    Nchw_Note_Read_Damage(NCHW_DAMAGE_CHECKS_SECTION, nullptr);
    Nchw_Transfer_Factors();
    Util_Fprintf(file, "\n%s %d\n%d\n", SECTION_KEY, Nchw_Count_Checks(), NCHW_SECTION_VERSION);
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) Write_Check(file, c);
    Write_Settings(file);
    return std::ferror(file) ? 0 : 1;
}

void Nchw_Read_Checks_Version0(FILE*) {}

void Nchw_Read_Checks_Section(FILE* file) {
    if (!Nchw_Ensure_Catalogue()) return;
    Nchw_Free_All_Checks();
    Nchw_Note_Read_Damage(NCHW_DAMAGE_CHECKS_SECTION, nullptr);
    if (!file) return;
    Nchw_Row key;
    int found = Nchw_Find_Keyword_Row(file, SECTION_KEY, &key);
    const bool old = found == 0;
    if (old) found = Nchw_Find_Keyword_Row(file, OLD_SECTION_KEY, &key);
    if (found == 0) return;

    // The keyword line holds the count; then the version's line (none in
    // the old section, which is version 1).
    Nchw_Row_Reader rows;
    Nchw_Rows_Start(rows, file);
    int count = 0;
    int version = 1;
    bool whole = true;
    if (found < 0 || key.has_text || key.values.size() != 1) {
        whole = Nchw_Rows_Fault(rows, key.line,
                                found < 0 || key.has_text ? "Zeile nicht lesbar (Text oder Zeichen)"
                                                          : std::to_string(key.values.size()) + " Werte statt 1");
    } else {
        whole = Nchw_Rows_Int(rows, key, 0, 0, MAX_COUNT, &count);
    }
    if (whole && !old) {
        Nchw_Row row;
        whole = Nchw_Rows_Take(rows, &row, 1, 0) && Nchw_Rows_Int(rows, row, 0, 0, INT_MAX, &version);
    }
    if (whole && version > NCHW_SECTION_VERSION) {
        Show_Newer_Version_Warning();
        version = NCHW_SECTION_VERSION;
    }
    if (whole && version == 0) {
        Nchw_Read_Checks_Version0(file);
        return;
    }
    const long body = std::ftell(file);
    if (whole) {
        Section_Check check(file, version);
        if (!check.Read(count)) {
            rows.damage = check.Damage();
            whole = false;
        }
    }
    if (!whole || body < 0 || std::fseek(file, body, SEEK_SET) != 0) {
        if (whole) Nchw_Rows_Fault(rows, 0, "Datei nicht lesbar");
        Nchw_Read_Damage damage = rows.damage;
        const std::string name = File_Name_Of(file);
        damage.where = (name.empty() ? std::string("Nachweise") : File_Name_Text(name)) + " (" +
                       (old ? OLD_SECTION_KEY : SECTION_KEY) + ")";
        Nchw_Note_Read_Damage(NCHW_DAMAGE_CHECKS_SECTION, &damage);
        Show_Damaged_Section(file, damage);
        return;
    }
    // Read whole: the checks and settings are built from it.
    Section_Reader reader(file, version);
    const bool settings = reader.Read_Checks(count);
    Show_Dropped_Checks(reader.Dropped_Codes());
    if (settings) Read_Settings(file);
}

int Nchw_Checks_Section_Damage(Nchw_Read_Damage* damage) {
    return Nchw_Read_Damage_Of(NCHW_DAMAGE_CHECKS_SECTION, damage);
}

// ---- "NACHWEISE-ARGS" --------------------------------------------------------------

int Nchw_Write_Manage_Config(FILE* file, const Nchw_Manage_Config* config) {
    if (!file) return 0;
    const Nchw_Manage_Config& c = config ? *config : Default_Config;
    Util_Fprintf(file, "\n%s %d\n", ARGS_KEY, 0);
    Util_Fprintf(file, "%d\n", c.flags);
    Util_Fprintf(file, "%d %d %d %d\n", c.select_check, c.select_extr, c.select_lkom, c.select_genrule);
    Util_Fprintf(file, "%d %d %d %d\n", c.unused[0], c.unused[1], c.unused[2], c.unused[3]);
    return std::ferror(file) ? 0 : 1;
}

Nchw_Manage_Config* Nchw_Read_Manage_Config(FILE* file) {
    if (!file || !Txt_Find_Keyword_Line(ARGS_KEY, file, nullptr)) return nullptr;
    auto* config = static_cast<Nchw_Manage_Config*>(Nchw_Alloc_Block(1, sizeof(Nchw_Manage_Config)));
    if (!config) return nullptr;
    *config = Default_Config;
    int* words[9] = {&config->flags,     &config->select_check,   &config->select_extr,
                     &config->select_lkom, &config->select_genrule, &config->unused[0],
                     &config->unused[1], &config->unused[2],      &config->unused[3]};
    for (int* w : words)
        if (!NAD_Scan_Int(file, w)) {
            Nchw_Free_Block(config);
            return nullptr;
        }
    return config;
}

void Nchw_Free_Manage_Config(Nchw_Manage_Config* config) { Nchw_Free_Block(config); }

// ---- "NACHWEISE-STATE" -------------------------------------------------------------

int Nchw_Write_State_Section(FILE* file, const Nchw_State* s) {
    if (!file || !s) return 0;
    Util_Fprintf(file, "\n%s %d\n", STATE_KEY, 0);
    Util_Fprintf(file, "%d\n", s->settings_flags);
    Util_Fprintf(file, "%d %d %d %d\n", s->generation_limits[0], s->generation_limits[1], s->generation_limits[2],
                 s->generation_limits[3]);
    Util_Fprintf(file, "%d\n", s->comments_enabled);
    Util_Fprintf(file, "%d %d %d %d %d\n", s->genrule_defaults[0], s->genrule_defaults[1], s->genrule_defaults[2],
                 s->genrule_defaults[3], s->genrule_defaults[4]);
    Util_Fprintf(file, "%d\n", s->auto_standard_genrule);
    Txt_Write_Guillemets(file, s->def_file_name, NCHW_STATE_PATH_SIZE - 1);
    Util_Fprintf(file, "\n");
    Txt_Write_Guillemets(file, s->val_file_name, NCHW_STATE_PATH_SIZE - 1);
    Util_Fprintf(file, "\n%d\n", s->use_extr_rules);
    Txt_Write_Guillemets(file, s->help_key, NCHW_STATE_TEXT_SIZE - 1);
    Util_Fprintf(file, "\n%d\n", s->lkom_limit);
    Txt_Write_Guillemets(file, s->program_name, NCHW_STATE_TEXT_SIZE - 1);
    Util_Fprintf(file, "\n");
    return std::ferror(file) ? 0 : 1;
}

int Nchw_Read_State_Section(FILE* file, Nchw_State* target) {
    if (!file || !target || !Txt_Find_Keyword_Line(STATE_KEY, file, nullptr)) return 0;
    // Read into a copy: the record takes the section only when it read.
    Nchw_State copy = *target;
    Nchw_State* s = &copy;
    if (!NAD_Scan_Int(file, &s->settings_flags) || !Ints(file, s->generation_limits, 4) ||
        !NAD_Scan_Int(file, &s->comments_enabled) || !Ints(file, s->genrule_defaults, 5) ||
        !NAD_Scan_Int(file, &s->auto_standard_genrule))
        return 0;
    Read_Field_Text(file, s->def_file_name, sizeof s->def_file_name);
    Read_Field_Text(file, s->val_file_name, sizeof s->val_file_name);
    if (!NAD_Scan_Int(file, &s->use_extr_rules)) return 0;
    Read_Field_Text(file, s->help_key, sizeof s->help_key);
    if (!NAD_Scan_Int(file, &s->lkom_limit)) return 0;
    Read_Field_Text(file, s->program_name, sizeof s->program_name);
    *target = copy;
    return 1;
}
