#pragma once
// One player's fighter: vitals, position, current phase, input state, the
// whole two-stance move table and the computer opponent's state. The game
// holds exactly two, static for the whole run.
#include <cstdint>

#include "fighters/frame_input.h"
#include "fighters/random.h"

namespace zuvo {

using Stance = int32_t;  // 0 = stance A, 1 = stance S
constexpr Stance kStanceA = 0;
constexpr Stance kStanceS = 1;

constexpr int32_t kStanceCount = 2;
constexpr int32_t kMovesPerStance = 22;
constexpr int32_t kPhasesPerMove = 6;
constexpr int32_t kLinkCount = 9;
constexpr int32_t kPhaseCount = kStanceCount * kMovesPerStance * kPhasesPerMove;  // 264

enum MoveNumber : int32_t {
    kMoveStand = 0,
    kMoveGuard = 1,
    kMoveDash = 2,
    kMoveBackStep = 3,
    kMoveSwitch = 4,
    kMoveVictory = 5,
    kMoveLightReaction = 6,
    kMoveHeavyReaction = 7,
    kMoveKnockDownReaction = 8,
    kMoveFallA = 9,
    kMoveFallB = 10,
    kMoveFallC = 11,
    kMoveFirstAttack = 12,
    kMoveLastAttack = 21,
};

enum PhaseKind : int32_t {
    kKindFiller = 0,
    kKindStand = 1,
    kKindSwitch = 2,
    kKindGuard = 3,
    kKindLightReaction = 4,
    kKindHeavyReaction = 5,
    kKindKnockDownReaction = 6,
    kKindGuardStun = 7,
    kKindLightStun = 8,
    kKindHeavyStun = 9,
    kKindKnockDownStun = 10,
    kKindFall = 11,
    kKindStagger = 12,
    kKindDash = 13,
    kKindBackStep = 14,
    kKindAttack = 15,
    kKindArmoredAttack = 16,
    kKindTradingAttack = 17,
    kKindVictory = 18,
};

// The three kinds of attack phase: plain, armored and trading.
constexpr bool IsAttackKind(int32_t kind) {
    return kind == kKindAttack || kind == kKindArmoredAttack || kind == kKindTradingAttack;
}

enum LinkIndex : int32_t {
    kLinkNone = 0,
    kLinkAway = 1,
    kLinkToward = 2,
    kLinkUp = 3,
    kLinkDown = 4,
    kLinkGuard = 5,
    kLinkLA = 6,
    kLinkRA = 7,
    kLinkBoth = 8,
};

enum HitType : int32_t {
    kHitLight1 = 1,
    kHitLight2 = 2,
    kHitLight3 = 3,
    kHitHeavy = 4,
    kHitKnockDown = 5,
};

enum ArmCode : int32_t {
    kArmKeep = 0,
    kArmClear = 1,
    kArmSet = 2,
};

enum HitCode : int32_t {
    kHitCodeNone = 0,
    kHitCodeLight = 1,
    kHitCodeHeavy = 2,
    kHitCodeKnockDown = 3,
    kHitCodeCounterLight = 4,
    kHitCodeCounterHeavy = 5,
    kHitCodeCounterKnockDown = 6,
    kHitCodeSwitch = 7,
    kHitCodeGuard = 8,
    kHitCodeAttack = 9,
    kHitCodeCrush = 10,
};

// A poll's command: a direction, as the player faces, plus kCommandGuard when
// the guard counts, kCommandLA and kCommandRA when those buttons do.
enum CommandCode : int32_t {
    kCommandNone = 0,
    kCommandUp = 1,
    kCommandToward = 3,
    kCommandDown = 5,
    kCommandAway = 7,
    kCommandGuard = 10,
    kCommandLA = 20,
    kCommandRA = 40,
};

enum ButtonAction : int32_t {
    kActionNone = 0,
    kActionGuard = 10,
    kActionLA = 20,
    kActionRA = 40,
};

// A phase of a fighter's own move table, by its place in the table:
// (stance * 22 + move) * 6 + phase. Links and the current phase are held as
// these indices so that a fighter record can be copied and checksummed.
using PhaseRef = int32_t;

constexpr PhaseRef MakePhaseRef(int32_t stance, int32_t move, int32_t phase) {
    return (stance * kMovesPerStance + move) * kPhasesPerMove + phase;
}
constexpr int32_t RefStance(PhaseRef ref) { return ref / (kMovesPerStance * kPhasesPerMove); }
constexpr int32_t RefMove(PhaseRef ref) { return ref / kPhasesPerMove % kMovesPerStance; }
constexpr int32_t RefPhase(PhaseRef ref) { return ref % kPhasesPerMove; }

struct Phase {
    int32_t kind;                // PhaseKind: how the engine steps, guards and hits this phase
    int32_t dx;                  // x step per step toward the opponent (negative: away), stored x5
    int32_t dy;                  // y step per step
    int32_t frames;              // the phase ends on the step where tick equals it: frames + 1 steps
    int32_t stance;              // the stance the phase counts as (spacing, hit stance)
    int32_t cost;                // stamina charged on entering through a link, stored x24
    int32_t arm;                 // ArmCode applied to attackLive on entering through a link
    int32_t hitType;             // HitType of the attack
    int32_t quick[4];            // 1: links 5, 6, 7, 8 may be taken at once while the phase runs
    int32_t reachNear;           // near end of the attack segment, from x toward the opponent
    int32_t reachFar;            // far end of the attack segment; the trade priority beyond distance 80
    int32_t bodyLeft;            // left end of the body span, relative to x
    int32_t bodyRight;           // right end of the body span, relative to x
    int32_t damage;              // life damage, stored x72 + 40
    int32_t stun;                // the defender's stun frames, stored x2
    int32_t knock;               // the defender's knockback per frame, stored x3
    int32_t aux;                 // a per-attack value of the character data; nothing reads it
    int32_t cell;                // sprite cell 0-11 of the sheet
    int32_t sheet;               // sprite sheet 0-9 of the fighter
    int32_t offsetX;             // draw offset x of the 200 x 200 cell
    int32_t offsetY;             // draw offset y of the cell
    int32_t drawKey;             // draw order of the two fighters: the larger key is drawn first
    int32_t cue;                 // sound cue (HitCode numbering) reported when the phase is left through a link
    uint8_t crush;               // 1: a guarded hit from this phase crushes the guard
    int32_t koPicture;           // knock-out cut-in 0-15; 16: none
    uint8_t cpuDecide;           // 1: the computer chooses by situation at the end of the phase
    int32_t cpuPick[3];          // the computer's candidate LinkIndex values, taken on 50, 40 and 10 %
    PhaseRef links[kLinkCount];  // where each LinkIndex leads; may lead into the other stance

    void SetCpuPicks(int32_t flag, int32_t pick0, int32_t pick1, int32_t pick2);
};

struct Move {
    Phase phases[kPhasesPerMove];
};

struct MoveTable {
    Move moves[kStanceCount][kMovesPerStance];
};

using ButtonMap = int32_t[8];

struct Fighter {
    int32_t life;            // current life, shown as HP
    int32_t stamina;         // current stamina; entering a phase through a link pays its cost
    int32_t lifeCeiling;     // recoverable life: hits lower it, regeneration stops at it
    int32_t maxStamina;      // stamina maximum; base of the computer's tenths thresholds
    int32_t lifeRegen;       // life regained per step in stand, guard, dash and back-step phases
    int32_t staminaRegen;    // stamina regained per step in the same phases
    int32_t maxLife;         // scale of the life gauge
    int32_t groundY;         // ground line: y returns to it on hits and on entering a kind-1 phase
    int32_t ringOuts;        // ring-outs suffered in the bout
    PhaseRef phase;          // the current phase, in this fighter's own move table
    int32_t x;               // stage x; the stage is 1400 wide
    int32_t y;               // stage y
    uint8_t attackLive;      // 1 while the current attack may still hit
    int32_t command;         // this poll's CommandCode
    int32_t link;            // the LinkIndex last derived from the command
    int32_t bufferedLink;    // a LinkIndex 5-8 remembered until a phase allows it
    int32_t deadZone;        // joystick dead zone, compared unsigned
    ButtonMap buttonMap;     // ButtonAction of joystick buttons 1-8
    uint8_t pressedGuard;    // the guard action was seen in this joystick poll
    uint8_t pressedLA;       // LA was seen in this joystick poll
    uint8_t pressedRA;       // RA was seen in this joystick poll
    int32_t heldGuard;       // consecutive polls the guard has been held, 0 when released
    int32_t heldLA;          // consecutive polls LA has been held, 0 when released
    int32_t heldRA;          // consecutive polls RA has been held, 0 when released
    int32_t stunFrames;      // hit-stun length set by the last hit
    int32_t knockback;       // x push per frame during the first six stun frames
    int32_t tick;            // steps spent in the current phase; also the stun counter
    int32_t playerNumber;    // 1: left, faces +x; 2: right, faces -x, input and drawing mirrored
    int32_t hitStance;       // stance of the phase last hit in; every fall-back stands in it
    int32_t hitScratch;      // the hit test's result while an outcome runs; 0 whenever it returns
    MoveTable moveTable;     // both stances' moves, held inside the record
    uint8_t cpuPressing;     // 1: the computer is in pressing mode
    int32_t pressThreshold;  // pressing starts above this many tenths of maxStamina
    int32_t stickCentre;     // joystick centre for both axes, compared unsigned
    int32_t cpuLevel;        // CpuLevel: 0 human, 1 or 2 computer
    int32_t cpuReserve;      // the computer stops attacking below this many tenths of maxStamina
    int32_t characterId;     // CharacterId 1-11
    int32_t menuUpHeld;      // frames up has been held in the menu scenes
    int32_t menuDownHeld;    // frames down has been held in the menu scenes
    int32_t menuLeftHeld;    // frames left has been held in the menu scenes
    int32_t menuRightHeld;   // frames right has been held in the menu scenes
    uint8_t menuDecided;     // 1 once the player has confirmed the current menu choice

    // Table access.
    Phase& At(PhaseRef ref) { return moveTable.moves[RefStance(ref)][RefMove(ref)].phases[RefPhase(ref)]; }
    const Phase& At(PhaseRef ref) const { return moveTable.moves[RefStance(ref)][RefMove(ref)].phases[RefPhase(ref)]; }
    Phase& PhaseAt(int32_t stance, int32_t move, int32_t phase) { return moveTable.moves[stance][move].phases[phase]; }
    const Phase& PhaseAt(int32_t stance, int32_t move, int32_t phase) const {
        return moveTable.moves[stance][move].phases[phase];
    }
    Phase& Current() { return At(phase); }
    const Phase& Current() const { return At(phase); }

    // Filling operations (the character data's units in, scaled values stored).
    void InitMoveTable();
    void SetVitals(int32_t life, int32_t stamina, int32_t lifeRegen, int32_t staminaRegen);
    void ClearFightState();
    void SetPlayerNumber(int32_t number);
    void SetCurrentPhase(PhaseRef ref);
    void SetPosition(int32_t x, int32_t y);
    void SetCharacterId(int32_t id);
    void SetKinds(int32_t stance, int32_t move, int32_t k0, int32_t k1, int32_t k2, int32_t k3, int32_t k4, int32_t k5);
    void SetSprites(int32_t stance, int32_t move, int32_t sheet0, int32_t cell0, int32_t sheet1, int32_t cell1,
                    int32_t sheet2, int32_t cell2, int32_t sheet3, int32_t cell3, int32_t sheet4, int32_t cell4,
                    int32_t sheet5, int32_t cell5);
    void SetFrames(int32_t stance, int32_t move, int32_t f0, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                   int32_t f5);
    void SetDx(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4, int32_t d5);
    void SetDy(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4, int32_t d5);
    void SetArm(int32_t stance, int32_t move, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void SetSpriteOffsets(int32_t stance, int32_t move, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                          int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4, int32_t x5, int32_t y5);
    void SetCues(int32_t stance, int32_t move, int32_t c0, int32_t c1, int32_t c2, int32_t c3, int32_t c4, int32_t c5);
    void SetDrawKeys(int32_t stance, int32_t move, int32_t key);
    void SetKoPictures(int32_t stance, int32_t move, int32_t picture);
    void SetCost(int32_t stance, int32_t move, int32_t phase, int32_t cost);
    void SetReach(int32_t stance, int32_t move, int32_t phase, int32_t reachNear, int32_t reachFar);
    void SetDamage(int32_t stance, int32_t move, int32_t phase, int32_t damage, int32_t stun);
    void SetKnock(int32_t stance, int32_t move, int32_t phase, int32_t knock);
    void SetAux(int32_t stance, int32_t move, int32_t phase, int32_t value);
    void SetHitType(int32_t stance, int32_t move, int32_t phase, int32_t type);
    void SetCrush(int32_t stance, int32_t move, int32_t phase, int32_t flag);
    void LinkAllToStand(int32_t stance, int32_t move, int32_t phase, int32_t targetStance);
    void SetLink(int32_t stance, int32_t move, int32_t phase, int32_t targetStance, int32_t targetMove,
                 int32_t targetPhase, int32_t linkIndex);

    // Button maps (button_map.cpp).
    void SetDefaultButtonMap();
    void LoadButtonMap(int32_t playerNumber);
    void SaveButtonMap(int32_t playerNumber);

    // Input (input.cpp).
    void ReadJoystickSettings(int32_t joystickId);
    // One poll of this player: its joystick in the frame's input, or its
    // keys there when the joystick did not answer.
    void ReadInput(const FrameInput& input, int32_t joystickId, int32_t pressEdgeOnly);
    void ReadKeyboardLeft(const FrameInput& input, int32_t pressEdgeOnly);
    void ReadKeyboardRight(const FrameInput& input, int32_t pressEdgeOnly);
    void PressAction(int32_t action);
    void CommandToLink();

    // Phase stepping (phase_stepping.cpp).
    // The generator serves the computer's choices at a phase end.
    int32_t Step(Fighter& opponent, RandomGenerator& random);
    void MoveAndRegen(const Fighter& opponent);
    void FollowLink(int32_t linkIndex, int32_t* cue);
    void FollowLinkAhead(int32_t linkIndex, int32_t* cue);
    void EndPhase(Fighter& opponent, int32_t* cue);
    void CheckQuickLink(Fighter& opponent, int32_t* cue);

    // Shared by the stepping and the computer (phase_stepping.cpp).
    // Whether links[linkIndex] of the current phase can be paid for: the
    // stamina left after its cost must stay above 0.
    bool CanAfford(int32_t linkIndex) const;
    // attackLive := 0 and, unless the phase is a knock-out fall (kind 11),
    // back to the stand of the stance last hit in.
    void FallBackToStand();

    // Hit test and outcomes (hit_outcomes.cpp). Called on the attacker; each
    // outcome returns the defender's HitCode.
    int32_t HitTest(int32_t bodyLeft, int32_t bodyRight, int32_t defenderX) const;
    int32_t HitGuarding(Fighter& defender);
    int32_t HitPlain(Fighter& defender);
    int32_t HitArmored(Fighter& defender);
    int32_t HitCounter(Fighter& defender);
    int32_t HitAttacking(Fighter& defender);
    // One step of a fighter in hit stun (kinds 7-10); 1 when a knock-out
    // fall starts.
    int32_t StepStun();

    // Computer opponent (computer_opponent.cpp).
    void CpuDecide(const Fighter& opponent, RandomGenerator& random, int32_t* cue);
    void CpuFromGuard(RandomGenerator& random, int32_t* cue);
    void CpuFromDash(int32_t* cue);
    void CpuFromBackStep(int32_t* cue);
    void CpuFromStandFar(RandomGenerator& random, int32_t* cue);
    void CpuFromStandNear(RandomGenerator& random, int32_t* cue);
    void CpuFromStandThreat(RandomGenerator& random, int32_t* cue);
    void CpuPickCandidate(RandomGenerator& random, int32_t* cue);
    void CpuUpdatePressing(const Fighter& opponent);
    void CpuSetReserve(int32_t v);
    void CpuRedrawThresholds(RandomGenerator& random, int32_t v);
};

}  // namespace zuvo
