// The information pages of the actions management sheet (the group of load
// cases without action, the start page) and the sheet in which the user
// names the ten alternative groups.
#pragma once

// The group "Lastfälle ohne Nachweis" is selected; protection flag 0.
int Einw_Show_Unassigned_Page();
// Nothing is selected; protection flag 1.
int Einw_Show_Start_Page();
// The group-name sheet; 1 when the names were taken (OK), else 0.
int Einw_Edit_Group_Names();

// Forgets where the group-names sheet stood: the next one opens in the
// screen's centre, as at the program's start.
void Einw_Forget_Info_Place();
