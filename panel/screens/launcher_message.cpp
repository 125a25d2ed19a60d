// The launcher's message box (see launcher_message.h): graphics mode is
// started for the one box, in a window of its size, and ended again;
// nothing of a project is read.
#include "panel/screens/launcher_message.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "panel/screens/host_services.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "platform/presenter.h"

bool Is_Launcher_Message_Call(int argc, char** argv) {
    return argc >= 2 && argv[1] && std::strcmp(argv[1], LAUNCHER_MESSAGE_OPTION) == 0;
}

int Show_Launcher_Message(int argc, char** argv) {
    if (argc < 3 || !argv[2]) return 0;
    // The box is the screen's (the host's record, as the start-up fills it).
    Panel_Set_Host_Services();
    Init_Message();
    const std::string title = cp437::From_Utf8(argv[2]);
    Set_Message_Title(title.c_str());
    Set_Message_Symbol(MESSAGE_SYMBOL_ERROR, 0, 0, 0);
    for (int i = 3; i < argc; ++i) Fill_Message(cp437::From_Utf8(argv[i] ? argv[i] : "").c_str());
    // A box alone, in a window of its own size.
    return Wt_Draw_Message_Alone() == WT_NO_SCREEN ? PANEL_EXIT_NO_SCREEN : 1;
}

void Show_Launcher_Note() {
    const char* note = std::getenv(LAUNCHER_NOTE_VARIABLE);
    if (!note) return;
    const std::string text = note;
    unsetenv(LAUNCHER_NOTE_VARIABLE);
    std::string lines[LAUNCHER_NOTE_LINES];
    int count = 0;
    for (std::size_t at = 0; at < text.size() && count < LAUNCHER_NOTE_LINES;) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = cp437::From_Utf8(text.substr(at, end - at));
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        if (line.size() > static_cast<std::size_t>(LAUNCHER_NOTE_WIDTH)) line.resize(LAUNCHER_NOTE_WIDTH);
        lines[count++] = line;
        at = end + 1;
    }
    // Nothing but blanks: nothing to say.
    bool empty = true;
    for (int i = 0; i < count; ++i) empty = empty && lines[i].find_first_not_of(' ') == std::string::npos;
    if (empty) return;
    Init_Message();
    Set_Message_Title("Hinweis");
    Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
    for (int i = 0; i < count; ++i) Fill_Message(lines[i].c_str());
    Draw_Message();
}
