#include "platform/qt/WindowWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <algorithm>
#include <type_traits>

#include "platform/ControlLookup.h"
#include "platform/RunTime.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Look.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

bool takesFocus(const QWidget& control) {
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

std::unique_ptr<WindowView> MakeWindowView(Window& owner) {
    return std::make_unique<WindowWidget>(owner);
}

WindowWidget::WindowWidget(Window& owner) : m_owner(&owner), m_content(new QWidget) {
    // Qt deletes a closed window once its events are done; the game's window goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The game is drawn black on white; a dark desktop theme must not leave light text on
    // our white background, nor make half of the window dark.
    setPalette(GamePalette());
    InstallAccessibility();
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFont(DesignFont(QApplication::font()));
    setCentralWidget(m_content);
}

WindowWidget::~WindowWidget() {
    if (Window* owner = m_owner) {
        m_owner = nullptr;
        owner->viewDestroyed();
        delete owner;
    }
}

Control& WindowWidget::createControl(ControlKind kind, const std::string& name) {
    return WithKindClass(kind, [&](auto* kindClass) -> Control& {
        auto* made = new std::remove_pointer_t<decltype(kindClass)>(m_content);
        made->setObjectName(toQString(name));
        return *made;
    });
}

void WindowWidget::placeOnPage(Control& panel, int page, Control& control) {
    dynamic_cast<TabPanel&>(panel).addPageControl(page, &Widget(control));
}

void WindowWidget::showMenuBar(const MenuBar& menuBar) {
    m_menuView = std::make_unique<MenuView>(*this->menuBar(), menuBar);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The window system already holds a close back while a box is open, but a close asked
    // for in code or through the accessibility bus is not: the box's turn must finish first.
    if (!EnterGame([&] { QMainWindow::closeEvent(event); })) {
        event->ignore();
    }
}

void WindowWidget::orderFocus(const std::vector<Control*>& chain) {
    QWidget* previous = nullptr;
    for (Control* control : chain) {
        QWidget& widget = Widget(*control);
        if (!takesFocus(widget)) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, &widget);
        }
        previous = &widget;
    }
}

WindowWidget& Widget(const Window& window) {
    return static_cast<WindowWidget&>(window.view());
}

QWidget& Widget(Control& control) {
    return dynamic_cast<QWidget&>(control);
}

// The look-up of each kind, for the layers above, which know the kinds by name only.
template TextField& Window::control<TextField>(std::string_view) const;
template Label& Window::control<Label>(std::string_view) const;
template TextArea& Window::control<TextArea>(std::string_view) const;
template PushButton& Window::control<PushButton>(std::string_view) const;
template ImageWell& Window::control<ImageWell>(std::string_view) const;
template Separator& Window::control<Separator>(std::string_view) const;
template TabPanel& Window::control<TabPanel>(std::string_view) const;

void ShowPicture(ImageWell& well, PictureRef picture) {
    well.setPicture(std::move(picture));
}

void SetTextSize(TextArea& area, float size) {
    QFont font = area.font();
    font.setPixelSize(std::max(1, qRound(size * TextScale(QApplication::font()))));
    area.setFont(font);
}

}  // namespace platform
