// A WAVE resource of any contents through the chunk walk and the making of
// a static sound buffer from it: nothing outside the resource may be read,
// and a walk that succeeds must point inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "media/sound_effects.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/sound.h"

// Most inputs are refused with a message box; millions of them would flood
// the log, so this program's message box shows nothing.
void platform::ShowMessageBox(const char*, const char*, const char*) {}

namespace {

platform::ResourceEntry gEntry{"P_FUZZ", "WAVE", nullptr, 0};

void Prepare() {
    static bool done = false;
    if (done) return;
    platform::RegisterResources(&gEntry, 1);
    zuvo::gDevices.sound.device = platform::OpenSoundDevice();
    if (zuvo::gDevices.sound.device == nullptr) std::abort();
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    gEntry.data = data;
    gEntry.size = static_cast<uint32_t>(size);

    zuvo::WaveFormat format;
    const uint8_t* samples = nullptr;
    uint32_t sampleBytes = 0;
    if (zuvo::FindWaveResource("P_FUZZ", &format, &samples, &sampleBytes)) {
        if (samples == nullptr || sampleBytes == 0 || samples < data) std::abort();
        if (static_cast<size_t>(samples - data) + sampleBytes > size) std::abort();
    }

    platform::SoundBuffer* buffer = nullptr;
    if (zuvo::CreateWaveBuffer("P_FUZZ", buffer)) {
        zuvo::PlayEffect(buffer);
        zuvo::StopEffect(buffer);
    }
    zuvo::ReleaseEffect(buffer);
    return 0;
}
