// PNG pictures of the frame on the screen, for headless runs and tests.
#pragma once

// Writes the frame last shown as an indexed PNG: the frame's 8-bit colour
// indices with the whole 256-entry palette, at a fast compression level
// (through a temporary file in the same directory, renamed when complete).
// Returns 0, or 1 after a message on standard error.
int Wt_Snapshot_Png(const char* path);
