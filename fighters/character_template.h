#pragma once
// What the eleven characters share: the set-up order, the basic moves 0-8
// with their per-character values, the knock-out falls and the common head
// and basic part of the link wiring.
#include <cstdint>

#include "fighters/fighter.h"
#include "fighters/roster_table.h"

namespace zuvo {

// Phases are named by stance, move and phase: A12.3 is stance A, move 12,
// phase 3 of the move table, S the other stance, and X either stance, the
// one being defined (X1.1 is A1.1 for stance A and S1.1 for stance S).

// The values a character gives for one stance's basic moves.
struct BasicMoveValues {
    int32_t standPicks[3];  // candidate LinkIndex values of X0.0
    int32_t guardStunKind;  // X1.1: 7 (a stun) or 3 (a guard phase)
    int32_t guardStunDx;
    int32_t guardStunDy;
    int32_t dashDx[3];        // X2.1, X2.2, X2.3
    int32_t backDx[3];        // X3.1, X3.2, X3.3
    int32_t victoryCells[2];  // X5.0, X5.1
};

// The phases that carry the starters, as bits of a mask.
enum StarterPhase : uint32_t {
    kStarterStand = 1u << 0,   // X0.0
    kStarterGuard = 1u << 1,   // X1.0
    kStarterDash1 = 1u << 2,   // X2.1
    kStarterDash2 = 1u << 3,   // X2.2
    kStarterDash3 = 1u << 4,   // X2.3
    kStarterDash4 = 1u << 5,   // X2.4
    kStarterBack2 = 1u << 6,   // X3.2
    kStarterBack4 = 1u << 7,   // X3.4
    kStarterSwitch = 1u << 8,  // X4.1
    kStarterAll = (1u << 9) - 1u,
};

// The starters of a stance: the targets of links 6 (LA), 7 (RA), 8 (LA+RA).
struct Starters {
    PhaseRef la;
    PhaseRef ra;
    PhaseRef both;
    uint32_t carriedBy = kStarterAll;
};

// Moves 0-8 of one stance: kinds, sprites, frames, dx, dy, cues, ArmCodes,
// draw keys and decision flags.
void DefineBasicMovesTemplate(Fighter& f, Stance stance, const BasicMoveValues& values);

// Moves 9-11 of both stances.
void DefineKnockoutsTemplate(Fighter& f);

// The common head of DefineLinks: reaction stun ends and the resting falls.
void DefineCommonLinkHead(Fighter& f);

// The links of the basic moves 0-5 of one stance.
void DefineBasicLinks(Fighter& f, Stance stance, const Starters& starters);

// The set-up every character shares: the move table back to its defaults,
// the vitals and fight state, the player's number, place and input settings,
// then the character's six definitions.
template <class Character>
void RunCharacterSetup(Character& character, Fighter& f, int32_t characterId, int32_t playerNumber,
                       int32_t joystickId) {
    const RosterEntry& r = *FindRosterEntry(characterId);
    f.InitMoveTable();
    f.SetVitals(r.life, r.stamina, r.lifeRegen, r.staminaRegen);
    f.ClearFightState();
    f.SetPlayerNumber(playerNumber);
    f.SetCurrentPhase(MakePhaseRef(kStanceA, kMoveStand, 0));
    f.SetPosition(f.playerNumber == 1 ? 500 : 900, r.groundY);
    f.ReadJoystickSettings(joystickId);
    f.SetCharacterId(characterId);
    f.LoadButtonMap(playerNumber);
    character.DefineBasicMovesA(f);
    character.DefineBasicMovesS(f);
    character.DefineAttacksA(f);
    character.DefineAttacksS(f);
    character.DefineKnockouts(f);
    character.DefineLinks(f);
}

// The four operations every character writes the same way: the set-up in the
// shared order, the basic moves from the character's own values, and the
// shared knock-out falls.
#define ZUVO_SHARED_CHARACTER_OPERATIONS(Name, id, basicA, basicS)                              \
    void Name::Setup(Fighter& f, int32_t playerNumber, int32_t joystickId) {                    \
        RunCharacterSetup(*this, f, id, playerNumber, joystickId);                              \
    }                                                                                           \
    void Name::DefineBasicMovesA(Fighter& f) { DefineBasicMovesTemplate(f, kStanceA, basicA); } \
    void Name::DefineBasicMovesS(Fighter& f) { DefineBasicMovesTemplate(f, kStanceS, basicS); } \
    void Name::DefineKnockouts(Fighter& f) { DefineKnockoutsTemplate(f); }

}  // namespace zuvo
