#pragma once
// The game's state apart from the two fighters: scenes, bout rules, menus,
// presentation objects. One instance, in the match record
// (game/match_record.h). The fields come in blocks, one for each part of the
// game that owns them.
#include <cstdint>

#include "fighters/fighter.h"
#include "fighters/frame_input.h"
#include "game/box_effect.h"
#include "game/frame_timer.h"
#include "game/gauge.h"
#include "game/message_sprite.h"
#include "game/scene_types.h"
#include "game/step_cues.h"

namespace platform {
struct Window;
}

namespace zuvo {

struct GameContext {
    // --- fields: scene machine, timer, menus, ladder (game flow) ---
    int32_t scene;       // SceneNumber
    int32_t sceneFrame;  // frames the scene's logic counted since its entry
    int32_t leftDone;    // 1 once the left fighter is out of the bout
    int32_t rightDone;
    int32_t leftWon;  // 1 once the bout was given to the left fighter
    int32_t rightWon;
    int32_t hitStop;       // length of the current freeze, 0 when none
    int32_t hitStopCount;  // frozen frames counted
    int32_t leftScreenX;   // written by the bout screens' presentation step
    int32_t rightScreenX;
    int32_t cameraX;
    int32_t shakeY;  // stage offsets during a freeze
    int32_t shakeX;
    int32_t joystickCount;  // how many of joysticks 0 and 1 answered
    int32_t mode;           // MenuMode
    int32_t leftKeyCursor;  // key-configuration row: -1 confirm, 0-7 buttons 1-8
    int32_t rightKeyCursor;
    FrameTimer frameTimer;
    int32_t gameSpeed;  // only zero or non-zero matters
    int32_t ladderPos;  // current arcade bout 0-10; 12 once cleared
    ArcadeLadder ladder;
    int32_t activeSprites;  // running message sprites, counted in the result scene

    // --- fields: the frame's hit codes ---
    // The fight and practice steps (game/fight_step.h) take the whole match
    // record, whose fighters sit beside this context. Each step writes here
    // first the codes of the fighters' own steps, then, cleared, those of the
    // attack resolution (fighters/attack_resolution.h); both pairs are raised
    // as cues, and the hit-stop and effects read the resolution's. A frozen
    // frame leaves them as they were.
    int32_t leftHitCode;   // what happened to the left player this frame
    int32_t rightHitCode;  // what happened to the right player this frame

    // --- fields: presentation objects (gauges, box effects, message sprites) ---
    Gauge gauges[4];           // left life, right life, left stamina, right stamina
    BoxEffectSet leftSparks;   // hit sparks drawn at the left fighter
    BoxEffectSet rightSparks;  // hit sparks drawn at the right fighter
    BoxEffectSet leftCursor;   // key-configuration cursors: element 6 only
    BoxEffectSet rightCursor;
    // Two rows, each a counter-hit banner then a hit banner.
    MessageSprite banners[2][2];
    // The three parts of a ring-out or result scroll, also the intro banners.
    MessageSprite scrolls[3];

    // --- operations: scene machine, bout rules, menus (game/) ---
    void Init();
    // One frame of the current scene: logic, drawing, exit test, pacing.
    void Frame(platform::Window* window);
    void BindCharacters(Fighter& left, Fighter& right);
    void Shutdown();
    void ReadGameSpeed();
    void CountJoysticks();

    void EnterTitle();
    void EnterMenu();
    void EnterKeyConfig();
    void EnterSelect();
    void EnterIntro();
    void EnterFight();
    void EnterResult();
    void EnterOver();
    void EnterPractice();
    // Shared steps of the entries.
    void ClearBoutState();
    void StartBothCursors(int32_t preset);

    void TitleExit();
    void MenuExit();
    void KeyConfigExit();
    void SelectExit();
    void IntroExit();
    void FightExit();
    void ResultExit();
    void OverExit();

    // The fight and practice steps are functions of the whole match record
    // (game/fight_step.h); the frame plays the cues they return.
    void IntroLogic();
    void ResultLogic();
    // In the order raised, each from its side's own buffers.
    void PlayHitCues(const StepCues& cues);

    void TitleLogic();
    // The choosing scenes read the players' input from the frame's.
    void MenuLogic(const FrameInput& input);
    void SelectLogic(const FrameInput& input);
    void KeyConfigLogic(const FrameInput& input);
    void KeyConfigLeft(const FrameInput& input);
    void KeyConfigRight(const FrameInput& input);
    void OverLogic();

    // --- operations: the presentation step (game/presentation_step.cpp) ---
    // After a bout scene's logic and before its drawing: what the picture
    // shows and the state holds, set here so that the drawing only reads.
    void FightPresentationStep();  // intro, fight, result
    void PracticePresentationStep();
    void PlaceCamera();            // cameraX and both fighters' screen x
    void CopyGaugeValues();        // game/gauge.cpp
    void AdvanceMessageSprites();  // game/message_sprite.cpp

    // --- operations: the context's part of the screens ---
    // The screens themselves (game/screens/screens.h) take the whole match
    // record as const. Gauges (game/gauge.cpp).
    void InitGauges();
    void DrawGaugeLines() const;   // inside the GDI section
    void DrawGaugeFrames() const;  // after it
    // Message sprite presets (game/message_sprite.cpp); side 0 is the left
    // player, any other value the right.
    void ShowCounterBanner(int32_t side);
    void ShowHitBanner(int32_t side);
    void ShowRingOutScroll(int32_t side);
    void ShowRingOutLossScroll(int32_t side);
    void ShowKnockOutScroll(int32_t side);
    void ShowIntro1();
    void ShowIntro2();
    void ShowIntro3();
};

}  // namespace zuvo
