// The button-map loader on arbitrary file contents: it must read at most
// 32 bytes and never rewrite a file it could not read whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fighters/fighter.h"
#include "fuzz/fuzz_support.h"

namespace {
zuvo::Fighter gFighter;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::fuzz::EnterScratchFolder();
    zuvo::fuzz::WriteFile("player1.jba", data, size);
    gFighter.LoadButtonMap(1);
    if (size >= 32 && std::memcmp(gFighter.buttonMap, data, 32) != 0) std::abort();
    gFighter.SaveButtonMap(1);
    return 0;
}
