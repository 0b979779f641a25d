#pragma once
// The media layer's error box: a failure message in a message box with the
// caption "Error" (the platform also writes the text to standard error).

namespace zuvo {

// detail, when given, is the platform's own reason: it follows the text on
// standard error and stays out of the box.
void ShowMediaError(const char* text, const char* detail = nullptr);

}  // namespace zuvo
