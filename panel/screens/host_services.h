// What the program gives the libraries below it as their host (the
// screens' services) and the exit statuses it ends with: shared by the
// start-up and the launcher's message, each a start of the program.
#pragma once

#include "platform/host.h"

// What the program's screens offer the engineering libraries as their host
// (platform/host.h), every member filled: the message boxes of the screen
// (msgbox.h), the status line of the form toolkit for the notes, the
// property sheets' busy callback, the label measure of the actions' screens
// in the screen's fonts, the palette's nearest colour and the warning sheet
// of a project's missing annex.
Host_Services Panel_Host_Services();
// Makes that record the one in use (Host_Set_Services). The start-up and the
// launcher's message (launcher_message.h), each a start of the program,
// call it before anything else.
void Panel_Set_Host_Services();

// Exit statuses besides the environment's 1 (normal end) and 0 (usage
// error, EXEC missing, memory exhausted): no screen for the window asked
// for; the last save of the project file failed; the project file is being
// edited by another program; its lock cannot be taken.
inline constexpr int PANEL_EXIT_NO_SCREEN = 2;
inline constexpr int PANEL_EXIT_SAVE_FAILED = 3;
inline constexpr int PANEL_EXIT_IN_USE = 4;
inline constexpr int PANEL_EXIT_NO_LOCK = 5;
