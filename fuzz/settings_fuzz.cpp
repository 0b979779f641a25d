// The settings reader on arbitrary file contents.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zuvo::fuzz::EnterScratchFolder();
    // The reads below open the file by name, so each input must replace the last one first; their
    // results are not checked.
    zuvo::fuzz::WriteFile("key_sikii.ini", data, size);
    platform::ReadSettingInt("section1", "key_p1", 1800, "key_sikii.ini");
    platform::ReadSettingInt("section2", "game_speed", 3, "key_sikii.ini");
    return 0;
}
