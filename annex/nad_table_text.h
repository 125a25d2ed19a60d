// Writing the annex tables into an open output list: formatted text in the C
// numeric locale through the stdio table in force, the layout calls, and
// the heading blocks that the tables of the parts share.
#pragma once
#include <cstdio>
#include <string>

// One writing pass over an output list. After the first write or layout
// call that fails nothing more is written.
class NAD_Table_Text {
public:
    explicit NAD_Table_Text(FILE* file) : file_(file) {}
    NAD_Table_Text(const NAD_Table_Text&) = delete;
    NAD_Table_Text& operator=(const NAD_Table_Text&) = delete;

    FILE* File() const { return file_; }
    // 1 while every write succeeded.
    int Ok() const { return ok_ ? 1 : 0; }
    // 0 while every write succeeded, else -1.
    int Result() const { return ok_ ? 0 : -1; }

    // The text as it is (never used as a format).
    void Put(const char* text);
    void Put(const std::string& text) { Put(text.c_str()); }
    // printf into the list, numbers in the C form. The format is always one
    // of the program's own texts, never a user's or a file's.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The result of a layout call made on File().
    void Layout(int result) {
        if (result < 0) ok_ = false;
    }

private:
    FILE* file_;
    bool ok_ = true;
};

// The value, or +0.0 where printing it with that many decimals would show
// "-0.00" (the lists never show a negative zero).
double NAD_Table_Value(double value, int decimals = 2);

// A name for a caption line: line ends become blanks; NULL gives "".
std::string NAD_Table_Line(const char* name);

// The title block of a part's tables: "#SHOWTABLE" with the title and the
// name of the annex in force as its two caption lines, then the position
// moved up by 0.5 cm.
void NAD_Table_Title(NAD_Table_Text& out, const char* title);

// The heading block of one standard: its designation (long form without the
// edition), with with_annex nonzero followed by ", NA " and the name of the
// annex in force; then the position moved up by 0.5 cm.
void NAD_Table_Standard_Heading(NAD_Table_Text& out, unsigned standard_code, int with_annex);

// Opens the table of clauses: "#SHOWTABLE" with the column line of the
// clause, value and meaning columns and its head line. The caller writes the
// rows and "#END_OF_TEXT".
void NAD_Table_Clause_Opening(NAD_Table_Text& out);
