/*
 * Stamps out one class per character from a single macro, so that they share the same interface.
 * Whatever an operation defines goes into the Fighter passed by reference, so one definition
 * object can serve several fighters.
 */
#pragma once
// The eleven character definitions. Each class holds no data; its seven
// operations turn a fighter into that character.
#include <cstdint>

#include "fighters/fighter.h"

namespace zuvo {

// The body ends without a semicolon, so each use supplies its own. The name is undefined after the
// list to keep it out of including files.
#define ZUVO_DECLARE_CHARACTER(Name)                                      \
    class Name {                                                          \
    public:                                                               \
        void Setup(Fighter& f, int32_t playerNumber, int32_t joystickId); \
        void DefineBasicMovesA(Fighter& f);                               \
        void DefineBasicMovesS(Fighter& f);                               \
        void DefineAttacksA(Fighter& f);                                  \
        void DefineAttacksS(Fighter& f);                                  \
        void DefineKnockouts(Fighter& f);                                 \
        void DefineLinks(Fighter& f);                                     \
    }

ZUVO_DECLARE_CHARACTER(Mamu);
ZUVO_DECLARE_CHARACTER(Horn);
ZUVO_DECLARE_CHARACTER(Hyou);
ZUVO_DECLARE_CHARACTER(Venom);
ZUVO_DECLARE_CHARACTER(Tori);
ZUVO_DECLARE_CHARACTER(Doku);
ZUVO_DECLARE_CHARACTER(Carni);
ZUVO_DECLARE_CHARACTER(August);
ZUVO_DECLARE_CHARACTER(Toguro);
ZUVO_DECLARE_CHARACTER(Syamo);
ZUVO_DECLARE_CHARACTER(Karasu);

#undef ZUVO_DECLARE_CHARACTER

}  // namespace zuvo
