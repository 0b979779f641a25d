#pragma once
// Message boxes with an OK button; the call returns once the box is closed.
namespace platform {

// Text and caption are UTF-8. The text is also written to standard error,
// followed there by detail (the system's own reason, say) when one is given;
// the box shows the text alone.
void ShowMessageBox(const char* text, const char* caption, const char* detail = nullptr);

}  // namespace platform
