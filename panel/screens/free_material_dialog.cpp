// The sheet "Freies Material": its page over a static working copy of the
// sheathing's free material, the edit loop with the data-set store behind
// the copy button, and the record's text form for that store. Numbers are
// written and read without the process locale.
#include "panel/screens/free_material_dialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "catalogues/matlisten.h"
#include "forms/areas/area.h"
#include "forms/areas/area_ranges.h"
#include "forms/areas/area_edit.h"
#include "forms/psc_sheet.h"
#include "panel/screens/input_ranges.h"
#include "panel/input_rules.h"
#include "panel/projfile.h"
#include "panel/screens/previous_board.h"
#include "platform/closenote.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/psc_store.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/ttool.h"

namespace {

constexpr int CODE_HELP = 0;
constexpr int CODE_PAGE = 1;
constexpr int CODE_OK = 8;
constexpr int CODE_CANCEL = 9;
constexpr int CODE_STORE = 98;
constexpr int CODE_CLOSING = 96;  // the frame is to close
constexpr const char* TITLE = "Freies Material";

constexpr int FONT_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;
constexpr int FONT_BOLD_SMALL = FONT_SMALL | FONT_FLAG_BOLD;

constexpr int HALF_WIDTH = 355;
constexpr int HALF_HEIGHT = 295;
constexpr int TEXT_FORM_VERSION = 2;
constexpr char DEFAULT_NAME[] = "Neues Material          ";  // two words and ten blanks
constexpr int NAME_SHOWN = 24;  // characters of the name field

struct Sheet_State {
    bool placed;
    int centre_x, centre_y;
    int grey;  // disabled texts
    int formula_on;
    int service_class;  // of the sheathing edited: its k_mod and k_def must hold
    Free_Material_Record work;
};
Sheet_State State = {};
int Always_On = 1;

// ---- Text form ---------------------------------------------------------------------

// A number as the text form writes it: six decimals in the C locale; a
// value that is not finite as 0, and no sign on a zero.
void Put_Number(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    char text[400];
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    std::string number(text, r.ptr);
    if (number.find_first_not_of("-0.") == std::string::npos) number = "0.000000";
    out += ' ';
    out += number;
}

void Put_Numbers(std::string& out, const double* values, int n) {
    for (int i = 0; i < n; ++i) Put_Number(out, values[i]);
    out += '\n';
}

// ---- Store sheet callbacks -----------------------------------------------------------

int Store_Writer(FILE* file, void* record) {
    return Write_Free_Material(file, static_cast<Free_Material_Record*>(record));
}
int Store_Reader(FILE* file, void* record) {
    return Read_Free_Material(file, static_cast<Free_Material_Record*>(record));
}

// ---- Page ----------------------------------------------------------------------------

void Text(int area, int x, int y, const char* text, int font = FONT_STANDARD, int colour = BLACK_CI) {
    Area_Add_Text(area, x, y, text, font, colour, 0);
}

void Field(int area, int x, int y, double* value, const char* format, int* enabled = &Always_On,
           int colour = BLACK_CI) {
    Area_Add_Number_Field(area, x, y, value, format, FONT_STANDARD, colour, enabled);
}

// Where a subscript behind a label starts: at the given place, or behind
// the label when the font draws it wider.
int Subscript_X(int x, const char* label, int place, int font) {
    return std::max(place, x + Area_Text_Width_In_Font(label, font) + 1);
}

// A label with its subscript and the pair of fields of one direction pair.
void Value_Row(int area, int y, const char* label, const char* subscript, int sub_x, double* values,
               int first, const char* format) {
    Text(area, 300, y, label);
    Text(area, Subscript_X(300, label, sub_x, FONT_STANDARD), y + 2, subscript, FONT_SMALL);
    Field(area, 500, y, &values[first], format);
    Field(area, 600, y, &values[first + 1], format);
}

void Direction_Heading(int area, int y, const char* loading) {
    Text(area, 300, y, loading);
    Text(area, 500, y, "parallel");
    Text(area, 600, y, "rechtwinklig");
}

void Draw_Page(int area) {
    Free_Material_Record& w = State.work;
    State.formula_on = w.embedding_formula != 0;
    const int formula_colour = State.formula_on ? BLACK_CI : State.grey;

    Area_Clear(area);
    // Left half.
    Text(area, 20, 30, "Name", FONT_BOLD);
    Area_Add_Text_Field(area, 76, 30, w.name, FONT_STANDARD, BLACK_CI, &Always_On);
    // The whole record's name can be typed; the field shows 24 characters
    // and scrolls.
    Area_Set_Text_Field_Capacity(area, static_cast<int>(sizeof w.name) - 1);
    Area_Set_Text_Field_Width(area, NAME_SHOWN);
    Area_Set_Unkept_Bytes(area, PROJECT_LINE_UNKEPT);
    Text(area, 20, 55, "Materialtyp", FONT_BOLD);
    for (int i = 0; i < 5; ++i)
        Area_Add_Radio_Button(area, 45, 80 + 20 * i, Mat_Get_Grade_Name(4 + i, -1), FONT_STANDARD, BLACK_CI,
                              4 + i, &w.material_kind, &Always_On);
    Text(area, 20, 190, "Modifikationsbeiwerte k", FONT_BOLD);
    Text(area, Subscript_X(20, "Modifikationsbeiwerte k", 160, FONT_BOLD), 192, "mod", FONT_BOLD_SMALL);
    Text(area, 20, 210, "Nutzungsklasse   1             2             3");
    static const char* const durations[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
    for (int d = 0; d < 5; ++d) {
        const int y = 230 + 20 * d;
        Text(area, 20, y, durations[d]);
        for (int c = 0; c < 3; ++c) Field(area, 110 + 60 * c, y, &w.k_mod[c][d], "%4.2lf");
    }
    Text(area, 20, 340, "Verformungsbeiwerte k", FONT_BOLD);
    Text(area, Subscript_X(20, "Verformungsbeiwerte k", 157, FONT_BOLD), 342, "def", FONT_BOLD_SMALL);
    Text(area, 20, 360, "Nutzungsklasse   1             2             3");
    for (int c = 0; c < 3; ++c) Field(area, 110 + 60 * c, 380, &w.k_def[c], "%4.2lf");
    Text(area, 20, 405, "Sicherheitsbeiwert", FONT_BOLD);
    Text(area, 20, 425, "γ"_cp);
    Text(area, 30, 427, "M", FONT_SMALL);
    Field(area, 110, 425, &w.gamma_m, "%4.2lf");
    Area_Add_Check_Box(area, 40, 455, "Formel für Lochleibungsspannung"_cp, FONT_BOLD, BLACK_CI,
                       &w.embedding_formula, &Always_On);
    Text(area, 20, 485, "f     =                x d                x t                x ρ"_cp, FONT_STANDARD,
         formula_colour);
    Text(area, 30, 487, "h,k", FONT_SMALL, formula_colour);
    Field(area, 65, 485, &w.embedding_coeffs[0], "%5.2lf", &State.formula_on, formula_colour);
    Field(area, 145, 477, &w.embedding_coeffs[1], "%5.2lf", &State.formula_on, formula_colour);
    Field(area, 225, 477, &w.embedding_coeffs[2], "%5.2lf", &State.formula_on, formula_colour);
    Field(area, 308, 477, &w.embedding_coeffs[3], "%5.2lf", &State.formula_on, formula_colour);

    // Right half: stiffnesses, strengths and the density.
    Text(area, 300, 55, "Steifigkeitskennwerte [N/mm²]"_cp, FONT_BOLD);
    Direction_Heading(area, 75, "Plattenbeanspruchung");
    Value_Row(area, 95, "Elastizitätsmodul E"_cp, "mean", 413, w.e_mean, 0, "%8.0lf");
    Value_Row(area, 115, "Schubsmodul G", "mean", 391, w.g_mean, 0, "%8.0lf");
    Direction_Heading(area, 140, "Scheibenbeanspruchung");
    Value_Row(area, 160, "Elastizitätsmodul E"_cp, "mean", 413, w.e_mean, 2, "%8.0lf");
    Value_Row(area, 180, "Schubsmodul G", "mean", 391, w.g_mean, 2, "%8.0lf");
    Text(area, 300, 205, "Festigkeitskennwerte [N/mm²]"_cp, FONT_BOLD);
    Direction_Heading(area, 225, "Plattenbeanspruchung");
    Value_Row(area, 245, "Biegung f", "m,k", 357, w.f_m_k, 0, "%8.2lf");
    Value_Row(area, 265, "Druck f", "c,k", 346, w.f_c_k, 0, "%8.2lf");
    Value_Row(area, 285, "Schub f", "v,k", 346, w.f_v_k, 0, "%8.2lf");
    Direction_Heading(area, 305, "Scheibenbeanspruchung");
    Value_Row(area, 325, "Biegung f", "m,k", 357, w.f_m_k, 2, "%8.2lf");
    Value_Row(area, 345, "Zug f", "t,k", 332, w.f_t_k, 2, "%8.2lf");
    Value_Row(area, 365, "Druck f", "c,k", 346, w.f_c_k, 2, "%8.2lf");
    Value_Row(area, 385, "Schub f", "v,k", 346, w.f_v_k, 2, "%8.2lf");
    Text(area, 300, 410, "Rohdichtekennwert [kg/m³]"_cp, FONT_BOLD);
    Text(area, 300, 430, "Rohdichte ρ"_cp);
    Text(area, Subscript_X(300, "Rohdichte ρ"_cp, 375, FONT_STANDARD), 432, "k", FONT_SMALL);
    Field(area, 500, 430, &w.density, "%8.0lf");
    Area_Update(area);
}

// The working copy from the panel's record: a name of fewer than two
// characters and a type outside 4..8 get the sheet's defaults.
void Copy_In(const Free_Material_Record& record) {
    State.work = record;
    Free_Material_Record& w = State.work;
    w.name[sizeof w.name - 1] = '\0';
    if (strnlen(record.name, sizeof record.name) < 2) {
        std::memset(w.name, 0, sizeof w.name);
        std::memcpy(w.name, DEFAULT_NAME, sizeof DEFAULT_NAME);
    }
    // The field shows the name without the blanks that pad it (the default
    // and names of old files): what is typed behind it follows the name.
    for (std::size_t n = std::strlen(w.name); n > 0 && w.name[n - 1] == ' '; --n) w.name[n - 1] = '\0';
    if (w.material_kind < 4 || w.material_kind > 8) w.material_kind = 8;
    Register_Free_Material_Ranges(&w, State.service_class);
}

// The first value of the working copy outside its range, told in a message
// box that names the free material and the field; true when there is none.
struct First_Outside {
    bool found = false;
    char reason[200] = {};
    char range[160] = {};
};

void Find_Outside(const Input_Slot& slot, void* context) {
    First_Outside& first = *static_cast<First_Outside*>(context);
    const Input_Rule& rule = Input_Rule_Of(slot.field);
    if (first.found || Input_Value_Allowed(rule, *slot.value)) return;
    Input_Refusal_Reason(rule, slot.name, *slot.value, first.reason, sizeof first.reason);
    Input_Range_Sentence(rule, first.range, sizeof first.range);
    first.found = true;
}

// The first value of a free material outside its range (first->found), as
// the analysis walks it for the sheathing's service class.
void Find_First_Outside_In(Free_Material_Record& record, int sheathing, First_Outside* first) {
    const std::string prefix = "Freies Material (Beplankung " + std::to_string(sheathing + 1) + "): ";
    Input_Walk_Free_Material(record, prefix.c_str(), 0, State.service_class, Find_Outside, first);
}

// The first value of the working copy outside its range (first->found).
void Find_First_Outside(int sheathing, First_Outside* first) { Find_First_Outside_In(State.work, sheathing, first); }

// The sheet ends without taking its entries while the panel's own free
// material cannot be computed (a new one of zeros): the sheathing is not
// left on it, but gets back the board it had before "Freies Mat." was
// chosen (the defaults' board when the sheet knows none). What was put
// back, to be undone, and the line that says so; nothing while the
// sheathing's material is another or its free material computes.
struct Board_Put_Back {
    bool done = false;
    int material = 0, grade = 0;  // as they were
    std::string text;
};

Board_Put_Back Put_Back_Board(Panel_Record* panel, int sheathing) {
    Board_Put_Back back;
    Sheathing_Ints& si = panel->sheathing_ints;
    if (si.sheathing_material[sheathing] != PANEL_FREE_MATERIAL) return back;
    First_Outside first;
    Find_First_Outside_In(panel->free_materials[sheathing], sheathing, &first);
    if (!first.found) return back;
    int material = 0, grade = 0;
    if (!Previous_Board(sheathing, &material, &grade)) {
        static Panel_Record defaults;
        Set_Panel_Defaults(defaults);
        material = defaults.sheathing_ints.sheathing_material[sheathing];
        grade = defaults.sheathing_ints.sheathing_grade[sheathing];
    }
    back.done = true;
    back.material = si.sheathing_material[sheathing];
    back.grade = si.sheathing_grade[sheathing];
    si.sheathing_material[sheathing] = material;
    si.sheathing_grade[sheathing] = grade;
    back.text = "Beplankung " + std::to_string(sheathing + 1) + " behält ihr bisheriges Material ("_cp +
                Str_Trim(Mat_Get_Grade_Name(material, grade)) + "): das freie Material ist unvollständig."_cp;
    return back;
}

void Undo_Put_Back(Panel_Record* panel, int sheathing, const Board_Put_Back& back) {
    if (!back.done) return;
    panel->sheathing_ints.sheathing_material[sheathing] = back.material;
    panel->sheathing_ints.sheathing_grade[sheathing] = back.grade;
}

bool Work_Values_Allowed(int sheathing) {
    First_Outside first;
    Find_First_Outside(sheathing, &first);
    if (!first.found) return true;
    Init_Message();
    Set_Message_Title("Ungültige Eingabe"_cp);
    Fill_Message(first.reason);
    Fill_Message(first.range);
    Fill_Message("Bitte den Wert berichtigen oder mit Abbruch verlassen.");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Draw_Message();
    return false;
}

// The frame is to close with the sheet open: its values are taken as OK
// takes them when they pass (CODE_OK). Otherwise the close question is
// asked now, over the sheet, saying that its entries are incomplete and
// dropped: on its back the user stays in the sheet with every value as
// typed (CODE_PAGE, the close given up); on Ja or Nein the sheet ends as a
// cancel does (CODE_CANCEL) and the close goes on as answered.
// The project the question may save keeps a board it can compute: a free
// material left incomplete gives way to the board before it, and the
// question says so; back in the sheet the free material is chosen again.
int Closing_Choice(Panel_Record* panel, int sheathing) {
    First_Outside first;
    Find_First_Outside(sheathing, &first);
    if (!first.found) return CODE_OK;
    const Board_Put_Back back = Put_Back_Board(panel, sheathing);
    Wt_Note_Close_Drops(TITLE, first.reason, back.done ? back.text.c_str() : nullptr);
    // The sheet holds the close no longer while its question is asked.
    Wt_Defer_Close(-1);
    Wt_Close_Frame();
    // Closed, the sheets were taken down with their holds.
    if (!Wt_Frame_Closed()) {
        Wt_Defer_Close(1);
        Undo_Put_Back(panel, sheathing, back);
    }
    Wt_Note_Close_Drops(nullptr, nullptr);
    return Wt_Frame_Closed() ? CODE_CANCEL : CODE_PAGE;
}

}  // namespace

int Write_Free_Material(FILE* file, Free_Material_Record* record) {
    if (!file || !record) return 0;
    const Free_Material_Record& m = *record;
    std::string out = " " + std::to_string(TEXT_FORM_VERSION) + "\n";
    out += " " + std::to_string(m.material_kind) + " ";
    Put_Number(out, m.density);
    out += '\n';
    // The name as one word; an empty one as a single blank, so that the
    // next line is not taken for it.
    char name[sizeof m.name];
    std::memset(name, 0, sizeof name);
    std::memcpy(name, m.name, strnlen(m.name, sizeof m.name - 1));
    if (!name[0]) name[0] = ' ';
    Ttool_Encode_Line_Blanks(name);
    out += " ";
    out += name;
    out += '\n';
    for (int j = 0; j < 4; ++j) {
        const double row[6] = {m.e_mean[j], m.g_mean[j], m.f_m_k[j], m.f_t_k[j], m.f_c_k[j], m.f_v_k[j]};
        Put_Numbers(out, row, 6);
    }
    for (int c = 0; c < 3; ++c) Put_Numbers(out, m.k_mod[c], 5);
    Put_Numbers(out, m.k_def, 3);
    Put_Number(out, m.gamma_m);
    out += " \n";
    out += " " + std::to_string(m.embedding_formula);
    Put_Numbers(out, m.embedding_coeffs, 4);
    std::fputs(out.c_str(), file);
    return 1;
}

int Read_Free_Material(FILE* file, Free_Material_Record* record) {
    if (!file || !record) return 0;
    // The body is small: read whole, then row by row.
    std::string bytes;
    if (!Text_Read_All(file, &bytes, 64 * 1024)) {
        Psc_Body_Fault(0, "Datensatz unlesbar oder zu groß"_cp);
        return 0;
    }
    const std::string text = Text_Lf_Ends(bytes);
    // Rows: the lines that hold a word, with their line numbers.
    struct Row {
        int line;
        std::vector<std::string> words;
    };
    std::vector<Row> rows;
    int line = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        ++line;
        Row row{line, {}};
        for (std::size_t i = at; i < end;) {
            while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            std::size_t j = i;
            while (j < end && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            if (j > i) row.words.emplace_back(text, i, j - i);
            i = j;
        }
        if (!row.words.empty()) rows.push_back(std::move(row));
        at = end + 1;
    }
    auto fail = [&](int at_line, const std::string& why) {
        Psc_Body_Fault(at_line, why.c_str());
        return 0;
    };
    auto number = [](const std::string& word, double* value) {
        const char* first = word.data();
        if (*first == '+') ++first;
        double v = 0;
        auto r = std::from_chars(first, word.data() + word.size(), v);
        if (r.ec != std::errc() || r.ptr != word.data() + word.size() || !std::isfinite(v)) return false;
        *value = v;
        return true;
    };
    auto integer = [](const std::string& word, int* value) {
        const char* first = word.data();
        if (*first == '+') ++first;
        int v = 0;
        auto r = std::from_chars(first, word.data() + word.size(), v);
        if (r.ec != std::errc() || r.ptr != word.data() + word.size()) return false;
        *value = v;
        return true;
    };
    // The version decides the count of rows: 12, or 13 with the embedding
    // formula's row.
    int version = 0;
    if (rows.empty() || rows[0].words.size() != 1 || !integer(rows[0].words[0], &version) || version < 1 ||
        version > TEXT_FORM_VERSION)
        return fail(rows.empty() ? line : rows[0].line, "Version 1 oder 2 erwartet");
    const std::size_t expected = version > 1 ? 13 : 12;
    if (rows.size() < expected) return fail(line, std::to_string(expected) + " Zeilen erwartet, " +
                                                      std::to_string(rows.size()) + " gefunden");
    if (rows.size() > expected) return fail(rows[expected].line, "Zeile überzählig"_cp);
    // Every row with exactly its count of words.
    static const std::size_t counts[13] = {1, 2, 1, 6, 6, 6, 6, 5, 5, 5, 3, 1, 5};
    for (std::size_t k = 0; k < expected; ++k)
        if (rows[k].words.size() != counts[k])
            return fail(rows[k].line, std::to_string(counts[k]) + " Werte erwartet, " +
                                          std::to_string(rows[k].words.size()) + " gefunden");
    Free_Material_Record m = *record;
    std::vector<double*> targets = {&m.density};
    for (int j = 0; j < 4; ++j)
        for (double* x : {&m.e_mean[j], &m.g_mean[j], &m.f_m_k[j], &m.f_t_k[j], &m.f_c_k[j], &m.f_v_k[j]})
            targets.push_back(x);
    for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 5; ++d) targets.push_back(&m.k_mod[c][d]);
    for (int c = 0; c < 3; ++c) targets.push_back(&m.k_def[c]);
    targets.push_back(&m.gamma_m);
    if (version > 1)
        for (int i = 0; i < 4; ++i) targets.push_back(&m.embedding_coeffs[i]);
    // The numbers in file order, with their rows.
    std::size_t t = 0;
    for (std::size_t k = 1; k < expected; ++k) {
        for (std::size_t w = 0; w < rows[k].words.size(); ++w) {
            const std::string& word = rows[k].words[w];
            const bool whole = (k == 1 && w == 0) || (k == 12 && w == 0);
            if (k == 2) continue;  // the name
            if (whole) {
                int v = 0;
                if (!integer(word, &v))
                    return fail(rows[k].line, "\"" + Str_Message_Word(word) + "\" ist keine ganze Zahl");
                if (k == 1) m.material_kind = v;
                else if (v != 0 && v != 1) return fail(rows[k].line, "Formelschalter 0 oder 1 erwartet");
                else m.embedding_formula = v;
                continue;
            }
            if (!number(word, targets[t]))
                return fail(rows[k].line, "\"" + Str_Message_Word(word) + "\" ist keine endliche Zahl");
            ++t;
        }
    }
    const std::string& name = rows[2].words[0];
    // A name longer than the record keeps its first bytes.
    std::memset(m.name, 0, sizeof m.name);
    std::memcpy(m.name, name.data(), std::min(name.size(), sizeof m.name - 1));
    Ttool_Decode_Line_Blanks(m.name);
    // The single blank of an empty name.
    if (std::strcmp(m.name, " ") == 0) m.name[0] = '\0';
    // Each value inside the range the sheet's fields allow; the line of the
    // first one outside is found from its place among the numbers.
    struct Outside {
        const double* value = nullptr;
        char reason[200] = {};
    } outside;
    Input_Walk_Free_Material(
        m, "", 0, 0,
        [](const Input_Slot& slot, void* context) {
            Outside& o = *static_cast<Outside*>(context);
            const Input_Rule& rule = Input_Rule_Of(slot.field);
            if (o.value || Input_Value_Allowed(rule, *slot.value)) return;
            o.value = slot.value;
            Input_Refusal_Reason(rule, slot.name, *slot.value, o.reason, sizeof o.reason);
        },
        &outside);
    if (outside.value) {
        int at_line = rows[1].line;
        std::size_t index = 0;
        for (std::size_t k = 0; k < targets.size(); ++k)
            if (targets[k] == outside.value) index = k;
        // The density stands on the second row; then the rows of the
        // strengths, k_mod, k_def, gamma_M and the formula's coefficients.
        std::size_t counted = 1;
        if (index == 0) at_line = rows[1].line;
        else
            for (std::size_t k = 3; k < expected; ++k) {
                const std::size_t n = k == 12 ? 4 : rows[k].words.size();
                if (index < counted + n) {
                    at_line = rows[k].line;
                    break;
                }
                counted += n;
            }
        return fail(at_line, outside.reason);
    }
    *record = m;
    return 1;
}

void Free_Material_Dialog_Forget_Place() { State.placed = false; }

int Free_Material_Dialog(Panel_Record* panel, int sheathing) {
    if (!panel || sheathing < 0 || sheathing > 1) return 0;
    if (!State.placed) {
        State.centre_x = NPIXEL_X / 2;
        State.centre_y = NPIXEL_Y / 2;
        State.placed = true;
    }
    // Looked up at every opening: the palette may have been set up anew.
    State.grey = Nearest_RGB_Color(190, 190, 190);
    int left = State.centre_x - HALF_WIDTH, top = State.centre_y - HALF_HEIGHT;
    int right = State.centre_x + HALF_WIDTH - 1, bottom = State.centre_y + HALF_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    State.centre_x = left + HALF_WIDTH;
    State.centre_y = top + HALF_HEIGHT;

    Define_Prop_Sheet(left, top, right, bottom, 1, 1, TITLE, 50, 1);
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms, wherever the pointer is
    // The values typed are taken as by OK when the frame is to close (the
    // close asks after it); values OK would refuse are named in the close
    // question (Closing_Choice).
    Set_Close_Takes_Code_to_PS(CODE_CLOSING);
    // The Tab order is the order of adding: the page's controls, the store
    // and help buttons, then cancel and OK as the last stops.
    const int events = Add_Escape_Area_to_PS(left + 10, top + 42, right - 30, bottom - 45, 0, CODE_PAGE);
    Add_Single_Button_to_PS(left + 221, bottom - 29, 1, CODE_STORE, "", SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(right - 251, bottom - 29, 1, 0, 0, "matfrei");
    Add_Single_Button_to_PS(left + 14, bottom - 29, 1, CODE_CANCEL, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(right - 40, bottom - 29, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(events, 1);
    // Keys reach the page's controls wherever the pointer is; Tab leads
    // through the page's controls and the buttons. The page's first control
    // has the keyboard focus first (Enter still confirms from there).
    Set_KeyboardBreakEvent_to_PS(CODE_PAGE);
    Set_Escape_Area_to_TabStop(events, 1);
    Set_Focus_to_Item_of_PS(events);
    const int area = Area_Create(left + 10, top + 42, right - 10, bottom - 45, 0, 0);
    if (Area* a = Area_Get(area)) a->focus = 1;
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    State.service_class = static_cast<int>(panel->fastener_codes.sheathing_service_class[sheathing]);
    Copy_In(panel->free_materials[sheathing]);
    // What the sheet opened with: OK without a change keeps the record as it
    // is (the defaults shown for a new one are not written).
    const Free_Material_Record opened = State.work;
    for (;;) {
        Draw_Page(area);
        int code = Edit_Prop_Sheet();
        const bool closing = code == CODE_CLOSING;
        if (closing) {
            code = Closing_Choice(panel, sheathing);
            if (code == CODE_PAGE) continue;
        }
        // A closed frame leaves the sheet as a cancel does.
        if (Wt_Frame_Closed() && code != CODE_OK) code = CODE_CANCEL;
        // OK takes the record only with every value inside its range, also
        // when nothing was typed (a new material's zeros are no material):
        // the message names the first value outside, the sheet stays.
        if (code == CODE_OK && !closing && !Wt_Frame_Closed() && !Work_Values_Allowed(sheathing)) continue;
        if (code == CODE_OK || code == CODE_CANCEL) {
            State.centre_x += dx;
            State.centre_y += dy;
            Area_Delete(area);
            Undefine_Prop_Sheet();
            if (code == CODE_OK && std::memcmp(&opened, &State.work, sizeof opened) != 0)
                panel->free_materials[sheathing] = State.work;
            // Left without a material that computes (cancel, Esc, a close):
            // the board before it, and the status line says so.
            if (code == CODE_CANCEL) {
                const Board_Put_Back back = Put_Back_Board(panel, sheathing);
                if (back.done) Area_Set_Status(back.text.c_str());
            }
            return 0;
        }
        if (code == CODE_HELP) {
            Helpview("Haupt");
        } else if (code == CODE_PAGE) {
            Area_Handle_Event(area);
        } else if (code == CODE_STORE) {
            Psc_Store_Sheet("HOLZWERKSTOFF", "Holzwerkstoff", &State.work, Store_Reader, Store_Writer);
        }
    }
}
