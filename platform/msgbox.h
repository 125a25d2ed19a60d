// The message boxes of the window library on the screen (message.h holds
// the calls): with a window a box is drawn as a sheet with OK or "Ja" and
// "Nein" and the busy message stays on the screen until it is quit, each
// within the screen, its long lines wrapped inside it;
// otherwise every box is echoed to standard error as its title and lines,
// and a question takes the event script's next answer (the default answer
// when the script has none).
#pragma once

#include <string>
#include <vector>

struct Message_Presenter;

// Where a message box puts its lines: the box's size, the lines as they are
// drawn, the left edge of the text and the baseline of the first line (from
// the box's top left), the pitch of the lines and the widest a line may be.
struct Wt_Message_Layout {
    int width = 0, height = 0;
    std::vector<std::string> lines;
    int text_x = 0, first_baseline = 0, line_step = 0;
    int text_width = 0;
    bool cut = false;  // more lines than the room holds: the last says so
};
// Lays out a message (title and lines in CP437, symbol -1 for none) for a
// room of room_x x room_y pixels, with the buttons below when asked: lines
// wider than the room allows wrap at their blanks (a word wider than a line
// is broken where it reaches the edge), the box is never wider or higher
// than the room, and lines beyond its height end in one that says how many
// more there are. Needs the fonts (Init_RFont).
Wt_Message_Layout Wt_Lay_Out_Message(const char* title, const std::vector<std::string>& lines, int symbol,
                                     bool buttons, int room_x, int room_y);

// These boxes as a message presenter, for the host's record
// (Host_Services::message_boxes, platform/host.h): the program's start-up
// and the test kit put them there; nothing installs them on its own.
const Message_Presenter* Wt_Message_Boxes();

// Shows the message formed last (message.h) as a box alone: graphics mode
// starts for it with a screen of the box's own size (a window holding the
// box and nothing around it), the box waits for OK, and graphics mode ends.
// Without a window the box is echoed to standard error. Returns 1 once
// shown or echoed, WT_NO_SCREEN (presenter.h) when a window was asked for
// (WT_PRESENTER=window) and none opens.
int Wt_Draw_Message_Alone();
// The same for the question formed last: the box alone with "Ja" and
// "Nein" (the close box says no). Returns 1 yes, 0 no; without a window
// the question is echoed and takes the event script's answer, else the
// default (default_yes 1: yes).
int Wt_Answer_Alone(int default_yes);

// Notices of the start-up: from this call on, a box drawn (Draw_Message)
// while no presenter runs is kept, not shown; the same box twice is kept
// once (at most 50 are kept).
void Wt_Hold_Message_Boxes();
// A notice of the caller's own (a sheet) while boxes are kept and no
// presenter runs: show(argument) is kept to run in its turn (the same
// function with the same argument once) and the result is true; otherwise
// false, and the caller shows it now.
bool Wt_Hold_Notice(void (*show)(const char* argument), const char* argument);
// Ends the keeping and draws each kept box once and runs each kept notice,
// in the order they came: on the screen when a presenter runs (headless:
// echoed), else echoed to standard error. Returns the number shown.
int Wt_Show_Held_Message_Boxes();
