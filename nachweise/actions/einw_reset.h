// The reset of the whole actions library: every piece of state it keeps
// between calls put back as at the program's start, each file's through its
// own forget function.
#pragma once

// Frees the load structure (without touching a tree the host may still
// hold) and forgets the host's settings, the remembered selection, the page
// options and defaults, the four property pages' variables and widgets, the
// choice lists, the tree built last and its descriptor, the captions of the
// action page, the scheme index, the damage of the last section read, where
// the management sheet and its dialogs stood and the colours looked up in the palette. The operations other libraries
// registered at start-up (hooks, template store, assistant) stay.
void Einw_Reset_Library();
