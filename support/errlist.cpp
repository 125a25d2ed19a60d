// The error-list document and the short error message boxes.
#include "support/errlist.h"

#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "support/projpath.h"
#include "support/textread.h"

namespace {

constexpr const char* kEnd = "#END_OF_TEXT\n";

Errlist_Viewer_Calls viewer{};
bool viewer_set = false;
bool colours_set = false;
bool window_set = false;
int window[13];

// Lines of a copied source and of the console output are taken in pieces of
// at most this many bytes.
constexpr std::size_t COPY_PIECE = 199;
constexpr std::size_t CONSOLE_PIECE = 511;

// A reader of the file's lines from its position on, split into pieces of
// at most piece bytes; the caller keeps the file.
Text_Reader Reader_Of(FILE* file, const char* name, std::size_t piece) {
    Text_Reader r;
    r.file = file;
    r.path = name;
    r.line_max = piece;
    r.long_line = TEXT_LONG_SPLIT;
    return r;
}

// The line read last up to a zero byte in it, then its line end as it stood
// in the file (CR LF, LF or none).
std::string Line_With_End(const Text_Reader& r) {
    std::string text(r.line.c_str());
    if (r.line_cr) text += '\r';
    if (r.line_ended) text += '\n';
    return text;
}

// Copies the source from its start, line by line; a zero byte ends the text
// of its line, not the line.
void Copy_Source(FILE* file, FILE* source) {
    std::rewind(source);
    Text_Reader r = Reader_Of(source, "Quelltext", COPY_PIECE);
    while (Text_Read_Line(r) == 1) std::fputs(Line_With_End(r).c_str(), file);
}

int Box(const char* text, int code) {
    Init_Message();
    Set_Message_Symbol(MESSAGE_SYMBOL_ERROR, 0, 0, 0);
    Fill_Message(text);
    Draw_Message();
    return code;
}

}  // namespace

void Errlist_Set_Viewer(const Errlist_Viewer_Calls* calls) {
    viewer_set = calls && calls->show && calls->set_colours;
    viewer = viewer_set ? *calls : Errlist_Viewer_Calls{};
    colours_set = false;
}

FILE* Errlist_Open(const char* suffix) {
    FILE* file = Proj_Open_File(suffix, "w+");
    if (file) std::fputs(ERRLIST_HEAD, file);
    return file;
}

int Errlist_Add_Line(FILE* file, int code, const char* text) {
    if (file) std::fprintf(file, " %s\n", text ? text : "");
    return code;
}

int Errlist_Append_Text_File(FILE* file, FILE* source) {
    if (!file || !source) return 1;
    Copy_Source(file, source);
    std::fputs(kEnd, file);
    return 0;
}

int Errlist_Append_Failure(FILE* file, FILE* source) {
    if (!file) return 1;
    std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp, file);
    std::fputs(kEnd, file);
    if (source) {
        Copy_Source(file, source);
        std::fputs(kEnd, file);
    }
    return 0;
}

void Errlist_Init_Colours() {
    if (colours_set || !viewer_set) return;
    viewer.set_colours(240, 240, 240, BUTTON_CI);
    colours_set = true;
}

void Errlist_Show(FILE* file) {
    if (!file) return;
    std::fseek(file, 0, SEEK_END);
    std::fputs(kEnd, file);
    std::fflush(file);
    std::rewind(file);
    if (!window_set) {
        const int w[13] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2,
                           (NPIXEL_Y - 7) / 2, 0, 0, 0, 0, 0, 0};
        std::memcpy(window, w, sizeof window);
        window_set = true;
    }
    if (viewer_set) {
        Errlist_Init_Colours();
        viewer.show(file, "Fehlermeldungen", window);
        return;
    }
    // No viewer: the messages go to the console.
    Text_Reader r = Reader_Of(file, "Fehlermeldungen", CONSOLE_PIECE);
    while (Text_Read_Line(r) == 1)
        if (!r.line.empty() && r.line[0] == ' ') std::fputs(cp437::To_Utf8(Line_With_End(r).substr(1)).c_str(), stderr);
}

void Errlist_Message(const char* text) { Box(text, 0); }
int Errlist_Read_Error() { return Box("Lesefehler !!!", 101); }
int Errlist_Write_Error() { return Box("Schreibfehler !!!", 102); }
int Errlist_Data_Error() { return Box("Datenfehler !!!", 103); }
void Errlist_Nothing() {}
