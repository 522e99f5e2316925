#pragma once

// What screen readers are told of the changes the game makes away from the focus: a level the
// turn changed, the page Ctrl+Tab turned to.

#include <string>
#include <vector>

namespace platform {

class Control;
class Window;

// Has screen readers say the text about the control once the player's action is over and no
// message box is open. Texts asked for in the meantime are said together, in order, the latest
// for each control: a page turned twice is said once. Nothing is said of what a window is built
// with, only of what changes once it shows.
void Announce(const Control& about, std::string text);

// Says what is held, joined as one sentence, unless a box is open; true when it was said. Each
// toolkit calls this once the player's action is over.
bool SayHeldAnnouncements();
bool AnnouncementsHeld();

// The window is going: what is held about its controls is dropped.
void ForgetAnnouncements(const Window& window);

}  // namespace platform
