// The three-column frame of the annex editors: the cells and the next y of
// the four row variants, the section band and column heading, and the
// number fields that put back a value no design could use.
#include "annex/nad_edit_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "annex/nad_edit_ec0.h"
#include "annex/nad_edit_ec2.h"
#include "annex/nad_edit_ec3.h"
#include "annex/nad_edit_ec5.h"
#include "annex/nad_edit_ec6.h"
#include "annex/tools/nad_shipped.h"
#include "annex_current_fixture.h"
#include "forms/areas/area_ranges.h"
#include "kit/files.h"
#include "kit/notation.h"
#include "nad_edit_fixture.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

TEST(Nad_Edit_Frame, RowVariantsCellsAndNextRow) {
    In_Fresh_Process([] {
        Start_Screen();
        NAD_Edit_Frame frame{};
        NAD_Frame_Set_Statics(&frame);
        Page_Sheet sheet([](int) {});
        const int area = sheet.Area_Number();
        struct Case {
            int style, y, h, font;
            bool cells;
            int top, bottom, next;
        };
        const Case cases[] = {
            {NAD_ROW_EC2, 100, 18, FONT_STANDARD, true, 95, 118, 118},
            {NAD_ROW_EC2, 100, 0, FONT_STANDARD, false, 0, 0, 100},
            {NAD_ROW_EC2, 100, 1, FONT_STANDARD, true, 95, 101, 101},
            {NAD_ROW_EC2, 100, -4, FONT_STANDARD, true, 95, 96, 96},
            {NAD_ROW_EC3_1, 100, 18, FONT_STANDARD, true, 90, 118, 118},
            {NAD_ROW_EC3_1, 100, 18, FONT_SMALL, true, 92, 118, 118},
            {NAD_ROW_EC3_1, 100, 1, FONT_STANDARD, true, 90, 102, 102},
            {NAD_ROW_EC3_1, 100, 0, FONT_STANDARD, false, 0, 0, 100},
            {NAD_ROW_EC3_8, 100, 18, FONT_SMALL, true, 90, 118, 118},
            {NAD_ROW_EC3_8, 100, 1, FONT_STANDARD, true, 90, 102, 102},
            {NAD_ROW_EC3_8, 100, 0, FONT_STANDARD, false, 0, 0, 100},
            {NAD_ROW_EC5, 100, 23, FONT_STANDARD, true, 90, 123, 123},
            {NAD_ROW_EC5, 100, 1, FONT_STANDARD, true, 90, 102, 102},
            {NAD_ROW_EC5, 100, 0, FONT_STANDARD, false, 0, 0, 100},
            {NAD_ROW_EC5, 100, -7, FONT_STANDARD, false, 0, 0, 93},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " h " << c.h << " font " << c.font);
            Area_Clear(area);
            EXPECT_EQ(NAD_Frame_Row(area, &frame, c.style, c.y, c.h, "6.1", "", "Text", c.font), c.next);
            const auto cells = Items(area, AREA_RECTANGLE);
            ASSERT_EQ(cells.size(), c.cells ? 2u : 0u);
            if (c.cells) {
                EXPECT_EQ(cells[0]->x, 4);
                EXPECT_EQ(cells[0]->x2, 56);
                EXPECT_EQ(cells[1]->x, 200);
                EXPECT_EQ(cells[1]->x2, 382);
                for (const Area_Item* cell : cells) {
                    EXPECT_EQ(cell->y, c.top);
                    EXPECT_EQ(cell->y2, c.bottom);
                    EXPECT_EQ(cell->value, frame.cell_colour);
                }
            }
            // The texts given and not empty, at their columns, also without cells.
            const auto texts = Items(area, AREA_TEXT);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0]->x, 10);
            EXPECT_EQ(texts[1]->x, 206);
            EXPECT_EQ(texts[0]->y, c.y);
            EXPECT_EQ(texts[0]->font, c.font);
        }
        // Missing texts are left out as empty ones are.
        Area_Clear(area);
        NAD_Frame_Row(area, &frame, NAD_ROW_EC5, 50, 18, nullptr, "k", nullptr, FONT_SMALL);
        ASSERT_EQ(Items(area, AREA_TEXT).size(), 1u);
        EXPECT_EQ(Items(area, AREA_TEXT)[0]->x, 67);
    });
}

int Ec2_Like_Row(int area, int y, int h, const char* c, const char* p, const char* e, int font) {
    static NAD_Edit_Frame frame{};
    NAD_Frame_Set_Statics(&frame);
    return NAD_Frame_Row(area, &frame, NAD_ROW_EC2, y, h, c, p, e, font);
}

TEST(Nad_Edit_Frame, HeaderAndColumnHeading) {
    In_Fresh_Process([] {
        Start_Screen();
        NAD_Edit_Frame frame{};
        NAD_Frame_Set_Statics(&frame);
        EXPECT_EQ(frame.box_enabled, 1);
        Page_Sheet sheet([](int) {});
        const int area = sheet.Area_Number();
        int open = 0;
        EXPECT_EQ(NAD_Frame_Header(area, &frame, 7, "EN 1996-1-1 (Eurocode 6)", &open), 0);
        const auto band = Items(area, AREA_RECTANGLE);
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0]->y, 7);
        EXPECT_EQ(band[0]->y2, 26);
        EXPECT_EQ(band[0]->value, frame.band_colour);
        const Area_Item* box = Toggle_Of(area, AREA_CHECK_BOX, &open);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, 26);
        EXPECT_EQ(box->y, 20);
        EXPECT_STREQ(box->text, "EN 1996-1-1 (Eurocode 6)");
        EXPECT_EQ(box->enabled, &frame.box_enabled);

        Area_Clear(area);
        EXPECT_EQ(NAD_Frame_Column_Heading(area, Ec2_Like_Row, 39, 11), 80);
        const auto heading = Items_With_Text(area, AREA_TEXT, "Kapitel");
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_EQ(heading[0]->y, 50);
        EXPECT_EQ(heading[0]->x2, 1) << "bold";
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "Erläuterung"_cp).size(), 1u);
        const auto line = Items(area, AREA_LINE);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0]->y, 56);
        EXPECT_EQ(line[0]->x, 4);
        EXPECT_EQ(line[0]->x2, 382);
    });
}

TEST(Nad_Edit_Frame, ValueKinds) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int kind, allowed;
    } cases[] = {
        {0.0, NAD_VALUE_FACTOR, 1},  {-0.01, NAD_VALUE_FACTOR, 0}, {inf, NAD_VALUE_FACTOR, 0},
        {nan, NAD_VALUE_FACTOR, 0},  {1.35, NAD_VALUE_FACTOR, 1},  {0.0, NAD_VALUE_DIVISOR, 0},
        {1e-3, NAD_VALUE_DIVISOR, 1}, {-1.3, NAD_VALUE_DIVISOR, 0}, {nan, NAD_VALUE_DIVISOR, 0},
        {0.0, NAD_VALUE_PSI, 1},     {1.0, NAD_VALUE_PSI, 1},      {1.01, NAD_VALUE_PSI, 0},
        {-0.1, NAD_VALUE_PSI, 0},
        // Ranges by the kind of parameter: gamma_M 1.0-2.0, k_mod 0.2-1.2,
        // k_def 0-4, partial factors of actions 0-2.0, at two decimals.
        {0.7, NAD_VALUE_GAMMA_M, 0}, {1.0, NAD_VALUE_GAMMA_M, 1}, {2.0, NAD_VALUE_GAMMA_M, 1},
        {2.01, NAD_VALUE_GAMMA_M, 0}, {1e9, NAD_VALUE_GAMMA_M, 0}, {0.0, NAD_VALUE_KMOD, 0},
        {0.19, NAD_VALUE_KMOD, 0},   {0.2, NAD_VALUE_KMOD, 1},     {1.2, NAD_VALUE_KMOD, 1},
        {1.5, NAD_VALUE_KMOD, 0},    {1e9, NAD_VALUE_KMOD, 0},     {0.0, NAD_VALUE_KDEF, 1},
        {4.0, NAD_VALUE_KDEF, 1},    {4.01, NAD_VALUE_KDEF, 0},    {1e9, NAD_VALUE_KDEF, 0},
        {-0.01, NAD_VALUE_KDEF, 0},  {0.0, NAD_VALUE_GAMMA_F, 1},  {1.5, NAD_VALUE_GAMMA_F, 1},
        {2.01, NAD_VALUE_GAMMA_F, 0}, {nan, NAD_VALUE_KMOD, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NAD_Value_Allowed(c.value, c.kind), c.allowed) << c.value << " kind " << c.kind;
}

// A typed value is taken; a value outside the field's kind is refused with
// the message and the field keeps what it had; the next good value counts.
TEST(Nad_Edit_Frame, TypedValuesTakenOrRefusedWithMessage) {
    In_Fresh_Process([] {
        Start_Screen();
        double gamma = 1.30, psi = 0.70;
        int enabled = 1;
        Page_Sheet sheet([&](int area) {
            Area_Clear(area);
            NAD_Frame_Number(area, 136, 100, &gamma, "%5.2f", &enabled, NAD_VALUE_DIVISOR);
            NAD_Frame_Number(area, 136, 130, &psi, "%4.2f", &enabled, NAD_VALUE_PSI);
            Area_Update(area);
        });
        const int area = sheet.Area_Number();
        const std::string on_gamma = Page_Sheet::Click_On(Field_Of(area, &gamma));
        const std::string on_psi = Page_Sheet::Click_On(Field_Of(area, &psi));

        Script("wait 60\n" + on_gamma + "type 1,25\nkey Enter\nwait 60\n");
        EXPECT_EQ(Kit_Stderr_Of([&] { sheet.Run(); }), "");
        EXPECT_DOUBLE_EQ(gamma, 1.25);

        Script("wait 60\n" + on_gamma + "type 0\nkey Enter\nwait 60\n" + on_psi + "type 1.5\nkey Enter\nwait 60\n");
        const std::string said = Kit_Stderr_Of([&] { sheet.Run(); });
        EXPECT_DOUBLE_EQ(gamma, 1.25);
        EXPECT_DOUBLE_EQ(psi, 0.70);
        EXPECT_NE(said.find("Ungültige Eingabe"), std::string::npos) << said;
        EXPECT_NE(said.find("Der Wert muss größer als 0 sein."), std::string::npos) << said;
        EXPECT_NE(said.find("Der bisherige Wert 1.25 bleibt erhalten."), std::string::npos) << said;
        EXPECT_NE(said.find("Kombinationsbeiwerte liegen zwischen 0 und 1."), std::string::npos) << said;
        // The field is named: the one given before it, else its section.
        EXPECT_NE(said.find("Wert: 0 ist zu klein."), std::string::npos) << said;  // as typed

        // Letters are not dropped: the text is refused as no number, named.
        Script("wait 60\n" + on_gamma + "type 1,2x\nkey Enter\nwait 60\n");
        const std::string letters = Kit_Stderr_Of([&] { sheet.Run(); });
        EXPECT_DOUBLE_EQ(gamma, 1.25);
        EXPECT_NE(letters.find("Wert: \"1,2x\" ist keine Zahl."), std::string::npos) << letters;
        EXPECT_NE(letters.find("Der Wert muss größer als 0 sein."), std::string::npos) << letters;

        Script("wait 60\n" + on_psi + "type 0.6\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(psi, 0.6);
        // Greyed fields take no input.
        enabled = 0;
        sheet.Rebuild();
        Script("wait 60\n" + on_psi + "type 0.2\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(psi, 0.6);
    });
}

// Every kind of field says what it allows with the decimal point and its
// limits without trailing zeros (the limits of annex/nad_limits.h: γM and
// γG 1.0 to 2.0, kmod 0.2 to 1.2, kdef 0 to 4, γF 0 to 2.0); a refusal of
// each kind over values from 1e-12 to 1e300 of both signs, the field's
// former value echoed as the field shows it, holds no decimal comma.
TEST(Nad_Edit_Frame, EveryKindSaysItsRangeWithTheDecimalPoint) {
    In_Fresh_Process([] {
        Start_Screen();
        static double values[NAD_VALUE_MARKER];
        int enabled = 1;
        Page_Sheet sheet([&](int area) {
            Area_Clear(area);
            for (int kind = 0; kind < NAD_VALUE_MARKER; ++kind) {
                values[kind] = 1.125;
                NAD_Frame_Number(area, 136, 100 + 24 * kind, &values[kind], "%6.3f", &enabled, kind);
            }
            Area_Update(area);
        });
        const char* said[NAD_VALUE_MARKER] = {};
        said[NAD_VALUE_FACTOR] = "Der Wert darf nicht negativ sein.";
        said[NAD_VALUE_DIVISOR] = "Der Wert muss größer als 0 sein.";
        said[NAD_VALUE_PSI] = "Kombinationsbeiwerte liegen zwischen 0 und 1.";
        said[NAD_VALUE_GAMMA_M] = "Zulässig sind Werte von 1 bis 2.";
        said[NAD_VALUE_KMOD] = "Zulässig sind Werte von 0.2 bis 1.2.";
        said[NAD_VALUE_KDEF] = "Zulässig sind Werte von 0 bis 4.";
        said[NAD_VALUE_GAMMA_F] = "Zulässig sind Werte von 0 bis 2.";
        said[NAD_VALUE_GAMMA_G] = "Zulässig sind Werte von 1 bis 2.";
        for (int kind = 0; kind < NAD_VALUE_MARKER; ++kind) {
            const Area_Range* range = Area_Find_Range(&values[kind]);
            ASSERT_NE(range, nullptr) << kind;
            EXPECT_EQ(cp437::To_Utf8(Area_Range_Text(range)), said[kind]) << kind;
            std::string echoed;
            int refused = 0;
            for (int e = -12; e <= 300; ++e)
                for (double v : {std::pow(10.0, e), -1.25 * std::pow(10.0, e)}) {
                    values[kind] = v;
                    echoed += Kit_Stderr_Of([&] { refused += Area_Check_Taken_Value(&values[kind], 1.125, nullptr) == 0; });
                }
            // At least the negatives that do not round to 0.000 (-1.25e-3
            // and below: 304 of the 313).
            EXPECT_GE(refused, 304) << kind;
            EXPECT_NE(echoed.find("Der bisherige Wert 1.125 bleibt erhalten."), std::string::npos) << kind;
            const std::size_t at = Kit_Decimal_Comma_At(echoed);
            EXPECT_EQ(at, std::string::npos) << kind << ": " << echoed.substr(at == std::string::npos ? 0 : at - 40, 80);
        }
    });
}

// The ranges of the editors hold every value of the two shipped annexes:
// each number field of every part's page shows a value inside the range it
// refuses by.
TEST(Nad_Edit_Frame, ShippedAnnexValuesLieInsideTheEditorsRanges) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        static NAD_Record record;
        for (void (*build)(NAD_Record*) : {nad_shipped::Standard_Record, nad_shipped::German_Record}) {
            build(&record);
            SCOPED_TRACE(record.name);
            const std::function<void(int)> pages[] = {
                [](int area) { NAD_Edit_EC0(area, &record.ec0, 1); },
                [](int area) { NAD_Edit_EC2(area, &record.ec2, 1); },
                [](int area) { NAD_Edit_EC3(area, &record.ec3, 1); },
                [](int area) { NAD_Edit_EC5(area, &record.ec5, 1); },
                [](int area) { NAD_Edit_EC6(area, &record.ec6, 1); },
            };
            int fields = 0;
            for (const auto& page : pages) {
                Page_Sheet sheet(page);
                for (const Area_Item* it : Items(sheet.Area_Number(), AREA_NUMBER_FIELD)) {
                    const Area_Range* range = Area_Find_Range(it->number);
                    ASSERT_NE(range, nullptr);
                    const double v = *it->number, step = std::pow(10.0, -range->decimals) / 2;
                    EXPECT_TRUE(v >= range->minimum - step && v <= range->maximum + step)
                        << cp437::To_Utf8(range->name) << " = " << v;
                    ++fields;
                }
            }
            EXPECT_GT(fields, 100);
        }
    });
}

}  // namespace
