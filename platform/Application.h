#pragma once

#include <memory>

namespace platform {

class MenuBar;

class Application {
public:
    virtual ~Application() = default;

    // The menu bar is shared: its holder keeps it alive for as long as the game runs.
    void setMenuBar(MenuBar& menuBar) { m_menuBar = &menuBar; }
    MenuBar* menuBar() const { return m_menuBar; }

private:
    MenuBar* m_menuBar = nullptr;
};

// The framework holds the application object until ReleaseApplicationObject.
void RegisterApplicationObject(std::shared_ptr<Application> application);
Application* ApplicationObject();
void ReleaseApplicationObject();

}  // namespace platform
