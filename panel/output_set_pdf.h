// The PDF of one output set, rendered from the set's files while they still
// carry their temporary names (the output list's own file cannot see the
// document reader's types, whose names it shares).
#pragma once

#include <string>
#include <vector>

// Renders the list and its plot files (in that order) into pdf_path, written
// complete under its temporary name and renamed then. true when the PDF is
// there; on false errno holds what the write saw (0 unknown).
bool Output_Set_Render_Pdf(const std::string& list_path, const std::vector<std::string>& plot_paths,
                           const std::string& pdf_path);
