// The panel program: started by the environment for one component with the
// arguments Bauteilkennung, Icon-Id, File-Id and Pos-Id; with "--meldung" it
// only shows the launcher's message box (launcher_message.h).
#include "panel/screens/input_ranges.h"
#include "panel/screens/launcher_message.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/startup.h"

// 1 after a normal end; 0 on the usage error or when EXEC is missing; 2
// when a window was asked for and no screen can be reached; 3 after a
// normal end when the last save of the project file failed; 4 when another
// program edits the project file; 5 when its lock cannot be taken.
int main(int argc, char** argv) {
    if (Is_Launcher_Message_Call(argc, argv)) return Show_Launcher_Message(argc, argv);
    const int start = Panel_Start_Up(argc, argv);
    if (start == PANEL_START_IN_USE) return PANEL_EXIT_IN_USE;
    if (start == PANEL_START_NO_LOCK) return PANEL_EXIT_NO_LOCK;
    if (start == PANEL_START_NO_SCREEN) return PANEL_EXIT_NO_SCREEN;
    if (!start) return 0;
    Register_Panel_Input_Ranges();
    Main_Prop_Sheet();
    return Panel_Exit_Status();
}
