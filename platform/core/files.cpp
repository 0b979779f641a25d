#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/fault_switches.h"

namespace platform {
namespace {

// Which names may be opened: reading follows a link to a regular file;
// writing in place refuses a link, and a file with a second name, as either
// may lead outside the folder.
struct OpenRules {
    bool followLink;
    bool soleName;
};
constexpr OpenRules kReading{.followLink = true, .soleName = false};
constexpr OpenRules kWritingInPlace{.followLink = false, .soleName = true};

// Opens name only when it is a regular file the rules allow, as opening a
// device can act on it. A name that is not a link is opened without
// following one, and what was opened must be the file that was looked at,
// so a name swapped in between is refused too. -1 when refused.
int OpenRegular(const char* name, int flags, OpenRules rules) {
    struct stat named;
    if (name == nullptr || ::lstat(name, &named) != 0) return -1;
    if (S_ISLNK(named.st_mode)) {
        if (!rules.followLink || ::stat(name, &named) != 0) return -1;
    } else {
        flags |= O_NOFOLLOW;
    }
    const auto acceptable = [rules](const struct stat& st) {
        return S_ISREG(st.st_mode) && !(rules.soleName && st.st_nlink > 1);
    };
    if (!acceptable(named)) return -1;
    const int fd = ::open(name, flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat opened;
    if (fd >= 0 && (::fstat(fd, &opened) != 0 || !acceptable(opened) || opened.st_dev != named.st_dev ||
                    opened.st_ino != named.st_ino)) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    out->fd = OpenRegular(name, O_RDONLY, kReading);
    return out->fd >= 0;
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
    out->fd = OpenRegular(name, O_WRONLY, kWritingInPlace);
    return out->fd >= 0;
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
