#pragma once
// One player's fighter: vitals, position, current phase, input state, the
// whole two-stance move table and the computer opponent's state. The game
// holds exactly two, static for the whole run.
#include <cstdint>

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
    int32_t kind;
    int32_t dx;
    int32_t dy;
    int32_t frames;
    int32_t stance;
    int32_t cost;
    int32_t arm;
    int32_t hitType;
    int32_t quick[4];
    int32_t reachNear;
    int32_t reachFar;
    int32_t bodyLeft;
    int32_t bodyRight;
    int32_t damage;
    int32_t stun;
    int32_t knock;
    int32_t aux;
    int32_t cell;
    int32_t sheet;
    int32_t offsetX;
    int32_t offsetY;
    int32_t drawKey;
    int32_t cue;
    uint8_t crush;
    int32_t koPicture;
    uint8_t cpuDecide;
    int32_t cpuPick[3];
    PhaseRef links[kLinkCount];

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
    int32_t life;
    int32_t stamina;
    int32_t lifeCeiling;
    int32_t maxStamina;
    int32_t lifeRegen;
    int32_t staminaRegen;
    int32_t maxLife;
    int32_t groundY;
    int32_t ringOuts;
    PhaseRef phase;
    int32_t x;
    int32_t y;
    uint8_t attackLive;
    int32_t command;
    int32_t link;
    int32_t bufferedLink;
    int32_t deadZone;  // compared unsigned
    ButtonMap buttonMap;
    uint8_t pressedGuard;
    uint8_t pressedLA;
    uint8_t pressedRA;
    int32_t heldGuard;
    int32_t heldLA;
    int32_t heldRA;
    int32_t stunFrames;
    int32_t knockback;
    int32_t tick;
    int32_t playerNumber;
    int32_t hitStance;
    int32_t hitScratch;
    MoveTable moveTable;
    uint8_t cpuPressing;
    int32_t pressThreshold;
    int32_t stickCentre;  // compared unsigned
    int32_t cpuLevel;
    int32_t cpuReserve;
    int32_t characterId;
    int32_t menuUpHeld;
    int32_t menuDownHeld;
    int32_t menuLeftHeld;
    int32_t menuRightHeld;
    uint8_t menuDecided;

    // Table access.
    Phase& At(PhaseRef ref) { return moveTable.moves[RefStance(ref)][RefMove(ref)].phases[RefPhase(ref)]; }
    const Phase& At(PhaseRef ref) const {
        return moveTable.moves[RefStance(ref)][RefMove(ref)].phases[RefPhase(ref)];
    }
    Phase& PhaseAt(int32_t stance, int32_t move, int32_t phase) {
        return moveTable.moves[stance][move].phases[phase];
    }
    const Phase& PhaseAt(int32_t stance, int32_t move, int32_t phase) const {
        return moveTable.moves[stance][move].phases[phase];
    }
    Phase& Current() { return At(phase); }
    const Phase& Current() const { return At(phase); }

    // Filling operations (source units in, scaled values stored).
    void InitMoveTable();
    void SetVitals(int32_t life, int32_t stamina, int32_t lifeRegen, int32_t staminaRegen);
    void ClearFightState();
    void SetPlayerNumber(int32_t number);
    void SetCurrentPhase(PhaseRef ref);
    void SetPosition(int32_t x, int32_t y);
    void SetCharacterId(int32_t id);
    void SetKinds(int32_t stance, int32_t move, int32_t k0, int32_t k1, int32_t k2, int32_t k3, int32_t k4,
                  int32_t k5);
    void SetSprites(int32_t stance, int32_t move, int32_t sheet0, int32_t cell0, int32_t sheet1, int32_t cell1,
                    int32_t sheet2, int32_t cell2, int32_t sheet3, int32_t cell3, int32_t sheet4, int32_t cell4,
                    int32_t sheet5, int32_t cell5);
    void SetFrames(int32_t stance, int32_t move, int32_t f0, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                   int32_t f5);
    void SetDx(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4,
               int32_t d5);
    void SetDy(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4,
               int32_t d5);
    void SetArm(int32_t stance, int32_t move, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                int32_t a5);
    void SetSpriteOffsets(int32_t stance, int32_t move, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                          int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4, int32_t x5, int32_t y5);
    void SetCues(int32_t stance, int32_t move, int32_t c0, int32_t c1, int32_t c2, int32_t c3, int32_t c4,
                 int32_t c5);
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
    void ReadInput(int32_t joystickId, int32_t pressEdgeOnly);
    void ReadKeyboardLeft(int32_t pressEdgeOnly);
    void ReadKeyboardRight(int32_t pressEdgeOnly);
    void PressAction(int32_t action);
    void CommandToLink();

    // Phase stepping (phase_stepping.cpp).
    int32_t Step(Fighter& opponent);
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
    void CpuDecide(const Fighter& opponent, int32_t* cue);
    void CpuFromGuard(int32_t* cue);
    void CpuFromDash(int32_t* cue);
    void CpuFromBackStep(int32_t* cue);
    void CpuFromStandFar(int32_t* cue);
    void CpuFromStandNear(int32_t* cue);
    void CpuFromStandThreat(int32_t* cue);
    void CpuPickCandidate(int32_t* cue);
    void CpuUpdatePressing(const Fighter& opponent);
    void CpuSetReserve(int32_t v);
    void CpuRedrawThresholds(int32_t v);
};

}  // namespace zuvo
