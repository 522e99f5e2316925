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

}  // namespace platform
