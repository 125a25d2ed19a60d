// The position's title: the first line of the component's title file, as
// the frame shows it and the output list prints it under its contents line.
#pragma once

struct Panel_Run_State;

// Forms run.identity.position_title from the first line of the title file "%s_%02d.txt"
// (the run's component_id, file_id) in the working directory: "Position " and the
// line, "Position" for an empty first line; a missing file leaves the title
// empty. Of a long first line its first 96 bytes are kept.
void Read_Position_Title(Panel_Run_State& run);
