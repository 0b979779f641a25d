#pragma once
// Counts the wake-ups SDL sends its own windows while it waits for events
// (client messages of format 8, through Xlib's XSendEvent, which the test
// program takes over and passes on).
namespace zuvo::testing {

int SdlWakeUpsSent();

// Waits until the X server has dealt with every wake-up sent so far, so that
// their window can go. Only while nothing else can send one.
void FinishSdlWakeUps();

}  // namespace zuvo::testing
