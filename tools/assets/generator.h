#pragma once
// The whole generated asset set, written into a run folder: every bitmap
// under "zuvo_gazou/" and the four MIDI files.
#include <string>

namespace assets {

// Writes everything under runDir. False, with a message on stderr, when a
// file cannot be made or written.
bool GenerateAll(const std::string& runDir);

// The parts, for tools that want only some.
bool GenerateFighterSheets(const std::string& runDir);
bool GenerateScenePictures(const std::string& runDir);
bool GenerateMusic(const std::string& runDir);

}  // namespace assets
