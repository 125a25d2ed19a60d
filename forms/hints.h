// Showing the hint channels: titles and symbols of the channels that the
// message log fills in output mode 2 (msglog.h keeps their lines), the
// closed library's message box and yes/no question over a channel's lines,
// the one-page hint dialog with its optional check line, and the writing of
// a channel's lines as remarks into an output list.
#pragma once

#include <cstdio>

// 0 and the channel's title becomes the text cut to 199 characters (none:
// empty); 1 when the channel is free; 2 outside 0..9.
int Msg_Set_Channel_Title(int channel, const char* text);
// Background colour index of the hint dialog's page; negative: the default
// (255, 245, 220).
void Msg_Set_Hint_Background(int colour);
// Message symbol of the channel (0..9); above 0 it is shown in the message
// box.
void Msg_Set_Channel_Symbol(int channel, int symbol);

// When the output is on and the channel used: sets the output mode (4 puts
// the box position back) and shows the channel by Msg_Show_Hint_Box, whose
// result it returns; otherwise nothing happens and the result is 0.
int Msg_Show_Channel(int channel, int mode);
int Msg_Show_Current_Channel(int mode);
// Shows the channel's lines: mode 1 on the console, mode 4 in the hint
// dialog (its result: 1 confirmed, 0 otherwise), any other mode, and mode 4
// before the screen is up, in the message box (its result). The stored lines stay as they are. 0 for a
// channel outside 0..9.
int Msg_Show_Hint_Box(int channel, int mode);

// Hint dialog of the current channel with the grey check line "Diesen
// Hinweis nicht nochmal anzeigen": 1 when the user left it unticked, 0 when
// ticked. 1 without showing anything when the output is off or the channel
// is free. The output mode is 4 afterwards.
int Msg_Confirm_Channel();
// Hint dialog of the current channel with the caller's text as check line:
// 1 when ticked, else 0; 0 without showing anything when the output is off
// or the channel is free.
int Msg_Ask_Channel_Option(const char* check_text);
// Yes/no question with the current channel's lines (Enter: yes, resp. no
// for the _Alt form); 0 without a question when the output is off, the
// channel is free or the output mode is 1.
int Msg_Ask_Channel();
int Msg_Ask_Channel_Alt();

// Drawing callback of the hint dialog's page (a register-dialog page; the
// table slot is not used).
void Msg_Draw_Hint_Page(int area, int table);
// Page size (pixels) the last hint dialog asked for; 0, 0 before the first.
void Msg_Get_Hint_Dialog_Size(int* width, int* height);

// ---- Hints in the output list ---------------------------------------------------
// The output-list writer lies above this library: it installs its remark
// collector here, and Msg_Write_Channel writes through it. add_text takes
// the remark literally (never as a format).
struct Msg_Remark_Writer {
    void (*open)(int category);                              // opens and empties
    void (*add_text)(int category, const char* text);
    int (*write)(std::FILE* file, int category, double spacing);  // 0, or -1 on error
};
// Installs the writer (copied; none removes it).
void Msg_Set_Remark_Writer(const Msg_Remark_Writer* writer);

// Category of the remarks that carry the hints of a channel.
constexpr int MSG_HINT_REMARKS = 4;
// Writes the current channel's lines as bold remarks of category 4 into the
// open output list, with a spacing the writer derives (-1.0). The writer's
// result; -1 and nothing written while no writer is installed.
int Msg_Write_Channel(std::FILE* file);
