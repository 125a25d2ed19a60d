// Allowed ranges of number fields by their bound double, the refusal of
// values outside them, and the status line of the editing loop.
#include "forms/areas/area_ranges.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/shortedit.h"
#include "support/numtool.h"

namespace {

std::map<const double*, Area_Range> Ranges;
std::string Status;
bool Status_Confirms = false;  // the status is a confirmation
std::string Range_Line;

std::string Number(double value, int decimals) {
    char text[64];
    Area_Format_Number(value, decimals, text, sizeof text);
    return text;
}

// A limit as the range sentence says it: no zeros ending its fraction.
std::string Limit(double value, int decimals) {
    char text[64];
    Area_Format_Limit(value, decimals, text, sizeof text);
    return text;
}

// Drops the zeros that end a fraction ("10.0" -> "10", "0.50" -> "0.5");
// an exponent form stays as it is.
std::string Without_Trailing_Zeros(std::string s) {
    if (s.find('.') != std::string::npos && s.find_first_of("eE") == std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// A typed fraction as it was typed: its digits, at most six, no trailing zeros.
std::string Fraction(double value) { return Without_Trailing_Zeros(Number(value, 6)); }

// A value as the user typed it, when the last short edit took it from a
// text (blanks around it dropped); else as the field shows it, a fraction
// of a whole-number field with its digits.
std::string As_Typed(double value, int decimals, bool fraction) {
    const char* typed = Short_Edit_Taken_Text();
    double v = 0;
    if (typed && Wt_Parse_Number(typed, &v) && v == value) {
        std::string text = typed;
        const std::size_t a = text.find_first_not_of(' ');
        const std::size_t b = text.find_last_not_of(' ');
        if (a != std::string::npos) return text.substr(a, b - a + 1);
    }
    return fraction ? Fraction(value) : Number(value, decimals);
}

std::string With_Unit(const std::string& number, const Area_Range& r) {
    return r.unit && *r.unit ? number + " " + r.unit : number;
}

}  // namespace

void Area_Format_Number(double value, int decimals, char* out, std::size_t size) {
    Num_Format_Shown(value, decimals, out, size);
}

void Area_Format_Limit(double value, int decimals, char* out, std::size_t size) {
    if (!out || size == 0) return;
    char text[64];
    Area_Format_Number(value, decimals, text, sizeof text);
    std::snprintf(out, size, "%s", Without_Trailing_Zeros(text).c_str());
}

void Area_Set_Range(const double* value, const char* name, double minimum, double maximum, const char* unit,
                    int decimals) {
    if (!value) return;
    Ranges[value] = Area_Range{name ? name : "", minimum, maximum, unit ? unit : "", decimals, nullptr, nullptr, 0};
}

void Area_Set_Range_Text(const double* value, const char* text) {
    auto found = Ranges.find(value);
    if (found != Ranges.end()) found->second.range_text = text;
}

void Area_Set_Range_Whole(const double* value, int whole) {
    auto found = Ranges.find(value);
    if (found != Ranges.end()) found->second.whole = whole ? 1 : 0;
}

void Area_Set_Range_Reason(const double* value, Area_Reason_Function reason) {
    auto found = Ranges.find(value);
    if (found != Ranges.end()) found->second.reason = reason;
}

void Area_Forget_Range(const double* value) { Ranges.erase(value); }

void Area_Forget_All_Ranges() { Ranges.clear(); }

const Area_Range* Area_Find_Range(const double* value) {
    auto found = Ranges.find(value);
    return found == Ranges.end() ? nullptr : &found->second;
}

const char* Area_Range_Text(const Area_Range* range) {
    Range_Line.clear();
    if (!range) return Range_Line.c_str();
    if (range->range_text) return range->range_text;
    if (range->whole && range->maximum < AREA_RANGE_UNLIMITED)
        Range_Line = "Zulässig ist eine ganze Zahl von "_cp + Limit(range->minimum, 0) + " bis " +
                     With_Unit(Limit(range->maximum, 0), *range) + ".";
    else if (range->maximum >= AREA_RANGE_UNLIMITED)
        Range_Line = "Zulässig sind Werte ab "_cp + With_Unit(Limit(range->minimum, range->decimals), *range) + ".";
    else
        Range_Line = "Zulässig sind Werte von "_cp + Limit(range->minimum, range->decimals) + " bis " +
                     With_Unit(Limit(range->maximum, range->decimals), *range) + ".";
    return Range_Line.c_str();
}

int Area_Check_Taken_Value(double* value, double before, const char* refused) {
    if (!value) return 1;
    const Area_Range* r = Area_Find_Range(value);
    const int decimals = r ? r->decimals : 2;
    if (refused) {
        *value = before;
        const std::string range = r ? Area_Range_Text(r) : "";
        Wt_Refuse_Number_Text(r ? r->name : nullptr, refused, range.c_str(), Number(before, decimals).c_str());
        return 0;
    }
    if (!r) return 1;
    const double v = *value;
    // Compared at the decimals the field shows, as the user sees the limit.
    const bool low = !std::isfinite(v) || Num_Round(v - r->minimum, decimals) < 0;
    const bool high = std::isfinite(v) && Num_Round(v - r->maximum, decimals) > 0;
    const bool fraction = r->whole && std::isfinite(v) && v != std::floor(v);
    if (!low && !high && !fraction) return 1;
    *value = before;
    Init_Message();
    Set_Message_Title("Ungültige Eingabe"_cp);
    if (!std::isfinite(v))
        Fill_Message((std::string(r->name) + ": ist keine Zahl.").c_str());
    else
        Fill_Message((std::string(r->name) + ": " + With_Unit(As_Typed(v, decimals, fraction), *r) +
                      (low ? " ist zu klein." : high ? " ist zu groß."_cp : " ist keine ganze Zahl."))
                         .c_str());
    Fill_Message(Area_Range_Text(r));
    Fill_Message(("Der bisherige Wert " + Number(before, decimals) + " bleibt erhalten.").c_str());
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Draw_Message();
    return 0;
}

void Area_Note_Changed_Value(const double* value, double taken) {
    if (!value || *value == taken) return;
    const Area_Range* r = Area_Find_Range(value);
    const int decimals = r ? r->decimals : 2;
    std::string text = (r && *r->name ? std::string(r->name) : std::string("Eingabe")) + ": " +
                       As_Typed(taken, decimals, false) + " wurde zu " +
                       (r ? With_Unit(Number(*value, decimals), *r) : Number(*value, decimals));
    const char* why = r && r->reason ? r->reason(value) : nullptr;
    if (why && *why) text += std::string(" (") + why + ")";
    Area_Set_Status((text + ".").c_str());
}

void Area_Set_Status(const char* text) {
    Status = text ? text : "";
    Status_Confirms = false;
    if (!Status.empty() && Presenter_States(WT_CONSOLE_TAKES_NOTICES)) PrintMessage("Status: %s", Status.c_str());
}

void Area_Set_Confirmation(const char* text) {
    Area_Set_Status(text);
    Status_Confirms = true;
}

const char* Area_Status() { return Status.c_str(); }

void Area_Clear_Status() { Status.clear(); }

void Area_Draw_Status_Line(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const int keep = pxQFgc();
    pxFgc(GetRWBColor(-1));
    pxRect(x1, y1, x2, y2);
    Pop_RFont(FONT_STANDARD);
    pxFgc(Status_Confirms ? Nearest_RGB_Color(0, 110, 0) : Nearest_RGB_Color(160, 0, 0));
    // Words onto lines of the box's width, 15 pixels apart.
    std::string line, word;
    int y = y1 + 14;
    auto width = [](const std::string& t) {
        if (t.empty()) return 0;
        int a, b, c, d;
        pxQTxX(t.c_str(), -1, &a, &b, &c, &d);
        return c - a;
    };
    auto flush = [&]() {
        if (!line.empty() && y <= y2) pxText(x1 + 2, y, line.c_str(), -1);
        line.clear();
        y += 15;
    };
    const std::string text = Status + " ";
    for (char c : text) {
        if (c != ' ') {
            word += c;
            continue;
        }
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && width(joined) > x2 - x1 - 4) {
            flush();
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    }
    flush();
    Push_RFont();
    pxFgc(keep);
}
