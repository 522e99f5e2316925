#include "platform/Identity.h"

#include "platform/Toolkit.h"

namespace platform {

namespace {

std::string& displayName() {
    static std::string name;
    return name;
}

}  // namespace

void SetApplicationIdentity(const ApplicationIdentity& identity) {
    displayName() = identity.displayName;
    ApplyIdentity(identity);
}

const std::string& ApplicationDisplayName() {
    return displayName();
}

}  // namespace platform
