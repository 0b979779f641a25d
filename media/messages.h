#pragma once
// The media layer's failure messages: a message box with the caption
// "Error" (the platform also writes the text to standard error).

namespace zuvo {

void ShowMediaError(const char* text);

}  // namespace zuvo
