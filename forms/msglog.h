// The message log of the libraries: one printf-style function whose
// process-wide output mode decides where a text goes (the window library's
// print function, the console, the current hint channel, nowhere, or the
// next line of the hint page being drawn), the formatters of errors,
// warnings and hints, and the store of the ten hint channels that output
// mode 2 fills.
#pragma once

#if defined(__GNUC__)
#define MSG_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define MSG_PRINTF(f, a)
#endif

// Output modes.
enum {
    MSG_MODE_PRINT = 0,    // the window library's print function
    MSG_MODE_CONSOLE = 1,  // standard output
    MSG_MODE_CHANNEL = 2,  // the current hint channel
    MSG_MODE_NONE = 3,     // dropped
    MSG_MODE_BOX = 4,      // next line of the hint page being drawn
};

// Longest formatted message; longer output is cut.
constexpr int MSG_TEXT_MAX = 500;

// ---- Logging ---------------------------------------------------------------
// Every function formats at most 500 characters; what it hands on after
// formatting is passed as text, so a percent sign in a message is shown as
// it is. The result is 0 when nothing was logged (output off, empty format),
// otherwise 1.
int Msg_Log(const char* format, ...) MSG_PRINTF(1, 2);
// Logs in the given mode, then the previous mode is current again.
int Msg_Log_In_Mode(int mode, const char* format, ...) MSG_PRINTF(2, 3);
// Logs into the current hint channel (mode 2), then restores the mode.
int Msg_Log_To_Channel(const char* format, ...) MSG_PRINTF(1, 2);

// "^bFEHLER: %s!", "^bWARNUNG: %s!" and "^bHINWEIS: %s." with the formatted
// text; the _In_Mode forms log in the given mode (a negative mode: the
// current one).
int Msg_Error(const char* format, ...) MSG_PRINTF(1, 2);
int Msg_Warning(const char* format, ...) MSG_PRINTF(1, 2);
int Msg_Hint(const char* format, ...) MSG_PRINTF(1, 2);
void Msg_Error_In_Mode(int mode, const char* format, ...) MSG_PRINTF(2, 3);
void Msg_Warning_In_Mode(int mode, const char* format, ...) MSG_PRINTF(2, 3);
int Msg_Hint_In_Mode(int mode, const char* format, ...) MSG_PRINTF(2, 3);

// ---- Switches ----------------------------------------------------------------
// Sets the output mode (any value outside 0..4 behaves as 0); setting mode 4
// puts the next box line at x 15, y 20.
void Msg_Set_Output_Mode(int mode);
int Msg_Get_Output_Mode();
// Output switch: while off every function here returns at once.
void Msg_Output_Off();
void Msg_Output_On();
int Msg_Output_Is_On();
// When set, a message logged in mode 0 or 4 switches the mode to 1 for good
// and goes to the console.
void Msg_Set_Console_Fallback(int flag);

// Pixel position of the next line of mode 4, relative to the area the
// widget calls draw into.
void Msg_Set_Box_Position(int x, int y);
void Msg_Get_Box_Position(int* x, int* y);

// Draws one line with inline markup (0xCE and a code letter: C a colour
// index, a blank and a text; B a shaded text; any other code: not drawn;
// the character after the closing 0xCE is skipped) at x, y into the current
// widget area.
void Msg_Draw_Markup_Line(int x, int y, const char* text);

// ---- Hint channels -------------------------------------------------------------
constexpr int MSG_CHANNEL_COUNT = 10;
constexpr int MSG_CHANNEL_LINE_SIZE = 500;  // bytes per stored line
constexpr int MSG_CHANNEL_LINE_MAX = 498;   // characters of text per line
constexpr int MSG_CHANNEL_GROWTH = 10;      // lines added when full

struct Msg_Channel {
    int free;          // 1 free, 0 used
    int symbol;        // message symbol, -1 none
    char title[200];
    int line_count;
    int capacity;      // in lines
    char* lines;       // capacity slots of 500 bytes: text, newline, NUL
};

// The channel record, or null outside 0..9.
Msg_Channel* Msg_Get_Channel(int channel);
// Channel that mode 2 fills (initially 0).
int Msg_Get_Current_Channel();
// The lowest free channel becomes used (no lines, symbol -1) and current;
// its number, or -1 when all ten are used.
int Msg_Open_Channel();
// 0 and the channel becomes current; 1 when it is free; 2 outside 0..9.
int Msg_Select_Channel(int channel);
// A used channel loses its title and lines and becomes free.
void Msg_Close_Channel(int channel);
// Every channel closed and channel 0 current, as at the program's start.
void Msg_Reset_Channels();
// Line count of the channel; 0 when free or outside 0..9.
int Msg_Get_Channel_Line_Count(int channel);
// Line count of the current channel.
int Msg_Get_Line_Count();
// Stored line i of the channel (with its newline), or null.
const char* Msg_Get_Channel_Line(int channel, int i);
