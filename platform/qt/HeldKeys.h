#pragma once

namespace platform {

// From the first call on, a key held down acts once: its repeats never press a button nor
// close a box. Further calls do nothing.
void IgnoreHeldKeys();

}  // namespace platform
