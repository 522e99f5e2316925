#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace platform {

// Far above any portrait; a larger file is refused unread.
inline constexpr std::int64_t kLargestPictureFile = 8 * 1024 * 1024;

class FolderItem {
public:
    explicit FolderItem(std::string path) : m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }

    // An item for every plain file name, whether or not a file stands behind it; none for a
    // name that is empty, "." or "..", or holds a path separator.
    std::optional<FolderItem> child(std::string_view name) const;

    // The JPEG picture in the file, or null when the file is missing, unreadable, truncated,
    // not a JPEG, larger than kLargestPictureFile or not a regular file. Bytes after the end
    // of the JPEG stream are ignored.
    PictureRef openAsPicture() const;

private:
    std::string m_path;
};

// Tests point the resources folder elsewhere; none restores the real one.
void OverrideResourcesFolder(std::optional<std::string> path);
// Where the tests pointed it, for each toolkit's ResourcesFolder.
const std::optional<std::string>& ResourcesFolderOverride();

// Each toolkit finds the resources folder and counts the picture files read (Toolkit.h).

}  // namespace platform
