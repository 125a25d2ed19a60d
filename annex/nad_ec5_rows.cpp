// The table switches of the EN 1995 part, set from the application rules.
#include "annex/nad_ec5_rows.h"

#include "annex/nad_apprules.h"

int NAD_EC5_Row_Flags[NAD_EC5_ROW_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

void NAD_Set_EC5_Row_Flags() {
    NAD_Scan_Application_Rules();
    int* flags = NAD_EC5_Row_Flags;
    for (int entry = 1; entry < NAD_EC5_ROW_COUNT; ++entry) flags[entry] = 1;
    if (NAD_Rules_Apply() == 1) {
        // The rule string of part 5 lists the tables from entry 9 down.
        for (int row = 0; row <= 8; ++row) flags[9 - row] = NAD_Rule_Row_Visible(5, row) != 0 ? 1 : 0;
        return;
    }
    const int number = NAD_Get_Application_Number();
    if (NAD_Get_Rule_Selection()->show_all) return;
    if (number == 220 || number == 242) {
        for (int entry = 3; entry <= 9; ++entry) flags[entry] = 1;
        flags[NAD_EC5_ROW_CLAUSES] = 0;
        flags[NAD_EC5_ROW_K_SHAPE] = number == 242 ? 1 : 0;
    } else if (number >= 73 && number <= 76) {
        for (int entry = 1; entry < NAD_EC5_ROW_COUNT; ++entry) flags[entry] = 0;
        flags[NAD_EC5_ROW_CLAUSES] = 1;
    }
}
