// Bridge action categories of the factor kernel whose load cases act one at
// a time.
#include "nachweise/factors/fakt_category.h"

int Fakt_Is_Alternative_Category(int category) {
    switch (category) {
        case 110:
        case 111:
        case 115:
        case 118:
        case 119:
        case 120:
        case 121:
            return 1;
        default:
            return 0;
    }
}
