// The sound device start, the fifteen effect buffers and playing them, on
// the silent headless device with its failure switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "media_test_support.h"
#include "resources/game_resources.h"

namespace {

using platform::faults::Failure;
using namespace zuvo;

const std::string kNoObject = "DirectSoundオブジェクトの作成に失敗";
// A sound that cannot be read gives this message followed by kBuffer. A sound that reads well but
// gets no buffer gives kBuffer alone.
const std::string kWaveRead = "WaveFormatデータの読み込み失敗1";
const std::string kBuffer = "バッファの作成に失敗";
// Seen only when the last of the fifteen buffers is missing, which is also the one buffer whose
// failure makes StartDS return false.
const std::string kSecondary = "セカンダリ・バッファの作成に失敗";

// Each test begins with a reset backend and the built-in resources registered. A test that needs
// others builds its list from the registered ones and then swaps the table before it calls
// StartDS.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        media_test::ResetMediaAndBackend();
        platform::ClearResources();
        zuvo::RegisterGameResources();
    }
    // Runs before the members are destroyed, so the resource table is cleared while table_ and
    // image_ still exist.
    void TearDown() override {
        media_test::ResetMediaAndBackend();
        platform::ClearResources();
    }

    // Replaces the built-in resources with the given table (copies of the
    // real sounds unless a test puts something else in).
    void UseResources(std::vector<platform::ResourceEntry> entries) {
        // Moved into a member first, so the array handed to RegisterResources lives as long as the
        // test. The entries must be built before this call, because Real looks them up in the
        // table that is cleared here.
        table_ = std::move(entries);
        platform::ClearResources();
        platform::RegisterResources(table_.data(), static_cast<int32_t>(table_.size()));
    }
    static platform::ResourceEntry Real(const char* name) {
        platform::ResourceEntry e{name, "WAVE", nullptr, 0};
        // The entry takes the address of the registered bytes and not a copy of them, so nobody
        // may write through it.
        platform::FindResource(name, "WAVE", &e.data, &e.size);
        return e;
    }
    static std::vector<platform::ResourceEntry> AllBut(const char* missing) {
        std::vector<platform::ResourceEntry> all;
        for (const char* n :
             {"P_HIT", "P_COUNTER", "P_SWITCH", "P_GUARD", "P_ATTACK1", "P_CRUSH", "P_DECIDE", "P_SELECT", "P_AHHH"}) {
            // The names are compared by content. Leaving out one of the nine gives eight entries,
            // and a test can then add a damaged one under the missing name.
            if (std::strcmp(n, missing) != 0) all.push_back(Real(n));
        }
        return all;
    }
    static int32_t MadeBuffers() {
        int32_t n = 0;
        // A null entry is a buffer that was not made.
        for (platform::SoundBuffer* b : gDevices.soundBuffers) n += b != nullptr;
        return n;
    }

    std::vector<platform::ResourceEntry> table_;
    // Entries of changed sounds point into this vector, so it must not grow or be reassigned while
    // such an entry is in use.
    std::vector<uint8_t> image_;
};

TEST_F(Sound, StartFillsAllFifteenBuffersWithTheirSounds) {
    EXPECT_TRUE(StartDS(nullptr));
    EXPECT_TRUE(media_test::MessageTexts().empty());
    EXPECT_EQ(gDevices.sound.ready, 1);
    // Six for each of the two players and three for the menus.
    EXPECT_EQ(MadeBuffers(), 15);
    platform::PcmFormat mix = platform::headless::PrimaryFormat();
    // The values hang together: 2 channels of 16 bits make a block of 4 bytes, and 44100 blocks a
    // second make 176400 bytes.
    EXPECT_EQ(mix.channels, 2);
    EXPECT_EQ(mix.samplesPerSecond, 44100u);
    EXPECT_EQ(mix.bitsPerSample, 16);
    EXPECT_EQ(mix.blockAlign, 4);
    EXPECT_EQ(mix.averageBytesPerSecond, 176400u);
    // The position is the index in gDevices.soundBuffers, so the right player's sounds lie 6 after
    // the left player's and the menu sounds begin at 12.
    const char* const madeFrom[] = {
        "P_HIT",    "P_COUNTER", "P_SWITCH", "P_GUARD", "P_ATTACK1", "P_CRUSH",  // left player
        "P_HIT",    "P_COUNTER", "P_SWITCH", "P_GUARD", "P_ATTACK1", "P_CRUSH",  // right player
        "P_DECIDE", "P_SELECT",  "P_AHHH",                                       // menus
    };
    // Has to hold before the loop, which indexes madeFrom up to kSoundBufferCount.
    ASSERT_EQ(std::size(madeFrom), static_cast<size_t>(kSoundBufferCount));
    for (int32_t k = 0; k < kSoundBufferCount; ++k) {
        SCOPED_TRACE(madeFrom[k]);
        EXPECT_STREQ(SoundResourceName(k), madeFrom[k]);
        WaveFormat format;
        const uint8_t* samples = nullptr;
        uint32_t bytes = 0;
        ASSERT_TRUE(FindWaveResource(madeFrom[k], &format, &samples, &bytes));
        const std::vector<uint8_t>* held = platform::headless::SoundBufferSamples(gDevices.soundBuffers[k]);
        ASSERT_NE(held, nullptr);
        // The buffer must hold the data chunk's bytes unchanged and with no extra length.
        EXPECT_EQ(*held, std::vector<uint8_t>(samples, samples + bytes));
        // The order of creation matters to the test that lets 14 buffers through and expects the
        // last entry to be the empty one.
        EXPECT_EQ(platform::headless::SoundBufferId(gDevices.soundBuffers[k]), k);  // made in table order
    }
    EXPECT_NE(gDevices.soundBuffers[0], gDevices.soundBuffers[6]);  // each player has buffers of their own
}

// A device that will not start is no reason to stop the game: StartDS still returns true, and
// ready stays 0 with no effect buffers made.
TEST_F(Sound, DeviceStartFailuresLeaveTheGameSilent) {
    struct Case {
        Failure failure;
        std::string message;
        bool deviceHeld;
    };
    // Only the refusal of the device itself leaves nothing open. In the later steps the device
    // already exists and stays held until ReleaseDS.
    const Case cases[] = {{Failure::kSoundDevice, kNoObject, false},
                          {Failure::kSoundCooperativeLevel, "協調レベルの設定に失敗", true},
                          {Failure::kSpeakerConfig, "スピーカー設定失敗", true},
                          {Failure::kPrimarySoundBuffer, "プライマリ・バッファの作成に失敗", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        media_test::ResetMediaAndBackend();
        platform::faults::SetFailure(c.failure, true);
        EXPECT_TRUE(StartDS(nullptr));
        EXPECT_EQ(media_test::MessageTexts(), std::vector<std::string>{c.message});
        for (const auto& m : platform::headless::ShownMessages()) EXPECT_EQ(m.caption, "Error");
        EXPECT_EQ(gDevices.sound.ready, 0);
        EXPECT_EQ(MadeBuffers(), 0);
        EXPECT_EQ(platform::headless::SoundDeviceOpen(), c.deviceHeld);
        // The entry is null here, so playing and stopping must accept a null buffer and leave no
        // event.
        PlayEffect(gDevices.soundBuffers[kSoundDecide]);
        StopEffect(gDevices.soundBuffers[kSoundDecide]);
        EXPECT_TRUE(platform::headless::SoundEvents().empty());
        // The release must work from each of these half-started states, including the one without
        // a device.
        EXPECT_TRUE(ReleaseDS());
        EXPECT_FALSE(platform::headless::SoundDeviceOpen());
        EXPECT_EQ(gDevices.sound.device, nullptr);
    }
}

// The mix format is the one step of the start whose refusal is only reported: ready is still 1 and
// all buffers follow.
TEST_F(Sound, RefusedMixFormatIsReportedAndTheBuffersAreMadeAnyway) {
    platform::faults::SetFailure(Failure::kPrimarySoundFormat, true);
    EXPECT_TRUE(StartDS(nullptr));
    EXPECT_EQ(media_test::MessageTexts(), std::vector<std::string>{"プライマリ・バッファのフォーマット設定に失敗"});
    EXPECT_EQ(gDevices.sound.ready, 1);
    EXPECT_EQ(MadeBuffers(), 15);
}

TEST_F(Sound, MissingOrBadResourcesAreReportedPerBuffer) {
    struct Case {
        const char* what;
        const char* replaced;  // the resource left out or damaged
        bool damaged;          // false: left out
        std::vector<int32_t> emptyEntries;
        std::vector<std::string> messages;
        bool result;
    };
    // P_HIT serves entries 0 and 6, so its pair of messages comes twice. P_AHHH is the last entry,
    // 14, and its loss adds kSecondary and the result false. P_SELECT at 13 is not last, so the
    // start still succeeds.
    const Case cases[] = {
        {"missing P_HIT", "P_HIT", false, {0, 6}, {kWaveRead, kBuffer, kWaveRead, kBuffer}, true},
        {"missing P_AHHH", "P_AHHH", false, {14}, {kWaveRead, kBuffer, kSecondary}, false},
        {"P_SELECT with a RIFF size past its end", "P_SELECT", true, {13}, {kWaveRead, kBuffer}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        media_test::ResetMediaAndBackend();
        platform::ClearResources();
        // The case before left its own table registered, and AllBut and Real need the built-in
        // sounds to copy from.
        zuvo::RegisterGameResources();
        std::vector<platform::ResourceEntry> entries = AllBut(c.replaced);
        if (c.damaged) {
            platform::ResourceEntry real = Real(c.replaced);
            // A copy is damaged, so the built-in bytes stay intact for the other cases.
            image_.assign(real.data, real.data + real.size);
            // Offset 4 is the low byte of the RIFF size. For P_SELECT the size is 4876, or 0x130C,
            // so the addition carries into no other byte and the header claims 4877.
            image_[4] = static_cast<uint8_t>(image_[4] + 1);  // one byte more than there is
            entries.push_back({c.replaced, "WAVE", image_.data(), static_cast<uint32_t>(image_.size())});
        }
        UseResources(entries);
        EXPECT_EQ(StartDS(nullptr), c.result);
        EXPECT_EQ(media_test::MessageTexts(), c.messages);
        for (int32_t k = 0; k < kSoundBufferCount; ++k) {
            // Checked both ways: the listed entries must be null and the others must not, so one
            // bad sound does not cost its neighbours their buffers.
            bool empty = std::find(c.emptyEntries.begin(), c.emptyEntries.end(), k) != c.emptyEntries.end();
            EXPECT_EQ(gDevices.soundBuffers[k] == nullptr, empty) << k;
        }
    }
}

TEST_F(Sound, FormatTheDeviceCannotPlayFailsOnlyThatBuffer) {
    // A 14-byte "fmt " walks fine but reads as 0 bits per sample.
    platform::ResourceEntry real = Real("P_GUARD");
    // Takes over the 12 bytes of the RIFF header; the size in it still belongs to the real sound
    // and is replaced below.
    image_.assign(real.data, real.data + 12);
    // PCM, mono, 0x2B77 = 11127 samples and bytes a second, and a block of 1 byte. The chunk ends
    // there, before the field for the bits per sample.
    const uint8_t fmt[] = {'f', 'm', 't', ' ', 14, 0, 0, 0, 1, 0, 1, 0, 0x77, 0x2B, 0, 0, 0x77, 0x2B, 0, 0, 1, 0};
    image_.insert(image_.end(), fmt, fmt + sizeof fmt);
    // Two samples of 128, the middle value of unsigned 8-bit sound.
    const uint8_t data[] = {'d', 'a', 't', 'a', 2, 0, 0, 0, 128, 128};
    image_.insert(image_.end(), data, data + sizeof data);
    // 12 bytes of header, 22 of fmt and 10 of data make 44, so the size field gets 36. It has to
    // be right, or the walk would refuse the image before the format matters.
    uint32_t riff = static_cast<uint32_t>(image_.size() - 8);
    std::memcpy(&image_[4], &riff, 4);
    std::vector<platform::ResourceEntry> entries = AllBut("P_GUARD");
    // Added only once the image is complete, as an insert can move the vector's storage and leave
    // the entry pointing at the old bytes.
    entries.push_back({"P_GUARD", "WAVE", image_.data(), static_cast<uint32_t>(image_.size())});
    UseResources(entries);
    EXPECT_TRUE(StartDS(nullptr));
    // No kWaveRead this time: the resource was read, and it was the buffer that was refused, once
    // for each player.
    EXPECT_EQ(media_test::MessageTexts(), (std::vector<std::string>{kBuffer, kBuffer}));
    EXPECT_EQ(gDevices.soundBuffers[3], nullptr);
    EXPECT_EQ(gDevices.soundBuffers[9], nullptr);
    EXPECT_EQ(MadeBuffers(), 13);
}

TEST_F(Sound, DeviceRefusingTheLastBufferFailsTheStart) {
    // Fourteen effect buffers succeed and the fifteenth is refused. The failure lies in the last
    // one, so the whole start returns false although the other 14 are there.
    platform::faults::SetFailureAfter(Failure::kSoundBuffer, 14);
    EXPECT_FALSE(StartDS(nullptr));
    EXPECT_EQ(media_test::MessageTexts(), (std::vector<std::string>{kBuffer, kSecondary}));
    EXPECT_EQ(gDevices.soundBuffers[kSoundAhhh], nullptr);
    EXPECT_EQ(MadeBuffers(), 14);
}

// Filling is a separate step after creation. When it fails, the buffer is kept, no message appears
// and the start succeeds, so the contents are the only place where the failure shows.
TEST_F(Sound, BufferThatCannotBeLockedStaysUnfilled) {
    for (Failure failure : {Failure::kSoundLock, Failure::kSoundBufferLost}) {
        SCOPED_TRACE(static_cast<int>(failure));
        media_test::ResetMediaAndBackend();
        platform::faults::SetFailure(failure, true);
        EXPECT_TRUE(StartDS(nullptr));
        EXPECT_TRUE(media_test::MessageTexts().empty());
        EXPECT_EQ(MadeBuffers(), 15);
        WaveFormat format;
        const uint8_t* samples = nullptr;
        uint32_t bytes = 0;
        ASSERT_TRUE(FindWaveResource("P_HIT", &format, &samples, &bytes));
        // The buffer exists but must not hold the sound's bytes; entry 0 stands for the rest.
        EXPECT_NE(*platform::headless::SoundBufferSamples(gDevices.soundBuffers[0]),
                  std::vector<uint8_t>(samples, samples + bytes));
    }
}

TEST_F(Sound, PlayRestartsFromTheStartAndPlayersSoundTogether) {
    ASSERT_TRUE(StartDS(nullptr));
    // Drops what the start itself recorded, so the plays counted below are only those of this
    // test.
    platform::headless::ClearSoundEvents();
    PlayEffect(gDevices.soundBuffers[kLeftPlayerSounds.EntryForHit(kHitCodeLight)]);
    // The shortest player sound, P_HIT, has 6896 samples at 22050 a second, about 312 ms, so after
    // 100 ms the first play is still going.
    platform::headless::AdvanceClockMs(100);
    PlayEffect(gDevices.soundBuffers[kLeftPlayerSounds.EntryForHit(kHitCodeLight)]);  // again while it sounds
    PlayEffect(gDevices.soundBuffers[kRightPlayerSounds.EntryForHit(kHitCodeLight)]);
    EXPECT_TRUE(platform::SoundIsPlaying(gDevices.soundBuffers[kLeftPlayerSounds.EntryForHit(kHitCodeLight)]));
    EXPECT_TRUE(platform::SoundIsPlaying(gDevices.soundBuffers[kRightPlayerSounds.EntryForHit(kHitCodeLight)]));
    int32_t plays = 0;
    for (const auto& e : platform::headless::SoundEvents()) {
        // Playing may record other kinds of events, and only the plays are judged.
        if (e.kind != platform::headless::SoundEventKind::kPlay) continue;
        ++plays;
        // Position 0 on the second play shows that it was rewound; carrying on would give a later
        // position.
        EXPECT_EQ(e.position, 0u);
    }
    // Two plays for the left player and one for the right.
    EXPECT_EQ(plays, 3);

    // Stopping one player's buffer must leave the same sound of the other player running, which
    // needs separate buffers.
    StopEffect(gDevices.soundBuffers[kLeftPlayerSounds.EntryForHit(kHitCodeLight)]);
    EXPECT_FALSE(platform::SoundIsPlaying(gDevices.soundBuffers[kLeftPlayerSounds.EntryForHit(kHitCodeLight)]));
    EXPECT_TRUE(platform::SoundIsPlaying(gDevices.soundBuffers[kRightPlayerSounds.EntryForHit(kHitCodeLight)]));

    // Shutdown order: effects released by the caller, then the device.
    for (platform::SoundBuffer*& b : gDevices.soundBuffers) ReleaseEffect(b);
    EXPECT_EQ(platform::headless::LiveSoundBufferCount(), 0);
    EXPECT_TRUE(ReleaseDS());
    EXPECT_EQ(gDevices.sound.primary, nullptr);
    PlayEffect(gDevices.soundBuffers[0]);  // nothing left: silent, no crash
}

TEST(PlayerSoundSet, HitCodesChooseTheirBuffer) {
    // Indexed by the hit code: 1 to 3 share the first sound, 4 to 6 the second, and 7 to 10 have
    // one each. Codes 0 and 11 lie outside and give -1, meaning no sound.
    const int32_t expected[12] = {-1, 0, 0, 0, 1, 1, 1, 2, 3, 4, 5, -1};
    for (int32_t code = 0; code < 12; ++code) {
        EXPECT_EQ(kLeftPlayerSounds.EntryForHit(code), expected[code]) << code;
        // The right player's entry is 6 higher, so code 7 gives 2 and 8. The -1 must not be
        // shifted, or it would become 5, a real buffer of the left player.
        EXPECT_EQ(kRightPlayerSounds.EntryForHit(code), expected[code] < 0 ? -1 : expected[code] + 6) << code;
    }
    EXPECT_EQ(kLeftPlayerSounds.EntryForHit(-3), -1);
}

}  // namespace
