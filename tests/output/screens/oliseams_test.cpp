// The hand-over of the output writers to the hint channels and the error
// lists: a hint lands in the output list as a remark, an error list is shown
// by the table viewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "forms/hints.h"
#include "forms/msglog.h"
#include "kit/files.h"
#include "output/screens/oliseams.h"
#include "support/errlist.h"

namespace {

TEST(OliSeams, HintChannelLinesBecomeRemarksOfTheList) {
    Oli_Install_Library_Writers();
    const int channel = Msg_Open_Channel();
    ASSERT_GE(channel, 0);
    Msg_Log_To_Channel("%s", "Beplankung 2 ohne Nachweis");
    Msg_Log_To_Channel("%s", "100 % ausgelastet");
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Msg_Write_Channel(list), 0);
    const std::string written = Kit_Stream_Bytes(list);
    std::fclose(list);
    Msg_Close_Channel(channel);
    EXPECT_NE(written.find("Beplankung 2 ohne Nachweis"), std::string::npos) << written;
    // The line is text, never a format.
    EXPECT_NE(written.find("100 % ausgelastet"), std::string::npos) << written;
}

TEST(OliSeams, ErrorListIsShownByTheTableViewer) {
    Oli_Install_Library_Writers();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs(ERRLIST_HEAD, file);
    Errlist_Add_Line(file, 3, "Rippe 2 zu kurz");
    testing::internal::CaptureStderr();
    Errlist_Show(file);
    const std::string said = testing::internal::GetCapturedStderr();
    std::fclose(file);
    Errlist_Set_Viewer(nullptr);
    EXPECT_NE(said.find("Rippe 2 zu kurz"), std::string::npos) << said;
}

}  // namespace
