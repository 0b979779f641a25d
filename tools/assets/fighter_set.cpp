// The shared hit sheets and every character's sheets, posed from the move
// tables that the fighters library sets up.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/fighter_sheets.h"
#include "tools/assets/generator.h"
#include "tools/assets/sheet_plan.h"

namespace assets {

namespace {

// Set-up writes the button-map file into the current directory, so it runs
// in a scratch folder and the caller's folder is left alone.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::error_code ec;
        previous_ = std::filesystem::current_path(ec);
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "make-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            std::filesystem::current_path(path_, ec);
        }
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

zuvo::Fighter gFighter;  // large: kept out of the stack

}  // namespace

bool GenerateFighterSheets(const std::string& runDir) {
    const std::string fight = runDir + "/zuvo_gazou/fight/";
    bool ok = true;
    SheetPlan plans[zuvo::kCharacterCount];
    {
        ScratchDirectory scratch;
        for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
            gFighter = zuvo::Fighter{};
            zuvo::SetupCharacter(id, gFighter, 1, 0);
            PlanSheets(gFighter, &plans[id - 1]);
        }
    }
    // Every character shares the template's reactions and falls.
    const char* shared[3] = {"DOWN.bmp", "DAMAGER.bmp", "DAMAGEL.bmp"};
    for (int32_t sheet = 0; sheet < 3; ++sheet) {
        ok = WriteBmp8(fight + shared[sheet], DrawSharedSheet(sheet, plans[0])) && ok;
    }
    for (int32_t id = 1; id <= zuvo::kCharacterCount; ++id) {
        const std::vector<std::string> files = CharacterSheetFiles(id);
        const int32_t groundY = zuvo::FindRosterEntry(id)->groundY;
        for (size_t i = 0; i < files.size(); ++i) {
            std::vector<int32_t> sheets;
            bool first = true;
            for (size_t j = 0; j < files.size(); ++j) {
                if (files[j] != files[i]) continue;
                if (j < i) first = false;
                sheets.push_back(static_cast<int32_t>(j) + 3);
            }
            if (!first) continue;  // written with its first sheet
            ok = WriteBmp8(fight + files[i], DrawCharacterSheetFile(id, groundY, plans[id - 1], sheets)) && ok;
        }
    }
    return ok;
}

}  // namespace assets
