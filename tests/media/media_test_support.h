#pragma once
// Shared set-up for the media tests: a fresh temporary working folder with
// small generated bitmaps and MIDI files, and a full reset of the media
// layer and the headless backend between tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "media/bitmap_sets.h"
#include "media/device_record.h"
#include "media/display.h"
#include "media/gdi_objects.h"
#include "media/music_playlist.h"
#include "media/sound_effects.h"
#include "media/surface_table.h"
#include "platform/display.h"
#include "platform/fault_switches.h"
#include "platform/headless_app.h"
#include "platform/headless_clock.h"
#include "platform/headless_display.h"
#include "platform/headless_music.h"
#include "platform/headless_sound.h"
#include "platform/resources.h"
#include "tests/support/temp_dir.h"

namespace media_test {

// The bytes of a 24-bit bitmap file of width x height, every pixel the colour.
inline std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, platform::ColorRef colour) {
    int32_t rowBytes = (width * 3 + 3) & ~3;
    uint32_t dataBytes = static_cast<uint32_t>(rowBytes * height);
    std::vector<uint8_t> b;
    auto put16 = [&](uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    b.push_back('B');
    b.push_back('M');
    put32(54 + dataBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(24);
    put32(0);
    put32(dataBytes);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            b.push_back(platform::BlueOf(colour));
            b.push_back(platform::GreenOf(colour));
            b.push_back(platform::RedOf(colour));
        }
        for (int32_t pad = width * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    return b;
}

inline void WriteBmp(const std::string& path, int32_t width, int32_t height, platform::ColorRef colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint8_t> b = BmpBytes(width, height, colour);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

// A minimal standard MIDI file: one track, one note, end of track.
inline void WriteMidi(const std::string& path) {
    const uint8_t bytes[] = {'M',  'T',  'h',  'd', 0, 0, 0, 6,  0, 0, 0, 1, 0, 96,  // header, 96 ticks a beat
                             'M',  'T',  'r',  'k', 0, 0, 0, 12,                     // track of 12 bytes
                             0x00, 0x90, 60,   100,                                  // note on
                             0x60, 0x80, 60,   0,                                    // note off a beat later
                             0x00, 0xFF, 0x2F, 0x00};                                // end of track
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
}

// Every bitmap path the display start, the six scene sets and the eleven
// characters read, below "zuvo_gazou/".
inline std::vector<std::string> AllImagePaths() {
    std::vector<std::string> paths = {"fight/DOWN.bmp",
                                      "fight/DAMAGER.bmp",
                                      "fight/DAMAGEL.bmp",
                                      "fight/Return.bmp",
                                      "fight/Stage.bmp",
                                      "fight/Practice.bmp",
                                      "fight/messages/mSTART.bmp",
                                      "fight/messages/mFIGHT.bmp",
                                      "fight/messages/gMESSAGE1.bmp",
                                      "fight/messages/gMESSAGE2.bmp",
                                      "fight/messages/gMESSAGE3.bmp",
                                      "fight/messages/gMESSAGE4.bmp",
                                      "fight/messages/gMESSAGE5.bmp",
                                      "fight/gray.bmp",
                                      "fight/gages_v.bmp",
                                      "fight/gages_s.bmp",
                                      "fight/KOFS1.bmp",
                                      "fight/KOFS2.bmp",
                                      "fight/KOFS3.bmp",
                                      "fight/KOFS4.bmp",
                                      "select/NameBar.bmp",
                                      "select/ShadowBar.bmp",
                                      "select/Return.bmp",
                                      "select/gray.bmp",
                                      "start/Zuvo_Title.bmp",
                                      "start/StartBar.bmp",
                                      "start/ShadowBar.bmp",
                                      "start/End.bmp",
                                      "start/gray.bmp",
                                      "key/setumei.bmp",
                                      "key/button_array.bmp",
                                      "key/cursor.bmp",
                                      "key/ButtonCtrl.bmp",
                                      "key/decide.bmp",
                                      "key/Joypad.bmp",
                                      "key/Return.bmp",
                                      "key/gray.bmp",
                                      "key/m1PCOM.bmp",
                                      "key/m2PCOM.bmp",
                                      "gray.bmp",
                                      "over/over1.bmp",
                                      "over/over2.bmp"};
    const char* folders[11] = {"p_mamu",  "p_horn",   "p_hyou",   "p_venom", "p_tori",  "p_doku",
                               "p_carni", "p_august", "p_toguro", "p_syamo", "p_karasu"};
    const char letters[11] = {'m', 'h', 'y', 'v', 't', 'd', 'f', 'o', 'g', 'k', 'q'};
    const char* suffixes[7] = {"A", "S", "AT1", "AT2", "AT3", "AT4", "AT5"};
    for (int32_t c = 0; c < 11; ++c) {
        for (const char* s : suffixes) {
            paths.push_back(std::string("fight/") + folders[c] + "/" + letters[c] + s + ".bmp");
        }
    }
    return paths;
}

// Removes every trace of the last test: the media layer's objects are
// released the way the game's shutdown does, the device record goes back to
// its program-start values, and the headless backend starts afresh.
inline void ResetMediaAndBackend() {
    platform::faults::ClearFailures();
    zuvo::gDevices.Release();
    zuvo::gDevices.Reset();
    platform::headless::ResetBackend();
}

// A test run inside a fresh temporary folder, with the media layer and the
// headless backend reset before and after it.
class MediaTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMediaAndBackend(); }
    void TearDown() override { ResetMediaAndBackend(); }

    zuvo::testing::ScopedTempDir dir_;
};

// Writes every image file (each a small solid picture; the sizes the drawing
// expects are not needed to load them).
inline void WriteAllImages(platform::ColorRef colour = 0x00FF00) {
    for (const std::string& p : AllImagePaths()) WriteBmp("zuvo_gazou/" + p, 4, 4, colour);
}

inline std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& m : platform::headless::ShownMessages()) texts.push_back(m.text);
    return texts;
}

}  // namespace media_test
