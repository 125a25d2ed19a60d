// Message boxes, the busy message and the message printer: the message being
// formed, handed to the host's presenter or echoed to standard error.
#include "platform/message.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/host.h"

namespace {

constexpr int MAX_LINES = 200;

std::string Title;
std::vector<std::string> Lines;
int Symbol = -1;

// The message as the presenter gets it; ptrs holds the line pointers.
Message_Box Form(std::vector<const char*>* ptrs) {
    for (const std::string& l : Lines) ptrs->push_back(l.c_str());
    return Message_Box{Title.c_str(), ptrs->data(), static_cast<int>(ptrs->size()), Symbol};
}

}  // namespace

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
    const Message_Presenter* const presenter = Host().message_boxes;
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = 1;
    if (presenter)
        result = presenter->draw(&box);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

int Answer_is_Yes(int default_yes) {
    const Message_Presenter* const presenter = Host().message_boxes;
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = default_yes ? 1 : 0;
    if (presenter)
        result = presenter->ask(&box, default_yes);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

int Answer_Yes_No_Back(int default_yes) {
    const Message_Presenter* const presenter = Host().message_boxes;
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    int result = default_yes ? 1 : 0;
    if (presenter && presenter->ask_back)
        result = presenter->ask_back(&box, default_yes);
    else if (presenter)
        result = presenter->ask(&box, default_yes);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
    return result;
}

void Show_Message() {
    const Message_Presenter* const presenter = Host().message_boxes;
    std::vector<const char*> ptrs;
    Message_Box box = Form(&ptrs);
    if (presenter)
        presenter->show(&box);
    else
        Wt_Echo_Message_Box(box.title, box.lines, box.count);
    Symbol = box.symbol;
}

void Quit_Message() {
    const Message_Presenter* const presenter = Host().message_boxes;
    if (presenter) presenter->quit();
}

void PrintMessage(const char* format, ...) {
    if (!format) return;
    // The whole text, however long (a message names files by their path).
    char buffer[2048];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string formed;
    if (length >= static_cast<int>(sizeof buffer)) {
        formed.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(formed.data(), formed.size(), format, again);
        formed.resize(static_cast<std::size_t>(length));
    } else if (length > 0) {
        formed = buffer;
    }
    va_end(again);
    std::string text = cp437::To_Utf8(formed.c_str());
    if (text.empty() || text.back() != '\n') text += '\n';
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}
