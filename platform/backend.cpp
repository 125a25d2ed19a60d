// The screen's socket for its presenter: the input queue and the calls the
// core makes, handed to the presenter installed.
#include "platform/backend.h"

#include <chrono>
#include <thread>

namespace {

std::deque<Wt_Input> queue;
const Wt_Backend* installed = nullptr;

}  // namespace

std::deque<Wt_Input>& Wt_Input_Queue() { return queue; }

void Wt_Install_Backend(const Wt_Backend* backend) { installed = backend; }

const Wt_Backend* Wt_Installed_Backend() { return installed; }

bool Presenter_States(Wt_Capability capability) {
    // Nothing shown, nobody to answer: the console is all there is.
    if (!installed) return capability == WT_CONSOLE_TAKES_NOTICES;
    return (installed->states & capability) != 0;
}

int Presenter_Pump(int timeout_ms) {
    if (installed) return installed->pump(timeout_ms);
    // Nobody delivers input: the queue's is all there is, and a wait ends
    // as the window's close would.
    if (!queue.empty()) return WT_PUMP_INPUT;
    return timeout_ms == 0 ? WT_PUMP_NONE : WT_PUMP_CLOSED;
}

int Presenter_Close_Is_Final() { return installed ? installed->close_is_final() : 1; }

void Presenter_Show() {
    if (installed) installed->show();
}

void Presenter_Set_Cursor(int shape) {
    if (installed) installed->set_cursor(shape);
}

void Presenter_Warp(int x, int y) {
    if (installed) installed->warp(x, y);
}

int Presenter_Modifiers() { return installed ? installed->modifiers() : 0; }

void Presenter_Idle(int ms) {
    if (installed) {
        installed->idle(ms);
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int Presenter_Scripted_Answer() { return installed ? installed->scripted_answer() : -1; }

void Presenter_Set_Title(const char* utf8) {
    if (installed) installed->set_title(utf8);
}

void Presenter_Set_Clipboard(const char* utf8) {
    if (installed) installed->set_clipboard(utf8);
}

bool Presenter_Clipboard(std::string* utf8) { return installed && installed->clipboard(utf8); }
