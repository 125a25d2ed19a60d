// Consistency checks of the checks: four checkers that write their findings
// as lines into a view area from a running y position on and return how many
// they found, the host's silent run of all four, and the status sheet.
#pragma once

// Each writes into the area from *y on, advances *y and returns the number of
// findings; with none (or without checks) it writes its status line, advances
// y by 20 and returns 0. A negative area writes nothing but still counts.
// Deactivated checks; checks without collectives or extremisation rules;
// checks without objects.
int Nchw_Check_Checks(int area, int* y);
// Empty extremisation tables, rows of absent load cases or actions, user
// tables that differ from the standard rows.
int Nchw_Check_Extr_Rules(int area, int* y);
// Empty collectives, absent load cases and imperfections, null entries,
// missing permanent load cases, load cases listed twice, several load cases
// of one alternative group, several imperfections.
int Nchw_Check_Lkoms(int area, int* y);
// Objects in the explicit lists of the checks that the host no longer has.
int Nchw_Check_Objects(int area, int* y);

// Runs the four checkers in order, then the collective limit warning; the
// sum of the four counts.
int Nchw_Check_Silent(int area, int* y);

// The status sheet "Überprüfung des aktuellen Zustandes": legend and the four
// checkers, until the sheet is closed.
void Nchw_Show_Check_Status();

