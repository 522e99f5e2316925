#include "platform/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Identity.h"
#include "platform/MenuView.h"
#include "platform/Messages.h"
#include "platform/QtText.h"

namespace platform {

namespace {

std::vector<QPointer<Window>>& liveWindows() {
    static std::vector<QPointer<Window>> windows;
    return windows;
}

bool takesFocus(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

Window::Window(std::string className) : m_className(std::move(className)), m_content(new QWidget) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The game is drawn black on white; a dark desktop theme must not leave light text on
    // our white background.
    setPalette(QApplication::style()->standardPalette());
    InstallAccessibility();
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
}

Window::~Window() = default;

QWidget& Window::NewControl(ControlKind kind, const std::string& name) {
    QWidget* control = nullptr;
    switch (kind) {
        case ControlKind::ImageWell:
            control = new ImageWell(m_content);
            break;
        case ControlKind::TextField:
            control = new TextField(m_content);
            break;
        case ControlKind::Label:
            control = new Label(m_content);
            break;
        case ControlKind::TextArea:
            control = new TextArea(m_content);
            break;
        case ControlKind::PushButton:
            control = new PushButton(m_content);
            break;
        case ControlKind::Separator:
            control = new Separator(m_content);
            break;
        case ControlKind::TabPanel:
            control = m_pagePanel = new TabPanel(m_content);
            break;
    }
    control->setObjectName(toQString(name));
    m_controls[name] = control;
    m_creationOrder.push_back(control);
    return *control;
}

QWidget* Window::FindControl(std::string_view name) const {
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

void Window::AttachMenuBar(MenuBar& menuBar) {
    m_menuBar = &menuBar;
    m_menuView = std::make_unique<MenuView>(*this->menuBar(), menuBar);
}

void Window::closeEvent(QCloseEvent* event) {
    // The window system already holds a close back while a box is open, but a close asked
    // for in code or through the accessibility bus is not: the box's turn must finish first.
    if (IsMessageBoxOpen()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The controls on the window by TabIndex; the tab panel is followed by the controls of its
// pages, page by page, each page by TabIndex.
void Window::orderFocus() {
    std::vector<FocusSlot> slots = m_focusSlots;
    std::stable_sort(slots.begin(), slots.end(), [](const FocusSlot& a, const FocusSlot& b) {
        return std::pair(a.page, a.tabIndex) < std::pair(b.page, b.tabIndex);
    });
    const auto pages = std::find_if(slots.begin(), slots.end(),
                                    [](const FocusSlot& slot) { return slot.page != 0; });
    std::vector<QWidget*> chain;
    for (auto slot = slots.begin(); slot != pages; ++slot) {
        chain.push_back(slot->control);
        if (slot->control == m_pagePanel) {
            std::transform(pages, slots.end(), std::back_inserter(chain),
                           [](const FocusSlot& onPage) { return onPage.control; });
        }
    }
    chain.erase(
        std::remove_if(chain.begin(), chain.end(), [](QWidget* w) { return !takesFocus(w); }),
        chain.end());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void Window::finishConstruction() {
    orderFocus();
    show();
}

Window* FindLiveWindow(std::string_view className) {
    for (const QPointer<Window>& window : liveWindows()) {
        if (window && window->className() == className) {
            return window.data();
        }
    }
    return nullptr;
}

Window& ConstructWindow(std::unique_ptr<Window> window) {
    window->Layout();
    window->CreateControls();
    Window& built = *window.release();
    liveWindows().emplace_back(&built);
    built.finishConstruction();
    return built;
}

void ReleaseWindowLists() {
    std::vector<QPointer<Window>> windows;
    windows.swap(liveWindows());
    for (QPointer<Window>& window : windows) {
        delete window.data();
    }
}

void ShowPicture(ImageWell& well, PictureRef picture) {
    well.setPicture(std::move(picture));
}

void SetTextSize(TextArea& area, float size) {
    QFont font = area.font();
    font.setPixelSize(std::max(1, qRound(size)));
    area.setFont(font);
}

}  // namespace platform
