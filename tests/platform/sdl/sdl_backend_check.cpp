// The SDL backend under SDL's dummy video and audio drivers: the form's
// events, presenting, keys, joysticks, sound and the clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "sdl/sdl_state.h"

namespace {

// Runs during static initialisation, before main and so before any test starts SDL, which picks
// its drivers from these variables when a subsystem is initialised. The returned true only gives
// the constant a value to hold.
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ZUVO_NO_MESSAGE_BOX", "1", 1);
    return true;
}();

// Queues a key-down, which is handled only when the application loop next takes events. Just the
// scancode is filled in and the key symbol stays 0, so the form's key code has to come from the
// scancode. SDL copies the event, so the local may go out of scope.
void PushKey(SDL_Scancode sc, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

// What the callbacks record and the tests check afterwards. It is passed as the handlers' void*
// context and lives on the test's stack, so it has to outlast RunApplication.
struct FormRun {
    platform::Window* window = nullptr;
    int32_t shows = 0;
    int32_t closes = 0;
    int32_t idles = 0;
    std::vector<int32_t> keys;
    bool presented = false;
    uint32_t pixel = 0;  // what the window shows at (10, 10), as 0xRRGGBB
    platform::Display* display = nullptr;
    platform::Surface* primary = nullptr;
    platform::Surface* back = nullptr;
};

// A failed ASSERT here leaves only this callback, not the test: the loop runs on with presented
// false and pixel 0, and the checks after RunApplication fail too.
void OnShow(void* c) {
    auto* run = static_cast<FormRun*>(c);
    ++run->shows;
    run->display = platform::CreateDisplay();
    ASSERT_TRUE(platform::SetCooperativeLevel(run->display, run->window));
    ASSERT_TRUE(platform::SetDisplayMode(run->display, 800, 600, 8));
    run->primary = platform::CreatePrimarySurface(run->display, 1);
    run->back = platform::GetBackBuffer(run->primary);
    ASSERT_NE(run->back, nullptr);
    platform::FillRect(run->back, nullptr, platform::NearestPaletteIndex(0x0000FF));  // red
    run->presented = platform::Flip(run->primary);
    // SDL numbers windows from 1, so this finds the form only if it is the first window the
    // process created. If the lookup fails, pixel stays 0 and the test's colour check reports it.
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
    if (renderer != nullptr) {
        Uint32 argb = 0;
        SDL_Rect r{10, 10, 1, 1};
        // The pitch of 4 is one row of one ARGB pixel, and the mask drops the alpha. Red sits in
        // the low byte of a ColorRef but in bits 16 to 23 here, so the 0x0000FF filled above reads
        // back as 0xFF0000.
        if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4) == 0) run->pixel = argb & 0xFFFFFF;
    }
}

void OnKeyDown(void* c, int32_t key) {
    auto* run = static_cast<FormRun*>(c);
    // Recorded before the close, so Escape itself is the last key in the list.
    run->keys.push_back(key);
    if (key == platform::kKeyEscape) platform::CloseForm(run->window);
}

// Gives back what OnShow created, in the reverse order: back buffer, primary surface, display.
void OnClose(void* c) {
    auto* run = static_cast<FormRun*>(c);
    ++run->closes;
    platform::ReleaseSurface(run->back);
    platform::ReleaseSurface(run->primary);
    platform::ReleaseDisplay(run->display);
}

void OnIdle(void* c, bool* wait) {
    auto* run = static_cast<FormRun*>(c);
    // Only the first idle call queues the keys; later ones just count.
    if (run->idles++ == 0) {
        PushKey(SDL_SCANCODE_F1, false);
        PushKey(SDL_SCANCODE_A, false);
        PushKey(SDL_SCANCODE_A, true);  // an auto-repeat is one more key-down
        PushKey(SDL_SCANCODE_KP_2, false);
        PushKey(SDL_SCANCODE_ESCAPE, false);
        PushKey(SDL_SCANCODE_F2, false);  // after the close: never handled
    }
    *wait = false;
}

// The loop returns once the form has closed, so each check on the run comes after RunApplication.
// The close is started by the Escape that OnIdle queues and OnKeyDown answers.
TEST(SdlApp, WindowOpensPresentsReadsKeysAndCloses) {
    ASSERT_TRUE(platform::ApplicationInitialize());
    platform::SetApplicationTitle("ZUVO-DARVELO");
    FormRun run;
    platform::FormHandlers handlers{&run, OnShow, OnKeyDown, OnClose};
    platform::FormDescription form;
    form.caption = "ZUVO-DARVELO";
    form.clientWidth = 792;
    form.clientHeight = 575;
    run.window = platform::CreateMainForm(form, handlers);
    ASSERT_NE(run.window, nullptr);
    platform::SetFormPosition(run.window, 0, 0);
    platform::SetIdleHandler(OnIdle, &run);
    platform::RunApplication();

    EXPECT_EQ(run.shows, 1);
    EXPECT_TRUE(run.presented);
    EXPECT_EQ(run.pixel, 0xFF0000u) << "the red back buffer reached the window";
    EXPECT_GE(run.idles, 1);
    // In the order pushed: F1 is 112, A comes twice because of the repeat, keypad 2 is 0x62 and
    // not the digit '2', Escape is 27. F2 would be 113 and must be absent.
    EXPECT_EQ(run.keys, (std::vector<int32_t>{112, 'A', 'A', 0x62, 27}));
    EXPECT_EQ(run.closes, 1);
    EXPECT_TRUE(platform::FormIsClosed());

    uint8_t state[platform::kKeyCount];
    EXPECT_TRUE(platform::GetKeyboardState(state));
    SDL_PumpEvents();
}

void CloseOnShow(void* c) {
    // The window system asks the form to close.
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    ++static_cast<FormRun*>(c)->shows;
}

// No display is created here, so the close handler only counts. If OnIdle runs before the quit is
// handled it queues an Escape too, a second request to close, and the count must still end at 1.
TEST(SdlApp, CloseFromTheWindowSystemRaisesTheCloseEventOnce) {
    FormRun run;
    platform::FormHandlers handlers{&run, CloseOnShow, OnKeyDown, [](void* c) { ++static_cast<FormRun*>(c)->closes; }};
    run.window = platform::CreateMainForm(platform::FormDescription{}, handlers);
    ASSERT_NE(run.window, nullptr);
    platform::SetIdleHandler(OnIdle, &run);
    platform::RunApplication();
    EXPECT_EQ(run.shows, 1);
    EXPECT_EQ(run.closes, 1);
}

TEST(SdlKeys, VirtualKeyCodesOfBothPlayersLayouts) {
    struct Pair {
        SDL_Scancode sc;
        int32_t vk;
    };
    // Letters are their capital ASCII codes, function keys count up from F1 = 112 (F4 = 112 + 3 =
    // 115), arrows run from left = 37 to down = 40, and keypad digits are 0x60 plus the digit.
    for (const Pair& p : {Pair{SDL_SCANCODE_ESCAPE, 27}, Pair{SDL_SCANCODE_F4, 115}, Pair{SDL_SCANCODE_W, 'W'},
                          Pair{SDL_SCANCODE_J, 'J'}, Pair{SDL_SCANCODE_LEFT, 37}, Pair{SDL_SCANCODE_DOWN, 40},
                          Pair{SDL_SCANCODE_KP_1, 0x61}, Pair{SDL_SCANCODE_KP_3, 0x63}}) {
        EXPECT_EQ(platform::sdl::VirtualKeyOf(p.sc), p.vk) << SDL_GetScancodeName(p.sc);
    }
}

TEST(SdlJoystick, VirtualJoystickAxesAndButtonsAndAbsentSlots) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // Two axes, eight buttons and no hat. The device index returned is also the slot number given
    // to PollJoystick.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    platform::JoystickPosition pos;
    // This first poll has to come before the lookup below: SDL_JoystickFromInstanceID finds only
    // joysticks that are already open, and polling is what opens this one.
    ASSERT_TRUE(platform::PollJoystick(device, &pos));
    SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(j, nullptr);

    struct AxisCase {
        Sint16 axis;
        uint32_t position;
    };
    // The signed axis range is mapped to 0..65535. The centre is expected at 32767, where simply
    // adding 32768 would give 32768.
    for (const AxisCase& c : {AxisCase{-32768, 0}, AxisCase{0, 32767}, AxisCase{32767, 65535}}) {
        SDL_JoystickSetVirtualAxis(j, 0, c.axis);
        SDL_JoystickSetVirtualAxis(j, 1, c.axis);
        ASSERT_TRUE(platform::PollJoystick(device, &pos));
        EXPECT_EQ(pos.x, c.position);
        EXPECT_EQ(pos.y, c.position);
    }
    SDL_JoystickSetVirtualButton(j, 0, 1);
    SDL_JoystickSetVirtualButton(j, 7, 1);
    ASSERT_TRUE(platform::PollJoystick(device, &pos));
    // Button n is bit n: buttons 0 and 7 give 0x01 + 0x80 = 0x81.
    EXPECT_EQ(pos.buttons, 0x81u);
    // Starts with values that are wrong for both ends, so the checks below pass only if the call
    // writes them.
    uint32_t lo = 1, hi = 0;
    EXPECT_TRUE(platform::JoystickXRange(device, &lo, &hi));
    EXPECT_EQ(lo, 0u);
    EXPECT_EQ(hi, 65535u);

    EXPECT_FALSE(platform::PollJoystick(device + 1, &pos));
    EXPECT_FALSE(platform::JoystickXRange(device + 1, &lo, &hi));
    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(platform::PollJoystick(device, &pos)) << "an unplugged joystick does not answer";
}

TEST(SdlJoystick, PushedHatStandsInForTheStickAtTheEndsOfTheRange) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 1);
    ASSERT_GE(device, 0) << SDL_GetError();
    platform::JoystickPosition pos;
    ASSERT_TRUE(platform::PollJoystick(device, &pos));
    SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(j, nullptr);
    // The stick is pushed up-left meanwhile: a pushed hat overrides it whole.
    SDL_JoystickSetVirtualAxis(j, 0, -32768);
    SDL_JoystickSetVirtualAxis(j, 1, -32768);
    SDL_JoystickSetVirtualButton(j, 1, 1);

    struct HatCase {
        Uint8 hat;
        uint32_t x, y;
    };
    // The centred rows expect 0, 0, the stick's own reading, and the last one shows that the stick
    // counts again once the hat is let go. Right expects y 32767 although the stick holds y at 0,
    // so the hat replaces both axes, not just the one it pushes.
    for (const HatCase& c :
         {HatCase{SDL_HAT_CENTERED, 0, 0}, HatCase{SDL_HAT_UP, 32767, 0}, HatCase{SDL_HAT_RIGHTUP, 65535, 0},
          HatCase{SDL_HAT_RIGHT, 65535, 32767}, HatCase{SDL_HAT_RIGHTDOWN, 65535, 65535},
          HatCase{SDL_HAT_DOWN, 32767, 65535}, HatCase{SDL_HAT_LEFTDOWN, 0, 65535}, HatCase{SDL_HAT_LEFT, 0, 32767},
          HatCase{SDL_HAT_LEFTUP, 0, 0}, HatCase{SDL_HAT_CENTERED, 0, 0}}) {
        SDL_JoystickSetVirtualHat(j, 0, c.hat);
        ASSERT_TRUE(platform::PollJoystick(device, &pos));
        // The cast prints the hat as a number; a Uint8 would be streamed as a character.
        EXPECT_EQ(pos.x, c.x) << "hat " << int{c.hat};
        EXPECT_EQ(pos.y, c.y) << "hat " << int{c.hat};
        // Button 1 is held throughout and must be reported whatever the hat does.
        EXPECT_EQ(pos.buttons, 0x2u);
    }
    SDL_JoystickDetachVirtual(device);
}

TEST(SdlSound, StaticBufferIsFilledPlayedAndStoppedAndOddFormatsRefused) {
    platform::SoundDevice* device = platform::OpenSoundDevice();
    ASSERT_NE(device, nullptr) << SDL_GetError();
    EXPECT_TRUE(platform::SetSoundCooperativeLevel(device, nullptr));
    EXPECT_TRUE(platform::SetSpeakerConfigMono(device));
    platform::SoundBuffer* primary = platform::CreatePrimarySoundBuffer(device);
    EXPECT_TRUE(platform::SetPrimaryFormat(primary, {1, 2, 44100, 176400, 4, 16}));

    const platform::PcmFormat format{1, 1, 11127, 11127, 1, 8};
    platform::SoundBuffer* b = platform::CreateStaticSoundBuffer(device, format, 11127);  // one second
    ASSERT_NE(b, nullptr);
    platform::SoundRegion first, second;
    // A lock of the full length from offset 0 does not wrap round, so the first region holds all
    // 11127 bytes and the second is empty.
    ASSERT_EQ(platform::LockSoundBuffer(b, 0, 11127, &first, &second), platform::SoundLockResult::kLocked);
    EXPECT_EQ(first.bytes, 11127u);
    EXPECT_EQ(second.bytes, 0u);
    // A square wave around 128, the silence level of unsigned 8-bit samples: 20 samples at 64,
    // then 20 at 192, about 278 cycles a second at 11127 Hz.
    for (uint32_t i = 0; i < first.bytes; ++i) first.data[i] = static_cast<uint8_t>(i % 40 < 20 ? 64 : 192);
    EXPECT_TRUE(platform::UnlockSoundBuffer(b, first, second));

    EXPECT_TRUE(platform::SetSoundPosition(b, 0));
    EXPECT_TRUE(platform::PlaySound(b));
    EXPECT_TRUE(platform::SoundIsPlaying(b));
    EXPECT_TRUE(platform::PlaySound(b));  // again while sounding: from the start

    // A second buffer of the same sound plays on a voice of its own.
    platform::SoundBuffer* twin = platform::CreateStaticSoundBuffer(device, format, 11127);
    // Reuses the region variables, which is possible because b was unlocked above. Nothing is
    // written to the twin, as only its playing state is checked.
    ASSERT_EQ(platform::LockSoundBuffer(twin, 0, 11127, &first, &second), platform::SoundLockResult::kLocked);
    EXPECT_TRUE(platform::UnlockSoundBuffer(twin, first, second));
    EXPECT_TRUE(platform::PlaySound(twin));
    EXPECT_TRUE(platform::SoundIsPlaying(b));
    EXPECT_TRUE(platform::SoundIsPlaying(twin));
    EXPECT_TRUE(platform::StopSound(b));
    EXPECT_FALSE(platform::SoundIsPlaying(b));
    EXPECT_TRUE(platform::SoundIsPlaying(twin));
    platform::ReleaseSoundBuffer(twin);

    struct Bad {
        const char* why;
        platform::PcmFormat format;
    };
    // Each entry spoils one property. In the last, two channels of 8 bits need a block of 2 bytes,
    // but 1 is given.
    for (const Bad& bad : {Bad{"not PCM", {2, 1, 11127, 11127, 1, 8}}, Bad{"12 bits", {1, 1, 11127, 16690, 2, 12}},
                           Bad{"no channels", {1, 0, 11127, 0, 0, 8}}, Bad{"block size", {1, 2, 22050, 22050, 1, 8}}}) {
        EXPECT_EQ(platform::CreateStaticSoundBuffer(device, bad.format, 100), nullptr) << bad.why;
    }
    EXPECT_EQ(platform::CreateStaticSoundBuffer(device, format, 0), nullptr);
    platform::ReleaseSoundBuffer(b);
    platform::ReleaseSoundBuffer(primary);
    platform::ReleaseSoundDevice(device);
}

TEST(SdlClockAndMessages, SleepWaitsAtLeastItsTimeAndMessagesReachStandardError) {
    const uint32_t start = platform::ClockMs();
    platform::SleepMs(5);
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFFE to 3 is
    // 5.
    EXPECT_GE(static_cast<uint32_t>(platform::ClockMs() - start), 5u);

    testing::internal::CaptureStderr();
    platform::ShowMessageBox("バッファの作成に失敗", "Error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: バッファの作成に失敗\n");

    // Boxes allowed, but the dummy driver has no screen to show one on:
    // standard error alone, and the call does not wait.
    unsetenv("ZUVO_NO_MESSAGE_BOX");
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("協調レベルの設定に失敗", "Error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: 協調レベルの設定に失敗\n");
    // Put back so that tests run after this one do not try to open a box.
    setenv("ZUVO_NO_MESSAGE_BOX", "1", 1);

    // A reason beside the text goes to standard error alone.
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("スピーカー設定失敗", "Error", "audio driver x: busy");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: スピーカー設定失敗 (audio driver x: busy)\n");
}

// Without a device SDL's reason is kept, naming the driver; a device opened
// later clears it.
TEST(SdlSound, NoDeviceKeepsSdlsReason) {
    // SDL chooses the audio driver when the audio subsystem starts, so the change below works only
    // if earlier tests released their devices and left audio shut down.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    EXPECT_EQ(platform::OpenSoundDevice(), nullptr);
    // Copied into a string, since the successful open further down changes the reported reason.
    const std::string why = platform::SoundDeviceFailure();
    const std::string named = "SDL_AUDIODRIVER=no-such-audio-driver: ";
    // A search backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(why.rfind(named, 0), 0u) << why;
    EXPECT_GT(why.size(), named.size()) << "no reason after the driver";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SoundDevice* device = platform::OpenSoundDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(platform::SoundDeviceFailure(), "");
    platform::ReleaseSoundDevice(device);
}

}  // namespace
