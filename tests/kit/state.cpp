// Module state the tests start from: the registered forget functions and
// the test listener that runs them before every test.
#include "kit/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<Kit_Forget_Function>& Registered() {
    static std::vector<Kit_Forget_Function> functions;
    return functions;
}

// Runs the forget functions as a test starts, before its fixture is made.
class Forget_Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Kit_Forget_Module_State(); }
};

}  // namespace

bool Kit_Forget_Before_Each_Test(Kit_Forget_Function forget) {
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Forget_Listener);
        return true;
    }();
    (void)listening;
    if (forget) Registered().push_back(forget);
    return true;
}

void Kit_Forget_Module_State() {
    for (Kit_Forget_Function forget : Registered()) forget();
}
