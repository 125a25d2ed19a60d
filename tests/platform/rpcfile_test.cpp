// Vector pictures: commands drawn relative to the point given, broken and
// garbled files skipped without harm.
#include <string>

#include "platform/rpcfile.h"
#include "screen_fixture.h"

namespace {

using VectorPictures = Screen;

TEST_F(VectorPictures, CommandsDrawRelativeToThePoint) {
    std::string picture = "; Tafel\r\nC 255 0 0\r\nR 0 0 9 4\r\nC 0 0 255\nL 0 10 20 10\nT 0 30 Rippe\n";
    Write_File("tafel.rpc", picture);
    EXPECT_EQ(Draw_RPC_File((dir + "/TAFEL.RPC").c_str(), 100, 50), 0);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(105, 52)), 0xFF0000u);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(110, 60)), 0x0000FFu);
    EXPECT_EQ(Wt_Pixel(99, 52), BLACK_CI);
    EXPECT_EQ(Draw_RPC_File((dir + "/fehlt.rpc").c_str(), 0, 0), 1);
    EXPECT_EQ(Draw_RPC_File(nullptr, 0, 0), 1);
}

TEST_F(VectorPictures, BrokenAndGarbledCommandsAreSkipped) {
    std::string text = "C 300 0 0\nR 1 2\nL a b c d\nR 0 0 999999999 5\nX 1 2\nC 0 255 0\nR 0 0 0 0\n";
    EXPECT_EQ(Draw_RPC_Text(text.data(), static_cast<int>(text.size()), 10, 10), 2);
    EXPECT_EQ(Wt_Palette_Rgb(Wt_Pixel(10, 10)), 0x00FF00u);
    std::string good = "C 1 2 3\nL 0 0 5 5\nT 1 1 abc\nR 0 0 3 3\n";
    for (std::size_t n = 0; n <= good.size(); ++n) Draw_RPC_Text(good.data(), static_cast<int>(n), 50, 50);
    std::string noise;
    unsigned state = 99;
    for (int i = 0; i < 50000; ++i) {
        state = state * 1664525u + 1013904223u;
        noise += static_cast<char>("CLRT -0123456789\n\r\xff"[(state >> 20) % 20]);
    }
    Draw_RPC_Text(noise.data(), static_cast<int>(noise.size()), 0, 0);
    EXPECT_EQ(Draw_RPC_Text(nullptr, 5, 0, 0), 0);
}

}  // namespace
