/*
 * Passes media failure texts to the platform's message box under one fixed caption.
 */
#include "media/error_box.h"

#include "platform/message_box.h"

namespace zuvo {

void ShowMediaError(const char* text) { platform::ShowMessageBox(text, "Error"); }

}  // namespace zuvo
