// Small built-in pictures of the input pages (the check images of the
// standard rib spacing, the open, closed and delete marks of the
// combination tables), drawn from character maps into the tree-view picture
// format that the area items take.
#pragma once

#include "platform/treeview.h"

// A picture of up to 4 planes of at most 24 x 16 pixels. Each row of art is
// `width` characters: a digit puts the pixel into that plane, '.' leaves it.
// Plane k is drawn in rgb[k]; plane 0 is the outline, the one an item may
// recolour (greyed or in its text colour).
struct Page_Picture {
    static constexpr int MAX_PLANES = 4;
    static constexpr int MAX_ROWS = 16;
    static constexpr int ROW_BYTES = 3;
    int width;
    int height;
    int planes;
    const char* const* art;
    int rgb[MAX_PLANES][3];
    // Built on first use.
    bool built;
    int palette[MAX_PLANES];
    unsigned char bits[MAX_PLANES][MAX_ROWS * ROW_BYTES];
    TreeView_Plane plane[MAX_PLANES];
    const TreeView_Plane* plane_list[MAX_PLANES];
    TreeView_Image image;
};

// The picture for Area_Add_Image and Area_Set_Check_Images, built (with its
// colours) at the first call; sizes beyond the limits are cut to them.
const void* Page_Picture_Image(Page_Picture& picture);

// The pictures of the pages.
extern Page_Picture Page_Picture_Check_On;   // 13 x 13, standard spacing set
extern Page_Picture Page_Picture_Check_Off;  // 13 x 13, standard spacing clear
extern Page_Picture Page_Picture_Expanded;   // 11 x 11, a group's rows shown
extern Page_Picture Page_Picture_Collapsed;  // 11 x 11, a group's rows hidden
extern Page_Picture Page_Picture_Delete;     // 11 x 10, delete a group or a row
// Forgets the built pictures with their colours: the next call builds them
// anew in the palette as it is then. For a test whose screen was started
// anew (a new palette) or that starts over.
void Page_Pictures_Forget();
