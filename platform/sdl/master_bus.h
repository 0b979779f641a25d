#pragma once
// The mix's master bus. SDL2_mixer adds the channels and the music in 16
// bits and clips what goes past full scale, so the effects and the music are
// mixed at kMixHeadroom below the level a player hears: all twelve fight
// sounds at their peaks together with the music still fit. The bus, on the
// mixer's post-mix hook, gives that level back, and a look-ahead peak limiter
// keeps the sum under the ceiling.
#include <cstdint>

namespace platform::sdl {

// The mixer's channels and the music play at 1 / kMixHeadroom of the heard
// level; the bus multiplies by kMixHeadroom again.
constexpr float kMixHeadroom = 2.0f;
// -1 dBFS: the wave between two samples, and its resampling for a device at
// another rate, can rise somewhat above the highest sample.
constexpr float kLimiterCeiling = 0.891251f;

// A look-ahead peak limiter over interleaved 16-bit frames, all channels
// under one gain. The signal is delayed by kLookAhead - 1 frames; the gain
// falls over that time to what a coming peak needs (so it is never short of
// it and has no step), holds while louder frames come, and recovers over
// about kReleaseSeconds. Fixed storage: nothing is allocated while it runs.
class PeakLimiter {
public:
    static constexpr int32_t kMaxChannels = 8;
    static constexpr int32_t kLookAhead = 128;  // 2.9 ms at 44.1 kHz
    static constexpr float kReleaseSeconds = 0.15f;

    // Silence in the delay, the gain at 1. makeup multiplies the input;
    // ceiling is a fraction of full scale. Channels beyond kMaxChannels are
    // refused (false, and Process then leaves the samples alone).
    bool Reset(int32_t rate, int32_t channels, float makeup, float ceiling);

    // In place: frames frames of the channels given to Reset.
    void Process(int16_t* samples, int32_t frames);

    int32_t Channels() const { return channels_; }
    // The gain applied to the last frame put out (1: untouched).
    float Gain() const { return gain_; }

private:
    int32_t channels_ = 0;
    float makeup_ = 1;
    float ceiling_ = 1;  // in sample units
    int32_t ceilingSample_ = 32767;
    float release_ = 1;  // the share of the way back to the target taken per frame

    // The last kLookAhead input frames, and the released targets of the same
    // frames, a ring at pos_.
    int16_t delay_[kLookAhead][kMaxChannels] = {};
    float released_[kLookAhead] = {};
    int32_t pos_ = 0;
    float lastReleased_ = 1;
    float gain_ = 1;

    // The smallest target of the last kLookAhead frames: a queue of
    // increasing targets, each with its frame count, at head_ for count_.
    float minTarget_[kLookAhead] = {};
    uint32_t minFrame_[kLookAhead] = {};
    int32_t head_ = 0;
    int32_t count_ = 0;
    uint32_t frame_ = 0;
};

// Puts the bus on the mixer's post-mix hook, for a device of this rate, format
// and channel count (16-bit only: another format gets no bus, and is heard
// kMixHeadroom too low). RemoveMasterBus takes it off; the audio thread has
// left it when that returns.
void InstallMasterBus(int32_t rate, uint16_t format, int32_t channels);
void RemoveMasterBus();

// What the mixer's post-mix hook runs on each device buffer: the bus of the
// open mixer, or nothing while it has none. The mixer installs it when it
// opens; a test that takes the hook over calls it itself.
void RunMasterBus(uint8_t* stream, int len);

}  // namespace platform::sdl
