/*
 * Formats printf-style text into a caller's fixed buffer, leaving an empty string on failure.
 */
#include <cstdarg>
#include <cstdio>

#include "platform/gdi.h"

namespace platform {

int32_t FormatText(char* buffer, size_t size, const char* format, ...) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = '\0';
    if (format == nullptr) return 0;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf returns the full length wanted: 12 characters for a size of 8 are cut to 7 plus
    // the terminator.
    const size_t written = static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
    return static_cast<int32_t>(written);
}

}  // namespace platform
