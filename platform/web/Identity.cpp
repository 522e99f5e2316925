// The page's title, icon and language are in its HTML; there is no window system to tell.

#include "platform/Toolkit.h"

namespace platform {

void ApplyIdentity(const ApplicationIdentity&) {}

}  // namespace platform
