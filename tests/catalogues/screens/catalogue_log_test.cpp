// The catalogues' read faults in the message log once the screens route
// them there, and on standard error again when the route is taken away.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/screens/catalogue_log.h"
#include "catalogues/vmdat.h"
#include "forms/msglog.h"
#include "platform/curob.h"

namespace {

TEST(Catalogue_Log, ReadFaultsGoIntoTheLogAsErrors) {
    Set_CurOb_Privat_Datapath("/nonexistent-catalogue-dir");
    VmKat_Forget_Catalogues();
    const int old_mode = Msg_Get_Output_Mode();
    const int channel = Msg_Open_Channel();
    ASSERT_GE(channel, 0);
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);

    Catalogue_Install_Log_Reporters();
    testing::internal::CaptureStderr();
    EXPECT_EQ(VmKat_Read_Klammer_File(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(Msg_Get_Channel_Line_Count(channel), 1);
    const std::string line = Msg_Get_Channel_Line(channel, 0);
    EXPECT_NE(line.find("FEHLER: Die Katalogdatei /nonexistent-catalogue-dir/ec5_klammer.dat fehlt"),
              std::string::npos)
        << line;

    // Without the route: standard error, the log stays as it was.
    VmKat_Set_Fault_Reporter(nullptr);
    VmKat_Forget_Catalogues();
    testing::internal::CaptureStderr();
    EXPECT_EQ(VmKat_Read_Klammer_File(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("FEHLER: Die Katalogdatei"), std::string::npos);
    EXPECT_EQ(Msg_Get_Channel_Line_Count(channel), 1);

    Msg_Close_Channel(channel);
    Msg_Set_Output_Mode(old_mode);
    VmKat_Forget_Catalogues();
    Set_CurOb_Privat_Datapath(nullptr);
}

}  // namespace
