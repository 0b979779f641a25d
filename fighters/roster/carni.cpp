// Placeholder until this character's tables are transcribed: the shared
// basic moves only, with every starter leading back to the stand.
#include "fighters/character_template.h"
#include "fighters/roster/characters.h"

namespace zuvo {

namespace {
constexpr int32_t kId = 7;
constexpr BasicMoveValues kBasic = {{6, 7, 8}, kKindGuardStun, -3, 0, {2, 4, 10}, {-1, -2, -8}, {6, 7}};
}  // namespace

void Carni::Setup(Fighter& f, int32_t playerNumber, int32_t joystickId) {
    RunCharacterSetup(*this, f, kId, playerNumber, joystickId);
}
void Carni::DefineBasicMovesA(Fighter& f) { DefineBasicMovesTemplate(f, kStanceA, kBasic); }
void Carni::DefineBasicMovesS(Fighter& f) { DefineBasicMovesTemplate(f, kStanceS, kBasic); }
void Carni::DefineAttacksA(Fighter&) {}
void Carni::DefineAttacksS(Fighter&) {}
void Carni::DefineKnockouts(Fighter& f) { DefineKnockoutsTemplate(f); }
void Carni::DefineLinks(Fighter& f) {
    DefineCommonLinkHead(f);
    const PhaseRef a = MakePhaseRef(kStanceA, 0, 0);
    const PhaseRef s = MakePhaseRef(kStanceS, 0, 0);
    DefineBasicLinks(f, kStanceA, {a, a, a});
    DefineBasicLinks(f, kStanceS, {s, s, s});
}

}  // namespace zuvo
