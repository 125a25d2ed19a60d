// The renderer's fonts: the DejaVu faces opened with FreeType and handed to
// cairo, and their set-up ahead of the first rendering (see olipdf_faces.cpp).
#pragma once
#include <cairo.h>

#include "output/olipdf.h"

namespace olipdf {

constexpr const char* SANS = "DejaVu Sans";
constexpr const char* MONO = "DejaVu Sans Mono";

// Makes the face of the family (SANS or MONO) in the style the context's
// font (the system's font of the family when the face's file is missing).
void Use_Face(cairo_t* cr, const char* family, bool italic, bool bold);
// Says in the report which font files are missing (once per rendering).
void Report_Missing_Faces(Oli_Render_Report* report);
// Whoever renders first: the set-up is done before its text is measured.
void Fonts_Ready();
// From Begin to End the calling thread renders with the PDF worker's faces
// (a FreeType library and faces of their own, never the screen's); one
// thread at a time, a second one waits at Begin.
void Worker_Faces_Begin();
void Worker_Faces_End();

}  // namespace olipdf
