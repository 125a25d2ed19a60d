// The user's comment written into the output list as wrapped paragraph
// lines, with and without the logo picture. The list measures in the
// standard font's own table, with or without a screen; only a line measured
// in the caller's current font asks the host.
#include "support/comment_wrap.h"

#include <string>

#include "platform/envstdio.h"
#include "platform/fontwidths.h"
#include "platform/host.h"
#include "platform/olilayout.h"

int Comment_Line_Width = 600;

namespace {

Comment_Oli_Calls oli{};
bool oli_set = false;
bool missing_said = false;

bool Oli_Ready() {
    if (oli_set) return true;
    if (!missing_said) {
        std::fputs("Kommentar: der Schreiber der Druckliste ist nicht angeschlossen.\n", stderr);
        missing_said = true;
    }
    return false;
}

// Width in pixels of the first n bytes at p: in the standard font from its
// table, else in the caller's current font from the host (0 without it).
int Width(const char* p, int n, bool standard_font) {
    if (standard_font) return Standard_Font_Width(p, n);
    int (*measure)(const char*) = Host().label_width_current;
    if (!measure) return 0;
    const std::string text(p, static_cast<std::size_t>(n));
    return measure(text.c_str());
}

bool Ends(char c) { return c == '\0' || c == '\n'; }

}  // namespace

void Comment_Set_Oli_Calls(const Comment_Oli_Calls* calls) {
    oli_set = calls && calls->write_text && calls->new_paragraph && calls->force_header_flags &&
              calls->end_text;
    oli = oli_set ? *calls : Comment_Oli_Calls{};
    missing_said = false;
}

namespace {

// The one line-breaking rule of the list and the comment sheet.
int Line_Length(const char* p, int width, bool standard_font) {
    if (!p || Ends(p[0])) return 0;
    if (Ends(p[1])) return 1;
    // Bytes 0 .. k are measured while they fit; the line runs to the
    // newline or the end when that comes first.
    int k = 1;
    for (;; ++k) {
        if (Width(p, k + 1, standard_font) > width) break;
        if (Ends(p[k + 1])) return k + 1;
    }
    // Byte k overflows: a blank there stays at the line's end; else the line
    // ends after the nearest blank before it, or is cut hard before byte k.
    if (p[k] == ' ') return k + 1;
    for (int j = k - 1; j >= 1; --j)
        if (p[j] == ' ') return j + 1;
    return k;
}

}  // namespace

int Comment_Line_Length(const char* p, int width) { return Line_Length(p, width, false); }

int Comment_Line_Length_Standard(const char* p, int width) { return Line_Length(p, width, true); }

const char* Comment_Next_Line(const char* p, int length) {
    const char* q = p + length;
    if (*q == '\n') ++q;
    return q;
}

void Comment_Write_Wrapped(FILE* file, const char* text) {
    if (!file || !text || !*text || !Oli_Ready()) return;
    const char* p = text;
    std::string line;
    while (*p) {
        const int n = Comment_Line_Length_Standard(p, Comment_Line_Width);
        // Any length is written whole (the line is not held in a fixed buffer).
        line.assign(p, static_cast<std::size_t>(n));
        line += '\n';
        oli.write_text(file, n == 0 ? " \n" : line.c_str());
        p = Comment_Next_Line(p, n);
    }
}

namespace {

bool Blank_Comment(const char* text) {
    return !text || !*text || ((text[0] == ' ' || text[0] == '\n') && text[1] == '\0');
}

void Write_Paragraph(FILE* file, const char* text, int width) {
    Comment_Line_Width = width;
    oli.new_paragraph();
    Comment_Write_Wrapped(file, text);
    oli.force_header_flags();
    oli.end_text(file);
}

}  // namespace

void Comment_Write_With_Logo(FILE* file, const char* text) {
    if (!file || Blank_Comment(text) || !Oli_Ready()) return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 0x200);
    OLI_storeYPosition(file, 1);
    static const char* const kPicture[] = {"#SHOWGRAFIC", "0 0 0", "0 0 0", "-1", "0.0 1.2 1.2 0.0",
                                           "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm", "-1"};
    for (const char* line : kPicture) RWB_STDIO_FCT->Fprintf(file, "%s\n", line);
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(file, 1);
    Write_Paragraph(file, text, 600);
    OLI_popMargins(file, 0x100000);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setFlags(file, 0x2000000);
}

void Comment_Write(FILE* file, const char* text) {
    if (!file || Blank_Comment(text) || !Oli_Ready()) return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 0x200);
    Write_Paragraph(file, text, 675);
    OLI_setFlags(file, 0x2000000);
}
