#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/fault_switches.h"

namespace platform {
namespace {

// Which names may be opened: reading follows a link to a regular file;
// a file to be replaced may be neither a link nor a file with a second
// name, as either may lead outside the folder.
struct OpenRules {
    bool followLink;
    bool soleName;
};
constexpr OpenRules kReading{.followLink = true, .soleName = false};
constexpr OpenRules kReplacing{.followLink = false, .soleName = true};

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

bool ReplaceFileStart(const char* name, const void* bytes, int32_t size) {
    if (name == nullptr || name[0] == '\0' || size < 0) return false;
    struct stat named;
    const bool existed = ::lstat(name, &named) == 0;
    if (!existed && errno != ENOENT) return false;
    File old;
    if (existed) {
        // A file the player may not write (a map made read-only) is left as
        // it is, as writing it in place would have left it.
        if (::faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0) return false;
        old.fd = OpenRegular(name, O_RDONLY, kReplacing);
        if (old.fd < 0) return false;
    }
    if (faults::ShouldFail(faults::Failure::kFileCreate)) {
        FileClose(old);
        return false;
    }

    // The new file goes in the same folder, so that the rename stays on one
    // file system, under a name nobody else uses.
    const std::string path = name;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const mode_t mode = existed ? named.st_mode & 07777 : 0644;
    static uint32_t serial = 0;
    std::string temp;
    File fresh;
    for (int32_t attempt = 0; attempt < 100 && fresh.fd < 0; ++attempt) {
        char tail[48];
        std::snprintf(tail, sizeof tail, ".%ld.%u.new", static_cast<long>(::getpid()), serial++);
        temp = folder + "." + base + tail;
        fresh.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fresh.fd < 0 && errno != EEXIST) break;
    }
    if (fresh.fd < 0) {
        FileClose(old);
        return false;
    }

    // The old file's mode as it was, not as the creation mask leaves it.
    bool ok = !existed || ::fchmod(fresh.fd, mode) == 0;
    ok = ok && FileWrite(fresh, bytes, size);
    uint8_t chunk[65536];
    for (off_t at = size; ok && old.fd >= 0;) {
        const ssize_t n = ::pread(old.fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = FileWrite(fresh, chunk, static_cast<int32_t>(n));
        at += n;
    }
    FileClose(old);
    ok = ok && ::fsync(fresh.fd) == 0;
    ok = ::close(fresh.fd) == 0 && ok;
    if (ok && existed) {
        // Only the file that was read is replaced: another file put under the
        // name meanwhile is left to whoever put it there.
        struct stat now;
        ok = ::lstat(name, &now) == 0 && now.st_dev == named.st_dev && now.st_ino == named.st_ino;
    }
    bool renamed = false;
    if (ok && existed) {
        renamed = ::rename(temp.c_str(), name) == 0;
    } else if (ok) {
        // With no file there before, one made there meanwhile is kept.
        renamed = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name, RENAME_NOREPLACE) == 0;
        if (!renamed && (errno == EINVAL || errno == ENOSYS) && ::link(temp.c_str(), name) == 0) {
            // A file system that cannot refuse to replace in a rename: the
            // second name does the same, and the first then goes.
            ::unlink(temp.c_str());
            renamed = true;
        }
    }
    if (!renamed) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lasts once the folder is flushed too.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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
