// The factor kernel for bridge actions: the four factors of a bridge action
// category (101 .. 127) for a check type. Until the kernel's members are
// built every category answers zeros, so a bridge request of the factor
// lookup reports that the action is not combined.
#pragma once

// Settings of the asking check, handed to the kernel (all zero by default).
struct Fakt_Check_Settings {
    int mode;      // check types 371 .. 373, 571, 572
    int kept;      // not read by the kernel
    int selector;  // check types 343, 543: 1 factor 1.4, 2 factor 1.75
};

// All zero: what the lookup hands over when a request carries no settings.
extern const Fakt_Check_Settings Fakt_Default_Check_Settings;

// Writes psi_dom, psi_sub, gamma_sup and gamma_inf of the category for the
// check type; a NULL output is skipped. Settings may be NULL (the defaults).
void Fakt_Get_Action_Factors(int check_type, int category, const Fakt_Check_Settings* settings, double* psi_dom,
                             double* psi_sub, double* gamma_sup, double* gamma_inf);
