#pragma once

#include <string>

namespace platform {

struct ApplicationIdentity {
    std::string name;         // as in file names
    std::string displayName;  // what task bars and message boxes show
    std::string desktopId;    // the desktop entry, for the task bar to match
};

// Gives the application its names, and the toolkit its icon. The display name titles message boxes;
// the task bar finds it in the desktop entry. It is not made Qt's application display name, which
// Qt would append to every window title.
void SetApplicationIdentity(const ApplicationIdentity& identity);

const std::string& ApplicationDisplayName();

}  // namespace platform
