// The help viewer: a plain text help file of the program, one section per
// topic key, shown in a sheet (or, without a window, echoed to standard
// error like the message boxes).
//
// Help file: CP437 text, LF or CR LF line ends. A line "[key] title" starts
// the section of a topic (the title may be missing: the key serves); the
// lines up to the next section are its text. Lines starting with ';' are
// comments; text before the first section is ignored.
#pragma once
#include <string>
#include <vector>

// Sets the help file: the directory and the file's name (both looked up
// without regard to case; the directory may be NULL or empty for the
// current one). Returns 0 when the file exists, 1 when it cannot be found
// (Helpview then says so).
int Init_Helpview(const char* directory, const char* file);
// Adds a further help file, searched after the first: a name without a
// directory lies in the private data directory. Returns 0 when it exists,
// 1 otherwise (nothing is added).
int Append_Helpfile(const char* name);
// Shows the help of the topic; the key is compared as written, then without
// regard to ASCII case. An unknown topic or a missing help file is said in
// the viewer instead. Every other page leads to the general section
// ("Allgemeines": numbers, Tab, Enter, Esc) when a help file has one: a
// button of the viewer (headless: a last line naming it). Lines wrap at the
// viewer's edge.
void Helpview(const char* topic);

// A section of a help file.
struct Help_Section {
    std::string key;
    std::string title;
    std::vector<std::string> lines;
};
// Reads the sections of a help file's bytes; a garbled or cut file gives
// what can be read (keys longer than 64 bytes and lines longer than 500
// bytes are cut).
std::vector<Help_Section> Help_Parse(const std::string& bytes);
// Title and lines of a topic from the help files set; false when none of
// them has it (or none can be read).
bool Help_Find(const char* topic, Help_Section* section);
// The lines as the viewer shows them in a text width of the given pixels
// (standard font): a longer line wraps between words, its continuation
// lines keeping its indentation; a single word wider than that stays whole.
std::vector<std::string> Help_Wrap_Lines(const std::vector<std::string>& lines, int width);
