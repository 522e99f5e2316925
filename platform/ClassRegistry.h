#pragma once

#include <string>
#include <vector>

namespace platform {

struct ClassInfo {
    std::string name;
    std::string base;
    std::vector<std::string> methods;  // kept because the design lists them; nothing calls by name
};

// Records a class; it creates no instance. Registering a name again replaces its record.
void RegisterClass(ClassInfo info);
// Names in the order they were first registered.
std::vector<std::string> RegisteredClassNames();
void ReleaseClassRegistry();

}  // namespace platform
