#include "sdl/master_bus.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform::sdl {
namespace {

// The rings' index mask.
static_assert((PeakLimiter::kLookAhead & (PeakLimiter::kLookAhead - 1)) == 0);
constexpr int32_t kRing = PeakLimiter::kLookAhead - 1;

PeakLimiter gBus;
bool gBusOpen = false;

void PostMix(void*, Uint8* stream, int len) { RunMasterBus(stream, len); }

}  // namespace

bool PeakLimiter::Reset(int32_t rate, int32_t channels, float makeup, float ceiling) {
    *this = PeakLimiter();
    if (channels < 1 || channels > kMaxChannels || rate <= 0) return false;
    channels_ = channels;
    makeup_ = makeup;
    ceiling_ = ceiling * 32768.0f;
    ceilingSample_ = std::min(32767, static_cast<int32_t>(std::floor(ceiling_)));
    release_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(rate)));
    std::fill(std::begin(released_), std::end(released_), 1.0f);
    return true;
}

void PeakLimiter::Process(int16_t* samples, int32_t frames) {
    if (channels_ == 0) return;
    // The gain is the mean of the released targets in the ring, summed anew
    // for each buffer so that rounding cannot build up.
    double sum = 0;
    for (float r : released_) sum += r;
    for (int32_t f = 0; f < frames; ++f, ++frame_) {
        int16_t* frame = samples + static_cast<ptrdiff_t>(f) * channels_;
        int32_t peak = 0;
        for (int32_t c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(static_cast<int32_t>(frame[c])));
        const float level = static_cast<float>(peak) * makeup_;
        const float target = level > ceiling_ ? ceiling_ / level : 1.0f;

        // The smallest target of the window.
        while (count_ > 0 && minTarget_[(head_ + count_ - 1) & kRing] >= target) --count_;
        minTarget_[(head_ + count_) & kRing] = target;
        minFrame_[(head_ + count_) & kRing] = frame_;
        ++count_;
        if (frame_ - minFrame_[head_] >= static_cast<uint32_t>(kLookAhead)) {
            head_ = (head_ + 1) & kRing;
            --count_;
        }
        const float held = minTarget_[head_];
        // Down at once (the mean below makes the fall smooth), back up slowly.
        lastReleased_ = held < lastReleased_ ? held : lastReleased_ + (held - lastReleased_) * release_;

        sum += lastReleased_ - released_[pos_];
        released_[pos_] = lastReleased_;
        // Every target in the ring belongs to a window that holds the oldest
        // frame, so their mean is never above that frame's own target.
        gain_ = std::min(1.0f, static_cast<float>(sum / kLookAhead));
        const int32_t oldest = (pos_ + 1) & kRing;
        for (int32_t c = 0; c < channels_; ++c) {
            const int16_t in = frame[c];
            const float out = static_cast<float>(delay_[oldest][c]) * makeup_ * gain_;
            const int32_t rounded = static_cast<int32_t>(out < 0 ? out - 0.5f : out + 0.5f);
            frame[c] = static_cast<int16_t>(std::clamp(rounded, -ceilingSample_, ceilingSample_));
            delay_[pos_][c] = in;
        }
        pos_ = oldest;
    }
}

void InstallMasterBus(int32_t rate, uint16_t format, int32_t channels) {
    RemoveMasterBus();
    if (format != AUDIO_S16SYS || !gBus.Reset(rate, channels, kMixHeadroom, kLimiterCeiling)) return;
    gBusOpen = true;
    Mix_SetPostMix(&PostMix, nullptr);
}

void RemoveMasterBus() {
    if (!gBusOpen) return;
    Mix_SetPostMix(nullptr, nullptr);
    gBusOpen = false;
}

void RunMasterBus(uint8_t* stream, int len) {
    if (!gBusOpen || stream == nullptr || len <= 0) return;
    gBus.Process(reinterpret_cast<int16_t*>(stream), len / (2 * gBus.Channels()));
}

}  // namespace platform::sdl
