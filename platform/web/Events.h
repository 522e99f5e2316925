#pragma once

#include <string_view>

namespace platform::web {

// A press of the button with that id: its handler runs, and may wait on message boxes.
void Press(std::string_view id);
// A key going down in the field with that id; true when its handler swallows the key.
bool KeyDown(std::string_view id, std::string_view key);
// What the field with that id shows after the player edited it.
void Input(std::string_view id, std::string_view shown);
// Selects the page at that index (counted from 0, taken round) of the tab panel with that id.
void TurnPage(std::string_view panelId, int index);
// The quit item, by menu or shortcut.
void ChooseQuit();

// The code of the quit request that ended the game.
int QuitCode();

}  // namespace platform::web
