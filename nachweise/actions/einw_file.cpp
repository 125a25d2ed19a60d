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
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "platform/cp437.h"
#include "platform/filename.h"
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
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt."_cp);
    Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!"_cp);
    Draw_Message();
}

// The one message about a section that did not read whole: the file (the
// scheme store in embedded mode when its path is unknown), the line and the
// reason; nothing of it was taken.
void Show_Damaged_Section(FILE* file, const Nchw_Read_Damage& damage) {
    std::string name = File_Name_Text(File_Name_Of(file));
    if (name.empty() && Einw_Settings.embedded) name = "Einwirk.def";
    std::string where = damage.line > 0 ? "sind ab Zeile " + std::to_string(damage.line) + " beschädigt"_cp
                                        : std::string("sind beschädigt"_cp);
    where += " (" + damage.reason + ").";
    Init_Message();
    Set_Message_Title("Formatfehler");
    Fill_Message(name.empty() ? "Die Einwirkungen in der eingelesenen Datei" : "Die Einwirkungen in der Datei");
    if (!name.empty()) Fill_Message(name.c_str());
    Fill_Message(where.c_str());
    Fill_Message("Es wurde nichts davon übernommen; bitte die Datei prüfen."_cp);
    Draw_Message();
}

// ---- Reading the structure -------------------------------------------------------

// The largest count, number and id a row may give: the numbers the pages
// accept (Einw_Take_Number) and no more objects than numbers.
constexpr long MAX_COUNT = EINW_NUMBER_MAX;

// Reads the section row by row into records of its own; only a section
// read whole replaces the structure (Commit).
class Section_Reader {
public:
    Section_Reader(FILE* file, int version) : version_(version) { Nchw_Rows_Start(rows_, file); }
    ~Section_Reader() { Drop(); }

    // True when every row was read whole and in range.
    bool Read() {
        return Header() && Actions() && (version_ < 2 || Folders()) && Loadcases() && Imperfections() &&
               Group_Texts() && (version_ < 7 || Comments());
    }

    const Nchw_Read_Damage& Damage() const { return rows_.damage; }
    Nchw_Row_Reader& Rows() { return rows_; }
    void Set_Version(int version) { version_ = version; }

    // Makes the records read the structure (the lists are empty).
    void Commit() {
        Einw_Last_Action_Id = last_ids_[0];
        Einw_Last_Loadcase_Id = last_ids_[1];
        Einw_Last_Imperfection_Id = last_ids_[2];
        Einw_Settings.view_norm = norm_;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            Einw_Action* a = Einw_New_Action();
            if (!a) return;
            made_actions_.push_back(a);
            const Action_Row& v = actions_[i];
            a->id = v.v[0];
            a->number = v.v[1];
            a->kind = v.v[2];
            a->category = v.v[3];
            a->fatigue = v.n >= 6 ? v.v[4] : 0;
            if (v.n >= 7) a->kled_class = v.v[5];  // else the constructor's 0 for the first, 2 later
            a->kled_auto = v.n >= 8 ? v.v[6] : 0;
            a->open_state = v.v[v.n - 1];
            a->tree_item = nullptr;
            Einw_Store_Name(a->name, EINW_NAME_WIDTH, v.name.c_str());
            a->comment = Take_Comment(1, i);
        }
        Einw_Derive_Kled_Classes();
        for (std::size_t i = 0; i < folders_.size(); ++i) {
            Einw_Folder* f = Einw_New_Folder();
            if (!f) return;
            made_folders_.push_back(f);
            const Folder_Row& v = folders_[i];
            f->type = v.v[0];
            f->bridge_category = v.v[1];
            f->action = Action_At(v.v[5]);
            f->open_state = v.v[6];
            f->parent = nullptr;
            f->tree_item = nullptr;
            Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, v.name.c_str());
            f->comment = Take_Comment(2, i);
        }
        Link_Parents();
        for (std::size_t i = 0; i < loadcases_.size(); ++i) {
            Einw_Loadcase* l = Einw_New_Loadcase();
            if (!l) return;
            const Loadcase_Row& v = loadcases_[i];
            l->id = v.v[0];
            l->number = v.v[1];
            l->group_mode = v.v[2];
            l->group_letter = v.v[3];
            l->action = Action_At(v.v[4]);
            const int f = v.n == 6 ? v.v[5] : 0;
            l->folder = f >= 1 && f <= static_cast<int>(made_folders_.size())
                            ? made_folders_[static_cast<std::size_t>(f - 1)]
                            : nullptr;
            l->tree_item = nullptr;
            Einw_Store_Name(l->name, EINW_NAME_WIDTH, v.name.c_str());
            l->comment = Take_Comment(3, i);
        }
        for (std::size_t i = 0; i < imperfections_.size(); ++i) {
            Einw_Imperfection* m = Einw_New_Imperfection();
            if (!m) return;
            Imperfection_Row& v = imperfections_[i];
            m->id = v.v[0];
            m->number = v.v[1];
            m->type = v.v[2];
            m->reserved = v.v[4];
            m->eigenmode = v.v[5];
            m->eccentricity = v.eccentricity;
            m->creep = v.creep;
            m->entries = nullptr;
            m->entry_count = 0;
            m->tree_item = nullptr;
            Einw_Store_Name(m->name, EINW_NAME_WIDTH, v.name.c_str());
            m->comment = Take_Comment(4, i);
            if (!v.entries.empty()) {
                auto* entries = static_cast<Einw_Imperfection_Entry*>(
                    Nchw_Alloc_Block(v.entries.size(), sizeof(Einw_Imperfection_Entry)));
                if (!entries) return;
                std::memcpy(entries, v.entries.data(), v.entries.size() * sizeof(Einw_Imperfection_Entry));
                m->entries = entries;
                m->entry_count = static_cast<int>(v.entries.size());
            }
        }
        for (const auto& [group, text] : groups_) Einw_Set_Group_Name(static_cast<unsigned>(group), text.c_str());
    }

private:
    struct Action_Row {
        int n = 0;
        int v[8] = {};
        std::string name;
    };
    struct Folder_Row {
        int v[7] = {};
        std::string name;
    };
    struct Loadcase_Row {
        int n = 0;
        int v[6] = {};
        std::string name;
    };
    struct Imperfection_Row {
        int v[6] = {};
        double eccentricity = 0.0;
        double creep = 0.0;
        std::string name;
        std::vector<Einw_Imperfection_Entry> entries;
    };
    struct Comment_Row {
        int kind;
        int position;
        char* text;
    };

    Nchw_Row_Reader rows_;
    int version_;
    int counts_[4] = {};  // actions, load cases, imperfections, folders
    int last_ids_[3] = {};
    int norm_ = 0;
    std::vector<Action_Row> actions_;
    std::vector<Folder_Row> folders_;
    std::vector<Loadcase_Row> loadcases_;
    std::vector<Imperfection_Row> imperfections_;
    std::vector<std::pair<int, std::string>> groups_;
    std::vector<Comment_Row> comments_;
    std::vector<Einw_Action*> made_actions_;
    std::vector<Einw_Folder*> made_folders_;

    void Drop() {
        for (Comment_Row& c : comments_) std::free(c.text);
        comments_.clear();
    }

    // The text of the comment for the object, handed over (none when the
    // section gives none).
    char* Take_Comment(int kind, std::size_t position) {
        char* taken = nullptr;
        for (Comment_Row& c : comments_)
            if (c.kind == kind && c.position == static_cast<int>(position)) {
                std::free(taken);  // a later comment for the same object wins
                taken = c.text;
                c.text = nullptr;
            }
        return taken;
    }

    Einw_Action* Action_At(int position) const {
        if (position < 0 || position >= static_cast<int>(made_actions_.size())) return nullptr;
        return made_actions_[static_cast<std::size_t>(position)];
    }

    bool Int(const Nchw_Row& row, int i, long lo, long hi, int* value) {
        return Nchw_Rows_Int(rows_, row, i, lo, hi, value);
    }

    // The " -1" that ends every list.
    bool End_Of_List() {
        Nchw_Row row;
        int v = 0;
        if (!Nchw_Rows_Take(rows_, &row, 1, 0) || !Int(row, 0, -1, -1, &v)) return false;
        return true;
    }

    bool Header() {
        const int n = version_ == 1 ? 6 : version_ == 2 ? 7 : 8;
        Nchw_Row row;
        if (!Nchw_Rows_Take(rows_, &row, n, 0)) return false;
        if (!Int(row, 0, 0, MAX_COUNT, &counts_[0]) || !Int(row, 1, 0, INT_MAX, &last_ids_[0]) ||
            !Int(row, 2, 0, MAX_COUNT, &counts_[1]) || !Int(row, 3, 0, INT_MAX, &last_ids_[1]) ||
            !Int(row, 4, 0, MAX_COUNT, &counts_[2]) || !Int(row, 5, 0, INT_MAX, &last_ids_[2]))
            return false;
        if (n >= 7 && !Int(row, 6, 0, MAX_COUNT, &counts_[3])) return false;
        if (n >= 8 && !Int(row, 7, 0, 5, &norm_)) return false;
        return true;
    }

    bool Actions() {
        // id, number, kind, category, [fatigue], [class], [automatic], open state
        const int n = version_ <= 3 ? 5 : version_ == 4 ? 6 : version_ == 5 ? 7 : 8;
        for (int i = 0; i < counts_[0]; ++i) {
            Nchw_Row row;
            Action_Row a;
            a.n = n;
            if (!Nchw_Rows_Take(rows_, &row, n, 1)) return false;
            if (!Int(row, 0, 1, INT_MAX, &a.v[0]) || !Int(row, 1, EINW_NUMBER_MIN, EINW_NUMBER_MAX, &a.v[1]) ||
                !Int(row, 2, INT_MIN, INT_MAX, &a.v[2]) || !Int(row, 3, INT_MIN, INT_MAX, &a.v[3]))
                return false;
            for (int k = 4; k < n - 1; ++k)
                if (!Int(row, k, 0, k == 5 ? INT_MAX : 1, &a.v[k])) return false;  // flags 0/1, the class as is
            if (!Int(row, n - 1, EINW_CLOSED, EINW_OPEN, &a.v[n - 1])) return false;
            a.name = row.text;
            actions_.push_back(std::move(a));
        }
        return End_Of_List();
    }

    bool Folders() {
        for (int i = 0; i < counts_[3]; ++i) {
            Nchw_Row row;
            Folder_Row f;
            // type, bridge category, 0, 0, parent index, action position, open state
            if (!Nchw_Rows_Take(rows_, &row, 7, 1)) return false;
            if (!Int(row, 0, INT_MIN, INT_MAX, &f.v[0]) || !Int(row, 1, INT_MIN, INT_MAX, &f.v[1]) ||
                !Int(row, 2, 0, 0, &f.v[2]) || !Int(row, 3, 0, 0, &f.v[3]) ||
                !Int(row, 4, 0, counts_[3], &f.v[4]) || !Int(row, 5, -1, counts_[0] - 1, &f.v[5]) ||
                !Int(row, 6, EINW_CLOSED, EINW_OPEN, &f.v[6]))
                return false;
            f.name = row.text;
            folders_.push_back(std::move(f));
        }
        return End_Of_List();
    }

    // Each folder with a parent index of 1 or more gets the folder at that
    // position; a link that would make a folder its own ancestor is left out.
    void Link_Parents() {
        for (std::size_t i = 0; i < made_folders_.size(); ++i) {
            const int p = folders_[i].v[4];
            if (p < 1 || p > static_cast<int>(made_folders_.size())) continue;
            Einw_Folder* parent = made_folders_[static_cast<std::size_t>(p - 1)];
            bool cycle = false;
            for (Einw_Folder* up = parent; up; up = up->parent)
                if (up == made_folders_[i]) {
                    cycle = true;
                    break;
                }
            if (!cycle) made_folders_[i]->parent = parent;
        }
    }

    bool Loadcases() {
        // id, number, group mode, group letter, action position, [folder index]
        const int n = version_ >= 2 ? 6 : 5;
        for (int i = 0; i < counts_[1]; ++i) {
            Nchw_Row row;
            Loadcase_Row l;
            l.n = n;
            if (!Nchw_Rows_Take(rows_, &row, n, 1)) return false;
            if (!Int(row, 0, 1, INT_MAX, &l.v[0]) || !Int(row, 1, EINW_NUMBER_MIN, EINW_NUMBER_MAX, &l.v[1]) ||
                !Int(row, 2, INT_MIN, INT_MAX, &l.v[2]) || !Int(row, 3, INT_MIN, INT_MAX, &l.v[3]) ||
                !Int(row, 4, -1, counts_[0] - 1, &l.v[4]))
                return false;
            if (n == 6 && !Int(row, 5, 0, counts_[3], &l.v[5])) return false;
            l.name = row.text;
            loadcases_.push_back(std::move(l));
        }
        return End_Of_List();
    }

    bool Imperfections() {
        for (int i = 0; i < counts_[2]; ++i) {
            Nchw_Row row;
            Imperfection_Row m;
            // id, number, type, entry count, reserved value, eigenmode, eccentricity, creep
            if (!Nchw_Rows_Take(rows_, &row, 8, 1)) return false;
            int entries = 0;
            if (!Int(row, 0, 1, INT_MAX, &m.v[0]) || !Int(row, 1, EINW_NUMBER_MIN, EINW_NUMBER_MAX, &m.v[1]) ||
                !Int(row, 2, INT_MIN, INT_MAX, &m.v[2]) || !Int(row, 3, 0, MAX_COUNT, &entries) ||
                !Int(row, 4, INT_MIN, INT_MAX, &m.v[4]) || !Int(row, 5, 0, EINW_NUMBER_MAX, &m.v[5]) ||
                !Nchw_Rows_Double(rows_, row, 6, -HUGE_VAL, HUGE_VAL, &m.eccentricity) ||
                !Nchw_Rows_Double(rows_, row, 7, 0.0, HUGE_VAL, &m.creep))
                return false;
            m.v[3] = entries;
            m.name = row.text;
            for (int k = 0; k < entries; ++k) {
                Nchw_Row e;
                Einw_Imperfection_Entry entry{};
                if (!Nchw_Rows_Take(rows_, &e, 2, 0) ||
                    !Int(e, 0, EINW_NUMBER_MIN, EINW_NUMBER_MAX, &entry.loadcase) ||
                    !Nchw_Rows_Double(rows_, e, 1, -HUGE_VAL, HUGE_VAL, &entry.factor))
                    return false;
                m.entries.push_back(entry);
            }
            imperfections_.push_back(std::move(m));
        }
        return End_Of_List();
    }

    // Rows of a group index and its text up to the " -1".
    bool Group_Texts() {
        for (;;) {
            Nchw_Row row;
            if (!Nchw_Rows_Take(rows_, &row, 1, -1)) return false;
            int index = 0;
            if (!row.has_text) return Int(row, 0, -1, -1, &index);
            if (!Int(row, 0, 0, EINW_GROUP_COUNT - 1, &index)) return false;
            groups_.emplace_back(index, row.text);
        }
    }

    // Rows of object kind, position and text block up to the " -1".
    bool Comments() {
        for (;;) {
            Nchw_Row row;
            bool malformed = false;
            if (!Nchw_Rows_Next(rows_, &row, &malformed))
                return Nchw_Rows_Fault(rows_, rows_.next_line, "Datei endet vorzeitig");
            if (malformed || row.has_text)
                return Nchw_Rows_Fault(rows_, row.line, "Zeile nicht lesbar (Text oder Zeichen)");
            int kind = 0;
            if (row.values.size() == 1) return Int(row, 0, -1, -1, &kind);
            if (row.values.size() != 3)
                return Nchw_Rows_Fault(rows_, row.line, std::to_string(row.values.size()) + " Werte statt 3");
            const int counts[4] = {counts_[0], counts_[3], counts_[1], counts_[2]};
            int position = 0;
            if (!Int(row, 0, 1, 4, &kind) || !Int(row, 1, 0, counts[kind - 1] - 1, &position)) return false;
            char* text = nullptr;
            if (!Nchw_Rows_Text_Block(rows_, row, row.values[2], &text)) return false;
            comments_.push_back({kind, position, text});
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
    if (!Einw_Settings.embedded) Nchw_Note_Read_Damage(NCHW_DAMAGE_ACTIONS_SECTION, nullptr);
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
    Nchw_Note_Read_Damage(NCHW_DAMAGE_ACTIONS_SECTION, nullptr);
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
    Section_Reader reader(file, version < 1 ? 1 : version);
    if (version < 1) {
        // No format this library knows: the keyword line lacks its version.
        Nchw_Rows_Fault(reader.Rows(), File_Line_At(file) - 1, "Formatversion fehlt oder ist unbekannt");
    } else if (version > EINW_SECTION_VERSION) {
        Show_Newer_Version_Warning();
        version = EINW_SECTION_VERSION;
        reader.Set_Version(version);
    }
    if (version >= 1 && reader.Read()) {
        reader.Commit();
        Raise_Last_Ids();
        Einw_Renumber_Folders();
        return;
    }
    Nchw_Read_Damage damage = reader.Damage();
    std::string name = File_Name_Of(file);
    if (name.empty() && Einw_Settings.embedded) name = "Einwirk.def";
    damage.where = (name.empty() ? std::string("Einwirkungen") : File_Name_Text(name)) + " (" +
                   (Einw_Settings.embedded ? "gespeichertes Lastschema" : SECTION_KEY) + ")";
    Nchw_Note_Read_Damage(NCHW_DAMAGE_ACTIONS_SECTION, &damage);
    Show_Damaged_Section(file, damage);
}

int Einw_Check_Section(FILE* file, int version, Nchw_Read_Damage* damage) {
    if (damage) *damage = Nchw_Read_Damage{};
    if (!file) return 0;
    if (version > EINW_SECTION_VERSION) version = EINW_SECTION_VERSION;
    if (version < 1) {
        if (damage) damage->reason = "Formatversion " + std::to_string(version) + " unbekannt";
        return 0;
    }
    Section_Reader reader(file, version);
    if (reader.Read()) return 1;
    if (damage) *damage = reader.Damage();
    return 0;
}

int Einw_Section_Damage(Nchw_Read_Damage* damage) {
    return Nchw_Read_Damage_Of(NCHW_DAMAGE_ACTIONS_SECTION, damage);
}

void Einw_Forget_Section_Damage() { Nchw_Note_Read_Damage(NCHW_DAMAGE_ACTIONS_SECTION, nullptr); }

// ---- "EINWIRK-ARGS" --------------------------------------------------------------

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

namespace {
int Read_State_Into(FILE* file, Einw_State* state);
}  // namespace

int Einw_Read_State_Section(FILE* file, Einw_State* target) {
    if (!file || !target) return 0;
    // Read into a copy: the record takes the section only when it read.
    Einw_State copy = *target;
    Einw_State* state = &copy;
    if (!Read_State_Into(file, state)) return 0;
    *target = copy;
    return 1;
}

namespace {

int Read_State_Into(FILE* file, Einw_State* state) {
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

}  // namespace
