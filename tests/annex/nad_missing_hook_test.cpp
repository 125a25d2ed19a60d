// The warning of a project's missing annex as the project key's reader
// gives it: to the host's warning (Host().missing_annex), with the missing
// name, after the replacement is in force; without one as the message box
// "Warnung", which goes to standard error while the host shows no boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "annex_current_fixture.h"
#include "kit/files.h"
#include "kit/state.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace {

std::vector<std::string> Warned;
std::string In_Force_When_Warned;

void Record(const char* missing) {
    Warned.push_back(missing ? missing : "(null)");
    In_Force_When_Warned = NAD_Get_Name();
}

TEST(Nad_Missing_Hook, TheHostsWarningGetsTheMissingNameAfterTheReplacement) {
    annex_test::Annex_Directories dirs;
    Warned.clear();
    Host_Services services = Kit_Host_Services();
    services.missing_annex = Record;
    Host_Set_Services(services);
    Kit_Stderr_Of([] { NAD_Set_From_Project("Verschwunden"); });
    ASSERT_EQ(Warned.size(), 1u);
    EXPECT_EQ(Warned[0], "Verschwunden");
    EXPECT_EQ(In_Force_When_Warned, "Deutschland");
    // Annexes that exist, and the names that mean the German one, warn of
    // nothing.
    for (const char* name : {"Deutschland", "EC-Standardparameter", "", "lokale Definitionen"})
        Kit_Stderr_Of([name] { NAD_Set_From_Project(name); });
    EXPECT_EQ(Warned.size(), 1u);

    // A core run whose host fills nothing: the message box, on standard
    // error.
    Kit_Reset_Host_Services();
    const std::string said = Kit_Stderr_Of([] { NAD_Set_From_Project("Verschwunden"); });
    EXPECT_EQ(Warned.size(), 1u);
    EXPECT_NE(said.find("== Warnung =="), std::string::npos) << said;
    EXPECT_NE(said.find("«Verschwunden»"), std::string::npos) << said;
    EXPECT_NE(said.find("«Deutschland»"), std::string::npos) << said;
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
}

}  // namespace
