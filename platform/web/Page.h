#pragma once

// The page around the game's window, shared by the web toolkit's parts.

#include <string>
#include <string_view>

#include "platform/web/Dom.h"

namespace platform {

class Control;

namespace web {

// The element the game's window stands in; the page's first state is written into it.
Element& GameElement();

// The control whose element has that id, or null.
Control* ControlWithId(std::string_view id);
void RememberControl(std::string_view id, Control& control);
void ForgetControl(std::string_view id);

// Has screen readers say the text about a control (by its id) once the game is done with the
// player's action and no message box is open. Texts asked for in the meantime are said
// together, in order, the latest for each control.
void Announce(std::string_view about, std::string_view text);
// Nothing is said of what the window is built with, only of what changes once it shows.
void WindowShown();
// Says what was held, unless a box is open.
void SayHeldAnnouncements();

// Suspends the game until the open box is closed (in the browser); at once natively.
void WaitForBoxToClose(Element& box);

// Tells the page that the game has ended with the quit code, once the handler has returned.
void EndPage(int code);

// In the browser, leaves start-up with the module running, for the page's events to enter it;
// natively, returns.
void KeepRunning();

// Built natively: the code the page was ended with, or -1 while it runs.
int PageEndedWith();

}  // namespace web
}  // namespace platform
