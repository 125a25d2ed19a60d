// The program's own pictures of output lists: every shipped picture reads,
// the comment logo and a symbol of the actions library are drawn in their
// places instead of a placeholder, and picture files that are cut off or
// garbled are refused by their line without harm.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "kit/files.h"
#include "output/olipdf.h"
#include "output/olipicture.h"
#include "platform/cp437.h"
#include "tests/output/render_check.h"

namespace {

const std::string Pictures = std::string(WT_SOURCE_DIR) + "/data/pictures";

TEST(OliPicture, EveryShippedPictureReadsAndTheNamesOfTheListsAreThere) {
    std::vector<std::string> names;
    if (DIR* d = opendir(Pictures.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && n != "README.txt") names.push_back(n);
        }
        closedir(d);
    }
    ASSERT_GE(names.size(), 7u);
    for (const std::string& n : names) {
        std::string bytes = Kit_Read_File(Pictures + "/" + n);
        Oli_Vector_Picture p;
        EXPECT_EQ(Oli_Read_Vector_Picture(bytes.data(), bytes.size(), &p), 0) << n;
        EXPECT_GT(p.width, 0) << n;
        EXPECT_FALSE(p.items.empty()) << n;
    }
    Oli_Set_Picture_Directory(Pictures.c_str());
    // The names as the writers put them (any case).
    for (const char* n : {"UserCommentLogo.ocm", "LOADCASE.OCM", "LCSEFOLDER.OCM", "EINWIRKUNG.OCM", "IMPRFOLDER.OCM",
                          "IMPERFEKTION.OCM", "DURCHM.OCM", "durchm.ocm"}) {
        Oli_Vector_Picture p;
        EXPECT_TRUE(Oli_Load_Vector_Picture(n, &p)) << n;
    }
    Oli_Vector_Picture p;
    EXPECT_FALSE(Oli_Load_Vector_Picture("LOGO.OCM", &p));
    EXPECT_FALSE(Oli_Load_Vector_Picture("../pictures/DURCHM.OCM", &p));
    Oli_Set_Picture_Directory(nullptr);
}

TEST(OliPicture, LogoAndActionSymbolAreDrawnInsteadOfAPlaceholder) {
    Oli_Set_Picture_Directory(Pictures.c_str());
    struct Case {
        const char* list;
        double x_cm, y_cm;  // a point of the picture on the page
        unsigned colour;    // its colour there
    };
    const Case cases[] = {
        // The comment logo in its frame of 1.2 cm: the note sheet's yellow.
        {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n", 2.0 + 0.3,
         2.0 + 0.3, 0xFFFACD},
        // The action symbol in the legend band of a stripe graphic
        // (2200 units across 17 cm): the red arrow.
        {"#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2200 0 85\n27 500 70 %FONT%\\EINWIRKUNG.OCM\n 1 0 15 2200 15\n0\n",
         2.0 + 500 * 17.0 / 2200 + 0.18, 2.0 + 15 * 17.0 / 2200 + 0.06, 0xC81E1E},
    };
    std::string list = Temp_Path("pictures.oli"), png = Temp_Path("pictures.png"), pdf = Temp_Path("pictures.pdf");
    for (const Case& c : cases) {
        Kit_Write_File(list, c.list);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Png(list.c_str(), 1, 300, png.c_str(), &report), OLI_RENDER_OK) << report.message;
        Page_Pixels page(png, 300);
        ASSERT_TRUE(page.ok());
        EXPECT_EQ(page.At_Cm(c.x_cm, c.y_cm), c.colour) << c.list;
        if (Have("/usr/bin/pdftotext")) {
            ASSERT_EQ(Oli_Render_Pdf(list.c_str(), pdf.c_str(), &report), OLI_RENDER_OK);
            EXPECT_EQ(Pdf_Text(pdf).find("Bild fehlt"), std::string::npos) << c.list;
        }
    }
    Oli_Set_Picture_Directory(nullptr);
    std::remove(list.c_str());
    std::remove(png.c_str());
    std::remove(pdf.c_str());
}

TEST(OliPicture, CutOffAndGarbledPictureFilesAreRefusedByTheirLine) {
    const std::string good = Kit_Read_File(Pictures + "/UserCommentLogo.ocm");
    struct Case {
        std::string text;
        int line;  // the line refused (0: read)
    };
    const Case cases[] = {
        {"", 1},
        {"; nur ein Kommentar\n", 1},
        {"line 0 0 1 1\nsize 1 1\n", 1},           // drawing before the size
        {"size 1 1\nsize 1 1\n", 2},
        {"size 0 1\n", 1},
        {"size 1e308 1\n", 1},
        {"size 1 1\nline 0 0 1\n", 2},
        {"size 1 1\nline 0 0 1 nan\n", 2},
        {"size 1 1\npoly 3 0 0 1 1\n", 2},
        {"size 1 1\npoly 1e9 0 0\n", 2},
        {"size 1 1\npen 300 0 0 0.2\n", 2},
        {"size 1 1\nbrush 1 2\n", 2},
        {"size 1 1\ntext 0 0 2 \xAEoffen\n", 2},
        {"size 1 1\ncircle 0 0 -1\n", 2},
        {"size 1 1\nwobble 1\n", 2},
        {std::string("size 1 1\nline 0 0\0 1 1\n", 22), 2},
        {"size 1 1\r\nline 0 0 1 1\r\ntext 0.1 0.5 2 \xAE; kein Kommentar\xAF ; einer\n", 0},
    };
    for (const Case& c : cases) {
        Oli_Vector_Picture p;
        EXPECT_EQ(Oli_Read_Vector_Picture(c.text.data(), c.text.size(), &p), c.line) << c.text;
        if (c.line != 0) {
            EXPECT_TRUE(p.items.empty()) << c.text;
        }
    }
    // Every cut of a shipped picture, and every byte of it garbled, reads
    // or is refused; it never draws past what it read.
    for (std::size_t n = 0; n <= good.size(); ++n) {
        Oli_Vector_Picture p;
        Oli_Read_Vector_Picture(good.data(), n, &p);
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x5A);
        Oli_Vector_Picture p;
        int line = Oli_Read_Vector_Picture(bad.data(), bad.size(), &p);
        EXPECT_GE(line, 0);
    }
    EXPECT_EQ(Oli_Read_Vector_Picture(nullptr, 0, nullptr), -1);
}

}  // namespace
