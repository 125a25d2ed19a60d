// The clipboard: kept by the layer for the run of the program.
#include "platform/rwbclip.h"

#include <cstring>
#include <string>

namespace {
std::string Clipboard;
}

int RWBSetClipboardText(const char* text) {
    Clipboard = text ? text : "";
    return 1;
}

int RWBGetClipboardText(char* buffer, int size) {
    if (!buffer || size < 1) return 0;
    std::size_t n = Clipboard.size();
    if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, Clipboard.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
