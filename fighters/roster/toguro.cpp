// Placeholder until this character's tables are transcribed: the shared
// basic moves only, with every starter leading back to the stand.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {
constexpr int32_t kId = 9;
constexpr BasicMoveValues kBasic = {{6, 7, 8}, kKindGuardStun, -3, 0, {2, 4, 10}, {-1, -2, -8}, {6, 7}};
}  // namespace

void Toguro::Setup(Fighter& f, int32_t playerNumber, int32_t joystickId) {
    RunCharacterSetup(*this, f, kId, playerNumber, joystickId);
}
void Toguro::DefineBasicMovesA(Fighter& f) { DefineBasicMovesTemplate(f, kStanceA, kBasic); }
void Toguro::DefineBasicMovesS(Fighter& f) { DefineBasicMovesTemplate(f, kStanceS, kBasic); }
void Toguro::DefineAttacksA(Fighter&) {}
void Toguro::DefineAttacksS(Fighter&) {}
void Toguro::DefineKnockouts(Fighter& f) { DefineKnockoutsTemplate(f); }
void Toguro::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    const PhaseRef a = MakePhaseRef(kStanceA, 0, 0);
    const PhaseRef s = MakePhaseRef(kStanceS, 0, 0);
    DefineBasicLinks(f, kStanceA, {a, a, a});
    DefineBasicLinks(f, kStanceS, {s, s, s});
}

}  // namespace zuvo
