// An action's comment typed in the actions management sheet: every
// character comes back from the actions' file section as typed, or is
// refused at the key with a note.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/screen.h"
#include "forms/comment_sheet.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_reset.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "tests/nachweise/actions/einw_sheet_fixture.h"

namespace {

class EinwComment : public EinwSheetScreen {
protected:
    void TearDown() override {
        Einw_Set_Comment_Flags(0, 0, 0, 0);
        Einw_Reset_Library();
        EinwSheetScreen::TearDown();
    }
    // The sheet (630 x 530) about the screen's centre: its bar's buttons
    // 38 pixels below its top, 36 x 25 pixels large; "benutzerdefinierte
    // Anmerkungen" 202 and "Bearbeitung beenden" 548 pixels right of its
    // left edge.
    static std::string Bar_Button(int dx) {
        return "click " + std::to_string(NPIXEL_X / 2 - 315 + dx + 18) + " " +
               std::to_string(NPIXEL_Y / 2 - 265 + 38 + 12) + "\n";
    }
};

// » would come back from the file's text block as '"', and ╬ would start
// markup in a list that prints the comment: both are refused with a note.
TEST_F(EinwComment, CommentTakesWhatItsFileKeepsAndRefusesTheRest) {
    Einw_Action* action = Action(1, "Eigengewicht", 1, 11);
    Einw_Set_Comment_Flags(1, 0, 0, 0);
    Comment_Sheet_Forget_Place();
    // The comment sheet about the screen centre, 600 pixels wide: its
    // confirm button.
    const int sheet_x = NPIXEL_X / 2 - 300, sheet_y = NPIXEL_Y / 2 - 200;
    const std::string confirm = "click " + std::to_string(sheet_x + 5 + 590 - 40 + 18) + " " +
                                std::to_string(sheet_y + 34 + 15 + 18) + "\n";
    // Every byte a text field takes from the keyboard: ¶ and § and the
    // printable bytes of the code page.
    std::string script = Bar_Button(202) + "wait 50\nkey x\n";
    std::string kept = "x";
    std::vector<unsigned char> refused;
    for (unsigned char b : Kit_Typable_Bytes()) {
        script += Kit_Key_Line(b);
        if (b == 0xAF || b == 0xCE) refused.push_back(b);
        else kept += static_cast<char>(b);
    }
    kept += "y";
    Script(script + "key y\n" + confirm + Bar_Button(548), "anmerkung");
    Einw_Args args = {0, 1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Einw_Manage_Actions(&args), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(action->comment, nullptr);
    const std::string comment = action->comment;
    // The sheet keeps a line end of its own after the text typed.
    EXPECT_EQ(comment.substr(0, kept.size()), kept);
    for (unsigned char b : refused)
        EXPECT_NE(said.find(cp437::To_Utf8("Das Zeichen "_cp + std::string(1, static_cast<char>(b)) +
                                           " kann hier nicht gespeichert werden"_cp)),
                  std::string::npos)
            << static_cast<int>(b);

    // The actions' file section written and read back into a fresh library.
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_GE(Einw_Write_Section(file), 0);
    Einw_Reset_Library();
    std::rewind(file);
    Einw_Read_Section(file);
    std::fclose(file);
    ASSERT_NE(Einw_Action_List.head, nullptr);
    ASSERT_NE(Einw_Action_List.head->comment, nullptr);
    EXPECT_EQ(std::string(Einw_Action_List.head->comment), comment);
}

}  // namespace
