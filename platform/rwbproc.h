// Programs the layer starts and the windows it knows: starting a program
// without a shell, following its end, the windows of the programs started
// and the frame's own title.
#pragma once
#include <string>

// Modes of RWBSpawnv.
inline constexpr int RWB_SPAWN_WAIT = 0;    // wait for the end
inline constexpr int RWB_SPAWN_NOWAIT = 1;  // return at once
inline constexpr int RWB_SPAWN_HANDLE = 2;  // return a handle for CheckRWBProcess

// Starts the program with the argument vector (program first, NULL last; a
// NULL vector passes the program alone) through posix_spawn, never through a
// shell. Backslashes of the program path are taken as separators, and a
// path that does not exist as written is looked up without regard to case;
// a name without a separator is looked up in PATH.
// Mode 0 waits for the end and returns the exit status (0..255; a program
// ended by a signal gives 128 + the signal); mode 1 returns 0 once started;
// mode 2 returns a handle (1 or more). Any other mode counts as 1. A program
// that cannot be started (missing, not executable) gives -1 in every mode.
int RWBSpawnv(int mode, const char* program, const char* const* argv);

// The result of RWBSpawn_Reporting for a program still running at the end of
// the wait.
inline constexpr int RWB_SPAWN_STILL_RUNNING = -2;
// Starts the program as RWBSpawnv does, its standard error into a temporary
// file, and waits for its end up to wait_ms (below 0: without limit; the
// window stays responsive). Returns its exit status as mode 0 of RWBSpawnv,
// RWB_SPAWN_STILL_RUNNING when it still runs (it is then followed as the
// programs of mode 1), or -1 when it cannot be started. What it wrote to
// standard error by then (at most 2000 bytes, trailing line ends removed,
// as the program wrote it) goes into error_text when that is given.
int RWBSpawn_Reporting(const char* program, const char* const* argv, int wait_ms, std::string* error_text);

// Starts the program as RWBSpawnv does, on its own: in a session of its
// own, its standard input, output and error on /dev/null and no other
// descriptor of this process open; nobody waits for it, and it may outlive
// this process. Returns its process id, or -1 when it cannot be started.
int RWBSpawn_Detached(const char* program, const char* const* argv);

// 1 when the process of the handle has ended (also for a handle the layer
// does not know, such as -1), 0 while it runs.
int CheckRWBProcess(int handle);
// Brings the window of the process forward (the environment's show modes,
// e.g. 4, are accepted; a window of another program cannot be raised here).
// 1 while the process runs, else 0.
int ShowRWBProcessWindow(int handle, int show);

// Non-zero while a window exists whose title equals the given one in its
// first n bytes (n <= 0: the whole title). The windows are the frame (with
// the title set by RWBSetFrameTitle) and those of the programs started by
// RWBSpawnv that still run. The environment's tools carry their own titles
// (Windows-1252 texts); any other program's window carries its file name
// without directory and extension.
int FindRWBWindow(const char* title, int n);

// Sets the frame's title (CP437), shown by the window; NULL or "" clears it.
void RWBSetFrameTitle(const char* title);
// The frame's title as set ("" when none).
const char* RWB_Frame_Title();
