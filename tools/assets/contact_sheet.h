#pragma once
// Contact sheets: the generated pictures laid out on a few PNG files so a
// person can look the whole set over. The key colour shows as a grey check.
#include <string>
#include <vector>

namespace assets {

// Reads the pictures under runDir/zuvo_gazou and writes one PNG per
// character, one for the shared sheets, one for the cut-ins and one for the
// screens' pictures into outDir. Returns the PNG paths written.
std::vector<std::string> WriteContactSheets(const std::string& runDir, const std::string& outDir);

}  // namespace assets
