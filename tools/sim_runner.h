#pragma once
// The headless runner: the real game (the same form, frame loop and scenes as
// the executable) on the headless backend and its virtual clock, driven by a
// script, printing the fields asked for as JSON lines.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/sim_script.h"

namespace zuvo::sim {

struct Options {
    int64_t every = 1;                // print every Nth frame; 0 prints none
    std::vector<std::string> fields;  // empty: every field
    bool checksum = false;            // add the state checksum to each line
    std::string recordPath;           // write every frame's checksum here
    std::string verifyPath;           // compare every frame's checksum with this recording
};

// The names of every field that can be printed.
std::vector<std::string> FieldNames();
bool IsFieldName(const std::string& name);

// Releases what the device record still holds, then puts every static record
// of the game and the headless backend back to its program-start state, so
// that runs in one process do not leak into each other.
void ResetGameState();

// Reads a recording written by --record ("FRAME HEX" per line, frame 1
// first); false, with a line on err, when it cannot be read or is malformed.
bool ReadRecording(const std::string& path, std::vector<uint64_t>* sums, std::ostream& err);

// Runs the script; returns the exit status: 0, or 1 when a recorded checksum
// did not match (or a recording could not be read or written).
int32_t RunScript(const Script& script, const Options& options, std::ostream& out, std::ostream& err);

// Parses the command line and runs; returns the exit status (2 for a usage
// or script error).
int32_t SimMain(int32_t argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace zuvo::sim
