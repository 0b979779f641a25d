#pragma once
// A small PNG writer (RGB, stored deflate blocks) so that contact sheets of
// the generated art can be looked at with any viewer.
#include <string>

#include "tools/assets/canvas.h"

namespace assets {

bool WritePng(const std::string& path, const Canvas& canvas);

}  // namespace assets
