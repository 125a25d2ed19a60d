// The message boxes of the window library on the screen (message.h holds
// the calls): with a window a box is drawn as a sheet with OK or "Ja" and
// "Nein" and the busy message stays on the screen until it is quit;
// otherwise every box is echoed to standard error as its title and lines,
// and a question takes the event script's next answer (the default answer
// when the script has none).
#pragma once

// Makes these boxes the message presenter. Graphics mode and the loading of
// an event script install them (presenter.h); calling it again is harmless.
void Wt_Install_Message_Boxes();
