#pragma once

#include "platform/Menu.h"
#include "platform/web/Dom.h"

namespace platform::web {

// The menu model as the page's own menu bar (ARIA roles). The page's script opens and closes the
// menus; what an item does, and whether it is enabled, the game says (Events.h).
Element MenuBarElement(const MenuBar& model);

}  // namespace platform::web
