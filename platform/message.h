// Message boxes of the window library: a title, lines of text and a symbol,
// acknowledged with OK or answered yes or no; the busy message that stays
// while the program works; and the message printer.
//
// The boxes go to the host's presenter (Host().message_boxes, platform/host.h;
// the program's screens put the boxes of msgbox.h there at start-up).
// Without one (a core run whose host fills nothing) every box is echoed to
// standard error as its title and lines, and a question takes its default
// answer.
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
// Shows the message as a question with the buttons "Ja" and "Nein" whose
// close box and Esc mean neither: back to the program. The default answer
// (1 yes, 0 no) is taken by Enter, and headless when the event script has
// no answer. Returns 1 yes, 0 no, -1 back.
int Answer_Yes_No_Back(int default_yes);
// Shows the message without waiting; it stays until Quit_Message.
void Show_Message();
// Removes the message shown by Show_Message (the screen under it returns).
void Quit_Message();
// The message printer: formats the text and writes it to the console
// (standard error) as a line, the whole text however long.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A message as the presenter gets it: title and lines (CP437) and the
// symbol (-1 none; a presenter may set the symbol it showed, which the
// message keeps).
struct Message_Box {
    const char* title;
    const char* const* lines;
    int count;
    int symbol;
};
// Where messages go (Host_Services::message_boxes): one function for each of Draw_Message, Answer_is_Yes
// (returns 1 yes, 0 no), Show_Message, Quit_Message and Answer_Yes_No_Back
// (returns 1 yes, 0 no, -1 back; without it the question goes to ask).
struct Message_Presenter {
    int (*draw)(Message_Box* box);
    int (*ask)(Message_Box* box, int default_yes);
    void (*show)(Message_Box* box);
    void (*quit)();
    int (*ask_back)(Message_Box* box, int default_yes) = nullptr;
};
// Writes a message box to standard error as its lines (CP437 texts), so that
// headless runs show what the program said.
void Wt_Echo_Message_Box(const char* title, const char* const* lines, int count);
