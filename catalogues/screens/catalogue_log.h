// A catalogue read as damaged in a message box. (The faults of the
// catalogue readers themselves go through the message printer, vmdat.h.)
#pragma once

// When a catalogue file was read as damaged (VmKat_Damaged_Catalogue), shows
// a message box that names the file, the line and the fault and says that no
// verdict is given until the file is replaced; 1 when it showed one, 0 when
// no file is damaged. The program calls it at start-up once the screen is
// up, so that the user sees it in the window and not on standard error only.
int Catalogue_Show_Damage();
