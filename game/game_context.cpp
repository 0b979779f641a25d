// One frame of the game: the current scene's logic, the bout scenes'
// presentation step, the drawing and the exit test, between the frame timer's
// start and its wait.
#include "game/game_context.h"

#include "game/fight_step.h"
#include "game/input_poll.h"
#include "game/match_record.h"
#include "game/screens/screens.h"
#include "media/music_playlist.h"

namespace zuvo {

// Each scene runs its rules first; a bout scene then moves what its picture
// shows; the screen reads the result, the whole match this context is part
// of; the exit test comes last, so a scene entered here is first drawn in the
// next frame.
void GameContext::Frame(platform::Window* window) {
    frameTimer.Start();
    PollMusic();
    // Both players' input once: whatever the scene reads of it this frame
    // reads this.
    const FrameInput input = PollFrameInput();
    switch (static_cast<uint32_t>(scene)) {
        case kSceneTitle:
            TitleLogic();
            DrawTitle(window);
            TitleExit();
            break;
        case kSceneMenu:
            MenuLogic(input);
            DrawMenu(gMatch, window);
            MenuExit();
            break;
        case kSceneKeyConfig:
            KeyConfigLogic(input);
            DrawKeyConfig(gMatch, window);
            KeyConfigExit();
            break;
        case kSceneSelect:
            SelectLogic(input);
            DrawSelect(gMatch, window);
            SelectExit();
            break;
        case kSceneIntro:
            IntroLogic();
            FightPresentationStep();
            DrawFight(gMatch, window);
            IntroExit();
            break;
        case kSceneFight:
            // The context is the match record's, which the step takes whole;
            // the hit sounds it asks for play right after it, in its order.
            PlayHitCues(FightFrame(gMatch, input));
            FightPresentationStep();
            DrawFight(gMatch, window);
            FightExit();
            break;
        case kSceneResult:
            // The fight runs on under the result; its sprites are counted
            // before this frame moves them.
            PlayHitCues(FightFrame(gMatch, input));
            ResultLogic();
            FightPresentationStep();
            DrawFight(gMatch, window);
            ResultExit();
            break;
        case kSceneOver:
            OverLogic();
            DrawOver(gMatch, window);
            OverExit();
            break;
        case kScenePractice:
            // Only Esc leaves practice.
            PlayHitCues(PracticeStep(gMatch, input));
            PracticePresentationStep();
            DrawPractice(gMatch, window);
            break;
        default:
            // No scene of that number: the frame is not paced either.
            return;
    }
    frameTimer.Wait();
}

}  // namespace zuvo
