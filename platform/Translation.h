#pragma once

#include <string>

namespace platform {

// Speaks the toolkit's own texts (context menus, standard buttons) in the given language
// when its catalogue is installed; returns whether it is.
bool LoadToolkitTranslation(const std::string& language);

}  // namespace platform
