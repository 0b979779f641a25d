#include "tools/sim_runner.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "game/fighter_pair.h"
#include "game/form.h"
#include "game/match_record_fields.h"
#include "game/state_checksum.h"
#include "media/device_record_fields.h"
#include "platform/app.h"
#include "platform/fault_switches.h"
#include "platform/headless_app.h"
#include "platform/headless_input.h"
#include "platform/keyboard.h"
#include "resources/game_resources.h"

namespace zuvo::sim {
namespace {

// One printable field: an integer of the match record or of the device
// record, or a value derived from one (read through a function, so all print
// the same way).
struct Field {
    std::string name;
    const void* at;
    int64_t (*read)(const void* at);
};

template <class T>
int64_t ReadInteger(const void* at) {
    return static_cast<int64_t>(*static_cast<const T*>(at));
}

int64_t ReadCurrentKind(const void* at) { return static_cast<const Fighter*>(at)->Current().kind; }

// Names every integer of a record by its path through the field lists:
// "left.stunFrames", "banners[1][0].x", "music.slots[0].length". The
// context's fields go without a prefix, and the frame timer's period is plain
// "period", the names the trace has always used.
class FieldNamer : public FieldLeafVisitor {
public:
    explicit FieldNamer(std::vector<Field>* fields) : fields_(fields) {}

    void Enter(const char* name) {
        marks_.push_back(path_.size());
        if (marks_.size() == 1 && std::strcmp(name, "context") == 0) return;
        if (!path_.empty()) path_ += '.';
        path_ += name;
    }
    void Leave() { Back(); }
    void EnterElement(int32_t i) {
        marks_.push_back(path_.size());
        path_ += '[' + std::to_string(i) + ']';
    }
    void LeaveElement() { Back(); }

    template <class T>
    void Value(const T& value, FieldNote) {
        fields_->push_back({path_ == "frameTimer.period" ? "period" : path_, &value, &ReadInteger<T>});
        // The kind of the current phase follows the phase itself.
        if (path_ == "left.phase") fields_->push_back({"left.kind", &gLeft, &ReadCurrentKind});
        if (path_ == "right.phase") fields_->push_back({"right.kind", &gRight, &ReadCurrentKind});
    }

private:
    void Back() {
        path_.resize(marks_.back());
        marks_.pop_back();
    }

    std::vector<Field>* fields_;
    std::string path_;
    std::vector<size_t> marks_;
};

// Every field, in the order of the match record's lists, then the device
// record's integers ("musicTrack", "display.ready"). Both records are static,
// so the addresses hold for the whole process.
const std::vector<Field>& AllFields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> all;
        FieldNamer namer(&all);
        WalkFields(gMatch, namer);
        WalkFields(gDevices, namer);
        return all;
    }();
    return fields;
}

// What a trace shows when no fields are asked for.
const char* const kDefaultFields[] = {
    "scene",         "sceneFrame",       "mode",          "ladderPos",      "leftHitCode",       "rightHitCode",
    "hitStop",       "hitStopCount",     "shakeX",        "shakeY",         "leftDone",          "rightDone",
    "leftWon",       "rightWon",         "joystickCount", "leftKeyCursor",  "rightKeyCursor",    "period",
    "left.x",        "left.y",           "left.life",     "left.stamina",   "left.phase",        "left.kind",
    "left.ringOuts", "left.characterId", "left.cpuLevel", "right.x",        "right.y",           "right.life",
    "right.stamina", "right.phase",      "right.kind",    "right.ringOuts", "right.characterId", "right.cpuLevel",
};

bool IsDefaultField(const std::string& name) {
    for (const char* d : kDefaultFields) {
        if (name == d) return true;
    }
    return false;
}

const Field* FindField(const std::string& name) {
    for (const Field& f : AllFields()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

std::string Hex(uint64_t v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, v);
    return buffer;
}

// The run's state, reached by the idle-pass hook.
struct Run {
    const Script* script = nullptr;
    const Options* options = nullptr;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    std::vector<const Field*> fields;
    size_t next = 0;       // next step of the script
    int64_t spanLeft = 0;  // frames left in the current hold
    int64_t total = 0;
    std::vector<uint64_t> expected;  // recorded checksums, frame 1 first
    std::ofstream record;
    bool mismatch = false;
    std::vector<const ScriptStep*> startCpu;
    int64_t lastPass = -1;  // cpu levels set before the first frame

    void ApplySetting(const ScriptStep& step) {
        switch (step.kind) {
            case StepKind::kCpu: (step.side == 0 ? gLeft : gRight).cpuLevel = step.cpuLevel; break;
            case StepKind::kJoystick: {
                platform::JoystickPosition pos;
                pos.x = step.x;
                pos.y = step.y;
                pos.buttons = step.buttons;
                platform::headless::ConnectJoystick(step.side, pos);
                break;
            }
            case StepKind::kJoystickOff: platform::headless::DisconnectJoystick(step.side); break;
            case StepKind::kHold: break;
        }
    }

    // Everything that happens between the frame just run and the next one.
    void PrepareNextFrame() {
        while (spanLeft == 0 && next < script->steps.size()) {
            const ScriptStep& step = script->steps[next++];
            if (step.kind != StepKind::kHold) {
                ApplySetting(step);
                continue;
            }
            spanLeft = step.frames;
            platform::headless::ReleaseAllKeys();
            for (int32_t key : step.heldKeys) platform::headless::SetKey(key, true);
            for (int32_t key : step.formKeys) platform::headless::QueueKeyDown(key);
        }
        spanLeft -= 1;
    }

    void FrameDone(int64_t frame) {
        const bool printed = options->every > 0 && frame % options->every == 0;
        const bool summed = record.is_open() || !options->verifyPath.empty() || (printed && options->checksum);
        const uint64_t sum = summed ? GameStateChecksum(gMatch) : 0;
        if (record.is_open()) record << frame << ' ' << Hex(sum) << '\n';
        if (!expected.empty() || !options->verifyPath.empty()) {
            const size_t i = static_cast<size_t>(frame - 1);
            if (i >= expected.size() || expected[i] != sum) {
                *err << "zuvo-sim: checksum of frame " << frame << " is " << Hex(sum) << ", the recording has "
                     << (i < expected.size() ? Hex(expected[i]) : std::string("no frame")) << '\n';
                mismatch = true;
            }
        }
        if (!printed) return;
        std::ostringstream line;
        line << "{\"frame\":" << frame;
        for (const Field* f : fields) line << ",\"" << f->name << "\":" << f->read(f->at);
        if (options->checksum) line << ",\"checksum\":\"" << Hex(sum) << '"';
        line << '}';
        *out << line.str() << '\n';
    }
};

void OnPass(void* context, int64_t pass) {
    Run& run = *static_cast<Run*>(context);
    // The loop asks again for the same pass after handling the key-downs the
    // script queued; the frame was already accounted for.
    if (pass == run.lastPass) return;
    run.lastPass = pass;
    if (pass > 0) run.FrameDone(pass);
    if (pass >= run.total || run.mismatch) {
        platform::CloseForm(gForm1.handle);
        return;
    }
    if (pass == 0) {
        for (const ScriptStep* step : run.startCpu) run.ApplySetting(*step);
    }
    run.PrepareNextFrame();
}

}  // namespace

bool ReadRecording(const std::string& path, std::vector<uint64_t>* sums, std::ostream& err) {
    std::ifstream in(path);
    if (!in) {
        err << "zuvo-sim: cannot read the recording " << path << '\n';
        return false;
    }
    std::string line;
    int64_t expectedFrame = 1;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        long long frame = 0;
        unsigned long long sum = 0;
        if (std::sscanf(line.c_str(), "%lld %llx", &frame, &sum) != 2 || frame != expectedFrame) {
            err << "zuvo-sim: " << path << " line " << expectedFrame << ": expected '" << expectedFrame
                << " CHECKSUM'\n";
            return false;
        }
        sums->push_back(sum);
        ++expectedFrame;
    }
    return true;
}

std::vector<std::string> FieldNames() {
    // The default trace's fields first, then the rest in record order.
    std::vector<std::string> names(std::begin(kDefaultFields), std::end(kDefaultFields));
    for (const Field& f : AllFields()) {
        if (!IsDefaultField(f.name)) names.push_back(f.name);
    }
    return names;
}

bool IsFieldName(const std::string& name) { return FindField(name) != nullptr; }

void ResetGameState() {
    // A fault switch left on would change what the release does.
    platform::faults::ClearFailures();
    // What a test or an earlier run left behind is released as the shutdown
    // releases it: the backend's resets below only forget their objects.
    gDevices.Release();
    gDevices.Reset();
    platform::headless::ResetBackend();
    gForm1 = TForm1{};
    gMatch = MatchRecord{};
}

int32_t RunScript(const Script& script, const Options& options, std::ostream& out, std::ostream& err) {
    Run run;
    run.script = &script;
    run.options = &options;
    run.out = &out;
    run.err = &err;
    run.total = script.TotalFrames();
    // The default names are looked up like asked ones, so a field list that
    // lost one of them is reported, not followed.
    std::vector<std::string> names = options.fields;
    if (names.empty()) names.assign(std::begin(kDefaultFields), std::end(kDefaultFields));
    for (const std::string& name : names) {
        const Field* f = FindField(name);
        if (f == nullptr) {
            err << "zuvo-sim: unknown field '" << name << "'\n";
            return 2;
        }
        run.fields.push_back(f);
    }
    if (!options.verifyPath.empty() && !ReadRecording(options.verifyPath, &run.expected, err)) return 1;
    if (!options.recordPath.empty()) {
        run.record.open(options.recordPath);
        if (!run.record) {
            err << "zuvo-sim: cannot write the recording " << options.recordPath << '\n';
            return 1;
        }
    }

    // Joysticks named before the first span are there at start-up, when the
    // game counts them; a cpu level named there is set once the start-up
    // has made the fighters, before the first frame.
    while (run.next < script.steps.size() && script.steps[run.next].kind != StepKind::kHold) {
        const ScriptStep& step = script.steps[run.next++];
        if (step.kind == StepKind::kCpu) run.startCpu.push_back(&step);
        else run.ApplySetting(step);
    }
    RegisterGameResources();
    platform::headless::SetPassHook(OnPass, &run);
    RunGame();
    platform::headless::SetPassHook(nullptr, nullptr);

    const int64_t framesRun = platform::headless::IdlePassCount();
    if (framesRun < run.total && !run.mismatch) {
        out << "{\"event\":\"closed\",\"frame\":" << framesRun << "}\n";
    }
    if (run.record.is_open()) run.record.close();
    if (!run.mismatch && !run.expected.empty() && framesRun != static_cast<int64_t>(run.expected.size())) {
        err << "zuvo-sim: the run lasted " << framesRun << " frames, the recording " << run.expected.size() << '\n';
        return 1;
    }
    return run.mismatch ? 1 : 0;
}

namespace {

constexpr const char* kUsage =
    "usage: zuvo-sim [--every N] [--fields a,b,...] [--checksum] [--record FILE] [--verify FILE]\n"
    "                [--dir DIR] [--list-fields] SCRIPT|-\n"
    "  --every N      print a JSON line every N frames (default 1; 0 prints none)\n"
    "  --fields LIST  the fields to print, comma-separated (default all; see --list-fields)\n"
    "  --checksum     add the checksum of the whole game state to each line\n"
    "  --record FILE  write every frame's checksum to FILE\n"
    "  --verify FILE  compare every frame's checksum with a recording; status 1 at the first mismatch\n"
    "  --dir DIR      run in DIR (the folder with zuvo_gazou/, the music and key_sikii.ini)\n";

bool ReadAll(const std::string& path, std::string* text) {
    if (path == "-") {
        text->assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int32_t SimMain(int32_t argc, char** argv, std::ostream& out, std::ostream& err) {
    Options options;
    std::string scriptPath;
    std::string dir;
    for (int32_t i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--every" && hasValue) {
            char* end = nullptr;
            options.every = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || options.every < 0) {
                err << "zuvo-sim: --every needs a count of 0 or more\n";
                return 2;
            }
        } else if (arg == "--fields" && hasValue) {
            std::istringstream list(argv[++i]);
            for (std::string name; std::getline(list, name, ',');) {
                if (!name.empty()) options.fields.push_back(name);
            }
        } else if (arg == "--checksum") {
            options.checksum = true;
        } else if (arg == "--record" && hasValue) {
            options.recordPath = argv[++i];
        } else if (arg == "--verify" && hasValue) {
            options.verifyPath = argv[++i];
        } else if (arg == "--dir" && hasValue) {
            dir = argv[++i];
        } else if (arg == "--list-fields") {
            for (const std::string& name : FieldNames()) out << name << '\n';
            return 0;
        } else if (arg == "--help") {
            out << kUsage;
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            err << "zuvo-sim: unknown option " << arg << '\n' << kUsage;
            return 2;
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (scriptPath.empty()) {
        err << kUsage;
        return 2;
    }
    std::string text;
    if (!ReadAll(scriptPath, &text)) {
        err << "zuvo-sim: cannot read " << scriptPath << '\n';
        return 2;
    }
    Script script;
    std::string error;
    if (!ParseScript(text, &script, &error)) {
        err << "zuvo-sim: " << scriptPath << ": " << error << '\n';
        return 2;
    }
    for (const std::string& name : options.fields) {
        if (!IsFieldName(name)) {
            err << "zuvo-sim: unknown field '" << name << "' (see --list-fields)\n";
            return 2;
        }
    }
    // The recordings are named against the caller's directory.
    std::error_code ec;
    if (!options.recordPath.empty()) options.recordPath = std::filesystem::absolute(options.recordPath, ec).string();
    if (!options.verifyPath.empty()) options.verifyPath = std::filesystem::absolute(options.verifyPath, ec).string();
    if (!dir.empty() && chdir(dir.c_str()) != 0) {
        err << "zuvo-sim: cannot enter " << dir << '\n';
        return 2;
    }
    return RunScript(script, options, out, err);
}

}  // namespace zuvo::sim
