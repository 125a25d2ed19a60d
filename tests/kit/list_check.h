// Reads an output list as a checking engineer reads it: every printed
// equation "name = formula = figures = value" (also "U = ... = v",
// "ΣF = a + b + c = v", "min(a; b; c) = v", "√(a ∙ b) = v") is evaluated
// from the figures printed in it, each symbol of a formula must have a
// value printed in the same chapter (in a figures row beside it or as
// "symbol = value" elsewhere in the chapter), and a figure printed for a
// symbol must be the value the chapter prints for it. Every printed figure
// counts as rounded to its last digit: a result fails only when no choice
// of the figures within their rounding gives the printed value within its
// own rounding (interval arithmetic). Small factors (at most two
// significant digits: 2, 0.7, 1.2, 35) count as exact.
#pragma once
#include <string>
#include <vector>

struct List_Check_Fault {
    std::string chapter;  // "2.3. Nachweis der Schwellenpressung"; "" before the first
    int line;             // line of the list file, from 1
    std::string text;     // the line without its markup (UTF-8)
    std::string what;     // what does not hold, in words
};

struct List_Check_Report {
    int lines = 0;      // text lines read
    int equations = 0;  // equations evaluated (figures against value, formula against value)
    int symbols = 0;    // symbols of formulas looked up
    std::vector<List_Check_Fault> faults;
};

// Checks the text of an output list (the bytes of an .oli file, code page
// 437).
List_Check_Report List_Check_Text(const std::string& oli_bytes);
// The faults one a line: "<chapter> | line <n> | <what> | <text>".
std::string List_Check_Describe(const List_Check_Report& report);
