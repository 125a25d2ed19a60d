// Message boxes of the window library: a title, lines of text and a symbol,
// acknowledged with OK or answered yes or no; the busy message that stays
// while the program works; and the message printer.
//
// Without a window (headless runs, and before graphics mode starts) every
// box is echoed to standard error as its title and lines, and a question
// takes the event script's next answer (the default answer when the script
// has none).
#pragma once

// Symbols of Set_Message_Symbol.
inline constexpr int MESSAGE_SYMBOL_QUESTION = 0;
inline constexpr int MESSAGE_SYMBOL_INFO = 1;
inline constexpr int MESSAGE_SYMBOL_WARNING = 2;
inline constexpr int MESSAGE_SYMBOL_ATTENTION = 3;
inline constexpr int MESSAGE_SYMBOL_ERROR = 4;

// Starts a new message: no title, no lines, no symbol.
void Init_Message();
// Title of the box (CP437).
void Set_Message_Title(const char* title);
// Appends a line (CP437; NULL counts as an empty line). At most 200 lines
// are kept.
void Fill_Message(const char* line);
// The symbol shown left of the lines (the further arguments are accepted).
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the message with an OK button and returns 1 once it is acknowledged.
int Draw_Message();
// Shows the message as a question with the buttons "Ja" and "Nein"; the
// default answer (1 yes, 0 no) is taken by Enter. Returns 1 yes, 0 no.
int Answer_is_Yes(int default_yes);
// Shows the message without waiting; it stays until Quit_Message.
void Show_Message();
// Removes the message shown by Show_Message (the screen under it returns).
void Quit_Message();
// The message printer: formats the text and writes it to the console
// (standard error) as a line.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
