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

// The program is to end while a preview's set is still being made (its
// viewer open, or closed before the set was in place): the set is finished
// and put in place at once, the busy pointer meanwhile (a failure said in
// one message), and the list's writer is done. Nothing when no preview
// runs.
void Finish_Output_Preview();
