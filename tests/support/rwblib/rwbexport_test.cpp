// Export objects and blocks: exact text forms, bodies of known and unknown
// types, comments, the shared end object, the header object, placement axes
// and garbled files.
#include "support/rwblib/rwbexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "kit/files.h"
#include "platform/curob.h"
#include "support/txtkey.h"

namespace {

const std::string O = "\xAE", C = "\xAF";

struct Object_Guard {
    Export_Object* o;
    explicit Object_Guard(Export_Object* object) : o(object) {}
    ~Object_Guard() { Export_Free_Object(o); }
};

TEST(ExportObject, UnknownTypeIsSkippedToItsEndOfDataLine) {
    const std::string file = "\n0x5 2 " + O + "fremd" + C + " 0 0\n7\n1 0 0\n 4\n"
                             "body of a type this program does not know\n#RBQ_OBJECT_EODxyz\n"
                             "\n0x6 3 " + O + "danach" + C + " 1 0\n0\n0 0 0\n";
    FILE* f = Kit_Stream_Of(file);
    Object_Guard a(Export_Read_Object(f));
    ASSERT_NE(a.o, nullptr);
    EXPECT_EQ(a.o->header.kind, 5);
    EXPECT_EQ(a.o->ops, nullptr);
    EXPECT_EQ(a.o->body, nullptr);
    EXPECT_EQ(Param_Get_Int(&a.o->set, 0), 4);
    Object_Guard b(Export_Read_Object(f));
    ASSERT_NE(b.o, nullptr);
    EXPECT_STREQ(b.o->header.name, "danach");
    EXPECT_EQ(b.o->header.value, 1);
    std::fclose(f);

    // Without the end-of-data line the reader runs to the end of the file.
    f = Kit_Stream_Of("0x5 2 " + O + C + " 0 0\n9\n0 0 0\nrest\n");
    Object_Guard c(Export_Read_Object(f));
    ASSERT_NE(c.o, nullptr);
    EXPECT_EQ(Kit_Stream_Rest(f), "");
    std::fclose(f);
}

TEST(ExportObject, ObjectWithoutTableWritesTypeWordZeroAndNoEndLine) {
    int caller_data = 42;
    Object_Guard o(Export_New_Object(5, 9, -1, "frei", 0, &caller_data));
    ASSERT_NE(o.o, nullptr);
    EXPECT_EQ(o.o->body, &caller_data);  // the caller's, never written
    FILE* f = std::tmpfile();
    ASSERT_EQ(Export_Write_Object(f, o.o), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), "\n0x5 9 " + O + "frei" + C + " -1 0\n0\n0 0 0\n");
    std::rewind(f);
    Object_Guard r(Export_Read_Object(f));
    ASSERT_NE(r.o, nullptr);
    EXPECT_EQ(r.o->ops, nullptr);
    EXPECT_EQ(r.o->body, nullptr);
    std::fclose(f);
}

TEST(ExportObject, TypeOneBodyRoundTrip) {
    for (int flags : {0, 1}) {
        Object_Guard o(Export_New_Object(3, 4, 0, "Platte", 1, nullptr));
        ASSERT_NE(o.o, nullptr);
        ASSERT_EQ(o.o->ops, &Export_Body1_Ops);
        auto* body = static_cast<Export_Body1*>(o.o->body);
        ASSERT_NE(body, nullptr);
        body->flags = flags;
        const int ints[] = {11, 12};
        const double doubles[] = {0.5};
        Param_Put_Arrays(&body->set, ints, nullptr, 2, nullptr, doubles, nullptr, 1, nullptr, nullptr, nullptr, 0,
                         nullptr);
        Param_Resize_Set(&o.o->set, 1, 0, 0);
        o.o->set.ints[0] = 77;
        FILE* f = std::tmpfile();
        ASSERT_EQ(Export_Write_Object(f, o.o), 1);
        std::fputs("NEXT\n", f);
        const std::string head = "\n0x3 4 " + O + "Platte" + C + " 0 0\n1\n1 0 0\n 77\n";
        if (flags == 0)
            EXPECT_EQ(Kit_Stream_Bytes(f), head + "0\n\n#RBQ_OBJECT_EOD\nNEXT\n");
        else
            EXPECT_EQ(Kit_Stream_Bytes(f), head + "1\n2 1 0\n 11 12\n 5.000000e-001\n\n#RBQ_OBJECT_EOD\nNEXT\n");
        std::rewind(f);
        Object_Guard r(Export_Read_Object(f));
        ASSERT_NE(r.o, nullptr);
        ASSERT_EQ(r.o->ops, &Export_Body1_Ops);
        auto* rb = static_cast<Export_Body1*>(r.o->body);
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->flags, flags);
        EXPECT_EQ(rb->set.n_ints, flags ? 2 : 0);
        if (flags) {
            EXPECT_EQ(rb->set.ints[1], 12);
            EXPECT_EQ(rb->set.doubles[0], 0.5);
        }
        EXPECT_EQ(Param_Get_Int(&r.o->set, 0), 77);
        EXPECT_EQ(Kit_Stream_Rest(f), "NEXT\n");
        std::fclose(f);
    }
}

TEST(ExportObject, BrokenTypeOneBodyLeavesNoBodyAndTheReaderInStep) {
    FILE* f = Kit_Stream_Of("0x3 1 " + O + C + " 0 0\n1\n0 0 0\n1\n2 x\n\n#RBQ_OBJECT_EOD\nNEXT\n");
    Object_Guard o(Export_Read_Object(f));
    ASSERT_NE(o.o, nullptr);
    EXPECT_EQ(o.o->ops, &Export_Body1_Ops);
    EXPECT_EQ(o.o->body, nullptr);
    EXPECT_EQ(Kit_Stream_Rest(f), "NEXT\n");
    std::fclose(f);
    // Written again, the object without body still reads back.
    f = std::tmpfile();
    ASSERT_EQ(Export_Write_Object(f, o.o), 1);
    std::rewind(f);
    Object_Guard r(Export_Read_Object(f));
    ASSERT_NE(r.o, nullptr);
    ASSERT_NE(r.o->body, nullptr);
    EXPECT_EQ(static_cast<Export_Body1*>(r.o->body)->flags, 0);
    std::fclose(f);
}

TEST(ExportObject, ObjectCommentSetsTheCommentBitOfTheTypeWord) {
    Object_Guard o(Export_New_Object(3, 1, 0, "K", 1, nullptr));
    ASSERT_EQ(Export_Set_Comment(o.o, "Zeile 1\nZeile 2"), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Export_Write_Object(f, o.o), 1);
    const std::string bytes = Kit_Stream_Bytes(f);
    EXPECT_NE(bytes.find("\n268435457\n0 0 0\nTXB15\n" + O + "Zeile 1\x01Zeile 2" + C + "\n#RBQ_OBJECT_EOC\n0\n"),
              std::string::npos);
    std::rewind(f);
    Object_Guard r(Export_Read_Object(f));
    ASSERT_NE(r.o, nullptr);
    EXPECT_STREQ(Export_Get_Comment(r.o), "Zeile 1\nZeile 2");
    EXPECT_NE(r.o->body, nullptr);
    std::fclose(f);

    // An empty text leaves no comment and no comment bit.
    for (const char* none : {"", static_cast<const char*>(nullptr)}) {
        ASSERT_EQ(Export_Set_Comment(o.o, none), 1);
        EXPECT_EQ(Export_Get_Comment(o.o), nullptr);
        f = std::tmpfile();
        Export_Write_Object(f, o.o);
        EXPECT_NE(Kit_Stream_Bytes(f).find(" 0 0\n1\n0 0 0\n0\n"), std::string::npos);
        std::fclose(f);
    }
    EXPECT_EQ(Export_Set_Comment(nullptr, "x"), 0);
}

TEST(ExportBlock, EndObjectIsMadeOnceAndWrittenWithEachId) {
    FILE* f = std::tmpfile();
    ASSERT_EQ(Export_Write_Block_End(f, 5), 1);
    ASSERT_EQ(Export_Write_Block_End(f, 6), 1);
    const std::string end = O + "End_Of_RWBExportBlock" + C + " -1 0\n0\n0 0 0\n";
    EXPECT_EQ(Kit_Stream_Bytes(f), "\n0x1 5 " + end + "\n0x1 6 " + end);
    // A block reader stops at the end object: kind 1, value -1.
    std::rewind(f);
    Object_Guard r(Export_Read_Object(f));
    ASSERT_NE(r.o, nullptr);
    EXPECT_EQ(r.o->header.kind, EXPORT_KIND_END);
    EXPECT_EQ(r.o->header.value, -1);
    EXPECT_EQ(r.o->header.id, 5);
    std::fclose(f);
}

TEST(ExportBlock, HeadingsAndBlockSearch) {
    struct Case { int index; const char* heading; } cases[] = {
        {0, "#RBQ_??????"}, {1, "#RBQ_HEADER"}, {2, "#RBQ_EINWNCHW"}, {3, "#RBQ_OBJECTS"},
        {4, "#RBQ_PARAM"},  {5, "#RBQ_??????"}, {9, "#RBQ_??????"},   {-1, "#RBQ_??????"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Export_Block_Heading(c.index), c.heading) << c.index;

    FILE* f = std::tmpfile();
    Export_Write_Block_Heading(f, 1);
    Export_Write_Header(f, nullptr);
    Export_Write_Block_End(f, 1);
    Export_Write_Block_Heading(f, 4);
    Object_Guard p(Export_New_Object(3, 2, 0, "P", 1, nullptr));
    Export_Write_Object(f, p.o);
    Export_Write_Block_End(f, 2);
    EXPECT_EQ(Kit_Stream_Bytes(f).substr(0, 13), "\n#RBQ_HEADER\n");

    ASSERT_EQ(Export_Find_Block(f, 4, 1), 1);
    int objects = 0;
    for (;;) {
        Object_Guard o(Export_Read_Object(f));
        ASSERT_NE(o.o, nullptr);
        if (o.o->header.kind == EXPORT_KIND_END && o.o->header.value == -1) break;
        ++objects;
    }
    EXPECT_EQ(objects, 1);
    EXPECT_EQ(Export_Find_Block(f, 3, 1), 0);
    std::fclose(f);
}

TEST(ExportHeader, HeaderObjectCarriesTheCurrentObject) {
    Set_CurOb_Application_Number(17);
    Set_CurOb_Object_Id(4711);
    Set_CurOb_Filername("Akte");
    Set_CurOb_Basicname(nullptr);
    Set_CurOb_Suffixname("WT");
    Set_CurOb_Programname("Wandtafel");
    Set_CurOb_Programstring("Q7");
    Set_CurOb_Versionstring("1.0");
    FILE* f = std::tmpfile();
    ASSERT_EQ(Export_Write_Header(f, nullptr), 1);
    std::rewind(f);
    Object_Guard h(Export_Read_Header(f));
    ASSERT_NE(h.o, nullptr);
    EXPECT_EQ(h.o->header.kind, EXPORT_KIND_HEADER);
    EXPECT_EQ(h.o->header.id, 1);
    EXPECT_STREQ(h.o->header.name, "RWBExportObject_Header");
    ASSERT_EQ(h.o->set.n_ints, 3);
    EXPECT_EQ(h.o->set.ints[0], 1);
    EXPECT_EQ(h.o->set.ints[1], 17);
    EXPECT_EQ(h.o->set.ints[2], 4711);
    ASSERT_EQ(h.o->set.n_strings, 6);
    EXPECT_STREQ(h.o->set.strings[0], "Akte");
    EXPECT_EQ(h.o->set.strings[1], nullptr);
    EXPECT_STREQ(h.o->set.strings[3], "Wandtafel");
    EXPECT_STREQ(h.o->set.strings[5], "1.0");
    std::fclose(f);

    // A header object from a file with other counts is cut to 3, 0, 6.
    f = Kit_Stream_Of("0x2 1 " + O + "H" + C + " 0 0\n0\n5 1 0\n 1 2 3 4 5\n 1.0\n");
    Object_Guard g(Export_Read_Header(f));
    ASSERT_NE(g.o, nullptr);
    EXPECT_EQ(g.o->set.n_ints, 3);
    EXPECT_EQ(g.o->set.n_doubles, 0);
    EXPECT_EQ(g.o->set.n_strings, 6);
    std::fclose(f);
    Set_CurOb_Application_Number(0);
    Set_CurOb_Object_Id(0);
    for (auto* set : {Set_CurOb_Filername, Set_CurOb_Suffixname, Set_CurOb_Programname, Set_CurOb_Programstring,
                      Set_CurOb_Versionstring})
        set(nullptr);
}

TEST(ExportBody1, ValuesOfKindThreeObjects) {
    Object_Guard o(Export_New_Object(3, 1, 0, "P", 1, nullptr));
    Export_Body1_Values v{};
    for (int i = 0; i < 5; ++i) v.ints[i] = i + 1;
    for (int i = 0; i < 8; ++i) v.doubles[i] = 0.5 * i;
    std::strcpy(v.text, "Text");
    ASSERT_EQ(Export_Set_Body1_Values(o.o, &v), 1);
    EXPECT_EQ(static_cast<Export_Body1*>(o.o->body)->flags & 1, 1);
    Export_Body1_Values back;
    std::memset(&back, 0x55, sizeof back);
    ASSERT_EQ(Export_Get_Body1_Values(o.o, &back), 1);
    EXPECT_EQ(back.ints[4], 5);
    EXPECT_EQ(back.doubles[7], 3.5);
    EXPECT_STREQ(back.text, "Text");
    // Cleared flag: the values read as zero.
    ASSERT_EQ(Export_Set_Body1_Values(o.o, nullptr), 1);
    ASSERT_EQ(Export_Get_Body1_Values(o.o, &back), 1);
    EXPECT_EQ(back.ints[0], 0);
    EXPECT_STREQ(back.text, "");

    // Other kinds and bodies that are not of type 1 are not touched.
    Object_Guard k4(Export_New_Object(4, 1, 0, "Q", 1, nullptr));
    EXPECT_EQ(Export_Set_Body1_Values(k4.o, &v), 0);
    int caller = 0;
    Object_Guard foreign(Export_New_Object(3, 1, 0, "R", 9, &caller));
    EXPECT_EQ(Export_Set_Body1_Values(foreign.o, &v), 0);
    EXPECT_EQ(Export_Get_Body1_Values(foreign.o, &back), 1);
    EXPECT_EQ(back.ints[0], 0);
    Object_Guard bare(Export_New_Object(3, 1, 0, "S", 0, nullptr));
    EXPECT_EQ(Export_Get_Body1_Values(bare.o, &back), 0);
}

TEST(ExportValues, EntriesByKindAndThirdInt) {
    Object_Guard o(Export_New_Object(4, 1, 0, "P", 1, nullptr));
    const int ints[] = {1, 2, 3};
    const double doubles[] = {9.5};
    const char* const texts[] = {"t"};
    Param_Put_Arrays(&o.o->set, ints, nullptr, 3, nullptr, doubles, nullptr, 1, nullptr, texts, nullptr, 1, nullptr);
    EXPECT_EQ(Export_Get_Int_Of_Kind(o.o, 4, 1), 2);
    EXPECT_EQ(Export_Get_Int_Of_Kind(o.o, 3, 1), 0);
    EXPECT_EQ(Export_Get_Double_Of_Kind(o.o, 4, 0), 9.5);
    EXPECT_STREQ(Export_Get_String_Of_Kind(o.o, 4, 0), "t");
    EXPECT_EQ(Export_Get_String_Of_Kind(o.o, 2, 0), Param_Empty_String);
    EXPECT_EQ(Export_Get_Third_Int(o.o), 3);
    o.o->header.kind = 5;
    EXPECT_EQ(Export_Get_Third_Int(o.o), 0);
    Object_Guard bare(Export_New_Object(4, 1, 0, "B", 0, nullptr));
    Param_Put_Arrays(&bare.o->set, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                     nullptr);
    EXPECT_EQ(Export_Get_Int_Of_Kind(bare.o, 4, 1), 0);  // no body
    EXPECT_EQ(Export_Get_Third_Int(bare.o), 3);
}

TEST(ExportAxes, OriginAndAxesOfPlacedObjects) {
    const double pi = std::acos(-1.0);
    Object_Guard o(Export_New_Object(3, 1, 0, "P", 0, nullptr));
    Param_Resize_Set(&o.o->set, 0, 14, 0);
    double* d = o.o->set.doubles;
    d[1] = 10, d[2] = 20, d[3] = 30;
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) d[4 + i] = axes[i];
    double out[12];

    // Angle 0: the stored axes in every mode but 2.
    for (int mode : {0, 1}) {
        ASSERT_EQ(Export_Param_Axes(o.o, out, mode, 0), 1);
        EXPECT_EQ(out[0], 10);
        EXPECT_EQ(out[2], 30);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(out[3 + i], axes[i]) << mode << " " << i;
    }
    // Mode 2, angle pi/2: second axis (0, 0, 1), third (0, -1, 0).
    d[13] = pi / 2;
    ASSERT_EQ(Export_Param_Axes(o.o, out, 2, 0), 1);
    const double expected2[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(out[3 + i], expected2[i], 1e-12) << i;
    // Mode 1 turns the stored axes about x: (0,1,0) -> (0,0,1).
    ASSERT_EQ(Export_Param_Axes(o.o, out, 1, 0), 1);
    const double expected1[9] = {0, 0, 1, -1, 0, 0, 0, -1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(out[3 + i], expected1[i], 1e-12) << i;
    // Transposed: rows become columns.
    ASSERT_EQ(Export_Param_Axes(o.o, out, 0, 1), 1);
    const double transposed[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[3 + i], transposed[i]) << i;

    // Kind 4 takes doubles 0..11; other kinds and no object keep the identity.
    o.o->header.kind = 4;
    ASSERT_EQ(Export_Param_Axes(o.o, out, 0, 0), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 10);
    EXPECT_EQ(out[11], d[11]);
    o.o->header.kind = 7;
    ASSERT_EQ(Export_Param_Axes(o.o, out, 0, 0), 1);
    const double identity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], identity[i]);
    out[4] = 5;
    EXPECT_EQ(Export_Param_Axes(nullptr, out, 0, 0), 0);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(Export_Param_Axes(o.o, nullptr, 0, 0), 0);
}

TEST(ExportFuzz, TruncatedAndGarbledBlocksNeverCrash) {
    FILE* f = std::tmpfile();
    Export_Write_Block_Heading(f, 3);
    Object_Guard a(Export_New_Object(3, 1, 2, "Platte", 1, nullptr));
    Export_Body1_Values v{};
    v.ints[0] = 3;
    v.doubles[2] = 1.5;
    std::strcpy(v.text, "Wand");
    Export_Set_Body1_Values(a.o, &v);
    Export_Set_Comment(a.o, "Kommentar\nmit zwei Zeilen");
    Param_Set_Comment(Txb_Copy_N("Kopf", 4), &a.o->header);
    Export_Write_Object(f, a.o);
    Object_Guard b(Export_New_Object(4, 2, 0, "Rippe", 0, nullptr));
    Param_Resize_Set(&b.o->set, 2, 12, 1);
    Export_Write_Object(f, b.o);
    std::fputs("\n0x9 3 \xAE" "fremd\xAF 0 0\n7\n0 0 0\nxx\n\n#RBQ_OBJECT_EOD\n", f);
    Export_Write_Block_End(f, 3);
    const std::string valid = Kit_Stream_Bytes(f);
    std::fclose(f);

    std::mt19937 rng(777);
    const char garbage[] = {'\xAE', '\xAF', '\n', ' ', '-', '1', '7', 'x', '#', '\0', 'T', '2'};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = valid.substr(0, rng() % (valid.size() + 1));
        int flips = static_cast<int>(rng() % 4);
        for (int k = 0; k < flips && !bytes.empty(); ++k)
            bytes[rng() % bytes.size()] = garbage[rng() % sizeof garbage];
        FILE* g = Kit_Stream_Of(bytes);
        Export_Find_Block(g, 3, 1);
        for (int i = 0; i < 6; ++i) {
            Export_Object* o = Export_Read_Object(g);
            if (!o) break;
            Export_Body1_Values out;
            Export_Get_Body1_Values(o, &out);
            double axes[12];
            Export_Param_Axes(o, axes, static_cast<int>(rng() % 3), 1);
            bool end = o->header.kind == EXPORT_KIND_END && o->header.value == -1;
            Export_Free_Object(o);
            if (end) break;
        }
        std::fclose(g);
    }
}

}  // namespace
