// Readers take regular files of bounded size only: a FIFO, a link to
// /dev/zero, a directory or a file beyond the bound is refused at once, by
// the bounded open itself and by each kind of reader built on it. A read
// that waits is ended by the alarm of the fixture, which fails the run.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/files.h"
#include "platform/bitmap.h"
#include "platform/helpview.h"
#include "platform/regfile.h"
#include "platform/rfont.h"
#include "platform/rpcfile.h"
#include "platform/rwbfiles.h"
#include "platform/script.h"

namespace {

void On_Alarm(int) {
    const char text[] = "regfile_test: a read waited on a file that is no regular file\n";
    (void)!write(2, text, sizeof text - 1);
    _exit(1);
}

// A scratch directory with one file of each kind; a read that hangs is
// ended after ten seconds.
class Regular_Files : public ::testing::Test {
protected:
    Kit_Scratch scratch{"wt_regfile"};
    std::string plain, fifo, zero, directory, sparse, missing;
    struct sigaction old_action {};

    void SetUp() override {
        struct sigaction action {};
        action.sa_handler = On_Alarm;
        sigaction(SIGALRM, &action, &old_action);
        alarm(10);
        plain = scratch.Write("wand.txt", "Wand\r\n");
        fifo = scratch.File("rohr");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
        zero = scratch.File("null");
        ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
        directory = scratch.Dir("ordner");
        // 1 GiB of holes: larger than every bound below, taking no room.
        sparse = scratch.File("gross.bin");
        const int fd = open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, 1LL << 30), 0);
        close(fd);
        missing = scratch.File("fehlt.txt");
    }
    void TearDown() override {
        alarm(0);
        sigaction(SIGALRM, &old_action, nullptr);
    }
};

TEST_F(Regular_Files, OnlyRegularFilesWithinTheBoundAreRead) {
    struct Case {
        const char* what;
        std::string path;
        std::size_t max;
        bool cut;
        Wt_Regular result;
        std::string bytes;
    };
    const Case cases[] = {
        {"regular, exactly the bound", plain, 6, false, WT_REGULAR_OK, "Wand\r\n"},
        {"regular, one byte over", plain, 5, false, WT_REGULAR_TOO_LARGE, ""},
        {"regular, cut to the bound", plain, 4, true, WT_REGULAR_OK, "Wand"},
        {"missing", missing, 100, false, WT_REGULAR_MISSING, ""},
        {"no name", "", 100, false, WT_REGULAR_MISSING, ""},
        {"FIFO without writer", fifo, 100, false, WT_REGULAR_NOT_REGULAR, ""},
        {"FIFO, cut", fifo, 100, true, WT_REGULAR_NOT_REGULAR, ""},
        {"link to /dev/zero", zero, 100, true, WT_REGULAR_NOT_REGULAR, ""},
        {"directory", directory, 100, false, WT_REGULAR_NOT_REGULAR, ""},
        {"sparse 1 GiB over 1 KiB", sparse, 1024, false, WT_REGULAR_TOO_LARGE, ""},
        {"sparse 1 GiB cut to 1 KiB", sparse, 1024, true, WT_REGULAR_OK, std::string(1024, '\0')},
    };
    for (const Case& c : cases) {
        std::string bytes = "alt";
        EXPECT_EQ(Wt_Read_Regular(c.path, c.max, &bytes, c.cut), c.result) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
        // The open alone, with the same bound (cut: none).
        Wt_Regular result = WT_REGULAR_OK;
        const int fd = Wt_Open_Regular(c.path, c.cut ? 0 : c.max, &result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(fd >= 0, c.result == WT_REGULAR_OK) << c.what;
        if (fd >= 0) {
            // Handed out blocking and closed on exec.
            EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.what;
            EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << c.what;
            close(fd);
        }
    }
}

TEST_F(Regular_Files, EveryKindOfReaderRefusesAFifoAtOnce) {
    Wt_Bitmap picture;
    EXPECT_EQ(Wt_Read_Bmp(fifo.c_str(), &picture), WT_BMP_MISSING);
    EXPECT_EQ(Wt_Read_Bmp(zero.c_str(), &picture), WT_BMP_MISSING);

    std::string said = Kit_Stderr_Of([&] { EXPECT_EQ(Script_Load_File(fifo.c_str()), -1); });
    EXPECT_NE(said.find("ist keine gewöhnliche Datei"), std::string::npos) << said;

    EXPECT_EQ(Draw_RPC_File(fifo.c_str(), 0, 0), 1);
    EXPECT_EQ(Draw_RPC_File(zero.c_str(), 0, 0), 1);

    const std::string copy = scratch.File("kopie");
    EXPECT_EQ(RWBCopyFile(fifo.c_str(), copy.c_str(), 0), 0);
    EXPECT_EQ(RWBCopyFile(zero.c_str(), copy.c_str(), 0), 0);
    EXPECT_FALSE(Kit_Exists(copy));
    // An ordinary file still copies.
    EXPECT_NE(RWBCopyFile(plain.c_str(), copy.c_str(), 0), 0);
    EXPECT_EQ(Kit_Read_File(copy), "Wand\r\n");

    // A help file under the help's name that is a FIFO: no topic, no wait.
    const std::string help_dir = scratch.Dir("hilfe");
    ASSERT_EQ(mkfifo((help_dir + "/wand.hlp").c_str(), 0600), 0);
    ASSERT_EQ(Init_Helpview(help_dir.c_str(), "wand.hlp"), 0);
    EXPECT_FALSE(Help_Find("Allgemeines", nullptr));
    Init_Helpview(help_dir.c_str(), "keine.hlp");
}

// The screen's font files under the font directory as FIFOs or device
// links: the fonts are refused at once with the message, and the shipped
// fonts load again afterwards.
TEST_F(Regular_Files, FontFilesThatAreNoRegularFilesAreRefusedAtOnce) {
    const std::string fonts = scratch.Dir("schriften");
    ASSERT_EQ(mkfifo((fonts + "/DejaVuSans.ttf").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (fonts + "/DejaVuSans-Bold.ttf").c_str()), 0);
    ASSERT_EQ(mkfifo((fonts + "/DejaVuSansMono.ttf").c_str(), 0600), 0);
    const char* old = std::getenv("WT_FONT_DIR");
    const std::string kept = old ? old : "";
    Wt_Fonts_Unload();
    setenv("WT_FONT_DIR", fonts.c_str(), 1);
    const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Init_RFont(), 1); });
    EXPECT_NE(said.find("DejaVuSans.ttf\" fehlt oder ist unlesbar"), std::string::npos) << said;
    EXPECT_NE(said.find("DejaVuSans-Bold.ttf\" fehlt oder ist unlesbar"), std::string::npos) << said;
    Wt_Fonts_Unload();
    if (old)
        setenv("WT_FONT_DIR", kept.c_str(), 1);
    else
        unsetenv("WT_FONT_DIR");
    EXPECT_EQ(Init_RFont(), 0);
}

}  // namespace
