#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include "platform/PropertySet.h"

namespace platform {

class MenuBar;
class MenuItem;
class WindowView;

// A window whose controls live in a registry keyed by name, placed in window coordinates on
// its content area (below the menu bar). Subclasses build themselves in two hooks. What the
// player sees of it is its view, which each toolkit makes in its own way.
class Window {
public:
    explicit Window(std::string className);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& className() const { return m_className; }

    virtual void Layout() {}
    virtual void CreateControls() {}

    // Creates a control of a kind on the content area and registers it under the name.
    Control& NewControl(ControlKind kind, const std::string& name);

    Control* FindControl(std::string_view name) const;

    // The control of that name and kind; raises the nil-object exception otherwise. Defined
    // by each toolkit for its seven kinds.
    template <class Kind>
    Kind& control(std::string_view name) const;

    // Controls in the order they were created.
    const std::vector<Control*>& controls() const { return m_creationOrder; }

    // Title, title-bar buttons, size limits, background; the size and the place on the
    // screen. Each takes effect at once.
    void ApplyPropertySet(const WindowProperties& properties);
    // Places one of this window's controls and gives it its texts. A control on a page joins
    // the window's tab panel, which must exist already.
    void ApplyPropertySet(Control& control, const ControlProperties& properties);

    // The menu bar is shared: its holder keeps it alive for as long as the window shows it.
    void AttachMenuBar(MenuBar& menuBar);
    MenuBar* menuBarModel() const { return m_menuBar; }

    // Sets the focus order of every container by TabIndex and shows the window.
    void finishConstruction();
    // Whether the player is shown the window: what changes then is announced.
    bool shown() const;

    WindowView& view() const { return *m_view; }

    // The view was destroyed by the toolkit (the player closed the window): the window goes
    // with it, without destroying the view a second time.
    void viewDestroyed();

private:
    struct FocusSlot {
        Control* control;
        int page;
        int tabIndex;
    };

    std::vector<Control*> focusChain() const;

    std::string m_className;
    std::unique_ptr<WindowView> m_view;
    std::map<std::string, Control*, std::less<>> m_controls;
    std::vector<Control*> m_creationOrder;
    std::vector<FocusSlot> m_focusSlots;
    Control* m_pagePanel = nullptr;
    MenuBar* m_menuBar = nullptr;
};

// The live window registered under a class name, or null.
Window* FindLiveWindow(std::string_view className);

// The control of that name in a live window, or null: how a toolkit that is told of an event by
// name finds the control.
Control* FindLiveControl(std::string_view name);
// The item of that name in a live window's menu bar, or null.
MenuItem* FindLiveMenuItem(std::string_view name);

// Runs Layout and CreateControls, registers the window under its class name while it is
// open, and shows it. If a hook throws, the half-built window is destroyed and the
// exception goes on to the caller.
Window& ConstructWindow(std::unique_ptr<Window> window);

// Closes and destroys every live window.
void ReleaseWindowLists();

}  // namespace platform
