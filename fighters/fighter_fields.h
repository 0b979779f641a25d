/*
 * Hands a record's fields one by one to a visitor, each as a name and a reference to the field
 * itself. Overload resolution picks the list from the record's type. The lists don't descend:
 * phases, moves and the fighter's move table go over whole, so going deeper is up to the visitor.
 * Visits follow the order written here, which any order-dependent result inherits.
 */
#pragma once
// The field lists of the fighter record and its move table: the checksum,
// the move-table dump and the runner's trace read a fighter through these
// alone. Keep each list in step with its record in fighters/fighter.h; the
// build fails when a field is missing here.
#include "fighters/field_visit.h"
#include "fighters/fighter.h"

namespace zuvo {

template <RecordOf<Phase> P, class V>
constexpr void VisitFields(P& p, V& v) {
    v("kind", p.kind);
    v("dx", p.dx);
    v("dy", p.dy);
    v("frames", p.frames);
    v("stance", p.stance);
    v("cost", p.cost);
    v("arm", p.arm);
    v("hitType", p.hitType);
    v("quick", p.quick);
    // Measured forward from x: at x 100, reaches 20 and 60 test 120 and 160 for player 1, 40 and
    // 80 for player 2. A pair summing to 0 never lands.
    v("reachNear", p.reachNear);
    v("reachFar", p.reachFar);
    v("bodyLeft", p.bodyLeft);
    v("bodyRight", p.bodyRight);
    v("damage", p.damage);
    v("stun", p.stun);
    v("knock", p.knock);
    v("aux", p.aux);
    v("cell", p.cell);
    v("sheet", p.sheet);
    v("offsetX", p.offsetX);
    v("offsetY", p.offsetY);
    v("drawKey", p.drawKey);
    v("cue", p.cue);
    v("crush", p.crush);
    v("koPicture", p.koPicture);
    v("cpuDecide", p.cpuDecide);
    v("cpuPick", p.cpuPick);
    // The note tells the visitor that these are phase references, not plain numbers.
    v("links", p.links, FieldNote::kPhaseRef);
}
static_assert(FieldsAllListed<Phase>(), "Phase has a field its VisitFields in fighters/fighter_fields.h leaves out");

template <RecordOf<Move> M, class V>
constexpr void VisitFields(M& m, V& v) {
    v("phases", m.phases);
}
static_assert(FieldsAllListed<Move>(), "Move has a field its VisitFields in fighters/fighter_fields.h leaves out");

template <RecordOf<MoveTable> T, class V>
constexpr void VisitFields(T& t, V& v) {
    v("moves", t.moves);
}
static_assert(FieldsAllListed<MoveTable>(),
              "MoveTable has a field its VisitFields in fighters/fighter_fields.h leaves out");

template <RecordOf<Fighter> F, class V>
constexpr void VisitFields(F& f, V& v) {
    v("life", f.life);
    v("stamina", f.stamina);
    // Falls separately from life: a guarded light hit of damage 45 takes 15 life but only 3 here.
    v("lifeCeiling", f.lifeCeiling);
    v("maxStamina", f.maxStamina);
    v("lifeRegen", f.lifeRegen);
    v("staminaRegen", f.staminaRegen);
    v("maxLife", f.maxLife);
    v("groundY", f.groundY);
    v("ringOuts", f.ringOuts);
    v("phase", f.phase, FieldNote::kPhaseRef);
    v("x", f.x);
    v("y", f.y);
    // Must be 1 for an attack to land; landing clears it, so one attack can't hit twice.
    v("attackLive", f.attackLive);
    v("command", f.command);
    v("link", f.link);
    v("bufferedLink", f.bufferedLink);
    v("deadZone", f.deadZone);
    v("buttonMap", f.buttonMap);
    v("pressedGuard", f.pressedGuard);
    v("pressedLA", f.pressedLA);
    v("pressedRA", f.pressedRA);
    // Counts consecutive polls held, so 1 marks the press itself.
    v("heldGuard", f.heldGuard);
    v("heldLA", f.heldLA);
    v("heldRA", f.heldRA);
    v("stunFrames", f.stunFrames);
    v("knockback", f.knockback);
    v("tick", f.tick);
    v("playerNumber", f.playerNumber);
    // Saved before the reaction replaces the phase, so recovery returns to the right stance.
    v("hitStance", f.hitStance);
    v("hitScratch", f.hitScratch);
    v("moveTable", f.moveTable);
    v("cpuPressing", f.cpuPressing);
    v("pressThreshold", f.pressThreshold);
    v("stickCentre", f.stickCentre);
    v("cpuLevel", f.cpuLevel);
    v("cpuReserve", f.cpuReserve);
    v("characterId", f.characterId);
    v("menuUpHeld", f.menuUpHeld);
    v("menuDownHeld", f.menuDownHeld);
    v("menuLeftHeld", f.menuLeftHeld);
    v("menuRightHeld", f.menuRightHeld);
    v("menuDecided", f.menuDecided);
}
static_assert(FieldsAllListed<Fighter>(),
              "Fighter has a field its VisitFields in fighters/fighter_fields.h leaves out");

}  // namespace zuvo
