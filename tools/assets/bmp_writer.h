#pragma once
// Uncompressed bottom-up BMP files: 8 bits per pixel with the picture's own
// colour table (every generated picture holds at most 256 colours), and a
// reader for the same files so that checks and contact sheets can look at
// what was written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

// The file bytes of a picture, or nothing when it holds over 256 colours.
std::optional<std::vector<uint8_t>> EncodeBmp8(const Canvas& canvas);

// Writes the picture, creating missing folders. False with a message on
// stderr when the picture cannot be encoded or the file not written.
bool WriteBmp8(const std::string& path, const Canvas& canvas);

// Reads an uncompressed 8-bit or 24-bit BMP; nothing for any other file.
std::optional<Canvas> ReadBmp(const std::string& path);
std::optional<Canvas> DecodeBmp(const std::vector<uint8_t>& bytes);

}  // namespace assets
