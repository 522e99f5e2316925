#pragma once

// The page around the game's window, shared by the web toolkit's parts.

#include <array>
#include <functional>
#include <string_view>

#include "platform/web/Dom.h"

namespace platform::web {

// The elements the page is written with (index.html) that the game looks up by id: the place
// of its window, the message box and the region screen readers are told the turn's changes in.
inline constexpr std::array<std::string_view, 5> kPageElements = {"game", "box", "box-title",
                                                                  "box-text", "announcer"};

// The element the game's window stands in; the page's first state is written into it.
Element& GameElement();

// Suspends the game until the open box is closed (in the browser); natively, returns at once,
// after what a test has the player do while a box is open.
void WaitForBoxToClose(Element& box);
// Built natively: what the player does behind each box from now on; none for nothing.
void WhileABoxIsOpen(std::function<void()> player);

// Tells the page that the game has ended with the quit code, once the handler has returned.
void EndPage(int code);

// In the browser, start-up lets the page draw and take its events now and then while the
// window is built, so that no one task of it holds the page for long: once as it begins, after
// the module's own set-up, and then whenever it has run for a few milliseconds on end. What the
// player does meanwhile waits in the page's script until start-up is over. Natively, nothing
// waits.
void BeginStartUp();
void GiveThePageATurn();

// In the browser, ends start-up, tells the page the game is ready and leaves the module
// running, for the page's events to enter it; natively, returns.
void KeepRunning();

// In the browser, a start-up that failed (and said so in a box) never gets that far: the page
// then ends the game as after a quit, with the failure's code. Natively, nothing.
void EndFailedStartUp();

// Built natively: the code the page was ended with, or -1 while it runs.
int PageEndedWith();

}  // namespace platform::web
