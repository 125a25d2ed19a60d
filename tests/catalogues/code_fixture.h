// Switches the design code of the catalogues for one test: EN 1995 with an
// annex part of default values (which a test may change), or DIN 1052:2008.
#pragma once
#include <gtest/gtest.h>

#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"

class Design_Code : public ::testing::Test {
protected:
    NAD_EC5_Params annex{};
    void Use_En() {
        NAD_Init_EC5(&annex);
        Vm_Annex_EC5 = &annex;
    }
    void Use_Din() { Vm_Annex_EC5 = nullptr; }
    void Use(bool en) { en ? Use_En() : Use_Din(); }
    void TearDown() override { Vm_Annex_EC5 = nullptr; }
};

// A value the accessors never produce: an output still holding it was not
// written.
constexpr double UNTOUCHED = -12345.0;
