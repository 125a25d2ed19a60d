// The program's version, set once by the build.
#pragma once

// The version of this build, e.g. "1.1.1234": the project's major and minor
// version and the number of commits it was built from. The package, the
// launcher's --version and the output list all show this one text.
const char* Wt_Version();
