// Characters 7 to 11 (p_carni, p_august, p_toguro, p_syamo, p_karasu): each
// is set up through the roster dispatch and its move table is checked for
// its vitals, its attack moves and the routes and peculiarities that set it
// apart from the shared conventions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fighters/fighter.h"
#include "tests/roster/roster_test_support.h"

namespace zuvo {
namespace {

using testing::PhaseName;
using testing::Ref;
using testing::SetUpFighter;

struct Vitals {
    int32_t characterId;
    int32_t life;
    int32_t stamina;
    int32_t staminaRegen;
    std::vector<int32_t> attacksA;
    std::vector<int32_t> attacksS;
};

void ExpectVitalsAndAttacks(Fighter& f, const Vitals& v) {
    EXPECT_EQ(f.characterId, v.characterId);
    testing::ExpectVitals(f, v.life, v.stamina, v.staminaRegen);
    EXPECT_EQ(f.groundY, 290);
    EXPECT_EQ(f.y, 290);
    EXPECT_EQ(f.x, 500);
    EXPECT_EQ(f.phase, Ref("A0.0"));
    EXPECT_EQ(testing::AttackMoves(f, kStanceA), v.attacksA);
    EXPECT_EQ(testing::AttackMoves(f, kStanceS), v.attacksS);
}

// A button that is taken at once: the link leads to `to`, its quick flag is
// set, and entering `to` charges `storedCost`.
struct Route {
    const char* from;
    int32_t link;
    const char* to;
    int32_t storedCost;
};

void ExpectRoutes(Fighter& f, std::initializer_list<Route> routes) {
    for (const Route& r : routes) {
        SCOPED_TRACE(std::string(r.from) + " link " + std::to_string(r.link));
        const Phase& p = f.At(Ref(r.from));
        EXPECT_EQ(PhaseName(p.links[r.link]), r.to);
        if (r.link >= kLinkGuard) {
            EXPECT_EQ(p.quick[r.link - kLinkGuard], 1);
        }
        EXPECT_EQ(f.At(Ref(r.to)).cost, r.storedCost);
    }
}

// Where a phase's default continuation (link 0) leads: for the last phase
// of an attack, the stand it leaves the fighter in.
void ExpectEnds(Fighter& f, std::initializer_list<std::pair<const char*, const char*>> ends) {
    for (const auto& [from, to] : ends) {
        EXPECT_EQ(PhaseName(f.At(Ref(from)).links[kLinkNone]), to) << from;
    }
}

// A button with no combo in a phase: it leads nowhere but the stand and is
// not taken early.
void ExpectDeadButtons(Fighter& f, const char* phase, std::initializer_list<int32_t> links, const char* stand) {
    for (int32_t link : links) {
        const Phase& p = f.At(Ref(phase));
        EXPECT_EQ(PhaseName(p.links[link]), stand) << phase << " link " << link;
        EXPECT_EQ(p.quick[link - kLinkGuard], 0) << phase << " link " << link;
    }
}

// Every phase of the table that satisfies `pred`, by name.
std::vector<std::string> PhasesWhere(Fighter& f, const std::function<bool(const Phase&)>& pred) {
    std::vector<std::string> names;
    for (PhaseRef ref = 0; ref < kPhaseCount; ++ref) {
        if (pred(f.At(ref))) names.push_back(PhaseName(ref));
    }
    return names;
}

std::vector<std::string> CrushPhases(Fighter& f) {
    return PhasesWhere(f, [](const Phase& p) { return p.crush != 0; });
}

std::vector<std::string> KindPhases(Fighter& f, int32_t kind) {
    return PhasesWhere(f, [kind](const Phase& p) { return p.kind == kind; });
}

std::vector<std::string> HitTypePhases(Fighter& f, int32_t hitType) {
    return PhasesWhere(f, [hitType](const Phase& p) { return p.hitType == hitType; });
}

// No phase of the table leads into any phase of the move.
void ExpectNeverEntered(Fighter& f, Stance s, int32_t move) {
    for (PhaseRef ref = 0; ref < kPhaseCount; ++ref) {
        if (RefStance(ref) == s && RefMove(ref) == move) continue;
        for (PhaseRef target : f.At(ref).links) {
            EXPECT_FALSE(RefStance(target) == s && RefMove(target) == move) << PhaseName(ref) << " -> " << PhaseName(target);
        }
    }
}

void ExpectPicks(Fighter& f, const char* phase, int32_t a, int32_t b, int32_t c) {
    const Phase& p = f.At(Ref(phase));
    EXPECT_EQ(p.cpuDecide, 1) << phase;
    EXPECT_EQ(p.cpuPick[0], a) << phase;
    EXPECT_EQ(p.cpuPick[1], b) << phase;
    EXPECT_EQ(p.cpuPick[2], c) << phase;
}

TEST(LastFiveCharacters, CarniLoopsCostFreeLeadInAndArmour) {
    SetUpFighter f(7);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {7, 4600, 420, 3, {12, 13, 14, 15, 16, 17, 18}, {12, 13, 14, 15, 16, 17, 18, 19}});

    ExpectRoutes(*f, {
                         // Stance A: LA, RA, LA, RA, then A14 and A15 alternate.
                         {"A0.0", kLinkLA, "A12.0", 24},
                         {"A12.2", kLinkRA, "A13.0", 48},
                         {"A13.2", kLinkLA, "A14.0", 72},
                         {"A14.2", kLinkRA, "A15.0", 72},
                         {"A15.3", kLinkLA, "A14.0", 72},
                         // Stance S loop.
                         {"S0.0", kLinkLA, "S12.0", 48},
                         {"S12.2", kLinkRA, "S14.0", 96},
                         {"S14.2", kLinkLA, "S12.0", 48},
                         // The free lead-in S17 and the pair that follow it and call each other.
                         {"S0.0", kLinkBoth, "S17.0", 0},
                         {"S17.0", kLinkLA, "S18.0", 72},
                         {"S17.0", kLinkRA, "S19.0", 72},
                         {"S17.1", kLinkLA, "S18.0", 72},
                         {"S17.1", kLinkRA, "S19.0", 72},
                         {"S18.3", kLinkRA, "S19.0", 72},
                         {"S18.4", kLinkRA, "S19.0", 72},
                         {"S19.3", kLinkLA, "S18.0", 72},
                         {"S19.4", kLinkLA, "S18.0", 72},
                     });
    ExpectDeadButtons(*f, "A12.2", {kLinkLA}, "A0.0");
    ExpectDeadButtons(*f, "A15.3", {kLinkRA, kLinkBoth}, "A0.0");
    ExpectEnds(*f, {{"S17.1", "S0.0"}, {"S18.4", "A0.0"}, {"S19.4", "S0.0"}, {"S13.3", "S0.0"},
                    // The earlier combo phases keep their chain.
                    {"S17.0", "S17.1"}, {"S18.3", "S18.4"}, {"S19.3", "S19.4"}});

    // S17 costs nothing, carries explicit zeros and never arms a hit.
    const Phase& lead = f->At(Ref("S17.0"));
    EXPECT_EQ(lead.cost, 0);
    EXPECT_EQ(lead.arm, kArmClear);
    EXPECT_EQ(lead.damage, 40);
    EXPECT_EQ(lead.reachNear, 0);
    EXPECT_EQ(lead.reachFar, 0);
    EXPECT_EQ(f->At(Ref("S17.1")).arm, kArmClear);
    // The computer decides on the phase before the one carrying the combos.
    ExpectPicks(*f, "S17.0", 6, 6, 6);
    ExpectPicks(*f, "S18.3", 7, 7, 7);
    ExpectPicks(*f, "S19.3", 6, 6, 6);

    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack),
              (std::vector<std::string>{"A18.0", "A18.1", "S13.0", "S13.1", "S13.2", "S17.0", "S17.1", "S18.0",
                                        "S18.1", "S18.3", "S18.4", "S19.0", "S19.1", "S19.2", "S19.3", "S19.4"}));
    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), std::vector<std::string>{});
    EXPECT_EQ(f->At(Ref("S13.3")).kind, kKindAttack);
    EXPECT_EQ(CrushPhases(*f),
              (std::vector<std::string>{"A17.2", "A18.2", "S14.1", "S15.1", "S18.2", "S19.2"}));
    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), std::vector<std::string>{});

    const Phase& heaviest = f->At(Ref("A18.2"));
    EXPECT_EQ(heaviest.damage, 1048);
    EXPECT_EQ(heaviest.stun, 12);
}

TEST(LastFiveCharacters, AugustEarlyComboRingKindOneStepAndUnreachedAttack) {
    SetUpFighter f(8);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {8, 4100, 390, 5, {12, 13, 14, 15, 16, 17, 18, 19},
                                {12, 13, 14, 15, 16, 17, 18, 19}});

    ExpectRoutes(*f, {
                         // RA during the active phase itself.
                         {"A0.0", kLinkLA, "A12.0", 24},
                         {"A12.1", kLinkRA, "A13.0", 96},
                         // LA, LA, LA.
                         {"A12.2", kLinkLA, "A18.0", 48},
                         {"A18.2", kLinkLA, "A19.0", 24},
                         {"A15.2", kLinkLA, "A19.0", 24},
                         // The stance-S ring.
                         {"S0.0", kLinkLA, "S12.0", 48},
                         {"S12.2", kLinkRA, "S13.0", 48},
                         {"S13.2", kLinkLA, "S14.0", 48},
                         {"S14.2", kLinkRA, "S15.0", 48},
                         {"S15.2", kLinkLA, "S12.0", 48},
                         {"S0.0", kLinkRA, "S16.0", 96},
                         {"S16.2", kLinkLA, "S18.0", 144},
                         {"S0.0", kLinkBoth, "S19.0", 144},
                     });
    EXPECT_EQ(f->At(Ref("A12.1")).arm, kArmSet);
    EXPECT_EQ(PhaseName(f->At(Ref("A12.1")).links[kLinkNone]), "A12.2");
    ExpectEnds(*f, {{"A13.2", "S0.0"}, {"S18.4", "A0.0"}, {"S19.4", "S0.0"}, {"S17.2", "A0.0"}});

    // S19 steps back, steps in again on a kind-1 phase, then strikes.
    const int32_t kinds[] = {kKindAttack, kKindAttack, kKindStand, kKindAttack, kKindAttack};
    const int32_t dx[] = {-40, 0, 40, 0, 0};
    const int32_t arms[] = {kArmClear, kArmClear, kArmClear, kArmSet, kArmClear};
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).kind, kinds[p]) << "S19." << p;
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).dx, dx[p]) << "S19." << p;
        EXPECT_EQ(f->PhaseAt(kStanceS, 19, p).arm, arms[p]) << "S19." << p;
    }
    EXPECT_EQ(f->At(Ref("S19.3")).stun, 10);
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A13.1", "S18.2", "S19.3"}));

    // S17 is written in full but nothing leads to it.
    EXPECT_EQ(f->At(Ref("S17.1")).arm, kArmSet);
    ExpectNeverEntered(*f, kStanceS, 17);

    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack), std::vector<std::string>{});
    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), std::vector<std::string>{});
    EXPECT_EQ(f->At(Ref("A3.1")).dx, -10);
    EXPECT_EQ(f->At(Ref("S3.1")).dx, -5);
    for (const char* ko5 : {"A12.1", "A17.1", "A18.1", "A19.1"}) EXPECT_EQ(f->At(Ref(ko5)).koPicture, 5) << ko5;
    EXPECT_EQ(f->At(Ref("A13.1")).koPicture, 6);
    for (const char* none : {"A14.1", "A15.1", "A16.1", "S16.1", "S17.1"}) {
        EXPECT_EQ(f->At(Ref(none)).koPicture, 16) << none;
    }
}

TEST(LastFiveCharacters, ToguroCrossStanceEntriesAndStanceSFromMoveThirteen) {
    SetUpFighter f(9);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {9, 4700, 370, 5, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                                {13, 14, 15, 16, 17, 18, 19, 20}});

    ExpectRoutes(*f, {
                         // LA, LA, RA, RA.
                         {"A0.0", kLinkLA, "A12.0", 72},
                         {"A12.3", kLinkLA, "A13.0", 24},
                         {"A13.2", kLinkRA, "A14.0", 48},
                         {"A14.2", kLinkRA, "A21.0", 72},
                         // Into stance S's S18 from stance A's recoveries.
                         {"A0.0", kLinkRA, "A16.0", 72},
                         {"A16.3", kLinkLA, "S18.0", 144},
                         {"A16.3", kLinkRA, "A17.0", 72},
                         {"A17.3", kLinkLA, "S18.0", 144},
                         // And into stance A's A20 from S13.
                         {"S13.3", kLinkRA, "A20.0", 144},
                         {"A0.0", kLinkBoth, "A19.0", 168},
                         // Stance S starts at move 13.
                         {"S0.0", kLinkLA, "S13.0", 72},
                         {"S0.0", kLinkRA, "S14.0", 72},
                         {"S0.0", kLinkBoth, "S19.0", 168},
                     });
    ExpectEnds(*f, {{"A21.3", "A0.0"}, {"S18.4", "A0.0"}, {"A20.4", "S0.0"}, {"A19.3", "S0.0"}, {"S19.2", "A0.0"}});
    // Phases keep the stance of their own table when entered from the other.
    EXPECT_EQ(f->At(Ref("S18.0")).stance, kStanceS);
    EXPECT_EQ(f->At(Ref("A20.0")).stance, kStanceA);
    ExpectNeverEntered(*f, kStanceS, 12);

    // A19 is the one attack that moves vertically.
    EXPECT_EQ(f->At(Ref("A19.0")).dy, -5);
    EXPECT_EQ(f->At(Ref("A19.1")).dx, 10);
    EXPECT_EQ(f->At(Ref("A19.2")).dy, 2);
    EXPECT_EQ(f->At(Ref("A19.3")).dy, 4);

    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), (std::vector<std::string>{"A16.2", "A17.2", "S13.2"}));
    EXPECT_EQ(CrushPhases(*f),
              (std::vector<std::string>{"A14.1", "A18.2", "A19.1", "A20.2", "S16.1", "S18.2", "S19.1"}));
    EXPECT_EQ(f->At(Ref("A12.2")).reachFar, 100);
    for (const char* heaviest : {"A19.1", "A20.2", "S18.2"}) EXPECT_EQ(f->At(Ref(heaviest)).damage, 832) << heaviest;
}

TEST(LastFiveCharacters, SyamoHalfDashStartersAndStanceChangingRoutes) {
    SetUpFighter f(10);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {10, 3800, 360, 5, {12, 13, 14, 15, 16, 17, 18, 19, 20}, {12, 13, 14, 15, 16, 17}});

    // Stance A: every dash phase takes the starters; stance S only its
    // second and fourth.
    for (const char* dash : {"A2.1", "A2.2", "A2.3", "A2.4"}) {
        SCOPED_TRACE(dash);
        ExpectRoutes(*f, {{dash, kLinkLA, "A12.0", 24}, {dash, kLinkRA, "A16.0", 72}, {dash, kLinkBoth, "A20.0", 120}});
    }
    for (const char* dash : {"S2.2", "S2.4"}) {
        SCOPED_TRACE(dash);
        ExpectRoutes(*f, {{dash, kLinkLA, "S12.0", 72}, {dash, kLinkRA, "S14.0", 24}, {dash, kLinkBoth, "S17.0", 168}});
    }
    for (const auto& [dash, next] : {std::pair{"S2.1", "S2.2"}, std::pair{"S2.3", "S2.4"}}) {
        for (int32_t link : {kLinkLA, kLinkRA, kLinkBoth}) {
            const Phase& p = f->At(Ref(dash));
            EXPECT_EQ(PhaseName(p.links[link]), next) << dash << " link " << link;
            EXPECT_EQ(p.quick[link - kLinkGuard], 0) << dash << " link " << link;
        }
    }
    // The rest of S2.1 is the template's.
    EXPECT_EQ(PhaseName(f->At(Ref("S2.1")).links[kLinkGuard]), "S1.0");
    EXPECT_EQ(PhaseName(f->At(Ref("S2.1")).links[kLinkAway]), "S3.0");

    ExpectRoutes(*f, {
                         {"S0.0", kLinkLA, "S12.0", 72},
                         {"S12.3", kLinkLA, "S13.0", 120},
                         {"S12.3", kLinkRA, "A13.0", 48},
                         {"A0.0", kLinkRA, "A16.0", 72},
                         {"A16.3", kLinkLA, "A17.0", 48},
                         {"A16.3", kLinkRA, "A19.0", 72},
                         {"A17.2", kLinkLA, "A18.0", 72},
                         {"A19.3", kLinkLA, "A18.0", 72},
                         {"A12.2", kLinkRA, "A13.0", 48},
                         {"A13.2", kLinkRA, "A15.0", 96},
                         {"A13.2", kLinkLA, "A14.0", 120},
                     });
    ExpectEnds(*f, {{"S12.3", "A0.0"}, {"S13.3", "A0.0"}, {"A16.3", "S0.0"}, {"A18.2", "A0.0"}, {"A15.2", "S0.0"},
                    {"A14.3", "A0.0"}, {"S17.4", "A0.0"}});

    const Phase& farthest = f->At(Ref("S17.2"));
    EXPECT_EQ(farthest.reachNear, 70);
    EXPECT_EQ(farthest.reachFar, 90);
    EXPECT_EQ(farthest.damage, 976);
    EXPECT_EQ(farthest.stun, 12);
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A20.2", "S13.2", "S17.2"}));
    EXPECT_EQ(HitTypePhases(*f, kHitKnockDown), (std::vector<std::string>{"S12.2", "S16.2"}));
}

TEST(LastFiveCharacters, KarasuLongAttacksFillerPhaseAndRisingStrike) {
    SetUpFighter f(11);
    ASSERT_TRUE(f.ok());
    ExpectVitalsAndAttacks(*f, {11, 4400, 400, 5, {12, 13, 14, 15, 16, 17, 18, 19}, {12, 13, 14, 15, 16, 17, 18, 19}});

    ExpectRoutes(*f, {
                         {"S0.0", kLinkLA, "S12.0", 72},
                         {"S12.3", kLinkRA, "S14.0", 96},
                         {"S12.4", kLinkRA, "S14.0", 96},
                         {"S12.4", kLinkLA, "S13.0", 120},
                         {"S14.3", kLinkRA, "A17.0", 72},
                         {"A17.2", kLinkRA, "A18.0", 48},
                         {"S15.3", kLinkLA, "A14.0", 120},
                         {"A12.3", kLinkLA, "A13.0", 48},
                         {"A12.4", kLinkRA, "A14.0", 120},
                         {"A0.0", kLinkBoth, "A19.0", 168},
                         {"S0.0", kLinkRA, "S16.0", 72},
                         {"S16.2", kLinkLA, "S17.0", 144},
                     });
    ExpectEnds(*f, {{"A18.2", "S0.0"}, {"A14.4", "S0.0"}, {"S15.3", "A0.0"}, {"A19.5", "S0.0"},
                    // S12 passes its recovery on to the filler phase, which ends in stance A.
                    {"S12.3", "S12.4"}, {"S12.4", "A0.0"}, {"A12.3", "A12.4"}});
    EXPECT_EQ(f->At(Ref("A17.0")).stance, kStanceA);

    // S12.4 holds the attack definitions' filler values.
    const Phase& filler = f->At(Ref("S12.4"));
    EXPECT_EQ(filler.kind, kKindAttack);
    EXPECT_EQ(filler.frames, 0);
    EXPECT_EQ(filler.sheet, 5);
    EXPECT_EQ(filler.cell, 0);
    EXPECT_EQ(filler.arm, kArmKeep);
    EXPECT_EQ(filler.cost, 0);

    // A19 rises 50 over its first three phases, strikes while coming down 8,
    // and its recovery lowers it 24 from the ground line.
    int32_t rise = 0;
    for (int32_t p = 0; p <= 2; ++p) {
        const Phase& rising = f->PhaseAt(kStanceA, 19, p);
        rise += rising.dy * (rising.frames + 1);
    }
    EXPECT_EQ(rise, -50);
    const Phase& strike = f->At(Ref("A19.4"));
    EXPECT_EQ(strike.dy * (strike.frames + 1), 8);
    EXPECT_EQ(strike.damage, 904);
    EXPECT_EQ(strike.koPicture, 13);
    const Phase& landing = f->At(Ref("A19.5"));
    EXPECT_EQ(landing.kind, kKindStand);
    EXPECT_EQ(landing.dy * (landing.frames + 1), 24);

    EXPECT_EQ(KindPhases(*f, kKindTradingAttack), (std::vector<std::string>{"A19.1", "A19.2", "A19.3", "A19.4"}));
    EXPECT_EQ(KindPhases(*f, kKindArmoredAttack),
              (std::vector<std::string>{"S14.1", "S17.0", "S17.1", "S17.2", "S17.3"}));
    EXPECT_EQ(CrushPhases(*f), (std::vector<std::string>{"A16.3", "A17.1", "A19.4", "S13.3", "S15.2", "S16.1",
                                                          "S17.3", "S19.3"}));
    for (const char* none : {"A12.2", "A13.1", "A15.1", "A17.1", "A18.1"}) {
        EXPECT_EQ(f->At(Ref(none)).koPicture, 16) << none;
    }
    // S19 draws its last two phases from the basic sheets.
    EXPECT_EQ(f->At(Ref("S19.4")).sheet, 3);
    EXPECT_EQ(f->At(Ref("S19.5")).sheet, 4);
}

// The same characters stepped by the engine: a human fighter on the left
// against an idle one far to the right, one link per step.
class SteppedCharacter : public ::testing::Test {
protected:
    void Bind(int32_t characterId) {
        fighter_ = std::make_unique<SetUpFighter>(characterId, 1);
        opponent_ = std::make_unique<SetUpFighter>(characterId, 2);
        ASSERT_TRUE(fighter_->ok());
        (*opponent_)->x = 1300;
    }
    Fighter& f() { return **fighter_; }
    void StepWith(int32_t link) {
        f().link = link;
        f().Step(**opponent_);
    }
    // Steps without a button until the fighter is in `target`.
    bool StepUntil(const char* target, int32_t maxSteps = 60) {
        for (int32_t i = 0; i < maxSteps && f().phase != Ref(target); ++i) StepWith(kLinkNone);
        return f().phase == Ref(target);
    }

private:
    std::unique_ptr<SetUpFighter> fighter_;
    std::unique_ptr<SetUpFighter> opponent_;
};

TEST_F(SteppedCharacter, CarniEntersTheFreeLeadInAndLeavesItAtOnce) {
    Bind(7);
    f().SetCurrentPhase(Ref("S0.0"));
    f().stamina = 200;
    StepWith(kLinkBoth);
    EXPECT_EQ(PhaseName(f().phase), "S17.0");
    EXPECT_EQ(f().stamina, 203);  // the stand's regeneration of 3, nothing paid
    EXPECT_EQ(f().attackLive, 0);
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S18.0");
    EXPECT_EQ(f().stamina, 203 - 72);
}

TEST_F(SteppedCharacter, AugustRegeneratesOnTheKindOnePhaseInsideS19) {
    Bind(8);
    f().SetCurrentPhase(Ref("S0.0"));
    f().stamina = 300;
    StepWith(kLinkBoth);
    EXPECT_EQ(PhaseName(f().phase), "S19.0");
    EXPECT_EQ(f().stamina, 300 + 5 - 144);
    ASSERT_TRUE(StepUntil("S19.2"));
    const int32_t entered = f().stamina;
    StepWith(kLinkNone);
    EXPECT_EQ(f().stamina, entered + 5);
    ASSERT_TRUE(StepUntil("S19.3"));
    const int32_t striking = f().stamina;
    StepWith(kLinkNone);
    EXPECT_EQ(f().stamina, striking);
    EXPECT_EQ(f().attackLive, 1);
}

TEST_F(SteppedCharacter, SyamoDashInStanceSTakesAttacksOnlyOnItsSecondAndFourthPhase) {
    Bind(10);
    f().SetCurrentPhase(Ref("S0.0"));
    StepWith(kLinkToward);
    ASSERT_TRUE(StepUntil("S2.1"));
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S2.1");
    ASSERT_TRUE(StepUntil("S2.2"));
    StepWith(kLinkLA);
    EXPECT_EQ(PhaseName(f().phase), "S12.0");

    f().SetCurrentPhase(Ref("A2.1"));
    f().tick = 0;
    StepWith(kLinkRA);
    EXPECT_EQ(PhaseName(f().phase), "A16.0");
}

TEST_F(SteppedCharacter, KarasuA19RisesStrikesAndLandsBelowTheGroundLine) {
    Bind(11);
    f().stamina = 300;
    StepWith(kLinkBoth);
    ASSERT_EQ(PhaseName(f().phase), "A19.0");
    int32_t highest = f().y;
    for (int32_t i = 0; i < 60 && f().phase != Ref("A19.4"); ++i) {
        StepWith(kLinkNone);
        highest = std::min(highest, f().y);
    }
    EXPECT_EQ(highest, 290 - 50);
    ASSERT_TRUE(StepUntil("A19.5"));
    EXPECT_EQ(f().y, 290);  // entering the kind-1 recovery puts it on the ground line
    int32_t lowest = f().y;
    for (int32_t i = 0; i < 60 && f().phase == Ref("A19.5"); ++i) {
        StepWith(kLinkNone);
        if (f().phase == Ref("A19.5")) lowest = std::max(lowest, f().y);
    }
    // Five of its six steps show below the line; the sixth step's drop is
    // taken back at once by landing in the stand.
    EXPECT_EQ(lowest, 290 + 20);
    EXPECT_EQ(PhaseName(f().phase), "S0.0");
    EXPECT_EQ(f().y, 290);
}

}  // namespace
}  // namespace zuvo
