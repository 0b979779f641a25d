// movetable-dump ID: sets up player 1 as CharacterId ID on the headless
// backend and prints the fighter's vitals and all 264 phases as JSON. It
// writes no file: the set-up's button-map load may read a map, but it is
// refused the creation of a missing one (the dump shows no map).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fighters/fighter.h"
#include "fighters/fighter_fields.h"
#include "fighters/roster_dispatch.h"
#include "fighters/roster_table.h"
#include "platform/fault_switches.h"

namespace {

zuvo::Fighter gFighter;

void PhaseId(zuvo::PhaseRef ref, char* out, size_t size) {
    std::snprintf(out, size, "\"%c%d.%d\"", zuvo::RefStance(ref) == 0 ? 'A' : 'S', zuvo::RefMove(ref),
                  zuvo::RefPhase(ref));
}

// Prints a phase's fields as JSON members, in the order of its field list:
// integers as they are, arrays in brackets, phase references as ids.
class PhasePrinter : public zuvo::FieldLeafVisitor {
public:
    void Enter(const char* name) {
        if (depth_++ == 0) std::printf(", \"%s\": ", name);
    }
    void Leave() { --depth_; }
    void EnterArray(int32_t) { std::printf("["); }
    void LeaveArray() { std::printf("]"); }
    void EnterElement(int32_t i) {
        if (i > 0) std::printf(", ");
    }
    template <class T>
    void Value(const T& value, zuvo::FieldNote note) {
        if (note == zuvo::FieldNote::kPhaseRef) {
            char id[32];
            PhaseId(static_cast<zuvo::PhaseRef>(value), id, sizeof id);
            std::printf("%s", id);
        } else {
            std::printf("%d", static_cast<int>(value));
        }
    }

private:
    int32_t depth_ = 0;
};

void PrintPhase(const zuvo::Phase& p, zuvo::PhaseRef ref, bool last) {
    char id[32];
    PhaseId(ref, id, sizeof id);
    std::printf("    {\"id\": %s", id);
    PhasePrinter printer;
    zuvo::WalkFields(p, printer);
    std::printf("}%s\n", last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: movetable-dump CHARACTER_ID (1 to %d)\n", zuvo::kCharacterCount);
        return 2;
    }
    char* end = nullptr;
    const long id = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || id < 1 || id > zuvo::kCharacterCount) {
        std::fprintf(stderr, "movetable-dump: character id must be 1 to %d, got \"%s\"\n", zuvo::kCharacterCount,
                     argv[1]);
        return 2;
    }
    platform::faults::SetFailure(platform::faults::Failure::kFileCreate, true);
    zuvo::SetupCharacter(static_cast<int32_t>(id), gFighter, 1, 0);
    const zuvo::Fighter& f = gFighter;
    // A chosen few vitals head the dump; each phase then shows every field
    // of its list.
    std::printf("{\n  \"characterId\": %d, \"life\": %d, \"stamina\": %d, \"lifeCeiling\": %d, \"maxLife\": %d,\n",
                f.characterId, f.life, f.stamina, f.lifeCeiling, f.maxLife);
    std::printf(
        "  \"maxStamina\": %d, \"lifeRegen\": %d, \"staminaRegen\": %d, \"groundY\": %d, \"x\": %d, "
        "\"y\": %d,\n  \"phases\": [\n",
        f.maxStamina, f.lifeRegen, f.staminaRegen, f.groundY, f.x, f.y);
    for (zuvo::PhaseRef ref = 0; ref < zuvo::kPhaseCount; ++ref) {
        PrintPhase(f.At(ref), ref, ref == zuvo::kPhaseCount - 1);
    }
    std::printf("  ]\n}\n");
    return 0;
}
