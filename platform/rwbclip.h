// The clipboard of the environment, for CP437 texts; while the frame is a
// window it is the desktop's clipboard (UTF-8 there, CR LF read as LF).
#pragma once

// Puts the text on the clipboard (NULL: empties it). Returns 1.
int RWBSetClipboardText(const char* text);
// Copies the clipboard's text into the buffer, at most size - 1 bytes and a
// terminating NUL; returns the number of bytes copied (0 when the clipboard
// holds no text, or for a buffer that is none or of size below 1).
int RWBGetClipboardText(char* buffer, int size);
