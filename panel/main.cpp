// The panel program: started by the environment for one component with the
// arguments Bauteilkennung, Icon-Id, File-Id and Pos-Id.
#include "panel/input_ranges.h"
#include "panel/main_sheet.h"
#include "panel/startup.h"

// 1 after a normal end; 0 on the usage error or when EXEC is missing; 2
// when a window was asked for and no screen can be reached.
int main(int argc, char** argv) {
    const int started = Panel_Start_Up(argc, argv);
    if (started == PANEL_START_NO_SCREEN) return 2;
    if (!started) return 0;
    Register_Panel_Input_Ranges();
    Main_Prop_Sheet();
    return 1;
}
