#pragma once

#include <memory>

#include "platform/Menu.h"

namespace ui {

// The File and Edit menus, shared by the application and the main window.
class MenuBar1 : public platform::MenuBar {
public:
    void Constructor();
    void Untitled0();
    void Untitled1();
};

using MenuBar1Type = MenuBar1;

// The single instance, built on the first call.
std::shared_ptr<MenuBar1Type> MenuBar1();
void ReleaseMenuBar1();

}  // namespace ui
