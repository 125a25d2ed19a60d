// A German keyboard in the real window: "kN/m²" typed into a load remark
// with AltGr+2 as a user types it, saved by Ctrl+S, the program ended by
// its close box; a fresh process on the project writes the list, which
// shows the remark in its field and prints it in the list as typed (² is
// the byte 0xFD of the list's code page).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "kit/xsession.h"
#include "realwindow/project_fields.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The inside of the remark field of LF 2 on tab 5 (its box 721, 162 ..
// 978, 184).
constexpr int REMARK_X = 724, REMARK_Y = 165, REMARK_W = 250, REMARK_H = 17;

class German_Keyboard : public testing::Test {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_F(German_Keyboard, SquaredTypedWithAltGrComesBackInTheFieldAndTheList) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Set_Keyboard_Layout("de")) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    Xs_Set_Delay(20);
    // Tab 5, the characteristic loads (256, 28); the remark of LF 2,
    // "Decke und Dach" in the sample (744, 173): its text marked and
    // replaced.
    ASSERT_TRUE(Xs_Click(256, 28)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Click(744, 173)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Key("ctrl+a")) << Xs_Error();
    ASSERT_TRUE(Xs_Type("Decke 2,5 kN/m")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("altgr+2")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("ctrl+s")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    // The field's text as it stands typed (inside its box, off the focus
    // mark round it).
    std::vector<long> typed, reopened;
    ASSERT_TRUE(Xs_Read_Rect(REMARK_X, REMARK_Y, REMARK_W, REMARK_H, &typed)) << Xs_Error();
    long ink = 0;
    for (long rgb : typed) ink += rgb == 0x000000;
    ASSERT_GT(ink, 50) << "no text in the remark's field";
    // The remark's line in the project file: one word, its blanks as the
    // byte 0xFE, ² as itself.
    const std::string word = "Decke\xFE" "2,5\xFEkN/m\xFD";
    const std::string saved = Project_Field(Xs_Read_Project(), Project_Place{1032, 1});
    EXPECT_EQ(saved.substr(0, word.size()), word);
    EXPECT_EQ(saved.find_first_not_of('\xFE', word.size()), std::string::npos) << saved;
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    ASSERT_EQ(Xs_Wait_Program_End(), 1) << Xs_Program_Stderr();

    // A fresh process: "Vorschau" (783, 27) writes the list; once the PDF
    // stands beside it the viewer is closed and the program ended.
    const fs::path project = Xs_Project_Dir();
    fs::remove(project / "W1_01.oli");
    fs::remove(project / "W1_01.pdf");
    ASSERT_TRUE(Xs_Start_Program_Again()) << Xs_Error();
    // The field shows the remark as it stood typed.
    ASSERT_TRUE(Xs_Click(256, 28)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Read_Rect(REMARK_X, REMARK_Y, REMARK_W, REMARK_H, &reopened)) << Xs_Error();
    EXPECT_TRUE(typed == reopened) << "the remark's field after reopening differs from the field typed";
    ASSERT_TRUE(Xs_Click(783, 27)) << Xs_Error();
    const auto t0 = std::chrono::steady_clock::now();
    while (!fs::exists(project / "W1_01.pdf") && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(project / "W1_01.pdf")) << Xs_Program_Stderr();
    ASSERT_TRUE(Xs_Key("Escape")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    ASSERT_EQ(Xs_Wait_Program_End(60), 1) << Xs_Program_Stderr();
    const std::string list = Read(project / "W1_01.oli");
    ASSERT_NE(list.find("Zusammenfassung"), std::string::npos);
    EXPECT_NE(list.find("Decke 2,5 kN/m\xFD"), std::string::npos) << "the remark in the table of the loads";
}

}  // namespace
