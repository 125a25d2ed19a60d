// One-line editors: the line editor of the sheets' fields and the short
// editors that the scrollable areas run.
#include "platform/shortedit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/rfont.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {

constexpr int CTRL_A = 1;  // as getkey gives it


int Next_Text_Capacity = 0;
// The bytes the next Short_Edit_Text refuses (NULL: none).
const char* Next_Text_Unkept = nullptr;
// What the last float editor was left with when it was no number.
std::string Refused_Text;
bool Refused = false;
// The text the last Short_Edit_Float took as a number, as it was typed.
std::string Taken_Text;
bool Taken = false;

constexpr int FIELD_FONT = FONT_STANDARD;

// The editors' note and its box on the screen while it is shown.
struct Note_State {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Note_State Note;
constexpr int NOTE_WIDTH = 440;  // widest line of a note, pixels
constexpr int NOTE_LINE = 15;    // from one line's base to the next

int Text_Width(const std::string& text, std::size_t n) {
    if (n == 0) return 0;
    int x1, y1, x2, y2;
    pxQTxX(text.c_str(), static_cast<int>(std::min(n, text.size())), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// Draws the box while editing: the visible part of the text around the
// caret, the marked text inverted, the caret as a bar.
void Draw_Editing(int x1, int y1, int x2, int y2, const std::string& text, std::size_t caret, bool marked) {
    int keep = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    int inner = x2 - x1 - 8;
    // First byte shown: the caret must fit.
    std::size_t first = 0;
    while (first < caret && Text_Width(text.substr(first), caret - first) > inner) ++first;
    std::string shown = text.substr(first);
    int base = y2 - 5;
    pxView(std::max(x1 + 1, vx1), std::max(y1 + 1, vy1), std::min(x2 - 1, vx2), std::min(y2 - 1, vy2));
    if (marked && !shown.empty()) {
        pxFgc(-8);
        pxRect(x1 + 3, y1 + 2, x1 + 4 + Text_Width(shown, shown.size()), y2 - 2);
        pxFgc(WHITE_CI);
    } else {
        pxFgc(BLACK_CI);
    }
    pxText(x1 + 4, base, shown.c_str(), -1);
    int cx = x1 + 4 + Text_Width(shown, caret - first);
    pxFgc(BLACK_CI);
    pxLine(cx, y1 + 3, cx, y2 - 3);
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(-4);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(-2);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(keep);
    pxFlsh();
}

// The words of the text on lines no wider than width pixels in the current
// font; a word wider than that stays whole on a line of its own.
std::vector<std::string> Note_Lines(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Text_Width(longer, longer.size()) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::string Wt_Text_Full_Note(int capacity) {
    return "Der Text kann höchstens "_cp + std::to_string(std::max(capacity, 0)) +
           " Zeichen lang sein; weitere Zeichen werden nicht übernommen."_cp;
}

std::string Wt_Unkept_Char_Note(unsigned char byte) {
    return "Das Zeichen "_cp + std::string(1, static_cast<char>(byte)) +
           " kann hier nicht gespeichert werden; es wird nicht übernommen."_cp;
}

std::string Wt_Text_Too_Long_Note(int length, int capacity) {
    const std::string kept = std::to_string(std::max(capacity, 0));
    return "Der Text hat "_cp + std::to_string(length) + " Zeichen; das Feld kann höchstens "_cp + kept +
           " aufnehmen: übernommen werden die ersten "_cp + kept + " (Esc lässt den Text, wie er war)."_cp;
}

void Wt_Show_Edit_Note(int x1, int y1, int x2, int y2, const char* text) {
    if (Note.shown || !text || !*text) return;
    if (Presenter_States(WT_CONSOLE_TAKES_NOTICES)) PrintMessage("Hinweis: %s", text);
    Pop_RFont(FIELD_FONT);
    const std::vector<std::string> lines = Note_Lines(text, std::min(NOTE_WIDTH, NPIXEL_X - 12));
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Text_Width(line, line.size()));
    const int w = widest + 10, h = NOTE_LINE * static_cast<int>(lines.size()) + 5;
    // Under the box, above it when the screen ends, inside its foot when
    // neither has room; left edges aligned, the right ones when the screen
    // ends first.
    int nx = x1 + w <= NPIXEL_X - 1 ? x1 : x2 - w;
    nx = std::clamp(nx, 0, std::max(0, NPIXEL_X - 1 - w));
    int ny = y2 + 2;
    if (ny + h > NPIXEL_Y - 1) ny = y1 - 2 - h;
    if (ny < 0) ny = std::max(0, y2 - h);
    if (Save_Screen_Rectangle(nx, ny, nx + w, ny + h) != 0) {
        Push_RFont();
        return;
    }
    Note = Note_State{true, nx, ny, nx + w, ny + h};
    const int keep = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 245, 220));
    pxRect(nx, ny, nx + w, ny + h);
    pxFgc(Nearest_RGB_Color(120, 120, 120));
    pxLine(nx, ny, nx + w, ny);
    pxLine(nx, ny + h, nx + w, ny + h);
    pxLine(nx, ny, nx, ny + h);
    pxLine(nx + w, ny, nx + w, ny + h);
    pxFgc(Nearest_RGB_Color(160, 0, 0));
    int base = ny + 14;
    for (const std::string& line : lines) {
        pxText(nx + 5, base, line.c_str(), -1);
        base += NOTE_LINE;
    }
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(keep);
    Push_RFont();
    pxFlsh();
}

bool Wt_Edit_Note_Shown(int* x1, int* y1, int* x2, int* y2) {
    if (x1) *x1 = Note.x1;
    if (y1) *y1 = Note.y1;
    if (x2) *x2 = Note.x2;
    if (y2) *y2 = Note.y2;
    return Note.shown;
}

void Wt_Hide_Edit_Note() {
    if (!Note.shown) return;
    Restore_Screen_Rectangle(Note.x1, Note.y1, Note.x2, Note.y2);
    Note = Note_State{};
    pxFlsh();
}

bool Wt_Number_Text_Ambiguous(const std::string& text) {
    // Sign, one to three digits without a leading zero, a point, exactly
    // three digits: "1.000", "-12.500". With a comma anywhere it is not the
    // thousands form, nor with a leading zero ("0.125").
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    std::size_t b = text.find_last_not_of(' ');
    std::string t = text.substr(a, b - a + 1);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.erase(0, 1);
    const std::size_t point = t.find('.');
    if (point == std::string::npos || point < 1 || point > 3 || t.size() != point + 4) return false;
    if (t[0] == '0') return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != point && (t[i] < '0' || t[i] > '9')) return false;
    return true;
}

bool Wt_Number_Text_Thousands_Form(const std::string& text, std::string* reading) {
    // Sign, one to three digits without a leading zero, groups of a point
    // and three digits, then perhaps a comma and the fraction's digits.
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    std::size_t b = text.find_last_not_of(' ');
    const std::string t = text.substr(a, b - a + 1);
    std::size_t i = 0;
    std::string digits;
    if (t[i] == '+' || t[i] == '-') {
        if (t[i] == '-') digits += '-';
        ++i;
    }
    auto digit = [&t](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    const std::size_t lead = i;
    while (digit(i) && i - lead < 4) digits += t[i++];
    if (i == lead || i - lead > 3 || t[lead] == '0') return false;
    int groups = 0;
    while (i < t.size() && t[i] == '.') {
        if (!digit(i + 1) || !digit(i + 2) || !digit(i + 3) || digit(i + 4)) return false;
        digits += t.substr(i + 1, 3);
        i += 4;
        ++groups;
    }
    if (groups == 0) return false;
    bool comma = false;
    if (i < t.size() && t[i] == ',') {
        if (!digit(i + 1)) return false;
        comma = true;
        digits += '.';
        for (++i; digit(i); ++i) digits += t[i];
    }
    if (i != t.size()) return false;
    // One group without a comma reads as a decimal too: that one is
    // ambiguous, not this form.
    if (groups == 1 && !comma) return false;
    if (reading) *reading = digits;
    return true;
}

bool Wt_Parse_Number(const std::string& text, double* value) {
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    std::size_t b = t.find_last_not_of(' ');
    t = t.substr(a, b - a + 1);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    // "nan" and "inf" are no values a field may take.
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

void Wt_Refuse_Number_Text(const char* name, const char* text, const char* range, const char* kept) {
    const std::string field = name && *name ? name : "Eingabe";
    Init_Message();
    Set_Message_Title("Ungültige Eingabe"_cp);
    const std::string typed = text ? text : "";
    if (Wt_Number_Text_Ambiguous(typed)) {
        // "1.250": a thousand two hundred and fifty in German writing, one
        // and a quarter in the program's; the user says which. The decimal
        // reading is written as the program writes numbers, with the point
        // and without trailing zeros ("1.25", "1" for "1.000").
        std::string whole = typed, decimal = typed;
        whole.erase(whole.find('.'), 1);
        const std::size_t last = decimal.find_last_not_of(' ');
        std::size_t cut = last + 1;
        while (cut > 0 && decimal[cut - 1] == '0') --cut;
        if (cut > 0 && decimal[cut - 1] == '.') --cut;
        decimal.erase(cut, last + 1 - cut);
        auto trim = [](std::string s) {
            const std::size_t a = s.find_first_not_of(' ');
            const std::size_t b = s.find_last_not_of(' ');
            return a == std::string::npos ? s : s.substr(a, b - a + 1);
        };
        Fill_Message((field + ": \"" + trim(typed) + "\" ist mehrdeutig: " + trim(whole) + " oder " + trim(decimal) + "?")
                         .c_str());
        Fill_Message("Bitte ohne Tausenderpunkt eingeben; ein Komma gilt stets als Dezimalzeichen.");
    } else if (std::string reading; Wt_Number_Text_Thousands_Form(typed, &reading)) {
        // "1.250,5": German writing with a thousands point; the program
        // reads no thousands points, so it says what it would take.
        Fill_Message((field + ": \"" + typed + "\" ist mit Tausenderpunkt geschrieben: gemeint ist wohl " + reading +
                      "?")
                         .c_str());
        Fill_Message("Bitte ohne Tausenderpunkt eingeben; ein Komma gilt stets als Dezimalzeichen.");
    } else {
        Fill_Message((field + ": \"" + typed + "\" ist keine Zahl.").c_str());
    }
    if (range && *range) Fill_Message(range);
    if (kept && *kept) Fill_Message((std::string("Der bisherige Wert ") + kept + " bleibt erhalten.").c_str());
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    Draw_Message();
}

std::string Wt_Format_Number(const char* format, double value) {
    // Only one conversion of a double is allowed in the format.
    auto usable = [](const char* f) {
        if (!f) return false;
        int conversions = 0;
        for (const char* p = f; *p; ++p) {
            if (*p != '%') continue;
            if (p[1] == '%') {
                ++p;
                continue;
            }
            ++p;
            while (*p && std::strchr("-+ #0123456789.", *p)) ++p;
            if (*p == 'l' || *p == 'L') ++p;
            if (!*p || !std::strchr("feEgGaA", *p)) return false;
            ++conversions;
        }
        return conversions == 1;
    };
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, usable(format) ? format : "%g", value);
    return buffer;
}

void Wt_Draw_Field(int x1, int y1, int x2, int y2, const std::string& text, bool greyed) {
    int keep = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxFgc(greyed ? -1 : WHITE_CI);
    pxRect(x1, y1, x2, y2);
    int previous = Pop_RFont(FIELD_FONT);
    (void)previous;
    pxView(std::max(x1 + 1, vx1), std::max(y1 + 1, vy1), std::min(x2 - 1, vx2), std::min(y2 - 1, vy2));
    pxFgc(greyed ? -6 : BLACK_CI);
    pxText(x1 + 4, y2 - 5, text.c_str(), -1);
    pxView(vx1, vy1, vx2, vy2);
    Push_RFont();
    pxFgc(-4);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(-2);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(keep);
}

Line_Edit_End Wt_Edit_Line(int x1, int y1, int x2, int y2, std::string* text, int capacity, bool numeric,
                           int first_key, const char* unkept) {
    const std::string original = *text;
    std::string t = *text;
    if (capacity < 0) capacity = 0;
    // A text longer than the field keeps is edited as its first capacity
    // characters; the note says so at once.
    const bool cut = static_cast<int>(t.size()) > capacity;
    if (cut) t.resize(static_cast<std::size_t>(capacity));
    std::size_t caret = t.size();
    bool marked = true;
    Pop_RFont(FIELD_FONT);
    Line_Edit_End end = EDIT_ENTER;
    int pending = first_key;
    // A close asked for while the text is edited waits until it is taken.
    Wt_Defer_Close(1);
    // Each note is shown once an edit: the one on a text cut at the start,
    // the one on a character the field cannot keep at the first such key
    // (in place of the first).
    bool told_cut = false, told_full = false, told_refused = false;
    for (;;) {
        Draw_Editing(x1, y1, x2, y2, t, caret, marked);
        if (cut && !told_cut) {
            told_cut = true;
            const std::string note = Wt_Text_Too_Long_Note(static_cast<int>(original.size()), capacity);
            Wt_Show_Edit_Note(x1, y1, x2, y2, note.c_str());
        }
        int key = 0;
        if (pending > 0) {
            key = pending;
            pending = 0;
        } else if (Wt_Buffered_Key() >= 0) {
            // A key already in the buffer (the one that started the edit, or
            // one typed while the box was drawn) is the next one typed: it
            // raises no event of its own, and waiting for one would show
            // every key one key late and leave the last in the buffer.
            key = getkey();
        } else {
            RWB_Message m;
            InitRWBMessage(&m);
            int ev = GetRWBMessage(RWB_EV_KEY | RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_DOWN, &m);
            if (ev == 0 && Wt_Close_Pending()) {
                // The window is to close: the text typed is taken as by
                // Enter first, and the close asks after it.
                end = EDIT_ENTER;
                LAST_SHEET_EDIT_KEY = RWB_KEY_ENTER;
                break;
            }
            if (Wt_Frame_Closed() || ev == 0) {
                end = EDIT_CLOSED;
                LAST_SHEET_EDIT_KEY = 0;
                break;
            }
            if (ev & (RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_DOWN)) {
                int nx1, ny1, nx2, ny2;
                if (Wt_Edit_Note_Shown(&nx1, &ny1, &nx2, &ny2) && m.X >= nx1 && m.X <= nx2 && m.Y >= ny1 &&
                    m.Y <= ny2) {
                    // A press on the note takes it away; what lies under
                    // it is not pressed.
                    Wt_Hide_Edit_Note();
                    continue;
                }
                if (m.X >= x1 && m.X <= x2 && m.Y >= y1 && m.Y <= y2 && Wt_Press_Clicks() >= 2) {
                    // A double or triple click selects the whole text, as
                    // the single click that opened the field did: typing
                    // replaces it.
                    caret = t.size();
                    marked = true;
                    continue;
                }
                if (m.X >= x1 && m.X <= x2 && m.Y >= y1 && m.Y <= y2) {
                    // The caret goes to the character nearest the click.
                    std::size_t best = t.size();
                    for (std::size_t i = 0; i <= t.size(); ++i) {
                        if (x1 + 4 + Text_Width(t, i) >= m.X) {
                            best = i;
                            break;
                        }
                    }
                    caret = best;
                    marked = false;
                    continue;
                }
                Wt_Hand_Back_Press(m.X, m.Y, m.Type == RWB_EV_RIGHT_DOWN ? 2 : 1);
                end = EDIT_CLICK;
                LAST_SHEET_EDIT_KEY = 0;
                break;
            }
            key = getkey();
        }
        if (key == CTRL_A) {
            // Ctrl+A selects all: the next character replaces it.
            caret = t.size();
            marked = true;
            continue;
        }
        if ((key > 0 && key < 32 && key != RWB_KEY_BACKSPACE && key != RWB_KEY_TAB && key != RWB_KEY_ENTER &&
             key != RWB_KEY_ESC) ||
            key == RWB_KEY_F1 || key == RWB_KEY_CTRL_PGDN || key == RWB_KEY_CTRL_PGUP) {
            // A key of the sheet (Ctrl+S, F1, a tab switch) ends the edit as
            // Enter does and stays for the sheet: it acts on what was typed.
            Wt_Unget_Key(key);
            end = EDIT_ENTER;
            LAST_SHEET_EDIT_KEY = RWB_KEY_ENTER;
            break;
        }
        bool done = true;
        switch (key) {
            case RWB_KEY_ENTER: end = EDIT_ENTER; break;
            case RWB_KEY_TAB: end = EDIT_TAB; break;
            case RWB_KEY_SHIFT_TAB: end = EDIT_BACKTAB; break;
            case RWB_KEY_ESC: end = EDIT_ESC; break;
            case RWB_KEY_UP: end = EDIT_UP; break;
            case RWB_KEY_DOWN: end = EDIT_DOWN; break;
            default: done = false; break;
        }
        if (done) {
            LAST_SHEET_EDIT_KEY = key;
            break;
        }
        switch (key) {
            case RWB_KEY_BACKSPACE:
                if (marked) {
                    t.clear();
                    caret = 0;
                } else if (caret > 0) {
                    t.erase(caret - 1, 1);
                    --caret;
                }
                break;
            case RWB_KEY_DEL:
                if (marked) {
                    t.clear();
                    caret = 0;
                } else if (caret < t.size()) {
                    t.erase(caret, 1);
                }
                break;
            case RWB_KEY_LEFT:
                if (caret > 0) --caret;
                break;
            case RWB_KEY_RIGHT:
                if (caret < t.size()) ++caret;
                break;
            case RWB_KEY_HOME: caret = 0; break;
            case RWB_KEY_END: caret = t.size(); break;
            default:
                // A number field takes every character too: a text that is no
                // number is refused with a message when it is taken, rather
                // than losing keys without a word.
                (void)numeric;
                if (const char32_t refused = Wt_Refused_Char(key)) {
                    // A character the code page lacks: kept out, and said.
                    Wt_Hide_Edit_Note();
                    Wt_Show_Edit_Note(x1, y1, x2, y2, cp437::Refused_Note(std::u32string(1, refused)).c_str());
                    told_refused = true;
                    continue;
                }
                if (const int byte = Wt_Typed_Byte(key); byte > 0 && unkept && std::strchr(unkept, byte)) {
                    // A character the text's file cannot hold: kept out, and said.
                    Wt_Hide_Edit_Note();
                    Wt_Show_Edit_Note(x1, y1, x2, y2, Wt_Unkept_Char_Note(static_cast<unsigned char>(byte)).c_str());
                    told_refused = true;
                    continue;
                }
                if (const int byte = Wt_Typed_Byte(key); byte >= 0) {
                    if (marked) {
                        t.clear();
                        caret = 0;
                    }
                    if (static_cast<int>(t.size()) < capacity) {
                        t.insert(caret, 1, static_cast<char>(byte));
                        ++caret;
                    } else if (!told_full) {
                        told_full = true;
                        Wt_Hide_Edit_Note();
                        Wt_Show_Edit_Note(x1, y1, x2, y2, Wt_Text_Full_Note(capacity).c_str());
                    }
                }
                break;
        }
        marked = false;
    }
    Push_RFont();
    if (told_cut || told_full || told_refused) Wt_Hide_Edit_Note();
    *text = end == EDIT_ESC ? original : t;
    Wt_Defer_Close(-1);
    return end;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    if (!value) return 0;
    std::string text = Wt_Format_Number(format, *value);
    int previous = Pop_RFont(FIELD_FONT);
    (void)previous;
    int w = Text_Width(text, text.size());
    Push_RFont();
    int x2 = x + std::max(w, 30) + 16;
    int y2 = y + 19;
    int keep_buffer = pxBuff(0);
    Save_Screen_Rectangle(x, y, x2, y2);
    std::string edited = text;
    Line_Edit_End end = Wt_Edit_Line(x, y, x2, y2, &edited, 40, true, 0);
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxBuff(keep_buffer);
    Refused = false;
    Refused_Text.clear();
    Taken = false;
    Taken_Text.clear();
    if (end != EDIT_ESC && end != EDIT_CLOSED) {
        double v;
        if (!Wt_Number_Text_Ambiguous(edited) && Wt_Parse_Number(edited, &v)) {
            *value = v;
            Taken = edited != text;
            if (Taken) Taken_Text = edited;
        } else if (edited != text) {
            Refused = true;
            Refused_Text = edited;
        }
    }
    pxFlsh();
    return end == EDIT_TAB ? 1 : 0;
}

const char* Short_Edit_Refused_Text() { return Refused ? Refused_Text.c_str() : nullptr; }

const char* Short_Edit_Taken_Text() { return Taken ? Taken_Text.c_str() : nullptr; }

void Set_Short_Edit_Text_Scrollmode(int capacity) { Next_Text_Capacity = capacity > 0 ? capacity : 0; }

void Set_Short_Edit_Text_Unkept(const char* bytes) { Next_Text_Unkept = bytes; }

int Short_Edit_Text(int x, int y, char* buffer, int width, int flags) {
    (void)flags;
    int capacity = Next_Text_Capacity > 0 ? Next_Text_Capacity : width;
    Next_Text_Capacity = 0;
    const char* unkept = Next_Text_Unkept;
    Next_Text_Unkept = nullptr;
    if (!buffer || width < 1) return 0;
    int previous = Pop_RFont(FIELD_FONT);
    (void)previous;
    int cell = Text_Width("X", 1) + 1;
    Push_RFont();
    int x2 = x + width * cell + 10;
    int y2 = y + 19;
    int keep_buffer = pxBuff(0);
    Save_Screen_Rectangle(x, y, x2, y2);
    std::string text = buffer;
    Line_Edit_End end = Wt_Edit_Line(x, y, x2, y2, &text, capacity, false, 0, unkept);
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxBuff(keep_buffer);
    if (end != EDIT_ESC && end != EDIT_CLOSED) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    pxFlsh();
    return end == EDIT_TAB ? 1 : 0;
}
