// The preview of the panel's output set: the set that Write_Output_List
// writes (panel/output_list.h), shown in the viewer or printed.
#pragma once

// The preview's click: the output set, read and laid out once for the
// viewer (print 0: page 1 shown first, the rest and the PDF while the user
// looks, the set put in place then; closed before, the set is abandoned
// and the last one stays) or the print command (1). 0 when the set is in
// place; the analysis's code (nothing written); OUTPUT_LIST_WRITE_ERROR
// when a file could not be written or the list could not be shown (said in
// a message), or the viewer was closed before the set was complete.
int Preview_Output_List(int print);
