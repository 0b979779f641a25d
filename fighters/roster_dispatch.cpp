/*
 * Maps a character id to the one object of its class and runs that object's Setup on the given
 * fighter, so two players who pick the same character share the object and differ just in the
 * arguments passed.
 */
#include "fighters/roster_dispatch.h"

#include "fighters/roster/characters.h"

namespace zuvo {
namespace {

// One instance of each class for the whole run.
Mamu gMamu;
Horn gHorn;
Hyou gHyou;
Venom gVenom;
Tori gTori;
Doku gDoku;
Carni gCarni;
August gAugust;
Toguro gToguro;
Syamo gSyamo;
Karasu gKarasu;

}  // namespace

bool SetupCharacter(int32_t characterId, Fighter& f, int32_t playerNumber, int32_t joystickId) {
    switch (characterId) {
        case 1: gMamu.Setup(f, playerNumber, joystickId); return true;
        case 2: gHorn.Setup(f, playerNumber, joystickId); return true;
        case 3: gHyou.Setup(f, playerNumber, joystickId); return true;
        case 4: gVenom.Setup(f, playerNumber, joystickId); return true;
        case 5: gTori.Setup(f, playerNumber, joystickId); return true;
        case 6: gDoku.Setup(f, playerNumber, joystickId); return true;
        case 7: gCarni.Setup(f, playerNumber, joystickId); return true;
        case 8: gAugust.Setup(f, playerNumber, joystickId); return true;
        // The case number has to agree with kId in toguro.cpp and with the id in the kRoster row,
        // both 9.
        case 9: gToguro.Setup(f, playerNumber, joystickId); return true;
        case 10: gSyamo.Setup(f, playerNumber, joystickId); return true;
        case 11: gKarasu.Setup(f, playerNumber, joystickId); return true;
        default: return false;
    }
}

}  // namespace zuvo
