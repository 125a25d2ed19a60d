// Timber records of the combination tables: headers, parameter records, kmod
// cases and partial deflection checks of extremisation rules and load
// collectives of the timber check types.
#include "nachweise/checks/nchw_timber_records.h"

#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_timber.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "support/numtool.h"
#include "support/util.h"

namespace {

// Header of a rule or collective: kind 1 one parameter record, 2 several
// partial tables.
void Header(FILE* f, int number, int flags, int count, const char* name, int kind) {
    Util_Fprintf(f, "    %d %d %d '%.30s' %d /\n", number, flags, count, name, kind);
}

void Din_Parameters(FILE* f, double gamma_m, double kmod) { Util_Fprintf(f, "    0 2 0 %f %f \n", Num_Without_Negative_Zero(gamma_m), Num_Without_Negative_Zero(kmod)); }

void Annex_Parameters(FILE* f, double gamma_first, double kmod, double gamma_second) {
    Util_Fprintf(f, "    0 3 0 %f %f %f \n", Num_Without_Negative_Zero(gamma_first), Num_Without_Negative_Zero(kmod), Num_Without_Negative_Zero(gamma_second));
}

// The parameter line of a plain (accidental or seismic) rule of code 221.
void Annex_Rule_Parameters(FILE* f, double gamma_first, double kmod, double gamma_second) {
    Util_Fprintf(f, "    0 3 0 %f %f %f\n", Num_Without_Negative_Zero(gamma_first), Num_Without_Negative_Zero(kmod), Num_Without_Negative_Zero(gamma_second));
}

void Fire_Parameters(FILE* f) {
    const double gamma_fi = Nchw_Get_Timber_Annex_Values().gamma_fi;
    Util_Fprintf(f, "    0 3 0 %.2f 1.00 %.2f \n", Num_Without_Negative_Zero(gamma_fi), Num_Without_Negative_Zero(gamma_fi));
}

void Full_Row(FILE* f, const Nchw_Factor_Record& r) {
    Util_Fprintf(f, "        %d %f %f %f %f /\n", r.number, Num_Without_Negative_Zero(r.psi_dom), Num_Without_Negative_Zero(r.psi_sub), Num_Without_Negative_Zero(r.gamma_sup), Num_Without_Negative_Zero(r.gamma_inf));
}

void End_Rule(FILE* f, const Nchw_Extr* rule) {
    Util_Fprintf(f, " / #EOF\n");
    for (int i = 0; i < rule->row_count && rule->rows; ++i) Full_Row(f, rule->rows[i]);
}

void End_Lkom(FILE* f, const Nchw_Lkom* lkom) {
    Util_Fprintf(f, " / #EOF\n");
    for (int i = 0; i < lkom->entry_count && lkom->entries; ++i)
        Util_Fprintf(f, "        %d %f %f /\n", lkom->entries[i].loadcase, Num_Without_Negative_Zero(lkom->entries[i].factor_1),
            Num_Without_Negative_Zero(lkom->entries[i].factor_2));
}

// The rows of one partial check.
void Partial_Rows(FILE* f, const Nchw_Extr* rule, int part, const Nchw_Timber_Annex_Values& values) {
    for (int i = 0; i < rule->row_count && rule->rows; ++i) {
        Nchw_Factor_Record r = rule->rows[i];
        Nchw_Partial_Check_Row(rule, i, part, values, &r, nullptr);
        Nchw_Write_Factor_Row(f, r);
    }
}

// Codes 121 and 221.
int Write_Kmod_Groups(FILE* f, const Nchw_Extr* rule, int flags, bool annex) {
    if (!f || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    const int seismic = Nchw_Extr_Has_Seismic_Action(rule);
    const int accidental = Nchw_Extr_Has_Accidental_Action(rule);  // runs last: its action is noted
    if (accidental || seismic) {
        Header(f, rule->number, flags, rule->row_count, rule->name, 1);
        const double kmod = Nchw_Annex_Kmod_Of(Nchw_Extr_Special_Action, values);
        if (accidental) {
            if (annex)
                Annex_Rule_Parameters(f, values.gamma_a, kmod, values.gamma_a);
            else
                Din_Parameters(f, Nchw_Gamma_M_Accidental, Nchw_Extr_Accidental_Kmod);
        } else {
            if (annex)
                Annex_Rule_Parameters(f, values.gamma_1, kmod, values.gamma_2);
            else
                Din_Parameters(f, Nchw_Gamma_M_Seismic, Nchw_Extr_Seismic_Kmod);
        }
        End_Rule(f, rule);
        return Util_Write_Failed(f);
    }

    Nchw_Kmod_Groups groups;
    if (Nchw_Form_Kmod_Groups(rule, annex ? NCHW_KMOD_ANNEX : NCHW_KMOD_DIN, &groups) != 0) return 1;
    Header(f, rule->number, flags, rule->row_count, rule->name, 2);
    Util_Fprintf(f, "    %d / \n", groups.count);
    const bool north_german_plain = rule->auto_kind == 4;
    for (int n = 1; n <= groups.count; ++n) {
        const double kmod = groups.group_kmod[n - 1];
        Util_Fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", n, flags, Nchw_Kmod_Case_Rows(groups, n), n, Num_Without_Negative_Zero(kmod));
        if (!annex)
            Din_Parameters(f, Nchw_Gamma_M_Persistent, kmod);
        else if (north_german_plain)
            Annex_Parameters(f, values.gamma_a, kmod, values.gamma_a);
        else
            Annex_Parameters(f, values.gamma_1, kmod, values.gamma_2);
        for (int i = 0; i < groups.row_count; ++i)
            if (groups.row_group[i] > 0 && groups.row_group[i] <= n) Nchw_Write_Factor_Row(f, rule->rows[i]);
    }
    End_Rule(f, rule);
    Nchw_Free_Kmod_Groups(&groups);
    return Util_Write_Failed(f);
}

}  // namespace

int Nchw_Write_Extr_Kmod_Groups(FILE* f, const Nchw_Check*, const Nchw_Extr* rule, int flags) {
    return Write_Kmod_Groups(f, rule, flags, false);
}

int Nchw_Write_Extr_Kmod_Groups_EC(FILE* f, const Nchw_Check*, const Nchw_Extr* rule, int flags) {
    return Write_Kmod_Groups(f, rule, flags, true);
}

int Nchw_Write_Extr_Deflection_Two_Parts(FILE* f, const Nchw_Check*, const Nchw_Extr* rule, int flags) {
    if (!f || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    Header(f, rule->number, flags, rule->row_count, rule->name, 2);
    Util_Fprintf(f, "    2 / \n");
    Util_Fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, rule->row_count);
    Util_Fprintf(f, "    1 0 0   1 \n");
    Partial_Rows(f, rule, NCHW_PART_DIN_A, values);
    Util_Fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, rule->row_count);
    Util_Fprintf(f, "    1 0 0   2 \n");
    Partial_Rows(f, rule, NCHW_PART_DIN_B, values);
    End_Rule(f, rule);
    return Util_Write_Failed(f);
}

int Nchw_Write_Extr_Creep(FILE* f, const Nchw_Check*, const Nchw_Extr* rule, int flags) {
    if (!f || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    Util_Fprintf(f, "    %d %d %d '%.30s' /\n", rule->number, flags, rule->row_count, rule->name);
    for (int i = 0; i < rule->row_count && rule->rows; ++i) {
        Nchw_Factor_Record r = rule->rows[i];
        Nchw_Partial_Check_Row(rule, i, NCHW_PART_DIN_CREEP, values, &r, nullptr);
        Full_Row(f, r);
    }
    return Util_Write_Failed(f);
}

int Nchw_Write_Extr_Deflection_Three_Parts(FILE* f, const Nchw_Check* check, const Nchw_Extr* rule,
                                           int flags) {
    if (!f || !check || !rule) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    struct Part {
        const char* title;
        int code;
        int part;
    };
    static const Part parts[3] = {{"Teil A: winst", 1, NCHW_PART_EC_A},
                                  {"Teil B: wfin", 2, NCHW_PART_EC_B},
                                  {"Teil C: wnet,fin", 3, NCHW_PART_EC_C}};
    int enabled = 0;
    for (int p = 0; p < 3; ++p)
        if (check->options[p] != 0) ++enabled;
    Header(f, rule->number, flags, rule->row_count, rule->name, 2);
    Util_Fprintf(f, "    %d / \n", enabled);
    int number = 0;
    for (int p = 0; p < 3; ++p) {
        if (check->options[p] == 0) continue;
        Util_Fprintf(f, "    %d %d %d '%s' 1 /\n", ++number, flags, rule->row_count, parts[p].title);
        Util_Fprintf(f, "    1 0 0   %d \n", parts[p].code);
        Partial_Rows(f, rule, parts[p].part, values);
    }
    End_Rule(f, rule);
    return Util_Write_Failed(f);
}

int Nchw_Write_Extr_Unit_Kmod(FILE* f, const Nchw_Check*, const Nchw_Extr* rule, int flags) {
    if (!f || !rule) return 1;
    Header(f, rule->number, flags, rule->row_count, rule->name, 1);
    Fire_Parameters(f);
    End_Rule(f, rule);
    return Util_Write_Failed(f);
}

int Nchw_Write_Lkom_Kmod(FILE* f, const Nchw_Check*, const Nchw_Lkom* lkom, int flags) {
    if (!f || !lkom) return 1;
    double gamma_m = Nchw_Gamma_M_Persistent;
    if (Nchw_Lkom_Has_Accidental_Action(lkom))
        gamma_m = Nchw_Gamma_M_Accidental;
    else if (Nchw_Lkom_Has_Seismic_Action(lkom))
        gamma_m = Nchw_Gamma_M_Seismic;
    Header(f, lkom->number, flags, lkom->entry_count, lkom->name, 1);
    Din_Parameters(f, gamma_m, Nchw_Max_Kmod(lkom->entry_count, lkom->entries));
    End_Lkom(f, lkom);
    return Util_Write_Failed(f);
}

int Nchw_Write_Lkom_Kmod_EC(FILE* f, const Nchw_Check*, const Nchw_Lkom* lkom, int flags) {
    if (!f || !lkom) return 1;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    const double kmod = Nchw_Max_Annex_Kmod(lkom->entry_count, lkom->entries);
    Header(f, lkom->number, flags, lkom->entry_count, lkom->name, 1);
    if (Nchw_Lkom_Has_Accidental_Action(lkom))
        Annex_Parameters(f, values.gamma_a, kmod, values.gamma_a);
    else
        Annex_Parameters(f, values.gamma_1, kmod, values.gamma_2);
    End_Lkom(f, lkom);
    return Util_Write_Failed(f);
}

int Nchw_Write_Lkom_Unit_Kmod(FILE* f, const Nchw_Check*, const Nchw_Lkom* lkom, int flags) {
    if (!f || !lkom) return 1;
    Header(f, lkom->number, flags, lkom->entry_count, lkom->name, 1);
    Fire_Parameters(f);
    End_Lkom(f, lkom);
    return Util_Write_Failed(f);
}
