/*
 * Builds a SoundFont 2 file in memory as nested RIFF chunks, numbers stored low byte first. The
 * constructor appends records to byte tables that refer to one another by index: preset to bag to
 * generator to instrument, then through the instrument's own bags to the sample. Bytes() wraps the
 * tables as they stand at the call, so edits must come before it. Nothing checks the indices
 * against the tables, which lets a caller produce inconsistent files.
 */
#pragma once
// The smallest SoundFont 2 file that plays: one preset (bank 0, program 0)
// over one instrument over one sample of a few points, with each of its
// tables as records a test may change before the file is made.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zuvo::tools {

struct TinySoundfont {
    std::vector<uint8_t> smpl, phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
    bool tablesFirst = false;  // the tables before the samples

    static void Put16(std::vector<uint8_t>* out, uint32_t v) {
        out->push_back(static_cast<uint8_t>(v));
        out->push_back(static_cast<uint8_t>(v >> 8));
    }
    static void Put32(std::vector<uint8_t>* out, uint32_t v) {
        Put16(out, v & 0xFFFF);
        Put16(out, v >> 16);
    }
    // Names fill a fixed 20-byte field: at most 19 characters are kept, and the rest is zero, so a
    // terminator is always present.
    static void PutName(std::vector<uint8_t>* out, const char* name) {
        char field[20] = {};
        std::strncpy(field, name, sizeof field - 1);
        out->insert(out->end(), field, field + sizeof field);
    }
    // The size field leaves out the pad byte: a 7-byte body is written with size 7 followed by 8
    // bytes, keeping the next chunk on an even offset.
    static void PutChunk(std::vector<uint8_t>* out, const char* id, const std::vector<uint8_t>& body) {
        out->insert(out->end(), id, id + 4);
        Put32(out, static_cast<uint32_t>(body.size()));
        out->insert(out->end(), body.begin(), body.end());
        if (body.size() % 2 != 0) out->push_back(0);
    }
    // The type tag is part of the body, so the enclosing LIST size counts those four bytes too.
    // The tables are only borrowed through the pointers.
    static std::vector<uint8_t> List(const char* type,
                                     const std::vector<std::pair<const char*, const std::vector<uint8_t>*>>& chunks) {
        std::vector<uint8_t> body(type, type + 4);
        for (const auto& [id, bytes] : chunks) PutChunk(&body, id, *bytes);
        return body;
    }

    // Appends 38 bytes: 20 of name, three 16-bit fields and three 32-bit zeros. A record of
    // another length would shift all that follow.
    void AddPreset(const char* name, uint32_t program, uint32_t bank, uint32_t bag) {
        PutName(&phdr, name);
        Put16(&phdr, program);
        Put16(&phdr, bank);
        Put16(&phdr, bag);
        Put32(&phdr, 0);
        Put32(&phdr, 0);
        Put32(&phdr, 0);
    }
    void AddInstrument(const char* name, uint32_t bag) {
        PutName(&inst, name);
        Put16(&inst, bag);
    }
    // Positions count sample points from the start of smpl, not bytes. Type 0 marks the closing
    // record, whose rate and key are then zero as well.
    void AddSample(const char* name, uint32_t start, uint32_t end, uint32_t loopStart, uint32_t loopEnd,
                   uint32_t type) {
        PutName(&shdr, name);
        Put32(&shdr, start);
        Put32(&shdr, end);
        Put32(&shdr, loopStart);
        Put32(&shdr, loopEnd);
        Put32(&shdr, type == 0 ? 0 : 22050);
        shdr.push_back(type == 0 ? 0 : 60);  // original key
        shdr.push_back(0);                   // pitch correction
        Put16(&shdr, 0);                     // link
        Put16(&shdr, type);
    }
    static void AddBag(std::vector<uint8_t>* bags, uint32_t gen, uint32_t mod) {
        Put16(bags, gen);
        Put16(bags, mod);
    }
    static void AddGen(std::vector<uint8_t>* gens, uint32_t op, uint32_t amount) {
        Put16(gens, op);
        Put16(gens, amount);
    }

    TinySoundfont() {
        // Eight points of a wave, then the 46 silent points the format wants
        // after every sample.
        for (int32_t v : {0, 9000, 16000, 9000, 0, -9000, -16000, -9000}) Put16(&smpl, static_cast<uint16_t>(v));
        smpl.resize(smpl.size() + 46 * 2, 0);
        AddPreset("Tiny", 0, 0, 0);
        // The closing record bounds the one before it: preset 0 owns bags from 0 up to, but not
        // including, 1.
        AddPreset("EOP", 0, 0, 1);
        AddBag(&pbag, 0, 0);
        AddBag(&pbag, 1, 0);
        pmod.assign(10, 0);
        AddGen(&pgen, 41, 0);  // instrument 0
        AddGen(&pgen, 0, 0);
        AddInstrument("Tiny", 0);
        AddInstrument("EOI", 1);
        AddBag(&ibag, 0, 0);
        // Ends the first instrument bag at generator 2, so it holds generators 0 and 1. Inserting
        // a generator means raising this index.
        AddBag(&ibag, 2, 0);
        imod.assign(10, 0);
        // The low byte is the lowest key and the high byte the highest: 0x7F00 gives 0x00 and
        // 0x7F.
        AddGen(&igen, 43, 0x7F00);  // keys 0 to 127
        // The sample generator has to come last in its zone, since readers ignore what follows it.
        AddGen(&igen, 53, 0);       // sample 0
        AddGen(&igen, 0, 0);
        AddSample("Tiny", 0, 8, 2, 6, 1);
        AddSample("EOS", 0, 0, 0, 0, 0);
    }

    std::vector<uint8_t> Bytes() const {
        const std::vector<uint8_t> ifil = {2, 0, 1, 0}, isng = {'E', 'M', 'U', '8', '0', '0', '0', 0},
                                   inam = {'T', 'i', 'n', 'y', 0, 0};
        std::vector<uint8_t> body = {'s', 'f', 'b', 'k'};
        PutChunk(&body, "LIST", List("INFO", {{"ifil", &ifil}, {"isng", &isng}, {"INAM", &inam}}));
        if (!tablesFirst) PutChunk(&body, "LIST", List("sdta", {{"smpl", &smpl}}));
        PutChunk(&body, "LIST",
                 List("pdta", {{"phdr", &phdr},
                               {"pbag", &pbag},
                               {"pmod", &pmod},
                               {"pgen", &pgen},
                               {"inst", &inst},
                               {"ibag", &ibag},
                               {"imod", &imod},
                               {"igen", &igen},
                               {"shdr", &shdr}}));
        if (tablesFirst) PutChunk(&body, "LIST", List("sdta", {{"smpl", &smpl}}));
        std::vector<uint8_t> file;
        PutChunk(&file, "RIFF", body);
        return file;
    }
};

}  // namespace zuvo::tools
