// What the desktop's start-up does that a page has no counterpart for: a command line, the
// toolkit's own texts, the window system's names and icon. The page's title, icon and language
// are in its HTML.

#include "platform/CommandLine.h"
#include "platform/Identity.h"
#include "platform/Toolkit.h"
#include "platform/Translation.h"

namespace platform {

CommandLineOutcome ReadCommandLine(int, char**, const ProgramInfo&) {
    return {};
}

std::optional<int> HandleCommandLine(int, char**, const ProgramInfo&) {
    return std::nullopt;
}

void ApplyIdentity(const ApplicationIdentity&) {}

// The page's own controls speak the browser's language already.
bool LoadToolkitTranslation(const std::string&) {
    return false;
}

}  // namespace platform
