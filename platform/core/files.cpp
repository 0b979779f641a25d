#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/fault_switches.h"

namespace platform {
namespace {

// Keeps the descriptor only when it is a regular file.
bool KeepIfRegular(int fd, File* out) {
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    out->fd = fd;
    return fd >= 0;
}

}  // namespace

bool FileExists(const char* name) {
    struct stat st;
    return name != nullptr && ::stat(name, &st) == 0;
}

bool NameExists(const char* name) {
    struct stat st;
    return name != nullptr && ::lstat(name, &st) == 0;
}

bool FileOpenRead(const char* name, File* out) {
    out->fd = -1;
    if (name == nullptr) return false;
    return KeepIfRegular(::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY), out);
}

bool ReadWholeFile(const char* name, size_t limit, std::vector<uint8_t>* out) {
    out->clear();
    File file;
    if (!FileOpenRead(name, &file)) return false;
    struct stat st;
    bool ok = ::fstat(file.fd, &st) == 0 && static_cast<uint64_t>(st.st_size) <= limit;
    if (ok) out->reserve(static_cast<size_t>(st.st_size));
    // The size is taken again from what the reads give: a file may grow
    // after the check, and some report no size at all.
    uint8_t chunk[65536];
    while (ok) {
        const size_t want = std::min(sizeof chunk, limit + 1 - out->size());
        const ssize_t n = ::read(file.fd, chunk, want);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out->insert(out->end(), chunk, chunk + n);
        ok = out->size() <= limit;
    }
    FileClose(file);
    if (!ok) std::vector<uint8_t>().swap(*out);
    return ok;
}

bool FileCreate(const char* name, File* out) {
    if (faults::ShouldFail(faults::Failure::kFileCreate)) {
        out->fd = -1;
        return false;
    }
    out->fd = name == nullptr ? -1 : ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    return out->fd >= 0;
}

bool FileOpenWrite(const char* name, File* out) {
    out->fd = -1;
    if (name == nullptr) return false;
    return KeepIfRegular(::open(name, O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY), out);
}

int32_t FileRead(File& file, void* buffer, int32_t size) {
    if (file.fd < 0 || size < 0) return -1;
    int32_t total = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (total < size) {
        ssize_t n = ::read(file.fd, bytes + total, static_cast<size_t>(size - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        total += static_cast<int32_t>(n);
    }
    return total;
}

bool FileWrite(File& file, const void* buffer, int32_t size) {
    if (file.fd < 0 || size < 0) return false;
    int32_t total = 0;
    const auto* bytes = static_cast<const char*>(buffer);
    while (total < size) {
        ssize_t n = ::write(file.fd, bytes + total, static_cast<size_t>(size - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        total += static_cast<int32_t>(n);
    }
    return true;
}

void FileClose(File& file) {
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
}

}  // namespace platform
