// The generated run folder checked the way the game reads it: every file at
// its exact path and at least the size of every rectangle drawn from it,
// the magenta key only where a picture is transparent, the fighters' cells
// showing what their phases do, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "tests/support/temp_dir.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/generator.h"
#include "tools/assets/sheet_plan.h"

namespace {

namespace fs = std::filesystem;
using assets::Canvas;
using assets::Rgb;

// Compares the picture set in the run folder with two sources: tables of sizes and positions
// written here, and the phase data of each character after its set-up. The tests get their
// canvases from one cache keyed by path, and fighters from one shared object that is refilled for
// each character. Suite set-up has to come first, because it records the folders and then moves
// the process into a temporary one. From there the checks go from file names and sizes, through
// loading and the transparent colour, to what is drawn in the cells, and end with a fresh
// generation compared byte for byte.
constexpr Rgb kMagenta = 0xFF00FF;

// One row of the size table. Sizes are lower bounds, so a larger picture passes; the stage alone
// is also held to an exact size further down.
struct Required {
    const char* path;  // under zuvo_gazou/
    int32_t width;     // the smallest size that holds every rectangle read
    int32_t height;
    // When set, no pixel may map to the palette entry used as the key, not even one whose colour
    // is merely close to magenta.
    bool opaque;
};

// Every picture of the scene sets and the shared sheets.
const Required kScenePictures[] = {
    {"start/Zuvo_Title.bmp", 799, 599, true},
    {"start/StartBar.bmp", 199, 150, false},
    {"start/ShadowBar.bmp", 199, 29, false},
    {"start/End.bmp", 269, 29, false},
    {"start/gray.bmp", 269, 29, false},
    {"select/NameBar.bmp", 199, 360, false},
    {"select/ShadowBar.bmp", 199, 29, false},
    {"select/Return.bmp", 269, 29, false},
    {"select/gray.bmp", 269, 29, false},
    {"fight/DOWN.bmp", 799, 599, false},
    {"fight/DAMAGER.bmp", 799, 599, false},
    {"fight/DAMAGEL.bmp", 799, 599, false},
    {"fight/Return.bmp", 269, 29, false},
    {"fight/Practice.bmp", 269, 29, false},
    {"fight/gray.bmp", 269, 29, false},
    {"fight/Stage.bmp", 1400, 400, true},
    {"fight/gages_v.bmp", 599, 89, false},
    {"fight/gages_s.bmp", 299, 99, false},
    {"fight/KOFS1.bmp", 599, 599, false},
    {"fight/KOFS2.bmp", 599, 599, false},
    {"fight/KOFS3.bmp", 599, 599, false},
    {"fight/KOFS4.bmp", 599, 599, false},
    {"fight/messages/mSTART.bmp", 399, 179, false},
    {"fight/messages/mFIGHT.bmp", 299, 479, false},
    {"fight/messages/gMESSAGE1.bmp", 359, 319, false},
    {"fight/messages/gMESSAGE2.bmp", 1, 1, false},
    {"fight/messages/gMESSAGE3.bmp", 1, 1, false},
    {"fight/messages/gMESSAGE4.bmp", 359, 319, false},
    {"fight/messages/gMESSAGE5.bmp", 359, 319, false},
    {"key/setumei.bmp", 1, 1, false},
    {"key/button_array.bmp", 269, 239, false},
    {"key/cursor.bmp", 119, 59, false},
    {"key/ButtonCtrl.bmp", 119, 89, false},
    {"key/decide.bmp", 269, 29, false},
    {"key/Joypad.bmp", 269, 29, false},
    {"key/Return.bmp", 269, 29, false},
    {"key/gray.bmp", 1, 1, false},
    {"key/m1PCOM.bmp", 359, 39, false},
    {"key/m2PCOM.bmp", 359, 39, false},
    {"gray.bmp", 269, 29, false},
    {"over/over1.bmp", 199, 39, false},
    {"over/over2.bmp", 199, 39, false},
};

// The seven sheet files a character's loader reads, sheet 3 first.
std::vector<std::string> SheetFiles(int32_t id) {
    // The entry is dereferenced at once, so id must be one that is on the roster.
    const zuvo::RosterEntry& r = *zuvo::FindRosterEntry(id);
    const std::string base = std::string("fight/") + r.folder + "/" + r.fileLetter;
    // The position in this list is the sheet number less 3: stance A's sheet 3 is at 0, stance S's
    // sheet 4 at 1, and sheet 9 at 6. Callers index by that rule, so the order must not change.
    std::vector<std::string> files = {base + "A.bmp",   base + "S.bmp",   base + "AT1.bmp", base + "AT2.bmp",
                                      base + "AT3.bmp", base + "AT4.bmp", base + "AT5.bmp"};
    if (id == 1) files[6] = base + "AT4.bmp";  // sheet 9 re-reads sheet 8's file
    if (id == 7) files[6] = base + "AT1.bmp";  // and here sheet 5's
    return files;
}

// True if the cell has a pixel that is not magenta, in the whole cell or, when column is 0 to 198,
// in that column alone. Cells sit on a 200-pixel grid, four to a row, and the last row and column
// of each are not read. Cell 11 starts at (600, 400) and is read up to (798, 598), which is why a
// sheet needs at least 799 by 599 pixels. A column of 199 or more matches nothing and gives false.
bool CellHasInk(const Canvas& c, int32_t cell, int32_t column = -1) {
    const int32_t left = 200 * (cell % 4);
    const int32_t top = 200 * (cell / 4);
    for (int32_t y = top; y < top + 199; ++y) {
        for (int32_t x = left; x < left + 199; ++x) {
            if (column >= 0 && x != left + column) continue;
            if (c.At(x, y) != kMagenta) return true;
        }
    }
    return false;
}

// Sizes the string from the file first and then fills it in one read. fs::file_size throws for a
// missing file, so callers check that it exists beforehand.
std::string Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string bytes(static_cast<size_t>(fs::file_size(p)), '\0');
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Holds one character at a time. SetUp(id) returns a reference to this object, so a reference kept
// from an earlier call shows the newest character.
zuvo::Fighter gFighter;

// The tests look at the run folder the build filled (the files the game
// will read); one of them generates the set afresh and compares.
class AssetSetTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() {
        // Beside the test program, wherever it is started from.
        std::error_code ec;
        // The link names the running program by its absolute path, so this folder stays valid
        // after the current folder changes below.
        origin_ = fs::read_symlink("/proc/self/exe", ec).parent_path().string();
        // This has to be an absolute path: the current folder changes just below, and the picture
        // paths are built from it later.
        run_ = ZUVO_RUN_DIR;
        // Set-ups write button-map files into the current folder.
        temp_ = new zuvo::testing::ScopedTempDir;
    }
    static void TearDownTestSuite() {
        // Goes back to the earlier current folder and removes the temporary one, along with the
        // button maps and the regenerated set written there.
        delete temp_;
        temp_ = nullptr;
    }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a folder that was not
        // built gives this one message per test instead of a failure for each picture.
        ASSERT_TRUE(fs::exists(run_ + "/zuvo_gazou")) << run_ << " is missing: build the game-assets target";
    }

    // Takes a path below zuvo_gazou/ and hands back a copy of the cached canvas. A picture that
    // cannot be read is cached as a 1 by 1 canvas of colour 0, so it is reported once and later
    // fails the size checks instead of being read from disk again.
    static Canvas Picture(const std::string& path) {
        auto it = cache_.find(path);
        if (it == cache_.end()) {
            std::optional<Canvas> c = assets::ReadBmp(run_ + "/zuvo_gazou/" + path);
            it = cache_.emplace(path, c ? *c : Canvas(1, 1, 0)).first;
            if (!c) ADD_FAILURE() << path << " is missing or not an uncompressed BMP";
        }
        return it->second;
    }

    // Sets a character up into the shared fighter (in the temp folder, where
    // its button-map file may land).
    static const zuvo::Fighter& SetUp(int32_t id) {
        // Starts from a blank fighter so that nothing of the previous character's tables is left
        // behind.
        gFighter = zuvo::Fighter{};
        zuvo::SetupCharacter(id, gFighter, 1, 0);
        return gFighter;
    }

    // googletest builds a new fixture object for every test, so whatever must outlast one test is
    // static.
    static std::string origin_;
    static zuvo::testing::ScopedTempDir* temp_;
    static std::string run_;
    static std::map<std::string, Canvas> cache_;
};

std::string AssetSetTest::origin_;
zuvo::testing::ScopedTempDir* AssetSetTest::temp_ = nullptr;
std::string AssetSetTest::run_;
std::map<std::string, Canvas> AssetSetTest::cache_;

TEST_F(AssetSetTest, WritesExactlyTheFilesTheGameReads) {
    std::set<std::string> expected = {"MUSIC3.mid", "MUSIC4.mid", "MUSIC1.mid", "MUSIC5.mid"};
    for (const Required& r : kScenePictures) expected.insert(std::string("zuvo_gazou/") + r.path);
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        // Characters 1 and 7 each name one file twice, and the set keeps it once: 11 characters
        // with 7 names each make 77, less 2 is 75 sheets.
        for (const std::string& f : SheetFiles(id)) expected.insert("zuvo_gazou/" + f);
    }
    // The pictures and the tunes; a game run in the folder adds its own files.
    std::set<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(run_)) {
        const std::string name = fs::relative(e.path(), run_).string();
        // With a start position of 0, rfind matches only a name that begins with the prefix. A
        // stray file under zuvo_gazou/ or a stray .mid anywhere in the folder is therefore
        // collected and fails the comparison.
        if (e.is_regular_file() && (name.rfind("zuvo_gazou/", 0) == 0 || e.path().extension() == ".mid")) {
            found.insert(name);
        }
    }
    // Checks the tables themselves: a row repeated or dropped by mistake changes this number even
    // if the folder happens to agree.
    EXPECT_EQ(expected.size(), 121u);  // 42 scene and shared pictures, 75 sheets, 4 tunes
    EXPECT_EQ(found, expected);
}

TEST_F(AssetSetTest, EveryPictureHoldsTheRectanglesDrawnFromIt) {
    for (const Required& r : kScenePictures) {
        const Canvas c = Picture(r.path);
        EXPECT_GE(c.Width(), r.width) << r.path;
        EXPECT_GE(c.Height(), r.height) << r.path;
    }
    // The stage must stay narrower than 1405 columns: a shaking camera at the
    // ends then loses the stage for a frame instead of reading past it.
    EXPECT_EQ(Picture("fight/Stage.bmp").Width(), 1400);
    EXPECT_EQ(Picture("fight/Stage.bmp").Height(), 400);
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        for (const std::string& f : SheetFiles(id)) {
            EXPECT_GE(Picture(f).Width(), 799) << f;
            EXPECT_GE(Picture(f).Height(), 599) << f;
        }
    }
}

TEST_F(AssetSetTest, TheGameLoadsEveryPictureAndKeysOutExactlyItsMagenta) {
    // Loaded the way the game loads them: decoded and mapped to the display's
    // palette, where the key is the entry magenta maps to.
    const uint8_t key = platform::NearestPaletteIndex(platform::MakeRgb(255, 0, 255));
    std::vector<std::string> all;
    for (const Required& r : kScenePictures) all.push_back(r.path);
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        for (const std::string& f : SheetFiles(id)) all.push_back(f);
    }
    for (const std::string& path : all) {
        // Only rows of the scene table can be opaque, so the fighters' sheets are always compared
        // as pictures with transparent parts.
        const bool opaque = std::any_of(std::begin(kScenePictures), std::end(kScenePictures),
                                        [&](const Required& r) { return r.opaque && path == r.path; });
        const Canvas c = Picture(path);
        platform::Bitmap* bitmap = platform::LoadBitmapFile((run_ + "/zuvo_gazou/" + path).c_str());
        ASSERT_NE(bitmap, nullptr) << path;
        EXPECT_EQ(platform::BitmapWidth(bitmap), c.Width()) << path;
        EXPECT_EQ(platform::BitmapHeight(bitmap), c.Height()) << path;
        int32_t wrong = 0;
        for (int32_t y = 0; y < c.Height(); ++y) {
            for (int32_t x = 0; x < c.Width(); ++x) {
                const bool keyed = platform::BitmapPixel(bitmap, x, y) == key;
                const bool transparent = !opaque && c.At(x, y) == kMagenta;
                // Works in both directions: magenta that is not keyed would show on screen, and
                // another colour mapped to the key's entry would leave a hole. Each mismatch is
                // counted, but only the first in a picture is described, which keeps a wholly
                // wrong picture from flooding the output.
                if (keyed != transparent && wrong++ == 0) {
                    ADD_FAILURE() << path << " (" << x << ", " << y << ") colour " << std::hex << c.At(x, y)
                                  << (keyed ? " is keyed out" : " is not keyed out");
                }
            }
        }
        EXPECT_EQ(wrong, 0) << path;
        platform::DeleteBitmap(bitmap);
    }
}

TEST_F(AssetSetTest, EveryCellAPhaseDrawsShowsAFigureAndHitsShowTheirReach) {
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        const zuvo::Fighter& f = SetUp(id);
        const std::vector<std::string> files = SheetFiles(id);
        bool reachable[zuvo::kPhaseCount];
        assets::ReachablePhases(f, reachable);
        for (zuvo::PhaseRef ref = 0; ref < zuvo::kPhaseCount; ++ref) {
            // Phases that cannot be reached are never drawn, so their sheet and cell numbers are
            // not held to anything.
            if (!reachable[ref]) continue;
            const zuvo::Phase& p = f.At(ref);
            // Fatal because the lines below depend on it: sheets 3 to 9 index the seven files as 0
            // to 6, and a sheet of 10 would read past the list.
            ASSERT_TRUE(p.sheet >= 0 && p.sheet <= 9 && p.cell >= 0 && p.cell <= 11);
            const std::string file = p.sheet == 0   ? "fight/DOWN.bmp"
                                     : p.sheet == 1 ? "fight/DAMAGER.bmp"
                                     : p.sheet == 2 ? "fight/DAMAGEL.bmp"
                                                    : files[static_cast<size_t>(p.sheet - 3)];
            const Canvas c = Picture(file);
            const std::string where = file + " cell " + std::to_string(p.cell) + " of phase " + std::to_string(ref) +
                                      " of character " + std::to_string(id);
            EXPECT_TRUE(CellHasInk(c, p.cell)) << where;
            // Reach is measured from column 100, the middle of the cell. A reach of 70 to 90 is
            // looked for at column 170 and at 189, the last one inside it. A far reach of 100
            // gives 199, which lies outside the columns read, so it is capped at 198. Phases
            // without a newly set arm or with an empty span are skipped.
            if (p.arm == zuvo::kArmSet && p.reachFar > p.reachNear) {
                // The striking limb spans the reach the hit test uses.
                EXPECT_TRUE(CellHasInk(c, p.cell, std::min(100 + p.reachFar - 1, 198))) << where << " far reach";
                EXPECT_TRUE(CellHasInk(c, p.cell, 100 + p.reachNear)) << where << " near reach";
            }
        }
    }
}

TEST_F(AssetSetTest, FightersStandInTheirBodySpanOnTheFloorAndLookTheirOwn) {
    std::set<std::vector<Rgb>> stands;
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        const zuvo::RosterEntry& r = *zuvo::FindRosterEntry(id);
        // Feet on screen row 375 whatever the ground line: the stage floor.
        const int32_t feetRow = 100 + 375 - r.groundY;
        std::vector<Rgb> standCells[2];
        for (int32_t stance = 0; stance < 2; ++stance) {
            const Canvas c = Picture(SheetFiles(id)[static_cast<size_t>(stance)]);
            // The limits start inverted so that the first drawn pixel replaces them. An empty cell
            // keeps 199, -1 and -1, which pass both side checks below; it is the feet row check
            // that catches it.
            int32_t left = 199, right = -1, bottom = -1;
            for (int32_t y = 0; y < 199; ++y) {
                for (int32_t x = 0; x < 199; ++x) {
                    standCells[stance].push_back(c.At(x, y));
                    if (c.At(x, y) == kMagenta) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
            EXPECT_GE(left, 60) << r.folder << " stance " << stance;
            EXPECT_LE(right, 140) << r.folder << " stance " << stance;
            // Row 100 of a cell lies on the ground line, so a ground line of 280 puts the feet at
            // row 195. Two rows either way are allowed.
            EXPECT_NEAR(bottom, feetRow, 2) << r.folder << " stance " << stance;
        }
        EXPECT_NE(standCells[0], standCells[1]) << r.folder << ": both stances look alike";
        // Characters are told apart by their stance A stand alone; a set drops equal pictures, so
        // its size falls short of the roster if two match.
        stands.insert(standCells[0]);
    }
    EXPECT_EQ(stands.size(), static_cast<size_t>(zuvo::kCharacterCount)) << "two characters look alike";
}

TEST_F(AssetSetTest, TextStripsCoverEveryRowTheScreensRead) {
    // One name per character; CharacterId 11 reads the twelfth row.
    const Canvas names = Picture("select/NameBar.bmp");
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        // Ids 1 to 10 use the rows starting at 0, 30 and so on to 270. Id 11 starts at 330, so the
        // row at 300 is passed over.
        const int32_t top = id <= 10 ? 30 * (id - 1) : 330;
        bool ink = false;
        for (int32_t y = top; y < top + 29 && !ink; ++y) {
            for (int32_t x = 0; x < 150 && !ink; ++x) ink = names.At(x, y) != kMagenta;
        }
        EXPECT_TRUE(ink) << "no name bar for character " << id;
    }
    // pitch is the distance between the tops of two rows, not their height: 29 lines are read from
    // each row even where the pitch is 60. With a single row the pitch plays no part and is 0.
    struct Strip {
        const char* path;
        int32_t left, width, pitch, rows;
    };
    for (const Strip& s :
         {Strip{"start/StartBar.bmp", 0, 199, 30, 5}, Strip{"key/button_array.bmp", 0, 269, 30, 8},
          Strip{"key/ButtonCtrl.bmp", 0, 119, 30, 3}, Strip{"fight/messages/mSTART.bmp", 0, 399, 60, 3},
          Strip{"key/cursor.bmp", 0, 59, 0, 1}, Strip{"key/cursor.bmp", 60, 59, 0, 1}}) {
        const Canvas c = Picture(s.path);
        std::set<std::vector<Rgb>> distinct;
        for (int32_t row = 0; row < s.rows; ++row) {
            std::vector<Rgb> pixels;
            for (int32_t y = row * s.pitch; y < row * s.pitch + 29; ++y) {
                for (int32_t x = s.left; x < s.left + s.width; ++x) pixels.push_back(c.At(x, y));
            }
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](Rgb p) { return p != kMagenta; }))
                << s.path << " row " << row;
            distinct.insert(pixels);
        }
        // Rows are compared only within one strip. The two halves of the cursor picture are
        // separate strips, so they are not compared with each other.
        EXPECT_EQ(distinct.size(), static_cast<size_t>(s.rows)) << s.path << ": two entries look alike";
    }
}

TEST_F(AssetSetTest, GaugeFramesLeaveTheirLinesVisible) {
    // The gauge lines are drawn 7 pixels wide before the frames; each frame
    // must be open (magenta) along its line.
    struct Line {
        const char* path;
        int32_t x0, y0, x1, y1;
    };
    // The second line of each picture mirrors the first about its middle: 600 - 28 is 572, and 300
    // - 25 is 275.
    for (const Line& l : {Line{"fight/gages_v.bmp", 28, 62, 273, 21}, Line{"fight/gages_v.bmp", 572, 62, 327, 21},
                          Line{"fight/gages_s.bmp", 25, 25, 121, 85}, Line{"fight/gages_s.bmp", 275, 25, 179, 85}}) {
        const Canvas c = Picture(l.path);
        int32_t covered = 0;
        for (int32_t i = 0; i <= 100; ++i) {
            for (int32_t d = -3; d <= 3; ++d) {
                // Samples 101 points from one end to the other, each with three rows above and
                // below. Halfway along the first line, i = 50 gives x = 28 + 122 = 150 and y = 62
                // - 20 = 42, so rows 39 to 45 must be open there.
                const int32_t x = l.x0 + (l.x1 - l.x0) * i / 100;
                const int32_t y = l.y0 + (l.y1 - l.y0) * i / 100 + d;
                if (c.At(x, y) != kMagenta) ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << l.path << " covers its gauge line from (" << l.x0 << ", " << l.y0 << ")";
    }
}

TEST_F(AssetSetTest, SixteenDistinctCutInsKeepTheirSubjectAboveTheNameBars) {
    std::set<std::vector<Rgb>> pictures;
    for (int32_t v = 0; v < 16; ++v) {
        // Four cut-ins share a file, two by two in squares of 300 pixels. Number 6 is in
        // KOFS2.bmp, and 6 % 4 = 2 puts it at left 0, top 300.
        const Canvas c = Picture("fight/KOFS" + std::to_string(v / 4 + 1) + ".bmp");
        const int32_t left = 300 * (v % 4 % 2);
        const int32_t top = 300 * (v % 4 / 2);
        std::vector<Rgb> subject;
        for (int32_t y = top; y < top + 249; ++y) {
            for (int32_t x = left; x < left + 299; ++x) subject.push_back(c.At(x, y));
        }
        pictures.insert(subject);
        // Rows 249-298 lie under the name bars: plain background only.
        std::set<Rgb> under;
        for (int32_t y = top + 249; y < top + 299; ++y) {
            for (int32_t x = left; x < left + 299; ++x) under.insert(c.At(x, y));
        }
        // One colour in the whole band is enough; which colour it is does not matter.
        EXPECT_EQ(under.size(), 1u) << "cut-in " << v;
    }
    // Only the rows above the band were collected, so two cut-ins that differ merely in their
    // background band would count as one.
    EXPECT_EQ(pictures.size(), 16u);
}

TEST_F(AssetSetTest, TheSameBytesOnEveryRun) {
    // Lies in the suite's temporary folder, so the second set disappears with it at tear-down.
    const std::string again = temp_->path() + "/again";
    ASSERT_TRUE(assets::GenerateAll(again));
    size_t compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        const fs::path built = run_ / fs::relative(e.path(), again);
        // The existence test must stay on the left, since Bytes throws when the file is missing.
        EXPECT_TRUE(fs::exists(built) && Bytes(e.path()) == Bytes(built)) << built;
        ++compared;
    }
    // Without this count the loop would also pass if the generator wrote nothing or only part of
    // the set.
    EXPECT_EQ(compared, 121u);
}

// Not a check: lays the set out as PNG contact sheets beside the test
// binary (contact_sheets/) for a person to look over.
TEST_F(AssetSetTest, WritesContactSheets) {
    // Written beside the program and not in the current folder, which is the temporary one and is
    // deleted when the suite ends.
    const std::vector<std::string> written = assets::WriteContactSheets(run_, origin_ + "/contact_sheets");
    EXPECT_EQ(written.size(), static_cast<size_t>(zuvo::kCharacterCount) + 3);
}

}  // namespace
