// The message mode of the program: the launcher wandtafel-start, started
// from the desktop without a terminal, shows why it refuses a start in a
// message box of the program's own window layer. And the launcher's note on
// a start it made: what it chose for the user is said in the window.
#pragma once

// The option that selects the mode: wandtafel --meldung TITEL ZEILE...
inline constexpr const char* LAUNCHER_MESSAGE_OPTION = "--meldung";

// True when the command line asks for the message mode.
bool Is_Launcher_Message_Call(int argc, char** argv);

// Shows the title argv[2] and the lines argv[3..] (UTF-8) in a message box
// with OK, alone in a window of the box's size, and waits for it (the
// program's refusals start this mode as a process of their own and do not
// wait); without a window the box goes to standard
// error. Returns the program's status: 1 once shown, PANEL_EXIT_NO_SCREEN
// when a window was asked for and no screen can be reached, 0 when the
// title is missing.
int Show_Launcher_Message(int argc, char** argv);

// The environment variable through which the launcher hands the program a
// note on its choice (UTF-8 lines, separated by line feeds).
inline constexpr const char* LAUNCHER_NOTE_VARIABLE = "WT_START_NOTE";

// Shows the launcher's note, when the environment holds one, in a message
// box "Hinweis" (at most LAUNCHER_NOTE_LINES lines of at most
// LAUNCHER_NOTE_WIDTH bytes in the program's code page, control characters
// as blanks), and takes the variable out of the environment: the note is
// said once, and no program started from here inherits it.
inline constexpr int LAUNCHER_NOTE_LINES = 12;
inline constexpr int LAUNCHER_NOTE_WIDTH = 100;
void Show_Launcher_Note();
