// Pictures on the page are files of the site, fetched by the browser as it shows them.

#include <optional>
#include <string>

#include "platform/FolderItem.h"
#include "platform/web/Picture.h"

namespace platform {

namespace {

std::optional<std::string>& resourcesOverride() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

PictureRef FolderItem::openAsPicture() const {
    return std::make_shared<const Picture>(path());
}

// Beside the page, as the site lays it out.
std::optional<FolderItem> ResourcesFolder() {
    return FolderItem(resourcesOverride().value_or("Resources"));
}

void OverrideResourcesFolder(std::optional<std::string> path) {
    resourcesOverride() = std::move(path);
}

// The page reads no file itself.
int PictureFileReads() {
    return 0;
}

}  // namespace platform
