// One frame of the game: the current scene's logic, drawing and exit test,
// between the frame timer's start and its wait.
#include "game/game_context.h"

#include "media/music_playlist.h"

namespace zuvo {

void GameContext::Frame(platform::Window* window) {
    frameTimer.Start();
    PollMusic();
    switch (static_cast<uint32_t>(scene)) {
        case kSceneTitle:
            TitleLogic();
            DrawTitle(window);
            TitleExit();
            break;
        case kSceneMenu:
            MenuLogic();
            DrawMenu(window);
            MenuExit();
            break;
        case kSceneKeyConfig:
            KeyConfigLogic();
            DrawKeyConfig(window);
            KeyConfigExit();
            break;
        case kSceneSelect:
            SelectLogic();
            DrawSelect(window);
            SelectExit();
            break;
        case kSceneIntro:
            IntroLogic();
            DrawFight(window);
            IntroExit();
            break;
        case kSceneFight:
            FightFrame();
            DrawFight(window);
            FightExit();
            break;
        case kSceneResult:
            FightFrame();
            ResultLogic();
            DrawFight(window);
            ResultExit();
            break;
        case kSceneOver:
            OverLogic();
            DrawOver(window);
            OverExit();
            break;
        case kScenePractice:
            // Only Esc leaves practice.
            PracticeStep();
            DrawPractice(window);
            break;
        default:
            // No scene of that number: the frame is not paced either.
            return;
    }
    frameTimer.Wait();
}

}  // namespace zuvo
