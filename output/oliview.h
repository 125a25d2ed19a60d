// Viewing and printing of output lists, and the viewer of table documents.
// An output list is rendered to a PDF beside it (same name, ".pdf"); the
// desktop's opener shows it when a display exists, the system's print
// command prints it; without either the user is told where the PDF is.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "support/projpath.h"

// Renders the list and shows it. The component names the calculation
// (window title, messages); NULL allowed. 0 when the PDF was made (a fault
// of the list is reported as a message and what could be read is shown),
// -1 when no PDF could be made.
int Quick_OLI_View(const char* component, const char* list_path);
int Quick_OLI_View(const Proj_Base_Name* base, const char* list_path);
// Renders the list and hands the PDF to the print command.
int Quick_OLI_Print(const char* component, const char* list_path);
int Quick_OLI_Print(const Proj_Base_Name* base, const char* list_path);
// The PDF path of a list: its extension replaced by ".pdf" ("" for NULL).
std::string Oli_Pdf_Path(const char* list_path);

// Writes the filling legend (patterns 0 .. 64) into the project's file with
// the legend suffix (".TMP" after the project base name) and shows it with
// Quick_OLI_View. A file that cannot be written is reported as a message.
void Plot_Show_Fill_Legend();

// ---- Table viewer ----------------------------------------------------------

// A table document read for the viewer: its lines as shown (CP437, without
// markup), captions first.
struct OLI_Table {
    std::vector<std::string> rows;
    int error_line = 0;  // first fault of the document, 0 none
};
// Colours of the viewer (RGB 0..255 each).
struct OLI_Table_Colours {
    int text[3];
    int background[3];
    int head_text[3];
    int head_background[3];
};

// Reads the document from the file's current position to its end; NULL for
// a NULL file.
OLI_Table* readOLITableFromFILE(FILE* file);
// Shows the table in a modal sheet under the title (headless: its rows
// echoed to standard error) and returns when it is closed. 0, or -1 for a
// NULL table.
int OLITablePropSheet(const char* title, int flags, OLI_Table* table, void* window);
void deleteOLITable(OLI_Table* table);
// Non-zero when the record was filled.
int getOLITableColours(OLI_Table_Colours* colours);
void setOLITableColours(const OLI_Table_Colours* colours);
