#include "platform/ClassRegistry.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<ClassInfo>& registry() {
    static std::vector<ClassInfo> classes;
    return classes;
}

}  // namespace

void RegisterClass(ClassInfo info) {
    auto& classes = registry();
    const auto found = std::find_if(classes.begin(), classes.end(),
                                    [&](const ClassInfo& c) { return c.name == info.name; });
    if (found != classes.end()) {
        *found = std::move(info);
    } else {
        classes.push_back(std::move(info));
    }
}

std::vector<std::string> RegisteredClassNames() {
    std::vector<std::string> names;
    for (const ClassInfo& c : registry()) {
        names.push_back(c.name);
    }
    return names;
}

void ReleaseClassRegistry() {
    registry().clear();
}

}  // namespace platform
