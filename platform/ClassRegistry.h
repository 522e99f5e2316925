#pragma once

#include <string>
#include <vector>

namespace platform {

struct ClassInfo {
    std::string name;
    std::string base;
};

// Records a class; it creates no instance. Registering a name again replaces its record.
void RegisterClass(ClassInfo info);
// Names in the order they were first registered; for tests, as nothing in the game looks a
// class up.
std::vector<std::string> RegisteredClassNames();
void ReleaseClassRegistry();

}  // namespace platform
