#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ClassInfo {
    std::string name;
    std::string base;
    std::vector<std::string> methods;
};

// Records a class; it creates no instance. Registering a name again replaces its record.
void RegisterClass(ClassInfo info);
const ClassInfo* FindClass(std::string_view name);
// Names in the order they were first registered.
std::vector<std::string> RegisteredClassNames();
void ReleaseClassRegistry();

}  // namespace platform
