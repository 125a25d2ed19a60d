// The connection design driver.
#include "connections/vm_design.h"

int Vm_Design_Connection(Vm_Connection connection, Vm_Result* result) {
    (void)connection;
    (void)result;
    return VM_ERROR_NO_RESULT;
}
