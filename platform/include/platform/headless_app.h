#pragma once
// The headless application: no window; key-downs are queued by a script and
// the loop runs idle passes until the form closes or a limit is reached.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::headless {

// Queues a key-down event for the form; it is handled before the next idle
// pass.
void QueueKeyDown(int32_t key);
// Queues a close from the window system.
void QueueWindowClose();
// Called before every idle pass with its number (0, 1, ...): a script can set
// keys, queue events or close the form here.
using PassHook = void (*)(void* context, int64_t pass);
void SetPassHook(PassHook hook, void* context);
// After this many idle passes the loop closes the form (default: no limit).
void SetIdlePassLimit(int64_t passes);
int64_t IdlePassCount();
// The form's title and description as the game set them.
std::string ApplicationTitle();
std::string FormCaption();
void FormPosition(int32_t* left, int32_t* top);
void ResetApp();
// Every part of the backend afresh, as at program start: the application and
// form, clock, display, sound, music and input.
void ResetBackend();

// Message boxes shown so far (text, caption), instead of showing them.
struct ShownMessage {
    std::string text;
    std::string caption;
};
const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();

}  // namespace platform::headless
