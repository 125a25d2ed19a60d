// Input of the window library: the mouse state, the keyboard buffer, the
// event queue and its waits, timers, pauses and the frame's close handler.
// Input comes from the presenter installed (backend.h): an SDL window, or
// the event script of a headless run.
#pragma once
#include <string>
#include <vector>

// ---- Mouse state, current after every wait or Get_Mouse_Event ---------------
extern int M_XPOS;    // pointer position (callers may also write it)
extern int M_YPOS;
extern int M_LEFT;    // 1 while the left button is down
extern int M_RIGHT;   // 1 while the right button is down
extern int M_SCROLL;  // wheel steps added up, positive away from the user;
                      // callers reset it to 0

// ---- Key codes returned by getkey --------------------------------------------
// Printable keys give their CP437 byte (32..255); Ctrl+A..Ctrl+Z give 1..26.
inline constexpr int RWB_KEY_BACKSPACE = 8;
inline constexpr int RWB_KEY_TAB = 9;
inline constexpr int RWB_KEY_ENTER = 13;
inline constexpr int RWB_KEY_ESC = 27;
inline constexpr int RWB_KEY_SHIFT_TAB = 271;
inline constexpr int RWB_KEY_F1 = 315;  // F1..F10 are 315..324
inline constexpr int RWB_KEY_F11 = 389;
inline constexpr int RWB_KEY_F12 = 390;
inline constexpr int RWB_KEY_HOME = 327;
inline constexpr int RWB_KEY_UP = 328;
inline constexpr int RWB_KEY_PGUP = 329;
inline constexpr int RWB_KEY_LEFT = 331;
inline constexpr int RWB_KEY_RIGHT = 333;
inline constexpr int RWB_KEY_END = 335;
inline constexpr int RWB_KEY_DOWN = 336;
inline constexpr int RWB_KEY_PGDN = 337;
inline constexpr int RWB_KEY_INS = 338;
inline constexpr int RWB_KEY_DEL = 339;
inline constexpr int RWB_KEY_CTRL_LEFT = 371;
inline constexpr int RWB_KEY_CTRL_RIGHT = 372;
inline constexpr int RWB_KEY_CTRL_END = 373;
inline constexpr int RWB_KEY_CTRL_PGDN = 374;
inline constexpr int RWB_KEY_CTRL_HOME = 375;
inline constexpr int RWB_KEY_CTRL_PGUP = 388;
inline constexpr int RWB_KEY_ALT_DOWN = 416;  // opens a list
// A typed character of the code page whose byte lies below 32 (¶ 0x14 and
// § 0x15: the byte alone would be Ctrl+T or Ctrl+U) gives RWB_KEY_TYPED_LOW
// plus its byte.
inline constexpr int RWB_KEY_TYPED_LOW = 0x1000;
// A typed character the code page lacks gives RWB_KEY_REFUSED plus its
// Unicode value: a text field refuses it with a note naming it.
inline constexpr int RWB_KEY_REFUSED = 0x200000;
// The CP437 byte a key types into a text: the printable keys (32..255 but
// 127) and RWB_KEY_TYPED_LOW + byte; -1 for every other key.
int Wt_Typed_Byte(int key);
// The character a key of RWB_KEY_REFUSED stands for; 0 for other keys.
char32_t Wt_Refused_Char(int key);
// The keys of a typed text (UTF-8), as getkey gives them: each character
// of the code page its byte (Wt_Typed_Byte), a typographic sign its
// nearest characters (cp437::Typed_Bytes), a character the code page lacks
// RWB_KEY_REFUSED plus its value; control characters give no key.
std::vector<int> Wt_Typed_Keys(const std::string& text);

// ---- Event masks and results of GetRWBMessage ----------------------------------
inline constexpr int RWB_EV_LEFT_UP = 0x1;
inline constexpr int RWB_EV_LEFT_DOWN = 0x2;
inline constexpr int RWB_EV_RIGHT_UP = 0x4;
inline constexpr int RWB_EV_RIGHT_DOWN = 0x8;
inline constexpr int RWB_EV_MOVE = 0x20;
inline constexpr int RWB_EV_WHEEL = 0x4000;
inline constexpr int RWB_EV_KEY = 0x10000;
inline constexpr int RWB_EV_TIMER = 0x80000;
// Stop flag: the wait also ends without an event after Wait_Ms of the
// record (100 ms when the record is none or its Wait_Ms is 0; below 0 no
// wait, see GetRWBMessage).
inline constexpr int RWB_EV_STOP = 0x40000000;

// Event record of GetRWBMessage; its seventh int is the stop-flag wait.
struct RWB_Message {
    int Type;     // the event bit that ended the wait, 0 when none
    int X, Y;     // pointer position
    int Key;      // key code of a key event (the key stays in the buffer)
    int Buttons;  // 1 left, 2 right, both bits while both are down
    int Wheel;    // wheel steps of a wheel event
    int Wait_Ms;  // see RWB_EV_STOP
    int Spare[9];
};

// Clears the record (Wait_Ms 0).
void InitRWBMessage(RWB_Message* message);
// Waits for the next event whose bit is in the mask and returns that bit
// (the record, when given, describes it). Events outside the mask still
// update the mouse state, and keys stay in the keyboard buffer. The wait also
// ends with RWB_EV_TIMER every 100 ms while the timer is on, and with 0 after
// the stop-flag time or once the frame is closed. Mask 1 while the left button
// is already up returns 0 at once. Wait_Ms below 0: no wait at all, 0 at
// once when no event of the mask is there (for a caller that works between
// events; the end of an event script is no close then).
int GetRWBMessage(int mask, RWB_Message* message);
// Takes the next mouse event into M_XPOS, M_YPOS, M_LEFT, M_RIGHT and
// M_SCROLL; returns after one event or 10 ms without one.
void Get_Mouse_Event();
// Takes mouse events until the left button is up or the frame is closed.
void Wait_Left_Release();

// The key waiting in the keyboard buffer, -1 when none; does not wait. A key
// typed after a press, release or wheel step not yet taken is not waiting.
int hitkey();
// Non-zero when the user's input waits to be taken (a key, a press or
// release, a wheel step; a move alone is none) or the frame was closed;
// does not wait and takes nothing. For work between events that ends its
// slice early so that the input is answered.
int Wt_Input_Waiting();
// Takes the next key from the buffer, waiting for one; 27 once the frame is
// closed (or its close waits for an editor, see Wt_Defer_Close).
int getkey();
// Modifier keys held: 1 Shift, 2 Ctrl, 4 Alt; while input waits to be
// taken, those held when the input taken last came.
int getkeymask();
// How many keys getkey has taken from the buffer so far: the key waiting
// now is the same one as at an earlier call while this count and hitkey
// are unchanged.
long Wt_Keys_Taken();
// The key already in the buffer (typed earlier and not yet taken), -1 when
// none; unlike hitkey it does not look at input still to come.
int Wt_Buffered_Key();
// Puts a press of the button (1 left, 2 right) at (x, y) back at the front
// of the input: a modal loop ended by a press outside it leaves the press
// to its caller, whose next wait sees it as a new press.
void Wt_Hand_Back_Press(int x, int y, int button);
// Puts a key back at the front of the buffer: the next hitkey and getkey
// give it (a key taken by one control and meant for the next).
void Wt_Unget_Key(int key);

// ---- Mouse pointer ---------------------------------------------------------------
// Pointer shape: 0 arrow, 1 cross, 2 text cursor, 3 move, 4 size up-down,
// 5 size left-right, 6 busy, 18 hand; any other shape is the arrow.
void setMouseCursor(int shape);
// Moves the pointer.
void msStCu(int x, int y);
// Pointer position; returns the buttons held (1 left, 2 right).
int msStat(int* x, int* y);
// Remembers the pointer position / moves the pointer back there (nesting).
void Save_Mouse_Position();
void Restore_Mouse_Position();
// Confines the pointer to a rectangle (nesting) / lifts the innermost
// confinement / lifts all of them.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();
void Init_Mouse_Move_Restriction();
// Wheel events on (1) or off (0); off by default. The program's start-up
// switches them on; starting graphics mode keeps the switch.
void Set_MouseWheel_Activity(int on);
// 1 while wheel events are on.
int Wt_MouseWheel_Activity();

// ---- Time ------------------------------------------------------------------------
// Timer events on (1) or off (0); returns the previous setting.
int RWBSetTimer(int on);
// Pauses; the window stays responsive and input is kept.
void RWBSleep(int ms);
void Wait_Seconds(double seconds);
// Seconds on the monotonic clock (for deadlines and intervals only).
double Wt_Monotonic_Seconds();

// ---- A look taken while the program waits -------------------------------------------
// The look runs wherever the program waits for input or pauses (a sheet or
// dialog with nothing to do, a message, a field being typed in, the pointer
// resting over a page, an icon or a button, a pause, a loop that asks for
// input): at most once per period_ms and, while a wait lasts, again every
// period_ms. It runs inside other loops, so it must not draw, wait or take
// input; it is not run again while it runs. A look that has something to
// say returns nonzero: its tell then runs once at the next place where a
// property sheet waits between events (Edit_Prop_Sheet), where a message
// may be shown. A null look removes the watch; Wt_Events_Reset does too.
void Wt_Set_Wait_Watch(int (*look)(), void (*tell)(), int period_ms);
// Runs the tell of the watch once when its look asked for it and it is not
// telling already; true when it ran (for the sheet's wait).
bool Wt_Wait_Watch_Tell();

// ---- The frame ---------------------------------------------------------------------
// Registers the handler run when the frame is closed (window closed, event
// script ended). After the handler the process ends with status 1 (a normal
// end, or the status of Wt_Set_Close_Exit_Status) unless
// Wt_Set_Close_Ends_Process (0) was called. A handler that returns
// RWB_CLOSE_REFUSE keeps the frame open: the close request is dropped and
// the program goes on (except in a headless run whose script is used up,
// which ends all the same); any other result (RWB_CLOSE_ACCEPT) closes it.
inline constexpr int RWB_CLOSE_ACCEPT = 0x8000;
inline constexpr int RWB_CLOSE_REFUSE = -1;
void RWBSetCloseFct(int (*handler)());
// The exit status with which closing the frame ends the process (1 until
// set).
void Wt_Set_Close_Exit_Status(int status);

// ---- For the platform layer and its tests --------------------------------------
// 1: closing the frame ends the process (the default); 0: it only runs the
// handler, and later waits return at once.
void Wt_Set_Close_Ends_Process(int on);
// 1 once the frame was closed.
int Wt_Frame_Closed();
// Runs the close handler (once) and ends the process as set; while a close
// is deferred it is only noted (Wt_Close_Pending).
void Wt_Close_Frame();
// An editor holding typed text defers a close (step 1) until it has ended
// and its text is taken (step -1): a close asked for meanwhile ends the
// editor's wait (GetRWBMessage returns 0, Wt_Close_Pending is 1), and the
// next wait after the last step -1 closes, the text taken by then.
void Wt_Defer_Close(int step);
int Wt_Close_Pending();
// Gives up a close that waits (Wt_Close_Pending): the text it waited for was
// refused, and the user stays to correct it. A close asked for after this
// call is noted anew.
void Wt_Give_Up_Pending_Close();
// The last left press's place in a series of clicks: 1, 2 double, 3 triple.
int Wt_Press_Clicks();
// Forgets all input, buttons, keys, restrictions, the closed state and the
// look taken while waiting.
void Wt_Events_Reset();
