// Pictures on the page are files of the site, fetched by the browser as it shows them.

#include <optional>
#include <string>

#include "platform/FolderItem.h"
#include "platform/Toolkit.h"
#include "platform/web/Picture.h"

namespace platform {

PictureRef FolderItem::openAsPicture() const {
    return std::make_shared<const Picture>(path());
}

// Beside the page, as the site lays it out.
std::optional<FolderItem> ResourcesFolder() {
    return FolderItem(ResourcesFolderOverride().value_or("Resources"));
}

// The page reads no file itself.
int PictureFileReads() {
    return 0;
}

}  // namespace platform
