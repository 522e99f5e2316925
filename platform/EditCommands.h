#pragma once

// The Edit menu's standard items: what each item name means, and when it can act on the field
// the menu acts on. Each toolkit tells what it knows of the field and carries the command out.

#include <optional>
#include <string_view>

namespace platform {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

class MenuItem;

// The command a menu item of that name stands for, or none.
std::optional<EditCommand> EditCommandNamed(std::string_view itemName);

// The command whose rule (CanAct) enables the item as its target changes: an Edit item set to
// enable itself. None for any other item, which stays as it is.
std::optional<EditCommand> SelfEnablingCommand(const MenuItem& item);

// What the menu knows of its target. A browser cannot say whether its own undo has anything
// to undo, and a page may not read the clipboard without asking: unknown there, and an item
// that hangs on an unknown stays enabled (a refused paste is then said to the player).
struct EditTarget {
    bool exists = false;
    bool writable = true;
    bool revealing = true;  // not a password field
    bool hasSelection = false;
    bool hasText = false;
    std::optional<bool> undoAvailable = std::nullopt;
    std::optional<bool> clipboardHasText = std::nullopt;
};

bool CanAct(EditCommand command, const EditTarget& target);

}  // namespace platform
