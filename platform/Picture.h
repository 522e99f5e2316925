#pragma once

#include <memory>

namespace platform {

// A picture as the toolkit shows it; each toolkit defines it in its own folder.
class Picture;

// Shared, never copied: a cache and the image well that shows it hold the same picture.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace platform
