#include "platform/FolderItem.h"

namespace platform {

std::optional<FolderItem> FolderItem::child(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return FolderItem(m_path + "/" + std::string(name));
}

}  // namespace platform
