// The catalogues' read faults reach the user without any route installed:
// the message printer writes them to standard error, whatever the form
// toolkit's message log is doing.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/vmdat.h"
#include "forms/msglog.h"
#include "kit/files.h"
#include "platform/curob.h"

namespace {

TEST(Catalogue_Log, ReadFaultsGoToStandardErrorAsErrors) {
    Set_CurOb_Privat_Datapath("/nonexistent-catalogue-dir");
    VmKat_Forget_Catalogues();
    const int old_mode = Msg_Get_Output_Mode();
    const int channel = Msg_Open_Channel();
    ASSERT_GE(channel, 0);
    // A log that stores its texts in a hint channel takes nothing of it.
    Msg_Set_Output_Mode(MSG_MODE_CHANNEL);

    std::string err = Kit_Stderr_Of([] { EXPECT_EQ(VmKat_Read_Klammer_File(), 0); });
    EXPECT_EQ(err, "FEHLER: Die Katalogdatei /nonexistent-catalogue-dir/ec5_klammer.dat fehlt oder ist nicht lesbar!\n");
    EXPECT_EQ(Msg_Get_Channel_Line_Count(channel), 0);

    // The same fault of the same file again is told once only; after the
    // catalogues are forgotten it is told anew.
    err = Kit_Stderr_Of([] { EXPECT_EQ(VmKat_Read_Klammer_File(), 0); });
    EXPECT_EQ(err, "");
    VmKat_Forget_Catalogues();
    err = Kit_Stderr_Of([] { EXPECT_EQ(VmKat_Read_Klammer_File(), 0); });
    EXPECT_EQ(err, "FEHLER: Die Katalogdatei /nonexistent-catalogue-dir/ec5_klammer.dat fehlt oder ist nicht lesbar!\n");

    Msg_Close_Channel(channel);
    Msg_Set_Output_Mode(old_mode);
    VmKat_Forget_Catalogues();
    Set_CurOb_Privat_Datapath(nullptr);
}

}  // namespace
