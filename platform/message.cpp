// Message boxes, the busy message and the message printer: the message being
// formed, handed to the installed presenter or echoed to standard error.
#include "platform/message.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int MAX_LINES = 200;

std::string Title;
std::vector<std::string> Lines;
int Symbol = -1;

const Message_Presenter* Presenter = nullptr;

// The message as the presenter gets it; ptrs holds the line pointers.
Message_Box Form(std::vector<const char*>* ptrs) {
    for (const std::string& l : Lines) ptrs->push_back(l.c_str());
    return Message_Box{Title.c_str(), ptrs->data(), static_cast<int>(ptrs->size()), Symbol};
}

}  // namespace

void Set_Message_Presenter(const Message_Presenter* presenter) { Presenter = presenter; }

void Wt_Echo_Message_Box(const char* title, const char* const* lines, int count) {
    std::string out = "== " + cp437::To_Utf8(title ? title : "") + " ==\n";
    for (int i = 0; lines && i < count; ++i) out += cp437::To_Utf8(lines[i] ? lines[i] : "") + "\n";
    std::fputs(out.c_str(), stderr);
    std::fflush(stderr);
}

void Init_Message() {
    Title.clear();
    Lines.clear();
    Symbol = -1;
}

void Set_Message_Title(const char* title) { Title = title ? title : ""; }

void Fill_Message(const char* line) {
    if (static_cast<int>(Lines.size()) >= MAX_LINES) return;
    Lines.emplace_back(line ? line : "");
}

void Set_Message_Symbol(int symbol, int a, int b, int c) {
    (void)a;
    (void)b;
    (void)c;
    Symbol = symbol;
}

int Draw_Message() {
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = 1;
    if (Presenter)
        result = Presenter->draw(&box);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

int Answer_is_Yes(int default_yes) {
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = default_yes ? 1 : 0;
    if (Presenter)
        result = Presenter->ask(&box, default_yes);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

int Answer_Yes_No_Back(int default_yes) {
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = default_yes ? 1 : 0;
    if (Presenter && Presenter->ask_back)
        result = Presenter->ask_back(&box, default_yes);
    else if (Presenter)
        result = Presenter->ask(&box, default_yes);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

void Show_Message() {
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    if (Presenter)
        Presenter->show(&box);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
}

void Quit_Message() {
    if (Presenter) Presenter->quit();
}

void PrintMessage(const char* format, ...) {
    if (!format) return;
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text = cp437::To_Utf8(buffer);
    if (text.empty() || text.back() != '\n') text += '\n';
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}
