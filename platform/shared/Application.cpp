#include "platform/Application.h"

namespace platform {

namespace {

std::shared_ptr<Application>& held() {
    static std::shared_ptr<Application> application;
    return application;
}

}  // namespace

void RegisterApplicationObject(std::shared_ptr<Application> application) {
    held() = std::move(application);
}

Application* ApplicationObject() {
    return held().get();
}

void ReleaseApplicationObject() {
    held().reset();
}

}  // namespace platform
