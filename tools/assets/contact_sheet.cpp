/*
 * Loads generated bitmaps from the run folder, arranges them in rows on one canvas per group and
 * writes each canvas as a PNG. Every group goes the same way: Add collects the readable pictures
 * as tiles, Layout positions and paints them, and emit saves the result. Groups share only the
 * list of written paths, so a picture or sheet that fails is left out and the rest carry on.
 */
#include "tools/assets/contact_sheet.h"

#include <algorithm>
#include <optional>

#include "fighters/roster_table.h"
#include "media/scene_picture_files.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/colours.h"
#include "tools/assets/fighter_sheets.h"
#include "tools/assets/png_writer.h"

namespace assets {

namespace {

struct Tile {
    Canvas picture;
    int32_t scaleDown;  // 1 or 2
};

// Shrinks by taking the top-left pixel of each scaleDown square. Nothing is averaged, so key
// pixels keep their exact value and the test below still finds them.
void Place(Canvas& out, const Canvas& picture, int32_t x0, int32_t y0, int32_t scaleDown) {
    for (int32_t y = 0; y < picture.Height() / scaleDown; ++y) {
        for (int32_t x = 0; x < picture.Width() / scaleDown; ++x) {
            Rgb p = picture.At(x * scaleDown, y * scaleDown);
            if (p == kKey) p = ((x / 8 + y / 8) % 2) ? 0xDDDDDD : 0xBBBBBB;
            out.Set(x0 + x, y0 + y, p);
        }
    }
}

// Lays the tiles out in rows no wider than maxWidth.
Canvas Layout(const std::vector<Tile>& tiles, int32_t maxWidth) {
    constexpr int32_t kGap = 6;
    int32_t x = kGap, y = kGap, rowHeight = 0, width = 0;
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const Tile& t : tiles) {
        const int32_t w = t.picture.Width() / t.scaleDown;
        const int32_t h = t.picture.Height() / t.scaleDown;
        // The x > kGap test keeps a tile wider than maxWidth on the row it starts, instead of
        // leaving an empty row above it. With 400-pixel tiles and maxWidth 1700, the fourth starts
        // at 1224 and ends at 1630 with its gap; a fifth would need 2036, so it wraps.
        if (x + w + kGap > maxWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += w + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    // The canvas size is known only once every tile has a position, so painting takes a second
    // pass. Both dimensions already include the closing gap.
    Canvas out(std::max(width, 1), y + rowHeight + kGap, 0x333366);
    for (size_t i = 0; i < tiles.size(); ++i)
        Place(out, tiles[i].picture, at[i].first, at[i].second, tiles[i].scaleDown);
    return out;
}

void Add(std::vector<Tile>& tiles, const std::string& path, int32_t scaleDown) {
    std::optional<Canvas> c = ReadBmp(path);
    if (c) tiles.push_back({std::move(*c), scaleDown});
}

}  // namespace

std::vector<std::string> WriteContactSheets(const std::string& runDir, const std::string& outDir) {
    const std::string root = runDir + "/zuvo_gazou/";
    std::vector<std::string> written;
    auto emit = [&](const std::string& name, const std::vector<Tile>& tiles, int32_t maxWidth) {
        // A group with no readable picture produces no file and no entry in the returned list.
        if (tiles.empty()) return;
        const std::string path = outDir + "/" + name;
        if (WritePng(path, Layout(tiles, maxWidth))) written.push_back(path);
    };
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        std::vector<Tile> tiles;
        std::vector<std::string> files = CharacterSheetFiles(id);
        files.erase(std::unique(files.begin(), files.end()), files.end());
        for (const std::string& f : files) Add(tiles, root + "fight/" + f, 2);
        emit(std::string("character_") + zuvo::FindRosterEntry(id)->folder + ".png", tiles, 1700);
    }
    {
        std::vector<Tile> tiles;
        for (const char* f : {"DOWN.bmp", "DAMAGER.bmp", "DAMAGEL.bmp"}) Add(tiles, root + "fight/" + f, 2);
        emit("shared_sheets.png", tiles, 1300);
    }
    {
        std::vector<Tile> tiles;
        for (const char* f : zuvo::scene_files::kCutIns) Add(tiles, root + f, 2);
        emit("cut_ins.png", tiles, 1300);
    }
    {
        std::vector<Tile> tiles;
        for (const char* f : zuvo::scene_files::kAll) Add(tiles, root + f, 1);
        emit("screens.png", tiles, 1500);
    }
    return written;
}

}  // namespace assets
