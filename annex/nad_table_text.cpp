// Writing the annex tables into an open output list.
#include "annex/nad_table_text.h"

#include <cstdarg>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_designations.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/clocale.h"

void NAD_Table_Text::Put(const char* text) {
    if (!ok_ || !text) return;
    if (!file_ || RWB_STDIO_FCT->Fprintf(file_, "%s", text) < 0) ok_ = false;
}

void NAD_Table_Text::Print(const char* format, ...) {
    if (!ok_ || !format) return;
    std::vector<char> buffer(256);
    int n = 0;
    {
        C_Numeric_Scope c_numbers;
        for (;;) {
            va_list args;
            va_start(args, format);
            n = std::vsnprintf(buffer.data(), buffer.size(), format, args);
            va_end(args);
            if (n < 0 || static_cast<std::size_t>(n) < buffer.size()) break;
            buffer.resize(static_cast<std::size_t>(n) + 1);
        }
    }
    if (n < 0) {
        ok_ = false;
        return;
    }
    Put(buffer.data());
}

double NAD_Table_Value(double value, int decimals) { return NAD_No_Negative_Zero(value, decimals); }

// The name the tables give the values in force: the annex's name, or that
// of the recommended values when the chosen annex's file did not load.
static const char* Name_In_Force() { return NAD_Chosen_Annex_In_Force() ? NAD_Get_Name() : NAD_Get_Document_Name(); }

std::string NAD_Table_Line(const char* name) {
    std::string line = name ? name : "";
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

void NAD_Table_Title(NAD_Table_Text& out, const char* title) {
    out.Put("#SHOWTABLE\n1 1 0\n");
    out.Put(title);
    out.Put(" " + NAD_Table_Line(Name_In_Force()) + "\n");
    out.Put("0 0 -1 -1\n");
    out.Put("#END_OF_TEXT\n");
    out.Layout(OLI_setYPositionCM(out.File(), 1, -0.5f));
}

void NAD_Table_Standard_Heading(NAD_Table_Text& out, unsigned standard_code, int with_annex) {
    out.Put("#SHOWTABLE\n0 0 1\n");
    out.Put(" " + std::string(NAD_Get_Standard_Designation(standard_code, 0, 0)));
    if (with_annex) out.Put(", NA " + NAD_Table_Line(Name_In_Force()));
    out.Put("\n");
    out.Put("0 0 -1 -1\n");
    out.Put("#END_OF_TEXT\n");
    out.Layout(OLI_setYPositionCM(out.File(), 1, -0.5f));
}

void NAD_Table_Clause_Opening(NAD_Table_Text& out) {
    out.Put("#SHOWTABLE\n0 0 0\n");
    out.Put("1 0 -1 -1 2\n 12 42\n");
    out.Put(" Kapitel      Wert                          Bedeutung\n");
}
