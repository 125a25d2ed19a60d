// The check-type catalogue reader, its colour table and type tree, and the
// conversions of option values.
#include "nachweise/checks/nchw_types.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "annex/nad_util.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/factors/checks_records/nchw_rows.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "support/fileplace.h"
#include "support/gui.h"
#include "support/strtool.h"
#include "support/txtkey.h"

static Nchw_Catalogue Nchw_Catalogue_Data;
Nchw_Check_Type_List_Record& Nchw_Check_Type_List = Nchw_Catalogue_Data.check_type_list;
int& Nchw_Catalogue_Loaded = Nchw_Catalogue_Data.catalogue_loaded;
char (&Nchw_Def_File_Name)[NCHW_FILE_NAME_SIZE] = Nchw_Catalogue_Data.def_file_name;
int (&Nchw_Type_Colours)[NCHW_TYPE_COLOUR_COUNT] = Nchw_Catalogue_Data.type_colours;
Nchw_Type_Tree_Node& Nchw_Type_Tree = Nchw_Catalogue_Data.type_tree;

namespace {

constexpr const char* DEFAULT_DEF_FILE_NAME = "nachweis.def";
constexpr int BOLD_FONT = 0x11000;

void Console(const char* line) {
    const char* lines[] = {line};
    Nchw_Send_Message(NCHW_MESSAGE_CONSOLE, nullptr, lines, 1);
}

bool Read_Int(FILE* file, int* value) { return NAD_Scan_Int(file, value) == 1; }

bool Read_Text(FILE* file, char* buffer) { return Txt_Read_Guillemets(file, buffer) >= 0; }

// True when only blanks (and a CR) stand up to the line's end, which is
// consumed; false at another byte (left in the file).
bool Rest_Of_Line_Blank(FILE* file) {
    for (;;) {
        const int c = std::getc(file);
        if (c == EOF || c == '\n') return true;
        if (c == ' ' || c == '\t' || c == '\r') continue;
        std::ungetc(c, file);
        return false;
    }
}

// "#" (no condition) or "(" controlling index, second number ")".
bool Read_Condition(FILE* file, Nchw_Option_Button* b) {
    const int c = Txt_Skip_Blanks(file);
    if (c == '#') return true;
    if (c != '(') return false;
    return Read_Int(file, &b->controlling) && Read_Int(file, &b->condition_2) && Txt_Skip_Blanks(file) == ')';
}

// The x indent and «text» that end every button.
bool Read_Indent_And_Text(FILE* file, Nchw_Option_Button* b) {
    char text[TXT_GUILLEMET_BUFFER];
    if (!Read_Int(file, &b->x_indent) || !Read_Text(file, text)) return false;
    Str_Copy_Cut(b->text, sizeof b->text, text);
    return true;
}

// The option buttons up to the negative index; false on a format error.
bool Read_Options(FILE* file, Nchw_Check_Type* t) {
    int slot = 0;
    Nchw_Option_Button dropped{};
    bool continuing = false;  // a "Y" left the slot unfinished
    for (;;) {
        int index;
        if (!Read_Int(file, &index)) return false;
        if (index < 0) break;
        const bool kept = slot < NCHW_MAX_OPTIONS;
        if (!kept && !continuing) dropped = Nchw_Option_Button{};
        Nchw_Option_Button* b = kept ? &t->options[slot] : &dropped;
        b->index = index;
        const int letter = Txt_Skip_Blanks(file);
        bool ok;
        switch (letter) {
            case 'Y':
                if (!Read_Int(file, &b->y_offset)) return false;
                continuing = true;
                continue;
            case 'L':
                b->kind = 1;
                ok = Read_Int(file, &b->default_value) && Read_Condition(file, b) && Read_Indent_And_Text(file, b);
                break;
            case 'A':
                b->kind = 2;
                ok = Read_Int(file, &b->default_value) && Read_Int(file, &b->group) &&
                     Read_Int(file, &b->value_or_font) && Read_Condition(file, b) && Read_Indent_And_Text(file, b);
                break;
            case 'T':
                b->kind = 3;
                ok = Read_Int(file, &b->y_offset) && Read_Int(file, &b->value_or_font) &&
                     Read_Indent_And_Text(file, b);
                b->value_or_font |= FONT_STANDARD;
                break;
            case EOF:
                return false;
            default:
                b->kind = 0;
                ok = Read_Indent_And_Text(file, b);
                break;
        }
        if (!ok) return false;
        continuing = false;
        if (kept)
            ++slot;
        else
            Console("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!");
    }
    t->option_count = slot;
    return true;
}

// A type entry after its code; false on a format error.
bool Read_Type_Body(FILE* file, Nchw_Check_Type* t) {
    int v[10];
    if (Txt_Scan_Ints(file, v, 10) != 10) return false;
    t->material_mask = v[0];
    t->extr_mask = v[1];
    t->lkom_mask = v[2];
    t->check_kind = v[3];
    t->default_check_kind = v[4];
    t->combination_mask = v[5];
    t->default_combination_kind = v[6];
    t->rule_mask = v[7];
    t->default_rule = v[8];
    t->calculation_mode = v[9];

    char text[TXT_GUILLEMET_BUFFER];
    if (!Read_Text(file, text)) return false;
    Str_Copy_Cut(t->name, sizeof t->name, Txt_Pad_Static(text, 50));
    if (!Read_Text(file, text)) return false;
    Str_Copy_Cut(t->description, sizeof t->description, text);
    if (!Read_Text(file, text)) return false;
    Str_Copy_Cut(t->help_topic, sizeof t->help_topic, text);
    for (int& kept : t->kept)
        if (!Read_Int(file, &kept)) return false;

    if (!Read_Options(file, t)) return false;

    int kinds;
    if (!Read_Int(file, &kinds) || kinds < 0 || kinds > NCHW_MAX_OBJECT_KINDS) return false;
    t->object_kind_count = 0;
    for (int k = 0; k < kinds; ++k) {
        if (!Read_Int(file, &t->object_kind_index[k]) || !Read_Int(file, &t->object_kind_value[k]) ||
            !Read_Text(file, text))
            return false;
        if (!text[0]) break;
        Str_Copy_Cut(t->object_kind_name[k], sizeof t->object_kind_name[k], text);
        t->object_kind_count = k + 1;
    }
    // The factor multiplies gamma: above 0 and not above the largest
    // gamma a factor may be; it ends its entry's line.
    if (NAD_Scan_Double(file, &t->characteristic_factor) != 1 || !std::isfinite(t->characteristic_factor) ||
        t->characteristic_factor <= 0.0 || t->characteristic_factor > NCHW_GAMMA_MAX || !Rest_Of_Line_Blank(file))
        return false;
    Nchw_Compute_Option_Sheet_Size(t);
    return true;
}

// What the reading of a type entry gave.
enum class Type_Read {
    TAKEN,    // the entry was read
    NO_ENTRY, // no code where an entry begins: the list has ended (at the
              // "#COLORS" line, a closing text or the end of the file)
    DAMAGED,  // the code was read but the entry breaks off (not taken)
};

// One type entry.
Type_Read Read_Type(FILE* file, Nchw_Check_Type* t) {
    if (!Read_Int(file, &t->code)) return Type_Read::NO_ENTRY;
    return Read_Type_Body(file, t) ? Type_Read::TAKEN : Type_Read::DAMAGED;
}

// The message about a type entry that does not read as written: the
// catalogue's path and the line where it stopped; the types before stay.
void Show_Damaged_Type(const std::string& path, int line) {
    const std::string where = line > 0 ? "ist ab Zeile " + std::to_string(line) + " beschädigt."_cp
                                       : std::string("ist beschädigt."_cp);
    const std::string name = File_Name_Text(path);
    const char* lines[] = {"Der Katalog der Nachweistypen", name.c_str(), where.c_str(),
                           "Die Nachweistypen davor wurden übernommen."_cp};
    Nchw_Send_Message(NCHW_MESSAGE_BOX, "Formatfehler", lines, 4);
}

// "#COLORS": lines n r g b up to a negative n or a line of fewer numbers.
void Read_Colours(FILE* file) {
    char line[512];
    while (Txt_Read_Line(line, sizeof line, file)) {
        int n, r, g, b;
        if (std::sscanf(line, "%d %d %d %d", &n, &r, &g, &b) != 4 || n < 0) return;
        if (n >= NCHW_TYPE_COLOUR_COUNT) continue;
        auto clamp = [](int c) { return std::clamp(c, 0, 255); };
        Nchw_Type_Colours[n] = Nearest_Color_Index(clamp(r), clamp(g), clamp(b));
    }
}

// Frees the node, its siblings behind it and all their descendants without
// recursion: a node's children are put in front of its siblings before it
// is freed, so that any depth costs no stack.
void Free_Nodes(Nchw_Type_Tree_Node* node) {
    while (node) {
        if (node->child) {
            Nchw_Type_Tree_Node* last = node->child;
            while (last->next) last = last->next;
            last->next = node->next;
            node->next = node->child;
            node->child = nullptr;
        }
        Nchw_Type_Tree_Node* next = node->next;
        Nchw_Free_Block(node);
        node = next;
    }
}

// Levels of "#STRUCTURE" below the root; a deeper node ends the chapter.
constexpr int MAX_TREE_DEPTH = 32;

int Depth(const Nchw_Type_Tree_Node* node) {
    int depth = 0;
    for (; node && node != &Nchw_Type_Tree; node = node->parent) ++depth;
    return depth;
}

// Links the node into the tree: as the last child of the current node after
// "{" (the first child when it has none) and always below the root, else as
// the next sibling of the current node.
void Link_Node(Nchw_Type_Tree_Node* current, bool as_child, Nchw_Type_Tree_Node* node) {
    if (as_child || current == &Nchw_Type_Tree) {
        node->parent = current;
        Nchw_Type_Tree_Node** link = &current->child;
        while (*link) link = &(*link)->next;
        *link = node;
        return;
    }
    node->parent = current->parent;
    node->next = current->next;
    current->next = node;
}

// The commands of "#STRUCTURE" up to "#": 1 when it was reached.
int Read_Structure(FILE* file) {
    Nchw_Free_Type_Tree();
    Nchw_Type_Tree_Node* current = &Nchw_Type_Tree;
    bool as_child = true;
    for (;;) {
        const int c = Txt_Skip_Blanks(file);
        switch (c) {
            case '#':
                return 1;
            case '{':
                as_child = true;
                break;
            case '}':
                if (current->parent) current = current->parent;
                as_child = false;
                break;
            case '*':
            case '+': {
                if ((as_child || current == &Nchw_Type_Tree) && Depth(current) >= MAX_TREE_DEPTH) {
                    Console("Formatfehler in Nachweis.def (Kap. STRUCTURE); zu tief verschachtelt");
                    return 0;
                }
                Nchw_Type_Tree_Node* node = Nchw_Read_Structure_Node(file, c == '*' ? 1 : 2);
                if (!node) return 0;
                Link_Node(current, as_child, node);
                current = node;
                as_child = false;
                break;
            }
            default:
                Console("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }");
                return 0;
        }
    }
}

}  // namespace

// ---- The catalogue ---------------------------------------------------------

void Nchw_Set_Def_File_Name(const char* name) {
    if (!name || !*name) name = DEFAULT_DEF_FILE_NAME;
    std::snprintf(Nchw_Def_File_Name, sizeof Nchw_Def_File_Name, "%s", name);
}

void Nchw_Compute_Option_Sheet_Size(Nchw_Check_Type* type) {
    if (!type || type->option_count <= 0) return;
    const int n = std::min(type->option_count, NCHW_MAX_OPTIONS);
    int height = 90 + 19 * n;
    int width = 170;
    for (int i = 0; i < n; ++i) {
        const Nchw_Option_Button& b = type->options[i];
        if (b.kind < 1 || b.kind > 3) continue;
        height += b.y_offset;
        const int button = b.kind == 3 ? 30 : 50;
        width = std::max(width, b.x_indent + button + Gui_Text_Width_In_Font(b.text, FONT_STANDARD) + 20);
    }
    type->option_sheet_height = height;
    type->option_sheet_width = width;
}

int Nchw_Read_Def_File() {
    const std::string path = Nchw_Data_File_Path(Nchw_Def_File_Name);
    FILE* file = path.empty() ? nullptr : NAD_Open_For_Reading(path);
    if (!file) {
        const char* lines[] = {"Dateieröffnungsfehler:"_cp, path.empty() ? Nchw_Def_File_Name : path.c_str()};
        Nchw_Send_Message(NCHW_MESSAGE_BOX, nullptr, lines, 2);
        return 0;
    }
    // The first line holds the help file's name and nothing else.
    char help[TXT_GUILLEMET_BUFFER];
    Nchw_Read_Damage damage;
    if (!Read_Text(file, help) || !Rest_Of_Line_Blank(file)) {
        damage.where = File_Name_Text(path);
        damage.line = 1;
        damage.reason = "Name der Hilfedatei in «» fehlt oder ist nicht allein in Zeile 1"_cp;
        Show_Damaged_Type(path, 1);
    } else if (help[0]) {
        Append_Helpfile(help);
    }

    while (damage.reason.empty()) {
        auto* type = static_cast<Nchw_Check_Type*>(Nchw_Alloc_Block(1, sizeof(Nchw_Check_Type)));
        if (!type) {
            Nchw_Show_Alloc_Error("Nachweistyp kann nicht erzeugt werden!");
            break;
        }
        const Type_Read read = Read_Type(file, type);
        if (read != Type_Read::TAKEN) {
            Nchw_Free_Block(type);
            if (read == Type_Read::DAMAGED) {
                damage.where = File_Name_Text(path);
                damage.line = File_Line_At(file);
                damage.reason = "Nachweistyp nicht vollständig lesbar"_cp;
                Show_Damaged_Type(path, damage.line);
            }
            break;
        }
        type->prev = Nchw_Check_Type_List.tail;
        if (Nchw_Check_Type_List.tail)
            Nchw_Check_Type_List.tail->next = type;
        else
            Nchw_Check_Type_List.head = type;
        Nchw_Check_Type_List.tail = type;
        ++Nchw_Check_Type_List.count;
    }
    // The tree of a catalogue read before does not outlive it.
    Nchw_Free_Type_Tree();
    const int structure = Nchw_Read_Def_Chapters(file);
    Nchw_Catalogue_Data.catalogue_structured = structure == 1 && Nchw_Type_Tree.child ? 1 : 0;
    std::fclose(file);
    if (!damage.reason.empty()) {
        // A catalogue read as damaged offers no type at all: a check built
        // on a type of it would stand on values the file does not back. The
        // tree read stays, but is not offered.
        Nchw_Catalogue_Data.catalogue_structured = 0;
        for (Nchw_Check_Type* t = Nchw_Check_Type_List.head; t;) {
            Nchw_Check_Type* next = t->next;
            Nchw_Free_Block(t);
            t = next;
        }
        Nchw_Check_Type_List = {nullptr, nullptr, 0};
    }
    Nchw_Note_Read_Damage(NCHW_DAMAGE_CATALOGUE, &damage);
    Nchw_Catalogue_Loaded = 1;
    Nchw_Read_Val_File();
    return 1;
}

int Nchw_Ensure_Catalogue() {
    if (!Nchw_Catalogue_Loaded) Nchw_Read_Def_File();
    // A catalogue read as damaged offers nothing to build on.
    return Nchw_Catalogue_Loaded && !Nchw_Read_Damage_Of(NCHW_DAMAGE_CATALOGUE, nullptr) ? 1 : 0;
}

namespace {

int Mode_Bit(int mask) {
    if (Lkom_Calc_Mode < 0 || Lkom_Calc_Mode > 30) return 0;
    return (mask & (1 << Lkom_Calc_Mode)) ? 1 : 0;
}

}  // namespace

int Nchw_Type_Allows_Extr(const Nchw_Check_Type* type) { return type ? Mode_Bit(type->extr_mask) : 0; }
int Nchw_Type_Allows_Lkom(const Nchw_Check_Type* type) { return type ? Mode_Bit(type->lkom_mask) : 0; }

Nchw_Check_Type* Nchw_Find_Check_Type(int code) {
    for (Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next)
        if (t->code == code) return t;
    return nullptr;
}

void Nchw_Unload_Catalogue() {
    Nchw_Free_All_Checks();
    Nchw_Check_Type* t = Nchw_Check_Type_List.head;
    while (t) {
        Nchw_Check_Type* next = t->next;
        Nchw_Free_Block(t);
        t = next;
    }
    Nchw_Check_Type_List = {nullptr, nullptr, 0};
    Nchw_Catalogue_Loaded = 0;
    Nchw_Free_Type_Tree();
    Nchw_Note_Read_Damage(NCHW_DAMAGE_CATALOGUE, nullptr);
}

// ---- Colour table and type tree -------------------------------------------------

Nchw_Catalogue& Nchw_Get_Catalogue() { return Nchw_Catalogue_Data; }

void Nchw_Reset_Catalogue() {
    Nchw_Unload_Catalogue();
    Nchw_Catalogue_Data = Nchw_Catalogue{};
}

void Nchw_Free_Type_Tree() {
    Free_Nodes(Nchw_Type_Tree.child);
    Nchw_Type_Tree.child = nullptr;
    Nchw_Catalogue_Data.catalogue_structured = 0;
    Nchw_Catalogue_Data.type_tree_selected = nullptr;
}

int Nchw_Read_Def_Chapters(FILE* file) {
    if (!file) return 0;
    if (Txt_Find_Keyword_Line("#COLORS", file, nullptr)) Read_Colours(file);
    if (!Txt_Find_Keyword_Line("#STRUCTURE", file, nullptr)) return 0;
    return Read_Structure(file);
}

Nchw_Type_Tree_Node* Nchw_Read_Structure_Node(FILE* file, int kind) {
    if (!file || (kind != 1 && kind != 2)) return nullptr;
    char text[TXT_GUILLEMET_BUFFER] = "";
    int code = 0;
    if (kind == 1) {
        if (!Read_Text(file, text)) {
            Console("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte «Text»"_cp);
            return nullptr;
        }
    } else if (!Read_Int(file, &code) || code <= 0) {
        Console("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?");
        return nullptr;
    }
    int n[5];
    bool ok = Txt_Skip_Blanks(file) == '(';
    for (int i = 0; ok && i < 5; ++i) ok = Read_Int(file, &n[i]);
    if (!ok || Txt_Skip_Blanks(file) != ')') {
        Console("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte ( fünf Zahlen )"_cp);
        return nullptr;
    }
    auto* node = static_cast<Nchw_Type_Tree_Node*>(Nchw_Alloc_Block(1, sizeof(Nchw_Type_Tree_Node)));
    if (!node) {
        Nchw_Show_Alloc_Error("Knoten der Nachweisauswahl kann nicht erzeugt werden!");
        return nullptr;
    }
    node->code = code;
    node->open = 0;
    node->font = n[0] ? BOLD_FONT : FONT_STANDARD;
    const int defaults[4] = {BLACK_CI, BLACK_CI, WHITE_CI, BLACK_CI};
    int* colours[4] = {&node->text_colour, &node->symbol_colour, &node->background, &node->selected_background};
    for (int i = 0; i < 4; ++i) {
        const int c = n[i + 1];
        *colours[i] = c >= 0 && c < NCHW_TYPE_COLOUR_COUNT ? Nchw_Type_Colours[c] : defaults[i];
    }
    if (kind == 1) {
        Str_Copy_Cut(node->text, sizeof node->text, text);
    } else {
        const Nchw_Check_Type* type = Nchw_Find_Check_Type(code);
        Str_Copy_Cut(node->text, sizeof node->text, type ? type->name : "????????");
    }
    return node;
}

// ---- Option values ---------------------------------------------------------

int Nchw_Options_By_Index(int code, const int* values, int slot_count, int* out, int out_count) {
    if (out)
        for (int i = 0; i < out_count; ++i) out[i] = 0;
    if (!Nchw_Ensure_Catalogue()) return 0;
    const Nchw_Check_Type* type = Nchw_Find_Check_Type(code);
    if (!type || !values || !out) return 0;
    const int n = std::min({type->option_count, slot_count, NCHW_MAX_OPTIONS});
    int last = 0;
    for (int i = 0; i < out_count; ++i) {
        for (int s = 0; s < n; ++s) {
            const Nchw_Option_Button& b = type->options[s];
            if (b.index == i + 1 && (b.kind == 1 || b.kind == 2)) {
                out[i] = values[s];
                last = i;
                break;
            }
        }
    }
    return last;
}

int Nchw_Options_By_Slot(int code, const int* values, int index_count, int* out, int out_count) {
    if (out)
        for (int i = 0; i < out_count; ++i) out[i] = 0;
    if (!Nchw_Ensure_Catalogue()) return 0;
    const Nchw_Check_Type* type = Nchw_Find_Check_Type(code);
    if (!type) return 0;
    const int n = std::max(0, std::min({type->option_count, out_count, NCHW_MAX_OPTIONS}));
    if (!values || !out) return n;
    for (int i = 1; i <= index_count; ++i) {
        for (int s = 0; s < n; ++s) {
            const Nchw_Option_Button& b = type->options[s];
            if (b.index == i && (b.kind == 1 || b.kind == 2)) out[s] = values[i - 1];
        }
    }
    return n;
}
