/*
 * Shows the synth a planned view of a SoundFont file through file callbacks of its own. A load
 * plans the view, files it in a table under a name made for that load, and asks the synth to load
 * that name. The open callback finds the plan by the name, and reads are then put together from
 * pieces of memory and of the real file. The table is shared between loads and guarded by one
 * lock, and an entry lasts only as long as its load. The loader has to be added to the synth
 * before the first such load.
 */
#include "sdl/soundfont_subset.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace platform::sdl {
namespace {

// One load's view of its file.
struct Plan {
    std::string path;
    SoundfontView view;
};

// Reads n bytes at at; n of 0 or less reads nothing and succeeds.
bool ReadAt(std::FILE* f, int64_t at, void* out, int64_t n) {
    // The length is tested first, so an empty read succeeds even with a null f.
    return n <= 0 || (f != nullptr && fseeko(f, at, SEEK_SET) == 0 &&
                      std::fread(out, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n));
}

struct File {
    std::FILE* f = nullptr;
    explicit File(const char* path) : f(std::fopen(path, "rb")) {}
    ~File() {
        if (f != nullptr) std::fclose(f);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool ReadAt(int64_t at, void* out, size_t n) const { return sdl::ReadAt(f, at, out, static_cast<int64_t>(n)); }
};

// The file as a byte source; its size is told once.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const File& file) : file_(file) {
        // This leaves the position at the end of the file, which does no harm because every read
        // seeks first. On failure the size stays -1.
        if (file.f != nullptr && fseeko(file.f, 0, SEEK_END) == 0) size_ = ftello(file.f);
    }
    bool ReadAt(int64_t at, void* out, size_t n) const override { return file_.ReadAt(at, out, n); }
    int64_t Size() const override { return size_; }

private:
    const File& file_;
    int64_t size_ = -1;
};

std::shared_ptr<Plan> MakePlan(const char* path, const std::vector<PresetKeys>& uses) {
    auto plan = std::make_shared<Plan>();
    plan->path = path;
    const File file(path);
    // The view is filled in place, since its pieces point into its own buffers.
    PlanSoundfontView(FileSource(file), uses, &plan->view);
    return plan;
}

// The plans of the loads under way, by the name the synth is given.
std::mutex gPlansLock;
// Shared pointers let an open handle keep its plan after the entry is erased.
std::map<std::string, std::shared_ptr<Plan>> gPlans;
std::atomic<uint32_t> gLoads{0};

struct Handle {
    std::FILE* f = nullptr;
    std::shared_ptr<Plan> plan;
    int64_t at = 0;  // in the view
};

void* OpenFile(const char* name) {
    std::shared_ptr<Plan> plan;
    {
        std::lock_guard<std::mutex> guard(gPlansLock);
        auto it = gPlans.find(name);
        if (it == gPlans.end()) return nullptr;  // not ours: the synth's own loader reads it
        plan = it->second;
    }
    std::FILE* f = std::fopen(plan->path.c_str(), "rb");
    if (f == nullptr) return nullptr;
    return new Handle{f, std::move(plan), 0};
}

// Reads the file's bytes [at, end) to out, within the samples only the
// plan's ranges; the rest of out is left as it was.
bool ReadFiltered(std::FILE* f, const SoundfontView& plan, int64_t at, int64_t end, uint8_t* out) {
    if (!plan.partial || end <= plan.samplesBegin || at >= plan.samplesEnd) return ReadAt(f, at, out, end - at);
    // With samples at [1000, 5000) and one range [2000, 3000), a read of [900, 2500) fetches 100
    // bytes before the samples, none after them, and then [2000, 2500) to out + 1100. Bytes 100 to
    // 1099 of out are not touched.
    const int64_t inFirst = std::max(at, plan.samplesBegin), inLast = std::min(end, plan.samplesEnd);
    if (!ReadAt(f, at, out, inFirst - at) || !ReadAt(f, inLast, out + (inLast - at), end - inLast)) return false;
    for (const auto& [first, last] : plan.ranges) {
        const int64_t a = std::max(first, inFirst), b = std::min(last, inLast);
        if (a < b && !ReadAt(f, a, out + (a - at), b - a)) return false;
    }
    return true;
}

int ReadFile(void* buf, fluid_long_long_t count, void* handle) {
    auto* h = static_cast<Handle*>(handle);
    const SoundfontView& plan = h->plan->view;
    const int64_t at = h->at, end = at + count;
    // A read past the view's end fails as a whole, with nothing copied.
    if (count < 0 || end > plan.size) return FLUID_FAILED;
    auto* out = static_cast<uint8_t*>(buf);
    for (const ViewPiece& piece : plan.pieces) {
        // The part of the request that lies in this piece. A read of [80, 130) over pieces [0,
        // 100) and [100, 500) takes 20 bytes from the first and 30 from the second.
        const int64_t a = std::max(at, piece.begin), b = std::min(end, piece.end);
        if (a >= b) continue;
        if (piece.fileAt < 0) std::memcpy(out + (a - at), piece.bytes + (a - piece.begin), static_cast<size_t>(b - a));
        else if (!ReadFiltered(h->f, plan, piece.fileAt + (a - piece.begin), piece.fileAt + (b - piece.begin),
                               out + (a - at)))
            return FLUID_FAILED;
    }
    // The position moves only once every piece has been read.
    h->at = end;
    return FLUID_OK;
}

int SeekFile(void* handle, fluid_long_long_t offset, int origin) {
    auto* h = static_cast<Handle*>(handle);
    const int64_t base = origin == SEEK_SET   ? 0
                         : origin == SEEK_CUR ? h->at
                         : origin == SEEK_END ? h->plan->view.size
                                              : -1;
    // An unknown origin has base -1 and fails here. A place past the end is accepted, but a read
    // from there fails.
    if (base < 0 || base + offset < 0) return FLUID_FAILED;
    h->at = base + offset;
    return FLUID_OK;
}

fluid_long_long_t TellFile(void* handle) { return static_cast<Handle*>(handle)->at; }

int CloseFile(void* handle) {
    auto* h = static_cast<Handle*>(handle);
    const int result = std::fclose(h->f) == 0 ? FLUID_OK : FLUID_FAILED;
    delete h;
    return result;
}

}  // namespace

bool AddSoundfontSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader == nullptr) return false;
    // Until it is added to the synth the loader is still ours to delete.
    if (fluid_sfloader_set_callbacks(loader, OpenFile, ReadFile, SeekFile, TellFile, CloseFile) != FLUID_OK) {
        delete_fluid_sfloader(loader);
        return false;
    }
    fluid_synth_add_sfloader(synth, loader);  // the synth deletes it
    return true;
}

int LoadSoundfontSubset(fluid_synth_t* synth, const char* path, const std::vector<PresetKeys>& uses) {
    // A name of its own for each load: the synth shares sample data between
    // loads of one name.
    const std::string name = std::string(path) + "#zuvo-subset-" + std::to_string(++gLoads);
    {
        std::lock_guard<std::mutex> guard(gPlansLock);
        gPlans[name] = MakePlan(path, uses);
    }
    // The lock must be free here, because OpenFile takes it during the load.
    const int id = fluid_synth_sfload(synth, name.c_str(), 1);
    std::lock_guard<std::mutex> guard(gPlansLock);
    gPlans.erase(name);
    return id;
}

bool LooksLikeSoundfont(const char* path) {
    struct stat st {};
    if (path == nullptr || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const File file(path);
    uint8_t head[12];
    // Bytes 4 to 7 hold the RIFF size and are not checked. A file under 12 bytes fails the read.
    return file.ReadAt(0, head, 12) && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0;
}

}  // namespace platform::sdl
