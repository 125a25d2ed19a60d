// The screen's socket for its presenter: what the frame buffer and the
// events ask of whatever shows the frame and delivers the user's input (an
// SDL window, or a headless run driven by an event script). A presenter
// fills in a Wt_Backend and installs it; the screen's core calls only the
// functions below and knows no presenter by name. A presenter includes the
// core's headers it needs (the frame's changed rectangles and palette in
// pixel.h), never the reverse.
#pragma once
#include <deque>
#include <string>

// Raw input as a presenter delivers it, in the order it happened.
enum Wt_Input_Kind { WT_IN_MOVE, WT_IN_PRESS, WT_IN_RELEASE, WT_IN_KEY, WT_IN_WHEEL, WT_IN_SNAPSHOT };
struct Wt_Input {
    Wt_Input_Kind kind = WT_IN_MOVE;
    bool has_position = false;
    int x = 0, y = 0;
    int button = 1;  // 1 left, 2 right
    int clicks = 1;  // a press's place in a series: 2 double click, 3 triple
    int key = 0;
    int wheel = 0;
    // The modifier keys held when it came (Shift 1, Ctrl 2, Alt 4, as
    // getkeymask gives them); -1 when the presenter does not say.
    int modifiers = -1;
    std::string path;  // snapshot
};

// Input taken from the presenter and not yet handed to the program.
std::deque<Wt_Input>& Wt_Input_Queue();

// Results of Presenter_Pump.
inline constexpr int WT_PUMP_NONE = 0;
inline constexpr int WT_PUMP_INPUT = 1;
inline constexpr int WT_PUMP_CLOSED = -1;

// What a presenter does for the screen. Every member is set.
struct Wt_Backend {
    // Presenter_Pump below.
    int (*pump)(int timeout_ms);
    // Presenter_Close_Is_Final below.
    int (*close_is_final)();
    // The frame was flushed: the presenter takes the rectangles that
    // changed (Wt_Take_Frame_Changes, pixel.h) when it shows them.
    void (*show)();
    // Presenter_Set_Cursor, Presenter_Warp, Presenter_Modifiers and
    // Presenter_Idle below.
    void (*set_cursor)(int shape);
    void (*warp)(int x, int y);
    int (*modifiers)();
    void (*idle)(int ms);
    // The next answer the presenter holds for a message's question: 1 yes,
    // 0 no, 2 back, -1 none (a window holds none: the user answers).
    int (*scripted_answer)();
    // Presenter_Set_Title, Presenter_Set_Clipboard and Presenter_Clipboard
    // below.
    void (*set_title)(const char* utf8);
    void (*set_clipboard)(const char* utf8);
    bool (*clipboard)(std::string* utf8);
    // What the presenter can do: the capabilities below it states, or-ed.
    unsigned states;
};

// Capabilities a presenter states in its record (Wt_Backend::states). A
// caller asks for the one it needs by name (Presenter_States), never which
// presenter runs.
enum Wt_Capability : unsigned {
    // The screen is up: a frame that sheets and dialogs draw into and whose
    // input runs them (a window, or the frame of a headless run).
    WT_SCREEN_IS_UP = 1u << 0,
    // A user sees the frame and answers on it: a box waits for the user's
    // answer, help is read in a sheet, the frame bears the program's title.
    WT_USER_ANSWERS_ON_SCREEN = 1u << 1,
    // The console (standard error) takes notices: what the screen says, a
    // box, a help page, a status line, is said there too, for whoever runs
    // the program unseen.
    WT_CONSOLE_TAKES_NOTICES = 1u << 2,
    // The answers of message questions come from a script (scripted_answer);
    // without it a question nobody answers on screen takes its default.
    WT_ANSWERS_FROM_SCRIPT = 1u << 3,
    // Someone watches the frame as it changes (a window): work done ahead
    // for what is likely shown next (memory made ready, the next page
    // drawn) is worth its time and memory. A frame nobody watches is drawn
    // for what is asked of it alone.
    WT_FRAME_IS_WATCHED = 1u << 4,
};

// Installs the presenter the calls below go to (NULL: none). The record
// must outlive its use. Without a presenter there is no input but the
// queue's, a close is final, nothing is shown and a pause just sleeps.
void Wt_Install_Backend(const Wt_Backend* backend);
// The presenter installed (NULL: none).
const Wt_Backend* Wt_Installed_Backend();
// true when the presenter installed states the capability. Without one
// only the console takes notices (WT_CONSOLE_TAKES_NOTICES): nothing is
// shown, nobody answers.
bool Presenter_States(Wt_Capability capability);

// Fills the input queue: returns WT_PUMP_INPUT when it holds input, else
// waits up to timeout_ms for some (-1 as long as it takes, 0 not at all).
// WT_PUMP_CLOSED: the window was closed, or the script is used up (the
// latter only when the call may wait).
int Presenter_Pump(int timeout_ms);
// 1 when the close Presenter_Pump reported last cannot be refused: a
// headless run whose script is used up (nobody is left to answer); 0 for a
// close the user asked for (the window's close box, the script's "close").
int Presenter_Close_Is_Final();
// Shows the frame last flushed (pixel.h): in the window only what changed
// since it was last shown, and at most once per refresh of the display (a
// change flushed sooner is shown by the next look for input or pause, or
// when the pointer's shape changes).
void Presenter_Show();
// The desktop's clipboard while the frame is a window (UTF-8): puts the
// text there, or takes the text it holds (false when it holds none, or
// there is no desktop: a headless run keeps its clipboard in the layer).
void Presenter_Set_Clipboard(const char* utf8);
bool Presenter_Clipboard(std::string* utf8);
// Pointer shape and position, modifier keys (events.h), pause.
void Presenter_Set_Cursor(int shape);
void Presenter_Warp(int x, int y);
int Presenter_Modifiers();
void Presenter_Idle(int ms);
// The presenter's next answer of a message question (see Wt_Backend).
int Presenter_Scripted_Answer();
// The title the window's frame shows (UTF-8); nothing without a window.
void Presenter_Set_Title(const char* utf8);
