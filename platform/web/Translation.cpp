#include "platform/Toolkit.h"

namespace platform {

// The page's own controls speak the browser's language already.
bool LoadToolkitTranslation(const std::string&) {
    return false;
}

}  // namespace platform
