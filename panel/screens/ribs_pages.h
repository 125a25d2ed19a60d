// The colour table of the main sheet's pages (the page builders are in
// page_members.h and page_loads.h).
#pragma once

// Colour indices of the pages, made once per run by Init_Page_Colours
// (background 0: not made yet).
struct Page_Colour_Table {
    int background;  // the page area's background
    int disabled;    // (190, 190, 190) texts of disabled items
    int head_1;      // (237, 230, 201) left column, top 50 pixels
    int head_2;      // (230, 213, 183) middle column, top 50 pixels
    int body_1;      // (245, 243, 226) left column below the head
    int body_2;      // (240, 230, 213) middle column below the head
    int options;     // (255, 240, 206) band right of the columns, utilisation heading
    int warning;     // (200, 43, 43)
};
extern Page_Colour_Table Page_Colours;

// Fills Page_Colours from the area's background and the fixed colours.
void Init_Page_Colours(int area);
// Forgets the table: the next page makes it anew from its area and the
// palette. For a test whose screen was started anew (a new palette) or that
// starts over.
void Forget_Page_Colours();
