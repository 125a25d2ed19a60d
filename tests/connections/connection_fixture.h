// Switches the rule set of the connection design for one test: EN 1995 with
// an annex part of default values (recommended or German variant, which a
// test may change), or DIN 1052:2008; restores DIN and the empty factor
// records afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_ec5.h"
#include "connections/vm_records.h"
#include "platform/cp437.h"

class Rule_Set : public ::testing::Test {
protected:
    NAD_EC5_Params annex{};
    void Use_En(int variant = 1) {
        NAD_Init_EC5(&annex);
        NAD_Set_EC5_Variant(&annex, variant);
        Vm_Annex_EC5 = &annex;
    }
    void Use_Din() { Vm_Annex_EC5 = nullptr; }
    void TearDown() override {
        Vm_Annex_EC5 = nullptr;
        Vm_Alu_Factors = nullptr;
        Vm_Steel_Factors = nullptr;
    }
};

// UTF-8 of a CP437 text as the screen shows it; "<NULL>" for NULL.
inline std::string Shown(const char* text) {
    return text ? cp437::To_Utf8(text) : std::string("<NULL>");
}
