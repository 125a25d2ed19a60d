// Tabs 3 to 5 of the main sheet: the serviceability combinations, the
// design combinations of the ultimate limit state and the characteristic
// load cases. For now each page shows its title; the tables follow.
#pragma once

// Page builders called by the main sheet with the page area; each clears
// the area, appends its items and ends with Area_Update.
void Draw_SLS_Combinations_Page(int area);
void Draw_ULS_Combinations_Page(int area);
void Draw_Characteristic_Loads_Page(int area);
