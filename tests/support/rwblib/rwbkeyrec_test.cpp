// Keyed records: key lines, the pattern search, component tables of
// export-param objects, the list search by type and ID, garbled files.
#include "support/rwblib/rwbkeyrec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kit/files.h"
#include "platform/cp437.h"

namespace {

struct Record_Guard {
    Export_Keyed_Record r;
    Record_Guard() { Export_Init_Keyed_Record(&r); }
    ~Record_Guard() { Export_Clear_Keyed_Record(&r); }
};

TEST(KeyLine, ReadsUpToSevenKeysSeparatedByBars) {
    struct Case {
        std::string line;
        int result;
        int keys[7];
        std::string rest;
    } cases[] = {
        {"3|-1|7\nR", 1, {3, -1, 7, -1, -1, -1, -1}, "R"},
        {"1|2|3|4|5|6|7\nR", 1, {1, 2, 3, 4, 5, 6, 7}, "R"},
        {"1|2|3|4|5|6|7|8|9\nR", 1, {1, 2, 3, 4, 5, 6, 7}, "R"},
        {" 1| 2\r\nR", 1, {1, 2, -1, -1, -1, -1, -1}, "R"},
        {"1 |2\n", 0, {1, -1, -1, -1, -1, -1, -1}, ""},  // the byte right behind a key separates
        {"4", 1, {4, -1, -1, -1, -1, -1, -1}, ""},
        {"3,1,7\nR", 0, {3, -1, -1, -1, -1, -1, -1}, "1,7\nR"},
        {"3;1\n", 0, {3, -1, -1, -1, -1, -1, -1}, "1\n"},
        {"|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "|1\n"},
        // A bar at the end of a short line does not reach into the next line.
        {"5|\n6|7\n", 0, {5, -1, -1, -1, -1, -1, -1}, "\n6|7\n"},
        {"99999999999|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "|1\n"},
        {"1|2\rX", 0, {1, 2, -1, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        FILE* f = Kit_Stream_Of(c.line);
        int keys[7];
        EXPECT_EQ(Export_Read_Keys(f, keys), c.result) << c.line;
        for (int k = 0; k < 7; ++k) EXPECT_EQ(keys[k], c.keys[k]) << c.line << " key " << k;
        if (c.result) {
            EXPECT_EQ(Kit_Stream_Rest(f), c.rest) << c.line;
        }
        std::fclose(f);
    }
    int keys[7];
    EXPECT_EQ(Export_Read_Keys(nullptr, keys), 0);
    EXPECT_EQ(Export_Get_Key(keys, 7), 0);
    EXPECT_EQ(Export_Get_Key(nullptr, 0), 0);
}

TEST(KeyedRecord, WritesMarkerKeysAndSet) {
    Record_Guard g;
    const int keys[7] = {1, -1, 7, 0, -1, -1, 2};
    for (int k = 0; k < 7; ++k) g.r.keys[k] = keys[k];
    Export_Resize_Keyed_Record(&g.r, 1, 1, 0);
    g.r.set.ints[0] = 4;
    g.r.set.doubles[0] = -2.0;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Export_Write_Keyed_Record(f, &g.r), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), "\n<RBQ\n1|-1|7|0|-1|-1|2\n1 1 0\n 4\n -2.000000e+000\n");
    std::fclose(f);
}

TEST(KeyedRecord, PatternSearchSkipsRecordsThatDoNotMatch) {
    FILE* f = std::tmpfile();
    const int ids[] = {5, 7, 7};
    for (int i = 0; i < 3; ++i) {
        Record_Guard g;
        g.r.keys[0] = i;
        g.r.keys[2] = ids[i];
        Export_Resize_Keyed_Record(&g.r, 1, 0, 0);
        g.r.set.ints[0] = 100 + i;
        Export_Write_Keyed_Record(f, &g.r);
    }
    std::rewind(f);
    const int pattern[7] = {-1, -1, 7, -1, -1, -1, -1};
    Record_Guard r;
    ASSERT_EQ(Export_Read_Keyed_Record(f, pattern, &r.r), 1);
    EXPECT_EQ(r.r.keys[0], 1);
    EXPECT_EQ(Export_Keyed_Get_Int(&r.r, 0), 101);
    ASSERT_EQ(Export_Read_Keyed_Record(f, pattern, &r.r), 1);
    EXPECT_EQ(Export_Keyed_Get_Int(&r.r, 0), 102);
    EXPECT_EQ(Export_Read_Keyed_Record(f, pattern, &r.r), 0);
    std::rewind(f);
    ASSERT_EQ(Export_Read_Keyed_Record(f, nullptr, &r.r), 1);
    EXPECT_EQ(Export_Keyed_Get_Int(&r.r, 0), 100);
    EXPECT_EQ(Export_Keyed_Get_String(&r.r, 0), Param_Empty_String);
    EXPECT_EQ(Export_Keyed_Get_Double(nullptr, 0), 0.0);
    std::fclose(f);

    // A malformed key line ends the search at once.
    f = Kit_Stream_Of("\n<RBQ\n1,2\n0 0 0\n<RBQ\n1|7\n0 0 0\n");
    EXPECT_EQ(Export_Read_Keyed_Record(f, nullptr, &r.r), 0);
    std::fclose(f);

    Record_Guard m;
    m.r.keys[2] = 7;
    EXPECT_EQ(Export_Keys_Match(&m.r, pattern), 1);
    EXPECT_EQ(Export_Keys_Match(&m.r, nullptr), 1);
    EXPECT_EQ(Export_Keys_Match(nullptr, pattern), 0);
    m.r.keys[2] = 8;
    EXPECT_EQ(Export_Keys_Match(&m.r, pattern), 0);
}

struct Param_Object_Guard {
    Export_Param_Object* o = Export_New_Param_Object();
    ~Param_Object_Guard() { Export_Free_Param_Object(o); }
};

TEST(ParamObject, ComponentsByNumberFollowTheTableOfTheKind) {
    Param_Object_Guard g;
    ASSERT_NE(g.o, nullptr);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(g.o->record.keys[k], -1);
    EXPECT_EQ(g.o->components, nullptr);
    Export_Resize_Param_Object(g.o, 1, 13, 0);
    for (int i = 0; i < 13; ++i) g.o->record.set.doubles[i] = 10.0 * i;
    g.o->record.set.ints[0] = 1;

    g.o->record.keys[6] = 2;
    const int list[3] = {6, 24, 99};
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(Export_Get_Components(g.o, list, 3, out), 1);
    EXPECT_EQ(out[0], 60.0);   // N
    EXPECT_EQ(out[1], 120.0);  // kmod
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(Export_Get_Kmod(g.o), 120.0);
    EXPECT_EQ(Export_Get_Param_Flag(g.o), 1);

    // Kind 1: the end's components 12.. ; kind 0 has no factor values.
    g.o->record.keys[6] = 1;
    const int end_list[2] = {12, 23};
    ASSERT_EQ(Export_Get_Components(g.o, end_list, 2, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 110.0);
    g.o->record.keys[6] = 0;
    EXPECT_EQ(Export_Get_Kmod(g.o), 0.0);
    EXPECT_EQ(Export_Get_Param_Flag(g.o), 0);

    // Another kind: with a list zeros and 0, without a list the doubles.
    g.o->record.keys[6] = 9;
    ASSERT_EQ(Export_Get_Components(g.o, list, 3, out), 0);
    EXPECT_EQ(out[0], 0.0);
    ASSERT_EQ(Export_Get_Components(g.o, nullptr, 3, out), 1);
    EXPECT_EQ(out[2], 20.0);
    // An override table wins over the kind.
    const Export_Component_Row rows[] = {{"X", "kN", 6}, {"Y", "kN", 24}};
    const Export_Components own = {2, rows};
    g.o->components = &own;
    ASSERT_EQ(Export_Get_Components(g.o, list, 3, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 10.0);
    EXPECT_EQ(Export_Get_Components(nullptr, list, 3, out), 0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(Export_Get_Components(g.o, list, 3, nullptr), 0);
}

TEST(ParamObject, ComponentTablesHoldSymbolsUnitsAndNumbers) {
    const Export_Components* start = Export_Component_Table(0);
    const Export_Components* end = Export_Component_Table(3);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Export_Component_Table(2), start);
    EXPECT_EQ(Export_Component_Table(1), end);
    EXPECT_EQ(Export_Component_Table(4), nullptr);
    EXPECT_EQ(start->count, 13);
    EXPECT_EQ(end->count, 13);
    struct Case { const Export_Components* table; int number, row; const char* symbol; const char* unit; } cases[] = {
        {start, 0, 0, "ul", "mm"},        {start, 3, 3, "vl", "\x89"},     {start, 7, 7, "V\xC1", "kN"},
        {start, 8, 8, "V\xD3", "kN"},      {start, 11, 11, "M\xD3", "kN/m"}, {start, 24, 12, "kmod", "-"},
        {end, 12, 0, "ur", "mm"},          {end, 18, 6, "APr", "kN"},        {end, 23, 11, "AMt", "kN/m"},
        {end, 24, 12, "kmod", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Export_Find_Component(c.table, c.number), c.row) << c.number;
        const Export_Component_Row* row = Export_Find_Component_Row(c.table, c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_STREQ(row->symbol, c.symbol) << c.number;
        EXPECT_STREQ(row->unit, c.unit) << c.number;
    }
    EXPECT_EQ(Export_Find_Component(start, 12), -1);
    EXPECT_EQ(Export_Find_Component_Row(end, 0), nullptr);
    EXPECT_EQ(Export_Find_Component(nullptr, 0), -1);
    Param_Object_Guard g;
    g.o->record.keys[6] = 3;
    EXPECT_EQ(Export_Component_Table_Of(g.o), end);
    EXPECT_EQ(Export_Component_Table_Of(nullptr), nullptr);
}

TEST(ParamObject, ListSearchByTypeAndId) {
    Param_Object_Guard a, b;
    a.o->record.keys[0] = 1, a.o->record.keys[2] = 10;
    b.o->record.keys[0] = 2, b.o->record.keys[2] = 10;
    Export_Param_List list{};
    Ptrarr_Init(&list.objects, 0);
    Ptrarr_Set(&list.objects, 0, a.o);
    Ptrarr_Set(&list.objects, 2, b.o);  // slot 1 stays empty

    const Export_Type_Id_Key key = {10, 2};  // ID, type
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_RWBExportParam_Obj(&key, &list), b.o);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const Export_Type_Id_Key missing = {11, 2};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_RWBExportParam_Obj(&missing, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_RWBExportParam_Obj: (type=2, ID=11) nicht gefunden\n");

    testing::internal::CaptureStdout();
    EXPECT_EQ(Export_Find_Param_Obj_Silent(1, 10, &list), a.o);
    EXPECT_EQ(Export_Find_Param_Obj_Silent(3, 10, &list), nullptr);
    EXPECT_EQ(Export_Find_Param_Obj_Silent(1, 10, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Ptrarr_Clear(&list.objects);
}

TEST(KeyedFuzz, TruncatedAndGarbledRecordsNeverCrash) {
    FILE* f = std::tmpfile();
    for (int i = 0; i < 3; ++i) {
        Record_Guard g;
        for (int k = 0; k < 7; ++k) g.r.keys[k] = i * k - 1;
        Export_Resize_Keyed_Record(&g.r, 2, 13, 1);
        g.r.set.doubles[12] = 0.8;
        g.r.set.strings[0] = strdup("Stab");
        Export_Write_Keyed_Record(f, &g.r);
    }
    const std::string valid = Kit_Stream_Bytes(f);
    std::fclose(f);
    std::mt19937 rng(99);
    const char garbage[] = {'|', ',', '\n', '\r', '<', '-', '8', ' ', '\xAE', '\xAF', 'R', '\0'};
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = valid.substr(0, rng() % (valid.size() + 1));
        int flips = static_cast<int>(rng() % 5);
        for (int k = 0; k < flips && !bytes.empty(); ++k)
            bytes[rng() % bytes.size()] = garbage[rng() % sizeof garbage];
        FILE* g = Kit_Stream_Of(bytes);
        int pattern[7] = {-1, -1, static_cast<int>(rng() % 3) - 1, -1, -1, -1, -1};
        Param_Object_Guard o;
        for (int i = 0; i < 4 && Export_Read_Keyed_Record(g, (round & 1) ? pattern : nullptr, &o.o->record); ++i) {
            double out[13];
            const int list[] = {6, 24, 12};
            Export_Get_Components(o.o, list, 3, out);
            Export_Get_Components(o.o, nullptr, 13, out);
            Export_Get_Kmod(o.o);
        }
        std::fclose(g);
    }
}

}  // namespace
