/*
 * Checks for a label font, then runs the three asset steps and combines their results.
 */
#include "tools/assets/generator.h"

#include <cstdio>

#include "tools/assets/text.h"

namespace assets {

bool GenerateAll(const std::string& runDir) {
    if (!FontAvailable()) {
        std::fprintf(stderr, "make-assets: no font face for the labels (is fonts-open-sans installed?)\n");
        ReleaseText();
        return false;
    }
    bool ok = GenerateFighterSheets(runDir);
    // The call comes before ok, so it runs even after an earlier failure.
    ok = GenerateScenePictures(runDir) && ok;
    ok = GenerateMusic(runDir) && ok;
    ReleaseText();
    return ok;
}

}  // namespace assets
