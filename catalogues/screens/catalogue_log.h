// The catalogues' faults in the message log of the form toolkit, and a
// catalogue read as damaged in a message box.
#pragma once

// Routes the faults of the catalogue readers (a fastener catalogue file
// missing or broken) into the message log as errors (Msg_Error). The
// program calls it at start-up, before the first catalogue is read.
void Catalogue_Install_Log_Reporters();

// When a catalogue file was read as damaged (VmKat_Damaged_Catalogue), shows
// a message box that names the file, the line and the fault and says that no
// verdict is given until the file is replaced; 1 when it showed one, 0 when
// no file is damaged. The program calls it at start-up once the screen is
// up, so that the user sees it in the window and not on standard error only.
int Catalogue_Show_Damage();
