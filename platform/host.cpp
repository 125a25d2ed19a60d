// The record of the host's services (host.h).
#include "platform/host.h"

namespace {

Host_Services Services;

}  // namespace

const Host_Services& Host() { return Services; }

void Host_Set_Services(const Host_Services& services) { Services = services; }

void Host_Reset_Services() { Services = Host_Services{}; }
