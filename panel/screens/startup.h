// Start-up of the panel program: the host's services of the engineering
// libraries, the command line, the component's identity and directories,
// the catalogues and the project file, graphics mode, the frame title, the
// close handler and the help file; the colour palettes of the built-in
// pictures.
#pragma once

#include "panel/screens/host_services.h"
#include "panel/screens/screen_run.h"

#include "platform/host.h"

// Runs the start-up up to the main screen. Returns 1 when the main screen may
// run, 0 when the program ends with status 0 at once: fewer than four
// arguments, a component identifier of more than 23 characters, or a
// component, file or position identifier holding a path separator or ".."
// (the usage line is printed to standard output), or EXEC missing at its second lookup
// (nothing has been read or opened then).
// PANEL_START_IN_USE when another program holds the project file's lock
// (the user was told who; the program ends with PANEL_EXIT_IN_USE), and
// when the user does not take over a lock left by a program on another
// computer, whatever its process line holds, or by none that can be read
// (asked, the computer named; a stale lock of this computer is taken over
// with a line on standard output, also when its process line cannot be
// read; only an empty lock file is taken without a word). The lock is taken
// before anything of the project is read and held until the process ends;
// while the program waits for the user, wherever it waits, it is looked at
// five times a second at most (Look_At_Project_Lock: a lock file removed is
// made again at once; that is said where a sheet next waits). A whole new version of the
// project file that a save killed before its rename left is kept beside it
// as "<file>.gerettet-JJJJMMTT-hhmmss", and the window says so; of one
// killed while its new version was still cut short the window says in one
// line that the last save did not complete and when the version the
// project file holds was saved (or that there is none: a new project).
// PANEL_START_NO_SCREEN when a window was asked for (WT_PRESENTER=window)
// and no screen can be reached (a message on standard error says so), or
// when the display (or WT_SCREEN) is smaller than PANEL_MIN_SCREEN_X x
// PANEL_MIN_SCREEN_Y (said on standard error and, where a window can be
// had, in a box alone that a process of its own shows); the program ends
// with PANEL_EXIT_NO_SCREEN.
// A refusal (project in use, lock, screen) never waits for the user: its
// box, where a window can be had, stays on the screen after the program
// has ended. What reading the catalogues and the project file said is
// kept until the window is up and then shown in it, each once (on
// standard error when no window comes).
// PANEL_START_NO_LOCK when the project file's lock cannot be taken (its
// lock file is a symbolic link, a directory or no ordinary file, may not be
// made or written): the user was told why, nothing was read; the program
// ends with PANEL_EXIT_NO_LOCK.
inline constexpr int PANEL_START_IN_USE = -1;
inline constexpr int PANEL_START_NO_SCREEN = -2;
inline constexpr int PANEL_START_NO_LOCK = -3;
// The smallest screen the main sheet's layout needs (also a screen too small
// gives PANEL_START_NO_SCREEN, after a message).
inline constexpr int PANEL_MIN_SCREEN_X = 1024;
inline constexpr int PANEL_MIN_SCREEN_Y = 768;
// The start-up fills the host's record first (Panel_Set_Host_Services).
int Panel_Start_Up(int argc, char** argv);

// The host services and the exit statuses: host_services.h.
// The status of a normal end: PANEL_EXIT_SAVE_FAILED when the last save
// failed, else 1.
int Panel_Exit_Status();

// Removes the temporary files (names ending ".wt~") that a killed run of
// this component left in the directory: those of the project file, the
// output list and its PDF and the pictures ("<component>_<nn>." and
// "<component>_<nn>_"), and those of the drawings' plot files
// ("<component>01.SPF." .. "<component>03.SPF."). Other components' files
// and finished files stay, and so does a staged file that the marker of
// any list in the directory names (output_set.h), and the project file's
// temporary while it holds a whole new version other than the project
// file (a save killed before its rename: the start keeps it under a name of
// its own first). Returns the number removed.
int Remove_Component_Temporaries(const char* directory);

// Forms Panel_Screens_Run().identity.position_title from the first line of the title file "%s_%02d.txt"
// and sets the frame title (Position_Frame_Title): without a title file the
// position's component and file number and the project directory.
void Show_Position_Title();

// Registered with RWBSetCloseFct: with unsaved changes asks "Bearbeitungszustand
// speichern?" and saves on yes (the default); its close box or Esc, or a
// save that failed, keep the frame open (RWB_CLOSE_REFUSE) unless nobody
// can answer any more. Otherwise leaves the sheets and graphics mode, sets
// the exit status of the close (Panel_Exit_Status) and returns 0x8000.
int On_Frame_Close();

// Colour indices of the built-in pictures, filled once by their initialiser:
// black, grey, red, white / black, grey, white / two light greys.
extern int Picture_Palette_4[4];
extern int Picture_Palette_3[3];
extern int Picture_Palette_2[2];
// Each fills its palette on the first call and returns the last index it
// resolved; later calls change nothing and return 1 (the palette's flag).
int Init_Picture_Palette_4();
int Init_Picture_Palette_3();
int Init_Picture_Palette_2();
