#pragma once

namespace platform {
class Window;
}

namespace game {

struct Minion;

// Each action reads the fields it needs at the moment it runs, through the window's
// controls; a missing control raises the nil-object exception at the step that needs it.
void PersuadeTurn(platform::Window& window, const Minion& minion);
void CandyAction(platform::Window& window, const Minion& minion);
void DespairBreak(platform::Window& window, const Minion& minion);

}  // namespace game
