// Whole rows of the sections the actions and checks libraries keep in a
// host's files: a row is one line, its values separated by blanks or tabs,
// at most one «text» after them, nothing behind it. Every reader of these
// sections takes a row with exactly the values its format version writes,
// each in its range, or refuses it; the first refused row is the damage of
// the read, kept with its line and reason for the message and for the
// question whether a result may stand on what was read.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Nchw_Row {
    int line = 0;                     // 1-based line of the row in its file (0: unknown)
    std::vector<std::string> values;  // the words before the text
    bool has_text = false;            // a «text» stood last in the line
    std::string text;                 // its bytes (at most 255 kept)
};

// Where the first damage of a read stands: the file or section, its line
// and the reason (code page 437). Empty reason: the read was whole.
struct Nchw_Read_Damage {
    std::string where;
    int line = 0;
    std::string reason;
};

// A reader of rows from the file's current position. The line count starts
// at the line of that position (File_Line_At), so that messages name the
// line in the whole file.
struct Nchw_Row_Reader {
    FILE* file = nullptr;
    int next_line = 0;  // line of the next row (0: unknown)
    Nchw_Read_Damage damage;
};

// Starts a reader where the file stands now.
void Nchw_Rows_Start(Nchw_Row_Reader& r, FILE* file);

// The next line as a row: false at the end of the file (nothing left, not
// even an empty last line). A text that does not close in its line, a
// second text or a word after the text make the row malformed: then
// *malformed is set (the row still returned, its values as far as read).
bool Nchw_Rows_Next(Nchw_Row_Reader& r, Nchw_Row* row, bool* malformed);

// The row in a line already read (without its line end): false when it is
// malformed as above (the row then holds what was read before).
bool Nchw_Row_From_Text(const std::string& line, int line_no, Nchw_Row* row);

// Notes the first damage (later ones are ignored); returns false.
bool Nchw_Rows_Fault(Nchw_Row_Reader& r, int line, const std::string& reason);

// The next row with exactly count values (with a text when text is 1,
// without one when 0, either when -1). False, noting the damage, when the
// file ends ("Datei endet vorzeitig"), the row is malformed or has another
// number of values ("N Werte statt M").
bool Nchw_Rows_Take(Nchw_Row_Reader& r, Nchw_Row* row, int count, int text);

// The value i of the row as a decimal int within lo .. hi; false, noting
// the damage ("Wert n ungültig" / "Wert n außerhalb lo bis hi"), when it
// is none or out of range.
bool Nchw_Rows_Int(Nchw_Row_Reader& r, const Nchw_Row& row, int i, long lo, long hi, int* value);
// The value i as a finite decimal number within lo .. hi.
bool Nchw_Rows_Double(Nchw_Row_Reader& r, const Nchw_Row& row, int i, double lo, double hi, double* value);

// The word as a whole decimal int / finite number (C locale); false for
// anything else.
bool Nchw_Word_Int(const std::string& word, long* value);
bool Nchw_Word_Double(const std::string& word, double* value);

// The German text of a damage for a message line: "<where>, Zeile <n>:
// <reason>".
std::string Nchw_Damage_Text(const Nchw_Read_Damage& damage);

// A text block whose head word ("TXB<n>") the row already gave: its n
// bytes follow in rows of one «piece» of at most 100 bytes each (the byte
// 0x01 for a line end). *text becomes a new text (std::malloc; none for
// n = 0). False, noting the damage and with *text none, for a head that
// does not read, a length out of range, a missing or surplus piece or
// bytes other than announced.
bool Nchw_Rows_Text_Block(Nchw_Row_Reader& r, const Nchw_Row& head_row, const std::string& head, char** text);

// Rewinds the file and looks for the first line that begins with the
// keyword, as Txt_Find_Keyword_Line: 1 found (the file then stands at the
// start of the next line, *row holds what follows the keyword in its line,
// its line number set), -1 found but malformed (see Nchw_Rows_Next), 0 the
// file ends first.
int Nchw_Find_Keyword_Row(FILE* file, const char* keyword, Nchw_Row* row);

// ---- The damage of the last read of each file the libraries read ---------
// Kept here, below the libraries that read, so that a host's verdict can
// ask without linking them: a result standing on a file read as damaged is
// no verdict.
inline constexpr int NCHW_DAMAGE_ACTIONS_SECTION = 0;  // "EINWIRK-2003" of a host's file
inline constexpr int NCHW_DAMAGE_CHECKS_SECTION = 1;   // "NACHWEISE-2003" of a host's file
inline constexpr int NCHW_DAMAGE_CATALOGUE = 2;        // the check-type catalogue "nachweis.def"
inline constexpr int NCHW_DAMAGE_FACTOR_FILE = 3;      // the factor file "nachweis.val"
inline constexpr int NCHW_DAMAGE_SLOTS = 4;

// Notes the damage of the slot's last read; none (or an empty reason)
// clears it: the read was whole, or the host saved what it read.
void Nchw_Note_Read_Damage(int slot, const Nchw_Read_Damage* damage);
// 1 with the damage into *damage (when given) when the slot's last read was
// damaged, else 0 (and an empty damage).
int Nchw_Read_Damage_Of(int slot, Nchw_Read_Damage* damage);
