#pragma once
// The four pieces of background music, composed by rule: a chord
// progression, a melody walking over its chord tones, a bass line, held or
// struck harmony and drums on the General MIDI drum channel.
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct PieceInfo {
    const char* fileName;
    const char* mood;
    uint32_t beatsPerMinute;
    uint32_t bars;  // of four beats
};

// The four files, in the order the game plays them.
const std::vector<PieceInfo>& Pieces();

// The file bytes of piece index 0-3.
std::vector<uint8_t> ComposePiece(int32_t index);

}  // namespace assets
