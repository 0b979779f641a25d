#pragma once
// The media layer's error box: a failure message in a message box with the
// caption "Error" (the platform also writes the text to standard error).

namespace zuvo {

void ShowMediaError(const char* text);

}  // namespace zuvo
