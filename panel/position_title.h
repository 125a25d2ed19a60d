// The position's title: the first line of the component's title file, as
// the frame shows it and the output list prints it under its contents line;
// without a title file the position's name of its component and file number
// and the project directory it lies in.
#pragma once

#include <string>

struct Panel_Run_State;

// Forms run.identity.position_title from the first line of the title file "%s_%02d.txt"
// (the run's component_id, file_id) in the working directory: "Position " and the
// line, "Position" for an empty first line; of a long first line its first 96
// bytes are kept, and run.identity.project_directory is left empty. Without a
// title file the title is "Position " with the component's name and the file
// number ("Position W3 2" for W3_02) and run.identity.project_directory holds
// the working directory (Project_Directory_Text).
void Read_Position_Title(Panel_Run_State& run);

// The working directory as the user named it, in code page 437: the
// environment's PWD when it names this directory (a path through a link
// stays as typed), else the directory's own path. A character the code page
// lacks (or a byte that is no UTF-8) stands as "?" and a note in brackets
// after the path says so.
std::string Project_Directory_Text();

// The title the frame shows: the position's title, and for a position
// without title file the project directory after " - ".
std::string Position_Frame_Title(const Panel_Run_State& run);
