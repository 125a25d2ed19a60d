// Host interface of the checks library.
#include "nachweise/nchw_host.h"

int Nchw_Refresh_Extr_Page() {
    // No extremisation-rule page can be open without the checks window.
    return 0;
}
