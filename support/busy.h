// Visual feedback while the program works or waits: a highlighted and a
// zooming rectangle, up to six progress bars, a deadline timer, a sand clock
// and the busy animation. Everything draws with the window library's pixel
// calls, on the main thread; every time here is wall time on a monotonic
// clock.
#pragma once

// ---- Highlighted and zooming rectangles --------------------------------------
// Saves the rectangle's pixels and fills it with the sheet background. One
// rectangle is kept: a second highlight first puts back the first one.
void Anim_Highlight_Rect(int x1, int y1, int x2, int y2);
// Puts back the highlighted rectangle; nothing when none is kept.
void Anim_Restore_Rect();
// Steps and pause in ms of Anim_Zoom_Rect (initially 10 and 15); negative
// steps give 10 steps and 15 ms.
void Anim_Set_Zoom_Speed(int steps, int pause_ms);
// Draws a rectangle growing from the first rectangle towards the second
// (steps + 1 frames, each drawn, shown, paused and erased by XOR in colour
// index 100); the screen is as before afterwards.
void Anim_Zoom_Rect(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2,
                    int to_y2);

// ---- Progress bars -----------------------------------------------------------
inline constexpr int PROGRESS_SLOTS = 6;
// Opens a bar 8 pixels high at (x, y) in the first free slot: framed 1 first
// saves the screen below a sheet box around it. Returns the slot 0..5, or -1
// when all six are in use. A negative width counts as 0.
int Progress_Open(int x, int y, int width, int framed);
// Draws the bar filled to the fraction (cut to 0..1; not a number counts as
// 0) of its width and shows it, then pauses the slot's delay. A fill equal to
// the last one draws, shows and waits nothing. Closed or unknown slots are
// ignored.
void Progress_Set(int slot, double fraction);
// Pause after each change of an open bar in seconds (negative or not a
// number: none).
void Progress_Set_Delay(int slot, double seconds);
// Removes an open bar (a framed one puts back the screen it saved) and frees
// its slot.
void Progress_Close(int slot);

// ---- Deadline timer ------------------------------------------------------------
// Deadline := now + seconds (not a number counts as 0).
void Timer_Start(double seconds);
// 1 once the deadline is reached, else 0.
int Timer_Expired();

// ---- Sand clock, stepped by the caller -------------------------------------------
// Picture 0 comes next, drawn at the next step, at (x, y) over the background
// colour.
void Anim_Sand_Clock_Start(int x, int y, int background);
// Draws the next picture (of 12, 31 x 61 pixels) when 50 ms have passed since
// the last one.
void Anim_Sand_Clock_Step();

// ---- Busy animation --------------------------------------------------------------
// The animation of twelve pictures of 84 x 84 pixels runs on the main thread:
// Anim_Start_Thread saves the screen under it and draws the first picture,
// Anim_Busy_Step draws the next one whenever 100 ms have passed, and
// Anim_Stop_Thread puts back the screen. Whoever keeps the main thread busy
// while the animation runs (a computation reporting its progress, a waiting
// loop) calls Anim_Busy_Step now and then. While it runs nothing else draws
// into its rectangle.
//
// Starts the animation at (x, y); a negative x or y centres it on the screen.
// A running animation is stopped first.
void Anim_Start_Thread(int x, int y);
// Draws the next picture when its time has come; nothing when the animation
// does not run.
void Anim_Busy_Step();
// Stops the animation and puts back the screen under it at once; nothing
// when it does not run.
void Anim_Stop_Thread();
// 1 while the animation runs.
int Anim_Is_Running();
