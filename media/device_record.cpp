#include "media/device_record.h"

#include "media/device_record_fields.h"  // so the media build checks the field lists
#include "media/display.h"
#include "media/music_playlist.h"
#include "media/sound_effects.h"

namespace zuvo {

void DeviceRecord::Reset() { *this = DeviceRecord{}; }

void DeviceRecord::Release() {
    // The display goes first, before the music and sound are closed.
    ReleaseDD();
    StopMusic();
    CloseDM();
    for (platform::SoundBuffer* buffer : gDevices.soundBuffers) StopEffect(buffer);
    for (platform::SoundBuffer*& buffer : gDevices.soundBuffers) {
        if (buffer != nullptr) ReleaseEffect(buffer);
    }
    ReleaseDS();
}

}  // namespace zuvo
