// The clipboard: kept by the layer, and shared with the desktop while the
// frame is a window (through its presenter).
#include "platform/rwbclip.h"

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"

namespace {

std::string Clipboard;
// The characters the code page lacks that the last text taken from the
// desktop held.
std::u32string Refused;

}  // namespace

int RWBSetClipboardText(const char* text) {
    Clipboard = text ? text : "";
    Presenter_Set_Clipboard(cp437::To_Utf8(Clipboard).c_str());
    return 1;
}

int RWBGetClipboardText(char* buffer, int size) {
    Refused.clear();
    if (!buffer || size < 1) return 0;
    std::string utf8;
    if (Presenter_Clipboard(&utf8)) {
        const std::string text = cp437::From_Utf8_Typed(utf8.c_str(), &Refused);
        // Line ends of other programs become the program's.
        Clipboard.clear();
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) Clipboard += text[i];
    }
    std::size_t n = Clipboard.size();
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, Clipboard.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

const std::u32string& Wt_Clipboard_Refused() { return Refused; }
