// One libFuzzer program per driver; WT_FUZZ_DRIVER names the driver.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_drivers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Environment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz_Driver* driver = Fuzz_Find_Driver(WT_FUZZ_DRIVER);
    if (!driver) std::abort();
    return driver->run(data, size);
}
