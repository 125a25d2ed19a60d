// The message boxes on the screen: the box with OK or the buttons "Ja" and
// "Nein", the busy message, and the headless echo with the scripted answer.
#include "platform/msgbox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rwbproc.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"

namespace {

constexpr int LINE_STEP = 16;

std::string Title;
std::vector<std::string> Lines;
int Symbol = -1;

// A box shown alone in a window of its own size, and its result.
bool Alone_Wanted = false;
bool Alone_Box = false;
int Alone_Result = 1;

// Start-up notices: boxes drawn while no presenter runs, kept until the
// screen is up.
struct Held_Box {
    std::string title;  // of a notice: its argument
    std::vector<std::string> lines;
    int symbol;
    void (*show)(const char* argument);  // a notice of the caller's own; nullptr: a box
    bool operator==(const Held_Box&) const = default;
};
bool Holding = false;
std::vector<Held_Box> Held;
constexpr std::size_t MAX_HELD = 50;

// The busy message on the screen.
bool Shown = false;
int Shown_X1 = 0, Shown_Y1 = 0, Shown_X2 = 0, Shown_Y2 = 0;

// A box is drawn and waits only for a user who sees it; else it is said on
// the console.
bool User_On_Screen() { return Presenter_States(WT_USER_ANSWERS_ON_SCREEN); }

// The answer of a question nobody answers on screen: the script's, when
// the presenter takes answers from one (1 yes, 0 no, 2 back), else -1.
int Unseen_Answer() { return Presenter_States(WT_ANSWERS_FROM_SCRIPT) ? Wt_Pop_Scripted_Answer() : -1; }

// Takes the message to be shown (a copy: a message formed while the box is
// up does not change it).
void Take(const Message_Box* box) {
    Title = box->title ? box->title : "";
    Lines.clear();
    for (int i = 0; box->lines && i < box->count; ++i) Lines.emplace_back(box->lines[i] ? box->lines[i] : "");
    Symbol = box->symbol;
}

int Text_Width(const std::string& t) {
    if (t.empty()) return 0;
    int x1, y1, x2, y2;
    pxQTxX(t.c_str(), -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

void Draw_Symbol_At(int symbol, int x, int y) {
    if (symbol < 0) return;
    int keep = pxQFgc();
    int cx = x + 16, cy = y + 16;
    auto disc = [&](int colour) {
        pxFgc(colour);
        for (int dy = -15; dy <= 15; ++dy) {
            int half = 0;
            while ((half + 1) * (half + 1) + dy * dy <= 225) ++half;
            pxLine(cx - half, cy + dy, cx + half, cy + dy);
        }
    };
    const char* sign = "?";
    switch (symbol) {
        case MESSAGE_SYMBOL_INFO: disc(Nearest_RGB_Color(0, 90, 200)); sign = "i"; break;
        case MESSAGE_SYMBOL_WARNING: {
            pxFgc(Nearest_RGB_Color(240, 200, 0));
            int xs[3] = {cx, cx - 16, cx + 16}, ys[3] = {cy - 15, cy + 14, cy + 14};
            pxFill(3, xs, ys);
            sign = "!";
            break;
        }
        case MESSAGE_SYMBOL_ATTENTION: disc(Nearest_RGB_Color(240, 160, 0)); sign = "!"; break;
        case MESSAGE_SYMBOL_ERROR: disc(Nearest_RGB_Color(200, 0, 0)); sign = "x"; break;
        default: disc(Nearest_RGB_Color(0, 90, 200)); sign = "?"; break;
    }
    Pop_RFont(FONT_TITLE);
    pxFgc(symbol == MESSAGE_SYMBOL_WARNING ? BLACK_CI : WHITE_CI);
    pxBTxt(cx - 15, cy - 13, cx + 15, cy + 17, sign, 1, 210);
    Push_RFont();
    pxFgc(keep);
}

// Room of a box alone: its window is made for it, on a display that may
// be smaller than the program's layout (the box that says so is one).
constexpr int ALONE_ROOM_X = 800;
constexpr int ALONE_ROOM_Y = 600;

// The words of a line on lines no wider than width pixels in the current
// font, broken where a blank stands; a word wider than that alone is broken
// where it reaches the width. A line that fits stays as it is.
void Wrap_Line(const std::string& line, int width, std::vector<std::string>* out) {
    if (Text_Width(line) <= width) {
        out->push_back(line);
        return;
    }
    std::string current;
    std::size_t start = 0;
    // The blanks a line begins with stay its indent.
    while (start < line.size() && line[start] == ' ') ++start;
    current = line.substr(0, start);
    const auto put_word = [&](std::string word) {
        const std::string longer = current.empty() || current.back() == ' ' ? current + word : current + " " + word;
        if (Text_Width(longer) <= width) {
            current = longer;
            return;
        }
        if (!current.empty() && current.find_first_not_of(' ') != std::string::npos) {
            out->push_back(current);
            current.clear();
        }
        // A word wider than a line: as many characters as fit on each.
        while (Text_Width(current + word) > width && word.size() > 1) {
            std::size_t n = 1;
            while (n < word.size() && Text_Width(current + word.substr(0, n + 1)) <= width) ++n;
            out->push_back(current + word.substr(0, n));
            current.clear();
            word.erase(0, n);
        }
        current += word;
    };
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        if (end > start) put_word(line.substr(start, end - start));
        start = end + 1;
    }
    if (!current.empty()) out->push_back(current);
}

}  // namespace

Wt_Message_Layout Wt_Lay_Out_Message(const char* title, const std::vector<std::string>& lines, int symbol,
                                     bool buttons, int room_x, int room_y) {
    Wt_Message_Layout layout;
    layout.line_step = LINE_STEP;
    layout.text_x = symbol >= 0 ? 60 : 20;
    layout.first_baseline = 48;
    // The box is the text's width and 80 pixels, never less than 260 and
    // never wider than the room: the lines wrap inside it.
    const int box_max = std::max(260, room_x);
    layout.text_width = box_max - 80;
    Pop_RFont(FONT_STANDARD);
    for (const std::string& l : lines) Wrap_Line(l, layout.text_width, &layout.lines);
    // Below the lines the buttons (50 pixels) or a margin (16); more lines
    // than the room holds end in a line that says so.
    const int below = buttons ? 50 : 16;
    const int room_lines = std::max(1, (std::max(100, room_y) - 40 - below) / LINE_STEP);
    if (static_cast<int>(layout.lines.size()) > room_lines) {
        const int left = static_cast<int>(layout.lines.size()) - (room_lines - 1);
        layout.lines.resize(static_cast<std::size_t>(room_lines - 1));
        layout.lines.push_back("... (" + std::to_string(left) + " weitere Zeilen auf der Konsole)");
        layout.cut = true;
    }
    int widest = 0;
    for (const std::string& l : layout.lines) widest = std::max(widest, Text_Width(l));
    Push_RFont();
    Pop_RFont(FONT_TITLE);
    widest = std::max(widest, Text_Width(title ? title : "") - 30);
    Push_RFont();
    const int n = static_cast<int>(layout.lines.size());
    layout.width = std::clamp(widest + 80, 260, box_max);
    layout.height = std::clamp(40 + std::max(n * LINE_STEP, 36) + below, 100, std::max(100, room_y));
    return layout;
}

namespace {

// Lays out the message taken for a box on the screen (or alone), buttons
// below when asked; the lines become the lines as wrapped. A message cut
// for the room goes whole to standard error as well.
void Box_Size(int* w, int* h, bool buttons) {
    const int room_x = Alone_Wanted ? ALONE_ROOM_X : NPIXEL_X - 20;
    const int room_y = Alone_Wanted ? ALONE_ROOM_Y : NPIXEL_Y - 20;
    const Wt_Message_Layout layout = Wt_Lay_Out_Message(Title.c_str(), Lines, Symbol, buttons, room_x, room_y);
    if (layout.cut) {
        std::vector<const char*> whole;
        for (const std::string& l : Lines) whole.push_back(l.c_str());
        Wt_Echo_Message_Box(Title.c_str(), whole.data(), static_cast<int>(whole.size()));
    }
    Lines = layout.lines;
    *w = layout.width;
    *h = layout.height;
}

void Draw_Lines(int x1, int y1, int x2, int y2) {
    Draw_Symbol_At(Symbol, x1 + 14, y1 + 36);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(x1, vx1), std::max(y1, vy1), std::min(x2, vx2), std::min(y2, vy2));
    for (std::size_t i = 0; i < Lines.size(); ++i)
        Draw_Funny_Text_to_PS(x1 + (Symbol >= 0 ? 60 : 20), y1 + 48 + static_cast<int>(i) * LINE_STEP,
                              Lines[i].c_str(), FONT_STANDARD, 0);
    pxView(vx1, vy1, vx2, vy2);
}

// Code of the close box and Esc of a question that may go back.
constexpr int BOX_BACK = 2;

// Runs the box as a sheet with the buttons; returns the code of the button
// (BOX_BACK for the close box or Esc of a question with back).
int Run_Box(bool question, int default_yes, bool back = false) {
    int w, h;
    Box_Size(&w, &h, true);
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    if (Alone_Box) {
        // Its window is the box.
        x1 = y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
    } else {
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    int keep_buffer = pxBuff(-1);
    // A box alone whose window the window manager frames with the title:
    // that is its one title bar (and its close box); the box is bare and
    // its window has no room for a second one.
    int top = y1;
    if (Alone_Box && Wt_Frame_Shows_Title()) {
        Set_NoFrameFlag_to_Next_PropSheet();
        top = y1 - SHEET_TITLE_HEIGHT;
    }
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, Title.c_str(), 3, 1);
    Draw_Lines(x1, top, x2, y2 - 44);
    int mid = (x1 + x2) / 2;
    int focus = 0;
    if (question) {
        int yes = Add_Single_Button_to_PS(mid - 90, y2 - 38, 1, 1, "Ja", nullptr, 0);
        int no = Add_Single_Button_to_PS(mid + 20, y2 - 38, 1, 0, "Nein", nullptr, 0);
        Set_Windows_OK_Button(default_yes ? 1 : 0);
        Set_Windows_Break_Button(back ? BOX_BACK : 0);
        focus = default_yes ? yes : no;
    } else {
        focus = Add_Single_Button_to_PS(mid - 18, y2 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_OK_Button(1);
        Set_Windows_Break_Button(1);
    }
    // The default answer has the keyboard focus; the pointer stays where the
    // user put it.
    Set_Focus_to_Item_of_PS(focus);
    Activate_Prop_Sheet();
    pxBuff(keep_buffer);
    int code;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 0 || code == 1 || (back && code == BOX_BACK)) break;
        if (Wt_Frame_Closed()) {
            code = question ? (default_yes ? 1 : 0) : 1;
            break;
        }
    }
    Undefine_Prop_Sheet();
    return code;
}

// The box alone: graphics mode for it with a screen of its size; a
// question when asked (its answer the result), else a box with OK (1).
int Draw_Alone(Message_Box* box, bool question = false, int default_yes = 1) {
    if (box->symbol < 0) box->symbol = question ? MESSAGE_SYMBOL_QUESTION : MESSAGE_SYMBOL_INFO;
    Take(box);
    int w, h;
    Box_Size(&w, &h, true);
    Wt_Request_Screen_Size(w, h, SHEET_TITLE_HEIGHT);
    Alone_Result = Init_Grafik_Mode();
    const auto echoed = [&] {
        Wt_Echo_Message_Box(box->title, box->lines, box->count);
        if (!question) return 1;
        const int answer = Unseen_Answer();
        return answer == 0 || answer == 2 ? 0 : answer == 1 ? 1 : (default_yes ? 1 : 0);
    };
    if (Alone_Result != 0) return echoed();
    Alone_Result = 1;
    if (!User_On_Screen()) {
        const int answer = echoed();
        Exit_Grafik_Mode();
        return answer;
    }
    RWBSetFrameTitle(Title.c_str());
    Init_RFont();
    Init_Prop_Sheets();
    Alone_Box = true;
    const int code = Run_Box(question, default_yes ? 1 : 0);
    Alone_Box = false;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return question ? (code == 1 ? 1 : 0) : 1;
}

void Hold(Held_Box held) {
    // The same notice twice (an annex put in force twice while the project
    // is read) is one notice.
    for (const Held_Box& h : Held)
        if (h == held) return;
    if (Held.size() < MAX_HELD) Held.push_back(std::move(held));
}

void Hold(const Message_Box* box) {
    Held_Box held{box->title ? box->title : "", {}, box->symbol, nullptr};
    for (int i = 0; box->lines && i < box->count; ++i) held.lines.emplace_back(box->lines[i] ? box->lines[i] : "");
    Hold(std::move(held));
}

int Draw(Message_Box* box) {
    if (!Presenter_States(WT_SCREEN_IS_UP)) {
        if (Alone_Wanted) {
            Draw_Alone(box);
            return 1;
        }
        if (Holding) {
            Hold(box);
            return 1;
        }
    }
    if (!User_On_Screen()) {
        Wt_Echo_Message_Box(box->title, box->lines, box->count);
        return 1;
    }
    if (box->symbol < 0) box->symbol = MESSAGE_SYMBOL_INFO;
    Take(box);
    Run_Box(false, 1);
    return 1;
}

int Ask(Message_Box* box, int default_yes) {
    int fallback = default_yes ? 1 : 0;
    if (!Presenter_States(WT_SCREEN_IS_UP) && Alone_Wanted) return Draw_Alone(box, true, default_yes);
    if (!User_On_Screen()) {
        Wt_Echo_Message_Box(box->title, box->lines, box->count);
        int answer = Unseen_Answer();
        // The close box of a plain question says no.
        if (answer == 2) return 0;
        return answer < 0 ? fallback : answer;
    }
    if (box->symbol < 0) box->symbol = MESSAGE_SYMBOL_QUESTION;
    Take(box);
    return Run_Box(true, fallback) == 1 ? 1 : 0;
}

int Ask_Back(Message_Box* box, int default_yes) {
    int fallback = default_yes ? 1 : 0;
    if (!User_On_Screen()) {
        Wt_Echo_Message_Box(box->title, box->lines, box->count);
        int answer = Unseen_Answer();
        if (answer == 2) return -1;
        return answer < 0 ? fallback : answer;
    }
    if (box->symbol < 0) box->symbol = MESSAGE_SYMBOL_QUESTION;
    Take(box);
    const int code = Run_Box(true, fallback, true);
    return code == BOX_BACK ? -1 : (code == 1 ? 1 : 0);
}

void Quit() {
    if (!Shown) return;
    Shown = false;
    Restore_Screen_Rectangle(Shown_X1, Shown_Y1, Shown_X2, Shown_Y2);
    pxFlsh();
}

void Show(Message_Box* box) {
    if (!User_On_Screen()) {
        Wt_Echo_Message_Box(box->title, box->lines, box->count);
        return;
    }
    if (Shown) Quit();
    Take(box);
    int w, h;
    Box_Size(&w, &h, false);
    int x1 = NPIXEL_X / 2 - w / 2, y1 = NPIXEL_Y / 2 - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (Save_Screen_Rectangle(x1, y1, x2, y2) != 0) return;
    Shown = true;
    Shown_X1 = x1;
    Shown_Y1 = y1;
    Shown_X2 = x2;
    Shown_Y2 = y2;
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(x1, y1, x2, y2);
    Draw_Edge(x1, y1, x2, y2, true, 2);
    if (!Title.empty()) {
        Pop_RFont(FONT_TITLE);
        pxFgc(-9);
        pxText(x1 + 10, y1 + 20, Title.c_str(), -1);
        Push_RFont();
    }
    pxFgc(-9);
    Pop_RFont(FONT_STANDARD);
    for (std::size_t i = 0; i < Lines.size(); ++i)
        pxText(x1 + (Symbol >= 0 ? 60 : 20), y1 + 48 + static_cast<int>(i) * LINE_STEP, Lines[i].c_str(), -1);
    Push_RFont();
    Draw_Symbol_At(Symbol, x1 + 14, y1 + 36);
    pxFgc(keep);
    pxFlsh();
}

constexpr Message_Presenter BOXES = {Draw, Ask, Show, Quit, Ask_Back};

}  // namespace

const Message_Presenter* Wt_Message_Boxes() { return &BOXES; }

int Wt_Draw_Message_Alone() {
    Alone_Wanted = true;
    Alone_Result = 1;
    Draw_Message();
    Alone_Wanted = false;
    return Alone_Result;
}

void Wt_Hold_Message_Boxes() { Holding = true; }

bool Wt_Hold_Notice(void (*show)(const char* argument), const char* argument) {
    if (!Holding || !show || Presenter_States(WT_SCREEN_IS_UP)) return false;
    Hold(Held_Box{argument ? argument : "", {}, -1, show});
    return true;
}

int Wt_Answer_Alone(int default_yes) {
    Alone_Wanted = true;
    Alone_Result = 1;
    const int answer = Answer_is_Yes(default_yes);
    Alone_Wanted = false;
    return answer;
}

int Wt_Show_Held_Message_Boxes() {
    Holding = false;
    const std::vector<Held_Box> boxes = std::move(Held);
    Held.clear();
    for (const Held_Box& box : boxes) {
        if (box.show) {
            box.show(box.title.c_str());
            continue;
        }
        Init_Message();
        Set_Message_Title(box.title.c_str());
        for (const std::string& line : box.lines) Fill_Message(line.c_str());
        if (box.symbol >= 0) Set_Message_Symbol(box.symbol, 0, 0, 0);
        Draw_Message();
    }
    return static_cast<int>(boxes.size());
}
