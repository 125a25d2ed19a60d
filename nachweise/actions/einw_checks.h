// Consistency checks of the load structure: five checks that write their
// findings as lines into a view area from a running y position on and return
// how many they found, and the host's silent run of all five.
#pragma once

// Each writes into the area from *y on, advances *y and returns the number
// of findings; with none it writes its status line and returns 0.
int Einw_Check_Numbering(int area, int* y);
int Einw_Check_Actions_Without_Loadcases(int area, int* y);
int Einw_Check_Loadcase_Assignments(int area, int* y);
int Einw_Check_Alternative_Groups(int area, int* y);
int Einw_Check_Imperfections(int area, int* y);

// Asks the host's has-loads callback for every load case, runs the five
// checks in order, then the load-case limit warning; total of findings.
int Einw_Check_Silent(int area, int* y);

// The legend of a status sheet: the picture, the four styles of its lines
// and the rule under them (the findings start at y = 105).
void Einw_Draw_Check_Legend(int area);
// The line that closes a status sheet without findings, 10 below y.
void Einw_Draw_All_Clear(int area, int y);

// The status sheet "Überprüfung des aktuellen Zustandes": legend and the five
// checks on the stored has-loads answers, until the sheet is closed.
void Einw_Show_State_Check();

// Forgets the colours looked up in the palette (a new screen may have a
// new one), as at the program's start.
void Einw_Forget_Check_Colours();

// Forgets where the state-check sheet stood: the next one opens in the
// screen's centre, as at the program's start.
void Einw_Forget_Check_Place();
