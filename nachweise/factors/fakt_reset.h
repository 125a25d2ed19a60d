// The reset of the factors' own state: every piece of it put back as at the
// program's start, each file's through its own forget function.
#pragma once

// Puts back the kernel's parameter block and working values, the design
// situation (-1), the base factors, the working array and editing sheet of
// the per-load-case tables and the altitude choice of the annex hand-over.
// The operations registered at start-up (load structure, refresh, the
// lookup's override) stay, and so do the checks' shared records (the item
// tables, the checks model and the general settings), which the checks
// library resets.
void Fakt_Reset_Library();
