// The message log: output switch, output mode and console fallback, the
// routing of a formatted text by the mode, the error, warning and hint
// formatters, the markup lines of the hint page, and the store of the hint
// channels that mode 2 appends to.
#include "forms/msglog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "support/urto.h"

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr int kBoxStartX = 15;
constexpr int kBoxStartY = 20;

int Output_Enabled = 1;
int Output_Mode = MSG_MODE_PRINT;
int Console_Fallback = 0;
int Box_X = kBoxStartX;
int Box_Y = kBoxStartY;

Msg_Channel Channels[MSG_CHANNEL_COUNT] = {
    {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr},
    {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr},
    {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr}, {1, -1, {}, 0, 0, nullptr},
    {1, -1, {}, 0, 0, nullptr}};
int Current_Channel = 0;

// Formatted text of at most MSG_TEXT_MAX characters; an encoding failure
// gives the empty text.
struct Text_Buffer {
    char text[MSG_TEXT_MAX + 1];
};

void Format(Text_Buffer& b, const char* format, va_list args) {
    b.text[0] = '\0';
    if (!format) return;
    if (std::vsnprintf(b.text, sizeof b.text, format, args) < 0) b.text[0] = '\0';
}

// The text after its leading style codes (a caret and one character each).
const char* Skip_Style_Codes(const char* text) {
    while (text[0] == '^') {
        if (!text[1]) return text + 1;
        text += 2;
    }
    return text;
}

void To_Console(const char* text) {
    std::string line = cp437::To_Utf8(text);
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

void To_Channel(const char* text) {
    Msg_Channel& ch = Channels[Current_Channel];
    if (ch.free) return;
    std::size_t length = std::strlen(text);
    // A stored line is the text cut to MSG_CHANNEL_LINE_MAX characters, so a
    // longer text is compared over that much.
    std::size_t compared = length < MSG_CHANNEL_LINE_MAX ? length : MSG_CHANNEL_LINE_MAX;
    if (length > 2) {
        for (int i = 0; i < ch.line_count; ++i) {
            if (std::strncmp(ch.lines + static_cast<std::size_t>(i) * MSG_CHANNEL_LINE_SIZE, text,
                             compared) == 0)
                return;
        }
    }
    if (ch.line_count >= ch.capacity) {
        int capacity = ch.capacity + MSG_CHANNEL_GROWTH;
        ch.lines = static_cast<char*>(
            Alloc_Or_Exit(ch.lines, static_cast<std::size_t>(capacity) * MSG_CHANNEL_LINE_SIZE, 0));
        ch.capacity = capacity;
    }
    char* slot = ch.lines + static_cast<std::size_t>(ch.line_count) * MSG_CHANNEL_LINE_SIZE;
    std::size_t n = length < MSG_CHANNEL_LINE_MAX ? length : MSG_CHANNEL_LINE_MAX;
    std::memcpy(slot, text, n);
    slot[n] = '\n';
    slot[n + 1] = '\0';
    ++ch.line_count;
}

void To_Box(char* text) {
    std::size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n') text[length - 1] = '\0';
    int font = WIDGET_FONT_STANDARD;
    int step = 16;
    const char* p = text;
    while (p[0] == '^') {
        char c = p[1];
        if (!c) {
            ++p;
            break;
        }
        if (c == 'b') font |= WIDGET_FONT_BOLD;
        else if (c == 'p') font ^= 0x1000;
        else if (c == '2') step = 8;
        p += 2;
    }
    Widget_Set_Font(font);
    Msg_Draw_Markup_Line(Box_X, Box_Y, p);
    Box_Y += step;
}

// Modes 0, 4 and the values outside 0..4: the ones the console fallback
// turns into mode 1.
bool Print_Like(int mode) {
    return mode != MSG_MODE_CONSOLE && mode != MSG_MODE_CHANNEL && mode != MSG_MODE_NONE;
}

// Sends a formatted text where the output mode says.
void Log_Text(char* text) {
    if (Console_Fallback && Print_Like(Output_Mode)) Output_Mode = MSG_MODE_CONSOLE;
    switch (Output_Mode) {
        case MSG_MODE_CONSOLE:
            To_Console(Skip_Style_Codes(text));
            break;
        case MSG_MODE_CHANNEL:
            To_Channel(text);
            break;
        case MSG_MODE_NONE:
            break;
        case MSG_MODE_BOX:
            To_Box(text);
            break;
        default:
            PrintMessage("%s", Skip_Style_Codes(text));
            break;
    }
}

// Logs a text in the given mode, then the previous mode is current again.
void Log_Text_In_Mode(int mode, char* text) {
    int previous = Output_Mode;
    Msg_Set_Output_Mode(mode);
    Log_Text(text);
    Msg_Set_Output_Mode(previous);
}

// The formatters: the caller's text in its prefix form, logged in the
// current mode (mode below 0) or in the given one.
int Log_Prefixed(int mode, const char* word, char end, const char* format, va_list args) {
    if (!Output_Enabled) return 0;
    Text_Buffer own;
    Format(own, format, args);
    Text_Buffer composed;
    // A text longer than the log takes is cut at its end.
    if (std::snprintf(composed.text, sizeof composed.text, "^b%s: %s%c", word, own.text, end) < 0) return 0;
    if (mode < 0) Log_Text(composed.text);
    else Log_Text_In_Mode(mode, composed.text);
    return 1;
}

}  // namespace

// ---- Logging ---------------------------------------------------------------

int Msg_Log(const char* format, ...) {
    if (!Output_Enabled || !format || !format[0]) return 0;
    Text_Buffer b;
    va_list args;
    va_start(args, format);
    Format(b, format, args);
    va_end(args);
    Log_Text(b.text);
    return 1;
}

int Msg_Log_In_Mode(int mode, const char* format, ...) {
    if (!Output_Enabled || !format || !format[0]) return 0;
    Text_Buffer b;
    va_list args;
    va_start(args, format);
    Format(b, format, args);
    va_end(args);
    Log_Text_In_Mode(mode, b.text);
    return 1;
}

int Msg_Log_To_Channel(const char* format, ...) {
    if (!Output_Enabled || !format || !format[0]) return 0;
    Text_Buffer b;
    va_list args;
    va_start(args, format);
    Format(b, format, args);
    va_end(args);
    Log_Text_In_Mode(MSG_MODE_CHANNEL, b.text);
    return 1;
}

int Msg_Error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Log_Prefixed(-1, "FEHLER", '!', format, args);
    va_end(args);
    return r;
}

int Msg_Warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Log_Prefixed(-1, "WARNUNG", '!', format, args);
    va_end(args);
    return r;
}

int Msg_Hint(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Log_Prefixed(-1, "HINWEIS", '.', format, args);
    va_end(args);
    return r;
}

void Msg_Error_In_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log_Prefixed(mode, "FEHLER", '!', format, args);
    va_end(args);
}

void Msg_Warning_In_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log_Prefixed(mode, "WARNUNG", '!', format, args);
    va_end(args);
}

int Msg_Hint_In_Mode(int mode, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Log_Prefixed(mode, "HINWEIS", '.', format, args);
    va_end(args);
    return r;
}

// ---- Switches ----------------------------------------------------------------

void Msg_Set_Output_Mode(int mode) {
    Output_Mode = mode;
    if (mode == MSG_MODE_BOX) {
        Box_X = kBoxStartX;
        Box_Y = kBoxStartY;
    }
}

int Msg_Get_Output_Mode() { return Output_Mode; }
void Msg_Output_Off() { Output_Enabled = 0; }
void Msg_Output_On() { Output_Enabled = 1; }
int Msg_Output_Is_On() { return Output_Enabled; }
void Msg_Set_Console_Fallback(int flag) { Console_Fallback = flag; }

void Msg_Set_Box_Position(int x, int y) {
    Box_X = x;
    Box_Y = y;
}

void Msg_Get_Box_Position(int* x, int* y) {
    if (x) *x = Box_X;
    if (y) *y = Box_Y;
}

void Msg_Draw_Markup_Line(int x, int y, const char* text) {
    if (!text) return;
    int enabled = 1;
    const char* p = text;
    for (;;) {
        const char* open = std::strchr(p, static_cast<char>(kMarkup));
        if (!open) {
            if (*p) Widget_Add_Text(x, y, p, &enabled);
            return;
        }
        if (open > p) x += Widget_Add_Text(x, y, std::string(p, open).c_str(), &enabled);
        const char* code = open + 1;
        if (!*code) return;
        const char* run = code + 1;
        const char* close = std::strchr(run, static_cast<char>(kMarkup));
        const char* end = close ? close : run + std::strlen(run);
        if (*code == 'C' || *code == 'c') {
            int previous = Widget_Get_Color();
            if (run < end && *run >= '0' && *run <= '9') {
                int colour = 0;
                for (const char* d = run; d < end && *d >= '0' && *d <= '9' && colour < 100000; ++d)
                    colour = colour * 10 + (*d - '0');
                Widget_Set_Color(colour);
            }
            const char* blank = static_cast<const char*>(std::memchr(run, ' ', end - run));
            if (blank && blank + 1 < end)
                x += Widget_Add_Text(x, y, std::string(blank + 1, end).c_str(), &enabled);
            Widget_Set_Color(previous);
        } else if (*code == 'B' || *code == 'b') {
            if (run < end) x += Widget_Add_Shaded_Text(x, y, std::string(run, end).c_str(), &enabled);
        }
        if (!close || !close[1] || !close[2]) return;
        p = close + 2;
    }
}

// ---- Hint channels -------------------------------------------------------------

Msg_Channel* Msg_Get_Channel(int channel) {
    if (channel < 0 || channel >= MSG_CHANNEL_COUNT) return nullptr;
    return &Channels[channel];
}

int Msg_Get_Current_Channel() { return Current_Channel; }

int Msg_Open_Channel() {
    for (int i = 0; i < MSG_CHANNEL_COUNT; ++i) {
        Msg_Channel& ch = Channels[i];
        if (!ch.free) continue;
        ch.free = 0;
        ch.line_count = 0;
        ch.capacity = 0;
        ch.symbol = -1;
        Alloc_Free(&ch.lines);
        Current_Channel = i;
        return i;
    }
    return -1;
}

int Msg_Select_Channel(int channel) {
    if (channel < 0 || channel >= MSG_CHANNEL_COUNT) return 2;
    if (Channels[channel].free) return 1;
    Current_Channel = channel;
    return 0;
}

void Msg_Close_Channel(int channel) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    if (!ch || ch->free) return;
    ch->title[0] = '\0';
    Alloc_Free(&ch->lines);
    ch->line_count = 0;
    ch->capacity = 0;
    ch->free = 1;
}

void Msg_Reset_Channels() {
    for (int c = 0; c < MSG_CHANNEL_COUNT; ++c) Msg_Close_Channel(c);
    Current_Channel = 0;
}

int Msg_Get_Channel_Line_Count(int channel) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    if (!ch || ch->free) return 0;
    return ch->line_count;
}

int Msg_Get_Line_Count() { return Msg_Get_Channel_Line_Count(Current_Channel); }

const char* Msg_Get_Channel_Line(int channel, int i) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    if (!ch || ch->free || i < 0 || i >= ch->line_count) return nullptr;
    return ch->lines + static_cast<std::size_t>(i) * MSG_CHANNEL_LINE_SIZE;
}
