// The message mode of the program: the launcher wandtafel-start, started
// from the desktop without a terminal, shows why it refuses a start in a
// message box of the program's own window layer.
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
