// The finish sheet run headless with event scripts, and the error-list
// document, the error boxes and the position header.
#include "support/finish.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "kit/files.h"
#include "kit/screen.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/errlist.h"
#include "support/poshead.h"
#include "support/projpath.h"

namespace {

class FinishSheet : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Kit_Start_Screen("1024x768", KIT_SHEETS);
    }
    void SetUp() override {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
    }
    static int Ask(const std::string& script) {
        Wt_Events_Reset();
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "test"), 0);
        testing::internal::CaptureStderr();
        const int answer = Ask_Finish_Editing();
        testing::internal::GetCapturedStderr();
        return answer;
    }
};

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST_F(FinishSheet, Answers) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const std::string ok = Click(cx + 80, cy + 38), toggle = Click(cx + 59, cy + 6),
                      cancel = Click(cx - 84, cy + 38);
    struct Case {
        const char* name;
        std::string script;
        int answer;
    };
    const Case cases[] = {
        {"OK saves", ok, 1},
        {"OK with the toggle off", toggle + ok, 0},
        {"toggle off and on again", toggle + toggle + ok, 1},
        {"break", cancel + ok, -1},
        {"break with the toggle off", toggle + cancel + ok, -1},
        {"Esc", "key Esc\n" + ok, -1},
        {"frame closed", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.script), c.answer);
    }
}

TEST(Errlist, DocumentHeadLinesAndTexts) {
    const Kit_Scratch scratch("errlist");
    const std::string& dir = scratch.path();
    Proj_Set_Base_Name((dir + "/POS01").c_str());
    FILE* file = Errlist_Open(".ERR");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Errlist_Add_Line(file, 7, "Rippe 2 zu kurz"), 7);
    EXPECT_EQ(Errlist_Add_Line(nullptr, 9, "x"), 9);
    FILE* source = std::tmpfile();
    std::fputs("Zeile 1\nZeile 2\n", source);
    EXPECT_EQ(Errlist_Append_Text_File(file, source), 0);
    EXPECT_EQ(Errlist_Append_Text_File(nullptr, source), 1);
    EXPECT_EQ(Errlist_Append_Text_File(file, nullptr), 1);
    EXPECT_EQ(Errlist_Append_Failure(file, nullptr), 0);
    EXPECT_EQ(Errlist_Append_Failure(nullptr, source), 1);
    std::fclose(source);
    testing::internal::CaptureStderr();
    Errlist_Show(file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Rippe 2 zu kurz"), std::string::npos) << said;
    const std::string doc = Kit_Stream_Bytes(file);
    std::fclose(file);
    EXPECT_EQ(doc.rfind("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", 0), 0u);
    EXPECT_EQ(std::string(ERRLIST_HEAD).size(), 27u);
    EXPECT_EQ(doc,
              std::string(ERRLIST_HEAD) + " Rippe 2 zu kurz\nZeile 1\nZeile 2\n#END_OF_TEXT\n"
                  " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp + "#END_OF_TEXT\n"
                  "#END_OF_TEXT\n");
    Errlist_Show(nullptr);
}

TEST(Errlist, CopiedTextsAndConsoleLinesKeepTheirBytes) {
    const std::string l250(250, 'l');
    struct Case {
        const char* what;
        std::string source;  // also a document without head, closed by the show
        std::string copy;    // what the document holds of the copy
        std::string console;
    } cases[] = {
        {"LF", " eins\n zwei\n", " eins\n zwei\n", "eins\nzwei\n"},
        {"CR LF", " eins\r\n\r\n zwei\r\n", " eins\r\n\r\n zwei\r\n", "eins\r\nzwei\r\n"},
        {"no last line end", " eins\n zwei", " eins\n zwei", "eins\nzwei#END_OF_TEXT\n"},
        {"CR ends the file", " eins\r", " eins\r", "eins\r#END_OF_TEXT\n"},
        {"long line", " " + l250 + "\n", " " + l250 + "\n", l250 + "\n"},
        {"long line in pieces", l250 + "\n " + std::string(600, 'm') + "\n",
         l250 + "\n " + std::string(600, 'm') + "\n", std::string(510, 'm')},  // the rest is a piece of its own
        {"piece ends in CR", " " + std::string(510, 'c') + "\r\n", " " + std::string(510, 'c') + "\r\n",
         std::string(510, 'c')},
        {"not a message line", "#TEXT\n\teins\n", "#TEXT\n\teins\n", ""},
        {"zero byte keeps the line end", std::string(" ei\0ns\n zwei\n", 13), " ei\n zwei\n", "ei\nzwei\n"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* file = std::tmpfile();
        FILE* source = Kit_Stream_Of(c.source);
        std::fseek(source, 0, SEEK_END);  // copied from its start all the same
        ASSERT_EQ(Errlist_Append_Text_File(file, source), 0);
        std::fclose(source);
        EXPECT_EQ(Kit_Stream_Bytes(file), c.copy + "#END_OF_TEXT\n");
        std::fclose(file);

        file = Kit_Stream_Of(c.source);
        std::fseek(file, 0, SEEK_END);
        const std::string said = Kit_Stderr_Of([&] { Errlist_Show(file); });
        std::fclose(file);
        EXPECT_EQ(said, c.console);
    }
}

TEST(Errlist, ViewerGetsTheDocumentFromItsStart) {
    static std::string shown;
    static int window_width = 0, colour_calls = 0;
    const Errlist_Viewer_Calls calls = {
        [](FILE* file, const char* title, const int* window) {
            shown = std::string(title) + "|" + Kit_Stream_Bytes(file);
            window_width = window[0];
            return 0;
        },
        [](int, int, int, int) { ++colour_calls; }};
    Errlist_Set_Viewer(&calls);
    FILE* file = std::tmpfile();
    std::fputs(ERRLIST_HEAD, file);
    Errlist_Add_Line(file, 0, "eins");
    Errlist_Show(file);
    Errlist_Show(file);
    std::fclose(file);
    EXPECT_EQ(shown, std::string("Fehlermeldungen|") + ERRLIST_HEAD + " eins\n#END_OF_TEXT\n#END_OF_TEXT\n");
    EXPECT_EQ(window_width, 512);
    EXPECT_EQ(colour_calls, 1);  // once
    Errlist_Set_Viewer(nullptr);
}

TEST(Errlist, ErrorBoxesReturnTheirCodes) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Errlist_Read_Error(), 101);
    EXPECT_EQ(Errlist_Write_Error(), 102);
    EXPECT_EQ(Errlist_Data_Error(), 103);
    Errlist_Message("Eine Zeile");
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* text : {"Lesefehler !!!", "Schreibfehler !!!", "Datenfehler !!!", "Eine Zeile"})
        EXPECT_NE(said.find(text), std::string::npos) << text;
}

TEST(PosHeader, ReadsBothFormsAndSurvivesBrokenFiles) {
    const Kit_Scratch scratch("poshead");
    const std::string path = scratch.File("POS");
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        const char* number;
        const char* title;
    };
    const Case cases[] = {
        {"one line, eight digits", "12345678:Wand im Erdgeschoss\n", 0, "123456", "Wand im Erdgeschoss"},
        {"one line CR LF", "7:Giebel\r\n", 0, "7", "Giebel"},
        {"three lines", "Kopf\n12\nAussenwand Nord\n", 0, "12", "Aussenwand Nord"},
        {"title cut to 50", "Kopf\n1234567\n" + std::string(80, 't') + "\n", 0, "123456",
         "tttttttttttttttttttttttttttttttttttttttttttttttttt"},
        {"third line missing", "Kopf\n12\n", 1, "12", ""},
        {"empty file", "", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(path, c.bytes);
        EXPECT_EQ(Pos_Read_File(path.c_str()), c.result);
        EXPECT_STREQ(Pos_Number, c.number);
        EXPECT_STREQ(Pos_Title, c.title);
    }
    EXPECT_EQ(Pos_Read_File((path + "_fehlt").c_str()), 1);
    EXPECT_STREQ(Pos_Number, "");
    // Truncated and garbled files: never more than the texts hold.
    const std::string whole = "Kopfzeile mit Text\n000123\nDachscheibe mit langem Titel\n";
    std::mt19937 random(5);
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        std::string bytes = whole.substr(0, n);
        if (n % 2 && !bytes.empty()) bytes[random() % bytes.size()] = static_cast<char>(random());
        Kit_Write_File(path, bytes);
        Pos_Read_File(path.c_str());
        EXPECT_LE(std::string(Pos_Number).size(), 6u);
        EXPECT_LE(std::string(Pos_Title).size(), 50u);
    }
}

TEST(PosHeader, ContentsEntry) {
    const Kit_Scratch scratch("poscont");
    Proj_Set_Base_Name(scratch.File("POS01").c_str());
    for (int no_new_page : {0, 1}) {
        FILE* file = Pos_Write_Contents_Entry("12", "Wand", no_new_page);
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        const std::string got = Kit_Read_File(scratch.File("POS01") + POS_CONTENTS_SUFFIX);
        EXPECT_EQ(got.rfind("#NEWPAGE\n", 0) == 0, no_new_page == 0);
        EXPECT_NE(got.find("#CONTENTS\n POS. 12: Wand\n"), std::string::npos) << got;
        EXPECT_LT(got.find("#OLI_SETFLAGS"), got.find("#OLI_SETLAYOUT"));
    }
}

}  // namespace
