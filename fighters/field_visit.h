#pragma once
// Walking a record's fields. Each record keeps one list of its fields beside
// it (fighters/fighter_fields.h, game/gauge_fields.h, ...): a function
//
//     template <RecordOf<Gauge> G, class V> constexpr void VisitFields(G& g, V& v)
//
// calling v("name", g.field) once per field. The checksum, the move-table
// dump and the runner's trace all read the records through these lists, and
// FieldsAllListed below makes the build fail when a record gains a field its
// list leaves out.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace zuvo {

// What a field's value means beyond its type.
enum class FieldNote : int32_t {
    kPlain = 0,
    kPhaseRef,  // an index into the fighter's own move table (PhaseRef)
    kClock,     // a clock reading: it only paces frames, so the checksum leaves it out
};

// A record type, const or not.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// The calls a leaf visitor gets from WalkFields, all no-ops here: Enter and
// Leave around each named field, EnterArray/LeaveArray around an array and
// EnterElement/LeaveElement around each of its elements, and Value at every
// integer. A visitor derives from this and hides the calls it needs.
struct FieldLeafVisitor {
    void Enter(const char*) {}
    void Leave() {}
    void EnterArray(int32_t) {}
    void LeaveArray() {}
    void EnterElement(int32_t) {}
    void LeaveElement() {}
};

template <class Leaf>
struct FieldWalker;

// One field of any shape: an integer, a handle, an array or a record with its
// own list.
template <class Leaf, class T>
void WalkMember(Leaf& leaf, T& member, FieldNote note) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_array_v<Plain>) {
        constexpr int32_t count = static_cast<int32_t>(std::extent_v<Plain>);
        leaf.EnterArray(count);
        for (int32_t i = 0; i < count; ++i) {
            leaf.EnterElement(i);
            WalkMember(leaf, member[i], note);
            leaf.LeaveElement();
        }
        leaf.LeaveArray();
    } else if constexpr (std::is_integral_v<Plain>) {
        // Integers only: a field whose values an enum names (GameContext::scene,
        // Phase::kind, ...) is stored as int32_t with the enum named in its
        // comment, so that every leaf reaches the checksum, the dump and the
        // runner's trace as the same 32-bit integer, with no case of its own
        // per enum type. An enum-typed field would not build here.
        leaf.Value(member, note);
    } else if constexpr (std::is_pointer_v<Plain>) {
        // A handle to a device object: listed, with nothing to read.
    } else {
        FieldWalker<Leaf> walker{leaf};
        VisitFields(member, walker);
    }
}

template <class Leaf>
struct FieldWalker {
    Leaf& leaf;
    template <class T>
    void operator()(const char* name, T& member, FieldNote note = FieldNote::kPlain) {
        leaf.Enter(name);
        WalkMember(leaf, member, note);
        leaf.Leave();
    }
};

// Every integer of the record, depth first, in the order of the lists.
template <class Record, class Leaf>
void WalkFields(Record& record, Leaf& leaf) {
    FieldWalker<Leaf> walker{leaf};
    VisitFields(record, walker);
}

// --- the check that a list names every field ---
//
// A record's aggregate initialiser takes one value per field, or one per
// element of an array field (the braces of arrays may be left out). Both
// counts are taken at compile time: the longest initialiser of placeholders
// the record accepts, and what the list names. They differ exactly when a
// field is missing from the list (or named twice).

namespace field_count {

// Stands for a value of any type; only ever named in unevaluated code.
struct Placeholder {
    template <class T>
    operator T() const;  // NOLINT: converts to anything
};

template <class Record, size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
    return requires { Record{(static_cast<void>(I), Placeholder{})...}; };
}

template <class Record, size_t N = 0>
consteval int32_t InitialiserCount() {
    if constexpr (TakesInitialisers<Record>(std::make_index_sequence<N + 1>{})) {
        return InitialiserCount<Record, N + 1>();
    } else {
        return static_cast<int32_t>(N);
    }
}

struct Counter {
    int32_t count = 0;
    template <class T>
    constexpr void operator()(const char*, T&, FieldNote = FieldNote::kPlain) {
        count += static_cast<int32_t>(sizeof(T) / sizeof(std::remove_all_extents_t<T>));
    }
};

template <class Record>
consteval int32_t ListedCount() {
    Record probe{};
    Counter counter;
    VisitFields(probe, counter);
    return counter.count;
}

}  // namespace field_count

// True when the record's list names each of its fields once; used as
// static_assert(FieldsAllListed<Gauge>(), "...") beside each list.
template <class Record>
consteval bool FieldsAllListed() {
    static_assert(std::is_aggregate_v<Record>, "field lists are for plain records");
    return field_count::ListedCount<Record>() == field_count::InitialiserCount<Record>();
}

}  // namespace zuvo
