// Pop-up menus of the window library and the special-character chooser.
#pragma once

struct MENUE_ENTRY;

// A menu as the program hands it over: the number of entries, the length of
// the longest text in characters, three words the program passes as 1, 0, 1,
// and the entries.
struct MENUE {
    int Count;
    int Width;
    int Flag1;
    int Flag2;
    int Flag3;
    MENUE_ENTRY* Entries;
};

// An entry: its text, whether it can be chosen, a sub-menu (none: the entry
// runs its operation), a key text, the value handed to the operation through
// MENUE_EXEC_DATA, and the operation (none: choosing it only closes the
// menu).
struct MENUE_ENTRY {
    const char* Text;
    int Active;
    MENUE* Submenu;
    const char* Key;
    int Data;
    void (*Exec)();
};

// The Data of the entry whose operation runs; the operation reads it.
extern int MENUE_EXEC_DATA;

// Shows the menu at the pointer (kept on the screen) and lets the user
// choose: a click on an entry with a sub-menu opens it beside the entry, a
// click on another usable entry closes every menu and runs its operation;
// Up, Down and Enter choose by keys, Esc or a click outside closes the menu.
// The screen under the menus comes back. Returns 1 when an entry was chosen,
// 0 otherwise.
int Menue_Manager(MENUE* menu);

// Shows a table of special characters (Greek letters, signs, units) at the
// pointer; returns the CP437 byte chosen, or -1 when the table was closed
// without a choice.
int Get_UserSelected_SpecialCharacter();
