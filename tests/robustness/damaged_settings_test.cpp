// "key_sikii.ini" missing, empty, binary, huge, too large to be a settings
// file, or with huge or negative numbers. A missing file or key, or a file
// too large, gives the dead zone 1800 and the game speed 3; a value is read
// as its sign and leading digits, wrapping to 32 bits, and a value without
// digits reads as 0. The game starts and plays whatever the
// file holds, and never writes it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "tests/robustness/game_session.h"

namespace zuvo::robust {
namespace {

struct SettingsCase {
    const char* name;
    int32_t deadZoneLeft;
    int32_t deadZoneRight;
    int32_t gameSpeed;
    int32_t practicePeriod;  // 30 ms when the game speed is not 0, else 40
};

std::string Contents(const std::string& name) {
    if (name == "Empty") return "";
    if (name == "Binary") {
        std::mt19937 random(7);
        std::string s;
        for (int32_t i = 0; i < 4096; ++i) s.push_back(static_cast<char>(random()));
        return s;
    }
    if (name == "BinaryAroundTheKeys") {
        static const char kText[] =
            "\xff\xfe\x01\n[section1]\r\nkey_p1=\x01\x02\r\nkey_p2 = "
            "77abc\x80\n\x7f\x7f\n[section2]\ngame_speed=\xff\x01\n";
        return std::string(kText, sizeof kText - 1);
    }
    if (name == "HugeNumbers")
        return "[section1]\nkey_p1=99999999999\nkey_p2=4294967296\n[section2]\ngame_speed=4294967296\n";
    if (name == "NegativeNumbers") return "[section1]\nkey_p1=-500\nkey_p2=-2147483648\n[section2]\ngame_speed=-1\n";
    // The reader takes files of up to 1 MiB and looks at the first 4096
    // characters of a line.
    const std::string keys = "[section1]\nkey_p1=2500\nkey_p2=900\n[section2]\ngame_speed=0\n";
    if (name == "HugeFile" || name == "OverTheSizeLimit") {
        const std::string comment = "; a comment line of the kind a settings file may be padded with\n";
        std::string s;
        while (s.size() + comment.size() + keys.size() <= (1u << 20)) s += comment;
        if (name == "OverTheSizeLimit") s += comment;
        return s + keys;
    }
    if (name == "LongLinesAroundTheKeys")
        return std::string(300000, 'x') + "\n[section1]" + std::string(5000, ' ') + "]\nkey_p1=2500" +
               std::string(5000, ' ') + "x\nkey_p2=900\n[section2]\ngame_speed=0\n";
    if (name == "OneHugeLine") return std::string(8 << 20, 'x');
    return "";
}

class DamagedSettings : public GameFolderTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(DamagedSettings, DefaultsOrTheValuesAsReadAndTheGamePlays) {
    const SettingsCase& c = GetParam();
    if (std::string(c.name) != "Missing") {
        const std::string text = Contents(c.name);
        WriteBytes(folder() / "key_sikii.ini", std::vector<uint8_t>(text.begin(), text.end()));
    }
    const FolderState before = ReadFolderState(folder());

    PracticeDirector director;
    ASSERT_TRUE(director.Play(1000));
    EXPECT_EQ(gLeft.deadZone, c.deadZoneLeft);
    EXPECT_EQ(gRight.deadZone, c.deadZoneRight);
    EXPECT_EQ(gMatch.context.gameSpeed, c.gameSpeed);
    EXPECT_EQ(director.period, c.practicePeriod);
    EXPECT_EQ(FolderChanges(before, ReadFolderState(folder())),
              (std::vector<std::string>{"+player1.jba", "+player2.jba"}));
}

const SettingsCase kSettingsCases[] = {
    {"Missing", 1800, 1800, 3, 30},
    {"Empty", 1800, 1800, 3, 30},
    {"Binary", 1800, 1800, 3, 30},
    {"BinaryAroundTheKeys", 0, 77, 0, 40},
    {"HugeNumbers", 1215752191, 0, 0, 40},
    {"NegativeNumbers", -500, INT_MIN, -1, 30},
    {"HugeFile", 2500, 900, 0, 40},
    {"OverTheSizeLimit", 1800, 1800, 3, 30},
    {"LongLinesAroundTheKeys", 2500, 900, 0, 40},
    {"OneHugeLine", 1800, 1800, 3, 30},
};

INSTANTIATE_TEST_SUITE_P(KeySikiiIni, DamagedSettings, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zuvo::robust
