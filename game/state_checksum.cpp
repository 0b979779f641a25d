#include "game/state_checksum.h"

#include "game/match_record_fields.h"

namespace zuvo {

void StateHash::Add(int64_t v) {
    // One multiply per value: a replay check needs divergence caught, not a
    // cryptographic digest.
    value ^= static_cast<uint64_t>(v);
    value *= 1099511628211ull;
    value ^= value >> 29;
}

namespace {

// Every integer widened to 64 bits, signed ones with their sign.
struct HashVisitor : FieldLeafVisitor {
    StateHash& hash;
    explicit HashVisitor(StateHash& h) : hash(h) {}
    template <class T>
    void Value(const T& v, FieldNote note) {
        if (note != FieldNote::kClock) hash.Add(static_cast<int64_t>(v));
    }
};

}  // namespace

uint64_t GameStateChecksum(const MatchRecord& match) {
    StateHash h;
    HashVisitor visitor(h);
    WalkFields(match, visitor);
    return h.value;
}

}  // namespace zuvo
