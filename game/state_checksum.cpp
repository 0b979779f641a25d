#include "game/state_checksum.h"

#include <initializer_list>

#include "fighters/fighter_pair.h"
#include "fighters/random.h"

namespace zuvo {

void StateHash::Add(int64_t v) {
    // One multiply per value: a replay check needs divergence caught, not a
    // cryptographic digest.
    value ^= static_cast<uint64_t>(v);
    value *= 1099511628211ull;
    value ^= value >> 29;
}

namespace {

void HashPhase(StateHash& h, const Phase& p) {
    for (int32_t v : {p.kind, p.dx, p.dy, p.frames, p.stance, p.cost, p.arm, p.hitType}) h.Add(v);
    for (int32_t v : p.quick) h.Add(v);
    for (int32_t v : {p.reachNear, p.reachFar, p.bodyLeft, p.bodyRight, p.damage, p.stun, p.knock, p.aux, p.cell,
                      p.sheet, p.offsetX, p.offsetY, p.drawKey, p.cue}) {
        h.Add(v);
    }
    h.Add(p.crush);
    h.Add(p.koPicture);
    h.Add(p.cpuDecide);
    for (int32_t v : p.cpuPick) h.Add(v);
    for (PhaseRef v : p.links) h.Add(v);
}

void HashBoxEffectSet(StateHash& h, const BoxEffectSet& set) {
    for (const BoxEffect& e : set.elements) {
        for (const BoxPoint* path : {e.pair1CornerA, e.pair1CornerB, e.pair2CornerA, e.pair2CornerB}) {
            for (int32_t i = 0; i < kBoxPathLength; ++i) {
                h.Add(path[i].x);
                h.Add(path[i].y);
            }
        }
        for (int32_t v : {e.anchor1.x, e.anchor1.y, e.anchor2.x, e.anchor2.y, e.frame}) h.Add(v);
        h.Add(e.active);
    }
    for (int32_t v : set.nextSlot) h.Add(v);
}

void HashSprite(StateHash& h, const MessageSprite& s) {
    for (int32_t v : {s.frameInStep, s.image, s.x, s.y, s.source.left, s.source.top, s.source.right,
                      s.source.bottom, s.width, s.height, s.step}) {
        h.Add(v);
    }
    for (const MessageKeyframe& k : s.keyframes) {
        h.Add(k.last);
        for (int32_t v : {k.frames, k.dx, k.dy}) h.Add(v);
    }
    h.Add(s.active);
}

}  // namespace

void HashFighter(StateHash& h, const Fighter& f) {
    for (int32_t v : {f.life, f.stamina, f.lifeCeiling, f.maxStamina, f.lifeRegen, f.staminaRegen, f.maxLife,
                      f.groundY, f.ringOuts, f.phase, f.x, f.y}) {
        h.Add(v);
    }
    h.Add(f.attackLive);
    for (int32_t v : {f.command, f.link, f.bufferedLink, f.deadZone}) h.Add(v);
    for (int32_t v : f.buttonMap) h.Add(v);
    for (uint8_t v : {f.pressedGuard, f.pressedLA, f.pressedRA}) h.Add(v);
    for (int32_t v : {f.heldGuard, f.heldLA, f.heldRA, f.stunFrames, f.knockback, f.tick, f.playerNumber,
                      f.hitStance, f.hitScratch}) {
        h.Add(v);
    }
    for (const auto& stance : f.moveTable.moves) {
        for (const Move& move : stance) {
            for (const Phase& p : move.phases) HashPhase(h, p);
        }
    }
    h.Add(f.cpuPressing);
    for (int32_t v : {f.pressThreshold, f.stickCentre, f.cpuLevel, f.cpuReserve, f.characterId, f.menuUpHeld,
                      f.menuDownHeld, f.menuLeftHeld, f.menuRightHeld}) {
        h.Add(v);
    }
    h.Add(f.menuDecided);
}

void HashContext(StateHash& h, const GameContext& gc) {
    for (int32_t v : {gc.scene, gc.sceneFrame, gc.leftDone, gc.rightDone, gc.leftWon, gc.rightWon, gc.hitStop,
                      gc.hitStopCount, gc.leftScreenX, gc.rightScreenX, gc.cameraX, gc.shakeY, gc.shakeX,
                      gc.joystickCount, gc.mode, gc.leftKeyCursor, gc.rightKeyCursor, gc.frameTimer.period,
                      gc.gameSpeed, gc.ladderPos, gc.activeSprites, gc.leftHitCode, gc.rightHitCode}) {
        h.Add(v);
    }
    for (int32_t v : gc.ladder) h.Add(v);
    for (const Gauge& g : gc.gauges) {
        for (int32_t v : {g.anchorX, g.anchorY, g.frameLeft, g.frameTop, g.frameRight, g.frameBottom, g.lineStartX,
                          g.lineStartY, g.lineEndX, g.lineEndY, g.maximum, g.current, g.kind, g.side}) {
            h.Add(v);
        }
    }
    for (const BoxEffectSet* set : {&gc.leftSparks, &gc.rightSparks, &gc.leftCursor, &gc.rightCursor}) {
        HashBoxEffectSet(h, *set);
    }
    for (const auto& row : gc.banners) {
        for (const MessageSprite& s : row) HashSprite(h, s);
    }
    for (const MessageSprite& s : gc.scrolls) HashSprite(h, s);
}

uint64_t GameStateChecksum(const GameContext& gc) {
    StateHash h;
    HashFighter(h, gLeft);
    HashFighter(h, gRight);
    HashContext(h, gc);
    h.Add(gRandom.seed);
    return h.value;
}

}  // namespace zuvo
