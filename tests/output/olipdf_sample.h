// A calculation-like output list written by the program's own writers:
// numbered headings with bookmarks, paragraphs with symbols and units, a
// table with a sum row, and a drawing with the filling legend.
#pragma once
#include <cstdio>
#include <string>

#include "output/oligraf.h"
#include "output/oliheads.h"
#include "output/olinotes.h"
#include "output/olipara.h"
#include "output/oliprim.h"
#include "output/olitable.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "support/urto.h"

// Writes the sample into file; paragraphs repeats the body paragraph block.
inline void Write_Sample_List(FILE* file, int paragraphs = 1) {
    Oli_Reset_Table_Writer();
    Oli_Note_Clear();
    Oli_Reset_Writer_State();
    Oli_Reset_Paragraph_State();
    OliText_Reset();
    Oli_Set_Format_Version(338);
    Oli_Init_Headings(3, 1, 0);
    Oli_Heading(file, 1, "%s", "Wandtafel W1: Nachweise"_cp);
    Oli_Heading(file, 2, "%s", "Beanspruchung"_cp);
    for (int i = 0; i < paragraphs; ++i)
        Oli_Paragraph(file, "%s",
                      "Die Größe der Einwirkung folgt aus der Überlagerung; Maße in cm², Flächenmoment in cm³. "
                      "Materialsicherheitsbeiwert: γ╬\\M╬r = 1.30, Kombinationsbeiwert ψ╬\\0╬r = 0.70, "
                      "∑F = 12.5 kN; Bedingung ≥ 0 und ≤ 1."_cp);
    Oli_Heading(file, 2, "%s", "Schnittgrößen"_cp);
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(3, &cols);
    static const double n_values[3] = {12.5, -3.25, 7.0};
    static const double m_values[3] = {1.75, 0.5, 2.125};
    std::snprintf(cols[1].heading, sizeof cols[1].heading, "%s", "N");
    std::snprintf(cols[1].kind, sizeof cols[1].kind, "%s", "kN");
    cols[1].width = 8;
    cols[1].decimals = 2;
    cols[1].data = n_values;
    cols[1].sum_row = 1;
    std::snprintf(cols[2].heading, sizeof cols[2].heading, "%s", "M");
    std::snprintf(cols[2].kind, sizeof cols[2].kind, "%s", "kNm");
    cols[2].width = 8;
    cols[2].decimals = 3;
    cols[2].data = m_values;
    OliTabelle(file, 3, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
    Oli_Heading(file, 2, "%s", "Füllungen"_cp);
    Plot_Write_Fill_Legend(file);
    Oli_Paragraph(file, "%s", "Ende der Nachweise."_cp);
    Oli_Close_Bookmarks(file);
}
