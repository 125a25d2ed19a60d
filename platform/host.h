// What the engineering core asks of the program that hosts it: the few
// services that need a screen. Message boxes, the status note under the
// sheet, the busy display while a long computation runs, the width of a
// label in the screen's fonts, the nearest colour of the screen's palette
// and the warning of a project's missing annex.
//
// One record, filled once at start-up: by the program's screens, by the test
// kit. A core run that fills nothing keeps the defaults, which need no
// screen: each member left empty (nullptr) means the core's own default,
// named at the member.
#pragma once

struct Message_Presenter;

struct Host_Services {
    // Message boxes and questions (platform/message.h). nullptr: every box
    // echoed to standard error, a question takes its default answer.
    const Message_Presenter* message_boxes = nullptr;
    // The status note of the sheet (CP437 line). nullptr: kept nowhere but
    // the core's last-note record.
    void (*status_note)(const char* text) = nullptr;
    // Takes the callback that a long computation wants called now and then
    // while the screen waits (nullptr ends it). nullptr: callbacks are only
    // kept.
    void (*busy)(void (*callback)()) = nullptr;
    // Width of a label in pixels, in the standard font and in the font the
    // caller has selected. nullptr: 0.
    int (*label_width_standard)(const char* text) = nullptr;
    int (*label_width_current)(const char* text) = nullptr;
    // Index of the palette colour nearest to r, g, b (0..255 each).
    // nullptr: the fixed palette's index the caller names as its default.
    int (*nearest_colour)(int r, int g, int b) = nullptr;
    // Shows that the annex a project names is missing (CP437 name).
    // nullptr: the message box "Warnung".
    void (*missing_annex)(const char* name) = nullptr;
};

// The record in use (the defaults until Host_Set_Services).
const Host_Services& Host();

// Makes a copy of `services` the record in use, for every later call.
void Host_Set_Services(const Host_Services& services);

// Back to the defaults (every member nullptr).
void Host_Reset_Services();
