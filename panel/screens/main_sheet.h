// The main screen of the panel program: one full-screen property sheet with
// six tabs (ribs and chords, sheathing, serviceability combinations, design
// combinations, characteristic loads, utilisation), an icon bar of eight
// commands and the choice between characteristic and design loads. Its
// event loop runs until the user ends editing.
#pragma once

#include "forms/iconbar.h"
#include "panel/screens/page_members.h"

// Event numbers of the sheet: the icon bar, the page area, and the tabs
// (10001 .. 10006 for tabs 1 .. 6).
inline constexpr int MAIN_EVENT_ICONBAR = 1;
inline constexpr int MAIN_EVENT_PAGE = 100;
// A key the sheet does not take itself (F1, Ctrl+S; others are dropped).
inline constexpr int MAIN_EVENT_KEY = 2;
inline constexpr int MAIN_EVENT_TAB_BASE = 10000;
inline constexpr int MAIN_TABS = 6;

// Ids of the icons of the icon bar.
enum {
    MAIN_ICON_ANNEX = 1,
    MAIN_ICON_PRINT_SETTINGS = 2,
    MAIN_ICON_PREVIEW = 3,
    MAIN_ICON_PRINT = 4,
    MAIN_ICON_PLANS = 5,
    MAIN_ICON_SAVE = 6,
    MAIN_ICON_HELP = 7,
    MAIN_ICON_END = 8,
};

// The requests of the sheathing page (Fastener_Request,
// Free_Material_Request) are declared with the page (page_members.h); the
// loop carries them out after the event and sets each back to 0.

// The current tab 1..6: 1 at program start, kept for the rest of the run.
extern int Main_Tab;
// The icon bar of the main screen (its x range is set when the sheet is
// built).
extern Iconbar Main_Iconbar;

// Runs the main sheet until the user ends editing through the icon "Ende"
// (saving first when asked to); the sheet is removed by then. Also returns,
// saving nothing, when the frame was closed and the process goes on.
void Main_Prop_Sheet();

// Help topic of a tab ("Rippen" .. "Ausnutzungen"); "Allgemeines" for any
// other value.
const char* Main_Help_Topic(int tab);

// Brings the annex-dependent state up to date, as after every event: with
// annex_mode 1 the annex icon is usable and Vm_Annex_EC5 and the wind load
// case's duration class follow the annex in force; otherwise the icon is
// inactive and Vm_Annex_EC5 is NULL (DIN 1052:2008).
void Main_Refresh_Annex();

// The status line of the main sheet (CP437, at most 127 characters, a
// second line after '\n'): says what the last action did; drawn at every
// pass of the loop.
void Main_Set_Status(const char* text);
const char* Main_Status();

// Unsaved changes: Main_Mark_Saved takes the project file's text as it now
// stands (after reading and after every save); Main_Unsaved_Changes
// normalises the record and gives 1 when the file it would write differs
// from that text (or nothing was marked yet), else 0.
void Main_Mark_Saved();
int Main_Unsaved_Changes();
// The one question of ending with unsaved changes, asked alike by "Ende"
// and the window's close box: "Bearbeitungszustand speichern?" with Ja
// (1), Nein (0) and the close box or Esc going back to the program (-1).
// Where the status line stands on a screen of the given size: right of the
// radio labels up to the icon bar (0) or, where that leaves it too narrow,
// in a strip below the page (1).
int Main_Status_Rect(int width, int height, int* x1, int* y1, int* x2, int* y2);
// Where the user cannot see the frame title (the window fills the display,
// or no window manager draws a title), the status line shows the unsaved
// changes itself: Main_Status_Unsaved_Mark ("* nicht gesichert") at the
// right end of its first row, the rectangle Main_Unsaved_Mark_Rect gives
// for a screen of that size; the notices keep the rest of the line.
// Main_Status_Shows_Unsaved is 1 while the mark is shown.
void Main_Unsaved_Mark_Rect(int width, int height, int* x1, int* y1, int* x2, int* y2);
const char* Main_Status_Unsaved_Mark();
int Main_Status_Shows_Unsaved();
int Main_Ask_Save();
// 1 while a dialog open when the frame is to close has noted that the
// close drops its entries (Wt_Note_Close_Drops, platform/closenote.h): the
// close question (Main_Ask_Save) then says so, and its back returns to the
// dialog.
int Main_Close_Drops();
// The frame title: the position's text, marked while the project holds
// unsaved changes ("*" before it); called after every event of the sheet.
void Main_Show_Unsaved_Mark();
