// A music file of any contents through the check the SDL backend makes
// before it hands a file to the synthesiser: it must stay inside the file
// and report a length that is never negative; what it reads of the
// channels' use is read from the files the check takes as whole, and only
// from them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t ticks = -1;
    const bool whole = platform::ReadMidiLength(data, size, &ticks);
    if (whole && ticks < 0) std::abort();
    std::array<platform::MidiChannelUse, 16> channels;
    if (platform::ReadMidiChannelUse(data, size, &channels) != whole) std::abort();
    for (const auto& c : channels)
        for (const auto& change : c.programs)
            if (change.bank > 127 || change.program > 127) std::abort();
    return 0;
}
