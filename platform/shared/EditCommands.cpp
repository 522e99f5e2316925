#include "platform/EditCommands.h"

#include <array>
#include <utility>

#include "platform/Menu.h"

namespace platform {

std::optional<EditCommand> EditCommandNamed(std::string_view itemName) {
    // The framework gives these item names their standard meaning.
    static constexpr std::array<std::pair<std::string_view, EditCommand>, 6> names = {{
        {"EditUndo", EditCommand::Undo},
        {"EditCut", EditCommand::Cut},
        {"EditCopy", EditCommand::Copy},
        {"EditPaste", EditCommand::Paste},
        {"EditClear", EditCommand::Clear},
        {"EditSelectAll", EditCommand::SelectAll},
    }};
    for (const auto& [name, command] : names) {
        if (name == itemName) {
            return command;
        }
    }
    return std::nullopt;
}

std::optional<EditCommand> SelfEnablingCommand(const MenuItem& item) {
    return item.autoEnable() ? EditCommandNamed(item.name()) : std::nullopt;
}

bool CanAct(EditCommand command, const EditTarget& target) {
    if (!target.exists) {
        return false;
    }
    switch (command) {
        case EditCommand::Undo:
            return target.writable && target.undoAvailable.value_or(true);
        case EditCommand::Cut:
            return target.writable && target.revealing && target.hasSelection;
        case EditCommand::Copy:
            return target.revealing && target.hasSelection;
        case EditCommand::Paste:
            return target.writable && target.clipboardHasText.value_or(true);
        case EditCommand::Clear:
            return target.writable && target.hasSelection;
        case EditCommand::SelectAll:
            return target.hasText;
    }
    return false;
}

}  // namespace platform
