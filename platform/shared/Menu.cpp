#include "platform/Menu.h"

namespace platform {

MenuItem* MenuItem::child(std::string_view name) const {
    for (const auto& item : m_children) {
        if (item->name() == name) {
            return item.get();
        }
    }
    return nullptr;
}

MenuItem* MenuItem::findItem(std::string_view name) const {
    for (const auto& item : m_children) {
        if (item->name() == name) {
            return item.get();
        }
        if (MenuItem* found = item->findItem(name)) {
            return found;
        }
    }
    return nullptr;
}

std::string ShortcutText(std::string_view shortcut, std::string_view commandModifier) {
    constexpr std::string_view command = "Cmd+";
    if (!shortcut.starts_with(command)) {
        return std::string(shortcut);
    }
    return std::string(commandModifier) + "+" + std::string(shortcut.substr(command.size()));
}

}  // namespace platform
