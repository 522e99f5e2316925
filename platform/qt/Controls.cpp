#include "platform/qt/Controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStringList>
#include <limits>

#include "platform/Menu.h"
#include "platform/Pages.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/qt/Picture.h"
#include "platform/qt/QtText.h"

namespace platform {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void TextField::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Qt's line edit drops its selection for any reason but these two.
    QFocusEvent asIfTheWindowLeft(event->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&asIfTheWindowLeft);
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void Label::setGameText(const QString& text) {
    setText(forDisplay(text));
}

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The game's style gives the frame a second pixel, for the focus ring; the text keeps
    // the place it has in Qt's own frame.
    document()->setDocumentMargin(document()->documentMargin() - 1);
    hideInactiveSelection();
}

void TextArea::setGameText(const QString& text) {
    setPlainText(forDisplay(text));
}

// The frame shows the focus ring, and a scroll area's frame is not painted again by itself
// when the focus comes or goes.
void TextArea::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    update();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    update();
}

void TextArea::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        hideInactiveSelection();
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || source->formats().isEmpty()) {
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

// A text edit paints its selection in the Inactive colours while it lacks the focus: a
// see-through highlight over the text's own colour leaves nothing to see there. A new
// palette brings new colours, so this follows every palette change.
void TextArea::hideInactiveSelection() {
    QPalette colours = palette();
    const QBrush highlight(Qt::transparent);
    const QBrush highlightedText = colours.brush(QPalette::Active, QPalette::Text);
    if (colours.brush(QPalette::Inactive, QPalette::Highlight) == highlight &&
        colours.brush(QPalette::Inactive, QPalette::HighlightedText) == highlightedText) {
        return;
    }
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, highlightedText);
    setPalette(colours);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key's repeats never come here (HeldKeys.cpp): it presses once.
    click();
}

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) {}

void ImageWell::setPicture(PictureRef picture) {
    m_picture = std::move(picture);
    update();
}

void ImageWell::paintEvent(QPaintEvent*) {
    if (!m_picture || m_picture->image().isNull()) {
        return;
    }
    const QImage& image = m_picture->image();
    // Scaled to fit and centred; drawn in device pixels, so a picture drawn at twice the
    // well's size stays sharp on a HiDPI screen.
    QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

Separator::Separator(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setForegroundRole(QPalette::Mid);
}

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTabWidget::currentChanged, this, &TabPanel::pageChanged);
    // The page controls stand outside the panel, so its own Ctrl+Tab handling would only
    // work from the tab bar; these work from anywhere in the window.
    const auto turn = [this](int step) { EnterGame([this, step] { TurnPage(*this, step); }); };
    for (const PageTurnKey& key : kPageTurnKeys) {
        QString keys = toQString(ShortcutText(key.keys, "Ctrl"));
        keys.replace(QStringLiteral("PageDown"), QStringLiteral("PgDown"))
            .replace(QStringLiteral("PageUp"), QStringLiteral("PgUp"));
        QStringList forms{keys};
        // The keyboard gives Shift+Tab as Shift+Backtab.
        if (keys.endsWith(QStringLiteral("Shift+Tab"))) {
            forms.append(keys.left(keys.size() - 3) + QStringLiteral("Backtab"));
        }
        for (const QString& form : forms) {
            new QShortcut(
                QKeySequence(form, QKeySequence::PortableText), this, this,
                [turn, step = key.step] { turn(step); }, Qt::WindowShortcut);
        }
    }
}

void TabPanel::setTabDefinition(const QString& definition) {
    const QScopedValueRollback gameTurning(m_gameTurning, true);
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        delete page;
    }
    for (const QString& label : definition.split(QLatin1Char('\r'))) {
        addTab(new QWidget, label);
    }
}

void TabPanel::addPageControl(int page, QWidget* control) {
    m_pageControls.emplace_back(page, control);
    showIfOnCurrentPage(page, *control);
}

void TabPanel::showPage(int index) {
    const QScopedValueRollback gameTurning(m_gameTurning, true);
    setCurrentIndex(index);
}

// Qt's tab bar turns the page itself, on a click, a key or an accessibility action (which no
// box holds back); the turn then goes the one way into the game, and back when it may not act.
void TabPanel::pageChanged(int index) {
    if (!m_gameTurning && index >= 0 && !EnterGame([this, index] { SelectPage(*this, index); })) {
        const QScopedValueRollback gameTurning(m_gameTurning, true);
        setCurrentIndex(m_shownPage);
    }
    m_shownPage = currentIndex();
    updatePageVisibility();
}

void TabPanel::updatePageVisibility() {
    for (const auto& [page, control] : m_pageControls) {
        showIfOnCurrentPage(page, *control);
    }
}

void TabPanel::showIfOnCurrentPage(int page, QWidget& control) const {
    control.setVisible(page == currentIndex() + 1);
}

int PageCount(const Control& panel) {
    const auto* tabs = dynamic_cast<const TabPanel*>(&panel);
    return tabs != nullptr ? tabs->count() : 0;
}

int SelectedPage(const Control& panel) {
    return dynamic_cast<const TabPanel&>(panel).currentIndex();
}

void ShowPage(Control& panel, int index) {
    dynamic_cast<TabPanel&>(panel).showPage(index);
}

std::string PageName(const Control& panel, int index) {
    return toStdString(dynamic_cast<const TabPanel&>(panel).tabText(index));
}

}  // namespace platform
