// The factor file reader, the message sink of the factor-row builders and
// the factor rows of a check.
#include "nachweise/checks/nchw_factors.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_util.h"
#include "nachweise/factors/fakt_situation.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/message.h"
#include "platform/rwbenv.h"
#include "support/clocale.h"
#include "support/numtool.h"
#include "support/textread.h"
#include "support/util.h"

static Nchw_Factor_File_Settings Nchw_Factor_File_Settings_Data;
int& Nchw_Quiet_Factor_Warnings = Nchw_Factor_File_Settings_Data.quiet_factor_warnings;
char (&Nchw_Val_File_Name)[NCHW_FILE_NAME_SIZE] = Nchw_Factor_File_Settings_Data.val_file_name;

void Nchw_Reset_Factor_File_Settings() { Nchw_Factor_File_Settings_Data = Nchw_Factor_File_Settings{}; }

namespace {

constexpr const char* DEFAULT_VAL_FILE_NAME = "nachweis.val";
// Lines are read in pieces of at most this many bytes; the rest of a longer
// line is read as a line of its own.
constexpr std::size_t VAL_LINE_PIECE = 298;

void Default_Sink(int kind, const char* title, const char* const* lines, int count) {
    if (kind == NCHW_MESSAGE_CONSOLE) {
        for (int i = 0; i < count; ++i) PrintMessage("%s", lines[i] ? lines[i] : "");
        return;
    }
    Init_Message();
    if (title) Set_Message_Title(title);
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

Nchw_Message_Sink Message_Sink = Default_Sink;

Nchw_Factor_Table_Set& T = Nchw_Factor_Tables;

bool Is_Variable_Kind(int kind) { return kind == 2 || kind == 4; }

bool Is_Bridge_Rule(int rule) { return rule == 16 || rule == 32; }

// The action a row of the basis reads its kind and psi index from.
const Nchw_Action_Item* Action_Of_Number(int basis, int number) {
    if (basis == NCHW_BASIS_ACTIONS) return Nchw_Find_Action_Item(number);
    const Nchw_Loadcase_Item* loadcase = Nchw_Find_Loadcase_Item(number);
    return loadcase ? loadcase->action_row : nullptr;
}

// One selected entry of the basis as a row; false when it is skipped.
bool Make_Row(int basis, int number, const Nchw_Action_Item* action, const Nchw_Table_Choice& c, int keep_all,
              Nchw_Factor_Record* row) {
    if (!action) return false;
    const int g = Nchw_Gamma_Index(action->kind);
    const int p = action->psi_index;
    if (g < 0 || p < 0 || p >= FAKT_PSI_COUNT) return false;
    row->number = number;
    row->gamma_sup = c.gamma_sup[g];
    row->gamma_inf = c.gamma_inf[g];
    if (Is_Variable_Kind(action->kind)) {
        row->psi_dom = c.psi_dom[p];
        row->psi_sub = c.psi_sub[p];
    } else {
        row->psi_dom = 1.0;
        row->psi_sub = 1.0;
    }
    if (keep_all) return true;
    if (Is_Variable_Kind(action->kind) && !(row->psi_dom > 0.0 || row->psi_sub > 0.0)) return false;
    if (basis == NCHW_BASIS_ACTIONS) return row->gamma_sup > 0.0;
    return row->gamma_sup > 0.0 || row->gamma_inf > 0.0;
}

Nchw_Factor_Record* Alloc_Rows(int count) {
    auto* rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(static_cast<std::size_t>(count),
                                                                   sizeof(Nchw_Factor_Record)));
    if (!rows) Nchw_Show_Alloc_Error("Faktortabelle kann nicht erzeugt werden!");
    return rows;
}

// The rows written, or none (freeing the block) when none was written.
Nchw_Factor_Record* Finish_Rows(Nchw_Factor_Record* rows, int written, int* count) {
    if (count) *count = written;
    if (written > 0) return rows;
    Nchw_Free_Block(rows);
    return nullptr;
}

}  // namespace

// ---- Messages ---------------------------------------------------------------

Nchw_Message_Sink Nchw_Set_Message_Sink(Nchw_Message_Sink sink) {
    Nchw_Message_Sink old = Message_Sink;
    Message_Sink = sink ? sink : Default_Sink;
    return old;
}

void Nchw_Send_Message(int kind, const char* title, const char* const* lines, int count) {
    if (!lines || count <= 0) return;
    Message_Sink(kind, title, lines, count);
}

void Nchw_Factor_Warning(const char* title, const char* const* lines, int count) {
    if (Nchw_Quiet_Factor_Warnings == 1) return;
    Nchw_Send_Message(NCHW_MESSAGE_BOX, title, lines, count);
}

// ---- Factor file -----------------------------------------------------------

void Nchw_Set_Val_File_Name(const char* name) {
    if (!name || !*name) name = DEFAULT_VAL_FILE_NAME;
    std::snprintf(Nchw_Val_File_Name, sizeof Nchw_Val_File_Name, "%s", name);
}

namespace {
// Whether the line begins with a number: the values of a table whose
// control word is missing (a free line is text).
bool Numbers_Without_Control_Word(const char* line) {
    while (std::isspace(static_cast<unsigned char>(*line))) ++line;
    if (!*line || !std::strchr("+-.0123456789", *line)) return false;
    C_Numeric_Scope c_numbers;
    char* end = nullptr;
    std::strtod(line, &end);
    return end != line && (*end == '\0' || std::isspace(static_cast<unsigned char>(*end)));
}

// The last Nchw_Scan_Val_Line refused its line; the first refused line of
// the last read of the factor file (0: none) and the file's name.
bool Scan_Refused = false;
int Val_Damaged_Line = 0;
std::string Val_Damaged_Path;
}  // namespace

int Nchw_Scan_Val_Line(const char* line, const char* control_word, double* table, int count) {
    Scan_Refused = false;
    if (!line || !control_word || !table) return 0;
    const std::size_t length = std::strlen(control_word);
    if (length == 0 || std::strncmp(line, control_word, length) != 0) return 0;
    if (count < 1 || count > FAKT_PSI_COUNT) return 1;

    // The whole row: exactly count numbers, each finite and in the range of
    // its kind (a ψ from 0 to 1, a γ from 0 to 10); text after them is a
    // comment, a further number is not: one value missing or doubled would
    // move every value after it into the next column.
    const double most = count == FAKT_PSI_COUNT ? NCHW_PSI_MAX : NCHW_GAMMA_MAX;
    double values[FAKT_PSI_COUNT];
    int read = 0;
    bool sound = true;
    {
        C_Numeric_Scope c_numbers;
        const char* p = line + length;
        for (;;) {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            if (end == p) break;
            if (read == count || !std::isfinite(v) || v < 0.0 || v > most) {
                sound = false;
                break;
            }
            values[read++] = v;
            p = end;
        }
    }
    if (!sound || read < count) {
        Scan_Refused = true;
        char message[160];
        std::snprintf(message, sizeof message, "Formatfehler in NACHWEIS.VAL bei Steuerwort %s", control_word);
        const char* lines[] = {message};
        Nchw_Send_Message(NCHW_MESSAGE_CONSOLE, nullptr, lines, 1);
        return 1;
    }
    std::memcpy(table, values, sizeof(double) * static_cast<std::size_t>(count));
    return 1;
}

int Nchw_Val_File_Damage(std::string* path, int* line) {
    if (path) *path = Val_Damaged_Path;
    if (line) *line = Val_Damaged_Line;
    return Val_Damaged_Line > 0 ? 1 : 0;
}

int Nchw_Scan_Val_Gamma_Line(const char* line, const char* control_word, double* table) {
    return Nchw_Scan_Val_Line(line, control_word, table, FAKT_GAMMA_COUNT);
}

std::string Nchw_Data_File_Path(const char* name) {
    const char* directory = CurOb_Privat_Datapath();
    if (!directory || !*directory || !name || !*name) return "";
    std::string path = directory;
    if (!Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
    return path + name;
}

void Nchw_Read_Val_File() {
    Val_Damaged_Line = 0;
    Val_Damaged_Path.clear();
    Nchw_Note_Read_Damage(NCHW_DAMAGE_FACTOR_FILE, nullptr);
    const std::string path = Nchw_Data_File_Path(Nchw_Val_File_Name);
    if (path.empty()) return;
    Text_Reader r;
    r.file = NAD_Open_For_Reading(path);
    if (!r.file) return;
    r.path = path;
    r.line_max = VAL_LINE_PIECE;
    r.long_line = TEXT_LONG_SPLIT;
    while (Text_Read_Line(r) == 1) {
        // The line as a C text: it ends at a zero byte, and without the CRs
        // before its end.
        std::size_t n = std::strlen(r.line.c_str());
        while (n > 0 && r.line[n - 1] == '\r') --n;
        r.line.resize(n);
        bool named = false;
        for (const Fakt_Table_Entry& entry : Fakt_Table_Directory) {
            if (!entry.control_word) continue;
            if (!Nchw_Scan_Val_Line(r.line.c_str(), entry.control_word, entry.values, entry.count)) continue;
            named = true;
            if (Scan_Refused) {
                // Where: the file and the line, on the console line after.
                const std::string where = "Datei " + path + ", Zeile " + std::to_string(r.line_no);
                const char* lines[] = {where.c_str()};
                Nchw_Send_Message(NCHW_MESSAGE_CONSOLE, nullptr, lines, 1);
                if (Val_Damaged_Line == 0) {
                    Val_Damaged_Line = r.line_no;
                    Val_Damaged_Path = path;
                }
            }
            break;
        }
        // A row of factors whose control word was deleted would leave its
        // table at the built-in values unseen: refused as damage.
        if (!named && Numbers_Without_Control_Word(r.line.c_str())) {
            const std::string where = "Datei " + path + ", Zeile " + std::to_string(r.line_no);
            const char* lines[] = {"Formatfehler in NACHWEIS.VAL: Zahlen ohne Steuerwort", where.c_str()};
            Nchw_Send_Message(NCHW_MESSAGE_CONSOLE, nullptr, lines, 2);
            if (Val_Damaged_Line == 0) {
                Val_Damaged_Line = r.line_no;
                Val_Damaged_Path = path;
            }
        }
    }
    Text_Close(r);
    Nchw_Read_Damage damage;
    if (Val_Damaged_Line > 0) {
        damage.where = Val_Damaged_Path;
        damage.line = Val_Damaged_Line;
        damage.reason = "Zeile verworfen";
    }
    Nchw_Note_Read_Damage(NCHW_DAMAGE_FACTOR_FILE, &damage);
}

// ---- Factor rows ---------------------------------------------------------

const double* Nchw_Din1045_Psi(int which) {
    const bool snow = Nchw_Snow_Switch != 0;
    switch (which) {
        case 0:
            return snow ? T.DIN1045_psi_0snow : T.DIN1045_psi_0;
        case 1:
            return snow ? T.DIN1045_psi_1snow : T.DIN1045_psi_1;
        case 2:
            return snow ? T.DIN1045_psi_2snow : T.DIN1045_psi_2;
        default:
            return nullptr;
    }
}

int Nchw_Din1045_Gamma_Pair(int set, int special, Nchw_Table_Choice* choice) {
    if (!choice) return 0;
    switch (set) {
        case 0:
            choice->gamma_sup = special ? T.DIN1045_gamma_sup1_linear_spec : T.DIN1045_gamma_sup1_linear_norm;
            choice->gamma_inf = special ? T.DIN1045_gamma_inf1_linear_spec : T.DIN1045_gamma_inf1_linear_norm;
            return 1;
        case 1:
            choice->gamma_sup = special ? T.DIN1045_gamma_sup1_linear_spe1 : T.DIN1045_gamma_sup1_linear_nor1;
            choice->gamma_inf = special ? T.DIN1045_gamma_inf1_linear_spe1 : T.DIN1045_gamma_inf1_linear_nor1;
            return 1;
        case 2:
            choice->gamma_sup = special ? T.DIN1045_gamma_sup1_linear_spe2 : T.DIN1045_gamma_sup1_linear_nor2;
            choice->gamma_inf = special ? T.DIN1045_gamma_inf1_linear_spe2 : T.DIN1045_gamma_inf1_linear_nor2;
            return 1;
        default:
            return 0;
    }
}

int Nchw_Gamma_Index(int kind) {
    if (kind >= 1 && kind <= 6) return kind - 1;
    if (kind == 99 || kind == 100) return 5;
    return -1;
}

Nchw_Factor_Record* Nchw_Collect_Factor_Records(int basis, const double* gamma_inf, const double* gamma_sup,
                                                const double* psi_dom, const double* psi_sub, int* count,
                                                int keep_all) {
    if (!gamma_inf || !gamma_sup || !psi_dom || !psi_sub) {
        Num_Store(count, 0);
        return nullptr;
    }
    const Nchw_Table_Choice choice{psi_dom, psi_sub, gamma_sup, gamma_inf};
    int selected = 0;
    if (basis == NCHW_BASIS_ACTIONS) {
        for (int i = 0; i < Nchw_Action_Table.count; ++i) selected += Nchw_Action_Table.rows[i].selected ? 1 : 0;
    } else {
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
            selected += Nchw_Loadcase_Table.rows[i].selected ? 1 : 0;
    }
    if (selected == 0) return nullptr;

    Nchw_Factor_Record* rows = Alloc_Rows(selected);
    if (!rows) {
        Num_Store(count, 0);
        return nullptr;
    }
    int written = 0;
    if (basis == NCHW_BASIS_ACTIONS) {
        for (int i = 0; i < Nchw_Action_Table.count && written < selected; ++i) {
            const Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
            if (a.selected && Make_Row(basis, a.number, &a, choice, keep_all, &rows[written])) ++written;
        }
    } else {
        for (int i = 0; i < Nchw_Loadcase_Table.count && written < selected; ++i) {
            const Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
            if (l.selected && Make_Row(basis, l.number, l.action_row, choice, keep_all, &rows[written])) ++written;
        }
    }
    return Finish_Rows(rows, written, count);
}

Nchw_Factor_Record* Nchw_Collect_Chosen_Records(int basis, const Nchw_Table_Choice& choice, int* count,
                                                int keep_all) {
    return Nchw_Collect_Factor_Records(basis, choice.gamma_inf, choice.gamma_sup, choice.psi_dom, choice.psi_sub,
                                       count, keep_all);
}

Fakt_Check_Settings Nchw_Check_Kernel_Settings(const Nchw_Check* check) {
    if (!check) return Fakt_Default_Check_Settings;
    return Fakt_Check_Settings{check->options[0], check->options[1], check->options[2]};
}

Nchw_Factor_Record* Nchw_Collect_Bridge_Factor_Records(const Nchw_Check* check, int* count, int keep_all) {
    Num_Store(count, 0);
    if (!check || !check->type) return nullptr;

    // First pass: what takes part, and the design situation it brings about.
    int counted = 0;
    int accidental = 0;
    int seismic = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
        if (!l.selected) continue;
        if (l.folder_row && l.folder_row->category > 100) {
            const int situation = Fakt_Get_Category_Situation(l.folder_row->category);
            if (situation == 1 || situation == 2) {
                if (!keep_all) {
                    l.selected = 0;
                    continue;
                }
                if (situation == 1)
                    ++accidental;
                else
                    ++seismic;
            }
        }
        ++counted;
    }
    if (counted == 0) return nullptr;
    Nchw_Factor_Record* rows = Alloc_Rows(counted);
    if (!rows) return nullptr;

    int situation = 0;
    if (accidental > 0 && seismic > 0) {
        const char* lines[] = {"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_cp,
                               "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                               "ist von der Norm nicht abgedeckt. Sie wird hier als",
                               "außergewöhnliche Bemessungssituation behandelt!"_cp};
        Nchw_Factor_Warning("Warnung", lines, 4);
        situation = 1;
    } else if (seismic > 0) {
        const char* lines[] = {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."};
        Nchw_Factor_Warning(nullptr, lines, 2);
        situation = 2;
    } else if (accidental > 0) {
        const char* lines[] = {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."_cp};
        Nchw_Factor_Warning(nullptr, lines, 2);
        situation = 1;
    }
    Fakt_Set_Design_Situation(situation);

    // Second pass: the kernel's factors of every load case that counted.
    const Fakt_Check_Settings settings = Nchw_Check_Kernel_Settings(check);
    int written = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count && written < counted; ++i) {
        const Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
        if (!l.selected) continue;
        Nchw_Factor_Record& row = rows[written];
        row.number = l.number;
        if (l.folder_row && l.folder_row->category > 100) {
            Fakt_Get_Action_Factors(check->type->code, l.folder_row->category, &settings, &row.psi_dom, &row.psi_sub,
                                    &row.gamma_sup, &row.gamma_inf);
            if (keep_all || ((row.psi_dom > 0.0 || row.psi_sub > 0.0) && (row.gamma_sup > 0.0 || row.gamma_inf > 0.0)))
                ++written;
        } else if (keep_all) {
            row.psi_dom = row.psi_sub = row.gamma_sup = row.gamma_inf = 0.0;
            ++written;
        }
    }
    return Finish_Rows(rows, written, count);
}

Nchw_Factor_Record* Nchw_Get_Check_Factor_Records(const Nchw_Check* check, int* count, int* rule, int* basis,
                                                  int* check_kind, int* combination_kind) {
    Num_Store(count, 0);
    if (!check || !check->type) return nullptr;
    const Nchw_Check_Type& type = *check->type;
    if (!(type.extr_mask & 1)) return nullptr;
    const int r = type.default_rule;
    const int kind = type.default_check_kind;
    const int combination = type.default_combination_kind;
    const int code = type.code;

    auto report = [&](int b) {
        Num_Store(rule, r);
        Num_Store(basis, b);
        Num_Store(check_kind, kind);
        Num_Store(combination_kind, combination);
    };

    if (Is_Bridge_Rule(r)) {
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) Nchw_Loadcase_Table.rows[i].selected = 1;
        Nchw_Factor_Record* rows = Nchw_Collect_Bridge_Factor_Records(check, count, 0);
        report(NCHW_BASIS_LOADCASES);
        return rows;
    }

    Nchw_Table_Choice c{};
    bool fatigue = false;
    bool found = true;
    if (r == 1 && kind == 1) {
        if (code == 33) {
            c = {T.DIN1045_psi_mued, T.DIN1045_psi_mued, T.DIN1045_gamma_sup1_linear_mued,
                 T.DIN1045_gamma_inf1_linear_mued};
        } else if (code == 71 || code == 72 || code == 124) {
            c = {Nchw_Din1045_Psi(1), Nchw_Din1045_Psi(2), T.DIN1045_gamma_sup1_linear_spec,
                 T.DIN1045_gamma_inf1_linear_spec};
        } else if (code == 81 || code == 82) {
            c = {Nchw_Din1045_Psi(2), Nchw_Din1045_Psi(2), T.DIN1045_gamma_sup1_linear_spec,
                 T.DIN1045_gamma_inf1_linear_spec};
        } else {
            c.psi_dom = T.DIN1045_psi_X;
            c.psi_sub = Nchw_Din1045_Psi(0);
            found = Nchw_Din1045_Gamma_Pair(Nchw_Din1055_Gamma_G_Set - 1, 0, &c) != 0;
        }
    } else if (r == 1 && kind == 2) {
        c.gamma_sup = T.gamma_sup_gebrauch_allways;
        c.gamma_inf = T.gamma_inf_gebrauch_allways;
        if (combination == 1) {
            c.psi_dom = T.DIN1045_psi_X;
            c.psi_sub = Nchw_Din1045_Psi(0);
        } else if (combination == 2) {
            c.psi_dom = Nchw_Din1045_Psi(1);
            c.psi_sub = Nchw_Din1045_Psi(2);
        } else if (combination == 4) {
            c.psi_dom = Nchw_Din1045_Psi(2);
            c.psi_sub = Nchw_Din1045_Psi(2);
        } else {
            found = false;
        }
    } else if (r == 2 && code == 43) {
        c = {T.Eurocode_psi_1, T.Eurocode_psi_2, T.Eurocode_gamma_sup1_serv, T.Eurocode_gamma_inf1_serv};
        fatigue = true;
    } else if (r == 2 && kind == 1) {
        if (Nchw_Is_Annex_Psi_Code(code))
            c = {T.Eurocode_psi_1, T.Eurocode_psi_2, T.Eurocode_gamma_sup1_spec, T.Eurocode_gamma_inf1_spec};
        else
            c = {T.Eurocode_psi_X, T.Eurocode_psi_0, T.Eurocode_gamma_sup1_norm, T.Eurocode_gamma_inf1_norm};
    } else if (r == 2 && kind == 2) {
        c.gamma_sup = T.Eurocode_gamma_sup1_serv;
        c.gamma_inf = T.Eurocode_gamma_inf1_serv;
        if (combination == 1)
            c.psi_dom = T.Eurocode_psi_X, c.psi_sub = T.Eurocode_psi_0;
        else if (combination == 2)
            c.psi_dom = T.Eurocode_psi_1, c.psi_sub = T.Eurocode_psi_2;
        else if (combination == 4)
            c.psi_dom = T.Eurocode_psi_2, c.psi_sub = T.Eurocode_psi_2;
        else
            found = false;
    } else if (r == 4) {
        c = {T.DIN18800_psi_N, T.DIN18800_psi_H, T.DIN18800_gamma_sup1_norm, T.DIN18800_gamma_inf1_norm};
    } else if (r == 8) {
        c = {T.DIN1045_psi_X, T.DIN1045_psi_X,
             code == 1 ? T.gamma_altenorm_NCHW001_sup
                       : (code == 2 ? T.gamma_altenorm_NCHW002_sup : T.gamma_altenorm_allways_sup),
             T.gamma_altenorm_allways_inf};
    } else {
        found = false;
    }
    if (!found) return nullptr;

    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        a.selected = (r == 8 || (a.kind != 99 && a.kind != 100)) ? 1 : 0;
    }
    Nchw_Factor_Record* rows = Nchw_Collect_Chosen_Records(NCHW_BASIS_ACTIONS, c, count, fatigue ? 1 : 0);
    if (fatigue) {
        if (!rows) return nullptr;
        Nchw_Apply_Fatigue_Psi(NCHW_BASIS_ACTIONS, rows, count ? *count : 0);
    } else if (Nchw_Is_Annex_Psi_Code(code) && rows) {
        Nchw_Apply_Annex_Psi_Choice(NCHW_BASIS_ACTIONS, rows, count ? *count : 0);
    }
    report(NCHW_BASIS_ACTIONS);
    return rows;
}

int Nchw_Is_Annex_Psi_Code(int code) { return code == 214 || code == 224 || code == 81 || code == 82; }

void Nchw_Apply_Annex_Psi_Choice(int basis, Nchw_Factor_Record* rows, int count) {
    const NAD_EC1_Tables* ec1 = NAD_Get_EC1();
    if (!ec1 || !rows) return;
    for (int i = 0; i < count; ++i) {
        const Nchw_Action_Item* action = Action_Of_Number(basis, rows[i].number);
        if (!action || !Is_Variable_Kind(action->kind)) continue;
        const bool take = action->psi_index == 7 ? ec1->selector_b == 2 : ec1->selector_a == 2;
        if (take) rows[i].psi_dom = rows[i].psi_sub;
    }
}

void Nchw_Apply_Fatigue_Psi(int basis, Nchw_Factor_Record* rows, int count) {
    if (!rows) return;
    for (int i = 0; i < count; ++i) {
        bool fatigue = false;
        if (basis == NCHW_BASIS_ACTIONS) {
            const Nchw_Action_Item* action = Nchw_Find_Action_Item(rows[i].number);
            fatigue = action && action->fatigue;
        } else {
            for (int j = 0; j < Nchw_Loadcase_Table.count && !fatigue; ++j) {
                const Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[j];
                fatigue = l.number == rows[i].number && l.action_row && l.action_row->fatigue;
            }
        }
        if (fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
    }
}

int Nchw_Compare_Factor_Records(const Nchw_Factor_Record* a, int count_a, const Nchw_Factor_Record* b,
                                int count_b) {
    if (count_a != count_b) return 1;
    if (count_a <= 0) return 0;
    if (!a || !b) return a == b ? 0 : 1;
    for (int i = 0; i < count_a; ++i) {
        if (a[i].number != b[i].number || a[i].gamma_sup != b[i].gamma_sup || a[i].gamma_inf != b[i].gamma_inf ||
            a[i].psi_dom != b[i].psi_dom || a[i].psi_sub != b[i].psi_sub)
            return 1;
    }
    return 0;
}

void Nchw_Write_Factor_Row(FILE* f, const Nchw_Factor_Record& r) {
    Util_Fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, Num_Without_Negative_Zero(r.psi_dom),
                 Num_Without_Negative_Zero(r.psi_sub), Num_Without_Negative_Zero(r.gamma_sup),
                 Num_Without_Negative_Zero(r.gamma_inf));
}

namespace {

double Psi_Of_Action(const Nchw_Action_Item* action, const double* table) {
    if (!action) return 1.0;
    const int p = action->psi_index;
    if (p < 0 || p >= FAKT_PSI_COUNT) return 1.0;
    if (action->kind == 2) return table[p];
    if (action->kind == 4) return p <= 7 ? 1.0 : table[p];
    return 1.0;
}

}  // namespace

double Nchw_Get_Din1045_Psi2(const Nchw_Action_Item* action) { return Psi_Of_Action(action, Nchw_Din1045_Psi(2)); }

double Nchw_Get_Eurocode_Psi2(const Nchw_Action_Item* action) { return Psi_Of_Action(action, T.Eurocode_psi_2); }

double Nchw_Get_Eurocode_Psi1(const Nchw_Action_Item* action) { return Psi_Of_Action(action, T.Eurocode_psi_1); }

int Nchw_Get_Int_Or_Default(int index, const int* values, int count) {
    if (!values || index < 0 || index >= count) return 5;
    return values[index];
}
