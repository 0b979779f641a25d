#pragma once
// Message boxes with an OK button; the call returns once the box is closed.
namespace platform {

// Text and caption are UTF-8. The text is also written to standard error.
void ShowMessageBox(const char* text, const char* caption);

}  // namespace platform
