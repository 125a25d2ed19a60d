// The standard font's advances per code page 437 byte.
#include "platform/fontwidths.h"

namespace {

// DejaVu Sans at 12 pixels as the screen draws it (platform/rfont.cpp): each
// byte's glyph (its Unicode as cp437::Display gives it) rendered hinted for
// a monochrome raster, its advance rounded to whole pixels. Bytes below 0x20
// draw nothing and measure 0, except 0x14 (pilcrow) and 0x15 (section sign).
// Made once from the font file; tests/platform/fontwidths_test.cpp holds it
// against the screen's measure byte by byte.
constexpr unsigned char kAdvance[256] = {
    // 0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 00
     0,  0,  0,  0,  8,  6,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 10
     4,  5,  5, 10,  8, 11, 10,  3,  5,  5,  6, 10,  4,  4,  4,  4,  // 20  ! " # $ % & ' ( ) * + , - . /
     8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  4,  4, 10, 10, 10,  6,  // 30  0 .. 9 : ; < = > ?
    13,  8,  8,  8,  9,  8,  7,  9,  9,  3,  3,  7,  6, 10,  9,  9,  // 40  @ A .. O
     8,  9,  8,  8,  7,  9,  8, 11,  7,  7,  9,  5,  4,  5, 10,  6,  // 50  P .. Z [ \ ] ^ _
     6,  8,  8,  7,  8,  8,  4,  8,  8,  3,  3,  7,  3, 11,  8,  8,  // 60  ` a .. o
     8,  8,  5,  7,  5,  8,  6,  9,  6,  6,  5,  8,  4,  8, 10,  8,  // 70  p .. z { | } ~ 7F
     8,  8,  8,  8,  8,  8,  8,  7, 10, 16,  8,  3,  9,  3,  8,  8,  // 80  Ç ü é â ä à å ç ⇒ ‰ è ï Ø ì Ä Å
     8, 12, 12,  8,  8,  8,  8,  8,  6,  9,  9,  8,  8,  8, 15,  4,  // 90  É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
     8,  3,  8,  8,  8,  9,  6,  6,  6, 10, 10, 12, 12,  5,  7,  7,  // A0  á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
     8,  9,  8,  7,  6,  7,  7,  7,  9,  7,  9,  8,  6,  7,  7,  7,  // B0  θ ▒ Σ │ ´ ╡ ╢ ╖ ψ ╣ α β χ ╜ ε ┐
     7,  8,  7,  7,  7,  6,  8,  7,  7,  7,  7,  8,  8,  7,  7,  7,  // C0  γ η ┬ ├ ─ λ μ ν ╚ ╔ ╩ ρ σ ═ ╬ ╧
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  9,  9,  9,  9,  9,  // D0  ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫ ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
     9,  8,  6,  7,  8,  8,  8,  7, 11,  9,  9,  8, 10,  9,  7,  9,  // E0  α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    10, 10, 10, 10,  6,  6, 10, 10,  6,  8,  5,  8,  5,  5, 11,  4,  // F0  ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ ³ √ ⁿ ² ■ nbsp
};

}  // namespace

int Standard_Font_Advance(unsigned char byte) { return kAdvance[byte]; }

int Standard_Font_Width(const char* text, int length) {
    if (!text) return 0;
    int width = 0;
    for (int i = 0; (length < 0 || i < length) && text[i] != '\0'; ++i)
        width += kAdvance[static_cast<unsigned char>(text[i])];
    return width;
}
