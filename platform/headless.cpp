// The headless presenter: the event script delivers the input.
#include "platform/headless.h"

#include <chrono>
#include <thread>

#include "platform/script.h"

namespace {

// Nothing to show: the frame lives in the frame buffer alone.
void Show() {}

void Set_Cursor(int) {}

void Warp(int, int) {}

int Modifiers() { return 0; }

// No frame to bear a title, no desktop to share a clipboard with.
void Set_Title(const char*) {}
void Set_Clipboard(const char*) {}
bool Clipboard(std::string*) { return false; }

// The whole pause, asleep: no window needs to be kept answering.
void Idle(int ms) {
    if (ms <= 0) return;
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

// Nobody sees the frame: the console takes what it says, the script
// answers.
const Wt_Backend HEADLESS = {Script_Pump, Script_Used_Up, Show, Set_Cursor, Warp, Modifiers, Idle,
                             Script_Next_Answer, Set_Title, Set_Clipboard, Clipboard,
                             WT_SCREEN_IS_UP | WT_CONSOLE_TAKES_NOTICES | WT_ANSWERS_FROM_SCRIPT};
// The same screen standing for one someone watches (Headless_Set_Watched).
const Wt_Backend WATCHED = {Script_Pump, Script_Used_Up, Show, Set_Cursor, Warp, Modifiers, Idle,
                            Script_Next_Answer, Set_Title, Set_Clipboard, Clipboard,
                            WT_SCREEN_IS_UP | WT_CONSOLE_TAKES_NOTICES | WT_ANSWERS_FROM_SCRIPT |
                                WT_FRAME_IS_WATCHED};
bool Watched = false;
// Before the screen is up and after it ended the script still answers, but
// no frame runs sheets.
const Wt_Backend NO_SCREEN = {Script_Pump, Script_Used_Up, Show, Set_Cursor, Warp, Modifiers, Idle,
                              Script_Next_Answer, Set_Title, Set_Clipboard, Clipboard,
                              WT_CONSOLE_TAKES_NOTICES | WT_ANSWERS_FROM_SCRIPT};

}  // namespace

const Wt_Backend* Headless_Backend() { return Watched ? &WATCHED : &HEADLESS; }

void Headless_Set_Watched(int watched) {
    Watched = watched != 0;
    const Wt_Backend* installed = Wt_Installed_Backend();
    if (installed == &HEADLESS || installed == &WATCHED) Wt_Install_Backend(Headless_Backend());
}

const Wt_Backend* Headless_Backend_Without_Screen() { return &NO_SCREEN; }
