// Hands the output-list writers and the table viewer down to the libraries
// below the output layer: the remark writer of the hint channels and the
// viewer of the error lists. The program calls it once at start-up.
#pragma once

void Oli_Install_Library_Writers();
