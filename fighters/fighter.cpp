/*
 * Builds a fighter's move table and resets its fight state, as the set-up of every character
 * needs. RunCharacterSetup calls InitMoveTable first, so that each phase has harmless defaults,
 * then the vitals, state and placing, and last the character's definitions, which overwrite the
 * defaults through the setters here. Some setters scale the character data's units as they store
 * them, so the table must be filled through them, while the engine and the computer opponent read
 * the stored values directly.
 */
#include "fighters/fighter.h"

namespace zuvo {

// CpuDecide tests the flag for exactly 1; with other values the phase simply follows link 0 or
// falls back to the stand. A pick outside 0-8 is rejected by CpuPickCandidate, which then also
// falls back to the stand.
void Phase::SetCpuPicks(int32_t flag, int32_t pick0, int32_t pick1, int32_t pick2) {
    cpuDecide = static_cast<uint8_t>(flag);
    cpuPick[0] = pick0;
    cpuPick[1] = pick1;
    cpuPick[2] = pick2;
}

void Fighter::InitMoveTable() {
    for (int32_t s = 0; s < kStanceCount; ++s) {
        for (int32_t m = 0; m < kMovesPerStance; ++m) {
            for (int32_t p = 0; p < kPhasesPerMove; ++p) {
                Phase& ph = PhaseAt(s, m, p);
                ph.kind = kKindStand;
                ph.dx = 0;
                ph.dy = 0;
                ph.frames = 0;
                ph.cost = 0;
                ph.arm = 0;
                ph.hitType = 0;
                // SetLink only ever raises these flags, so this reset is what takes back those of
                // the previous character.
                for (int32_t& q : ph.quick) q = 0;
                ph.reachNear = 0;
                ph.reachFar = 0;
                // A body span 80 wide, centred on x, which holds unless a character writes its
                // own.
                ph.bodyLeft = -40;
                ph.bodyRight = 40;
                ph.damage = 0;
                ph.stun = 0;
                ph.knock = 0;
                ph.aux = 0;
                ph.sheet = 0;
                ph.cell = 0;
                ph.offsetX = -100;
                ph.offsetY = -100;
                ph.cue = 0;
                ph.crush = 0;
                // 0 is a real cut-in, so "none" has to be 16.
                ph.koPicture = 16;
                ph.cpuDecide = 0;
                for (int32_t& pick : ph.cpuPick) pick = 0;
                // An undefined link leads to the next phase of the same move, and phase 5 wraps to
                // phase 0: in A12, phase 2 (74) leads to 75 and phase 5 (77) back to 72. A move
                // therefore plays through in order unless its links are set.
                const PhaseRef next = MakePhaseRef(s, m, p == kPhasesPerMove - 1 ? 0 : p + 1);
                for (PhaseRef& link : ph.links) link = next;
                // drawKey is deliberately left alone: a move the next character
                // does not define keeps the key it had.
            }
        }
    }
    // Each phase counts as the stance it is stored under; no setter below changes this field.
    for (int32_t s = 0; s < kStanceCount; ++s) {
        for (int32_t m = 0; m < kMovesPerStance; ++m) {
            for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(s, m, p).stance = s;
        }
    }
}

// Life, its recoverable ceiling and its maximum start equal, so a bout begins with a full gauge
// and nothing to regenerate.
void Fighter::SetVitals(int32_t newLife, int32_t newStamina, int32_t newLifeRegen, int32_t newStaminaRegen) {
    life = newLife;
    lifeCeiling = newLife;
    maxLife = newLife;
    stamina = newStamina;
    maxStamina = newStamina;
    lifeRegen = newLifeRegen;
    staminaRegen = newStaminaRegen;
}

// The tick doubles as the stun counter, so it is cleared together with the stun length and the
// knockback.
void Fighter::ClearFightState() {
    attackLive = 0;
    command = 0;
    link = 0;
    ringOuts = 0;
    stunFrames = 0;
    knockback = 0;
    heldGuard = 0;
    heldLA = 0;
    heldRA = 0;
    tick = 0;
}

void Fighter::SetPlayerNumber(int32_t number) { playerNumber = number; }

// Stores the index alone: no cost is charged, no ArmCode applied and tick is not reset, unlike
// entering through a link. Since it is an index, it may be set before the phase it names is
// defined.
void Fighter::SetCurrentPhase(PhaseRef ref) { phase = ref; }

// The given y also becomes the ground line that the fighter returns to, so pass a standing height,
// not one in mid-air.
void Fighter::SetPosition(int32_t newX, int32_t newY) {
    x = newX;
    y = newY;
    groundY = newY;
}

void Fighter::SetCharacterId(int32_t id) { characterId = id; }

// Like the other six-value setters, this writes the whole move, so unused phases need a value too.
void Fighter::SetKinds(int32_t stance, int32_t move, int32_t k0, int32_t k1, int32_t k2, int32_t k3, int32_t k4,
                       int32_t k5) {
    const int32_t v[kPhasesPerMove] = {k0, k1, k2, k3, k4, k5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).kind = v[p];
}

void Fighter::SetSprites(int32_t stance, int32_t move, int32_t sheet0, int32_t cell0, int32_t sheet1, int32_t cell1,
                         int32_t sheet2, int32_t cell2, int32_t sheet3, int32_t cell3, int32_t sheet4, int32_t cell4,
                         int32_t sheet5, int32_t cell5) {
    const int32_t sheets[kPhasesPerMove] = {sheet0, sheet1, sheet2, sheet3, sheet4, sheet5};
    const int32_t cells[kPhasesPerMove] = {cell0, cell1, cell2, cell3, cell4, cell5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) {
        PhaseAt(stance, move, p).sheet = sheets[p];
        PhaseAt(stance, move, p).cell = cells[p];
    }
}

void Fighter::SetFrames(int32_t stance, int32_t move, int32_t f0, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                        int32_t f5) {
    const int32_t v[kPhasesPerMove] = {f0, f1, f2, f3, f4, f5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).frames = v[p];
}

// Positive steps go toward the opponent. Stored times 5: 3 becomes 15 and -2 becomes -10.
void Fighter::SetDx(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4,
                    int32_t d5) {
    const int32_t v[kPhasesPerMove] = {d0, d1, d2, d3, d4, d5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).dx = v[p] * 5;
}

// Unlike dx, dy is stored as given.
void Fighter::SetDy(int32_t stance, int32_t move, int32_t d0, int32_t d1, int32_t d2, int32_t d3, int32_t d4,
                    int32_t d5) {
    const int32_t v[kPhasesPerMove] = {d0, d1, d2, d3, d4, d5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).dy = v[p];
}

void Fighter::SetArm(int32_t stance, int32_t move, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                     int32_t a5) {
    const int32_t v[kPhasesPerMove] = {a0, a1, a2, a3, a4, a5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).arm = v[p];
}

void Fighter::SetSpriteOffsets(int32_t stance, int32_t move, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                               int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4, int32_t x5, int32_t y5) {
    const int32_t xs[kPhasesPerMove] = {x0, x1, x2, x3, x4, x5};
    const int32_t ys[kPhasesPerMove] = {y0, y1, y2, y3, y4, y5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) {
        PhaseAt(stance, move, p).offsetX = xs[p];
        PhaseAt(stance, move, p).offsetY = ys[p];
    }
}

void Fighter::SetCues(int32_t stance, int32_t move, int32_t c0, int32_t c1, int32_t c2, int32_t c3, int32_t c4,
                      int32_t c5) {
    const int32_t v[kPhasesPerMove] = {c0, c1, c2, c3, c4, c5};
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).cue = v[p];
}

// InitMoveTable does not reset this key, so a move needs this call to be sure of its draw order.
void Fighter::SetDrawKeys(int32_t stance, int32_t move, int32_t key) {
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).drawKey = key;
}

void Fighter::SetKoPictures(int32_t stance, int32_t move, int32_t picture) {
    for (int32_t p = 0; p < kPhasesPerMove; ++p) PhaseAt(stance, move, p).koPicture = picture;
}

// A cost of 5 is stored as 120. CanAfford wants stamina left above 0, so 121 pays for it and 120
// does not.
void Fighter::SetCost(int32_t stance, int32_t move, int32_t phase, int32_t cost) {
    PhaseAt(stance, move, phase).cost = cost * 24;
}

void Fighter::SetReach(int32_t stance, int32_t move, int32_t phase, int32_t reachNear, int32_t reachFar) {
    PhaseAt(stance, move, phase).reachNear = reachNear;
    PhaseAt(stance, move, phase).reachFar = reachFar;
}

// The damage has a fixed part: 10 is stored as 760, and 0 still as 40. Only a phase never given to
// this setter keeps 0.
void Fighter::SetDamage(int32_t stance, int32_t move, int32_t phase, int32_t damage, int32_t stun) {
    PhaseAt(stance, move, phase).damage = damage * 72 + 40;
    PhaseAt(stance, move, phase).stun = stun * 2;
}

void Fighter::SetKnock(int32_t stance, int32_t move, int32_t phase, int32_t knock) {
    PhaseAt(stance, move, phase).knock = knock * 3;
}

void Fighter::SetAux(int32_t stance, int32_t move, int32_t phase, int32_t value) {
    PhaseAt(stance, move, phase).aux = value;
}

void Fighter::SetHitType(int32_t stance, int32_t move, int32_t phase, int32_t type) {
    PhaseAt(stance, move, phase).hitType = type;
}

void Fighter::SetCrush(int32_t stance, int32_t move, int32_t phase, int32_t flag) {
    PhaseAt(stance, move, phase).crush = static_cast<uint8_t>(flag);
}

// Overwrites all nine links, so call it before the SetLink calls for the same phase. The quick
// flags stay as they were.
void Fighter::LinkAllToStand(int32_t stance, int32_t move, int32_t phase, int32_t targetStance) {
    const PhaseRef stand = MakePhaseRef(targetStance, kMoveStand, 0);
    for (PhaseRef& link : PhaseAt(stance, move, phase).links) link = stand;
}

// Points one link at a phase, in either stance; linkIndex must be 0-8.
void Fighter::SetLink(int32_t stance, int32_t move, int32_t phase, int32_t targetStance, int32_t targetMove,
                      int32_t targetPhase, int32_t linkIndex) {
    Phase& ph = PhaseAt(stance, move, phase);
    ph.links[linkIndex] = MakePhaseRef(targetStance, targetMove, targetPhase);
    // Links 5-8 map to quick[0] to quick[3], so link 7 (RA) raises quick[2]. Setting such a link
    // always makes it available while the phase runs; links 0-4 have no flag and wait for the
    // phase end.
    if (linkIndex >= kLinkGuard && linkIndex <= kLinkBoth) ph.quick[linkIndex - kLinkGuard] = 1;
}

}  // namespace zuvo
