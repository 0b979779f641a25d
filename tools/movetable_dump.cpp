// movetable-dump ID: sets up player 1 as CharacterId ID on the headless
// backend and prints the fighter's vitals and all 264 phases as JSON.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fighters/fighter.h"
#include "fighters/roster_dispatch.h"

namespace {

zuvo::Fighter gFighter;

void PhaseId(zuvo::PhaseRef ref, char* out, size_t size) {
    std::snprintf(out, size, "\"%c%d.%d\"", zuvo::RefStance(ref) == 0 ? 'A' : 'S', zuvo::RefMove(ref),
                  zuvo::RefPhase(ref));
}

void PrintPhase(const zuvo::Phase& p, zuvo::PhaseRef ref, bool last) {
    char id[32];
    PhaseId(ref, id, sizeof id);
    std::printf(
        "    {\"id\": %s, \"kind\": %d, \"dx\": %d, \"dy\": %d, \"frames\": %d, \"stance\": %d, \"cost\": %d, "
        "\"arm\": %d, \"hitType\": %d, \"quick\": [%d, %d, %d, %d], \"reachNear\": %d, \"reachFar\": %d, "
        "\"bodyLeft\": %d, \"bodyRight\": %d, \"damage\": %d, \"stun\": %d, \"knock\": %d, \"aux\": %d, "
        "\"cell\": %d, \"sheet\": %d, \"offsetX\": %d, \"offsetY\": %d, \"drawKey\": %d, \"cue\": %d, "
        "\"crush\": %d, \"koPicture\": %d, \"cpuDecide\": %d, \"cpuPick\": [%d, %d, %d], \"links\": [",
        id, p.kind, p.dx, p.dy, p.frames, p.stance, p.cost, p.arm, p.hitType, p.quick[0], p.quick[1], p.quick[2],
        p.quick[3], p.reachNear, p.reachFar, p.bodyLeft, p.bodyRight, p.damage, p.stun, p.knock, p.aux, p.cell,
        p.sheet, p.offsetX, p.offsetY, p.drawKey, p.cue, p.crush, p.koPicture, p.cpuDecide, p.cpuPick[0],
        p.cpuPick[1], p.cpuPick[2]);
    for (int32_t i = 0; i < zuvo::kLinkCount; ++i) {
        char target[32];
        PhaseId(p.links[i], target, sizeof target);
        std::printf("%s%s", i == 0 ? "" : ", ", target);
    }
    std::printf("]}%s\n", last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: movetable-dump CHARACTER_ID (1 to 11)\n");
        return 2;
    }
    char* end = nullptr;
    const long id = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || id < 1 || id > 11) {
        std::fprintf(stderr, "movetable-dump: character id must be 1 to 11, got \"%s\"\n", argv[1]);
        return 2;
    }
    zuvo::SetupCharacter(static_cast<int32_t>(id), gFighter, 1, 0);
    const zuvo::Fighter& f = gFighter;
    std::printf("{\n  \"characterId\": %d, \"life\": %d, \"stamina\": %d, \"lifeCeiling\": %d, \"maxLife\": %d,\n",
                f.characterId, f.life, f.stamina, f.lifeCeiling, f.maxLife);
    std::printf("  \"maxStamina\": %d, \"lifeRegen\": %d, \"staminaRegen\": %d, \"groundY\": %d, \"x\": %d, "
                "\"y\": %d,\n  \"phases\": [\n",
                f.maxStamina, f.lifeRegen, f.staminaRegen, f.groundY, f.x, f.y);
    for (zuvo::PhaseRef ref = 0; ref < zuvo::kPhaseCount; ++ref) {
        PrintPhase(f.At(ref), ref, ref == zuvo::kPhaseCount - 1);
    }
    std::printf("  ]\n}\n");
    return 0;
}
