#pragma once
// The game's own module resources (the nine WAVE sounds), built into the
// program from sounds generated at build time.

namespace zuvo {

// Hands the built-in resources to the platform's resource lookup. Call once
// at start-up, before the sound layer looks for its WAVE resources.
void RegisterGameResources();

}  // namespace zuvo
