// Where the library's sheets stood when they were closed last.
#include "nachweise/checks/nchw_places.h"

Nchw_Sheet_Places Nchw_Sheet_Places_Data;

void Nchw_Reset_Sheet_Places() { Nchw_Sheet_Places_Data = Nchw_Sheet_Places{}; }
