// The master bus's limiter on made-up signals: what stays under the ceiling
// passes untouched but for the bus's gain and the look-ahead's delay; what
// would pass it comes out at the ceiling, with a gain that moves without
// steps, falls before the peak and recovers slowly after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "sdl/master_bus.h"

namespace {

using platform::sdl::PeakLimiter;

constexpr int32_t kRate = 44100;
constexpr int32_t kDelay = PeakLimiter::kLookAhead - 1;
const int32_t kCeiling = static_cast<int32_t>(std::floor(platform::sdl::kLimiterCeiling * 32768.0f));

// Stereo frames of a sine at amplitude (of full scale) on the left and
// amplitude * rightShare on the right.
std::vector<int16_t> Sine(int32_t frames, double amplitude, double rightShare = 1.0, double hz = 440) {
    std::vector<int16_t> s(static_cast<size_t>(frames) * 2);
    for (int32_t f = 0; f < frames; ++f) {
        const double v = amplitude * 32767 * std::sin(2 * M_PI * hz * f / kRate);
        s[2 * static_cast<size_t>(f)] = static_cast<int16_t>(std::lround(v));
        s[2 * static_cast<size_t>(f) + 1] = static_cast<int16_t>(std::lround(v * rightShare));
    }
    return s;
}

void Append(std::vector<int16_t>* to, const std::vector<int16_t>& more) {
    to->insert(to->end(), more.begin(), more.end());
}

PeakLimiter* Limiter(float makeup) {
    static PeakLimiter limiter;  // too big for the stack of every test
    EXPECT_TRUE(limiter.Reset(kRate, 2, makeup, platform::sdl::kLimiterCeiling));
    return &limiter;
}

// Runs the signal one frame at a time; the gain of each frame put out.
std::vector<float> RunFrames(PeakLimiter* limiter, std::vector<int16_t>* s) {
    std::vector<float> gains;
    for (size_t f = 0; f < s->size() / 2; ++f) {
        limiter->Process(s->data() + 2 * f, 1);
        gains.push_back(limiter->Gain());
    }
    return gains;
}

int32_t Peak(const std::vector<int16_t>& s, size_t from = 0) {
    int32_t peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(int32_t{s[i]}));
    return peak;
}

TEST(PeakLimiter, UnderTheCeilingTheBusOnlyGivesItsGainAndTheDelay) {
    // -12 dBFS as heard, with the bus's own makeup.
    const std::vector<int16_t> in = Sine(4096, 0.125);
    std::vector<int16_t> out = in;
    Limiter(platform::sdl::kMixHeadroom)->Process(out.data(), 4096);
    for (size_t i = 0; i < 2 * kDelay; ++i) ASSERT_EQ(out[i], 0) << "the delay starts in silence";
    for (size_t i = 2 * kDelay; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - 2 * kDelay] * 2) << "sample " << i;
    EXPECT_LE(kDelay * 1000 / kRate, 3) << "ms of delay";
}

TEST(PeakLimiter, LoudSoundsComeOutAtTheCeilingWithAGainThatMovesWithoutSteps) {
    struct Case {
        const char* what;
        double amplitude, rightShare;
    };
    // Twice the bus's makeup over full scale, far over the ceiling, and one
    // channel alone over it.
    for (const Case& c :
         {Case{"both channels at full scale", 1.0, 1.0}, Case{"a sound just over the ceiling", 0.5, 1.0},
          Case{"the left channel alone loud", 0.9, 0.1}}) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> s = Sine(kRate / 4, 0.05);
        const size_t loudFrom = s.size();
        Append(&s, Sine(kRate / 2, c.amplitude, c.rightShare));
        const std::vector<int16_t> in = s;
        const std::vector<float> gains = RunFrames(Limiter(platform::sdl::kMixHeadroom), &s);

        EXPECT_LE(Peak(s), kCeiling);
        EXPECT_GE(Peak(s, loudFrom + 2 * kDelay + 2 * kRate / 10), kCeiling * 98 / 100) << "held near the ceiling";
        float step = 0;
        for (size_t f = 1; f < gains.size(); ++f) step = std::max(step, std::abs(gains[f] - gains[f - 1]));
        EXPECT_LE(step, 1.0f / PeakLimiter::kLookAhead + 1e-6f) << "a step in the gain clicks";
        // Both channels under the one gain: the quieter keeps its share.
        double worst = 0;
        for (size_t f = loudFrom / 2 + kDelay; f < s.size() / 2; ++f) {
            const int16_t left = in[2 * (f - kDelay)], right = in[2 * (f - kDelay) + 1];
            if (std::abs(left) < 8000) continue;
            worst = std::max(
                worst, std::abs(static_cast<double>(s[2 * f + 1]) / s[2 * f] - static_cast<double>(right) / left));
        }
        EXPECT_LT(worst, 0.01) << "the channels' balance moved";
    }
}

TEST(PeakLimiter, TheGainFallsBeforeALonePeakAndRecoversSlowlyAfterIt) {
    std::vector<int16_t> s(2 * static_cast<size_t>(kRate), 1000);
    const size_t at = 2000;
    s[2 * at] = s[2 * at + 1] = 32767;
    const std::vector<float> gains = RunFrames(Limiter(platform::sdl::kMixHeadroom), &s);
    const size_t out = at + kDelay;  // where the peak comes out
    EXPECT_EQ(s[2 * out], kCeiling) << "the peak at the ceiling";
    EXPECT_LT(gains[out - kDelay / 2], 1.0f) << "the gain falls ahead of the peak";
    EXPECT_FLOAT_EQ(gains[out - kDelay - 1], 1.0f) << "and no sooner than the look-ahead";
    EXPECT_LT(gains[out + kRate / 50], 0.9f) << "20 ms later the gain is still well down";
    EXPECT_GT(gains.back(), 0.99f) << "back to the bus's own level within a second";
}

TEST(PeakLimiter, BlocksOfAnySizeGiveTheSameSound) {
    std::vector<int16_t> first = Sine(kRate / 4, 0.05);
    Append(&first, Sine(kRate / 4, 0.9));
    Append(&first, Sine(kRate / 4, 0.05));
    std::vector<int16_t> second = first;
    Limiter(platform::sdl::kMixHeadroom)->Process(first.data(), static_cast<int32_t>(first.size() / 2));
    PeakLimiter* limiter = Limiter(platform::sdl::kMixHeadroom);
    for (size_t f = 0, n = 1; f < second.size() / 2; f += n, n = n % 997 + 37)
        limiter->Process(second.data() + 2 * f, static_cast<int32_t>(std::min(n, second.size() / 2 - f)));
    for (size_t i = 0; i < first.size(); ++i) ASSERT_NEAR(first[i], second[i], 1) << "sample " << i;
}

TEST(PeakLimiter, ChannelCountsItCannotHoldAreRefusedAndLeftAlone) {
    PeakLimiter limiter;
    for (int32_t channels : {0, PeakLimiter::kMaxChannels + 1}) {
        EXPECT_FALSE(limiter.Reset(kRate, channels, 2.0f, platform::sdl::kLimiterCeiling)) << channels;
        std::vector<int16_t> s(64, 30000);
        limiter.Process(s.data(), 4);
        EXPECT_EQ(s, std::vector<int16_t>(64, 30000));
    }
    EXPECT_TRUE(limiter.Reset(kRate, 1, 2.0f, platform::sdl::kLimiterCeiling));
}

}  // namespace
