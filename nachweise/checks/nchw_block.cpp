// The checks block "#NACHWEISE" of an analysis program's input, its default
// slot writers and the collectives generated from a generation rule.
#include "nachweise/checks/nchw_block.h"

#include <cstring>
#include <vector>

#include "annex/nad_util.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_timber.h"
#include "nachweise/checks/nchw_timber_records.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "support/util.h"

const Nchw_Block_Writers Nchw_Default_Block_Writers = {Nchw_Write_Extr_Table, Nchw_Write_Lkom_Table,
                                                       Nchw_Write_Genrule_Table};

namespace {

constexpr int MAX_OPTION_INDEX = 99;

// x written with six decimals, a -0 that rounds to zero as 0.
double Fixed6(double x) { return NAD_No_Negative_Zero(x, 6); }

int Stream_Result(FILE* file) { return std::ferror(file) ? 0 : 1; }

// A name as it stands between apostrophes in the block: at most width
// bytes, every apostrophe a grave accent, so that the name ends where the
// analysis program expects it.
struct Quoted_Name {
    char text[64];
    Quoted_Name(const char* name, int width) {
        const std::size_t n = name ? strnlen(name, static_cast<std::size_t>(width)) : 0;
        if (n) std::memcpy(text, name, n);
        text[n] = '\0';
        Einw_Replace_Apostrophes(text);
    }
};

// The numbers of the host's objects of an object kind 0..8 in table order;
// none for another kind.
std::vector<int> Host_Objects(int kind) {
    std::vector<int> numbers;
    if (kind < 0 || kind >= NCHW_HOST_OBJECT_KINDS) return numbers;
    const Nchw_Host_Object_Table& table = Nchw_Host_Object_Tables[kind];
    for (int i = 0; table.rows && i < table.count; ++i) numbers.push_back(table.rows[i].number);
    return numbers;
}

int Explicit_Count(const Nchw_Check* check, int k) {
    const int* list = check->object_list[k];
    return list && list[0] > 0 ? list[0] : 0;
}

// Number of objects the check applies to, and with a file their lines.
int Objects(FILE* file, const Nchw_Check* check) {
    const Nchw_Check_Type* type = check->type;
    int kinds = type->object_kind_count;
    kinds = kinds < 0 ? 0 : kinds > NCHW_MAX_OBJECT_KINDS ? NCHW_MAX_OBJECT_KINDS : kinds;
    int n = 0;
    for (int k = 0; k < kinds; ++k) {
        const int kind = type->object_kind_index[k];
        if (check->selection_mode[k] == 0) {
            for (int number : Host_Objects(kind)) {
                if (file) Util_Fprintf(file, "    %d %d /\n", number, kind);
                ++n;
            }
        } else if (check->selection_mode[k] == 2) {
            const int count = Explicit_Count(check, k);
            for (int i = 0; file && i < count; ++i)
                Util_Fprintf(file, "    %d %d /\n", check->object_list[k][i + 1], kind);
            n += count;
        }
    }
    return n;
}

int Extr_Flags(const Nchw_Extr* rule) {
    int flags = 0;
    if (rule->basis[0] == 0) flags += NCHW_BLOCK_BASIS_ACTIONS;
    if (rule->rule[0] == 4) flags += NCHW_BLOCK_DIN18800;
    if (Nchw_Extr_Has_Accidental_Action(rule)) flags += NCHW_BLOCK_ACCIDENTAL;
    if (Nchw_Extr_Has_Seismic_Action(rule)) flags += NCHW_BLOCK_SEISMIC;
    return flags;
}

struct Written_Record {
    FILE* file;
    const Nchw_Check* check;
};

int Lkom_Flags(const Nchw_Lkom* lkom);

// Writes one generated collective through the collective slot; never stops.
int Write_Generated(void* context, const Nchw_Lkom* lkom) {
    const auto* out = static_cast<const Written_Record*>(context);
    Nchw_Write_Lkom_Table(out->file, out->check, lkom, Lkom_Flags(lkom));
    return 0;
}

int Lkom_Flags(const Nchw_Lkom* lkom) {
    int flags = 0;
    if (Nchw_Lkom_Has_Accidental_Action(lkom)) flags += NCHW_BLOCK_ACCIDENTAL;
    if (Nchw_Lkom_Has_Seismic_Action(lkom)) flags += NCHW_BLOCK_SEISMIC;
    return flags;
}

bool Admitted(const Nchw_Check* check, int linear, int nonlinear) {
    if (!(check->flags & 1) || !check->type) return false;
    const int mode = check->type->calculation_mode;
    if (mode == 1) return linear != 0;
    if (mode == 2) return nonlinear != 0;
    return true;
}

}  // namespace

// ---- The block -----------------------------------------------------------------------

void Nchw_Write_Check_Options(FILE* file, const Nchw_Check* check) {
    if (!file || !check) return;
    int values[MAX_OPTION_INDEX + 1] = {};
    bool radio_placed[MAX_OPTION_INDEX + 1] = {};
    int highest = 0;
    const Nchw_Check_Type* type = check->type;
    int slots = type ? type->option_count : 0;
    slots = slots < 0 ? 0 : slots > NCHW_MAX_OPTIONS ? NCHW_MAX_OPTIONS : slots;
    for (int s = 0; s < slots; ++s) {
        const Nchw_Option_Button& b = type->options[s];
        if (b.index < 1 || b.index > MAX_OPTION_INDEX) continue;
        if (b.kind == 1) {
            values[b.index] = check->options[s];
        } else if (b.kind == 2) {
            if (radio_placed[b.index]) continue;
            radio_placed[b.index] = true;
            values[b.index] = check->options[s];
        } else {
            continue;
        }
        if (b.index > highest) highest = b.index;
    }
    for (int i = 1; i <= highest; ++i) Util_Fprintf(file, " %d", values[i]);
    Util_Fprintf(file, " /\n");
}

int Nchw_Write_Checks_Block(FILE* file, int linear, int nonlinear, const Nchw_Block_Writers* writers) {
    if (!file) return 0;
    const Nchw_Block_Writers& table = writers ? *writers : Nchw_Default_Block_Writers;
    auto write_extr = table.extr ? table.extr : Nchw_Write_Extr_Table;
    auto write_lkom = table.lkom ? table.lkom : Nchw_Write_Lkom_Table;
    auto write_genrule = table.genrule ? table.genrule : Nchw_Write_Genrule_Table;

    Nchw_Transfer_Factors();
    Util_Fprintf(file, "\n#NACHWEISE\n");
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        if (!Admitted(c, linear, nonlinear)) continue;
        const int e = Nchw_Use_Extr_Rules ? Nchw_List_Length(c->extr_head) : 0;
        const int lkoms = Nchw_List_Length(c->lkom_head);
        const int genrules = Nchw_List_Length(c->genrule_head);
        if (e == 0 && lkoms == 0 && genrules == 0) continue;

        const Quoted_Name name(c->name, 50);
        Util_Fprintf(file, " %d %d %d %d %d '%s' %d /\n /\n", c->number, c->type->code, e, lkoms,
                     Objects(nullptr, c), name.text, genrules);
        Nchw_Write_Check_Options(file, c);
        if (e > 0)
            for (const Nchw_Extr* r = c->extr_head; r; r = r->next) write_extr(file, c, r, Extr_Flags(r));
        for (const Nchw_Lkom* k = c->lkom_head; k; k = k->next) write_lkom(file, c, k, Lkom_Flags(k));
        for (const Nchw_Genrule* g = c->genrule_head; g; g = g->next) write_genrule(file, c, g, 0);
        Objects(file, c);
    }
    Util_Fprintf(file, " 0 /\n");
    return Stream_Result(file);
}

int Nchw_Write_Checks_Block_Default(FILE* file, int linear, int nonlinear) {
    return Nchw_Write_Checks_Block(file, linear, nonlinear, nullptr);
}

// ---- Default slot writers ----------------------------------------------------------------

int Nchw_Write_Extr_Table(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags) {
    if (!file || !rule) return 0;
    // The timber records write the name as it is; they get a copy whose
    // name cannot end the quoted text early.
    Nchw_Extr quoted = *rule;
    std::memcpy(quoted.name, Quoted_Name(rule->name, 30).text, sizeof quoted.name);
    switch (check && check->type ? check->type->code : 0) {
        case 121: Nchw_Write_Extr_Kmod_Groups(file, check, &quoted, flags); return Stream_Result(file);
        case 122: Nchw_Write_Extr_Deflection_Two_Parts(file, check, &quoted, flags); return Stream_Result(file);
        case 123: Nchw_Write_Extr_Creep(file, check, &quoted, flags); return Stream_Result(file);
        case 221: Nchw_Write_Extr_Kmod_Groups_EC(file, check, &quoted, flags); return Stream_Result(file);
        case 222: Nchw_Write_Extr_Deflection_Three_Parts(file, check, &quoted, flags); return Stream_Result(file);
        case 224: Nchw_Write_Extr_Unit_Kmod(file, check, &quoted, flags); return Stream_Result(file);
        default: break;
    }
    const int rows = rule->rows && rule->row_count > 0 ? rule->row_count : 0;
    Util_Fprintf(file, "    %d %d %d '%s' /\n", rule->number, flags, rows, quoted.name);
    for (int i = 0; i < rows; ++i) {
        const Nchw_Factor_Record& r = rule->rows[i];
        Util_Fprintf(file, "        %d %f %f %f %f /\n", r.number, Fixed6(r.psi_dom), Fixed6(r.psi_sub),
                     Fixed6(r.gamma_sup), Fixed6(r.gamma_inf));
    }
    return Stream_Result(file);
}

int Nchw_Write_Lkom_Table(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags) {
    if (!file || !lkom) return 0;
    Nchw_Lkom quoted = *lkom;
    std::memcpy(quoted.name, Quoted_Name(lkom->name, 30).text, sizeof quoted.name);
    switch (check && check->type ? check->type->code : 0) {
        case 121:
        case 125: Nchw_Write_Lkom_Kmod(file, check, &quoted, flags); return Stream_Result(file);
        case 221:
        case 225: Nchw_Write_Lkom_Kmod_EC(file, check, &quoted, flags); return Stream_Result(file);
        case 224: Nchw_Write_Lkom_Unit_Kmod(file, check, &quoted, flags); return Stream_Result(file);
        default: break;
    }
    const int entries = lkom->entries && lkom->entry_count > 0 ? lkom->entry_count : 0;
    Util_Fprintf(file, "    %d %d %d '%s' /\n", lkom->number, flags, entries, quoted.name);
    for (int i = 0; i < entries; ++i) {
        const Nchw_Lkom_Entry& e = lkom->entries[i];
        Util_Fprintf(file, "        %d %f %f /\n", e.loadcase, Fixed6(e.factor_1), Fixed6(e.factor_2));
    }
    return Stream_Result(file);
}

int Nchw_Write_Genrule_Table(FILE* file, const Nchw_Check* check, const Nchw_Genrule* rule, int flags) {
    if (!file || !rule) return 0;
    Util_Fprintf(file, "    %d %d %d '%s' /\n", rule->number, flags, 0, Quoted_Name(rule->name, 30).text);
    if (check) Nchw_Write_Generated_Lkoms(check, rule, file);
    return Stream_Result(file);
}

// ---- Generated collectives ---------------------------------------------------------------

int Nchw_Write_Generated_Lkoms(const Nchw_Check* check, const Nchw_Genrule* rule, FILE* file) {
    if (!check || !rule || !file) return 0;
    Lkom_Load_Genrule_Settings(rule);
    Lkom_Get_Loaded_Rule().check_index = Nchw_Index_Of_Check(check);
    Lkom_Prepare_Item_Arrays();
    Lkom_Load_Genrule_Factors(rule);
    Do_Generate_Lkoms();
    // The count written is the number of collectives that follow it; they
    // are written one by one from the compact holder.
    const int count = Lkom_Generated_Count();
    if (count >= 1) {
        Util_Fprintf(file, " %d /\n", count);
        Written_Record out = {file, check};
        Lkom_Each_Generated(Write_Generated, &out);
    }
    Lkom_Reset_Generated_Holder();
    return count;
}

int Nchw_Write_Genrule_Lkoms(int check_position, int rule_position, FILE* file) {
    if (!file || check_position < 0 || rule_position < 0) return 0;
    const Nchw_Check* check = Nchw_Check_List.head;
    for (int i = 0; check && i < check_position; ++i) check = check->next;
    if (!check) return 0;
    const Nchw_Genrule* rule = check->genrule_head;
    for (int i = 0; rule && i < rule_position; ++i) rule = rule->next;
    if (!rule) return 0;
    return Nchw_Write_Generated_Lkoms(check, rule, file);
}
