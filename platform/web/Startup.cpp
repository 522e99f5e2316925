// What the desktop's start-up does that a page has no counterpart for: a command line, the
// toolkit's own texts. The page's title and language are set in its HTML.

#include "platform/CommandLine.h"
#include "platform/Identity.h"
#include "platform/Translation.h"

namespace platform {

namespace {

std::string& displayName() {
    static std::string name;
    return name;
}

}  // namespace

CommandLineOutcome ReadCommandLine(int, char**, const ProgramInfo&) {
    return {};
}

std::optional<int> HandleCommandLine(int, char**, const ProgramInfo&) {
    return std::nullopt;
}

void SetApplicationIdentity(const ApplicationIdentity& identity) {
    displayName() = identity.displayName;
}

const std::string& ApplicationDisplayName() {
    return displayName();
}

// The page's own controls speak the browser's language already.
bool LoadToolkitTranslation(const std::string&) {
    return false;
}

}  // namespace platform
