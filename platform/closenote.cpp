// The close note of a dialog whose entries a close drops.
#include "platform/closenote.h"

namespace {

bool Noted = false;
Wt_Close_Note Note;

}  // namespace

void Wt_Note_Close_Drops(const char* dialog_title, const char* reason, const char* kept) {
    Noted = dialog_title != nullptr;
    Note.title = dialog_title ? dialog_title : "";
    Note.reason = reason && dialog_title ? reason : "";
    Note.kept = kept && dialog_title ? kept : "";
}

const Wt_Close_Note* Wt_Close_Drops_Note() { return Noted ? &Note : nullptr; }
