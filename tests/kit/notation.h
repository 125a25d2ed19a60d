// How the program writes numbers to its user: with the decimal point, as
// the fields show them. A test asks whether a text still holds a decimal
// comma.
#pragma once
#include <string>

// The offset of the first decimal comma in the text (code page 437 or
// UTF-8), std::string::npos when there is none. A decimal comma is a comma
// between two digits whose digits before it follow no letter: "1,5",
// "(0,6 + ". A comma behind a symbol's letters and digits is the comma of
// a subscript and no decimal comma: "ψ1,1", "fax,k", "E╬\0,05" (the output
// list's subscript markup), "k_{cr}", "w_1,2".
std::size_t Kit_Decimal_Comma_At(const std::string& text);
