// A page has no command line.

#include "platform/Toolkit.h"

namespace platform {

CommandLineOutcome ReadCommandLine(int, char**, const ProgramInfo&) {
    return {};
}

std::optional<int> HandleCommandLine(int, char**, const ProgramInfo&) {
    return std::nullopt;
}

}  // namespace platform
