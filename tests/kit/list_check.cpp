// The equation checker of output lists (list_check.h): a lexer of the
// list's inline markup (subscripts, superscripts, bold), a parser of the
// printed expressions with implicit multiplication, and interval
// arithmetic over the printed figures.
#include "kit/list_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/cp437.h"
#include "support/clocale.h"

namespace {

constexpr char32_t MARK = U'\u256C';  // ╬, the markup's escape

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) cp437::Append_Utf8(out, c);
    return out;
}

// The line as read: markup left out, a subscript after "_" is not marked.
std::u32string Plain(const std::u32string& line) {
    std::u32string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == MARK) {
            ++i;
            continue;
        }
        out += line[i];
    }
    while (!out.empty() && out[0] == U' ') out.erase(0, 1);
    return out;
}

bool Letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x370 && c <= 0x3FF) ||
           c == U'ä' || c == U'ö' || c == U'ü' || c == U'Ä' || c == U'Ö' || c == U'Ü' || c == U'ß' ||
           c == U'µ';
}
bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// An interval of the real line; ok false when it cannot be formed.
struct Iv {
    double lo = 0, hi = 0;
    bool ok = true;
};
Iv Bad() { return {0, 0, false}; }

enum Kind { NUM, SYM, OP, EQ, SEP, WORD, FUNC };
struct Tok {
    Kind k;
    Iv v;                 // NUM
    bool exact = false;   // NUM: a small factor taken as exact
    double pw = 1;        // superscript power on the token
    std::string s;        // SYM, WORD, FUNC name
    char32_t op = 0;      // OP
};

// Units printed after a figure, longest first; the figure keeps its value.
const std::u32string Units[] = {
    U"kN/m\u256C/2\u256Cr", U"N/mm\u256C/2\u256Cr", U"kg/m\u256C/3\u256Cr", U"mm\u256C/2\u256Cr",
    U"mm\u256C/4\u256Cr", U"cm\u256C/2\u256Cr", U"m\u256C/2\u256Cr", U"kN/m", U"N/mm", U"kNm", U"Nmm",
    U"kN", U"mm", U"cm", U"N", U"m", U"%", U"°", U"kg"};

// Where the text goes on after a unit that stands at i (one blank at most
// before it); i when none does.
std::size_t After_Unit(const std::u32string& t, std::size_t i) {
    std::size_t u = i;
    if (u < t.size() && t[u] == U' ') ++u;
    for (const std::u32string& unit : Units) {
        if (t.compare(u, unit.size(), unit) != 0) continue;
        const std::size_t after = u + unit.size();
        if (after < t.size() && (Letter(t[after]) || Digit(t[after]))) continue;
        return after;
    }
    return i;
}

const char* const Short_Words[] = {"zu", "an", "in", "im", "um", "je", "ab", "da", "so", "es", "am", "s", "o",
                                   "n", "u", "bzw", "ca", "Nr", "LF", "KLED", "Gl", "Tab", "NA", "NCI"};

bool Is_Short_Word(const std::string& w, char32_t next) {
    if (next == U'.') return true;  // "n. DIN", "s. o."
    for (const char* s : Short_Words)
        if (w == s && w.size() > 1) return true;
    return false;
}

// Whether the symbol that starts at `at` carries the index i ("Gdi",
// "Ku,di", "ti").
bool Indexed_After(const std::u32string& t, std::size_t at) {
    std::size_t k = at;
    while (k < t.size() && Letter(t[k])) ++k;
    std::u32string name = t.substr(at, k - at);
    if (k + 1 < t.size() && t[k] == MARK && t[k + 1] == U'\\') {
        const std::size_t end = t.find(MARK, k + 2);
        name = t.substr(k + 2, (end == std::u32string::npos ? t.size() : end) - k - 2);
    }
    return name.size() > 1 && name.back() == U'i';
}

std::vector<Tok> Lex(const std::u32string& t) {
    std::vector<Tok> out;
    std::vector<bool> function_parens;  // per open "(": whether it opens min( or max(
    std::size_t i = 0;
    const auto push_op = [&](char32_t c) {
        Tok k{OP, {}, false, 1, "", c};
        out.push_back(k);
    };
    const auto push = [&](Kind kind) {
        Tok k{kind, {}, false, 1, "", 0};
        out.push_back(k);
    };
    while (i < t.size()) {
        const char32_t c = t[i];
        if (c == U' ' || c == U'\t') {
            ++i;
            continue;
        }
        if (c == MARK && i + 1 < t.size()) {
            const char32_t code = t[i + 1];
            i += 2;
            if (code == U'\\' || code == U'/') {
                std::size_t end = t.find(MARK, i);
                if (end == std::u32string::npos) end = t.size();
                std::u32string inner = t.substr(i, end - i);
                i = end;
                while (!inner.empty() && inner.back() == U' ') inner.pop_back();
                if (code == U'\\') {
                    if (!out.empty() && (out.back().k == SYM || out.back().k == WORD)) {
                        out.back().k = SYM;
                        out.back().s += "_" + Utf8(inner);
                    } else {
                        Tok k{SYM, {}, false, 1, "_" + Utf8(inner), 0};
                        out.push_back(k);
                    }
                } else {
                    char* end_number = nullptr;
                    const std::string text = Utf8(inner);
                    const double p = std::strtod(text.c_str(), &end_number);
                    if (!out.empty()) {
                        if (end_number && *end_number == 0 && !text.empty()) out.back().pw *= p;
                        else out.back().pw = NAN;
                    }
                }
            }
            continue;
        }
        if (Digit(c) || (c == U'.' && i + 1 < t.size() && Digit(t[i + 1]))) {
            std::size_t j = i;
            int decimals = -1, significant = 0;
            bool leading = true, trailing_zero = false;
            std::string text;
            while (j < t.size() && (Digit(t[j]) || (t[j] == U'.' && decimals < 0 && j + 1 < t.size() && Digit(t[j + 1])))) {
                if (t[j] == U'.') decimals = 0;
                else {
                    if (decimals >= 0) ++decimals;
                    if (t[j] != U'0') leading = false;
                    if (!leading) ++significant;
                    trailing_zero = t[j] == U'0';
                }
                text += static_cast<char>(t[j]);
                ++j;
            }
            const double v = std::strtod(text.c_str(), nullptr);
            const double half = decimals > 0 ? 0.5 * std::pow(10.0, -decimals) : 0.5;
            Tok k{NUM, {v - half, v + half, true}, false, 1, text, 0};
            // Small factors are exact: 2, 35, 0.7, 1.2 (not 1.30, 0.86, 230).
            k.exact = significant <= 2 && !(decimals > 0 && trailing_zero) && (decimals > 0 ? decimals <= 1 : j - i <= 2);
            if (k.exact) k.v = {v, v, true};
            out.push_back(k);
            i = j;
            i = After_Unit(t, i);  // a unit after the figure
            continue;
        }
        if (Letter(c)) {
            std::size_t j = i;
            while (j < t.size() && Letter(t[j])) ++j;
            const std::u32string w = t.substr(i, j - i);
            const std::string word = Utf8(w);
            const char32_t next = j < t.size() ? t[j] : 0;
            i = j;
            std::size_t k = j;
            while (k < t.size() && t[k] == U' ') ++k;
            if (word == "Σ" && k < t.size() && t[k] == U'(') {
                // "Σ (Ku,di B² / (Li av,i))": a sum over the sheathings.
                push_op(U'Σ');
            } else if (word == "Σ" && next == U' ' && j + 1 < t.size() && Letter(t[j + 1]) && Indexed_After(t, j + 1)) {
                // "B Σ Gdi ti": a sum over the index of the product after it.
                push_op(U'Σ');
            } else if (word == "Σ" && next == U' ' && j + 1 < t.size() && Letter(t[j + 1])) {
                // "Σ u": the sum's sign and its symbol are one name.
                std::size_t k = j + 1;
                while (k < t.size() && Letter(t[k])) ++k;
                Tok sym{SYM, {}, false, 1, "Σ " + Utf8(t.substr(j + 1, k - j - 1)), 0};
                out.push_back(sym);
                i = k;
            } else if (word == "min" || word == "max") {
                Tok k{FUNC, {}, false, 1, word, 0};
                out.push_back(k);
            } else if (w.size() <= 2 && !Is_Short_Word(word, next)) {
                Tok k{SYM, {}, false, 1, word, 0};
                out.push_back(k);
            } else {
                Tok k{WORD, {}, false, 1, word, 0};
                out.push_back(k);
            }
            continue;
        }
        ++i;
        switch (c) {
            case U'√': push_op(U'√'); break;
            case U'∙': case U'·': case U'*': push_op(U'*'); break;
            case U'/': push_op(U'/'); break;
            case U'+': push_op(U'+'); break;
            case U'-': case U'−': push_op(U'-'); break;
            case U'(':
                function_parens.push_back(!out.empty() && out.back().k == FUNC);
                push_op(c);
                break;
            case U')': {
                if (!function_parens.empty()) function_parens.pop_back();
                push_op(c);
                // "(0.37 ∙ 8.000 + 0.02 ∙ 6.500) kN/m": the unit of the bracket.
                i = After_Unit(t, i);
                break;
            }
            case U',':
                if (!function_parens.empty() && function_parens.back()) push_op(U';');
                else push(SEP);
                break;
            case U'|': case U';': push_op(c); break;
            case U'²': if (!out.empty()) out.back().pw *= 2; break;
            case U'³': if (!out.empty()) out.back().pw *= 3; break;
            case U'=': push(EQ); break;
            default: push(SEP); break;  // , : ⇒ ≤ ≥ < > and every other sign
        }
    }
    return out;
}

// A parenthesised group holding words or separators is a remark, not
// part of an expression: it becomes one separator.
std::vector<Tok> Without_Remarks(std::vector<Tok> toks) {
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < toks.size(); ++i) {
            if (toks[i].k != OP) continue;
            if (toks[i].op == U'(') open.push_back(i);
            else if (toks[i].op == U')' && !open.empty()) {
                const std::size_t from = open.back();
                open.pop_back();
                bool remark = false;
                for (std::size_t j = from + 1; j < i; ++j)
                    if (toks[j].k == WORD || toks[j].k == SEP || toks[j].k == EQ) remark = true;
                if (remark) {
                    toks.erase(toks.begin() + from + 1, toks.begin() + i + 1);
                    toks[from] = Tok{SEP, {}, false, 1, "", 0};
                    changed = true;
                    break;
                }
            }
        }
    }
    return toks;
}

// --- expressions -------------------------------------------------------

struct Node {
    enum Type { Num, Sym, Add, Sub, Mul, Div, Neg, Pow, Sqrt, Min, Max, Abs, Sum } type;
    Iv value;            // Num
    bool exact = false;  // Num
    std::string name;    // Sym
    double pw = 1;       // Pow
    std::vector<std::unique_ptr<Node>> kids;
};
using P = std::unique_ptr<Node>;

P Make(Node::Type t) {
    P n(new Node);
    n->type = t;
    return n;
}
P Make2(Node::Type t, P a, P b) {
    P n = Make(t);
    n->kids.push_back(std::move(a));
    if (b) n->kids.push_back(std::move(b));
    return n;
}

struct Parser {
    const std::vector<Tok>& t;
    std::size_t i = 0, end;
    int abs_depth = 0;
    bool failed = false;

    bool At_Op(char32_t c) const { return i < end && t[i].k == OP && t[i].op == c; }
    P Powered(P n, double pw) {
        if (std::isnan(pw)) {
            failed = true;
            return n;
        }
        if (pw == 1) return n;
        P p = Make2(Node::Pow, std::move(n), nullptr);
        p->pw = pw;
        return p;
    }
    bool Starts_Factor() const {
        if (i >= end) return false;
        const Tok& k = t[i];
        if (k.k == NUM || k.k == SYM || k.k == FUNC) return true;
        if (k.k != OP) return false;
        return k.op == U'(' || k.op == U'√' || k.op == U'Σ' || (k.op == U'|' && abs_depth == 0);
    }
    P Primary() {
        if (i >= end) {
            failed = true;
            return nullptr;
        }
        const Tok& k = t[i];
        if (k.k == NUM) {
            ++i;
            P n = Make(Node::Num);
            n->value = k.v;
            n->exact = k.exact;
            return Powered(std::move(n), k.pw);
        }
        if (k.k == SYM) {
            ++i;
            P n = Make(Node::Sym);
            n->name = k.s;
            return Powered(std::move(n), k.pw);
        }
        if (k.k == FUNC) {
            ++i;
            if (!At_Op(U'(')) {
                failed = true;
                return nullptr;
            }
            ++i;
            P n = Make(k.s == "min" ? Node::Min : Node::Max);
            for (;;) {
                n->kids.push_back(Expr());
                if (failed) return nullptr;
                if (At_Op(U';')) {
                    ++i;
                    continue;
                }
                break;
            }
            if (!At_Op(U')')) {
                failed = true;
                return nullptr;
            }
            const double pw = t[i].pw;
            ++i;
            return Powered(std::move(n), pw);
        }
        if (k.k == OP && k.op == U'(') {
            ++i;
            P n = Expr();
            if (failed || !At_Op(U')')) {
                failed = true;
                return nullptr;
            }
            const double pw = t[i].pw;
            ++i;
            return Powered(std::move(n), pw);
        }
        if (k.k == OP && (k.op == U'√' || k.op == U'Σ')) {
            ++i;
            // A sum runs over the whole product after its sign.
            P inner = k.op == U'Σ' ? Term() : Primary();
            if (failed) return nullptr;
            return Make2(k.op == U'Σ' ? Node::Sum : Node::Sqrt, std::move(inner), nullptr);
        }
        if (k.k == OP && k.op == U'|' && abs_depth == 0) {
            ++i;
            ++abs_depth;
            P n = Expr();
            --abs_depth;
            if (failed || !At_Op(U'|')) {
                failed = true;
                return nullptr;
            }
            const double pw = t[i].pw;
            ++i;
            return Powered(Make2(Node::Abs, std::move(n), nullptr), pw);
        }
        failed = true;
        return nullptr;
    }
    P Unary() {
        if (At_Op(U'-')) {
            ++i;
            P n = Unary();
            if (failed) return nullptr;
            if (n->type == Node::Num) {  // a negative figure: "-14.250"
                n->value = {-n->value.hi, -n->value.lo, true};
                return n;
            }
            return Make2(Node::Neg, std::move(n), nullptr);
        }
        return Primary();
    }
    P Term() {
        P left = Unary();
        while (!failed) {
            if (At_Op(U'*') || At_Op(U'/')) {
                const bool div = t[i].op == U'/';
                ++i;
                P right = Unary();
                if (failed) return nullptr;
                left = Make2(div ? Node::Div : Node::Mul, std::move(left), std::move(right));
            } else if (Starts_Factor()) {
                P right = Unary();
                if (failed) return nullptr;
                left = Make2(Node::Mul, std::move(left), std::move(right));
            } else
                break;
        }
        return left;
    }
    P Expr() {
        P left = Term();
        while (!failed && (At_Op(U'+') || At_Op(U'-'))) {
            const bool sub = t[i].op == U'-';
            ++i;
            P right = Term();
            if (failed) return nullptr;
            left = Make2(sub ? Node::Sub : Node::Add, std::move(left), std::move(right));
        }
        return left;
    }
};

// The whole token range as one expression, or null.
P Parse(const std::vector<Tok>& t, std::size_t from, std::size_t to) {
    if (from >= to) return nullptr;
    Parser p{t, from, to};
    P n = p.Expr();
    if (p.failed || p.i != to) return nullptr;
    return n;
}

bool Has_Symbol(const Node& n) {
    if (n.type == Node::Sym) return true;
    for (const P& k : n.kids)
        if (Has_Symbol(*k)) return true;
    return false;
}
bool Has_Operation(const Node& n) { return n.type != Node::Num && n.type != Node::Sym; }
void Symbols(const Node& n, std::vector<std::string>& out) {
    if (n.type == Node::Sym) out.push_back(n.name);
    for (const P& k : n.kids) Symbols(*k, out);
}

using Env = std::map<std::string, Iv>;

Iv Eval(const Node& n, const Env* env) {
    const auto kid = [&](int i) { return Eval(*n.kids[i], env); };
    switch (n.type) {
        case Node::Num: return n.value;
        case Node::Sym: {
            if (!env) return Bad();
            auto it = env->find(n.name);
            return it == env->end() ? Bad() : it->second;
        }
        case Node::Add: case Node::Sub: {
            const Iv a = kid(0), b = kid(1);
            if (!a.ok || !b.ok) return Bad();
            return n.type == Node::Add ? Iv{a.lo + b.lo, a.hi + b.hi, true} : Iv{a.lo - b.hi, a.hi - b.lo, true};
        }
        case Node::Mul: case Node::Div: {
            const Iv a = kid(0);
            Iv b = kid(1);
            if (!a.ok || !b.ok) return Bad();
            if (n.type == Node::Div) {
                if (b.lo <= 0 && b.hi >= 0) return Bad();
                b = {1 / b.hi, 1 / b.lo, true};
            }
            const double c[4] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
            return {*std::min_element(c, c + 4), *std::max_element(c, c + 4), true};
        }
        case Node::Neg: {
            const Iv a = kid(0);
            return a.ok ? Iv{-a.hi, -a.lo, true} : Bad();
        }
        case Node::Pow: {
            const Iv a = kid(0);
            if (!a.ok) return Bad();
            const double p = n.pw;
            const bool integer = p == std::floor(p);
            if (a.lo < 0 && !integer) return Bad();
            const double x = std::pow(a.lo, p), y = std::pow(a.hi, p);
            Iv r{std::min(x, y), std::max(x, y), true};
            if (a.lo < 0 && a.hi > 0) {
                if (p < 0) return Bad();
                r.lo = std::min(r.lo, 0.0);
            }
            return r;
        }
        case Node::Sqrt: {
            const Iv a = kid(0);
            if (!a.ok || a.hi < 0) return Bad();
            return {std::sqrt(std::max(a.lo, 0.0)), std::sqrt(a.hi), true};
        }
        case Node::Abs: {
            const Iv a = kid(0);
            if (!a.ok) return Bad();
            if (a.lo >= 0) return a;
            if (a.hi <= 0) return {-a.hi, -a.lo, true};
            return {0, std::max(-a.lo, a.hi), true};
        }
        case Node::Sum: {
            // Over the index: "X#1", "X#2" of the environment are X for i = 1, 2.
            if (!env) return Bad();
            Iv total{0, 0, true};
            int terms = 0;
            for (int index = 1; index <= 9; ++index) {
                Env each = *env;
                bool any = false;
                const std::string tag = "#" + std::to_string(index);
                for (const auto& [key, v] : *env)
                    if (key.size() > tag.size() && key.compare(key.size() - tag.size(), tag.size(), tag) == 0) {
                        each[key.substr(0, key.size() - tag.size())] = v;
                        any = true;
                    }
                if (!any) break;
                const Iv term = Eval(*n.kids[0], &each);
                if (!term.ok) return Bad();
                total = {total.lo + term.lo, total.hi + term.hi, true};
                ++terms;
            }
            return terms ? total : Bad();
        }
        case Node::Min: case Node::Max: {
            Iv r = kid(0);
            for (std::size_t i = 1; i < n.kids.size() && r.ok; ++i) {
                const Iv b = Eval(*n.kids[i], env);
                if (!b.ok) return Bad();
                if (n.type == Node::Min) r = {std::min(r.lo, b.lo), std::min(r.hi, b.hi), true};
                else r = {std::max(r.lo, b.lo), std::max(r.hi, b.hi), true};
            }
            return r;
        }
    }
    return Bad();
}

// Whether a figures row divides by a printed zero ("0 / 0.00").
bool Zero_Divisor(const Node& n) {
    if (n.type == Node::Div) {
        const Iv d = Eval(*n.kids[1], nullptr);
        if (d.ok && d.lo <= 0 && d.hi >= 0) return true;
    }
    for (const P& k : n.kids)
        if (Zero_Divisor(*k)) return true;
    return false;
}

bool Meet(const Iv& a, const Iv& b) {
    const double slack = 1e-9 * std::max({1.0, std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)});
    return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}
// The same up to a change of unit (a power of ten: kN and N, cm and mm).
bool Meet_Scaled(const Iv& a, const Iv& b) {
    for (int e = -9; e <= 9; ++e) {
        const double f = std::pow(10.0, e);
        if (Meet({a.lo * f, a.hi * f, true}, b)) return true;
    }
    return false;
}

// The same up to a change of unit of the kinds a list prints (kN and N,
// m and mm, N/mm² and kN/m², kNm and Nmm, cm and mm), not any power of
// ten: a part of a formula printed as one figure that stands a hundred
// times off is a symbol put for another figure (f for f / a_v, a_v = 100).
bool Meet_Unit(const Iv& a, const Iv& b) {
    for (int e : {0, 1, -1, 3, -3, 6, -6}) {
        const double f = std::pow(10.0, e);
        if (Meet({a.lo * f, a.hi * f, true}, b)) return true;
    }
    return false;
}

std::string Figure(const Iv& v) {
    char text[64];
    if (v.lo == v.hi) std::snprintf(text, sizeof text, "%.6g", v.lo);
    else std::snprintf(text, sizeof text, "%.6g..%.6g", v.lo, v.hi);
    return text;
}

// Binds the symbols of a formula to the figures printed in the same place
// of the figures row; false when the two differ in shape. A constant of
// the formula that the figures print otherwise is a fault.
using Collapsed = std::vector<std::pair<const Node*, Iv>>;
const std::string ABSOLUTE = "\x03";  // a figure printed for the amount of the symbol
bool Align(const Node& f, const Node& g, Env& bound, std::vector<std::string>& faults, Collapsed* collapsed = nullptr) {
    if (f.type == Node::Sym) {
        if (g.type == Node::Neg && g.kids[0]->type == Node::Num) {
            bound[f.name] = {-g.kids[0]->value.hi, -g.kids[0]->value.lo, true};
            return true;
        }
        if (g.type != Node::Num) return false;
        bound[f.name] = g.value;
        return true;
    }
    if (f.type == Node::Abs && g.type != Node::Abs) {
        // "|Fv,d|" printed as 14.250: the figure is the amount (ABSOLUTE).
        Env inner;
        if (!Align(*f.kids[0], g, inner, faults, collapsed)) return false;
        for (const auto& [name, v] : inner) bound[name.back() == '\x01' ? name : name + ABSOLUTE] = v;
        return true;
    }
    if (f.type == Node::Num) {
        if (g.type != Node::Num) return false;
        if (!Meet(f.value, g.value))
            faults.push_back("factor " + Figure(f.value) + " of the formula is printed as " + Figure(g.value) +
                             " in the figures");
        return true;
    }
    if (g.type == Node::Num && Has_Operation(f)) {
        // A part of the formula printed as one figure ("H/B F" as 4368).
        std::vector<std::string> names;
        Symbols(f, names);
        for (const std::string& name : names) bound[name + "\x01"] = g.value;  // covered, not valued
        if (collapsed) collapsed->push_back({&f, g.value});
        return true;
    }
    if (f.type != g.type || f.kids.size() != g.kids.size()) return false;
    if (f.type == Node::Pow && f.pw != g.pw) return false;
    for (std::size_t i = 0; i < f.kids.size(); ++i)
        if (!Align(*f.kids[i], *g.kids[i], bound, faults, collapsed)) return false;
    return true;
}

struct Line {
    int number;
    std::u32string raw;
    std::string chapter;
};

struct Segment {
    P node;  // null when not an expression
    bool figures() const { return node && !Has_Symbol(*node) && Has_Operation(*node); }
    bool value() const { return node && node->type == Node::Num; }
    bool formula() const { return node && Has_Symbol(*node) && Has_Operation(*node); }
    bool name() const { return node && node->type == Node::Sym; }
};

// The clauses of a line, each its segments between the "=" signs.
std::vector<std::vector<Segment>> Chains(const std::u32string& raw) {
    const std::vector<Tok> toks = Without_Remarks(Lex(raw));
    std::vector<std::vector<Segment>> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= toks.size(); ++i) {
        if (i < toks.size() && toks[i].k != SEP && toks[i].k != WORD) continue;
        // The clause [from, i): its segments between EQ.
        std::vector<Segment> chain;
        std::size_t s = from;
        bool any_eq = false;
        for (std::size_t j = from; j <= i; ++j) {
            if (j < i && toks[j].k != EQ) continue;
            if (j < i) any_eq = true;
            Segment seg;
            seg.node = Parse(toks, s, j);
            chain.push_back(std::move(seg));
            s = j + 1;
        }
        if (any_eq) out.push_back(std::move(chain));
        from = i + 1;
    }
    // "u = L a F / (K B²) mit L = ... = 10200: 10200 ∙ 75 ∙ ... = 13.89": a
    // figures row that opens a clause continues the last formula of the line
    // that was given no value.
    for (std::size_t c = 1; c < out.size(); ++c) {
        if (out[c].empty() || !out[c][0].figures()) continue;
        for (std::size_t b = c; b-- > 0;) {
            const auto& prior = out[b];
            bool valued = false;
            for (const Segment& s : prior) valued = valued || s.value() || s.figures();
            if (valued || prior.empty() || !prior.back().formula()) continue;
            for (Segment& s : out[c]) out[b].push_back(std::move(s));
            out.erase(out.begin() + c);
            --c;
            break;
        }
    }
    return out;
}

// A chapter's values by symbol: "symbol = value" under the symbol's name,
// a figure printed for it in a figures row under the name and BESIDE.
using Definitions = std::map<std::string, std::vector<Iv>>;
const std::string BESIDE = "\x02";

// Every value the chapter prints for a symbol: "symbol = ... = value" and
// the figures printed for it beside a formula.
void Collect(const std::vector<std::vector<Segment>>& chains, Definitions& defs) {
    for (const auto& chain : chains) {
        if (chain.empty()) continue;
        const Segment* value = nullptr;
        for (const Segment& s : chain)
            if (s.value()) {
                value = &s;
                break;
            }
        if (chain[0].name() && value) defs[chain[0].node->name].push_back(value->node->value);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (!chain[i].formula()) continue;
            for (std::size_t k = i + 1; k < chain.size(); ++k) {
                if (!chain[k].figures()) continue;
                Env bound;
                std::vector<std::string> ignored;
                if (Align(*chain[i].node, *chain[k].node, bound, ignored))
                    for (const auto& [name, v] : bound)
                        if (name.back() != '\x01' && name.back() != ABSOLUTE[0]) defs[name + BESIDE].push_back(v);
                break;
            }
        }
    }
}

// The chapter and the chapters it belongs to ("2.3.1." to "2.3." and "2."):
// a sub-chapter reads the values its head prints.
using Scope = std::vector<const Definitions*>;

// The name without a sum's sign: "Σ Gd,i" names Gd,i.
std::string Summand(std::string name) {
    for (const char* sign : {"Σ ", "Σ"})
        if (name.rfind(sign, 0) == 0) name.erase(0, std::strlen(sign));
    return name;
}

// Whether the chapter prints a value for the symbol: itself, with a
// qualifier ("σc,d" by "σc,d li" and "σc,d re"), or, for a symbol of an
// index i ("Ku,di", "av,i", "ti"), for each numbered one ("Ku,d1", "av,1").
bool Known(const Scope& scope, const std::string& raw) {
    const std::string name = Summand(raw);
    std::string stem;
    if (name.size() > 1 && name.back() == 'i') {
        stem = name.substr(0, name.size() - 1);
        while (!stem.empty() && (stem.back() == ',' || stem.back() == '_')) stem.pop_back();
    }
    for (const Definitions* defs : scope) {
        if (defs->count(name) || defs->count(raw) || defs->count(name + BESIDE) || defs->count(raw + BESIDE)) return true;
        for (const auto& entry : *defs) {
            std::string key = entry.first;
            if (!key.empty() && key.back() == BESIDE[0]) key.pop_back();
            if (key.size() > name.size() && key.compare(0, name.size(), name) == 0 && key[name.size()] == ' ')
                return true;
            if (!stem.empty() && key == stem) return true;  // printed under each sheathing's heading
            if (stem.empty() || key.size() <= stem.size() || key.compare(0, stem.size(), stem) != 0) continue;
            std::size_t at = stem.size();
            while (at < key.size() && (key[at] == ',' || key[at] == '_')) ++at;
            if (at < key.size() && key[at] >= '1' && key[at] <= '9') return true;
        }
    }
    return false;
}
// The one value the chapter (else the nearest chapter it belongs to)
// prints for the symbol, when it prints one.
bool Unique(const Scope& scope, const std::string& name, Iv& out) {
    for (const Definitions* defs : scope) {
        // What the chapter states for the symbol, else what its figures rows put for it.
        auto it = defs->find(name);
        if (it == defs->end() || it->second.empty()) it = defs->find(name + BESIDE);
        if (it == defs->end() || it->second.empty()) continue;
        out = it->second[0];
        for (const Iv& v : it->second)
            if (!Meet(v, out)) return false;
        for (const Iv& v : it->second) out = {std::max(out.lo, v.lo), std::min(out.hi, v.hi), true};
        if (out.lo > out.hi) out.lo = out.hi = it->second[0].lo;
        return true;
    }
    return false;
}

// Whether the chapter itself prints one or more values for the symbol.
bool Printed_In(const Definitions& defs, const std::string& name) {
    for (const std::string& key : {name, name + BESIDE}) {
        const auto it = defs.find(key);
        if (it != defs.end() && !it->second.empty()) return true;
    }
    return false;
}

// The values of a symbol of the index i for i = 1, 2 into env as
// "name#1", "name#2": its numbered symbols ("L1", "L2"), else the values
// the chapter states for its stem in their order (one under each
// sheathing's heading: "Ku,d = 147.2 ...", "Ku,d = 134.1 ...").
bool Index_Values(const Scope& scope, const std::string& name, Env& env) {
    if (name.size() < 2 || name.back() != 'i') return false;
    std::string stem = name.substr(0, name.size() - 1);
    while (!stem.empty() && (stem.back() == ',' || stem.back() == '_')) stem.pop_back();
    for (const Definitions* defs : scope) {
        std::vector<Iv> values;
        for (int index = 1; index <= 2; ++index)
            for (const char* joint : {"", "_", ","}) {
                auto it = defs->find(stem + joint + std::to_string(index));
                if (it != defs->end() && !it->second.empty() && static_cast<int>(values.size()) < index)
                    values.push_back(it->second[0]);
            }
        if (values.size() < 2) {
            auto it = defs->find(stem);
            if (it != defs->end() && it->second.size() == 2) values = it->second;
        }
        if (values.size() != 2) continue;
        env[name + "#1"] = values[0];
        env[name + "#2"] = values[1];
        return true;
    }
    return false;
}

void Check_Chain(const std::vector<Segment>& chain, const Scope& defs, const Line& line,
                 List_Check_Report& report) {
    const auto fault = [&](const std::string& what) {
        report.faults.push_back({line.chapter, line.number, Utf8(Plain(line.raw)), what});
    };
    // The value a segment answers to: the next printed value, else the last before.
    const auto value_for = [&](std::size_t i) -> const Segment* {
        for (std::size_t k = i + 1; k < chain.size(); ++k) {
            if (!chain[k].node) return nullptr;
            if (chain[k].value()) return &chain[k];
        }
        for (std::size_t k = i; k-- > 0;) {
            if (chain[k].value()) return &chain[k];
        }
        return nullptr;
    };
    bool has_value = false;
    for (const Segment& s : chain) has_value = has_value || s.value();
    if (!has_value) return;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Segment& s = chain[i];
        if (!s.node) {
            if (i + 1 < chain.size()) return;  // no expression: the chain ends
            continue;
        }
        if (s.figures()) {
            const Segment* v = nullptr;
            for (std::size_t k = i + 1; k < chain.size() && chain[k].node && !v; ++k)
                if (chain[k].value()) v = &chain[k];
            if (!v) continue;
            const Iv got = Eval(*s.node, nullptr);
            if (!got.ok) {
                if (Zero_Divisor(*s.node)) {
                    ++report.equations;
                    fault("the figures divide by a printed zero");
                }
                continue;
            }
            ++report.equations;
            if (!Meet(got, v->node->value))
                fault("the figures give " + Figure(got) + ", printed " + Figure(v->node->value));
        } else if (s.formula()) {
            std::vector<std::string> names;
            Symbols(*s.node, names);
            // The figures row beside it, when it has the formula's shape.
            Env bound;
            bool aligned = false;
            for (std::size_t k = i + 1; k < chain.size() && chain[k].node; ++k) {
                if (!chain[k].figures()) continue;
                std::vector<std::string> constants;
                Collapsed parts;
                aligned = Align(*s.node, *chain[k].node, bound, constants, &parts);
                if (!aligned) break;
                for (const std::string& c : constants) fault(c);
                // A part printed as one figure: from the chapter's values.
                for (const auto& [part, figure] : parts) {
                    std::vector<std::string> inner;
                    Symbols(*part, inner);
                    Env env;
                    bool all = true;
                    for (const std::string& name : inner) {
                        Iv v;
                        if (Unique(defs, name, v)) env[name] = v;
                        else all = false;
                    }
                    if (!all) continue;
                    const Iv got = Eval(*part, &env);
                    if (!got.ok) continue;
                    ++report.equations;
                    if (!Meet_Unit(got, figure))
                        fault("the part printed as " + Figure(figure) + " gives " + Figure(got) +
                              " with the chapter's values");
                }
                break;
            }
            for (const std::string& name : names) {
                ++report.symbols;
                const bool amount = !bound.count(name) && bound.count(name + ABSOLUTE);
                if (aligned && (bound.count(name) || amount)) {
                    const Iv figure = amount ? bound[name + ABSOLUTE] : bound[name];
                    const auto magnitude = [](const Iv& v) {
                        return v.lo >= 0 ? v : (v.hi <= 0 ? Iv{-v.hi, -v.lo, true} : Iv{0, std::max(-v.lo, v.hi), true});
                    };
                    // Against the value printed in the chapter and in each
                    // chapter above it (a head that prints 0 where its
                    // combinations use 1.25).
                    // A combination that states a value of its own for a
                    // symbol of the head (gamma_M of a seismic one) is read
                    // with its own.
                    for (const Definitions* level : defs) {
                        Iv printed;
                        if (level != defs.front() && Printed_In(*defs.front(), name)) break;
                        if (!Unique({level}, name, printed)) continue;
                        if (amount) printed = magnitude(printed);
                        if (!Meet_Scaled(figure, printed)) {
                            fault("the figures put " + Figure(figure) + " for " + name + ", the chapter prints " +
                                  name + " = " + Figure(printed));
                            break;
                        }
                    }
                } else if (!Known(defs, name))
                    fault("no value of " + name + " is printed in this chapter");
            }
            if (aligned) continue;  // the figures row is checked on its own
            Env env;
            bool all = true;
            for (const std::string& name : names) {
                Iv v;
                if (Unique(defs, name, v)) env[name] = v;
                else if (!Index_Values(defs, name, env)) all = false;
            }
            // "min(a; b; c) = min(6.65; 25.89; 21.75)": each candidate from
            // the chapter's values.
            const bool choice = s.node->type == Node::Min || s.node->type == Node::Max;
            for (std::size_t k = i + 1; choice && k < chain.size() && chain[k].node; ++k) {
                const Node& g = *chain[k].node;
                if (!chain[k].figures()) continue;
                if (g.type != s.node->type || g.kids.size() != s.node->kids.size()) break;
                for (std::size_t c = 0; c < g.kids.size(); ++c) {
                    if (g.kids[c]->type != Node::Num) continue;
                    const Iv got = Eval(*s.node->kids[c], &env);
                    if (!got.ok) continue;
                    ++report.equations;
                    if (!Meet_Scaled(got, g.kids[c]->value))
                        fault("candidate " + std::to_string(c + 1) + " with the chapter's values gives " + Figure(got) +
                              ", printed " + Figure(g.kids[c]->value));
                }
                break;
            }
            const Segment* v = value_for(i);
            if (!all || !v) continue;
            const Iv got = Eval(*s.node, &env);
            if (!got.ok) continue;
            ++report.equations;
            if (!Meet_Scaled(got, v->node->value))
                fault("the formula with the chapter's values gives " + Figure(got) + ", printed " +
                      Figure(v->node->value));
        } else if (s.value() && i > 0) {
            for (std::size_t k = i; k-- > 0;) {
                if (!chain[k].value()) continue;
                ++report.equations;
                if (!Meet_Scaled(chain[k].node->value, s.node->value))
                    fault("one value printed as " + Figure(chain[k].node->value) + " and " + Figure(s.node->value));
                break;
            }
        }
    }
}

// The chapter a heading line opens ("2.3. Nachweis der Schwellenpressung"), or "".
std::string Heading(const std::u32string& raw) {
    const std::size_t at = raw.find(U"\u256C@");
    if (at == std::u32string::npos) return "";
    std::u32string title = Plain(raw.substr(at));
    while (!title.empty() && title.back() == U' ') title.pop_back();
    return Utf8(title);
}

}  // namespace

List_Check_Report List_Check_Text(const std::string& oli_bytes) {
    // The list's figures are in the C form; so are the report's.
    C_Numeric_Scope c_numbers;
    List_Check_Report report;
    // The text lines of the paragraphs, with their line numbers and chapters.
    std::vector<Line> lines;
    std::string chapter;
    bool in_paragraph = false;
    int number = 0;
    std::size_t at = 0;
    while (at < oli_bytes.size()) {
        std::size_t end = oli_bytes.find('\n', at);
        if (end == std::string::npos) end = oli_bytes.size();
        std::string bytes = oli_bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        if (bytes.rfind("#SHOWPARA", 0) == 0) {
            in_paragraph = true;
            continue;
        }
        if (bytes.rfind("#END_OF_TEXT", 0) == 0) {
            in_paragraph = false;
            continue;
        }
        if (!in_paragraph || bytes.empty() || bytes[0] != ' ') continue;
        const std::u32string raw = cp437::Code_Points(cp437::To_Utf8(bytes));
        const std::string title = Heading(raw);
        if (!title.empty()) {
            chapter = title;
            continue;
        }
        lines.push_back({number, raw, chapter});
    }
    report.lines = static_cast<int>(lines.size());
    // First every value each chapter prints, then every equation.
    std::vector<std::vector<std::vector<Segment>>> chains;
    std::map<std::string, Definitions> defs;
    for (const Line& l : lines) {
        chains.push_back(Chains(l.raw));
        Collect(chains.back(), defs[l.chapter]);
    }
    // A combination's chapter that says its other lines stand as in other
    // combinations ("... wie bei Lastkombination 1 und 3 ...") reads their
    // values too: the chapters of those combinations under the same head.
    std::map<std::string, std::vector<std::string>> referred;
    const std::u32string as_in = U"wie bei Lastkombination ";
    for (const Line& l : lines) {
        const std::size_t at = l.raw.find(as_in);
        if (at == std::u32string::npos) continue;
        const std::string parent = l.chapter.substr(0, l.chapter.rfind('.', l.chapter.find(' ') - 2) + 1);
        std::size_t k = at + as_in.size();
        while (k < l.raw.size()) {
            std::string n;
            while (k < l.raw.size() && l.raw[k] >= U'0' && l.raw[k] <= U'9') n += static_cast<char>(l.raw[k++]);
            if (n.empty()) break;
            for (const auto& [other, values] : defs) {
                const std::string tail = " Lastkombination " + n;
                if (other != l.chapter && other.rfind(parent, 0) == 0 && other.size() > tail.size() &&
                    other.compare(other.size() - tail.size(), tail.size(), tail) == 0)
                    referred[l.chapter].push_back(other);
            }
            while (k < l.raw.size() && (l.raw[k] == U',' || l.raw[k] == U' ')) ++k;
            if (l.raw.compare(k, 4, U"und ") == 0) k += 4;
        }
    }
    // Its own values first: a symbol it prints itself is not read there;
    // then those of the latest combination it names (a line it left out
    // was last said there: "wie bei Lastkombination 1 und 41" reads f_v0d
    // of 41 when both print one).
    std::map<std::string, Definitions> with_referred;
    for (const auto& [chapter, named] : referred) {
        Definitions merged = defs[chapter];
        std::vector<std::string> others = named;
        std::reverse(others.begin(), others.end());
        for (const std::string& other : others)
            for (const auto& [symbol, values] : defs[other])
                if (!merged.count(symbol)) merged[symbol] = values;
        with_referred[chapter] = std::move(merged);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto merged = with_referred.find(lines[i].chapter);
        Scope scope{merged != with_referred.end() ? &merged->second : &defs[lines[i].chapter]};
        // The chapters above: "2.3.1. ..." belongs to "2.3. ..." and "2. ...".
        const std::string& title = lines[i].chapter;
        std::string number = title.substr(0, title.find(' '));
        while (number.size() > 2) {
            number.pop_back();  // the number's last dot
            const std::size_t dot = number.rfind('.');
            if (dot == std::string::npos) break;
            number.resize(dot + 1);
            for (const auto& [other, values] : defs)
                if (other != title && other.rfind(number + " ", 0) == 0) scope.push_back(&values);
        }
        for (const auto& chain : chains[i]) Check_Chain(chain, scope, lines[i], report);
    }
    return report;
}

std::string List_Check_Describe(const List_Check_Report& report) {
    std::string out;
    for (const List_Check_Fault& f : report.faults)
        out += f.chapter + " | line " + std::to_string(f.line) + " | " + f.what + " | " + f.text + "\n";
    return out;
}
