// The close note: a dialog open when the frame is to close, whose entries
// OK would refuse, leaves here what the close question is to say about
// them. The dialog writes the note, the program's close question reads it;
// neither knows the other.
#pragma once
#include <string>

struct Wt_Close_Note {
    std::string title;   // the dialog's title
    std::string reason;  // why its entries are refused ("": none given)
    std::string kept;    // what the project keeps in their place ("": nothing)
};

// Notes that a close drops the entries of the dialog dialog_title (a value
// outside its range, a new material not filled in): reason says why, kept,
// when given, what the project keeps in place of the dropped entries (a
// board it can compute). The question then says that the entries are
// incomplete and dropped, and its back (close box, Esc) returns to the
// dialog. dialog_title NULL takes the note away (reason and kept unread).
void Wt_Note_Close_Drops(const char* dialog_title, const char* reason, const char* kept = nullptr);
// The note standing; nullptr while none does.
const Wt_Close_Note* Wt_Close_Drops_Note();
