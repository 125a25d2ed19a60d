// The reset of the whole checks library: every record of its state back to
// its program-start value, through each record's own reset.
#pragma once

// Drops the checks window's tree view, unloads the catalogue (every check
// and type freed), frees the generator's lists, rows, holder and tree and
// the host's object tables, and puts every value the host or a sheet set
// back to its program-start value; the view calls of the update and the
// message sink are removed. Afterwards the library is as a new process
// finds it.
void Nchw_Reset_Library();
