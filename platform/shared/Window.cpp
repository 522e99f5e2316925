#include "platform/Window.h"

#include <algorithm>
#include <iterator>

#include "platform/Announcements.h"
#include "platform/Menu.h"
#include "platform/Toolkit.h"

namespace platform {

namespace {

std::vector<Window*>& liveWindows() {
    static std::vector<Window*> windows;
    return windows;
}

void forget(const Window* window) {
    auto& windows = liveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace

Window::Window(std::string className)
    : m_className(std::move(className)), m_view(MakeWindowView(*this)) {}

Window::~Window() {
    forget(this);
    ForgetAnnouncements(*this);
    if (m_view) {
        m_view->ownerGone();
    }
}

void Window::viewDestroyed() {
    (void)m_view.release();
}

Control& Window::NewControl(ControlKind kind, const std::string& name) {
    Control& control = m_view->createControl(kind, name);
    control.m_window = this;
    if (kind == ControlKind::TabPanel) {
        m_pagePanel = &control;
    }
    m_controls[name] = &control;
    m_creationOrder.push_back(&control);
    return control;
}

Control* Window::FindControl(std::string_view name) const {
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

void Window::ApplyPropertySet(const WindowProperties& properties) {
    m_view->apply(properties);
}

void Window::ApplyPropertySet(Control& control, const ControlProperties& properties) {
    m_view->apply(control, properties);
    if (properties.page != 0) {
        if (m_pagePanel == nullptr) {
            throw NilObjectException("TabPanel");
        }
        m_view->placeOnPage(*m_pagePanel, properties.page, control);
    }
    m_focusSlots.push_back({&control, properties.page, properties.tabIndex});
}

void Window::AttachMenuBar(MenuBar& menuBar) {
    m_menuBar = &menuBar;
    m_view->showMenuBar(menuBar);
}

// The controls on the window by TabIndex; the tab panel is followed by the controls of its
// pages, page by page, each page by TabIndex.
std::vector<Control*> Window::focusChain() const {
    std::vector<FocusSlot> slots = m_focusSlots;
    std::stable_sort(slots.begin(), slots.end(), [](const FocusSlot& a, const FocusSlot& b) {
        return std::pair(a.page, a.tabIndex) < std::pair(b.page, b.tabIndex);
    });
    const auto pages = std::find_if(slots.begin(), slots.end(),
                                    [](const FocusSlot& slot) { return slot.page != 0; });
    std::vector<Control*> chain;
    for (auto slot = slots.begin(); slot != pages; ++slot) {
        chain.push_back(slot->control);
        if (slot->control == m_pagePanel) {
            std::transform(pages, slots.end(), std::back_inserter(chain),
                           [](const FocusSlot& onPage) { return onPage.control; });
        }
    }
    return chain;
}

void Window::finishConstruction() {
    m_view->orderFocus(focusChain());
    m_view->show();
}

bool Window::shown() const {
    return m_view && m_view->shown();
}

Window* FindLiveWindow(std::string_view className) {
    for (Window* window : liveWindows()) {
        if (window->className() == className) {
            return window;
        }
    }
    return nullptr;
}

Control* FindLiveControl(std::string_view name) {
    for (Window* window : liveWindows()) {
        if (Control* found = window->FindControl(name)) {
            return found;
        }
    }
    return nullptr;
}

MenuItem* FindLiveMenuItem(std::string_view name) {
    for (Window* window : liveWindows()) {
        if (MenuBar* bar = window->menuBarModel()) {
            if (MenuItem* found = bar->findItem(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

Window& ConstructWindow(std::unique_ptr<Window> window) {
    window->Layout();
    window->CreateControls();
    Window& built = *window.release();
    liveWindows().push_back(&built);
    built.finishConstruction();
    return built;
}

void ReleaseWindowLists() {
    std::vector<Window*> windows;
    windows.swap(liveWindows());
    for (Window* window : windows) {
        delete window;
    }
}

}  // namespace platform
