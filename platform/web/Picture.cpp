#include "platform/web/Picture.h"
#include "platform/Toolkit.h"

namespace platform {

// The browser decodes a picture as it shows it.
void DecodeNow(const PictureRef&) {}

}  // namespace platform
