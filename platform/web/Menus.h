#pragma once

#include "platform/Menu.h"
#include "platform/web/Dom.h"

namespace platform::web {

// The menu model as the page's own menu bar (ARIA roles): the menus open and close, and their
// Edit items act, in the page's script; the quit item ends the game.
Element MenuBarElement(const MenuBar& model);

}  // namespace platform::web
