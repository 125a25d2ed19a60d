// The property sheet's services that the scrollable view areas use: the
// sheet's scrollable areas with their sliders, the sheet's displacement, its
// sunken frame, and the tree images of check boxes and image items.
#pragma once

struct Area;

// The sheet's scrollable area over x1..y2 (sheet coordinates); the sheet
// calls Area_Redraw_Callback with the record. Returns its handle.
int Area_Env_Add_Sheet_Area(int x1, int y1, int x2, int y2, Area* record);
int Area_Env_Add_Slider(int handle, int vertical);
void Area_Env_Resize_Origin(int handle, int content_width, int content_height);
void Area_Env_Set_Scroll(int handle, int x, int y);
void Area_Env_Inquire_Scroll(int handle, int* x, int* y);
void Area_Env_Change_Activity(int handle, int state);
void Area_Env_Change_Slider_Activity(int slider, int state);
void Area_Env_Set_Frameflag(int handle, int flag);
void Area_Env_Reshape(int handle, int x1, int y1, int x2, int y2);
void Area_Env_Sheet_Displacement(int* dx, int* dy);
// The sheet's sunken frame around a rectangle (screen pixels).
void Area_Env_Draw_Sunken_Frame(int x1, int y1, int x2, int y2);
// A tree image centred at x, y in a colour.
void Area_Env_Draw_Tree_Image(const void* image, int x, int y, int colour);
