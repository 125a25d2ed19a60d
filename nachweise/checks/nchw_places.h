// Where the library's sheets stood when they were closed last, so that each
// opens there again for the rest of the session; one record with its reset.
#pragma once

// A sheet's centre on the screen, once it is known.
struct Nchw_Sheet_Place {
    bool known = false;
    int x = 0;
    int y = 0;
};

// The places of the sheets. The generation and adoption sheets keep their
// centre alone (-1 until they were moved); the others say whether they
// have one. All unknown at program start.
struct Nchw_Sheet_Places {
    Nchw_Sheet_Place generation = {false, -1, -1};
    Nchw_Sheet_Place adoption = {false, -1, -1};
    Nchw_Sheet_Place add_check;
    Nchw_Sheet_Place general_settings;
    Nchw_Sheet_Place lkom_table;
    Nchw_Sheet_Place lkom_overview;
    Nchw_Sheet_Place objects;
    Nchw_Sheet_Place type_selection;
    Nchw_Sheet_Place user_extr;
};
extern Nchw_Sheet_Places Nchw_Sheet_Places_Data;

// Forgets every place: each sheet opens where it opens at first.
void Nchw_Reset_Sheet_Places();
