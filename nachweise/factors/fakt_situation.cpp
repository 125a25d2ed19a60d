// Design situation of the factor kernel.
#include "nachweise/factors/fakt_situation.h"

#include "platform/curob.h"

int Fakt_Design_Situation = -1;

int Fakt_Get_Category_Situation(int category) {
    switch (category) {
        case 119:
            return 2;
        case 120:
            return 1;
        default:
            return 0;
    }
}

void Fakt_Set_Design_Situation(int situation) {
    const int application = CurOb_Application_Number();
    if (application == 114 || application == 115) Fakt_Design_Situation = situation;
}

void Fakt_Forget_Design_Situation() { Fakt_Design_Situation = -1; }
