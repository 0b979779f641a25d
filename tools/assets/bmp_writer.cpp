/*
 * Turns a canvas into the bytes of an 8-bit BMP and turns 8-bit or 24-bit BMP bytes back into a
 * canvas. Encoding first gathers the colours, then writes headers, colour table and pixel rows in
 * file order into one byte vector. Decoding checks the headers before it creates the canvas. The
 * two path-based functions add only file access around this, and failures come back as an empty
 * optional or false.
 */
#include "tools/assets/bmp_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace assets {

namespace {

// Little-endian, as BMP requires: 0x1234 is written as 34 12. Bits above the low 16 are dropped,
// which Put32 relies on for its upper half.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

uint32_t Get16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8;
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) { return Get16(in, at) | Get16(in, at + 2) << 16; }

}  // namespace

std::optional<std::vector<uint8_t>> EncodeBmp8(const Canvas& canvas) {
    // The colour table is the sorted set of colours used, so the same
    // picture always gives the same bytes.
    std::unordered_map<Rgb, uint8_t> index;
    std::vector<Rgb> table;
    for (Rgb c : canvas.Pixels()) {
        // Skips the hash lookup for runs of the colour added last; other repeats are caught by
        // emplace.
        if (!table.empty() && table.back() == c) continue;
        if (index.emplace(c, 0).second) {
            // Stops at the 257th distinct colour, so the positions assigned after sorting stay
            // within 0 to 255 and fit a uint8_t.
            if (index.size() > 256) return std::nullopt;
            table.push_back(c);
        }
    }
    std::sort(table.begin(), table.end());
    // The zeros stored while collecting were placeholders; the real positions are known only once
    // the table is sorted.
    for (size_t i = 0; i < table.size(); ++i) index[table[i]] = static_cast<uint8_t>(i);

    const uint32_t w = static_cast<uint32_t>(canvas.Width());
    const uint32_t h = static_cast<uint32_t>(canvas.Height());
    // Rows are padded to a multiple of 4 bytes: width 5 gives (5 + 3) & ~3 = 8.
    const uint32_t stride = (w + 3) & ~3u;
    // A full table of 256 entries is written however few colours are used, so the pixels start at
    // byte 1078 every time.
    const uint32_t offset = 14 + 40 + 256 * 4;
    const uint32_t imageSize = stride * h;

    std::vector<uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // uncompressed
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (size_t i = 0; i < 256; ++i) {
        const Rgb c = i < table.size() ? table[i] : 0;
        // Rgb holds red in bits 16 to 23, while the file wants blue, green, red and a zero byte.
        out.push_back(static_cast<uint8_t>(c));
        out.push_back(static_cast<uint8_t>(c >> 8));
        out.push_back(static_cast<uint8_t>(c >> 16));
        out.push_back(0);
    }
    // Remembers the last colour's index so that flat areas need no lookup. It starts from a real
    // pixel because the loop looks up an index only when the colour changes.
    Rgb last = canvas.Pixels().empty() ? 0 : canvas.Pixels()[0];
    uint8_t lastIndex = index[last];
    for (int32_t y = canvas.Height() - 1; y >= 0; --y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const Rgb c = canvas.At(x, y);
            if (c != last) {
                last = c;
                lastIndex = index[c];
            }
            out.push_back(lastIndex);
        }
        for (uint32_t pad = w; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

// Encodes before opening the file, so a picture with too many colours leaves an existing file
// untouched.
bool WriteBmp8(const std::string& path, const Canvas& canvas) {
    const std::optional<std::vector<uint8_t>> bytes = EncodeBmp8(canvas);
    if (!bytes) {
        std::fprintf(stderr, "make-assets: %s holds more than 256 colours\n", path.c_str());
        return false;
    }
    std::error_code ec;
    // The error code is not examined here: if the folder is missing, the stream fails to open and
    // the check after the write reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!file) {
        std::fprintf(stderr, "make-assets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::optional<Canvas> DecodeBmp(const std::vector<uint8_t>& in) {
    if (in.size() < 54 || in[0] != 'B' || in[1] != 'M') return std::nullopt;
    const uint32_t offset = Get32(in, 10);
    const uint32_t headerSize = Get32(in, 14);
    const int32_t w = static_cast<int32_t>(Get32(in, 18));
    // A negative height marks rows stored top to bottom. The sign is kept in bottomUp before h is
    // made positive.
    int32_t h = static_cast<int32_t>(Get32(in, 22));
    const uint32_t bits = Get16(in, 28);
    const uint32_t compression = Get32(in, 30);
    if (headerSize < 40 || compression != 0 || w <= 0 || h == 0 || (bits != 8 && bits != 24)) return std::nullopt;
    const bool bottomUp = h > 0;
    h = h > 0 ? h : -h;
    const uint32_t stride = (static_cast<uint32_t>(w) * (bits / 8) + 3) & ~3u;
    if (offset + static_cast<uint64_t>(stride) * h > in.size()) return std::nullopt;
    uint32_t colours = bits == 8 ? Get32(in, 46) : 0;
    // In an 8-bit header, a colour count of 0 means the full 256.
    if (bits == 8 && colours == 0) colours = 256;
    // The table follows the header at its declared size, so headers longer than 40 bytes are read
    // too.
    const size_t tableAt = 14 + headerSize;
    if (tableAt + colours * 4 > offset) return std::nullopt;

    Canvas canvas(w, h, 0);
    for (int32_t row = 0; row < h; ++row) {
        const size_t at = offset + static_cast<size_t>(row) * stride;
        const int32_t y = bottomUp ? h - 1 - row : row;
        for (int32_t x = 0; x < w; ++x) {
            Rgb c;
            if (bits == 24) {
                const size_t p = at + static_cast<size_t>(x) * 3;
                c = static_cast<Rgb>(in[p]) | static_cast<Rgb>(in[p + 1]) << 8 | static_cast<Rgb>(in[p + 2]) << 16;
            } else {
                const uint32_t index = in[at + x];
                // A pixel pointing past the declared table rejects the whole picture.
                if (index >= colours) return std::nullopt;
                const size_t p = tableAt + index * 4;
                c = static_cast<Rgb>(in[p]) | static_cast<Rgb>(in[p + 1]) << 8 | static_cast<Rgb>(in[p + 2]) << 16;
            }
            canvas.Set(x, y, c);
        }
    }
    return canvas;
}

std::optional<Canvas> ReadBmp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodeBmp(bytes);
}

}  // namespace assets
