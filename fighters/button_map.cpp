// The per-player button maps and their 32-byte files in the current directory.
#include <cstring>

#include "fighters/fighter.h"
#include "platform/files.h"

namespace zuvo {
namespace {

constexpr int32_t kDefaultMap[8] = {kActionGuard, kActionLA, kActionRA, 0, 0, 0, kActionLA, kActionRA};
constexpr int32_t kMapBytes = 32;

const char* MapFileName(int32_t playerNumber) { return playerNumber == 1 ? "player1.jba" : "player2.jba"; }

void EncodeMap(const ButtonMap& map, uint8_t bytes[kMapBytes]) {
    for (int32_t i = 0; i < 8; ++i) {
        const uint32_t v = static_cast<uint32_t>(map[i]);
        for (int32_t b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
    }
}

void DecodeMap(const uint8_t bytes[kMapBytes], ButtonMap& map) {
    for (int32_t i = 0; i < 8; ++i) {
        uint32_t v = 0;
        for (int32_t b = 0; b < 4; ++b) v |= static_cast<uint32_t>(bytes[i * 4 + b]) << (8 * b);
        map[i] = static_cast<int32_t>(v);
    }
}

}  // namespace

void Fighter::SetDefaultButtonMap() { std::memcpy(buttonMap, kDefaultMap, sizeof buttonMap); }

void Fighter::LoadButtonMap(int32_t number) {
    const char* name = MapFileName(number);
    platform::File file;
    // A link of that name counts as a file, one that cannot be written.
    if (!platform::NameExists(name)) {
        // A file that cannot be created leaves the map as it was.
        if (!platform::FileCreate(name, &file)) return;
        SetDefaultButtonMap();
        uint8_t bytes[kMapBytes];
        EncodeMap(buttonMap, bytes);
        platform::FileWrite(file, bytes, kMapBytes);
        platform::FileClose(file);
        return;
    }
    if (!platform::FileOpenRead(name, &file)) {
        SetDefaultButtonMap();
        return;
    }
    uint8_t bytes[kMapBytes];
    const int32_t got = platform::FileRead(file, bytes, kMapBytes);
    platform::FileClose(file);
    if (got == kMapBytes) {
        DecodeMap(bytes, buttonMap);
    } else {
        // Short or unreadable: the default for this load, the file untouched.
        SetDefaultButtonMap();
    }
}

void Fighter::SaveButtonMap(int32_t number) {
    // The file keeps what lies past its 32 bytes; a failed save is silent.
    uint8_t bytes[kMapBytes];
    EncodeMap(buttonMap, bytes);
    platform::ReplaceFileStart(MapFileName(number), bytes, kMapBytes);
}

}  // namespace zuvo
