// The position file on edge input: line ends, a last line without its end,
// blank lines, lines longer than the pieces of 100, 10 and 100 bytes the
// three lines are read in, and a lone CR.
#include "support/poshead.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/files.h"

namespace {

TEST(PosHeader, EdgeInputReadsAsItAlwaysDid) {
    Kit_Scratch scratch("posedge");
    const std::string path = scratch.path() + "/POS";
    const struct {
        const char* name;
        std::string bytes;
        int result;
        const char* number;
        const char* title;
    } cases[] = {
        {"one line without its end", "7:Giebel", 0, "7", "Giebel"},
        {"one line without a colon", "123:", 0, "123", ""},
        {"three lines CR LF", "Kopf\r\n12\r\nNord\r\n", 0, "12", "Nord"},
        {"a blank first line", "\n12\nTitel", 0, "12", "Titel"},
        {"a blank third line", "Kopf\n12\n\n", 0, "12", ""},
        {"a first line over 100 bytes goes on as the second and third",
         std::string(150, 'x') + "\n12\nT\n", 0, "xxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"a second line of ten bytes leaves its CR LF as the third", "K\n1234567890\r\nT\n", 0, "123456", ""},
        {"a lone CR ends the text", "7:Gie\rbel\n", 0, "7", "Gie"},
        {"a lone CR before the colon", "7\r:Giebel\n", 0, "7", ""},
        {"a zero byte in the title", std::string("Kopf\n12\nNo\0rd\n", 14), 0, "12", "No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kit_Write_File(path, c.bytes);
        EXPECT_EQ(Pos_Read_File(path.c_str()), c.result);
        EXPECT_STREQ(Pos_Number, c.number);
        EXPECT_STREQ(Pos_Title, c.title);
    }
}

}  // namespace
