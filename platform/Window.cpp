#include "platform/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/MenuView.h"
#include "platform/Messages.h"
#include "platform/QtText.h"

namespace platform {

namespace {

std::vector<QPointer<Window>>& liveWindows() {
    static std::vector<QPointer<Window>> windows;
    return windows;
}

int intProperty(const QObject& object, const char* name) {
    return object.property(name).toInt();
}

bool boolProperty(const QObject& object, const char* name, bool fallback) {
    const QVariant value = object.property(name);
    return value.isValid() ? value.toBool() : fallback;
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
            control = new TabPanel(m_content);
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

void Window::AttachMenuBar(std::shared_ptr<MenuBar> menuBar) {
    m_menuBar = std::move(menuBar);
    m_menuView = m_menuBar ? std::make_unique<MenuView>(*this->menuBar(), *m_menuBar) : nullptr;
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

void Window::updateTitleBarButtons() {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, boolProperty(*this, "CloseButton", true));
    flags.setFlag(Qt::WindowMinimizeButtonHint, boolProperty(*this, "MinimizeButton", true));
    flags.setFlag(Qt::WindowMaximizeButtonHint, boolProperty(*this, "MaximizeButton", true));
    setWindowFlags(flags);
}

void Window::orderFocus() {
    std::vector<QWidget*> topLevel;
    for (QWidget* control : m_creationOrder) {
        if (control->property("InitialParent").toString().isEmpty()) {
            topLevel.push_back(control);
        }
    }
    const auto byTabIndex = [](const QWidget* a, const QWidget* b) {
        return intProperty(*a, "TabIndex") < intProperty(*b, "TabIndex");
    };
    std::stable_sort(topLevel.begin(), topLevel.end(), byTabIndex);

    std::vector<QWidget*> chain;
    for (QWidget* control : topLevel) {
        chain.push_back(control);
        if (auto* panel = dynamic_cast<TabPanel*>(control)) {
            std::vector<std::pair<int, QWidget*>> pages = panel->pageControls();
            std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
                if (a.first != b.first) {
                    return a.first < b.first;
                }
                return intProperty(*a.second, "TabIndex") < intProperty(*b.second, "TabIndex");
            });
            for (const auto& entry : pages) {
                chain.push_back(entry.second);
            }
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
    const bool menuVisible = boolProperty(*this, "MenuBarVisible", true);
    if (QWidget* bar = menuWidget()) {
        bar->setVisible(menuVisible);
    }
    const int menuHeight = menuWidget() && menuVisible ? menuWidget()->sizeHint().height() : 0;
    const QSize contentSize(intProperty(*this, "Width"), intProperty(*this, "Height"));
    if (!contentSize.isEmpty()) {
        resize(contentSize.width(), contentSize.height() + menuHeight);
        if (!boolProperty(*this, "Resizeable", true)) {
            m_content->setFixedSize(contentSize);
        }
    }
    if (intProperty(*this, "Placement") != 0) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    if (boolProperty(*this, "Visible", true)) {
        if (boolProperty(*this, "FullScreen", false)) {
            showFullScreen();
        } else {
            show();
        }
    }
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
    area.setProperty("TextSize", static_cast<double>(size));
}

void SetTextUnit(QWidget& control, int unit) {
    control.setProperty("TextUnit", unit);
}

void SetBuddy(Label& label, QWidget& field) {
    label.setBuddy(&field);
    field.setAccessibleName(label.text());
}

}  // namespace platform
