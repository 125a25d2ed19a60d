// The row flags of the EN 1992 part, set from the application rules.
#include "annex/nad_ec2_rows.h"

#include <initializer_list>

#include "annex/nad_apprules.h"

int NAD_EC2_Row_Flags[NAD_EC2_ROW_COUNT] = {};

namespace {

// Rows of an application: single rows and ranges {first, last}.
struct Range {
    int first, last;
};

struct Application_Rows {
    std::initializer_list<int> numbers;
    std::initializer_list<Range> rows;
};

const Application_Rows kApplications[] = {
    {{32}, {{0, 4}, {6, 7}, {10, 10}, {14, 14}, {16, 24}, {27, 27}, {29, 30}}},
    {{33, 84}, {{0, 4}, {10, 12}, {14, 14}, {17, 18}, {24, 25}, {27, 28}, {30, 30}}},
    {{50, 54}, {{0, 5}, {10, 18}, {21, 21}, {24, 31}}},
    {{56}, {{0, 4}, {10, 10}, {14, 14}, {18, 18}, {24, 24}, {26, 26}, {30, 30}}},
    {{58}, {{0, 0}, {2, 4}, {6, 6}, {10, 10}, {14, 14}, {18, 18}, {21, 21}, {24, 24}, {30, 30}}},
    {{94}, {{0, 4}, {8, 8}, {18, 18}, {25, 26}, {30, 30}}},
    {{103}, {{0, 4}, {10, 10}, {14, 14}, {17, 18}, {21, 21}, {24, 26}, {30, 30}}},
    {{104}, {{0, 4}, {10, 12}, {14, 14}, {17, 18}, {21, 21}, {24, 24}, {30, 30}}},
    {{105}, {{0, 4}, {10, 12}, {14, 14}, {17, 18}, {21, 21}, {24, 26}, {30, 30}}},
    {{114}, {{0, 3}, {10, 11}, {17, 18}, {21, 21}, {24, 24}, {31, 31}}},
    {{115}, {{0, 3}, {10, 11}, {17, 18}, {21, 21}, {24, 26}, {31, 31}}},
    {{121}, {{0, 4}, {10, 10}, {14, 14}, {17, 18}, {21, 21}, {24, 24}, {30, 30}}},
    {{220}, {{0, 4}, {9, 10}, {14, 14}, {17, 18}, {21, 21}, {24, 25}, {30, 30}}},
    {{242}, {{0, 4}, {10, 12}, {14, 14}, {17, 18}, {21, 21}, {24, 25}, {30, 30}}},
};

}  // namespace

void NAD_Set_EC2_Row_Flags() {
    NAD_Scan_Application_Rules();
    int* flags = NAD_EC2_Row_Flags;
    for (int r = 0; r < NAD_EC2_ROW_COUNT; ++r) flags[r] = 0;
    if (NAD_Rules_Apply() == 1) {
        for (int r = 0; r < NAD_EC2_ROW_COUNT; ++r) flags[r] = NAD_Rule_Row_Visible(2, r) != 0 ? 1 : 0;
        if (flags[30] == 0 && flags[31] == 0) flags[30] = 1;
        return;
    }
    const int number = NAD_Get_Application_Number();
    bool listed = false;
    for (const Application_Rows& app : kApplications) {
        bool match = false;
        for (int n : app.numbers) match = match || n == number;
        if (!match) continue;
        listed = true;
        for (const Range& range : app.rows)
            for (int r = range.first; r <= range.last; ++r) flags[r] = 1;
    }
    if (!listed) flags[0] = flags[2] = flags[30] = 1;
    if (NAD_Get_Rule_Selection()->show_all)
        for (int r = 0; r < NAD_EC2_ROW_COUNT; ++r)
            if (r != 30) flags[r] = 1;
}
