// A music file of any contents through the check the SDL backend makes
// before it hands a file to the synthesiser: it must stay inside the file
// and report a length that is never negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t ticks = -1;
    if (platform::ReadMidiLength(data, size, &ticks) && ticks < 0) std::abort();
    return 0;
}
