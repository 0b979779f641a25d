#pragma once
// A copy of the frame the screen shows. Converting and presenting a frame is
// most of the game's processor, and the still screens flip the same frame 25
// times a second: a flip hands the backend only a frame that differs from
// this one, or any frame once the screen has lost its picture. The palette is
// fixed, so the palette indices alone decide.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/display.h"

namespace platform {

struct ShownFrame {
    bool valid = false;  // false: the next frame counts as changed, whatever it holds
    std::array<uint8_t, static_cast<size_t>(kScreenWidth) * kScreenHeight> pixels{};

    // Whether a screen-sized frame differs from the one kept (or none is
    // kept); the rows from the first that differs on are kept in its place,
    // so a frame costs one compare and at most one copy. A frame of another
    // size always differs and is not kept.
    bool TakeIfChanged(const uint8_t* frame, int32_t pitch, int32_t width, int32_t height) {
        if (width != kScreenWidth || height != kScreenHeight || pitch < width) {
            valid = false;
            return true;
        }
        const auto row = [&](int32_t y) { return frame + static_cast<size_t>(y) * static_cast<size_t>(pitch); };
        const auto kept = [&](int32_t y) { return pixels.data() + static_cast<size_t>(y) * kScreenWidth; };
        int32_t first = 0;  // the first row that differs
        if (valid) {
            while (first < height && std::memcmp(row(first), kept(first), kScreenWidth) == 0) ++first;
            if (first == height) return false;
        }
        if (pitch == kScreenWidth) {
            // One copy of the rest: about half the time of a copy a row.
            std::memcpy(kept(first), row(first), static_cast<size_t>(height - first) * kScreenWidth);
        } else {
            for (int32_t y = first; y < height; ++y) std::memcpy(kept(y), row(y), kScreenWidth);
        }
        valid = true;
        return true;
    }
};

}  // namespace platform
