// Fuzz drivers: one function per file reader of the system, each taking
// the bytes of one file. The drivers run under libFuzzer (one program per
// driver) and in the test suite, which replays each driver's corpus and a
// fixed number of seeded mutations of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

struct Fuzz_Driver {
    const char* name;  // also the name of its corpus directory
    int (*run)(const std::uint8_t* data, std::size_t size);
};

// Every driver, and their number.
extern const Fuzz_Driver FUZZ_DRIVERS[];
extern const int FUZZ_DRIVER_COUNT;

// The driver of the name, or none.
const Fuzz_Driver* Fuzz_Find_Driver(const char* name);

// Sets up, once per process, a scratch installation: DATA with the shipped
// annexes, ZOZU, EXEC with the private data (catalogues, check types and
// factors) and TEMP, and makes its work directory the working directory.
void Fuzz_Environment();

// One mutation of the bytes, drawn from random: flipped and replaced bytes,
// bytes that separate or end numbers and texts, a cut, a repeated or
// removed piece, a huge number. The replay in the suite and the throughput
// bench feed the drivers these.
std::string Fuzz_Mutated(const std::string& seed, std::mt19937& random);
