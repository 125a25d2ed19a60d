// Module state the tests start from: the kit's record of the host's
// services, the registered forget functions and the test listener that
// fills the record and runs them before every test.
#include "kit/state.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/msgbox.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

std::vector<Kit_Forget_Function>& Registered() {
    static std::vector<Kit_Forget_Function> functions;
    return functions;
}

// Fills the kit's record and runs the forget functions as a test starts,
// before its fixture is made.
class Forget_Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Kit_Set_Host_Services();
        Kit_Forget_Module_State();
    }
};

}  // namespace

bool Kit_Forget_Before_Each_Test(Kit_Forget_Function forget) {
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Forget_Listener);
        // Code that runs before the first test (a test environment, a
        // static record) finds the kit's record too.
        Kit_Set_Host_Services();
        return true;
    }();
    (void)listening;
    if (forget) Registered().push_back(forget);
    return true;
}

void Kit_Forget_Module_State() {
    for (Kit_Forget_Function forget : Registered()) forget();
}

Host_Services Kit_Host_Services() {
    Host_Services services;
    services.message_boxes = Wt_Message_Boxes();
    services.busy = Set_CallSometimesFunc_to_PS;
    services.nearest_colour = Nearest_RGB_Color;
    return services;
}

void Kit_Set_Host_Services() { Host_Set_Services(Kit_Host_Services()); }

void Kit_Reset_Host_Services() { Host_Reset_Services(); }

Kit_Host_Scope::Kit_Host_Scope(const Host_Services& services) : old_(Host()) { Host_Set_Services(services); }

Kit_Host_Scope::~Kit_Host_Scope() { Host_Set_Services(old_); }
