#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "platform/qt/Controls.h"

namespace platform {

class MenuView;

// A window as Qt shows it: a main window whose content area (below the menu bar) holds the
// controls at window coordinates. Closing it destroys the game's window with it.
class WindowWidget final : public QMainWindow, public WindowView {
public:
    explicit WindowWidget(Window& owner);
    ~WindowWidget() override;

    Control& createControl(ControlKind kind, const std::string& name) override;
    void apply(const WindowProperties& properties) override;
    void apply(Control& control, const ControlProperties& properties) override;
    void placeOnPage(Control& panel, int page, Control& control) override;
    void showMenuBar(const MenuBar& menuBar) override;
    void orderFocus(const std::vector<Control*>& chain) override;
    void show() override { QMainWindow::show(); }
    bool shown() const override { return isVisible(); }
    void ownerGone() override { m_owner = nullptr; }

    QWidget& content() const { return *m_content; }

protected:
    // Refused while a message box is open, whoever asks.
    void closeEvent(QCloseEvent* event) override;

private:
    Window* m_owner;
    QWidget* m_content;
    std::unique_ptr<MenuView> m_menuView;
};

// The widget that shows the window.
WindowWidget& Widget(const Window& window);

// The widget that is the control.
QWidget& Widget(Control& control);

}  // namespace platform
