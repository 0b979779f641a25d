// The surface table's scene image sets, the character sheet loaders and the
// cell rectangles.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "media_test_support.h"
#include "platform/gdi.h"

namespace {

using namespace zuvo;

// Loads the scene image sets and the character sheets from generated bitmaps and checks which
// slots of gDevices.surfaces fill, from which file and with which pixels. The fixture writes 4 x 4
// green pictures and starts the display, so every test begins with the shared sheets, character
// 1's sheets and the fight set already loaded. Tests then rewrite or remove files, call a loader
// and read the slots back by null checks, widths or locked pixels. Slots live in one global
// record, so what an earlier load left behind is part of each check. The cell rectangle test at
// the end needs no display.
class BitmapSets : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The pictures have to be on disk before StartDD, because the start itself loads bitmaps;
        // in an empty folder the slots would stay null.
        media_test::WriteAllImages();
        ASSERT_TRUE(StartDD(nullptr));
    }

    static std::set<int32_t> Loaded() {
        std::set<int32_t> slots;
        // Walks the whole table rather than the slots a set should fill, so a slot left over from
        // an earlier load shows up as an extra entry.
        for (int32_t k = 0; k < kSurfaceSlotCount; ++k) {
            if (gDevices.surfaces[k] != nullptr) slots.insert(k);
        }
        return slots;
    }
    // Both ends are included: Range(3, 16) gives 14 slots, seven sheets for each side.
    static std::set<int32_t> Range(int32_t from, int32_t to) {
        std::set<int32_t> s;
        for (int32_t k = from; k <= to; ++k) s.insert(k);
        return s;
    }
    static std::set<int32_t> Union(std::set<int32_t> a, const std::set<int32_t>& b) {
        a.insert(b.begin(), b.end());
        return a;
    }
};

TEST_F(BitmapSets, EachSetFillsItsSlots) {
    const std::set<int32_t> shared = Range(0, 2);
    const std::set<int32_t> sheets = Range(3, 16);
    struct Case {
        const char* name;
        bool (*load)();
        std::set<int32_t> scene;
        // False for the sets that must empty slots 3 to 16 as well as load their own pictures.
        bool keepsSheets;
    };
    // The cases run on one table without a reset, so each set also has to clear what the one
    // before it left. Select, for example, follows practice and must empty slots 21 to 26, 31 and
    // 32.
    const Case cases[] = {
        {"fight", LoadFightImages, {17, 19, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36}, true},
        {"practice", LoadPracticeImages, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32}, true},
        {"select", LoadSelectImages, {17, 18, 19, 20, 30}, true},
        {"key configuration", LoadKeyConfigImages, {17, 18, 19, 20, 21, 22, 23, 24, 30, 31, 32}, true},
        {"title", LoadTitleImages, {17, 18, 19, 20, 30}, false},
        {"over", LoadOverImages, {21, 22}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are filled again before every set. The title set drops the sheets, so without
        // this the over set would find slots 3 to 16 empty already and its own clearing would go
        // untested.
        LoadCharacterSheets(1, SheetSide::kLeft);
        LoadCharacterSheets(1, SheetSide::kRight);
        EXPECT_TRUE(c.load());
        std::set<int32_t> expected = Union(shared, c.scene);
        if (c.keepsSheets) expected = Union(expected, sheets);
        EXPECT_EQ(Loaded(), expected);
    }
}

// Each picture file gets a width of its own, so a loaded slot's width tells
// which file it came from.
TEST_F(BitmapSets, EachSlotOfEverySetHoldsItsOwnFile) {
    const std::vector<std::string> paths = media_test::AllImagePaths();
    for (size_t k = 0; k < paths.size(); ++k) {
        // The width is 4 plus the file's place in the list, so fight/Return.bmp at index 3 is 7
        // pixels wide. The surfaces made during the start are still 4 wide; one that a loader
        // failed to replace would read as fight/DOWN.bmp, which the table below expects nowhere.
        media_test::WriteBmp("zuvo_gazou/" + paths[k], static_cast<int32_t>(4 + k), 2, 0x00FF00);
    }
    auto fileIn = [&](int32_t slot) -> std::string {
        if (gDevices.surfaces[slot] == nullptr) return "";
        // Undoes the width rule: 7 gives index 3. A width below 4 wraps to a huge index and so
        // ends as "?" instead of reading outside the list.
        const size_t k = static_cast<size_t>(platform::SurfaceWidth(gDevices.surfaces[slot]) - 4);
        return k < paths.size() ? paths[k] : "?";
    };
    struct Set {
        const char* name;
        bool (*load)();
    };
    // The order must match the columns of the table below, since one index picks both the loader
    // and its expected files.
    const Set sets[] = {{"fight", LoadFightImages}, {"select", LoadSelectImages},
                        {"title", LoadTitleImages}, {"key configuration", LoadKeyConfigImages},
                        {"over", LoadOverImages},   {"practice", LoadPracticeImages}};
    // Slots 17 to 36, one column per set in the order above; "" is an empty slot.
    // clang-format off
    const char* const files[20][6] = {
        {"fight/Return.bmp", "start/Zuvo_Title.bmp", "start/Zuvo_Title.bmp", "key/setumei.bmp", "", "fight/Return.bmp"},
        {"", "select/NameBar.bmp", "start/StartBar.bmp", "key/button_array.bmp", "", "fight/Practice.bmp"},
        {"fight/Stage.bmp", "select/ShadowBar.bmp", "start/ShadowBar.bmp", "key/cursor.bmp", "", "fight/Stage.bmp"},
        {"fight/messages/mSTART.bmp", "select/Return.bmp", "start/End.bmp", "key/ButtonCtrl.bmp", "", "fight/Return.bmp"},
        {"fight/messages/mFIGHT.bmp", "", "", "key/decide.bmp", "over/over1.bmp", "fight/messages/mFIGHT.bmp"},
        {"fight/messages/gMESSAGE1.bmp", "", "", "key/Joypad.bmp", "over/over2.bmp", "fight/messages/gMESSAGE1.bmp"},
        {"select/NameBar.bmp", "", "", "key/Return.bmp", "", "fight/messages/gMESSAGE2.bmp"},
        {"fight/messages/gMESSAGE3.bmp", "", "", "key/gray.bmp", "", "fight/messages/gMESSAGE3.bmp"},
        {"fight/messages/gMESSAGE4.bmp", "", "", "", "", "fight/messages/gMESSAGE4.bmp"},
        {"fight/messages/gMESSAGE5.bmp", "", "", "", "", "fight/messages/gMESSAGE5.bmp"},
        {"", "", "", "", "", ""},
        {"", "", "", "", "", ""},
        {"", "", "", "", "", ""},
        {"fight/gray.bmp", "select/gray.bmp", "start/gray.bmp", "gray.bmp", "", "fight/gray.bmp"},
        {"fight/gages_v.bmp", "", "", "key/m1PCOM.bmp", "", "fight/gages_v.bmp"},
        {"fight/gages_s.bmp", "", "", "key/m2PCOM.bmp", "", "fight/gages_s.bmp"},
        {"fight/KOFS1.bmp", "", "", "", "", ""},
        {"fight/KOFS2.bmp", "", "", "", "", ""},
        {"fight/KOFS3.bmp", "", "", "", "", ""},
        {"fight/KOFS4.bmp", "", "", "", "", ""},
    };
    // clang-format on
    for (int32_t set = 0; set < 6; ++set) {
        // The sets load one after another, so an empty string in the table also proves that the
        // previous set's picture was removed: slots 33 to 36 hold KOFS pictures after fight and
        // must be null after select.
        EXPECT_TRUE(sets[set].load());
        for (int32_t slot = 17; slot <= 36; ++slot) {
            // Row 0 is slot 17, so slot 30 reads row 13, the gray pictures.
            EXPECT_EQ(fileIn(slot), files[slot - 17][set]) << sets[set].name << " set, slot " << slot;
        }
    }
}

TEST_F(BitmapSets, PracticeSetGivesEachSlotOfARepeatedFileItsOwnSurface) {
    LoadPracticeImages();
    // Guards the comparison after it: an empty slot 17 beside a loaded slot 20 would also count as
    // different. Both slots come from fight/Return.bmp.
    ASSERT_NE(gDevices.surfaces[17], nullptr);
    EXPECT_NE(gDevices.surfaces[17], gDevices.surfaces[20]);
}

TEST_F(BitmapSets, MissingStageLeavesOnlyItsSlotEmptyAndStillKeys) {
    // The start has already put the old stage picture into its slot, so a null there afterwards
    // shows that the loader empties a slot even when its file cannot be read.
    std::filesystem::remove("zuvo_gazou/fight/Stage.bmp");
    EXPECT_TRUE(LoadFightImages());
    EXPECT_EQ(gDevices.surfaces[FightSlots::kStage], nullptr);
    for (int32_t slot : {17, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36}) {
        EXPECT_NE(gDevices.surfaces[slot], nullptr) << slot;
    }
    // Keyed: a keyed blit of a loaded slot leaves out magenta pixels.
    uint8_t magenta = platform::NearestPaletteIndex(kColorKeyMagenta);
    // The loaded picture is solid green and has no keyed pixel, so the slot is painted with the
    // key's palette index first. If the key was set, the blit copies nothing and the back buffer
    // keeps its 9.
    platform::FillRect(gDevices.surfaces[17], nullptr, magenta);
    platform::FillRect(gDevices.display.backBuffer, nullptr, 9);
    platform::Rect dest{0, 0, 4, 4};
    platform::Blit(gDevices.display.backBuffer, &dest, gDevices.surfaces[17], nullptr, platform::kBlitKeySource);
    platform::SurfaceLock lock;
    ASSERT_TRUE(platform::LockSurface(gDevices.display.backBuffer, &lock));
    EXPECT_EQ(lock.pixels[0], 9);
    platform::UnlockSurface(gDevices.display.backBuffer);
}

TEST_F(BitmapSets, RefusedDeviceContextGivesTheSurfaceUncopied) {
    // Set only after the fixture has started the display, so the refusal meets the image loads and
    // not the start.
    platform::faults::SetFailure(platform::faults::Failure::kDeviceContext, true);
    EXPECT_TRUE(LoadFightImages());
    platform::faults::ClearFailures();
    platform::Surface* s = gDevices.surfaces[17];
    ASSERT_NE(s, nullptr);  // made, but the green picture never reached it
    platform::SurfaceLock lock;
    ASSERT_TRUE(platform::LockSurface(s, &lock));
    EXPECT_EQ(lock.pixels[0], 0);
    // The last pixel of the 4 x 4 picture; together with the first it shows that no part of the
    // green was copied.
    EXPECT_EQ(lock.pixels[3 * lock.pitch + 3], 0);
    platform::UnlockSurface(s);
}

TEST_F(BitmapSets, BuiltInBitmapOfTheNameComesBeforeTheFile) {
    const std::vector<uint8_t> red = media_test::BmpBytes(2, 2, 0x0000FF);
    // The entry's name is the full path with its folder, exactly as the file would be opened. The
    // entry points into the red vector, which therefore has to stay alive until the resources are
    // cleared.
    const platform::ResourceEntry entry{"zuvo_gazou/fight/Return.bmp", "BITMAP", red.data(),
                                        static_cast<uint32_t>(red.size())};
    platform::RegisterResources(&entry, 1);
    LoadFightImages();
    platform::ClearResources();
    platform::SurfaceLock lock;
    ASSERT_TRUE(platform::LockSurface(gDevices.surfaces[17], &lock));
    // The built-in picture is 2 pixels wide and red while the file is 4 wide and green, so size
    // and colour both tell the source.
    EXPECT_EQ(lock.width, 2);
    EXPECT_EQ(lock.pixels[0], platform::NearestPaletteIndex(0x0000FF));
    platform::UnlockSurface(gDevices.surfaces[17]);
    EXPECT_EQ(platform::SurfaceWidth(gDevices.surfaces[19]), 4);  // the others still from their files
}

TEST_F(BitmapSets, LoadedPicturesKeepTheirSizeAndColours) {
    media_test::WriteBmp("zuvo_gazou/fight/Stage.bmp", 1400, 400, 0x0000FF);
    LoadFightImages();
    platform::Surface* stage = gDevices.surfaces[FightSlots::kStage];
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(platform::SurfaceWidth(stage), 1400);
    EXPECT_EQ(platform::SurfaceHeight(stage), 400);
    platform::SurfaceLock lock;
    ASSERT_TRUE(platform::LockSurface(stage, &lock));
    // The bottom right pixel, reached only if the whole picture was copied at full size. Rows are
    // stepped by the pitch, which may be larger than the width.
    EXPECT_EQ(lock.pixels[399 * lock.pitch + 1399], platform::NearestPaletteIndex(0x0000FF));
    platform::UnlockSurface(stage);
}

TEST_F(BitmapSets, CharacterSheetsFollowTheirFolderLetterAndSheetNineRule) {
    // Each sheet file of the character gets a colour of its own, so the
    // slot's first pixel tells which file it came from.
    auto paint = [](const std::string& folder, char letter) {
        const char* suffixes[7] = {"A", "S", "AT1", "AT2", "AT3", "AT4", "AT5"};
        for (int32_t k = 0; k < 7; ++k) {
            // File k is painted in palette colour 10 + k, so AT3, with k = 4, is expected back as
            // pixel value 14.
            media_test::WriteBmp("zuvo_gazou/fight/" + folder + "/" + letter + suffixes[k] + ".bmp", 4, 4,
                                 platform::PaletteColor(static_cast<uint8_t>(10 + k)));
        }
    };
    auto fileOf = [](int32_t slot) -> int32_t {
        platform::SurfaceLock lock;
        // An empty slot or a refused lock gives -1, which no sheet file's index can equal.
        if (gDevices.surfaces[slot] == nullptr || !platform::LockSurface(gDevices.surfaces[slot], &lock)) return -1;
        int32_t v = lock.pixels[0] - 10;
        platform::UnlockSurface(gDevices.surfaces[slot]);
        return v;
    };
    struct Case {
        int32_t id;
        const char* folder;
        char letter;
        int32_t sheet9File;  // 0 A ... 6 AT5
    };
    // Sheet 9 is AT5 except for character 1, which repeats AT4, and character 7, which repeats
    // AT1. The letter is not always the first one of the folder's name: p_carni uses f and
    // p_karasu uses q.
    const Case cases[] = {{1, "p_mamu", 'm', 5},   {2, "p_horn", 'h', 6},   {3, "p_hyou", 'y', 6},
                          {4, "p_venom", 'v', 6},  {5, "p_tori", 't', 6},   {6, "p_doku", 'd', 6},
                          {7, "p_carni", 'f', 2},  {8, "p_august", 'o', 6}, {9, "p_toguro", 'g', 6},
                          {10, "p_syamo", 'k', 6}, {11, "p_karasu", 'q', 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        paint(c.folder, c.letter);
        EXPECT_TRUE(LoadCharacterSheets(c.id, SheetSide::kLeft));
        EXPECT_TRUE(LoadCharacterSheets(c.id, SheetSide::kRight));
        for (int32_t sheet = 3; sheet <= 8; ++sheet) {
            EXPECT_EQ(fileOf(sheet), sheet - 3);
            // The right side's sheets lie seven slots on: slots 6 and 13 both hold file 3, AT2.
            EXPECT_EQ(fileOf(sheet + 7), sheet - 3);
        }
        EXPECT_EQ(fileOf(9), c.sheet9File);
        EXPECT_EQ(fileOf(16), c.sheet9File);
        EXPECT_NE(gDevices.surfaces[8], gDevices.surfaces[9]);  // a repeated file still gets its own surface
        EXPECT_NE(gDevices.surfaces[3], gDevices.surfaces[10]);
    }
    // Valid ids run from 1 to 11; these are the nearest ones outside.
    EXPECT_FALSE(LoadCharacterSheets(0, SheetSide::kLeft));
    EXPECT_FALSE(LoadCharacterSheets(12, SheetSide::kRight));
}

TEST_F(BitmapSets, SheetLoaderReplacesOnlyItsSide) {
    // Fills the left side first, so the nulls found later come from the second load and not from
    // slots that were never filled. The right side still holds what the start loaded.
    LoadCharacterSheets(2, SheetSide::kLeft);
    platform::Surface* right = gDevices.surfaces[10];
    std::filesystem::remove_all("zuvo_gazou/fight/p_horn");
    LoadCharacterSheets(2, SheetSide::kLeft);  // every file missing now
    for (int32_t slot = 3; slot <= 9; ++slot) EXPECT_EQ(gDevices.surfaces[slot], nullptr) << slot;
    EXPECT_EQ(gDevices.surfaces[10], right);
}

TEST_F(BitmapSets, ReleaseLeavesNoSurfaceBehind) {
    LoadPracticeImages();
    ReleaseSceneImages();
    // Only the scene slots are checked here; the sheets below 17 are covered by the live count
    // after ReleaseDD.
    for (int32_t slot = 17; slot < kSurfaceSlotCount; ++slot) EXPECT_EQ(gDevices.surfaces[slot], nullptr);
    ReleaseDD();
    // The count also catches a surface whose slot was set to null without the surface being
    // released.
    EXPECT_EQ(platform::headless::LiveSurfaceCount(), 0);
}

TEST(CellRects, GridsOf199And299PixelCells) {
    InitCellRects();
    struct Case {
        const platform::Rect& cell;
        platform::Rect expected;
    };
    // Sprite cells lie four to a row on a 200 pixel step: cell 11 is column 3, row 2, so it starts
    // at (600, 400). Cut-in cells lie two to a row on a 300 pixel step. Right and bottom are one
    // less than the next cell's start.
    const Case cases[] = {
        {gDevices.spriteCells[0], {0, 0, 199, 199}},   {gDevices.spriteCells[5], {200, 200, 399, 399}},
        {gDevices.spriteCells[3], {600, 0, 799, 199}}, {gDevices.spriteCells[11], {600, 400, 799, 599}},
        {gDevices.cutInCells[0], {0, 0, 299, 299}},    {gDevices.cutInCells[1], {300, 0, 599, 299}},
        {gDevices.cutInCells[3], {300, 300, 599, 599}}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell.left, c.expected.left);
        EXPECT_EQ(c.cell.top, c.expected.top);
        EXPECT_EQ(c.cell.right, c.expected.right);
        EXPECT_EQ(c.cell.bottom, c.expected.bottom);
    }
}

}  // namespace
