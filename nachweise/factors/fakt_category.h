// Bridge action categories of the factor kernel whose load cases act one at
// a time.
#pragma once

// 1 for the categories 110, 111, 115, 118, 119, 120 and 121, else 0.
int Fakt_Is_Alternative_Category(int category);
