// Small text helpers shared by every layer: emptiness and prefix tests,
// trimming blanks, copying into fixed-size fields, blank runs and line ends
// turned into blanks. Texts are 8-bit (code page 437) and compared byte for
// byte; a NULL text counts as "". No state.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// true for NULL and "".
bool Str_Empty(const char* text);
// true when text begins with prefix (every text begins with ""); false when
// either is NULL.
bool Str_Starts_With(const char* text, const char* prefix);

// Copy without trailing blanks (' ' only).
std::string Str_Trim_Right(const char* text);
// Copy without leading and trailing blanks (' ' only).
std::string Str_Trim(const char* text);

// Copies at most size - 1 bytes of text into field and terminates it;
// NULL text gives "". Nothing is written for a NULL field or size 0.
void Str_Copy_Cut(char* field, std::size_t size, const char* text);

// n blanks ("" for n <= 0).
std::string Str_Blanks(int n);

// Every CR and LF of the text replaced by a blank, so that it stays on one
// line; the length is kept.
void Str_Line_Ends_To_Blanks(std::string* text);
std::string Str_One_Line(const char* text);

// true for blank, tab, LF, CR, VT and FF (the white space of the C
// locale, whatever locale is set).
bool Str_Is_Space(int c);
// true for blank and tab only.
bool Str_Is_Blank(int c);
// true for '0' to '9'.
bool Str_Is_Digit(int c);

// The whole word as a finite decimal number (an optional leading '+' or
// '-', no white space): true and *value set; false otherwise, when *value
// may hold what was read of a number that is out of range or not finite.
bool Str_To_Double(const std::string& word, double* value);

// A word of a file as a message quotes it, never longer than
// STR_MESSAGE_WORD_MAX bytes: a finite decimal number in its short form
// (six significant digits, "%g" in the C locale: 1e+308, -4.94066e-324,
// 1e+20), any other word (also a number out of range) its first bytes and
// "...".
constexpr std::size_t STR_MESSAGE_WORD_MAX = 24;
std::string Str_Message_Word(const std::string& word);

// The text of a fixed-size field: up to its first NUL, or the whole field
// when it has none.
template <std::size_t N>
std::string Str_Of_Field(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
