// The program's version as the build defines it.
#include "support/version.h"

#ifndef WT_VERSION
#define WT_VERSION "0.0.0"
#endif

const char* Wt_Version() {
    return WT_VERSION;
}
