#pragma once
// Optional instruction sets, asked of the processor once. Loops that use
// them are compiled for them alone (a target attribute) and chosen at run
// time, so the game still runs on any x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZUVO_AVX2_LOOPS 1

namespace platform {

inline bool CpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace platform
#endif
