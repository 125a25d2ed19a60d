// Showing the hint channels: message box, question, the one-page hint
// dialog with its check line, and the channel's lines as output-list
// remarks through the writer the output layer installs.
#include "forms/hints.h"

#include <cmath>
#include <cstring>
#include <string>

#include "forms/areas/area.h"
#include "forms/fields.h"
#include "forms/msglog.h"
#include "forms/regdlg.h"
#include "forms/widget.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/pixel.h"

namespace {

constexpr int kTitleMax = 199;
constexpr int kDialogTitleMax = 99;
constexpr int kWidthMax = 800;
constexpr int kCheckWidth = 245;

int Shown_Channel = -1;
int Hint_Background = -1;
// The check line: the answer bound to the check box, the caller's text,
// the confirm flag.
int Check_Answer = 0;
const char* Check_Text = nullptr;
int Confirm_Flag = 0;
int Check_Enabled = 1;
// Size of the last dialog; the check line is centred in its width.
int Dialog_Width = 0;
int Dialog_Height = 0;

Reg_Page Hint_Page;
bool Hint_Page_Ready = false;

Msg_Remark_Writer Remark_Writer = {nullptr, nullptr, nullptr};

// The used channel, or null.
Msg_Channel* Used(int channel) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    return ch && !ch->free ? ch : nullptr;
}

// A stored line without its trailing newline.
std::string Line_Text(int channel, int i) {
    std::string s = Msg_Get_Channel_Line(channel, i);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// The text after its leading caret pairs.
const char* Without_Style(const char* text) {
    while (text[0] == '^' && text[1]) text += 2;
    return text;
}

// Lines of the channel into a fresh message.
void Fill_With_Channel(int channel) {
    Init_Message();
    const int n = Msg_Get_Channel_Line_Count(channel);
    for (int i = 0; i < n; ++i) Fill_Message(Without_Style(Line_Text(channel, i).c_str()));
}

bool Has_Check_Line() { return Confirm_Flag || Check_Text; }

int Run_Hint_Dialog(int channel) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    Reg_Dialog dialog;
    Reg_Init_Dialog(&dialog);
    if (!Hint_Page_Ready) {
        Reg_Init_Pages(1, &Hint_Page);
        Hint_Page_Ready = true;
    }
    Shown_Channel = channel;
    dialog.mode = 1;
    std::snprintf(dialog.title, sizeof dialog.title, "%.*s", kDialogTitleMax, ch->title);
    const int n = Msg_Get_Channel_Line_Count(channel);
    dialog.height = 16 * n + 50 + (Has_Check_Line() ? 20 : 0);
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        const int w = Measure_Label(Line_Text(channel, i).c_str(), WIDGET_FONT_STANDARD);
        if (w > widest) widest = w;
    }
    dialog.width = widest + 40;
    // A check line centred in a narrower page would start left of it, out
    // of the user's reach.
    if (Has_Check_Line() && dialog.width < kCheckWidth + 40) dialog.width = kCheckWidth + 40;
    if (dialog.width > kWidthMax) {
        dialog.width = kWidthMax;
        Hint_Page.horizontal_slider = 1;
    }
    Hint_Page.vertical_slider = 1;
    Hint_Page.draw = Msg_Draw_Hint_Page;
    Dialog_Width = dialog.width;
    Dialog_Height = dialog.height;
    while (M_LEFT) Get_Mouse_Event();
    return Reg_Run_Dialog(&dialog, 1, &Hint_Page);
}

// The hint dialog of the current channel with the check line the caller
// set up; the check box leaves its answer in Check_Answer.
void Show_With_Check_Line() {
    Msg_Set_Output_Mode(MSG_MODE_BOX);
    Msg_Show_Hint_Box(Msg_Get_Current_Channel(), MSG_MODE_BOX);
}

int Ask(int default_yes) {
    const int channel = Msg_Get_Current_Channel();
    if (!Msg_Output_Is_On() || !Used(channel) || Msg_Get_Output_Mode() == MSG_MODE_CONSOLE) return 0;
    Fill_With_Channel(channel);
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 1, 0, 0);
    return Answer_is_Yes(default_yes);
}

}  // namespace

int Msg_Set_Channel_Title(int channel, const char* text) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    if (!ch) return 2;
    if (ch->free) return 1;
    std::snprintf(ch->title, sizeof ch->title, "%.*s", kTitleMax, text ? text : "");
    return 0;
}

void Msg_Set_Hint_Background(int colour) { Hint_Background = colour < 0 ? -1 : colour; }

void Msg_Set_Channel_Symbol(int channel, int symbol) {
    if (Msg_Channel* ch = Msg_Get_Channel(channel)) ch->symbol = symbol;
}

int Msg_Show_Channel(int channel, int mode) {
    if (!Msg_Output_Is_On() || !Used(channel)) return 0;
    Msg_Set_Output_Mode(mode);
    return Msg_Show_Hint_Box(channel, mode);
}

int Msg_Show_Current_Channel(int mode) { return Msg_Show_Channel(Msg_Get_Current_Channel(), mode); }

int Msg_Show_Hint_Box(int channel, int mode) {
    Msg_Channel* ch = Msg_Get_Channel(channel);
    if (!ch) return 0;
    const int n = Msg_Get_Channel_Line_Count(channel);
    if (mode == MSG_MODE_CONSOLE) {
        Msg_Set_Output_Mode(MSG_MODE_CONSOLE);
        for (int i = 0; i < n; ++i) Msg_Log("%s", Line_Text(channel, i).c_str());
        return 0;
    }
    // The dialog needs the screen; before it is up the message box shows
    // the lines.
    if (mode == MSG_MODE_BOX && Presenter_States(WT_SCREEN_IS_UP)) return Run_Hint_Dialog(channel);
    Fill_With_Channel(channel);
    if (ch->symbol > 0) Set_Message_Symbol(ch->symbol, 1, 0, 0);
    return Draw_Message();
}

int Msg_Confirm_Channel() {
    Confirm_Flag = 1;
    Check_Answer = 0;
    int result = 1;
    if (Msg_Output_Is_On() && Used(Msg_Get_Current_Channel())) {
        Show_With_Check_Line();
        result = Check_Answer == 0 ? 1 : 0;
    }
    Confirm_Flag = 0;
    return result;
}

int Msg_Ask_Channel_Option(const char* check_text) {
    Check_Answer = 0;
    int result = 0;
    if (Msg_Output_Is_On() && Used(Msg_Get_Current_Channel())) {
        Check_Text = check_text ? check_text : "";
        Show_With_Check_Line();
        result = Check_Answer != 0 ? 1 : 0;
    }
    Check_Text = nullptr;
    return result;
}

int Msg_Ask_Channel() { return Ask(1); }
int Msg_Ask_Channel_Alt() { return Ask(0); }

void Msg_Draw_Hint_Page(int area, int) {
    Widget_Select_Area(area);
    const int background = Hint_Background >= 0 ? Hint_Background : Nearest_RGB_Color(255, 245, 220);
    Widget_Set_Background(background);
    Area_Set_Background(area, background);
    Widget_Set_Color(BLACK_CI);
    // The lines go through the log in mode 4, which draws each at the box
    // position and moves it down; the caller's mode comes back afterwards.
    const int previous = Msg_Get_Output_Mode();
    Msg_Set_Output_Mode(MSG_MODE_BOX);
    const int n = Msg_Get_Channel_Line_Count(Shown_Channel);
    for (int i = 0; i < n; ++i) Msg_Log("%s", Msg_Get_Channel_Line(Shown_Channel, i));
    int x = 0, y = 0;
    Msg_Get_Box_Position(&x, &y);
    Msg_Set_Output_Mode(previous);
    if (Has_Check_Line()) {
        // 25 below the last line's baseline, which lies one line step (16)
        // above the box position.
        y += 25 - 16;
        x = static_cast<int>(std::lround((Dialog_Width - kCheckWidth) / 2.0));
        Check_Enabled = 1;
        if (Check_Text) {
            Widget_Set_Color(BLACK_CI);
            Widget_Add_Check_Box(x, y, Check_Text, &Check_Answer, &Check_Enabled);
        } else {
            Widget_Set_Color(Nearest_RGB_Color(130, 130, 130));
            Widget_Add_Check_Box(x, y, "Diesen Hinweis nicht nochmal anzeigen", &Check_Answer,
                                 &Check_Enabled);
        }
    }
    Widget_Set_Color(BLACK_CI);
}

void Msg_Get_Hint_Dialog_Size(int* width, int* height) {
    if (width) *width = Dialog_Width;
    if (height) *height = Dialog_Height;
}

void Msg_Set_Remark_Writer(const Msg_Remark_Writer* writer) {
    Remark_Writer = writer ? *writer : Msg_Remark_Writer{nullptr, nullptr, nullptr};
}

int Msg_Write_Channel(std::FILE* file) {
    if (!Remark_Writer.open || !Remark_Writer.add_text || !Remark_Writer.write) return -1;
    Remark_Writer.open(MSG_HINT_REMARKS);
    const int channel = Msg_Get_Current_Channel();
    const int n = Msg_Get_Channel_Line_Count(channel);
    for (int i = 0; i < n; ++i)
        Remark_Writer.add_text(MSG_HINT_REMARKS,
                               (std::string("╬b"_cp) + Line_Text(channel, i)).c_str());
    return Remark_Writer.write(file, MSG_HINT_REMARKS, -1.0);
}
