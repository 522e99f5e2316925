// The game's own look over the desktop's style: the layout's font size, a light palette, and
// focus, frames and tabs that stay visible on every desktop and at every scale.

#include "platform/qt/Look.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>

namespace platform {

namespace {

// The largest interface font a desktop gives by default (GNOME's 11 pt; Plasma and Xfce give
// 10, a bare X server 9). A larger one is the player asking for larger text.
constexpr double kLargestDefaultPoints = 11;
constexpr int kFocusWidth = 2;
constexpr int kSelectedTabMark = 3;

double points(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    return font.pixelSize() * 72.0 / 96.0;
}

}  // namespace

QStringList JapaneseFamilies() {
#if defined(Q_OS_WIN)
    // The faces a Japanese Windows draws its own interface with; the last is for Wine on
    // Linux, where none of them exists and the default family may resolve to any installed
    // font, even one that draws nothing in a text field.
    return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
            QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")};
#else
    // The gothic faces of Debian's fonts-japanese-gothic, Noto's first as the package asks.
    return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
            QStringLiteral("IPAPGothic"),       QStringLiteral("VL Gothic"),
            QStringLiteral("VL PGothic"),       QStringLiteral("TakaoGothic"),
            QStringLiteral("TakaoPGothic")};
#endif
}

namespace {

// Lines of one logical pixel drawn as filled rectangles cover at least one device pixel at
// any scale, where a pen's line at a fractional place may fall between pixels or under a
// neighbour.
void drawEdges(QPainter& painter, const QRect& box, int width, const QColor& colour) {
    const int w = std::min(width, std::min(box.width(), box.height()) / 2);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
}

QColor frameColour(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(150);
}

class GameStyle final : public QProxyStyle {
public:
    explicit GameStyle(const QString& base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Room inside a text area's frame for the focus ring, which its text then never hides.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QTextEdit*>(widget) != nullptr) {
            return kFocusWidth;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool focused = (option->state & State_HasFocus) != 0;
        switch (element) {
            case PE_PanelLineEdit:
                if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
                    return drawField(option, painter, widget);
                }
                break;
            case PE_Frame:
                if (qobject_cast<const QTextEdit*>(widget) != nullptr) {
                    painter->fillRect(option->rect, option->palette.base());
                    drawEdges(*painter, option->rect, 1, frameColour(option->palette));
                    if (focused) {
                        drawEdges(*painter, option->rect, kFocusWidth, FocusColour());
                    }
                    return;
                }
                break;
            case PE_FrameFocusRect:
                // A button shows its focus on its own edge, drawn with the whole button.
                if (qobject_cast<const QPushButton*>(widget) == nullptr) {
                    drawEdges(*painter, option->rect, kFocusWidth, FocusColour());
                }
                return;
            default:
                break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            drawEdges(*painter, option->rect, kFocusWidth, FocusColour());
        }
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element == CE_TabBarTabShape && tab != nullptr && (tab->state & State_Selected) &&
            tab->shape == QTabBar::RoundedNorth) {
            painter->fillRect(
                QRect(tab->rect.left(), tab->rect.top(), tab->rect.width(), kSelectedTabMark),
                FocusColour());
        }
    }

private:
    void drawField(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        QStyleOption plain(*option);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &plain, painter, widget);
        drawEdges(*painter, option->rect, 1, frameColour(option->palette));
        if ((option->state & State_HasFocus) != 0) {
            drawEdges(*painter, option->rect, kFocusWidth, FocusColour());
        }
    }
};

}  // namespace

double TextScale(const QFont& desktopFont) {
    return std::max(1.0, points(desktopFont) / kLargestDefaultPoints);
}

QFont DesignFont(const QFont& desktopFont) {
    QFont font = desktopFont;
    QStringList families = desktopFont.families();
    if (families.isEmpty()) {
        families.append(desktopFont.family());
    }
    for (const QString& family : JapaneseFamilies()) {
        if (!families.contains(family)) {
            families.append(family);
        }
    }
    font.setFamilies(families);
    font.setPixelSize(qRound(kDesignTextPixels * TextScale(desktopFont)));
    return font;
}

QPalette GamePalette() {
    // Built from the buttons' grey alone, so no colour of the desktop's theme comes in.
    QPalette palette(QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x6E, 0x6E, 0x6E));
    palette.setColor(QPalette::Link, QColor(0x1A, 0x5F, 0xB4));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6E, 0x6E, 0x6E));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6E, 0x6E, 0x6E));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6E, 0x6E, 0x6E));
    return palette;
}

QColor FocusColour() {
    return {0x1A, 0x5F, 0xB4};
}

void UseGameLook() {
#if defined(Q_OS_WIN)
    // Windows chooses the font for Japanese text by the system's language, so outside Japan
    // kana and kanji would take a Chinese font's shapes; menus and boxes too.
    QFont font = QApplication::font();
    font.setFamilies(JapaneseFamilies());
    QApplication::setFont(font);
#endif
    if (dynamic_cast<GameStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new GameStyle(QApplication::style()->name()));
    }
    const QPalette palette = GamePalette();
    QApplication::setPalette(palette);
    // A desktop's theme may give some kinds of widget palettes of their own, which would
    // otherwise go on taking its colours.
    for (const char* kind :
         {"QAbstractButton", "QToolButton", "QCheckBox", "QRadioButton", "QHeaderView",
          "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
          "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit"}) {
        QApplication::setPalette(palette, kind);
    }
    QToolTip::setPalette(palette);
}

}  // namespace platform
