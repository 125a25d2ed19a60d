// The line reader of the file formats: LF and CR LF, a last line without its
// end, comments, and the first fault with its line stopping the reading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/textread.h"

namespace {

// A reader over the bytes (a memory stream) with the given line limit.
struct Fixture {
    explicit Fixture(const std::string& bytes, std::size_t line_max = 0,
                     Text_Long_Line long_line = TEXT_LONG_FAULT)
        : text(bytes) {
        r.file = fmemopen(text.data(), text.size(), "rb");
        r.line_max = line_max;
        r.long_line = long_line;
    }
    ~Fixture() { Text_Close(r); }
    // The data lines up to the end or the first fault.
    std::vector<std::string> Lines(char comment = '#') {
        std::vector<std::string> lines;
        while (Text_Read_Data_Line(r, comment) == 1) lines.push_back(r.line);
        return lines;
    }
    std::string text;
    Text_Reader r;
};

TEST(Text_Reader, LineEndsAndComments) {
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
        int last_line;
    } cases[] = {
        {"a\nb\n", {"a", "b"}, 2},
        {"a\r\nb\r\n", {"a", "b"}, 2},
        {"a\r\nb", {"a", "b"}, 2},  // the last line lacks its end
        {"# Kopf\na\n\n#x\nb\n", {"a", "", "b"}, 5},
        {"", {}, 0},
        {"a\rb\n", {"a\rb"}, 1},  // a lone CR is no line end
    };
    for (const auto& c : cases) {
        Fixture f(c.bytes);
        EXPECT_EQ(f.Lines(), c.lines) << c.bytes;
        EXPECT_EQ(f.r.line_no, c.last_line) << c.bytes;
        EXPECT_FALSE(f.r.failed) << c.bytes;
        EXPECT_EQ(Text_Read_Line(f.r), 0);  // the end stays the end
    }
}

TEST(Text_Reader, ALineOverTheLimitIsTheFaultOfItsLine) {
    // Four bytes pass, also with the CR of a CR LF end; five do not.
    Fixture f("1234\r\n#\n1234\n12345\n12\n", 4);
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"1234", "1234"}));
    EXPECT_TRUE(f.r.failed);
    EXPECT_EQ(f.r.fault_line, 4);
    EXPECT_NE(f.r.fault.find("4 Zeichen"), std::string::npos) << f.r.fault;
    EXPECT_EQ(Text_Read_Line(f.r), -1);  // nothing more is read
    EXPECT_TRUE(f.r.line.empty());
}

TEST(Text_Reader, OnlyTheFirstFaultCountsAndStopsTheReading) {
    Fixture f("1\n2\n3\n");
    ASSERT_EQ(Text_Read_Line(f.r), 1);
    ASSERT_EQ(Text_Read_Line(f.r), 1);
    Text_Fault(f.r, f.r.line_no, "keine Zahl");
    Text_Fault(f.r, 3, "Folgefehler");
    EXPECT_EQ(f.r.fault_line, 2);
    EXPECT_EQ(f.r.fault, "keine Zahl");
    EXPECT_EQ(Text_Read_Line(f.r), -1);
    EXPECT_EQ(f.r.line_no, 2);
}

TEST(Text_Reader, BytesInMemoryReadAsAFile) {
    const std::string bytes("a\0b\r\nc", 6);
    Text_Reader r;
    ASSERT_TRUE(Text_Open_Bytes(r, bytes.data(), bytes.size(), "Puffer"));
    ASSERT_EQ(Text_Read_Line(r), 1);
    EXPECT_EQ(r.line, std::string("a\0b", 3));
    EXPECT_TRUE(r.line_ended);
    ASSERT_EQ(Text_Read_Line(r), 1);
    EXPECT_EQ(r.line, "c");
    EXPECT_FALSE(r.line_ended);  // the file ended it
    EXPECT_EQ(Text_Read_Line(r), 0);
    Text_Close(r);
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        Text_Reader e;
        ASSERT_TRUE(Text_Open_Bytes(e, none, 0, "leer"));
        EXPECT_EQ(Text_Read_Line(e), 0);
        EXPECT_EQ(e.line_no, 0);
        Text_Close(e);
    }
}

TEST(Text_Reader, LinesWithTheirEndsGiveTheBytesBack) {
    // line, a dropped CR and the LF put back give the file byte for byte,
    // whatever the limit does to long lines.
    const std::string files[] = {
        "a\r\nb\nc\r", "\r\n\r\r\n", "x\r", "\r", "ab\rc\n", std::string(7, 'z') + "\r\n" + std::string(9, 'y'),
        std::string(4, 'w') + "\r\r\n", "",
    };
    for (const std::string& bytes : files)
        for (Text_Long_Line mode : {TEXT_LONG_SPLIT, TEXT_LONG_FAULT})
            for (std::size_t max : {0u, 4u, 5u}) {
                if (mode == TEXT_LONG_FAULT && max != 0) continue;
                Text_Reader r;
                ASSERT_TRUE(Text_Open_Bytes(r, bytes.data(), bytes.size(), "Puffer"));
                r.line_max = max;
                r.long_line = mode;
                std::string back;
                while (Text_Read_Line(r) == 1) back += r.line + (r.line_cr ? "\r" : "") + (r.line_ended ? "\n" : "");
                Text_Close(r);
                EXPECT_EQ(back, bytes) << max;
            }
    Text_Reader r;
    const std::string bytes = "a\r\nb\n";
    ASSERT_TRUE(Text_Open_Bytes(r, bytes.data(), bytes.size(), "Puffer"));
    ASSERT_EQ(Text_Read_Line(r), 1);
    EXPECT_TRUE(r.line_cr);
    ASSERT_EQ(Text_Read_Line(r), 1);
    EXPECT_FALSE(r.line_cr);  // a line read anew forgets it
    Text_Close(r);
}

TEST(Text_Reader, AFileThatCannotBeOpenedIsAFaultOfTheWholeFile) {
    Text_Reader r;
    EXPECT_FALSE(Text_Open(r, "/nonexistent/katalog.dat"));
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.fault_line, 0);
    EXPECT_NE(r.fault.find("/nonexistent/katalog.dat"), std::string::npos);
    EXPECT_EQ(Text_Read_Line(r), -1);
    Text_Close(r);
}

// Only regular files of bounded size are opened: a device without end, a
// FIFO without a writer and a directory are refused at once with a message.
TEST(Text_Reader, OnlyRegularFilesAreOpened) {
    char dir_template[] = "/tmp/wt_textread_XXXXXX";
    const char* dir = mkdtemp(dir_template);
    ASSERT_NE(dir, nullptr);
    const std::string zero = std::string(dir) + "/zero.txt", fifo = std::string(dir) + "/fifo.txt",
                      sub = std::string(dir) + "/sub.txt", plain = std::string(dir) + "/plain.txt";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    FILE* f = std::fopen(plain.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("eins\n", f);
    std::fclose(f);
    for (const std::string& path : {zero, fifo, sub}) {
        SCOPED_TRACE(path);
        Text_Reader r;
        EXPECT_FALSE(Text_Open(r, path));
        EXPECT_EQ(r.fault_line, 0);
        EXPECT_NE(r.fault.find(path), std::string::npos);
        EXPECT_NE(r.fault.find("keine gew"), std::string::npos) << r.fault;
        std::string why;
        EXPECT_EQ(Text_Open_Regular(path, &why), nullptr);
        EXPECT_EQ(why, r.fault);
    }
    Text_Reader r;
    ASSERT_TRUE(Text_Open(r, plain));
    EXPECT_EQ(Text_Read_Line(r), 1);
    EXPECT_EQ(r.line, "eins");
    Text_Close(r);
    std::string why = "alt";
    FILE* opened = Text_Open_Regular(plain, &why);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(why, "");
    std::fclose(opened);
    for (const std::string& path : {zero, fifo, plain}) unlink(path.c_str());
    rmdir(sub.c_str());
    rmdir(dir);
}

TEST(Text_Reader, ACutLineKeepsItsFirstBytes) {
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"1234567\nab\n", {"1234", "ab"}},
        {"1234\r\nab", {"1234", "ab"}},    // the CR is beyond the kept bytes
        {"123\r\nab\r\n", {"123", "ab"}},  // the CR is the last kept byte
        {"123\rxyz\n", {"123"}},           // so is a lone CR
        {"\n\n", {"", ""}},
        {"12345", {"1234"}},
    };
    for (const auto& c : cases) {
        Fixture f(c.bytes, 4, TEXT_LONG_CUT);
        EXPECT_EQ(f.Lines('\0'), c.lines) << c.bytes;
        EXPECT_FALSE(f.r.failed) << c.bytes;
        EXPECT_EQ(f.r.line_no, static_cast<int>(c.lines.size())) << c.bytes;
    }
}

// The pieces of a split line are what fgets gives with a buffer one byte
// longer than the limit, and the file stands where fgets leaves it: the
// formats that read with fgets read the same lines through the reader.
TEST(Text_Reader, ASplitLineReadsAsFgetsReads) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        const std::size_t n = random() % 60;
        for (std::size_t i = 0; i < n; ++i) {
            const int pick = static_cast<int>(random() % 6);
            bytes += pick == 0 ? '\n' : pick == 1 ? '\r' : pick == 2 ? '\0' : static_cast<char>('a' + random() % 26);
        }
        const std::size_t limit = 1 + random() % 8;
        SCOPED_TRACE(testing::Message() << "round " << round << " limit " << limit);
        Fixture f(bytes, limit, TEXT_LONG_SPLIT);
        std::string copy = bytes;
        FILE* g = fmemopen(copy.data(), copy.size(), "rb");
        ASSERT_NE(g, nullptr);
        std::vector<char> buffer(limit + 1);
        for (;;) {
            const long from = std::ftell(g);
            const bool got = std::fgets(buffer.data(), static_cast<int>(limit + 1), g) != nullptr;
            ASSERT_EQ(Text_Read_Line(f.r), got ? 1 : 0);
            if (!got) break;
            std::string piece(buffer.data(), static_cast<std::size_t>(std::ftell(g) - from));
            std::string line = f.r.line;
            while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
            while (!line.empty() && line.back() == '\r') line.pop_back();
            EXPECT_EQ(line, piece);
            EXPECT_EQ(std::ftell(f.r.file), std::ftell(g));
        }
        std::fclose(g);
        EXPECT_FALSE(f.r.failed);
    }
}

// A whole file from where it stands, up to a limit; and CR LF made LF with
// every other byte, a lone CR and a zero byte among them, kept.
TEST(TextReadAll, FromThePositionUpToTheLimit) {
    std::string bytes("ab\r\ncd\0e", 8);
    FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(f, nullptr);
    std::string got = "old";
    EXPECT_TRUE(Text_Read_All(f, &got, 0));
    EXPECT_EQ(got, bytes);
    std::rewind(f);
    EXPECT_TRUE(Text_Read_All(f, &got, 8));  // exactly as many as allowed
    EXPECT_EQ(got, bytes);
    std::rewind(f);
    EXPECT_FALSE(Text_Read_All(f, &got, 7));  // one byte too many
    std::fseek(f, 4, SEEK_SET);
    EXPECT_TRUE(Text_Read_All(f, &got, 0));
    EXPECT_EQ(got, std::string("cd\0e", 4));
    EXPECT_TRUE(Text_Read_All(f, &got, 0));  // at the end: nothing
    EXPECT_EQ(got, "");
    std::fclose(f);
    EXPECT_FALSE(Text_Read_All(nullptr, &got, 0));

    EXPECT_EQ(Text_Lf_Ends("a\r\nb\rc\r\r\n\r"), "a\nb\rc\r\n\r");
    EXPECT_EQ(Text_Lf_Ends(std::string("\0\r\n", 3)), std::string("\0\n", 2));
    EXPECT_EQ(Text_Lf_Ends(""), "");
}

}  // namespace
