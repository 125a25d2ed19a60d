// A sheet of the actions library that shows one view area until it is closed,
// around a centre that the caller remembers for the run.
#pragma once

struct Einw_Sheet_Centre {
    bool set;
    int x, y;
};

// Sheet of the given size and title around the centre (screen centre at first
// use, then moved by the user's dragging) with a view area from (left + 8,
// top + 40) to (right - 8, bottom - 8) that fill writes into.
void Einw_Run_Area_Sheet(Einw_Sheet_Centre* centre, int width, int height, const char* title,
                         void (*fill)(int area));
