// Versioned data files: version rules, presence of fields by their since
// version, field coding on both sides, bounded string reads, counted
// strings, and truncated or garbled files.
#include "support/datver.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"
#include "support/urto.h"

namespace {

// Writes through the versioned writer into a scratch file and returns the
// bytes.
template <class Body>
std::string Written(Body body) {
    FILE* f = std::tmpfile();
    Vdat_Begin_Write(f, 1.0);
    long start = std::ftell(f);
    body();
    std::string all = Kit_Stream_Bytes(f);
    std::fclose(f);
    return all.substr(static_cast<std::size_t>(start));
}

// The input stream of a test: the bytes made current with a data version
// (and optionally a structure version) in front.
class Input {
public:
    explicit Input(const std::string& body, double data_version = 1.0) {
        file_ = Kit_Stream_Of(" " + std::to_string(data_version) + "  # Datenversionsnummer\n" + body);
        result_ = Vdat_Begin_Read(file_, 99.0);
    }
    ~Input() { std::fclose(file_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    int result() const { return result_; }
    FILE* file() const { return file_; }

private:
    FILE* file_;
    int result_;
};

const std::string Marker = "!º$%&/()=?"_cp;
const char Code = static_cast<char>(VDAT_BLANK_CODE);

TEST(VersionedFile, DataVersionRules) {
    struct Case {
        const char* file;
        double program;
        int result;
        bool message;
    } cases[] = {
        {" -1.000000  # Datenversionsnummer\n", 1.2, -1, false},
        {" 1.300000  # Datenversionsnummer\n", 1.2, 2, true},
        {" 1.200000  # Datenversionsnummer\n", 1.2, 0, false},
        {"# Kopf\n\n   # noch ein Kommentar\r\n 0.5\r\n", 1.2, 0, false},
        {"", 1.2, 1, false},
        {"# nur ein Kommentar", 1.2, 1, false},
        {" 1,2  # Komma\n", 1.2, 1, false},
        {" abc\n", 1.2, 1, false},
        {" inf\n", 1.2, 1, false},
    };
    for (const auto& c : cases) {
        FILE* f = Kit_Stream_Of(c.file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Vdat_Begin_Read(f, c.program), c.result) << c.file;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Alte Programmversion -> kann Daten nicht lesen!") != std::string::npos, c.message)
            << c.file;
        EXPECT_EQ(Vdat_Get_Depth(), 0);
        EXPECT_EQ(Vdat_Get_Input_File(), f);
        std::fclose(f);
    }
    EXPECT_EQ(Vdat_Begin_Read(nullptr, 1.0), 1);
}

TEST(VersionedFile, StructuresNestAndRefuseNewerVersions) {
    Input in(" 1.100000 # Strukturversionsnummer\n 0.900000 # Strukturversionsnummer\n 3.0\n 7\n", 1.5);
    ASSERT_EQ(in.result(), 0);
    EXPECT_EQ(Vdat_Get_Version(), 1.5);
    ASSERT_EQ(Vdat_Begin_Structure(1.2), 0);
    EXPECT_EQ(Vdat_Get_Version(), 1.1);
    ASSERT_EQ(Vdat_Begin_Structure(1.0), 0);
    EXPECT_EQ(Vdat_Get_Depth(), 2);
    EXPECT_EQ(Vdat_Get_Version(), 0.9);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Vdat_Begin_Structure(2.0), 2);  // 3.0 is newer than the reader
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Alte Programmversion"), std::string::npos);
    EXPECT_EQ(Vdat_Get_Depth(), 2);  // a refused structure is not opened
    EXPECT_EQ(Vdat_Set_Version(0.8), 2);
    EXPECT_EQ(Vdat_Get_Version(), 0.8);
    Vdat_End_Structure();
    EXPECT_EQ(Vdat_Get_Version(), 1.1);
    Vdat_End_Structure();
    Vdat_End_Structure();  // at depth 0 nothing happens
    EXPECT_EQ(Vdat_Get_Depth(), 0);
    EXPECT_EQ(Vdat_Get_Version(), 1.5);

    // The stack holds the data version and 32 structures; the next is refused.
    for (int i = 0; i < VDAT_MAX_NESTING; ++i) ASSERT_EQ(Vdat_Push_Version(i), 0);
    EXPECT_EQ(Vdat_Push_Version(99.0), 1);
    EXPECT_EQ(Vdat_Begin_Structure(99.0), 1);
    EXPECT_EQ(Vdat_Get_Version(), VDAT_MAX_NESTING - 1);
}

TEST(VersionedFile, AbsentFieldsTakeDefaultsWithoutConsumingTheFile) {
    Input in(" 1.000000 # Strukturversionsnummer\n 42  2.5e+000  wort\n");
    ASSERT_EQ(Vdat_Begin_Structure(1.0), 0);
    struct Case {
        double def;
        int expected;
    } rounding[] = {{0.5, 1}, {-0.5, -1}, {1.49, 1}, {-2.5, -3}, {7.0, 7}, {1e12, 2147483647}};
    for (const auto& c : rounding) {
        int i = 99;
        EXPECT_EQ(Vdat_Read_Field(&i, 'i', 1.2, c.def, sizeof i), 0);
        EXPECT_EQ(i, c.expected) << c.def;
        int status = 5;
        EXPECT_EQ(Vdat_Read_Int_Since(1.2, c.def, &status), c.expected);
        EXPECT_EQ(status, 0);
    }
    double d = 0;
    EXPECT_EQ(Vdat_Read_Field(&d, 'd', 1.01, 0.5, sizeof d), 0);
    EXPECT_EQ(d, 0.5);
    char word[8] = "xxxxxxx";
    EXPECT_EQ(Vdat_Read_Field(word, 't', 2.0, 0, sizeof word), 0);
    EXPECT_STREQ(word, "");
    EXPECT_EQ(Vdat_Read_Field(word, 'x', 2.0, 0, sizeof word), 1);
    EXPECT_EQ(Vdat_Skip_Field('d', 1.5), 0);

    // Everything is still there for the fields that exist.
    int i = 0;
    EXPECT_EQ(Vdat_Read_Field(&i, 'i', 1.0, 0, sizeof i), 0);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(Vdat_Read_Field(&d, 'd', 0.0, 0, sizeof d), 0);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(Vdat_Skip_Field_Current('s'), 0);
    EXPECT_EQ(Vdat_Read_Field(&d, 'd', 0.0, 0, sizeof d), 1);  // end of file
}

TEST(VersionedFile, FieldsAreWrittenInTheirForm) {
    double tenth = 0.1, third = 1.0 / 3.0, negative_zero = -0.0, big = 1.5e100, tiny = -2.5e-300;
    int i = -17;
    char c = 'x';
    struct Case {
        std::string written;
        std::string expected;
    } cases[] = {
        {Written([&] { Vdat_Write_Field(&tenth, 'd'); }), " 1.000000e-001 "},
        {Written([&] { Vdat_Write_Field(&third, 'd'); }), " 3.333333e-001 "},
        {Written([&] { Vdat_Write_Field(&negative_zero, 'd'); }), " 0.000000e+000 "},
        {Written([&] { Vdat_Write_Field(&big, 'd'); }), " 1.500000e+100 "},
        {Written([&] { Vdat_Write_Field(&tiny, 'd'); }), " -2.500000e-300 "},
        {Written([&] { Vdat_Write_Field(&i, 'i'); }), " -17 "},
        {Written([&] { Vdat_Write_Field(&c, 'c'); }), " x "},
        {Written([&] { Vdat_Write_Field("C20/25", 's'); }), " C20/25 "},
        {Written([&] { Vdat_Write_Field("B 25 (alt)", 't'); }),
         std::string(" B") + Code + "25" + Code + "(alt) "},
        {Written([&] { Vdat_Write_Field("", 't'); }), " " + Marker + " "},
        {Written([&] { Vdat_Write_Field(" ", 't'); }), std::string(" ") + Code + " "},
        {Written([&] { Vdat_Write_Field("a\tb\nc", 't'); }), std::string(" a") + Code + "b" + Code + "c "},
        {Written([&] {
             for (char t : std::string("cdist")) Vdat_Write_Placeholder(t);
         }),
         " *  -1.000000e+000  0  ***  *** "},
        {Written([&] {
             Vdat_Begin_Structure_Write(1.2);
             Vdat_Write_Comment("Beton\nzweite Zeile");
             Vdat_End_Structure_Write();
             Vdat_End_Line();
         }),
         " 1.200000 # Strukturversionsnummer\n# Beton zweite Zeile\n\n"},
    };
    for (const auto& k : cases) EXPECT_EQ(k.written, k.expected);

    FILE* f = std::tmpfile();
    EXPECT_EQ(Vdat_Begin_Write(f, 1.2), 0);
    EXPECT_EQ(Kit_Stream_Bytes(f), " 1.200000  # Datenversionsnummer\n");
    EXPECT_EQ(Vdat_Get_Output_File(), f);
    EXPECT_EQ(Vdat_Write_Field(&i, 'q'), 1);
    EXPECT_EQ(Vdat_Write_Placeholder('q'), 1);
    std::fclose(f);
    Vdat_Begin_Write(nullptr, 1.0);
    EXPECT_EQ(Vdat_Write_Field(&i, 'i'), 1);
    EXPECT_EQ(Vdat_End_Line(), 1);
    EXPECT_EQ(Vdat_Write_Counted_String("abc"), 1);
}

TEST(VersionedFile, ValuesThatCouldNotBeReadBackAreRefusedInPlace) {
    double nan = std::nan(""), inf = HUGE_VAL;
    char blank = ' ', hash = '#';
    struct Case {
        const void* value;
        char type;
    } cases[] = {{&nan, 'd'}, {&inf, 'd'}, {&blank, 'c'}, {&hash, 'c'}, {"", 's'},
                 {"zwei Worte", 's'}, {"#3", 's'}, {"#3 Wand", 't'}};
    for (const auto& c : cases) {
        // Each refused value keeps its place: the field after it reads back.
        int next = 4711;
        int result = -1;
        std::string body = Written([&] {
            result = Vdat_Write_Field(c.value, c.type);
            Vdat_Write_Field(&next, 'i');
        });
        EXPECT_EQ(result, 1) << c.type << body;
        Input in(body);
        EXPECT_EQ(Vdat_Skip_Field_Current(c.type == 'c' ? 'c' : 's'), 0);
        int got = 0;
        EXPECT_EQ(Vdat_Read_Field(&got, 'i', 0, 0, sizeof got), 0) << body;
        EXPECT_EQ(got, 4711) << body;
    }
}

TEST(VersionedFile, FieldsReadBack) {
    std::string long_text(300, 'L');
    long_text[10] = ' ';
    double third = 1.0 / 3.0, e = -2.5e-12;
    int i = -2147483647 - 1;
    char c = "ß"_cp[0];
    std::string body = Written([&] {
        Vdat_Begin_Structure_Write(1.0);
        Vdat_Write_Field(&third, 'd');
        Vdat_Write_Field(&e, 'd');
        Vdat_Write_Field(&i, 'i');
        Vdat_Write_Field(&c, 'c');
        Vdat_End_Line();
        Vdat_Write_Comment("Texte");
        Vdat_Write_Field("Größe « 5 »"_cp, 't');
        Vdat_Write_Field("", 't');
        Vdat_Write_Field(" ", 't');
        Vdat_Write_Field(long_text.c_str(), 't');
        Vdat_Write_Field("S235", 's');
        Vdat_End_Line();
    });
    Input in(body);
    ASSERT_EQ(Vdat_Begin_Structure(1.0), 0);
    double d = 0;
    ASSERT_EQ(Vdat_Read_Field(&d, 'd', 1.0, 0, sizeof d), 0);
    EXPECT_EQ(d, 0.3333333);
    ASSERT_EQ(Vdat_Read_Field(&d, 'd', 1.0, 0, sizeof d), 0);
    EXPECT_EQ(d, -2.5e-12);
    int got_i = 0;
    ASSERT_EQ(Vdat_Read_Field(&got_i, 'i', 1.0, 0, sizeof got_i), 0);
    EXPECT_EQ(got_i, i);
    char got_c = 0;
    ASSERT_EQ(Vdat_Read_Field(&got_c, 'c', 1.0, 0, 1), 0);
    EXPECT_EQ(got_c, c);
    char text[300];
    ASSERT_EQ(Vdat_Read_Field(text, 't', 1.0, 0, sizeof text), 0);
    EXPECT_STREQ(text, "Größe « 5 »"_cp);
    std::strcpy(text, "voll");
    ASSERT_EQ(Vdat_Read_Field(text, 't', 1.0, 0, sizeof text), 0);
    EXPECT_STREQ(text, "");
    std::strcpy(text, "voll");
    ASSERT_EQ(Vdat_Read_Field(text, 't', 1.0, 0, sizeof text), 0);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(Vdat_Read_Field(text, 't', 1.0, 0, sizeof text), 0);
    EXPECT_EQ(std::string(text), long_text.substr(0, VDAT_TEXT_MAX));
    char word[5];
    ASSERT_EQ(Vdat_Read_Field(word, 's', 1.0, 0, sizeof word), 0);
    EXPECT_STREQ(word, "S235");
}

TEST(VersionedFile, StringReadsAreBoundedByTheBuffer) {
    // A word of size - 1 bytes fits; one byte more fails the field and leaves
    // the buffer as it was.
    struct Case {
        std::string body;
        char type;
        std::size_t size;
        int result;
        const char* expected;
    } cases[] = {
        {" abcdefg ", 's', 8, 0, "abcdefg"},
        {" abcdefgh ", 's', 8, 1, "alt"},
        {" abc ", 's', 1, 1, "alt"},
        {std::string(" a") + Code + "b ", 't', 4, 0, "a b"},
        {std::string(" a") + Code + "bc ", 't', 4, 1, "alt"},
        {" " + Marker + " ", 't', 1, 0, ""},  // the marker needs no room
        {std::string(" ") + Code + " ", 't', 1, 0, ""},
        {" x ", 'c', 0, 1, "alt"},
    };
    for (const auto& c : cases) {
        Input in(c.body);
        char buffer[32] = "alt";
        EXPECT_EQ(Vdat_Read_Field(buffer, c.type, 0, 0, c.size), c.result) << c.body;
        EXPECT_STREQ(buffer, c.expected) << c.body;
    }
    {
        Input in(" 1.0 12 ");
        double d = 7;
        int i = 7;
        EXPECT_EQ(Vdat_Read_Field(&d, 'd', 0, 0, sizeof(float)), 1);
        EXPECT_EQ(d, 7);
        EXPECT_EQ(Vdat_Read_Field(&i, 'i', 0, 0, sizeof(short)), 1);
        EXPECT_EQ(i, 7);
    }
    {
        Input in(std::string(" a") + Code + "bcdef ");
        char buffer[6] = "alt";
        EXPECT_EQ(Vdat_Read_Text(buffer, sizeof buffer, 0, "x"), 1);
        EXPECT_STREQ(buffer, "alt");
        EXPECT_EQ(Vdat_Read_Text(buffer, sizeof buffer, 5.0, "Vorgabetext"), 0);
        EXPECT_STREQ(buffer, "Vorga");  // a default is cut to the buffer
        EXPECT_EQ(Vdat_Read_Text(buffer, sizeof buffer, 5.0, nullptr), 0);
        EXPECT_STREQ(buffer, "");
    }
    {
        // Skipping takes words of any length.
        Input in(" " + std::string(5000, 'w') + " 3 ");
        EXPECT_EQ(Vdat_Skip_Field('t', 0), 0);
        EXPECT_EQ(Vdat_Read_Int(), 3);
    }
}

TEST(VersionedFile, TextsUseTheLooserPresenceRule) {
    struct Case {
        double version;
        bool present;
    } cases[] = {{1.199, true}, {1.2, true}, {1.195, true}, {1.5, true}, {1.19, false}, {1.0, false}};
    for (const auto& c : cases) {
        Input in(std::string(" Wert") + Code + "im" + Code + "File  3 x\ny  8 ");
        Vdat_Set_Version(c.version);
        char buffer[32];
        EXPECT_EQ(Vdat_Read_Text(buffer, sizeof buffer, 1.2, "Vorgabe"), 0);
        EXPECT_STREQ(buffer, c.present ? "Wert im File" : "Vorgabe") << c.version;
        char* owned = Alloc_Strdup("alt");
        EXPECT_EQ(Vdat_Read_Counted_String(&owned, 1.2, "neu"), 0);
        if (c.present) {
            // Read from the file only when the text before it was read too.
            ASSERT_NE(owned, nullptr);
            EXPECT_STREQ(owned, "x\ny");
        } else {
            EXPECT_STREQ(owned, "neu");
        }
        Alloc_Free(&owned);
        EXPECT_EQ(Vdat_Read_Counted_String(&owned, 9.0, nullptr), 0);
        EXPECT_EQ(owned, nullptr);
        // The exact rule of single fields says 1.199 lacks a field of 1.2.
        int i = 0;
        EXPECT_EQ(Vdat_Read_Field(&i, 'i', 1.2, 5, sizeof i), 0);
        EXPECT_EQ(i, c.version >= 1.2 ? 8 : 5) << c.version;
    }
}

TEST(VersionedFile, CountedStringsKeepEveryByte) {
    const std::string texts[] = {"a\nb", "zwei  Blanks", "x", "«\r\n»\t#kein Kommentar"_cp,
                                 std::string(10000, 'z')};
    for (const auto& text : texts) {
        int after = 12345;
        std::string body = Written([&] {
            Vdat_Write_Counted_String(text.c_str());
            Vdat_Write_Counted_String(nullptr);
            Vdat_Write_Counted_String("");
            Vdat_Write_Field(&after, 'i');
        });
        if (text == "a\nb") {
            EXPECT_EQ(body, " 3 a\nb\n 0 \n 0 \n 12345 ");
        }
        Input in(body);
        char* owned = nullptr;
        ASSERT_EQ(Vdat_Read_Counted_String(&owned, 0, nullptr), 0);
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(std::string(owned), text);
        EXPECT_EQ(Vdat_Read_Counted_String(&owned, 0, "Vorgabe"), 0);
        EXPECT_EQ(owned, nullptr);  // length 0 gives none
        EXPECT_EQ(Vdat_Read_Counted_String(&owned, 0, nullptr), 0);
        EXPECT_EQ(Vdat_Read_Int(), 12345);
    }
    // Lengths the file cannot hold fail before anything is allocated.
    const char* bad[] = {" 2000000000 abc\n", " 5 abc", " 1", " 3x abc", " -4 abc", " 99999999999 a"};
    for (const char* body : bad) {
        Input in(body);
        char* owned = Alloc_Strdup("alt");
        int result = Vdat_Read_Counted_String(&owned, 0, nullptr);
        EXPECT_EQ(owned, nullptr) << body;
        int expected = std::strcmp(body, " -4 abc") == 0 ? 0 : 1;  // below 1: none
        EXPECT_EQ(result, expected) << body;
    }
    Vdat_Begin_Read(nullptr, 1.0);
    char* owned = nullptr;
    EXPECT_EQ(Vdat_Read_Counted_String(&owned, 0, nullptr), 1);
}

#if !defined(__SANITIZE_ADDRESS__)
// Child of the test below: limits the address space to 256 MiB above what
// is in use, reads a counted string that announces 2 GB and ends with 3
// when the read failed cleanly.
[[noreturn]] void Read_Huge_Length_With_Little_Memory() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (256u << 20);
    rlimit rl{limit, limit};
    setrlimit(RLIMIT_AS, &rl);
    Input in(" 2000000000 abc\n");
    char* owned = nullptr;
    int result = Vdat_Read_Counted_String(&owned, 0, nullptr);
    std::exit(result == 1 && owned == nullptr ? 3 : 4);
}
#endif

// A garbled length must not reach the allocator, which would end the program
// when the memory is not there: with the address space limited, a read of a
// huge announced length has to come back with 1.
TEST(VersionedFile, CountedStringLengthIsCheckedBeforeAllocation) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    EXPECT_EXIT(Read_Huge_Length_With_Little_Memory(), testing::ExitedWithCode(3), "");
#endif
}

TEST(VersionedFile, FailedIntReadIsToldFromAStoredOne) {
    struct Case {
        const char* body;
        int value;
        int status;
    } cases[] = {{" 1 ", 1, 0},          {" x ", 1, 1},          {"", 1, 1},
                 {" 1.5 ", 1, 1},        {" 2147483648 ", 1, 1}, {" -2147483648 ", -2147483647 - 1, 0},
                 {" # 7\n 8 ", 8, 0},    {" 12abc ", 1, 1}};
    for (const auto& c : cases) {
        Input in(c.body);
        int status = -1;
        EXPECT_EQ(Vdat_Read_Int(&status), c.value) << c.body;
        EXPECT_EQ(status, c.status) << c.body;
    }
    for (const auto& c : cases) {
        Input in(c.body);
        int status = -1;
        EXPECT_EQ(Vdat_Read_Int_Since(0.5, 3, &status), c.value) << c.body;
        EXPECT_EQ(status, c.status) << c.body;
        // No partial value is stored for an unreadable int.
        Vdat_Seek(0);
        Vdat_Begin_Read(in.file(), 99);
        int stored = 77;
        EXPECT_EQ(Vdat_Read_Field(&stored, 'i', 0, 0, sizeof stored), c.status);
        EXPECT_EQ(stored, c.status ? 77 : c.value);
    }
}

TEST(VersionedFile, UnversionedRecordsReadAsVersionZero) {
    // A reader that finds no structure version in front of a record pushes
    // version 0 itself, so every field of a later version takes its default.
    for (bool versioned : {false, true}) {
        std::string body = versioned ? " 1.100000 # Strukturversionsnummer\n C20/25  2.5e+001  3.0e+004\n"
                                     : " C20/25  2.5e+001\n";
        Input in(body);
        long mark = Vdat_Tell();
        char first[16];
        ASSERT_EQ(Vdat_Read_Field(first, 's', 0, 0, sizeof first), 0);
        ASSERT_EQ(Vdat_Seek(mark), 0);
        if (first[0] >= '0' && first[0] <= '9') {
            ASSERT_EQ(Vdat_Begin_Structure(1.2), 0);
        } else {
            ASSERT_EQ(Vdat_Push_Version(0.0), 0);
        }
        char name[16];
        double f_ck = 0, e_cm = 0;
        ASSERT_EQ(Vdat_Read_Field(name, 't', 0, 0, sizeof name), 0);
        ASSERT_EQ(Vdat_Read_Field(&f_ck, 'd', 0, 0, sizeof f_ck), 0);
        ASSERT_EQ(Vdat_Read_Field(&e_cm, 'd', 1.1, 29000.0, sizeof e_cm), 0);
        Vdat_End_Structure();
        EXPECT_STREQ(name, "C20/25");
        EXPECT_EQ(f_ck, 25.0);
        EXPECT_EQ(e_cm, versioned ? 30000.0 : 29000.0);
        EXPECT_EQ(Vdat_Get_Depth(), 0);
    }
}

TEST(VersionedFile, SpaceCodingInPlace) {
    char text[16] = "a b  c";
    EXPECT_EQ(Vdat_Encode_Spaces(text, sizeof text), 6);
    EXPECT_EQ(std::string(text), std::string("a") + Code + "b" + Code + Code + "c");
    EXPECT_EQ(Vdat_Decode_Spaces(text), 6);
    EXPECT_STREQ(text, "a b  c");
    char empty[2] = "";
    EXPECT_EQ(Vdat_Encode_Spaces(empty, sizeof empty), 1);
    EXPECT_EQ(empty[0], Code);
    EXPECT_EQ(Vdat_Decode_Spaces(empty), 1);
    EXPECT_STREQ(empty, "");
    char one[1] = "";
    EXPECT_EQ(Vdat_Encode_Spaces(one, sizeof one), 0);  // no room for the blank
    EXPECT_EQ(Vdat_Decode_Spaces(nullptr), 0);
}

TEST(VersionedFile, NumbersIgnoreTheProcessLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"};
    const char* found = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_NUMERIC, n)) {
            found = n;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
    double v = 0.1;
    std::string body = Written([&] { Vdat_Write_Field(&v, 'd'); });
    FILE* f = Kit_Stream_Of(" 1.500000  # Datenversionsnummer\n" + body);
    int begin = Vdat_Begin_Read(f, 2.0);
    double got = 0;
    int read = Vdat_Read_Field(&got, 'd', 0, 0, sizeof got);
    std::setlocale(LC_NUMERIC, "C");
    std::fclose(f);
    EXPECT_EQ(body, " 1.000000e-001 ");
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(got, 0.1);
}

// One record of every kind of field, as a caller writes and reads it.
struct Record {
    char name[64] = "";
    double values[3] = {0, 0, 0};
    int count = 0;
    char code = 0;
    char grade[16] = "";
    char* note = nullptr;
};

void Write_Record(const Record& r) {
    Vdat_Begin_Structure_Write(1.2);
    Vdat_Write_Field(r.name, 't');
    for (double v : r.values) Vdat_Write_Field(&v, 'd');
    Vdat_Write_Field(&r.count, 'i');
    Vdat_Write_Field(&r.code, 'c');
    Vdat_End_Line();
    Vdat_Write_Comment("Klasse und Notiz");
    Vdat_Write_Field(r.grade, 's');
    Vdat_Write_Counted_String(r.note);
    Vdat_End_Structure_Write();
}

// Reads a record; returns 0 when complete, else the number (1..) of the
// step that failed. offsets[k] is the file position after step k.
int Read_Record(Record* r, std::vector<long>* offsets) {
    auto step = [&](int result) {
        offsets->push_back(Vdat_Tell());
        return result;
    };
    int n = 0;
    ++n;
    if (step(Vdat_Begin_Structure(1.2))) return n;
    ++n;
    if (step(Vdat_Read_Field(r->name, 't', 1.0, 0, sizeof r->name))) return n;
    for (double& v : r->values) {
        ++n;
        if (step(Vdat_Read_Field(&v, 'd', 1.0, 0, sizeof v))) return n;
    }
    ++n;
    if (step(Vdat_Read_Field(&r->count, 'i', 1.1, 0, sizeof r->count))) return n;
    ++n;
    if (step(Vdat_Read_Field(&r->code, 'c', 1.2, 0, sizeof r->code))) return n;
    ++n;
    if (step(Vdat_Read_Field(r->grade, 's', 1.2, 0, sizeof r->grade))) return n;
    ++n;
    if (step(Vdat_Read_Counted_String(&r->note, 1.2, nullptr))) return n;
    Vdat_End_Structure();
    return 0;
}

TEST(VersionedFileFuzz, TruncatedAndGarbledFilesFailCleanlyAtTheirField) {
    Record a, b;
    std::strcpy(a.name, "Brettschichtholz GL24h");
    a.values[0] = 24.0;
    a.values[1] = -0.0125;
    a.values[2] = 11600.0;
    a.count = 3;
    a.code = 'Q';
    std::strcpy(b.name, "");
    std::strcpy(b.grade, "C30/37");
    b.note = Alloc_Strdup("Zeile 1\nZeile 2");
    std::strcpy(a.grade, "S235");
    std::string good;
    {
        FILE* f = std::tmpfile();
        Vdat_Begin_Write(f, 1.5);
        Vdat_Write_Comment("zwei Datensätze"_cp);
        Write_Record(a);
        Write_Record(b);
        good = Kit_Stream_Bytes(f);
        std::fclose(f);
    }
    Alloc_Free(&b.note);

    auto read_all = [](const std::string& data, std::vector<long>* offsets, Record* first, int* failed) {
        FILE* f = Kit_Stream_Of(data);
        int begin = Vdat_Begin_Read(f, 1.5);
        *failed = -1;
        if (begin == 0) {
            *failed = Read_Record(first, offsets);
            if (*failed == 0) {
                Record second;
                int f2 = Read_Record(&second, offsets);
                *failed = f2 ? 100 + f2 : 0;
                Alloc_Free(&second.note);
            }
        }
        Vdat_Begin_Read(nullptr, 0);
        std::fclose(f);
        return begin;
    };

    // The complete file reads back.
    {
        std::vector<long> offsets;
        Record r;
        int failed = 0;
        ASSERT_EQ(read_all(good, &offsets, &r, &failed), 0);
        EXPECT_EQ(failed, 0);
        EXPECT_STREQ(r.name, a.name);
        EXPECT_EQ(r.values[1], a.values[1]);
        EXPECT_EQ(r.count, 3);
        EXPECT_EQ(r.code, 'Q');
        EXPECT_STREQ(r.grade, "S235");
        EXPECT_EQ(r.note, nullptr);
    }

    // Cut at every byte: the read fails at a field, and every field whose
    // token ended before the cut holds what was written.
    for (std::size_t cut = 0; cut + 1 < good.size(); ++cut) {
        std::string data = good.substr(0, cut);
        std::vector<long> offsets;
        Record r;
        int failed = 0;
        int begin = read_all(data, &offsets, &r, &failed);
        Alloc_Free(&r.note);
        if (begin != 0) {
            EXPECT_EQ(begin, 1) << cut;
            continue;
        }
        // Only trailing white space may be cut without a failure.
        if (failed == 0) {
            EXPECT_EQ(good.find_first_not_of(" \n", cut), std::string::npos) << cut;
            continue;
        }
        // Steps: 1 structure, 2 name, 3..5 values, 6 count, 7 code, 8 grade,
        // 9 note; offsets[k] is the position after step k + 1.
        auto complete = [&](int step) {
            return failed > step && static_cast<std::size_t>(offsets[step - 1]) < cut;
        };
        if (failed >= 100) {
            EXPECT_STREQ(r.name, a.name) << cut;
            EXPECT_EQ(r.count, a.count) << cut;
            EXPECT_EQ(r.code, a.code) << cut;
            EXPECT_STREQ(r.grade, a.grade) << cut;
            continue;
        }
        if (complete(2)) {
            EXPECT_STREQ(r.name, a.name) << cut;
        }
        if (complete(3)) {
            EXPECT_EQ(r.values[0], a.values[0]) << cut;
        }
        if (complete(5)) {
            EXPECT_EQ(r.values[2], a.values[2]) << cut;
        }
        if (complete(6)) {
            EXPECT_EQ(r.count, a.count) << cut;
        }
    }

    // Garbled bytes: never a crash, never a value outside what the reader
    // can hold.
    testing::internal::CaptureStderr();  // refused newer versions say so
    std::mt19937 rng(1122);
    const unsigned char specials[] = {'#', ' ', '\n', '\r', '-', '.', 'e', '9', 0x8C, 0, 0xFF, '!'};
    for (int round = 0; round < 4000; ++round) {
        std::string data = good;
        int flips = 1 + static_cast<int>(rng() % 6);
        for (int k = 0; k < flips; ++k) {
            std::size_t at = rng() % data.size();
            data[at] = (rng() % 2) ? static_cast<char>(specials[rng() % sizeof specials])
                                   : static_cast<char>(rng() % 256);
        }
        if (round % 4 == 3) data.resize(rng() % (data.size() + 1));
        std::vector<long> offsets;
        Record r;
        int failed = 0;
        read_all(data, &offsets, &r, &failed);
        EXPECT_LT(std::strlen(r.name), sizeof r.name);
        EXPECT_LT(std::strlen(r.grade), sizeof r.grade);
        for (double v : r.values) EXPECT_TRUE(std::isfinite(v));
        Alloc_Free(&r.note);
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
