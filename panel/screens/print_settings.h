// The print settings sheet ("Druckeinstellungen"): which drawings the output
// list holds and at which paper size, the optimal plot scale, the governing
// combination only, the anchor forces, the annex parameters, and the remarks
// that open the list. Edits print_settings and remarks of Panel_Data.
#pragma once

// Runs the sheet until OK or cancel; returns 0. OK writes the eight option
// bits, the line-load option and the remarks back; cancel keeps them (plot
// sizes typed meanwhile stay changed, they are edited in place).
int Print_Settings_Sheet();

// Builds the page into the sheet's area.
void Draw_Print_Settings_Page(int area);

// Runs the remarks editor when the user has asked for it (the remarks line
// was clicked) and recounts the line ends of the remarks being edited.
// 1 when the editor ran, else 0.
int Edit_Remarks_On_Request();

// The remarks editor the sheet calls (title "Vorbemerkungen"); it takes over
// the text it is given as Comment_Edit_Sheet does. NULL puts the comment
// sheet back. For tests.
typedef char* (*Remarks_Editor)(char* text, const char* title);
void Set_Remarks_Editor(Remarks_Editor editor);
// Forgets where the user moved the sheet: it opens centred again, as after
// start-up (for a caller that changed the screen, such as a test).
void Print_Settings_Forget_Place();
