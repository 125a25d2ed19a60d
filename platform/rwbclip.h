// The clipboard of the environment, for CP437 texts; while the frame is a
// window it is the desktop's clipboard (UTF-8 there, CR LF read as LF).
#pragma once

#include <string>

// Puts the text on the clipboard (NULL: empties it). Returns 1.
int RWBSetClipboardText(const char* text);
// Copies the clipboard's text into the buffer, at most size - 1 bytes and a
// terminating NUL (every character of the code page kept as it is); returns the number of bytes copied (0 when the clipboard
// holds no text, or for a buffer that is none or of size below 1).
int RWBGetClipboardText(char* buffer, int size);
// The characters the code page lacks that the desktop's text held at the
// last RWBGetClipboardText: left out of the text copied (never changed
// into others), in their order; the caller names them to the user
// (cp437::Refused_Note). Empty when none were.
const std::u32string& Wt_Clipboard_Refused();
