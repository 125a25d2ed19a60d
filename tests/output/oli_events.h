// What the text writers put into an output list, read back as a list of
// short event lines: layout records, paragraphs with their lines, one-line
// table blocks and heading graphics. Tests compare whole sequences.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/olireader.h"
#include "platform/olilayout.h"

inline std::string Oli_G(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Events of a parsed document:
//   "bookmark <kind> <text>", "y <mode> <cm>", "reserve <cm>",
//   "margins <left> <right>", "store <slot>", "restore <slot>",
//   "para <kind>" (with " space <cm>", " left <cm>", " tabs <u>:<pos>,..."
//   when set; " then <cm>" when the trailer carries a space), then
//   "| <line>" per text line;
//   "table <c1> <c2> <c3>", "| <caption or body line>";
//   "grafic <y2>", "op <code> <words...> [text]" per opcode line.
inline std::vector<std::string> Oli_Events(const Oli_Document& document) {
    std::vector<std::string> events;
    for (const Oli_Block& b : document.blocks) {
        switch (b.type) {
            case OLI_BLOCK_LAYOUT: {
                const Oli_Layout_Record& r = b.layout;
                switch (r.word) {
                    case OLI_WORD_SETBOOKMARK:
                        events.push_back("bookmark " + std::to_string(r.number) + " " + r.text);
                        break;
                    case OLI_WORD_SETYPOSITIONCM:
                        events.push_back("y " + std::to_string(r.number) + " " + Oli_G(r.cm[0]));
                        break;
                    case OLI_WORD_RESERVESPACECM:
                        events.push_back("reserve " + Oli_G(r.cm[0]));
                        break;
                    case OLI_WORD_SETMARGINSCM:
                        events.push_back("margins " + Oli_G(r.cm[0]) + " " + Oli_G(r.cm[1]));
                        break;
                    case OLI_WORD_STOREYPOSITION:
                        events.push_back("store " + std::to_string(r.number));
                        break;
                    case OLI_WORD_RESTOREYPOSITION:
                        events.push_back("restore " + std::to_string(r.number));
                        break;
                    default:
                        events.push_back("layout " + std::to_string(r.word));
                }
                break;
            }
            case OLI_BLOCK_SHOWPARA:
                for (const struct Oli_Paragraph& p : b.paragraphs) {
                    std::string head = "para " + std::to_string(p.kind);
                    if (p.header_flags & 0x10) head += " space " + Oli_G(p.space_before);
                    if (p.header_flags & 0x20) head += " left " + Oli_G(p.left_margin);
                    if (p.tab_mode == 0) {
                        head += " tabs ";
                        for (std::size_t i = 0; i < p.tabs.size(); ++i)
                            head += (i ? "," : "") + std::to_string(p.tabs[i].unit) + ":" +
                                    Oli_G(p.tabs[i].position);
                    }
                    if (p.trailer_flags & 0x1000) head += " then " + Oli_G(p.trailer_space);
                    events.push_back(head);
                    for (const std::string& line : p.lines) events.push_back("| " + line);
                }
                break;
            case OLI_BLOCK_SHOWTABLE: {
                const Oli_Table_Block& t = *b.table;
                events.push_back("table " + std::to_string(t.caption_counts[0]) + " " +
                                 std::to_string(t.caption_counts[1]) + " " +
                                 std::to_string(t.caption_counts[2]));
                for (const auto& group : t.captions)
                    for (const std::string& line : group) events.push_back("| " + line);
                for (const std::string& line : t.body) events.push_back("| " + line);
                break;
            }
            case OLI_BLOCK_SHOWGRAFIC: {
                const Oli_Graphic_Block& g = *b.graphic;
                events.push_back("grafic " + Oli_G(g.frame[3]));
                for (const Oli_Opcode& op : g.opcodes) {
                    std::string line = "op " + std::to_string(op.code);
                    for (const std::string& w : op.words) line += " " + Oli_G(std::stod(w));
                    if (op.has_text) line += " [" + op.text + "]";
                    events.push_back(line);
                }
                break;
            }
            default:
                events.push_back("block " + std::to_string(b.type));
        }
    }
    return events;
}

// Only the events that begin with prefix.
inline std::vector<std::string> Oli_Filter(const std::vector<std::string>& events,
                                           const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : events)
        if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    return out;
}
