// One entry of a choice list: its colour index and its text. The catalogues
// fill their lists of grades, products and fasteners with it without the
// screen; the form toolkit's choice fields (forms/areas/area.h) show them.
#pragma once

struct Area_Choice_Entry {
    int colour;        // palette index (platform/colours.h)
    const char* text;  // code page 437
};
