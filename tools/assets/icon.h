#pragma once
// The game's desktop icon: the first fighter's punch against the title's
// evening sky, on a rounded plate with a clear surround.
#include <cstdint>
#include <vector>

namespace assets {

// The icon as size x size pixels, four bytes each (red, green, blue,
// alpha), rows top to bottom. Drawn at 256 pixels and averaged down for the
// smaller sizes, so every size shows the same picture.
std::vector<uint8_t> DrawIcon(int32_t size);

// The sizes the desktop's icon theme gets, smallest first.
const std::vector<int32_t>& IconSizes();

}  // namespace assets
