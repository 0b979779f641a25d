/*
 * Forwards media failures to the platform's message box under one fixed caption.
 */
#include "media/error_box.h"

#include "platform/message_box.h"

namespace zuvo {

void ShowMediaError(const char* text, const char* detail) { platform::ShowMessageBox(text, "Error", detail); }

}  // namespace zuvo
