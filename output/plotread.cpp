// Reading a plot file into the model that the renderer draws (see
// plotread.h).
#include "output/plotread.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/cp437.h"
#include "support/strtool.h"
#include "support/textread.h"

namespace {

constexpr char GUILLEMET_OPEN = '\xAE';
constexpr char GUILLEMET_CLOSE = '\xAF';
constexpr const char* MAGIC = "zorv-Grafvell";
constexpr int MAX_TABLE_ROWS = 10000;
constexpr int MAX_RING_EDGES = 1000000;
constexpr int MAX_HOLES = 100000;

using Word_List = std::vector<std::string_view>;

// Words of a line (views into it, valid while the line is); a text between
// « and » is one word (guillemets kept).
Word_List Words(const std::string& line) {
    Word_List words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Str_Is_Blank(line[i])) ++i;
        if (i >= line.size()) break;
        std::size_t start = i;
        if (line[i] == GUILLEMET_OPEN) {
            std::size_t end = line.find(GUILLEMET_CLOSE, i + 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            while (i < line.size() && !Str_Is_Blank(line[i])) ++i;
        }
        words.emplace_back(line.data() + start, i - start);
    }
    return words;
}

// The whole word as a number (a leading '+' allowed; doubles finite).
template <typename T>
bool Number_Of(std::string_view word, T* out) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first < last && *first == '+') ++first;
    T v{};
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || first == last) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return false;
    *out = v;
    return true;
}
bool Int_Of(std::string_view word, int* out) { return Number_Of(word, out); }
bool Double_Of(std::string_view word, double* out) { return Number_Of(word, out); }

// A point or element number "@n" / a reference "#n".
bool Id_Of(std::string_view word, char mark, int* out) {
    return word.size() > 1 && word[0] == mark && Int_Of(word.substr(1), out);
}

struct Point {
    double x, y;
};

// An area edge as read: its start point and the number of its end point.
struct Edge_Read {
    double x, y, bulge;
    int end_ref;
};

struct Reader {
    std::vector<std::string> lines;
    std::size_t at = 0;  // next line (index)
    Plot_Drawing* d = nullptr;
    Oli_Read_Error* error = nullptr;
    int code = OLI_READ_OK;
    std::map<int, Point> points;
    std::vector<int> line_ends;  // per line entity: its end point's number (else -1)

    int Line_No() const { return static_cast<int>(at); }  // number of the line just taken

    void Fault(int c, int line, const std::string& message) {
        if (code != OLI_READ_OK) return;
        code = c;
        if (error) {
            error->code = c;
            error->line = line;
            error->message = "Plotdatei, Zeile "_cp + std::to_string(line) + ": " + message;
        }
    }
    // A skipped item: a warning, and the first fault when none came before.
    void Skip(int line, const std::string& message) {
        d->warnings.push_back("Zeile "_cp + std::to_string(line) + ": " + message);
        Fault(OLI_READ_BAD_VALUE, line, message);
    }

    bool Next(std::string* line) {
        if (at >= lines.size()) return false;
        *line = lines[at++];
        return true;
    }
    bool Peek(std::string* line) const {
        if (at >= lines.size()) return false;
        *line = lines[at];
        return true;
    }
    // The next line itself (NULL at the end), taken or only looked at.
    const std::string* Next_Line() { return at < lines.size() ? &lines[at++] : nullptr; }
    const std::string* Peek_Line() const { return at < lines.size() ? &lines[at] : nullptr; }

    static bool Is_Command(const std::string& line) {
        std::size_t i = 0;
        while (i < line.size() && Str_Is_Blank(line[i])) ++i;
        return i + 1 < line.size() && (line[i] == '*' || (line[i] == '-' && std::isalpha(static_cast<unsigned char>(line[i + 1]))));
    }
    static std::string First_Word(const std::string& line) {
        Word_List w = Words(line);
        return w.empty() ? std::string() : std::string(w[0]);
    }

    bool Header();
    void Tables();
    void Table_Row(const std::string& table, const Word_List& w, int line);
    void Entities();
    void Line_Entity(const Word_List& w, int line);
    void Area_Entity(const Word_List& w, int line);
    void Text_Entity(const Word_List& w, int line);
    void Resolve();
};

bool Reader::Header() {
    std::string line;
    if (!Next(&line) || line.compare(0, std::strlen(MAGIC), MAGIC) != 0) {
        Fault(OLI_READ_BAD_VALUE, 1, "keine Plotdatei (erste Zeile)");
        return false;
    }
    if (!Next(&d->title)) {
        Fault(OLI_READ_TRUNCATED, Line_No() + 1, "der Kopf endet vorzeitig");
        return false;
    }
    if (!Next(&line)) {
        Fault(OLI_READ_TRUNCATED, Line_No() + 1, "der Kopf endet vorzeitig");
        return false;
    }
    Word_List w = Words(line);
    double pw = 0, ph = 0;
    if (w.size() < 2 || !Double_Of(w[0], &pw) || !Double_Of(w[1], &ph) || pw < 0 || ph < 0) {
        Fault(OLI_READ_BAD_VALUE, Line_No(), "Papiergröße nicht lesbar");
    } else {
        d->paper_w = pw;
        d->paper_h = ph;
    }
    return true;
}

void Reader::Table_Row(const std::string& table, const Word_List& w, int line) {
    int index = 0;
    if (w.empty() || !Int_Of(w[0], &index)) {
        Skip(line, "Tabellenzeile nicht lesbar");
        return;
    }
    if (table == "-colors") {
        int rgb[3];
        for (int k = 0; k < 3; ++k)
            if (w.size() < 4 || !Int_Of(w[1 + k], &rgb[k])) return Skip(line, "Farbe nicht lesbar");
        for (int& c : rgb) c = c < 0 ? 0 : (c > 255 ? 255 : c);
        d->colours[index] = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    } else if (table == "-pens") {
        Plot_Read_Pen pen;
        if (w.size() < 3 || !Double_Of(w[1], &pen.width_mm) || !Int_Of(w[2], &pen.colour) ||
            pen.width_mm < 0)
            return Skip(line, "Stift nicht lesbar");
        d->pens[index] = pen;
    } else if (table == "-linetypes") {
        int pairs = 0;
        if (w.size() < 3 || !Int_Of(w[1], &pairs) || pairs < 0 || pairs > 8 ||
            w.size() < 3 + 2 * static_cast<std::size_t>(pairs))
            return Skip(line, "Linienart nicht lesbar");
        std::vector<double> dashes;
        for (int k = 0; k < 2 * pairs; ++k) {
            double v = 0;
            if (!Double_Of(w[3 + k], &v) || v < 0) return Skip(line, "Linienart nicht lesbar");
            dashes.push_back(v);
        }
        d->line_types[index] = dashes;
    } else if (table == "-fonts") {
        Plot_Read_Font font;
        // index «label» 0 flag height width 3 slant 1
        if (w.size() < 9 || !Double_Of(w[4], &font.height_mm) || !Double_Of(w[7], &font.slant_deg) ||
            font.height_mm <= 0)
            return Skip(line, "Schrift nicht lesbar");
        d->fonts[index] = font;
    } else if (table == "-fillings") {
        Plot_Read_Filling filling;
        int families = 0;
        if (w.size() < 3 || !Double_Of(w[1], &filling.angle_deg) || !Int_Of(w[2], &families) ||
            families < 0 || families > 4 || w.size() < 3 + 4 * static_cast<std::size_t>(families))
            return Skip(line, "Füllung nicht lesbar"_cp);
        for (int k = 0; k < families; ++k) {
            Plot_Read_Hatch h;
            if (!Int_Of(w[3 + 4 * k], &h.kind) || !Double_Of(w[4 + 4 * k], &h.spacing_mm) ||
                !Int_Of(w[5 + 4 * k], &h.pen) || h.spacing_mm < 0)
                return Skip(line, "Füllung nicht lesbar"_cp);
            filling.families.push_back(h);
        }
        d->fillings[index] = filling;
    } else if (table == "-coordinates") {
        // index «1:n» n 0 origin_x origin_y ...
        double ratio = 0, ox = 0, oy = 0;
        if (w.size() < 6 || !Double_Of(w[2], &ratio) || !Double_Of(w[4], &ox) || !Double_Of(w[5], &oy))
            return Skip(line, "Koordinatensystem nicht lesbar");
        if (index == 0) {
            d->has_coordinates = true;
            d->ratio = ratio;
            d->origin_x = ox;
            d->origin_y = oy;
        }
    }
    // Layers: every layer is drawn.
}

void Reader::Tables() {
    std::string line;
    // Up to "*TABLES" only the "0" line and empty lines stand.
    while (Peek(&line) && First_Word(line) != "*TABLES" && !Is_Command(line)) ++at;
    if (!Peek(&line) || First_Word(line) != "*TABLES") {
        Fault(OLI_READ_TRUNCATED, Line_No() + 1, "\"*TABLES\" fehlt");
        return;
    }
    ++at;
    std::string table;
    int rows_left = 0;
    int table_line = 0;
    while (Next(&line)) {
        Word_List w = Words(line);
        if (w.empty()) continue;
        if (w[0] == "*EOT") return;
        if (w[0] == "*ENTITIES") {
            --at;
            Fault(OLI_READ_MISSING_END, Line_No() + 1, "\"*EOT\" fehlt");
            return;
        }
        if (Is_Command(line) && w[0][0] == '-') {
            if (rows_left > 0) Fault(OLI_READ_TRUNCATED, table_line, "Tabelle " + table + " unvollständig"_cp);
            table = std::string(w[0]);
            table_line = Line_No();
            int n = 0;
            if (w.size() < 2 || !Int_Of(w[1], &n) || n < 0 || n > MAX_TABLE_ROWS) {
                Skip(table_line, "Tabelle " + table + " ohne gültige Anzahl"_cp);
                n = MAX_TABLE_ROWS;
            }
            rows_left = n;
            continue;
        }
        if (rows_left <= 0) {
            Skip(Line_No(), "Zeile außerhalb einer Tabelle übergangen"_cp);
            continue;
        }
        --rows_left;
        Table_Row(table, w, Line_No());
    }
    Fault(OLI_READ_MISSING_END, Line_No(), "\"*EOT\" fehlt");
}

void Reader::Line_Entity(const Word_List& w, int line) {
    // -line @e ( @p x y ) #q pen type ...
    Plot_Read_Entity e;
    e.kind = PLOT_ENTITY_LINE;
    e.line = line;
    int p = 0, q = 0;
    if (w.size() < 10 || w[2] != "(" || !Id_Of(w[3], '@', &p) || !Double_Of(w[4], &e.x1) ||
        !Double_Of(w[5], &e.y1) || w[6] != ")" || !Id_Of(w[7], '#', &q) || !Int_Of(w[8], &e.pen) ||
        !Int_Of(w[9], &e.line_type))
        return Skip(line, "Linie nicht lesbar übergangen"_cp);
    points[p] = {e.x1, e.y1};
    d->entities.push_back(std::move(e));
    line_ends.resize(d->entities.size(), -1);
    line_ends.back() = q;
}

void Reader::Area_Entity(const Word_List& w, int line) {
    // -area / holes filling, then per ring " n" and n edge rows
    // " 0 ( @e ( @p x y ) #q pen 0 1 bulge )".
    Plot_Read_Entity e;
    e.kind = PLOT_ENTITY_AREA;
    e.line = line;
    int holes = 0;
    if (w.size() < 4 || w[1] != "/" || !Int_Of(w[2], &holes) || holes < 0 || holes > MAX_HOLES ||
        !Int_Of(w[3], &e.filling))
        return Skip(line, "Fläche nicht lesbar übergangen"_cp);
    std::vector<std::vector<Edge_Read>> rings;
    for (int r = 0; r <= holes; ++r) {
        const std::string* text = Peek_Line();
        if (!text || Is_Command(*text)) return Skip(line, "Fläche unvollständig übergangen"_cp);
        ++at;
        Word_List cw = Words(*text);
        int n = 0;
        if (cw.size() != 1 || !Int_Of(cw[0], &n) || n < 1 || n > MAX_RING_EDGES)
            return Skip(Line_No(), "Fläche mit ungültiger Kantenzahl übergangen"_cp);
        std::vector<Edge_Read> edges;
        for (int k = 0; k < n; ++k) {
            text = Peek_Line();
            if (!text || Is_Command(*text)) return Skip(line, "Fläche unvollständig übergangen"_cp);
            ++at;
            Word_List ew = Words(*text);
            Edge_Read edge{};
            int element = 0, p = 0, pen = 0;
            if (ew.size() < 14 || ew[1] != "(" || !Id_Of(ew[2], '@', &element) || ew[3] != "(" ||
                !Id_Of(ew[4], '@', &p) || !Double_Of(ew[5], &edge.x) || !Double_Of(ew[6], &edge.y) ||
                ew[7] != ")" || !Id_Of(ew[8], '#', &edge.end_ref) || !Int_Of(ew[9], &pen) ||
                !Double_Of(ew[12], &edge.bulge))
                return Skip(Line_No(), "Flächenkante nicht lesbar; Fläche übergangen"_cp);
            if (k == 0) e.pen = pen;
            points[p] = {edge.x, edge.y};
            edges.push_back(edge);
        }
        rings.push_back(std::move(edges));
    }
    for (const std::vector<Edge_Read>& edges : rings) {
        Plot_Read_Ring ring;
        for (const Edge_Read& edge : edges) {
            ring.xs.push_back(edge.x);
            ring.ys.push_back(edge.y);
            ring.bulges.push_back(edge.bulge);
        }
        e.rings.push_back(std::move(ring));
    }
    d->entities.push_back(std::move(e));
    line_ends.resize(d->entities.size(), -1);
}

void Reader::Text_Entity(const Word_List& w, int line) {
    // -text / 1 length font 2 1 alignment x y angle 1.2 0. 0., then «text»
    Plot_Read_Entity e;
    e.kind = PLOT_ENTITY_TEXT;
    e.line = line;
    if (w.size() < 11 || w[1] != "/" || !Int_Of(w[4], &e.font) || !Int_Of(w[7], &e.alignment) ||
        !Double_Of(w[8], &e.x1) || !Double_Of(w[9], &e.y1) || !Double_Of(w[10], &e.angle_deg))
        return Skip(line, "Text nicht lesbar übergangen"_cp);
    std::string text;
    if (!Peek(&text) || Is_Command(text)) return Skip(line, "Text ohne Textzeile übergangen"_cp);
    ++at;
    std::size_t open = text.find(GUILLEMET_OPEN);
    std::size_t close = text.rfind(GUILLEMET_CLOSE);
    if (open == std::string::npos || close == std::string::npos || close < open)
        return Skip(Line_No(), "Textzeile ohne «» übergangen"_cp);
    e.text = text.substr(open + 1, close - open - 1);
    if (e.alignment < 1 || e.alignment > 9) e.alignment = 5;
    d->entities.push_back(std::move(e));
    line_ends.resize(d->entities.size(), -1);
}

void Reader::Entities() {
    std::string line;
    while (Peek(&line) && Words(line).empty()) ++at;
    if (!Next(&line) || First_Word(line) != "*ENTITIES") {
        Fault(OLI_READ_TRUNCATED, Line_No(), "\"*ENTITIES\" fehlt");
        return;
    }
    // Room for the entities at once: a command line each (lines, areas
    // and texts begin with "-l", "-a", "-t").
    std::size_t commands = 0;
    for (std::size_t k = at; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        std::size_t b = 0;
        while (b < l.size() && Str_Is_Blank(l[b])) ++b;
        if (b + 1 < l.size() && l[b] == '-' && (l[b + 1] == 'l' || l[b + 1] == 'a' || l[b + 1] == 't')) ++commands;
    }
    d->entities.reserve(d->entities.size() + commands);
    line_ends.reserve(d->entities.size() + commands);
    while (const std::string* taken = Next_Line()) {
        Word_List w = Words(*taken);
        if (w.empty()) continue;
        int no = Line_No();
        const std::string_view word = w[0];
        if (word == "*EOI") return;
        if (word == "-line") {
            Line_Entity(w, no);
        } else if (word == "-point") {
            int p = 0;
            double x = 0, y = 0;
            if (w.size() < 4 || !Id_Of(w[1], '@', &p) || !Double_Of(w[2], &x) || !Double_Of(w[3], &y))
                Skip(no, "Punkt nicht lesbar übergangen"_cp);
            else
                points[p] = {x, y};
        } else if (word == "-area") {
            Area_Entity(w, no);
        } else if (word == "-text") {
            Text_Entity(w, no);
        } else if (word == "-setlayer" || word == "-setcoorsys" || word == "-opengroup" ||
                   word == "-closegroup") {
            // Layers and groups change nothing in the drawing.
        } else {
            Skip(no, "unbekannter Befehl übergangen: "_cp + std::string(word.substr(0, 40)));
        }
    }
    Fault(OLI_READ_MISSING_END, Line_No(), "\"*EOI\" fehlt (Datei unvollständig)"_cp);
}

// Lines get their end points; a line whose end is missing is dropped.
void Reader::Resolve() {
    // The entities kept move up in place.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < d->entities.size(); ++i) {
        Plot_Read_Entity& e = d->entities[i];
        if (e.kind == PLOT_ENTITY_LINE) {
            auto it = points.find(i < line_ends.size() ? line_ends[i] : -1);
            if (it == points.end()) {
                Skip(e.line, "Linie ohne Endpunkt übergangen"_cp);
                continue;
            }
            e.x2 = it->second.x;
            e.y2 = it->second.y;
        }
        if (kept != i) d->entities[kept] = std::move(e);
        ++kept;
    }
    d->entities.resize(kept);
}

int Read(std::vector<std::string> lines, Plot_Drawing* drawing, Oli_Read_Error* error) {
    if (error) *error = Oli_Read_Error();
    if (!drawing) return OLI_READ_FILE;
    *drawing = Plot_Drawing();
    Reader r;
    r.lines = std::move(lines);
    r.d = drawing;
    r.error = error;
    if (r.Header()) {
        r.Tables();
        r.Entities();
        r.Resolve();
    }
    return r.code;
}

// The lines of the bytes, taken from memory in one pass: LF or CR LF ends
// a line, the last line may lack its end (a CR before it dropped as well),
// as Text_Read_Line reads them.
std::vector<std::string> Split_Lines(const char* data, std::size_t size) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (data && pos < size) {
        const void* lf = std::memchr(data + pos, '\n', size - pos);
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
        std::size_t cut = end;
        if (cut > pos && data[cut - 1] == '\r') --cut;
        lines.emplace_back(data + pos, cut - pos);
        pos = lf ? end + 1 : size;
    }
    return lines;
}

int Unreadable(Plot_Drawing* drawing, Oli_Read_Error* error) {
    if (error) {
        *error = Oli_Read_Error();
        error->code = OLI_READ_FILE;
        error->message = "Die Plotdatei kann nicht gelesen werden."_cp;
    }
    if (drawing) *drawing = Plot_Drawing();
    return OLI_READ_FILE;
}

}  // namespace

int Plot_Read_Drawing_Text(const char* data, std::size_t size, Plot_Drawing* drawing,
                           Oli_Read_Error* error) {
    return Read(Split_Lines(data, size), drawing, error);
}

int Plot_Read_Drawing(FILE* file, Plot_Drawing* drawing, Oli_Read_Error* error) {
    // Read whole in large pieces; a file that cannot be read to its end is
    // no drawing.
    std::string bytes;
    if (!file || !Text_Read_All(file, &bytes, TEXT_FILE_MAX_BYTES)) return Unreadable(drawing, error);
    return Plot_Read_Drawing_Text(bytes.data(), bytes.size(), drawing, error);
}

std::string Plot_Read_Title_Text(const char* data, std::size_t size) {
    // The first two lines: the mark of a plot file, then the title.
    std::size_t end = 0;
    for (int k = 0; k < 2 && data && end < size; ++k) {
        const void* lf = std::memchr(data + end, '\n', size - end);
        end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) + 1 : size;
    }
    const std::vector<std::string> lines = Split_Lines(data, end);
    if (lines.size() < 2 || lines[0].compare(0, std::strlen(MAGIC), MAGIC) != 0) return std::string();
    return lines[1];
}

int Plot_Pen_Rgb(const Plot_Drawing& drawing, int pen) {
    auto p = drawing.pens.find(pen);
    if (p == drawing.pens.end() || p->second.colour == 0) return 0;
    auto c = drawing.colours.find(p->second.colour);
    return c == drawing.colours.end() ? 0 : c->second;
}
