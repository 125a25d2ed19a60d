// The checks library's host interface: values set by the host, the state
// record, renumbering of host objects, the collective-limit warning and the
// concrete factor file.
#include "nachweise/checks/nchw_state.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_util.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "support/atomfile.h"
#include "support/strtool.h"

static Nchw_Host_Values Nchw_Host_Values_Data;
char (&Nchw_Help_Key)[NCHW_HELP_KEY_SIZE] = Nchw_Host_Values_Data.help_key;
int& Nchw_Comments_Enabled = Nchw_Host_Values_Data.comments_enabled;
int& Nchw_Auto_Standard_Genrule = Nchw_Host_Values_Data.auto_standard_genrule;
int& Nchw_Use_Extr_Rules = Nchw_Host_Values_Data.use_extr_rules;
int& Nchw_Print_Options = Nchw_Host_Values_Data.print_options;
int& Nchw_Print_Rules = Nchw_Host_Values_Data.print_rules;
int& Nchw_Print_Objects = Nchw_Host_Values_Data.print_objects;
int& Nchw_Print_Lkoms_Compact = Nchw_Host_Values_Data.print_lkoms_compact;
int& Nchw_Print_Bookmarks = Nchw_Host_Values_Data.print_bookmarks;
char (&Nchw_Print_Heading_Prefix)[NCHW_HEADING_PREFIX_SIZE] = Nchw_Host_Values_Data.print_heading_prefix;
int& Nchw_Lkom_Limit = Nchw_Host_Values_Data.lkom_limit;
char (&Nchw_Host_Program_Name)[NCHW_PROGRAM_NAME_SIZE] = Nchw_Host_Values_Data.host_program_name;
Nchw_Sheet_Button (&Nchw_Sheet_Buttons)[NCHW_MAX_SHEET_BUTTONS] = Nchw_Host_Values_Data.sheet_buttons;

void Nchw_Reset_Host_Values() { Nchw_Host_Values_Data = Nchw_Host_Values{}; }

Nchw_Host_Values& Nchw_Get_Host_Values() { return Nchw_Host_Values_Data; }

namespace {

// Str_Copy_Cut with at most limit bytes of the text.
void Copy_Cut_At_Most(char* destination, std::size_t size, const char* text, std::size_t limit) {
    Str_Copy_Cut(destination, (limit + 1 < size ? limit + 1 : size), text);
}

}  // namespace

// ---- State record ------------------------------------------------------------------

int Nchw_Get_State(Nchw_State* state) {
    if (!state) return 0;
    // The whole record is defined, so a host that saves it bytewise saves
    // nothing left over from before.
    std::memset(state, 0, sizeof *state);
    state->settings_flags = Nchw_Settings_Flags;
    Lkom_Get_Generation_Limits(&state->generation_limits[0], &state->generation_limits[1],
                               &state->generation_limits[2], &state->generation_limits[3]);
    state->comments_enabled = Nchw_Comments_Enabled;
    Lkom_Get_Genrule_Defaults(&state->genrule_defaults[0], &state->genrule_defaults[1], &state->genrule_defaults[2],
                              &state->genrule_defaults[3], &state->genrule_defaults[4]);
    state->auto_standard_genrule = Nchw_Auto_Standard_Genrule;
    Str_Copy_Cut(state->def_file_name, sizeof state->def_file_name, Nchw_Def_File_Name);
    Str_Copy_Cut(state->val_file_name, sizeof state->val_file_name, Nchw_Val_File_Name);
    state->use_extr_rules = Nchw_Use_Extr_Rules;
    Str_Copy_Cut(state->help_key, sizeof state->help_key, Nchw_Help_Key);
    state->lkom_limit = Nchw_Lkom_Limit;
    Str_Copy_Cut(state->program_name, sizeof state->program_name, Nchw_Host_Program_Name);
    return 1;
}

int Nchw_Set_State(const Nchw_State* state) {
    if (!state) return 0;
    Nchw_Settings_Flags = state->settings_flags;
    Lkom_Set_Generation_Limits(state->generation_limits[0], state->generation_limits[1], state->generation_limits[2],
                               state->generation_limits[3]);
    Nchw_Comments_Enabled = state->comments_enabled;
    Lkom_Set_Genrule_Defaults(state->genrule_defaults[0], state->genrule_defaults[1], state->genrule_defaults[2],
                              state->genrule_defaults[3], state->genrule_defaults[4]);
    Nchw_Auto_Standard_Genrule = state->auto_standard_genrule;
    char name[NCHW_FILE_NAME_SIZE];
    Str_Copy_Cut(name, sizeof name, state->def_file_name);
    Nchw_Set_Def_File_Name(name);
    Str_Copy_Cut(name, sizeof name, state->val_file_name);
    Nchw_Set_Val_File_Name(name);
    Nchw_Use_Extr_Rules = state->use_extr_rules;
    Str_Copy_Cut(Nchw_Help_Key, sizeof Nchw_Help_Key, state->help_key);
    Nchw_Lkom_Limit = state->lkom_limit;
    Str_Copy_Cut(Nchw_Host_Program_Name, sizeof Nchw_Host_Program_Name, state->program_name);
    return 1;
}

// ---- Setters -------------------------------------------------------------------------

void Nchw_Set_Help_Key(const char* text) {
    if (text) Str_Copy_Cut(Nchw_Help_Key, sizeof Nchw_Help_Key, text);
}

void Nchw_Set_Comments_Enabled(int value) { Nchw_Comments_Enabled = value; }
void Nchw_Set_Auto_Standard_Genrule(int value) { Nchw_Auto_Standard_Genrule = value; }
void Nchw_Set_Use_Extr_Rules(int value) { Nchw_Use_Extr_Rules = value; }
void Nchw_Set_Settings_Flags(int value) { Nchw_Settings_Flags = value; }

void Nchw_Set_Print_Parts(int options, int rules, int objects) {
    Nchw_Print_Options = options;
    Nchw_Print_Rules = rules;
    Nchw_Print_Objects = objects;
}

void Nchw_Set_Print_Lkoms_Compact(int value) { Nchw_Print_Lkoms_Compact = value; }

void Nchw_Set_Print_Bookmarks(int value, const char* prefix) {
    Nchw_Print_Bookmarks = value;
    Str_Copy_Cut(Nchw_Print_Heading_Prefix, sizeof Nchw_Print_Heading_Prefix, prefix);
}

void Nchw_Set_Lkom_Limit(int limit, const char* program_name) {
    Nchw_Lkom_Limit = limit;
    Str_Copy_Cut(Nchw_Host_Program_Name, sizeof Nchw_Host_Program_Name, program_name);
}

void Nchw_Add_Sheet_Button(const char* picture, const char* hint, void (*function)()) {
    if (Nchw_Host_Values_Data.sheet_button_count >= NCHW_MAX_SHEET_BUTTONS) return;
    Nchw_Sheet_Button& b = Nchw_Sheet_Buttons[Nchw_Host_Values_Data.sheet_button_count++];
    Copy_Cut_At_Most(b.picture, sizeof b.picture, picture, 50);
    Copy_Cut_At_Most(b.hint, sizeof b.hint, hint, 87);
    b.function = function;
}

// ---- Queries and actions ---------------------------------------------------------

void Nchw_Get_Gamma_M(double* persistent, double* seismic, double* accidental) {
    if (persistent) *persistent = Nchw_Gamma_M_Persistent;
    if (seismic) *seismic = Nchw_Gamma_M_Seismic;
    if (accidental) *accidental = Nchw_Gamma_M_Accidental;
}

void Nchw_Renumber_Objects(int old_number, int new_number, int finish, int kind) {
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        if (!c->type) continue;
        const int kinds = c->type->object_kind_count < NCHW_MAX_OBJECT_KINDS ? c->type->object_kind_count
                                                                             : NCHW_MAX_OBJECT_KINDS;
        for (int k = 0; k < kinds; ++k) {
            int* list = c->object_list[k];
            if (c->selection_mode[k] != 2 || !list) continue;
            if (kind >= 0 && c->type->object_kind_index[k] != kind) continue;
            for (int i = 1; i <= list[0]; ++i) {
                if (!finish) {
                    if (list[i] == old_number) list[i] = new_number == INT_MIN ? INT_MIN : -new_number;
                } else if (list[i] < 0 && list[i] != INT_MIN) {
                    list[i] = -list[i];
                }
            }
        }
    }
}

int Nchw_Warn_Lkom_Limit() {
    if (Nchw_Lkom_Limit < 0 || !Nchw_Check_List.head) return 0;
    long long total = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        total += c->lkom_count;
        // A rule stopped at the generation limit holds its count negated.
        for (const Nchw_Genrule* g = c->genrule_head; g; g = g->next) total += std::llabs(g->generated_count);
        total += 1;
    }
    const int shown = total > INT_MAX ? INT_MAX : static_cast<int>(total);
    if (total > Nchw_Lkom_Limit) {
        char line[160];
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
        std::snprintf(line, sizeof line, "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive"_cp,
                      Nchw_Host_Program_Name);
        Fill_Message(line);
        std::snprintf(line, sizeof line, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert."_cp,
                      Nchw_Lkom_Limit, shown);
        Fill_Message(line);
        Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
        Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp);
        Draw_Message();
    }
    return shown;
}

int Nchw_Write_Concrete_Factors_File(const char* name) {
    if (!(Nchw_Settings_Flags & 4)) return 0;
    const std::size_t n = name ? strnlen(name, 4) : 0;
    for (std::size_t i = 0; i < n; ++i)
        if (name[i] == '/' || name[i] == '\\') return 0;
    const std::string path = std::string(name ? name : "", n) + "_KRV.EIN";

    FILE* file = Atomic_Open(path, "wb");
    if (!file) return 0;
    const double(&f)[4][2] = Nchw_Concrete_Factors;
    const double values[8] = {f[NCHW_CONCRETE_PERSISTENT][0], f[NCHW_CONCRETE_PERSISTENT][1],
                              f[NCHW_CONCRETE_ACCIDENTAL][0], f[NCHW_CONCRETE_ACCIDENTAL][1],
                              f[NCHW_CONCRETE_FATIGUE][0],    f[NCHW_CONCRETE_FATIGUE][1],
                              f[NCHW_CONCRETE_SEISMIC][0],    f[NCHW_CONCRETE_SEISMIC][1]};
    int failed = NAD_Fprintf(file, "V%d\n", 2);
    for (int i = 0; i < 8; ++i)
        failed |= NAD_Fprintf(file, i < 7 ? " %.2f " : " %.2f\n", NAD_No_Negative_Zero(values[i], 2));
    return Atomic_Commit(file, path, failed == 0) == ATOMIC_DONE ? 1 : 0;
}
