// Environment services: reading the process environment.
#include "platform/rwbenv.h"

#include <cstdlib>

const char* RWBGetEnv(const char* name) {
    if (!name || !*name) return nullptr;
    return std::getenv(name);
}
