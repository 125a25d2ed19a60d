// The panel program: started by the environment for one component with the
// arguments Bauteilkennung, Icon-Id, File-Id and Pos-Id.
#include <cstdio>

#include "panel/startup.h"

namespace {

// The main screen runs here until the user ends editing.
void Run_Main_Screen() {
    std::puts("Wandtafel: Start abgeschlossen, kein Hauptblatt vorhanden.");
    std::fflush(stdout);
}

}  // namespace

// 1 after a normal end; 0 on the usage error or when EXEC is missing.
int main(int argc, char** argv) {
    if (!Panel_Start_Up(argc, argv)) return 0;
    Run_Main_Screen();
    return 1;
}
