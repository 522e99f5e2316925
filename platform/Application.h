#pragma once

#include <memory>

namespace platform {

class MenuBar;

class Application {
public:
    virtual ~Application() = default;

    void setMenuBar(std::shared_ptr<MenuBar> menuBar) { m_menuBar = std::move(menuBar); }
    const std::shared_ptr<MenuBar>& menuBar() const { return m_menuBar; }

private:
    std::shared_ptr<MenuBar> m_menuBar;
};

// The framework holds the application object until ReleaseApplicationObject.
void RegisterApplicationObject(std::shared_ptr<Application> application);
Application* ApplicationObject();
void ReleaseApplicationObject();

}  // namespace platform
