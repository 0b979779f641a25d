#pragma once
// The screens: each draws one whole frame and presents it. What a screen
// shows it takes as const, so drawing reads the match and changes none of it.
#include "game/match_record.h"

namespace platform {
struct Window;
}

namespace zuvo {

void DrawTitle(platform::Window* window);
void DrawMenu(const MatchRecord& match, platform::Window* window);
void DrawSelect(const MatchRecord& match, platform::Window* window);
void DrawKeyConfig(const MatchRecord& match, platform::Window* window);
// The intro, fight and result scenes.
void DrawFight(const MatchRecord& match, platform::Window* window);
void DrawPractice(const MatchRecord& match, platform::Window* window);
// The arcade's end: the ending once the ladder is cleared, else the game over.
void DrawOver(const MatchRecord& match, platform::Window* window);

}  // namespace zuvo
