#pragma once

// What the page tells the game. The page's script calls these through the functions the module
// exports (Browser.cpp); the tests call them directly. Controls and menu items are named by the
// ids of their elements, which are their names in the window.

#include <string>
#include <string_view>

#include "platform/EditCommands.h"
#include "platform/Pages.h"

namespace platform::web {

// A press of the button: its handler runs, and may wait on message boxes.
void Press(std::string_view id);
// A key going down in the field; true when its handler swallows the key.
bool KeyDown(std::string_view id, std::string_view key);
// What the field shows after the player edited it.
void Input(std::string_view id, std::string_view shown);
// A tab chosen: the page at that index (counted from 0) of the tab panel.
void SelectPage(std::string_view panelId, int index);
// The pages turned by the step from the selected one, round past either end.
void TurnPage(std::string_view panelId, int step, PageTurn turn = PageTurn::Said);
// The quit item, by menu or shortcut.
void ChooseQuit();

// A menu about to open: its Edit items are enabled as they can act on the target.
void MenuOpening(std::string_view menuId, const EditTarget& target);
// A menu item chosen. The quit item quits here; for an Edit item that can act on the target,
// the browser's editing command that carries it out ("undo", "cut", "copy", "paste", "delete",
// "selectAll"), which the page runs on the field; otherwise nothing.
std::string ChooseMenuItem(std::string_view itemId, const EditTarget& target);

// The code of the quit request that ended the game.
int QuitCode();

}  // namespace platform::web
