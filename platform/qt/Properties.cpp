// What the design-time properties of a window and of its controls mean here. The ones that
// mean nothing are listed, with why, in PropertySet.h.

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "platform/ControlLookup.h"
#include "platform/Fields.h"
#include "platform/Identity.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowWidget.h"

namespace platform {

namespace {

Qt::Alignment horizontal(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter;
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The layout grown as a scale factor would grow it: each edge is placed anew, so that
// neighbours that touched still touch.
QRect scaled(int left, int top, int width, int height) {
    const double scale = TextScale(QApplication::font());
    const auto at = [scale](int design) { return qRound(design * scale); };
    return QRect(QPoint(at(left), at(top)), QPoint(at(left + width) - 1, at(top + height) - 1));
}

// Each kind takes the text as it means it; an image well and a separator have none.
void giveText(Control&, const ControlProperties&) {}

void giveText(TextField& field, const ControlProperties& properties) {
    SetFieldText(field, properties.text);
    field.setPlaceholderText(toQString(properties.cue));
}

void giveText(TextArea& area, const ControlProperties& properties) {
    area.setGameText(toQString(properties.text));
}

void giveText(Label& label, const ControlProperties& properties) {
    label.setGameText(toQString(properties.text));
    label.setAlignment(horizontal(properties.textAlign) | Qt::AlignVCenter);
}

void giveText(PushButton& button, const ControlProperties& properties) {
    button.setText(toQString(properties.text));
}

void giveText(TabPanel& panel, const ControlProperties& properties) {
    panel.setTabDefinition(toQString(properties.text));
}

}  // namespace

void WindowWidget::apply(const WindowProperties& properties) {
    setWindowTitle(toQString(properties.title));
    // The title names the page, not the game; a screen reader says this at start as well.
    setAccessibleDescription(toQString(ApplicationDisplayName()));
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, properties.closeButton);
    flags.setFlag(Qt::WindowMinimizeButtonHint, properties.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, properties.maximizeButton);
    setWindowFlags(flags);

    m_content->setMinimumSize(properties.minWidth, properties.minHeight);
    m_content->setMaximumSize(properties.maxWidth, properties.maxHeight);
    QPalette palette = m_content->palette();
    const Color& back = properties.backColor;
    palette.setColor(QPalette::Window, QColor(back.red, back.green, back.blue));
    m_content->setPalette(palette);
    m_content->setAutoFillBackground(true);

    // The size is that of the content: the menu bar, attached first, comes on top.
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    const QSize content = scaled(0, 0, properties.width, properties.height).size();
    resize(content.width(), content.height() + menuHeight);
    // On the window itself too, so that the window manager learns the limit.
    setMaximumSize(std::min(properties.maxWidth, QWIDGETSIZE_MAX),
                   std::min(properties.maxHeight + menuHeight, QWIDGETSIZE_MAX));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void WindowWidget::apply(Control& control, const ControlProperties& properties) {
    QWidget& widget = Widget(control);
    widget.setGeometry(
        scaled(properties.left, properties.top, properties.width, properties.height));
    AsItsKind(control, properties.kind, [&](auto& ofKind) { giveText(ofKind, properties); });
    if (!properties.spokenName.empty()) {
        widget.setAccessibleName(toQString(properties.spokenName));
    }
    if (!properties.help.empty()) {
        widget.setToolTip(toQString(properties.help));
        widget.setAccessibleDescription(toQString(properties.help));
    }
}

}  // namespace platform
