#pragma once

#include <optional>
#include <string>

namespace platform {

// What the command line says of the program.
struct ProgramInfo {
    std::string name;         // as the command is called
    std::string version;      // MAJOR.MINOR.PATCH
    std::string description;  // one sentence for --help
};

// What the command line asks for. It is read before the toolkit's application object exists,
// so that help, version and errors never need a display.
struct CommandLineOutcome {
    // Set when the process ends here and the game never starts.
    std::optional<int> exitStatus = std::nullopt;
    std::string output = {};  // for stdout
    std::string errors = {};  // for stderr
};

// Each toolkit reads the command line and prints what it produced (Toolkit.h).

}  // namespace platform
