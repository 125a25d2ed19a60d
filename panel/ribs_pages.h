// The first two tabs of the main sheet, ribs and chords ("Rippen") and
// sheathing ("Beplankung"), and the colour table of the main sheet's pages.
// For now each page shows its frame and title; the input items follow.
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

// Page builders called by the main sheet with the page area and its
// corners (x1, y1 the sheet's displacement, x2, y2 the screen's last pixel).
// Each clears the area, appends its items and ends with Area_Update.
void Draw_Ribs_Page(int area, int x1, int y1, int x2, int y2);
void Draw_Sheathing_Page(int area, int x1, int y1, int x2, int y2);
