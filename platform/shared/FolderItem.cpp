#include "platform/FolderItem.h"

namespace platform {

namespace {

std::optional<std::string>& resourcesOverride() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

void OverrideResourcesFolder(std::optional<std::string> path) {
    resourcesOverride() = std::move(path);
}

const std::optional<std::string>& ResourcesFolderOverride() {
    return resourcesOverride();
}

std::optional<FolderItem> FolderItem::child(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return FolderItem(m_path + "/" + std::string(name));
}

}  // namespace platform
