// The three-column frame of the annex editor pages and their checked
// number fields.
#include "annex/nad_edit_frame.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_ranges.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/shortedit.h"
#include "support/strtool.h"

namespace {

constexpr int kPageLeft = 4;
constexpr int kPageRight = 382;
constexpr int kClauseCellRight = 56;
constexpr int kExplanationCellLeft = 200;

// The value each checked field had when the page was built (or when it was
// last accepted), with what the field accepts.
struct Field_Record {
    double kept;
    int kind;
    std::string format;
};
std::map<double*, Field_Record> Fields;

// Names of the fields: the one given for the next field, else the title of
// the section the field stands in. The texts are kept for the ranges.
std::string Next_Name;
std::string Section_Name;
std::map<const double*, std::string> Names;
// The fields each area's page registered at its last building: their
// ranges are dropped when the page is built anew, so that none outlives the
// values it was made for by more than one building.
std::map<int, std::vector<const double*>> Registered;

// Decimals of a "%w.df" format (2 when it has none).
int Format_Decimals(const char* format) {
    const char* dot = format ? std::strchr(format, '.') : nullptr;
    return dot && dot[1] >= '0' && dot[1] <= '9' ? dot[1] - '0' : 2;
}

// Items kept back until the rows are appended: a text (file empty) or a
// picture.
struct Later_Item {
    int area;
    int x, y, x2, y2;
    int font_or_colour;
    std::string text;
    bool picture;
};
std::vector<Later_Item> Later;

// A number as the field shows it, without the blanks of its width.
std::string Shown_Number(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    return a == std::string::npos ? text : text.substr(a);
}

// What a kind allows, as the messages say it.
const char* Kind_Text(int kind) {
    // Made once per kind: the ranges of the fields keep the pointer.
    static std::string ranges[NAD_VALUE_KIND_COUNT];
    double low = 0, high = 0;
    if (kind != NAD_VALUE_PSI && kind >= 0 && kind < NAD_VALUE_KIND_COUNT && NAD_Value_Range(kind, &low, &high)) {
        std::string& range = ranges[kind];
        if (range.empty()) {
            char a[64], b[64];
            Area_Format_Limit(low, 2, a, sizeof a);
            Area_Format_Limit(high, 2, b, sizeof b);
            range = "Zulässig sind Werte von "_cp + std::string(a) + " bis " + b + ".";
        }
        return range.c_str();
    }
    switch (kind) {
        case NAD_VALUE_PSI: return "Kombinationsbeiwerte liegen zwischen 0 und 1.";
        case NAD_VALUE_DIVISOR: return "Der Wert muss größer als 0 sein."_cp;
        default: return "Der Wert darf nicht negativ sein.";
    }
}

void Refuse(double* value, const Field_Record& field) {
    Init_Message();
    Set_Message_Title("Ungültige Eingabe"_cp);
    auto name = Names.find(value);
    if (name != Names.end()) Fill_Message((name->second + ":").c_str());
    Fill_Message(Kind_Text(field.kind));
    const std::string kept = "Der bisherige Wert " + Shown_Number(Wt_Format_Number(field.format.c_str(), field.kept)) +
                             " bleibt erhalten.";
    Fill_Message(kept.c_str());
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Draw_Message();
    *value = field.kept;
}

void Number_Changed(double* value) {
    auto found = Fields.find(value);
    if (found == Fields.end()) return;
    if (NAD_Value_Allowed(*value, found->second.kind))
        found->second.kept = *value;
    else
        Refuse(value, found->second);
}

}  // namespace

void NAD_Frame_Set_Statics(NAD_Edit_Frame* frame) {
    if (frame->set) return;
    frame->cell_colour = Nearest_RGB_Color(234, 255, 251);
    frame->band_colour = Nearest_RGB_Color(205, 254, 244);
    frame->line_colour = Nearest_RGB_Color(130, 130, 130);
    frame->box_enabled = 1;
    frame->set = 1;
}

int NAD_Frame_Begin(int area, NAD_Edit_Frame* frame, int editable) {
    NAD_Frame_Set_Statics(frame);
    for (const double* value : Registered[area]) {
        Area_Forget_Range(value);
        Names.erase(value);
    }
    Registered[area].clear();
    frame->editable = editable ? 1 : 0;
    Area_Clear(area);
    return Area_Get(area) ? 1 : 0;
}

int NAD_Frame_Row(int area, const NAD_Edit_Frame* frame, int style, int y, int h, const char* clause,
                  const char* parameter, const char* explanation, int font) {
    const bool cells = style == NAD_ROW_EC5 ? h > 0 : h != 0;
    const int height = style != NAD_ROW_EC2 && h == 1 ? 2 : h;
    int next = y + height;
    if (style == NAD_ROW_EC5 && h <= 0) next = y + h;
    if ((style == NAD_ROW_EC3_1 || style == NAD_ROW_EC3_8) && h == 0) next = y;
    if (cells) {
        int top = y - 10;
        if (style == NAD_ROW_EC2) top = y - 5;
        if (style == NAD_ROW_EC3_1 && font == NAD_FONT_SMALL) top = y - 8;
        Area_Add_Rectangle(area, kPageLeft, top, kClauseCellRight, y + height, frame->cell_colour);
        Area_Add_Rectangle(area, kExplanationCellLeft, top, kPageRight, y + height, frame->cell_colour);
    }
    if (!Str_Empty(clause)) Area_Add_Text(area, NAD_COLUMN_CLAUSE, y, clause, font, BLACK_CI, 0);
    if (!Str_Empty(parameter)) Area_Add_Text(area, NAD_COLUMN_PARAMETER, y, parameter, font, BLACK_CI, 0);
    if (!Str_Empty(explanation)) Area_Add_Text(area, NAD_COLUMN_EXPLANATION, y, explanation, font, BLACK_CI, 0);
    return next;
}

int NAD_Frame_Header(int area, NAD_Edit_Frame* frame, int top, const char* title, int* open) {
    Area_Add_Rectangle(area, kPageLeft, top, kPageRight, top + 19, frame->band_colour);
    Area_Add_Check_Box(area, 26, top + 13, title, NAD_FONT_BOLD, BLACK_CI, open, &frame->box_enabled);
    Section_Name = title ? title : "";
    return *open;
}

int NAD_Frame_Column_Heading(int area, NAD_Row_Function row, int y, int spacer_h) {
    const int heading = row(area, y, spacer_h, "", "", "", NAD_FONT_STANDARD);
    const int next = row(area, heading, 30, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_FONT_BOLD);
    Area_Add_Line(area, kPageLeft, heading + 6, kPageRight, heading + 6, BLACK_CI);
    return next;
}

void NAD_Frame_Symbol(int area, int x, int y, const char* letter, const char* index) {
    if (!Str_Empty(letter)) Area_Add_Text(area, x, y, letter, NAD_FONT_STANDARD, BLACK_CI, 0);
    if (!Str_Empty(index)) Area_Add_Text(area, x + 8, y + 2, index, NAD_FONT_SMALL, BLACK_CI, 0);
}

void NAD_Frame_Later_Text(int area, int x, int y, const char* text, int font) {
    if (!Str_Empty(text)) Later.push_back(Later_Item{area, x, y, 0, 0, font, text, false});
}

void NAD_Frame_Later_Small(int area, int x, int y, const char* text) {
    NAD_Frame_Later_Text(area, x, y, text, NAD_FONT_SMALL);
}

void NAD_Frame_Later_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int transparent) {
    if (!Str_Empty(file)) Later.push_back(Later_Item{area, x1, y1, x2, y2, transparent, file, true});
}

void NAD_Frame_Flush(int area) {
    std::vector<Later_Item> kept;
    for (const Later_Item& item : Later) {
        if (item.area != area) {
            kept.push_back(item);
        } else if (item.picture) {
            Area_Add_Bitmap(area, item.text.c_str(), item.x, item.y, item.x2, item.y2, item.font_or_colour);
        } else {
            Area_Add_Text(area, item.x, item.y, item.text.c_str(), item.font_or_colour, BLACK_CI, 0);
        }
    }
    Later.swap(kept);
}

void NAD_Frame_Name_Next(const char* name) { Next_Name = name ? name : ""; }

int NAD_Frame_Number(int area, int x, int y, double* value, const char* format, int* enabled, int kind) {
    std::string name = !Next_Name.empty() ? Next_Name : (!Section_Name.empty() ? Section_Name : "Wert");
    Next_Name.clear();
    if (!Area_Add_Number_Field(area, x, y, value, format, NAD_FONT_STANDARD, BLACK_CI, enabled)) return 0;
    Fields[value] = Field_Record{*value, kind, format ? format : ""};
    // The editing loop refuses a text that is no number and a value outside
    // the kind with the field's name and range: the smallest value above 0
    // the field shows for a divisor, at most 1 for a combination factor.
    const int decimals = Format_Decimals(format);
    double low = kind == NAD_VALUE_DIVISOR ? std::pow(10.0, -decimals) : 0.0;
    double high = kind == NAD_VALUE_PSI ? 1.0 : AREA_RANGE_UNLIMITED;
    NAD_Value_Range(kind, &low, &high);
    const std::string& kept = Names[value] = name;
    Area_Set_Range(value, kept.c_str(), low, high, "", decimals);
    Area_Set_Range_Text(value, Kind_Text(kind));
    Registered[area].push_back(value);
    Area_Set_Change_Callback(area, static_cast<Area_Number_Callback>(Number_Changed));
    return 1;
}
