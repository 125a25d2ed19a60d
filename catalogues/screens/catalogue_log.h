// The catalogues' faults in the message log of the form toolkit.
#pragma once

// Routes the faults of the catalogue readers (a fastener catalogue file
// missing or broken) into the message log as errors (Msg_Error). The
// program calls it at start-up, before the first catalogue is read.
void Catalogue_Install_Log_Reporters();
