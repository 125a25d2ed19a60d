// Reading a whole output list into the document model, and writing the model
// back.
#include "output/olireader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/strtool.h"

// The bytes written and not yet taken by the reader, whether the writer
// ended the text (and whether it failed), and the control lines counted as
// the bytes came (under mutex).
struct Oli_Growing_Text {
    mutable std::mutex mutex;
    std::condition_variable grown;
    std::string pending;
    bool ended = false;
    bool failed = false;
    std::size_t control_lines = 0;
    char last = '\n';  // the byte before pending's first (a line begins after LF)
};

namespace {

constexpr unsigned char GUILLEMET_OPEN = 0xAE;
constexpr unsigned char GUILLEMET_CLOSE = 0xAF;

struct Document_Word {
    const char* text;
    int type;
};
const Document_Word Document_Words[] = {
    {"#CONTENTS", OLI_BLOCK_CONTENTS},         {"#NEWPAGE", OLI_BLOCK_NEWPAGE},
    {"#SETFLAGS", OLI_BLOCK_SETFLAGS},         {"#SHOWTABLE", OLI_BLOCK_SHOWTABLE},
    {"#SHOWTEXT", OLI_BLOCK_SHOWTEXT},         {"#SHOWPARA", OLI_BLOCK_SHOWPARA},
    {"#SHOWGRAFIC", OLI_BLOCK_SHOWGRAFIC},     {"#STRIPEGRAFIC", OLI_BLOCK_STRIPEGRAFIC},
};
constexpr const char* END_OF_TEXT = "#END_OF_TEXT";

bool Is_Blank(const std::string& line) {
    for (char c : line)
        if (!Str_Is_Blank(c)) return false;
    return true;
}

// The words of text[from, to) appended to *words (room made for them at
// once: a line of a drawing has many).
void Add_Tokens(const std::string& text, std::size_t from, std::size_t to, std::vector<std::string>* words) {
    to = std::min(to, text.size());
    std::size_t count = 0;
    for (std::size_t k = from; k < to; ++k)
        if (!Str_Is_Blank(text[k]) && (k == from || Str_Is_Blank(text[k - 1]))) ++count;
    words->reserve(words->size() + count);
    std::size_t i = from;
    while (i < to) {
        while (i < to && Str_Is_Blank(text[i])) ++i;
        std::size_t start = i;
        while (i < to && !Str_Is_Blank(text[i])) ++i;
        if (i > start) words->emplace_back(text, start, i - start);
    }
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> words;
    Add_Tokens(text, 0, text.size(), &words);
    return words;
}

// The one word of a line that holds one ("" when it holds none or more).
std::string_view Only_Word(const std::string& line) {
    std::size_t i = 0, n = line.size();
    while (i < n && Str_Is_Blank(line[i])) ++i;
    const std::size_t start = i;
    while (i < n && !Str_Is_Blank(line[i])) ++i;
    const std::size_t end = i;
    while (i < n && Str_Is_Blank(line[i])) ++i;
    if (i < n) return std::string_view();
    return std::string_view(line.data() + start, end - start);
}

// The control word of a line that holds nothing else ("" otherwise).
std::string Control_Word(const std::string& line) {
    if (line.empty() || line[0] != '#') return std::string();
    std::vector<std::string> words = Tokens(line);
    return words.size() == 1 ? words[0] : std::string();
}

int Document_Type(const std::string& word) {
    for (const Document_Word& w : Document_Words)
        if (word == w.text) return w.type;
    return -1;
}

// A line that holds a control word the reader knows.
bool Is_Control(const std::string& line) {
    std::string word = Control_Word(line);
    if (word.empty()) return false;
    return word == END_OF_TEXT || Document_Type(word) >= 0 ||
           OLI_Find_Layout_Word(word.c_str()) >= 0;
}

bool Is_End_Of_Text(const std::string& line) { return Control_Word(line) == END_OF_TEXT; }

std::string Strip_Blank(const std::string& line) {
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

bool Parse_Int(std::string_view word, int* value) {
    const char* first = word.data();
    const char* last = first + word.size();
    bool negative = false;
    if (first < last && (*first == '-' || *first == '+')) negative = *first++ == '-';
    int base = 10;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        first += 2;
        base = 16;
    }
    if (first == last || *first == '-' || *first == '+') return false;
    unsigned long long v = 0;
    auto r = std::from_chars(first, last, v, base);
    if (r.ec != std::errc() || r.ptr != last) return false;
    // Flag words may use all 32 bits ("0xffffffff").
    if (negative ? v > 0x80000000ULL : v > 0xFFFFFFFFULL) return false;
    long long s = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (s > 0x7FFFFFFFLL) s -= 0x100000000LL;
    *value = static_cast<int>(s);
    return true;
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The opcode line parsed into op (as made: nothing parsed yet).
void Parse_Opcode_Line(const std::string& line, Oli_Opcode& op) {
    std::size_t open = line.find(static_cast<char>(GUILLEMET_OPEN));
    // The first word apart: the opcode number when it is one.
    std::size_t i = 0;
    const std::size_t head_end = std::min(open, line.size());
    while (i < head_end && Str_Is_Blank(line[i])) ++i;
    std::size_t first_end = i;
    while (first_end < head_end && !Str_Is_Blank(line[first_end])) ++first_end;
    if (first_end > i) {
        op.has_code = Parse_Int(std::string_view(line).substr(i, first_end - i), &op.code);
        if (!op.has_code) op.code = 0;
    }
    Add_Tokens(line, op.has_code ? first_end : i, head_end, &op.words);
    if (open != std::string::npos) {
        op.has_text = true;
        std::size_t close = line.rfind(static_cast<char>(GUILLEMET_CLOSE));
        if (close == std::string::npos || close < open) {
            op.text = line.substr(open + 1);
        } else {
            op.text = line.substr(open + 1, close - open - 1);
            Add_Tokens(line, close + 1, line.size(), &op.tail);
        }
    }
}

// The lines of a list, from bytes in memory or from a file read in large
// pieces (never byte by byte): LF or CR LF ends a line, the last line may
// lack its end; as Text_Read_Line reads them without a length limit.
class Line_Source {
public:
    // The bytes stay unchanged and in place while they are read.
    Line_Source(const char* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
    // The caller's file, read from its current position on.
    explicit Line_Source(FILE* file) : file_(file) {}
    // A text as it grows.
    explicit Line_Source(std::shared_ptr<Oli_Growing_Text> text) : growing_(std::move(text)) {}

    // The next line into *line (without its end): 1, 0 at the end, -1 on a
    // read fault of the file. *ended: it ended with LF; *cr: a CR before
    // the end was dropped.
    int Next(std::string* line, bool* ended, bool* cr) {
        line->clear();
        *ended = *cr = false;
        if (failed_) return -1;
        std::size_t lf = Find_Lf();
        if (failed_) return -1;
        if (pos_ >= size_) return 0;
        const std::size_t end = lf == std::string::npos ? size_ : lf;
        line->assign(data_ + pos_, end - pos_);
        pos_ = lf == std::string::npos ? size_ : lf + 1;
        *ended = lf != std::string::npos;
        if (!line->empty() && line->back() == '\r') {
            line->pop_back();
            *cr = true;
        }
        return 1;
    }

private:
    static constexpr std::size_t PIECE = 64 * 1024;
    FILE* file_ = nullptr;
    std::shared_ptr<Oli_Growing_Text> growing_;
    std::string buffer_;  // the file's bytes not yet taken (data_ points into it)
    bool file_ended_ = false;
    bool failed_ = false;
    const char* data_ = nullptr;
    std::size_t size_ = 0, pos_ = 0;

    // The LF that ends the line at pos_ (npos: the bytes end first), the
    // file read on as far as needed.
    std::size_t Find_Lf() {
        std::size_t from = pos_;
        for (;;) {
            if (from < size_) {
                const void* at = std::memchr(data_ + from, '\n', size_ - from);
                if (at) return static_cast<std::size_t>(static_cast<const char*>(at) - data_);
            }
            if ((!file_ && !growing_) || file_ended_) return std::string::npos;
            // The bytes taken go; the next piece of the file follows the rest.
            buffer_.erase(0, pos_);
            from = size_ - pos_;
            pos_ = 0;
            if (growing_) {
                Take_Grown();
                data_ = buffer_.data();
                size_ = buffer_.size();
                if (failed_) return std::string::npos;
                continue;
            }
            const std::size_t kept = buffer_.size();
            buffer_.resize(kept + PIECE);
            const std::size_t got = std::fread(&buffer_[kept], 1, PIECE, file_);
            buffer_.resize(kept + got);
            if (got < PIECE) {
                file_ended_ = true;
                if (std::ferror(file_)) failed_ = true;
            }
            data_ = buffer_.data();
            size_ = buffer_.size();
            if (failed_) return std::string::npos;
        }
    }

    // Waits until the growing text has bytes not taken yet, or is ended,
    // and appends them to the buffer; at its end the source ends (and a
    // text that failed is a read fault).
    void Take_Grown() {
        Oli_Growing_Text& t = *growing_;
        std::unique_lock<std::mutex> lock(t.mutex);
        t.grown.wait(lock, [&t] { return !t.pending.empty() || t.ended; });
        if (buffer_.empty()) buffer_.swap(t.pending);
        else buffer_.append(t.pending);
        t.pending.clear();
        if (t.ended && t.pending.empty()) {
            file_ended_ = true;
            failed_ = t.failed;
        }
    }
};

// Parses blocks from the lines of a source, fetching lines as far as a
// block needs them; a step may stop after some blocks and the next one
// goes on where it stopped.
class Parser {
public:
    Parser(Line_Source* source, Oli_Document* document) : source_(source), doc_(document) {}

    // Parses up to max_blocks more blocks (0: all). True once the list is
    // read to its end or to its first fault (then *error holds it).
    bool Step(std::size_t max_blocks, Oli_Read_Error* error) {
        if (!done_) done_ = Parse(max_blocks);
        if (error) *error = error_;
        return done_;
    }

    // The list could not be read (a read fault of the file).
    bool Read_Failed() const { return read_failed_; }

private:
    Line_Source* source_;
    Oli_Document* doc_;
    // The lines fetched and not yet taken into a block: lines_[k] is line
    // base_ + k (from 0).
    std::deque<std::string> lines_;
    std::size_t base_ = 0;
    bool at_end_ = false;
    bool read_failed_ = false;
    bool done_ = false;
    std::vector<std::string> gap_;  // blank lines before the next block
    std::size_t i_ = 0;
    std::size_t block_start_ = 0;
    Oli_Read_Error error_;

    // Fetches lines until line i is there; false when the list ends before.
    bool Has(std::size_t i) {
        while (i >= base_ + lines_.size() && !at_end_) {
            std::string line;
            bool ended = false, cr = false;
            const int got = source_->Next(&line, &ended, &cr);
            if (got != 1) {
                at_end_ = true;
                read_failed_ = got < 0;
                break;
            }
            lines_.push_back(std::move(line));
            if (ended) continue;
            // The last line lacks its end; a CR closing it is kept, so that
            // the list is written back byte for byte.
            doc_->final_newline = false;
            if (cr) lines_.back().push_back('\r');
        }
        return i < base_ + lines_.size();
    }

    const std::string& Line(std::size_t i) const { return lines_[i - base_]; }

    bool Fail(int code, std::size_t index, const char* what) {
        // A list whose source failed ends where it could be read no further:
        // the block cut short there is the read fault's, as in a whole read.
        if (read_failed_) {
            error_.code = OLI_READ_FILE;
            error_.line = static_cast<int>(index) + 1;
            error_.message = "Ausgabeliste kann nicht gelesen werden";
            return false;
        }
        error_.code = code;
        error_.line = static_cast<int>(index) + 1;
        char text[300];
        switch (code) {
            case OLI_READ_MISSING_END:
                std::snprintf(text, sizeof text, "Zeile %d: %s fehlt (Block ab Zeile %d)",
                              error_.line, what, static_cast<int>(block_start_) + 1);
                break;
            case OLI_READ_TRUNCATED:
                std::snprintf(text, sizeof text, "Zeile %d: %s (Block ab Zeile %d)",
                              error_.line, "Block unvollständig"_cp,
                              static_cast<int>(block_start_) + 1);
                break;
            case OLI_READ_UNKNOWN_WORD:
                std::snprintf(text, sizeof text, "Zeile %d: unbekanntes Steuerwort %.60s",
                              error_.line, what);
                break;
            case OLI_READ_BAD_VALUE:
                std::snprintf(text, sizeof text, "Zeile %d: %s (Block ab Zeile %d)",
                              error_.line, what, static_cast<int>(block_start_) + 1);
                break;
            default:
                std::snprintf(text, sizeof text, "Zeile %d: %s", error_.line, what);
                break;
        }
        error_.message = text;
        return false;
    }

    // The next line of a header: a missing line or a control word in its
    // place means the header ends early.
    const std::string* Header_Line() {
        if (!Has(i_)) {
            Fail(OLI_READ_TRUNCATED, i_, nullptr);
            return nullptr;
        }
        if (Is_Control(Line(i_))) {
            Fail(OLI_READ_TRUNCATED, i_, nullptr);
            return nullptr;
        }
        return &Line(i_++);
    }

    // A header line of exactly n words.
    bool Words_Line(std::size_t n, std::vector<std::string>* words) {
        const std::string* line = Header_Line();
        if (!line) return false;
        *words = Tokens(*line);
        if (words->size() != n)
            return Fail(OLI_READ_BAD_VALUE, i_ - 1, "falsche Anzahl Werte"_cp);
        return true;
    }

    bool Int_At(const std::vector<std::string>& words, std::size_t k, int* value) {
        if (Parse_Int(words[k], value)) return true;
        return Fail(OLI_READ_BAD_VALUE, i_ - 1, "keine ganze Zahl");
    }

    bool Double_At(const std::vector<std::string>& words, std::size_t k, double* value) {
        if (Str_To_Double(words[k], value)) return true;
        return Fail(OLI_READ_BAD_VALUE, i_ - 1, "keine Zahl");
    }

    bool Int_Line(int* value) {
        std::vector<std::string> w;
        return Words_Line(1, &w) && Int_At(w, 0, value);
    }

    bool Double_Line(double* value) {
        std::vector<std::string> w;
        return Words_Line(1, &w) && Double_At(w, 0, value);
    }

    bool Unit_Value_Line(int* unit, double* value) {
        std::vector<std::string> w;
        return Words_Line(2, &w) && Int_At(w, 0, unit) && Double_At(w, 1, value);
    }

    bool Doubles_Line(std::size_t n, double* values) {
        std::vector<std::string> w;
        if (!Words_Line(n, &w)) return false;
        for (std::size_t k = 0; k < n; ++k)
            if (!Double_At(w, k, &values[k])) return false;
        return true;
    }

    bool Minus_One_Line() {
        const std::string* line = Header_Line();
        if (!line) return false;
        std::vector<std::string> w = Tokens(*line);
        if (w.size() == 1 && w[0] == "-1") return true;
        return Fail(OLI_READ_BAD_VALUE, i_ - 1, "\"-1\" erwartet");
    }

    // Three caption counts and their caption lines.
    bool Captions(int counts[3], std::vector<std::string>* captions) {
        std::vector<std::string> w;
        if (!Words_Line(3, &w)) return false;
        for (int g = 0; g < 3; ++g) {
            if (!Int_At(w, static_cast<std::size_t>(g), &counts[g])) return false;
            if (counts[g] < 0)
                return Fail(OLI_READ_BAD_VALUE, i_ - 1, "negative Anzahl Zeilen");
        }
        return Caption_Lines(counts, captions);
    }

    bool Caption_Lines(const int counts[3], std::vector<std::string>* captions) {
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < counts[g]; ++k) {
                const std::string* line = Header_Line();
                if (!line) return false;
                captions->push_back(Strip_Blank(*line));
            }
        return true;
    }

    // Text lines up to "#END_OF_TEXT" (consumed).
    bool Body(std::vector<std::string>* body) {
        for (;;) {
            if (!Has(i_)) return Fail(OLI_READ_MISSING_END, i_, END_OF_TEXT);
            const std::string& line = Line(i_);
            if (Is_End_Of_Text(line)) {
                ++i_;
                return true;
            }
            if (Is_Control(line)) return Fail(OLI_READ_MISSING_END, i_, END_OF_TEXT);
            body->push_back(Strip_Blank(line));
            ++i_;
        }
    }

    bool Table(Oli_Table_Block* t) {
        std::vector<std::string> all;
        if (!Captions(t->caption_counts, &all)) return false;
        std::size_t at = 0;
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < t->caption_counts[g]; ++k) t->captions[g].push_back(all[at++]);
        const std::string* line = Header_Line();
        if (!line) return false;
        std::vector<std::string> w = Tokens(*line);
        if (w.size() < 4) return Fail(OLI_READ_BAD_VALUE, i_ - 1, "Steuerzeile unvollständig"_cp);
        bool all_zero = true;
        for (std::size_t k = 0; k < w.size(); ++k) {
            int v;
            if (!Int_At(w, k, &v)) return false;
            t->control.push_back(v);
            if (v != 0) all_zero = false;
        }
        if (all_zero) {
            t->captions_only = true;
            return true;
        }
        t->head_count = t->control[0];
        t->has_unit_line = t->control[1] != 0;
        t->rule_count = t->control.size() > 4 ? t->control[4] : 0;
        t->extension.assign(t->control.begin() + (t->control.size() > 5 ? 5 : t->control.size()),
                            t->control.end());
        if (t->head_count < 0 || t->rule_count < 0)
            return Fail(OLI_READ_BAD_VALUE, i_ - 1, "negative Anzahl");
        if (t->rule_count > 0) {
            const std::string* positions = Header_Line();
            if (!positions) return false;
            std::vector<std::string> p = Tokens(*positions);
            if (p.size() != static_cast<std::size_t>(t->rule_count))
                return Fail(OLI_READ_BAD_VALUE, i_ - 1, "falsche Anzahl Spaltenpositionen");
            t->has_positions_line = true;
            for (std::size_t k = 0; k < p.size(); ++k) {
                double v;
                if (!Double_At(p, k, &v)) return false;
                t->positions.push_back(v);
            }
        } else if (t->head_count > 0 && Has(i_) && Line(i_).empty()) {
            t->has_positions_line = true;  // the empty positions line of a table without rules
            ++i_;
        }
        for (int k = 0; k < t->head_count; ++k) {
            const std::string* head = Header_Line();
            if (!head) return false;
            t->head_lines.push_back(Strip_Blank(*head));
        }
        if (t->has_unit_line) {
            const std::string* unit = Header_Line();
            if (!unit) return false;
            t->unit_line = Strip_Blank(*unit);
        }
        return Body(&t->body);
    }

    bool Paragraphs(std::vector<Oli_Paragraph>* paragraphs) {
        for (;;) {
            Oli_Paragraph p;
            if (!Int_Line(&p.header_flags)) return false;
            if (p.header_flags & 0x3)
                return Fail(OLI_READ_BAD_VALUE, i_ - 1,
                            "Absatzkopf mit Ausgabe von Rückruffunktionen"_cp);
            if (!Int_Line(&p.kind)) return false;
            if ((p.header_flags & 0x10) && !Unit_Value_Line(&p.space_unit, &p.space_before))
                return false;
            if (p.header_flags & 0x20) {
                std::vector<std::string> w;
                if (!Words_Line(4, &w) || !Int_At(w, 0, &p.left_unit) ||
                    !Double_At(w, 1, &p.left_margin) || !Int_At(w, 2, &p.right_unit) ||
                    !Double_At(w, 3, &p.right_margin))
                    return false;
            }
            if ((p.header_flags & 0x40) && !Tab_Block(&p)) return false;
            if ((p.header_flags & 0x400) && !Double_Line(&p.line_factor)) return false;
            if ((p.header_flags & 0x800) && !Unit_Value_Line(&p.extra_unit, &p.extra_length))
                return false;
            if (p.header_flags & 0x200) {
                std::vector<std::string> w;
                if (!Words_Line(2, &w) || !Int_At(w, 0, &p.integers[0]) ||
                    !Int_At(w, 1, &p.integers[1]))
                    return false;
            }
            if (!Minus_One_Line() || !Body(&p.lines)) return false;
            if (!Int_Line(&p.trailer_flags)) return false;
            if ((p.trailer_flags & 0x1000) && !Unit_Value_Line(&p.trailer_unit, &p.trailer_space))
                return false;
            bool another = (p.trailer_flags & 0x4) != 0;
            if (!another && !Minus_One_Line()) return false;
            paragraphs->push_back(std::move(p));
            if (!another) return true;
        }
    }

    bool Tab_Block(Oli_Paragraph* p) {
        const std::string* line = Header_Line();
        if (!line) return false;
        std::vector<std::string> w = Tokens(*line);
        int flag = -1;
        if (w.empty() || !Int_At(w, 0, &flag)) {
            if (w.empty()) return Fail(OLI_READ_BAD_VALUE, i_ - 1, "Tabulatorblock leer");
            return false;
        }
        if (flag == 2 && w.size() == 1) {
            p->tab_mode = 2;
            return Unit_Value_Line(&p->tab_distance.unit, &p->tab_distance.position);
        }
        int n = 0;
        if (flag != 0 || w.size() != 2 || !Parse_Int(w[1], &n) || n < 0 || n > 100)
            return Fail(OLI_READ_BAD_VALUE, i_ - 1, "ungültiger Tabulatorblock"_cp);
        p->tab_mode = 0;
        for (int k = 0; k < n; ++k) {
            Oli_Tab_Stop stop;
            if (!Unit_Value_Line(&stop.unit, &stop.position)) return false;
            p->tabs.push_back(stop);
        }
        return true;
    }

    // The kind line: "kind" or "-999 flags kind".
    bool Kind_Line(Oli_Graphic_Block* g) {
        const std::string* line = Header_Line();
        if (!line) return false;
        std::vector<std::string> w = Tokens(*line);
        if (w.size() == 3 && w[0] == "-999") {
            g->has_flags = true;
            return Int_At(w, 1, &g->flags) && Int_At(w, 2, &g->kind);
        }
        if (w.size() != 1) return Fail(OLI_READ_BAD_VALUE, i_ - 1, "ungültige Kennzeile"_cp);
        return Int_At(w, 0, &g->kind);
    }

    // The hexadecimal bytes of a picture from "{" to "}".
    bool Picture_Data(Oli_Opcode* op) {
        op->has_data = true;
        bool open = false;
        int high = -1;
        for (;;) {
            if (!Has(i_) || (open && Is_Control(Line(i_))))
                return Fail(OLI_READ_MISSING_END, i_, "\"}\" der Bilddaten");
            const std::string& line = Line(i_++);
            std::size_t k = 0;
            if (!open) {
                while (k < line.size() && Str_Is_Blank(line[k])) ++k;
                ++k;  // the "{"
                open = true;
            }
            for (; k < line.size(); ++k) {
                if (line[k] == '}') {
                    if (high >= 0) return Fail(OLI_READ_BAD_VALUE, i_ - 1, "ungerade Bilddaten");
                    return true;
                }
                int d = Hex_Digit(line[k]);
                if (d < 0) return Fail(OLI_READ_BAD_VALUE, i_ - 1, "ungültige Bilddaten"_cp);
                if (high < 0) {
                    high = d;
                } else {
                    op->data.push_back(static_cast<unsigned char>(high * 16 + d));
                    high = -1;
                }
            }
        }
    }

    // Opcode lines up to the end line "-1" or "0" (consumed, its code in
    // *end_code). With open_end a line beginning with "#", or the end of the
    // file, also ends them (not consumed; *end_code stays).
    bool Opcodes(std::vector<Oli_Opcode>* opcodes, int* end_code, bool open_end) {
        // Room for all of them at once: a long drawing would move its
        // opcodes many times over while its vector grows.
        std::size_t j = i_;
        while (Has(j)) {
            const std::string& line = Line(j);
            if (!line.empty() && line[0] == '#') break;
            const std::string_view only = Only_Word(line);
            if (only == "-1" || only == "0") break;
            ++j;
        }
        opcodes->reserve(opcodes->size() + (j - i_));
        for (;;) {
            if (!Has(i_)) {
                if (open_end) return true;
                return Fail(OLI_READ_MISSING_END, i_, "Ende der Grafik");
            }
            const std::string& line = Line(i_);
            if (open_end && !line.empty() && line[0] == '#') return true;
            const std::string_view only = Only_Word(line);
            if (only == "-1" || only == "0") {
                *end_code = only == "0" ? 0 : -1;
                ++i_;
                return true;
            }
            if (!open_end && Is_Control(line)) return Fail(OLI_READ_MISSING_END, i_, "Ende der Grafik");
            // Made in its place (a drawing has thousands of them).
            Oli_Opcode& op = opcodes->emplace_back();
            Parse_Opcode_Line(line, op);
            op.line = static_cast<int>(i_) + 1;
            ++i_;
            if (op.has_code && op.code == 75 && Has(i_)) {
                const std::string& next = Line(i_);
                std::size_t k = next.find_first_not_of(" \t");
                if (k != std::string::npos && next[k] == '{' && !Picture_Data(&op)) {
                    opcodes->pop_back();
                    return false;
                }
            }
        }
    }

    bool Graphic_Head(Oli_Graphic_Block* g) {
        for (int k = 0; k < 2; ++k)
            if (!Captions(g->caption_counts[k], &g->captions[k])) return false;
        if (!Kind_Line(g)) return false;
        if (g->has_flags && (g->flags & 0x10000)) {
            g->has_further = true;
            if (!Doubles_Line(4, g->further)) return false;
        }
        return Doubles_Line(4, g->frame);
    }

    bool Graphic(Oli_Graphic_Block* g) {
        if (!Graphic_Head(g)) return false;
        if (g->kind == 3) {
            g->has_kind3_value = true;
            if (!Double_Line(&g->kind3_value)) return false;
        }
        return Opcodes(&g->opcodes, &g->end_code, false);
    }

    bool Stripe_Graphic(Oli_Graphic_Block* g) {
        if (!Graphic_Head(g)) return false;
        if (!Opcodes(&g->opcodes, &g->end_code, true)) return false;
        for (;;) {
            std::size_t j = i_;
            while (Has(j) && Is_Blank(Line(j))) ++j;
            // Blank lines before the next block belong to its gap.
            if (!Has(j) || (!Line(j).empty() && Line(j)[0] == '#')) return true;
            i_ = j;
            std::vector<std::string> w = Tokens(Line(i_));
            Oli_Stripe stripe;
            if (w.size() != 2 || !Parse_Int(w[0], &stripe.numbers[0]) ||
                !Parse_Int(w[1], &stripe.numbers[1]))
                return Fail(OLI_READ_BAD_VALUE, i_, "Streifenkopf erwartet");
            ++i_;
            int end = -1;
            if (!Opcodes(&stripe.opcodes, &end, true)) return false;
            g->stripes.push_back(std::move(stripe));
        }
    }

    bool Layout(Oli_Layout_Record* r) {
        std::vector<std::string> w;
        switch (OLI_Layout_Word_Args(r->word)) {
            case OLI_ARGS_NONE: return true;
            case OLI_ARGS_FLAGS:
            case OLI_ARGS_INT: return Int_Line(&r->number);
            case OLI_ARGS_CM: return Double_Line(&r->cm[0]);
            case OLI_ARGS_INT_CM:
                return Words_Line(2, &w) && Int_At(w, 0, &r->number) && Double_At(w, 1, &r->cm[0]);
            case OLI_ARGS_FLAGS_CM_CM:
                return Words_Line(3, &w) && Int_At(w, 0, &r->number) &&
                       Double_At(w, 1, &r->cm[0]) && Double_At(w, 2, &r->cm[1]);
            case OLI_ARGS_INT_TEXT: {
                const std::string* line = Header_Line();
                if (!line) return false;
                std::size_t blank = line->find(' ');
                std::string number = line->substr(0, blank);
                if (!Parse_Int(number, &r->number))
                    return Fail(OLI_READ_BAD_VALUE, i_ - 1, "keine ganze Zahl");
                if (blank != std::string::npos) r->text = line->substr(blank + 1);
                return true;
            }
            default: return true;
        }
    }

    bool Block(Oli_Block* b, const std::string& word) {
        int type = Document_Type(word);
        if (type < 0) {
            int layout = OLI_Find_Layout_Word(word.c_str());
            if (layout < 0) {
                if (word == END_OF_TEXT)
                    return Fail(OLI_READ_STRAY_LINE, i_ - 1, "#END_OF_TEXT ohne Block");
                return Fail(OLI_READ_UNKNOWN_WORD, i_ - 1, word.c_str());
            }
            b->type = OLI_BLOCK_LAYOUT;
            b->layout.word = layout;
            return Layout(&b->layout);
        }
        b->type = type;
        switch (type) {
            case OLI_BLOCK_CONTENTS: {
                const std::string* line = Header_Line();
                if (!line) return false;
                b->entry = Strip_Blank(*line);
                return true;
            }
            case OLI_BLOCK_NEWPAGE: return true;
            case OLI_BLOCK_SETFLAGS: return Int_Line(&b->flags);
            case OLI_BLOCK_SHOWTABLE: return Table(&b->table.Make());
            case OLI_BLOCK_SHOWTEXT: return Body(&b->table.Make().body);
            case OLI_BLOCK_SHOWPARA: return Paragraphs(&b->paragraphs);
            case OLI_BLOCK_SHOWGRAFIC: return Graphic(&b->graphic.Make());
            case OLI_BLOCK_STRIPEGRAFIC: return Stripe_Graphic(&b->graphic.Make());
            default: return true;
        }
    }

    // True when the list is read to its end or its first fault.
    bool Parse(std::size_t max_blocks) {
        std::size_t taken = 0;
        while (max_blocks == 0 || taken < max_blocks) {
            if (!Has(i_)) {
                doc_->tail = std::move(gap_);
                gap_.clear();
                if (read_failed_ && error_.code == OLI_READ_OK) {
                    error_.code = OLI_READ_FILE;
                    error_.line = static_cast<int>(i_) + 1;
                    error_.message = "Ausgabeliste kann nicht gelesen werden";
                }
                return true;
            }
            const std::string& line = Line(i_);
            if (Is_Blank(line)) {
                gap_.push_back(line);
                ++i_;
                continue;
            }
            if (line[0] != '#') {
                Fail(OLI_READ_STRAY_LINE, i_, "Text außerhalb eines Blocks"_cp);
                return true;
            }
            std::vector<std::string> w = Tokens(line);
            block_start_ = i_;
            ++i_;
            if (w.size() != 1) {
                Fail(OLI_READ_UNKNOWN_WORD, i_ - 1, line.c_str());
                return true;
            }
            Oli_Block block;
            block.line = static_cast<int>(block_start_) + 1;
            if (!Block(&block, w[0])) return true;
            block.gap = std::move(gap_);
            gap_.clear();
            // The block's lines move into it; no line before it is read again.
            block.raw.reserve(i_ - block_start_);
            for (std::size_t k = block_start_; k < i_; ++k) block.raw.push_back(std::move(lines_[k - base_]));
            lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(i_ - base_));
            base_ = i_;
            doc_->blocks.push_back(std::move(block));
            ++taken;
        }
        return false;
    }
};

}  // namespace

struct Oli_Reader {
    Line_Source source;
    Parser parser;
    Oli_Reader(FILE* file, Oli_Document* document) : source(file), parser(&source, document) {}
    Oli_Reader(const char* data, std::size_t size, Oli_Document* document)
        : source(data, size), parser(&source, document) {}
    Oli_Reader(std::shared_ptr<Oli_Growing_Text> text, Oli_Document* document)
        : source(std::move(text)), parser(&source, document) {}
};

std::shared_ptr<Oli_Growing_Text> Oli_Growing_Text_Make() { return std::make_shared<Oli_Growing_Text>(); }

void Oli_Growing_Text_Add(Oli_Growing_Text* text, const char* data, std::size_t size) {
    if (!text || !data || size == 0) return;
    {
        std::lock_guard<std::mutex> lock(text->mutex);
        if (text->ended) return;
        if (text->last == '\n' && data[0] == '#') ++text->control_lines;
        for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', size - (at - data))));) {
            ++at;
            if (at < data + size && *at == '#') ++text->control_lines;
        }
        text->last = data[size - 1];
        text->pending.append(data, size);
    }
    text->grown.notify_all();
}

void Oli_Growing_Text_End(Oli_Growing_Text* text, bool failed) {
    if (!text) return;
    {
        std::lock_guard<std::mutex> lock(text->mutex);
        if (text->ended) return;
        text->ended = true;
        text->failed = failed;
    }
    text->grown.notify_all();
}

bool Oli_Growing_Text_Ended(const Oli_Growing_Text* text, std::size_t* control_lines) {
    if (!text) return false;
    std::lock_guard<std::mutex> lock(text->mutex);
    if (text->ended && control_lines) *control_lines = text->control_lines;
    return text->ended;
}

Oli_Reader* Oli_Reader_Open(FILE* file, Oli_Document* document) {
    if (!file || !document) return nullptr;
    *document = Oli_Document();
    return new Oli_Reader(file, document);
}

Oli_Reader* Oli_Reader_Open_Text(const char* data, std::size_t size, Oli_Document* document) {
    if (!document) return nullptr;
    *document = Oli_Document();
    return new Oli_Reader(data, size, document);
}

Oli_Reader* Oli_Reader_Open_Growing(std::shared_ptr<Oli_Growing_Text> text, Oli_Document* document) {
    if (!text || !document) return nullptr;
    *document = Oli_Document();
    return new Oli_Reader(std::move(text), document);
}

bool Oli_Reader_Step(Oli_Reader* reader, std::size_t blocks, Oli_Read_Error* error) {
    if (!reader) {
        if (error) *error = Oli_Read_Error();
        return true;
    }
    return reader->parser.Step(blocks, error);
}

void Oli_Reader_Free(Oli_Reader* reader) { delete reader; }

namespace {

// Reads the whole list from the source; a list that cannot be read leaves
// no block.
int Read_Whole(Line_Source& source, Oli_Document* document, Oli_Read_Error* error) {
    Parser parser(&source, document);
    Oli_Read_Error fault;
    parser.Step(0, &fault);
    if (parser.Read_Failed()) {
        *document = Oli_Document();
        fault = Oli_Read_Error();
        fault.code = OLI_READ_FILE;
        fault.message = "Ausgabeliste kann nicht gelesen werden";
    }
    if (error) *error = fault;
    return fault.code;
}

}  // namespace

int Oli_Read_Document_Text(const char* data, std::size_t size, Oli_Document* document,
                           Oli_Read_Error* error) {
    if (error) *error = Oli_Read_Error();
    if (!document) return OLI_READ_FILE;
    *document = Oli_Document();
    Line_Source source(data, size);
    return Read_Whole(source, document, error);
}

int Oli_Read_Document(FILE* file, Oli_Document* document, Oli_Read_Error* error) {
    if (document) *document = Oli_Document();
    if (!file || !document) {
        if (error) {
            *error = Oli_Read_Error();
            error->code = OLI_READ_FILE;
            error->message = "Ausgabeliste kann nicht gelesen werden";
        }
        return OLI_READ_FILE;
    }
    Line_Source source(file);  // the caller's file, not closed here
    return Read_Whole(source, document, error);
}
int Oli_Write_Document(FILE* file, const Oli_Document& document) {
    if (!file) return -1;
    std::vector<const std::string*> lines;
    for (const Oli_Block& b : document.blocks) {
        for (const std::string& s : b.gap) lines.push_back(&s);
        for (const std::string& s : b.raw) lines.push_back(&s);
    }
    for (const std::string& s : document.tail) lines.push_back(&s);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& s = *lines[k];
        if (!s.empty() && RWB_STDIO_FCT->Fwrite(s.data(), 1, s.size(), file) != s.size()) return -1;
        bool newline = k + 1 < lines.size() || document.final_newline;
        if (newline && RWB_STDIO_FCT->Fputc('\n', file) == EOF) return -1;
    }
    return 0;
}
