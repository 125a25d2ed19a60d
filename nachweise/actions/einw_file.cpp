// Writers and readers of the actions library's file sections "EINWIRK-2003",
// "EINWIRK-ARGS" and "EINWIRK-STATE", and the transfer of the settings
// record to and from the library.
#include "nachweise/actions/einw_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <unordered_map>
#include <vector>

#include "nachweise/actions/einw_hooks.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "support/clocale.h"
#include "support/fileplace.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/txtkey.h"
#include "support/util.h"

namespace {

constexpr const char* SECTION_KEY = "EINWIRK-2003";
constexpr const char* OLD_SECTION_KEY = "EINWIRK-2001";
constexpr const char* ARGS_KEY = "EINWIRK-ARGS";
constexpr const char* STATE_KEY = "EINWIRK-STATE";

// -0.0 as 0; a value that is not finite as 0, so that the file stays readable.
double For_File(double x) { return std::isfinite(x) && x != 0.0 ? x : 0.0; }

void Show_Newer_Version_Warning() {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt."_cp);
    Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!"_cp);
    Draw_Message();
}

// The one message about a section that ended before its end as written:
// the file (the scheme store in embedded mode when its path is unknown)
// and the line of the damaged place, when they are known.
void Show_Damaged_Section(FILE* file, int line) {
    std::string name = cp437::From_Utf8(File_Name_Of(file));
    if (name.empty() && Einw_Settings.embedded) name = "Einwirk.def";
    const std::string where =
        line > 0 ? "sind ab Zeile " + std::to_string(line) + " beschädigt und wurden nur bis dort gelesen."_cp
                 : std::string("sind beschädigt und wurden nur bis zur beschädigten Stelle gelesen."_cp);
    Init_Message();
    Set_Message_Title("Formatfehler");
    Fill_Message(name.empty() ? "Die Einwirkungen in der eingelesenen Datei" : "Die Einwirkungen in der Datei");
    if (!name.empty()) Fill_Message(name.c_str());
    Fill_Message(where.c_str());
    Draw_Message();
}

// ---- Reading the structure -------------------------------------------------------

class Section_Reader {
public:
    Section_Reader(FILE* file, int version) : file_(file), version_(version) {}

    // Reads block by block; false ends the reading where it stands.
    void Read() {
        if (!Header()) return;
        if (!Actions()) return;
        if (version_ >= 2 && !Folders()) return;
        if (!Loadcases()) return;
        if (!Imperfections()) return;
        Group_Texts();
        if (version_ >= 7) Comments();
    }

    // True when a block ended before its end as written (not for a lack
    // of memory, which has its own message).
    bool Damaged() const { return damaged_; }
    // The line of the damaged place; 0 when it cannot be told.
    int Damaged_Line() const { return damaged_line_; }

private:
    FILE* file_;
    int version_;
    bool damaged_ = false;
    int damaged_line_ = 0;
    int action_count_ = 0;
    int loadcase_count_ = 0;
    int imperfection_count_ = 0;
    int folder_count_ = 0;
    std::vector<Einw_Action*> actions_;
    std::vector<Einw_Folder*> folders_;
    std::vector<Einw_Loadcase*> loadcases_;
    std::vector<Einw_Imperfection*> imperfections_;

    // Notes the damaged place where the file stands now; false.
    bool Fault() {
        if (!damaged_) {
            damaged_ = true;
            damaged_line_ = File_Line_At(file_);
        }
        return false;
    }

    bool Ints(int* values, int n) {
        for (int i = 0; i < n; ++i)
            if (!Text_Scan_Decimal_Int(file_, &values[i])) return false;
        return true;
    }

    bool End_Of_List() {
        int v;
        return Text_Scan_Decimal_Int(file_, &v) && v == -1;
    }

    Einw_Action* Action_At(int position) const {
        if (position < 0 || position >= static_cast<int>(actions_.size())) return nullptr;
        return actions_[static_cast<std::size_t>(position)];
    }

    bool Header() {
        int h[6];
        if (!Ints(h, 6)) return Fault();
        int folders = 0;
        int norm = 0;
        if (version_ >= 2 && !Text_Scan_Decimal_Int(file_, &folders)) return Fault();
        if (version_ >= 3 && !Text_Scan_Decimal_Int(file_, &norm)) return Fault();
        Einw_Last_Action_Id = h[1];
        Einw_Last_Loadcase_Id = h[3];
        Einw_Last_Imperfection_Id = h[5];
        Einw_Settings.view_norm = norm >= 0 && norm <= 5 ? norm : 0;
        action_count_ = h[0];
        loadcase_count_ = h[2];
        imperfection_count_ = h[4];
        folder_count_ = folders;
        // A negative count is a damaged header.
        return (action_count_ >= 0 && loadcase_count_ >= 0 && imperfection_count_ >= 0 && folder_count_ >= 0) ||
               Fault();
    }

    bool Actions() {
        // id, number, kind, category, [fatigue], [class], [automatic], open state
        const int n = version_ <= 3 ? 5 : version_ == 4 ? 6 : version_ == 5 ? 7 : 8;
        char name[TXT_GUILLEMET_BUFFER];
        bool complete = true;
        for (int i = 0; i < action_count_; ++i) {
            int v[8];
            if (!Ints(v, n) || Txt_Next_Guillemets(file_, name, TEXT_SPACE_C) < 0) {
                complete = Fault();
                break;
            }
            Einw_Action* a = Einw_New_Action();
            if (!a) {
                complete = false;
                break;
            }
            actions_.push_back(a);
            a->id = v[0];
            a->number = v[1];
            a->kind = v[2];
            a->category = v[3];
            a->fatigue = n >= 6 ? v[4] : 0;
            if (n >= 7) a->kled_class = v[5];  // else the constructor's 0 for the first, 2 later
            a->kled_auto = n >= 8 ? v[6] : 0;
            a->open_state = v[n - 1];
            a->tree_item = nullptr;
            Einw_Store_Name(a->name, EINW_NAME_WIDTH, name);
        }
        Einw_Derive_Kled_Classes();
        return complete && (End_Of_List() || Fault());
    }

    bool Folders() {
        std::vector<int> parents;
        char name[TXT_GUILLEMET_BUFFER];
        bool complete = true;
        for (int i = 0; i < folder_count_; ++i) {
            int v[7];  // type, bridge category, 0, 0, parent index, action position, open state
            if (!Ints(v, 7) || Txt_Next_Guillemets(file_, name, TEXT_SPACE_C) < 0) {
                complete = Fault();
                break;
            }
            Einw_Folder* f = Einw_New_Folder();
            if (!f) {
                complete = false;
                break;
            }
            folders_.push_back(f);
            parents.push_back(v[4]);
            f->type = v[0];
            f->bridge_category = v[1];
            f->action = Action_At(v[5]);
            f->open_state = v[6];
            f->parent = nullptr;
            f->tree_item = nullptr;
            Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, name);
        }
        if (complete) complete = End_Of_List() || Fault();
        Link_Parents(parents);
        return complete;
    }

    // Each folder with a parent index of 1 or more gets the folder at that
    // position; a link that would make a folder its own ancestor is left out.
    void Link_Parents(const std::vector<int>& parents) {
        for (std::size_t i = 0; i < folders_.size(); ++i) {
            int p = parents[i];
            if (p < 1 || p > static_cast<int>(folders_.size())) continue;
            Einw_Folder* parent = folders_[static_cast<std::size_t>(p - 1)];
            bool cycle = false;
            for (Einw_Folder* up = parent; up; up = up->parent)
                if (up == folders_[i]) {
                    cycle = true;
                    break;
                }
            if (!cycle) folders_[i]->parent = parent;
        }
    }

    bool Loadcases() {
        // id, number, group mode, group letter, action position, [folder index]
        const int n = version_ >= 2 ? 6 : 5;
        char name[TXT_GUILLEMET_BUFFER];
        for (int i = 0; i < loadcase_count_; ++i) {
            int v[6];
            if (!Ints(v, n) || Txt_Next_Guillemets(file_, name, TEXT_SPACE_C) < 0) return Fault();
            Einw_Loadcase* l = Einw_New_Loadcase();
            if (!l) return false;
            loadcases_.push_back(l);
            l->id = v[0];
            l->number = v[1];
            l->group_mode = v[2];
            l->group_letter = v[3];
            l->action = Action_At(v[4]);
            int f = n == 6 ? v[5] : 0;
            l->folder = f >= 1 && f <= static_cast<int>(folders_.size()) ? folders_[static_cast<std::size_t>(f - 1)]
                                                                          : nullptr;
            l->tree_item = nullptr;
            Einw_Store_Name(l->name, EINW_NAME_WIDTH, name);
        }
        return End_Of_List() || Fault();
    }

    bool Imperfections() {
        char name[TXT_GUILLEMET_BUFFER];
        for (int i = 0; i < imperfection_count_; ++i) {
            int v[6];  // id, number, type, entry count, reserved value, eigenmode
            double eccentricity = 0.0;
            double creep = 0.0;
            if (!Ints(v, 6) || !Text_Scan_Decimal_Double(file_, &eccentricity) || !Text_Scan_Decimal_Double(file_, &creep) ||
                Txt_Next_Guillemets(file_, name, TEXT_SPACE_C) < 0)
                return Fault();
            Einw_Imperfection* m = Einw_New_Imperfection();
            if (!m) return false;
            imperfections_.push_back(m);
            m->id = v[0];
            m->number = v[1];
            m->type = v[2];
            m->entry_count = 0;
            m->reserved = v[4];
            m->eigenmode = v[5];
            m->eccentricity = eccentricity;
            m->creep = creep;
            m->entries = nullptr;
            m->tree_item = nullptr;
            Einw_Store_Name(m->name, EINW_NAME_WIDTH, name);
            if (v[3] != 0 && !Entries(m, v[3])) return false;
        }
        return End_Of_List() || Fault();
    }

    // Reads up to count entry lines; the entry count becomes the number of
    // lines read. Memory follows the lines actually present, so a count
    // beyond the file's contents allocates nothing for it; a negative count
    // reads none. False only when memory runs out.
    bool Entries(Einw_Imperfection* m, int count) {
        std::vector<Einw_Imperfection_Entry> read;
        for (int k = 0; k < count; ++k) {
            Einw_Imperfection_Entry e{};
            if (!Text_Scan_Decimal_Int(file_, &e.loadcase) || !Text_Scan_Decimal_Double(file_, &e.factor)) break;
            read.push_back(e);
        }
        if (read.empty()) return true;
        auto* entries = static_cast<Einw_Imperfection_Entry*>(
            Nchw_Alloc_Block(read.size(), sizeof(Einw_Imperfection_Entry)));
        if (!entries) return false;
        std::memcpy(entries, read.data(), read.size() * sizeof(Einw_Imperfection_Entry));
        m->entries = entries;
        m->entry_count = static_cast<int>(read.size());
        return true;
    }

    void Group_Texts() {
        char text[TXT_GUILLEMET_BUFFER];
        int index;
        while (Text_Scan_Decimal_Int(file_, &index) && index >= 0 && index < EINW_GROUP_COUNT &&
               Txt_Next_Guillemets(file_, text, TEXT_SPACE_C) >= 0)
            Einw_Set_Group_Name(static_cast<unsigned>(index), text);
    }

    char** Comment_Slot(int kind, int position) {
        auto pick = [position](auto& records) -> char** {
            if (position < 0 || position >= static_cast<int>(records.size())) return nullptr;
            return &records[static_cast<std::size_t>(position)]->comment;
        };
        switch (kind) {
        case 1:
            return pick(actions_);
        case 2:
            return pick(folders_);
        case 3:
            return pick(loadcases_);
        case 4:
            return pick(imperfections_);
        default:
            return nullptr;
        }
    }

    // Pairs of object kind and position, each followed by its text block;
    // a comment for an unknown kind or position is read and dropped.
    void Comments() {
        int kind;
        int position;
        while (Text_Scan_Decimal_Int(file_, &kind) && kind >= 0 && Text_Scan_Decimal_Int(file_, &position)) {
            char* text = Txb_Read(file_);
            char** slot = Comment_Slot(kind, position);
            if (slot && text) {
                std::free(*slot);
                *slot = text;
            } else {
                std::free(text);
            }
        }
    }
};

// After a read: no issued id may lie below an id in the lists, so that the
// next object never takes the id of an existing one.
void Raise_Last_Ids() {
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        if (a->id > Einw_Last_Action_Id) Einw_Last_Action_Id = a->id;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->id > Einw_Last_Loadcase_Id) Einw_Last_Loadcase_Id = l->id;
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next)
        if (m->id > Einw_Last_Imperfection_Id) Einw_Last_Imperfection_Id = m->id;
}

const Einw_Args Default_Args = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};

int List_Count(int count, const int* list) { return list && count > 0 ? count : 0; }

void Copy_Bounded(char* field, int width, const char* text, int text_size) {
    std::size_t n = text ? strnlen(text, static_cast<std::size_t>(text_size < width ? text_size : width)) : 0;
    if (n) std::memcpy(field, text, n);
    field[n] = '\0';
}

}  // namespace

// ---- "EINWIRK-2003" --------------------------------------------------------------

int Einw_Write_Section(FILE* file) {
    if (!file) return 0;
    Einw_Derive_Kled_Classes();
    Einw_Renumber_Folders();

    std::unordered_map<const Einw_Action*, int> action_position;
    std::unordered_map<const Einw_Folder*, int> folder_index;
    int actions = 0, folders = 0, loadcases = 0, imperfections = 0;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) action_position[a] = actions++;
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) folder_index[f] = ++folders;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) ++loadcases;
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) ++imperfections;
    auto position_of = [&](const Einw_Action* a) {
        auto it = a ? action_position.find(a) : action_position.end();
        return it == action_position.end() ? -1 : it->second;
    };
    auto index_of = [&](const Einw_Folder* f) {
        auto it = f ? folder_index.find(f) : folder_index.end();
        return it == folder_index.end() ? 0 : it->second;
    };

    if (!Einw_Settings.embedded) Util_Fprintf(file, "\n%s %d\n", SECTION_KEY, EINW_SECTION_VERSION);
    Util_Fprintf(file, " %d %d %d %d %d %d %d %d\n", actions, Einw_Last_Action_Id, loadcases, Einw_Last_Loadcase_Id,
                 imperfections, Einw_Last_Imperfection_Id, folders, Einw_Settings.view_norm);

    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        Util_Fprintf(file, " %d %d %d %d %d %d %d %d ", a->id, a->number, a->kind, a->category, a->fatigue,
                     a->kled_class, a->kled_auto, a->open_state);
        Txt_Write_Guillemets(file, a->name, EINW_NAME_WIDTH);
        std::fputc('\n', file);
    }
    Util_Fprintf(file, " -1\n");

    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
        Util_Fprintf(file, " %d %d 0 0 %d %d %d ", f->type, f->bridge_category, index_of(f->parent),
                     position_of(f->action), f->open_state);
        Txt_Write_Guillemets(file, f->name, EINW_FOLDER_NAME_WIDTH);
        std::fputc('\n', file);
    }
    Util_Fprintf(file, " -1\n");

    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        Util_Fprintf(file, " %d %d %d %d %d %d ", l->id, l->number, l->group_mode, l->group_letter,
                     position_of(l->action), index_of(l->folder));
        Txt_Write_Guillemets(file, l->name, EINW_NAME_WIDTH);
        std::fputc('\n', file);
    }
    Util_Fprintf(file, " -1\n");

    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        // The count written is the number of entry lines that follow.
        int entries = m->entries && m->entry_count > 0 ? m->entry_count : 0;
        Util_Fprintf(file, " %d %d %d %d %d %d %f %f ", m->id, m->number, m->type, entries, m->reserved,
                     m->eigenmode, For_File(m->eccentricity), For_File(m->creep));
        Txt_Write_Guillemets(file, m->name, EINW_NAME_WIDTH);
        std::fputc('\n', file);
        for (int k = 0; k < entries; ++k)
            Util_Fprintf(file, "     %d %f\n", m->entries[k].loadcase, For_File(m->entries[k].factor));
    }
    Util_Fprintf(file, " -1\n");

    for (int g = 0; g < EINW_GROUP_COUNT; ++g) {
        const char* slot = Einw_Group_Names[g];
        if (strnlen(slot, EINW_GROUP_SLOT) <= 3) continue;
        Util_Fprintf(file, " %d ", g);
        Txt_Write_Guillemets(file, slot + 3, EINW_GROUP_TEXT_WIDTH);
        std::fputc('\n', file);
    }
    Util_Fprintf(file, " -1\n");

    auto comment = [file](int kind, int position, const char* text) {
        if (!text || !*text) return;
        Util_Fprintf(file, " %d %d ", kind, position);
        Txb_Write(file, text);
    };
    int i = 0;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++i) comment(1, i, a->comment);
    i = 0;
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next, ++i) comment(2, i, f->comment);
    i = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next, ++i) comment(3, i, l->comment);
    i = 0;
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next, ++i) comment(4, i, m->comment);
    Util_Fprintf(file, " -1\n");
    return std::ferror(file) ? 0 : 1;
}

void Einw_Read_Section(FILE* file) {
    Einw_Free_All();
    if (!file) return;
    int version = 0;
    if (Einw_Settings.embedded) {
        version = Einw_Settings.embedded_version;
    } else if (Txt_Find_Keyword_Line(SECTION_KEY, file, &version)) {
        // version from the keyword line (0 when none follows)
    } else if (Txt_Find_Keyword_Line(OLD_SECTION_KEY, file, nullptr)) {
        version = 1;
    } else {
        Assist_No_Actions_Section(file);
        return;
    }
    if (version < 1) return;  // no format this library knows
    if (version > EINW_SECTION_VERSION) {
        Show_Newer_Version_Warning();
        version = EINW_SECTION_VERSION;
    }
    Section_Reader reader(file, version);
    reader.Read();
    Raise_Last_Ids();
    Einw_Renumber_Folders();
    if (reader.Damaged()) Show_Damaged_Section(file, reader.Damaged_Line());
}

// ---- "EINWIRK-ARGS" --------------------------------------------------------------

const Einw_Args* Einw_Default_Args() { return &Default_Args; }

int Einw_Write_Args_Section(FILE* file, const Einw_Args* args) {
    if (!file) return 0;
    if (!args) args = &Default_Args;
    int n1 = List_Count(args->view_norm_count, args->view_norms);
    int n2 = List_Count(args->group_mode_count, args->group_modes);
    int n3 = List_Count(args->folder_type_count, args->folder_types);
    if (!Einw_Settings.embedded) Util_Fprintf(file, "\n%s %d\n", ARGS_KEY, EINW_ARGS_VERSION);
    Util_Fprintf(file, "%d %d %d\n", n1, n2, n3);
    Util_Fprintf(file, "%d\n", args->flags);
    Util_Fprintf(file, "%d %d %d\n", args->select_action, args->select_loadcase, args->select_imperfection);
    Util_Fprintf(file, "%d %d %d\n", args->protected_action, args->protected_loadcase, args->protected_imperfection);
    for (int i = 0; i < n1; ++i) Util_Fprintf(file, "%d\n", args->view_norms[i]);
    for (int i = 0; i < n2; ++i) Util_Fprintf(file, "%d\n", args->group_modes[i]);
    for (int i = 0; i < n3; ++i) Util_Fprintf(file, "%d\n", args->folder_types[i]);
    return std::ferror(file) ? 0 : 1;
}

Einw_Args* Einw_Read_Args_Section(FILE* file) {
    if (!file) return nullptr;
    if (!Einw_Settings.embedded && !Txt_Find_Keyword_Line(ARGS_KEY, file, nullptr)) return nullptr;
    int counts[3];
    for (int& c : counts)
        if (!Text_Scan_Decimal_Int(file, &c) || c < 0 || c > EINW_ARGS_MAX_LIST) return nullptr;
    std::size_t total = static_cast<std::size_t>(counts[0] + counts[1] + counts[2]);
    auto* block = static_cast<unsigned char*>(Nchw_Alloc_Block(1, sizeof(Einw_Args) + total * sizeof(int)));
    if (!block) return nullptr;
    auto* args = reinterpret_cast<Einw_Args*>(block);
    int* values = reinterpret_cast<int*>(block + sizeof(Einw_Args));
    args->view_norm_count = counts[0];
    args->group_mode_count = counts[1];
    args->folder_type_count = counts[2];
    args->view_norms = counts[0] ? values : nullptr;
    args->group_modes = counts[1] ? values + counts[0] : nullptr;
    args->folder_types = counts[2] ? values + counts[0] + counts[1] : nullptr;
    bool ok = Text_Scan_Decimal_Int(file, &args->flags) && Text_Scan_Decimal_Int(file, &args->select_action) &&
              Text_Scan_Decimal_Int(file, &args->select_loadcase) && Text_Scan_Decimal_Int(file, &args->select_imperfection) &&
              Text_Scan_Decimal_Int(file, &args->protected_action) && Text_Scan_Decimal_Int(file, &args->protected_loadcase) &&
              Text_Scan_Decimal_Int(file, &args->protected_imperfection);
    for (std::size_t i = 0; ok && i < total; ++i) ok = Text_Scan_Decimal_Int(file, &values[i]);
    if (!ok) {
        Nchw_Free_Block(block);
        return nullptr;
    }
    return args;
}

void Einw_Free_Args(Einw_Args* args) {
    if (args && args != &Default_Args) Nchw_Free_Block(args);
}

// ---- "EINWIRK-STATE" -------------------------------------------------------------

namespace {
// The assistant's template transfer (none until registered).
Einw_Store_Templates_Fct Store_Templates = nullptr;
Einw_Load_Templates_Fct Load_Templates = nullptr;
}  // namespace

void Einw_Set_Template_Transfer(Einw_Store_Templates_Fct store, Einw_Load_Templates_Fct load) {
    Store_Templates = store;
    Load_Templates = load;
}

int Einw_Get_State(Einw_State* state) {
    if (!state) return 0;
    state->view_norm = Einw_Settings.view_norm;
    state->imperfection_types = Einw_Imperfection_Types;
    std::memset(state->template_flags, 0, sizeof state->template_flags);
    state->template_count = 0;
    state->selected_template = 0;
    if (Store_Templates)
        Store_Templates(state->template_flags, &state->selected_template, &state->template_count,
                        EINW_TEMPLATE_SLOTS);
    for (int i = 0; i < 4; ++i) state->comment_flags[i] = Einw_Comment_Flags[i];
    state->fatigue_switch = Einw_Fatigue_Switch;
    state->kled_switch = Einw_Kled_Switch;
    Copy_Bounded(state->help_key, EINW_HELP_KEY_WIDTH, Einw_Help_Key, sizeof Einw_Help_Key);
    state->loadcase_limit = Einw_Loadcase_Limit;
    Copy_Bounded(state->program_name, EINW_PROGRAM_NAME_WIDTH, Einw_Host_Program_Name,
                 sizeof Einw_Host_Program_Name);
    return 1;
}

int Einw_Set_State(const Einw_State* state) {
    if (!state) return 0;
    Einw_Set_View_Norm(state->view_norm, state->imperfection_types);
    if (Load_Templates)
        Load_Templates(state->template_flags, state->selected_template,
                       state->template_count < 0                     ? 0
                       : state->template_count > EINW_TEMPLATE_SLOTS ? EINW_TEMPLATE_SLOTS
                                                                     : state->template_count);
    Einw_Set_Comment_Flags(state->comment_flags[0], state->comment_flags[1], state->comment_flags[2],
                           state->comment_flags[3]);
    Einw_Enable_Fatigue_Flag(state->fatigue_switch);
    Einw_Enable_Kled(state->kled_switch);
    Copy_Bounded(Einw_Help_Key, EINW_HELP_KEY_WIDTH, state->help_key, sizeof state->help_key);
    Einw_Loadcase_Limit = state->loadcase_limit;
    Copy_Bounded(Einw_Host_Program_Name, EINW_PROGRAM_NAME_WIDTH, state->program_name, sizeof state->program_name);
    return 1;
}

int Einw_Write_State_Section(FILE* file, const Einw_State* state) {
    if (!file || !state) return 0;
    int count = state->template_count < 0 ? 0
                : state->template_count > EINW_TEMPLATE_SLOTS ? EINW_TEMPLATE_SLOTS
                                                              : state->template_count;
    Util_Fprintf(file, "\n%s %d\n", STATE_KEY, EINW_STATE_VERSION);
    Util_Fprintf(file, "%d %d\n", state->view_norm, state->imperfection_types);
    Util_Fprintf(file, "%d %d\n", state->selected_template, count);
    for (int i = 0; i < count; ++i) Util_Fprintf(file, "%d\n", state->template_flags[i]);
    Util_Fprintf(file, "%d %d %d %d\n", state->comment_flags[0], state->comment_flags[1], state->comment_flags[2],
                 state->comment_flags[3]);
    Util_Fprintf(file, "%d\n", state->fatigue_switch);
    Util_Fprintf(file, "%d\n", state->kled_switch);
    Txt_Write_Guillemets(file, state->help_key, EINW_STATE_TEXT - 1);
    std::fputc('\n', file);
    Util_Fprintf(file, "%d\n", state->loadcase_limit);
    Txt_Write_Guillemets(file, state->program_name, EINW_STATE_TEXT - 1);
    std::fputc('\n', file);
    return std::ferror(file) ? 0 : 1;
}

int Einw_Read_State_Section(FILE* file, Einw_State* state) {
    if (!file || !state) return 0;
    if (!Txt_Find_Keyword_Line(STATE_KEY, file, nullptr)) return 0;
    int count = 0;
    if (!Text_Scan_Decimal_Int(file, &state->view_norm) || !Text_Scan_Decimal_Int(file, &state->imperfection_types) ||
        !Text_Scan_Decimal_Int(file, &state->selected_template) || !Text_Scan_Decimal_Int(file, &count) || count < 0)
        return 0;
    state->template_count = count < EINW_TEMPLATE_SLOTS ? count : EINW_TEMPLATE_SLOTS;
    for (int i = 0; i < count; ++i) {
        int flag;
        if (!Text_Scan_Decimal_Int(file, &flag)) return 0;
        if (i < EINW_TEMPLATE_SLOTS) state->template_flags[i] = flag;
    }
    for (int& flag : state->comment_flags)
        if (!Text_Scan_Decimal_Int(file, &flag)) return 0;
    if (!Text_Scan_Decimal_Int(file, &state->fatigue_switch) || !Text_Scan_Decimal_Int(file, &state->kled_switch)) return 0;
    char text[TXT_GUILLEMET_BUFFER];
    if (Txt_Next_Guillemets(file, text, TEXT_SPACE_C) >= 0)
        Copy_Bounded(state->help_key, EINW_STATE_TEXT - 1, text, sizeof text);
    if (!Text_Scan_Decimal_Int(file, &state->loadcase_limit)) return 0;
    if (Txt_Next_Guillemets(file, text, TEXT_SPACE_C) >= 0)
        Copy_Bounded(state->program_name, EINW_STATE_TEXT - 1, text, sizeof text);
    return 1;
}
