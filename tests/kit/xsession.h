// A user's session for the tests that work the program as a user does: a
// virtual X server of a given size (optionally with a window manager), the
// program started as a fresh process on a copy of the sample project in its
// real window, keys, text and clicks sent through the X server (XTest), a
// screenshot as PNG, and the project file read back. One session at a time
// per test process; every call reports a failure as text (Xs_Error) and
// returns false, so a test fails where the session could not go on.
#pragma once
#include <string>
#include <vector>

// Starts Xvfb on a free display with a screen of width x height (24 bits);
// false when no server starts (the test fails then: the session needs it).
bool Xs_Start_Server(int width, int height);
// Gives the server's keyboard the layout (a name of setxkbmap: "de"), as a
// user's desktop does, before the programs of the session start; false when
// it cannot be set.
bool Xs_Set_Keyboard_Layout(const std::string& layout);
// Starts a window manager on the server: argv[0] is the program (a path or a
// name on PATH), no shell; false when it cannot be started.
bool Xs_Start_Window_Manager(const std::vector<std::string>& argv);
// Starts a further program of the desktop beside the window manager (a
// panel or a dock), the same way; it ends with the session.
bool Xs_Start_Desktop_Program(const std::vector<std::string>& argv);
// The work area the window manager names (_NET_WORKAREA of the first
// desktop: the display less the room its panels keep); false when none.
bool Xs_Work_Area(int* x, int* y, int* width, int* height);
// The program's window with the window manager's frame round it, in the
// display's coordinates, and the frame's top (its title bar; 0 when the
// window has no frame); false when there is no window.
bool Xs_Window_Frame(int* x, int* y, int* width, int* height, int* top);
// The title of the program's window (UTF-8); "" when it has none.
std::string Xs_Window_Title();
// Lays out a sample installation in a fresh directory (the program's data,
// the shipped annexes, the sample project W1_01 copied) and starts the
// program there for component W1, file 1, as the user starts it: no presenter
// or screen size chosen, only the installation's directories and DISPLAY.
// Waits until its window is mapped and the program waits for input; false
// when it does not come up within seconds.
bool Xs_Start_Program(int seconds = 40);
// Starts the program once more, as a fresh process on the session's
// installation and its project as the last run left them (that run has
// ended); waits as Xs_Start_Program does.
bool Xs_Start_Program_Again(int seconds = 40);
// A file the next Xs_Start_Program places in the project directory beside
// the sample's before the program starts (a lock file of another computer,
// say).
void Xs_Put_In_Project(const std::string& name, const std::string& content);
// Waits for a window titled so (UTF-8) that another process of the
// program's own executable shows (a box a process of its own shows after the
// program has ended) and takes it as the program's window too: the calls on
// the window (frame, title, pixels, clicks) then find it; false when none
// comes within the seconds.
bool Xs_Follow_Window(const std::string& title, int seconds = 20);
// Waits until the program has taken every event sent so far and rests
// (it waits for input); false when it is still busy after the seconds.
bool Xs_Settle(int seconds = 20);

// The pause after each event sent, in milliseconds (0 sends everything back
// to back, as fast as the server takes it).
void Xs_Set_Delay(int ms);
// One key with its modifiers, as "Tab", "shift+Tab", "ctrl+s", "alt+Down",
// "ctrl+Next", "altgr+2" (AltGr: the third level's shift) (key names of X: Return, Escape, space, Down, Next, Prior,
// BackSpace, Delete, Home, End, F1 ...). Each modifier is a key of its own,
// pressed first and released last, with the pause after each event.
bool Xs_Key(const std::string& combo);
// Types the text (UTF-8) key by key; a capital or another character on the
// keyboard's second level is typed with Shift pressed as a key of its own
// round it (the pause between Shift and the key as well); characters the
// keyboard lacks are mapped to a spare key for the moment.
bool Xs_Type(const std::string& utf8);
// Clicks the left button at (x, y) of the program's window, once, twice or
// three times in quick succession (clicks 2 and 3 as a double and triple
// click: the pause between them stays short whatever the delay).
bool Xs_Click(int x, int y, int clicks = 1);
// Moves the pointer to (x, y) of the program's window.
bool Xs_Move(int x, int y);
// Puts the pointer at (x, y) of the display, also before the program starts
// (where the program's window will lie: the user rests it there).
bool Xs_Put_Pointer(int x, int y);
// The window manager's close box: asks the program's window to close as the
// window manager does (WM_DELETE_WINDOW).
bool Xs_Close_Box();

// The screen (the whole display) written as a PNG file.
bool Xs_Screenshot(const std::string& png_path);
// The colour (0xRRGGBB) of the pixel at (x, y) of the program's window; -1
// when it cannot be read.
long Xs_Pixel(int x, int y);
// The number of pixels of the colour (0xRRGGBB) in the rectangle of the
// program's window from (x, y), width x height; -1 when it cannot be read.
long Xs_Count_Colour(int x, int y, int width, int height, long rgb);

// Waits until the program ends; its exit status, -1 when it had to be killed
// after the seconds, -2 when it was ended by a signal.
int Xs_Wait_Program_End(int seconds = 20);
// Whether the program still runs.
bool Xs_Program_Running();
// The project file W1_01.inp of the session's copy as it is on disk.
std::string Xs_Read_Project();
// The project directory of the session.
std::string Xs_Project_Dir();
// What the program wrote to standard error so far.
std::string Xs_Program_Stderr();

// Ends the program (when it still runs), the window manager and the server,
// and removes the session's directory.
void Xs_Stop();
// Xs_Stop at a test's end; when the test failed, the screen is kept first as
// realwindow-failures/<suite>.<test>.png below the working directory.
void Xs_Stop_After_Test();
// Why the last call failed.
const std::string& Xs_Error();

// ---- Timing the program as the user sees it (the window's bench) ----
// The program the next Xs_Start_Program starts: a path, or "" for the
// program of this build (a previous release is timed in its place).
void Xs_Set_Program(const std::string& path);
// The program Xs_Start_Program starts (this build's, unless set above).
std::string Xs_Program_Path();
// The program without a screen in the directory `project`, its installation
// beside it as the session has it (exec, data, temp, zozu), running the
// event script `events` (written to `script`, a file beside the project);
// standard error into `errors` when given. Its exit status, -1 when it could
// not be run or did not end within `seconds` (then it is killed).
int Xs_Run_Without_Screen(const std::string& project, const std::string& script, const std::string& events,
                          const std::string& errors, int seconds);
// The project files the next Xs_Start_Program copies into the session's
// project directory: W1_01.inp and W1_01.txt of the directory (the title
// file when it has one), or "" for the sample's.
void Xs_Set_Project_Source(const std::string& dir);
// The processor time the program used so far (user and system, all its
// threads), in seconds; -1 when it cannot be read.
double Xs_Program_Cpu_Seconds();
// The colours (0xRRGGBB) of the rectangle of the program's window from
// (x, y), width x height, row after row, read at once; false when it cannot
// be read.
bool Xs_Read_Rect(int x, int y, int width, int height, std::vector<long>* rgb);
// A checksum of every pixel of that rectangle, read at once (a large area
// in a few milliseconds): two pictures that differ in one pixel differ in
// it (all but surely); false when it cannot be read.
bool Xs_Rect_Checksum(int x, int y, int width, int height, unsigned long long* sum);
