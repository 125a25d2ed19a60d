// The panel program: started by the environment for one component with the
// arguments Bauteilkennung, Icon-Id, File-Id and Pos-Id.
#include "panel/input_ranges.h"
#include "panel/main_sheet.h"
#include "panel/startup.h"

// 1 after a normal end; 0 on the usage error or when EXEC is missing.
int main(int argc, char** argv) {
    if (!Panel_Start_Up(argc, argv)) return 0;
    Register_Panel_Input_Ranges();
    Main_Prop_Sheet();
    return 1;
}
