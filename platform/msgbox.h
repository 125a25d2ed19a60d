// The message boxes of the window library on the screen (message.h holds
// the calls): with a window a box is drawn as a sheet with OK or "Ja" and
// "Nein" and the busy message stays on the screen until it is quit;
// otherwise every box is echoed to standard error as its title and lines,
// and a question takes the event script's next answer (the default answer
// when the script has none).
#pragma once

struct Message_Presenter;

// These boxes as a message presenter, for the host's record
// (Host_Services::message_boxes, platform/host.h): the program's start-up
// and the test kit put them there; nothing installs them on its own.
const Message_Presenter* Wt_Message_Boxes();
