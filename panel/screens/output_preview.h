// The preview of the panel's output set: the set that Write_Output_List
// writes (panel/output_list.h), shown in the viewer or printed.
#pragma once

// The preview's click: the output set, read and laid out once for the
// viewer (print 0: page 1 shown first, the rest and the PDF while the user
// looks, the set put in place then; closed before, the PDF is still
// written and the set put in place after, the status line saying when) or
// the print command (1). 0 when the set is in place or is being finished;
// the analysis's code (nothing written); OUTPUT_LIST_WRITE_ERROR when a
// file could not be written or the list could not be shown (said in a
// message).
int Preview_Output_List(int print);
