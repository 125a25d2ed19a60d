// The window library's services that the scrollable view areas use,
// gathered in one place: text measuring, colours, the user's settings and
// the sheet's scrollable areas with their sliders.
#pragma once

struct Area;

// Width of the first n characters (n < 0: all) in a font code; font < 0 is
// the current font.
int Area_Env_Text_Width(const char* text, int n, int font);
// Width of one character cell of the fixed font (space plus glyph width).
int Area_Env_Cell_Width();
int Area_Env_Nearest_Color_Index(int r, int g, int b);
// Nonzero and the setting's text when the user has set it.
int Area_Env_Get_User_String(const char* name, char* buffer, int size);

// The sheet's scrollable area over x1..y2 (sheet coordinates); the sheet
// calls Area_Redraw_Callback with the record. Returns its handle.
int Area_Env_Add_Sheet_Area(int x1, int y1, int x2, int y2, Area* record);
void* Area_Env_Add_Slider(int handle, int vertical);
void Area_Env_Resize_Origin(int handle, int content_width, int content_height);
void Area_Env_Set_Scroll(int handle, int x, int y);
void Area_Env_Inquire_Scroll(int handle, int* x, int* y);
void Area_Env_Change_Activity(int handle, int state);
void Area_Env_Change_Slider_Activity(void* slider, int state);
void Area_Env_Set_Frameflag(int handle, int flag);
void Area_Env_Reshape(int handle, int x1, int y1, int x2, int y2);
void Area_Env_Sheet_Displacement(int* dx, int* dy);
// The sheet's sunken frame around a rectangle (screen pixels).
void Area_Env_Draw_Sunken_Frame(int x1, int y1, int x2, int y2);
// A tree image centred at x, y in a colour.
void Area_Env_Draw_Tree_Image(const void* image, int x, int y, int colour);
