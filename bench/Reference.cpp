// The same main window written directly against Qt, with none of the game's layers: what
// the game's start-up is measured against. It shares only the layout's data with the game.

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <cstdio>
#include <span>
#include <string_view>

#include "bench/FirstFrame.h"
#include "ui/Layout.h"

namespace {

// Draws its image centred and as large as fits with its proportions kept; a null image leaves the
// widget empty.
class PictureWidget : public QWidget {
public:
    PictureWidget(QImage image, QWidget* parent) : QWidget(parent), m_image(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_image.isNull()) {
            return;
        }
        // An image of 200 by 100 in a widget of 100 by 100 is scaled to 100 by 50 and then moved
        // down to y = 25.
        QRect target(QPoint(0, 0), m_image.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

using Kind = platform::ControlKind;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// What a label, a text area or a tab title shows: a CR breaks the line.
QString shown(std::string_view utf8) {
    return text(utf8).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Left leaves the switch and shares the final return, so a value outside the three cases is
// aligned left as well.
Qt::Alignment horizontal(platform::TextAlign align) {
    switch (align) {
        case platform::TextAlign::Centre:
            return Qt::AlignHCenter;
        case platform::TextAlign::Right:
            return Qt::AlignRight;
        case platform::TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Builds the widget for one row with its texts and look only; the parent owns it, and buildWindow
// sets the name, place and tooltip that all kinds share.
QWidget* makeControl(const layout::Control& row, QWidget* parent, const QDir& pictures) {
    switch (row.kind) {
        case Kind::ImageWell:
            // A picture that can't be loaded gives a null image, which paintEvent leaves blank.
            return new PictureWidget(
                QImage(pictures.filePath(text(row.portrait.value_or("")) + QStringLiteral(".jpg"))),
                parent);
        case Kind::TextField: {
            auto* line = new QLineEdit(text(row.text), parent);
            line->setPlaceholderText(text(row.cue));
            return line;
        }
        case Kind::Label: {
            auto* label = new QLabel(shown(row.text), parent);
            // Without this the label would guess the format, and text that looks like markup would
            // be rendered instead of shown as written.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(horizontal(row.textAlign) | Qt::AlignVCenter);
            return label;
        }
        case Kind::TextArea: {
            auto* area = new QTextEdit(parent);
            area->setAcceptRichText(false);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (row.textSize) {
                QFont font = area->font();
                // Pixel sizes are whole numbers, so a size of 12.5 is rounded to 13.
                font.setPixelSize(qRound(*row.textSize));
                area->setFont(font);
            }
            area->setPlainText(shown(row.text));
            return area;
        }
        case Kind::PushButton:
            return new QPushButton(text(row.text), parent);
        case Kind::Separator: {
            auto* rule = new QFrame(parent);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Plain);
            rule->setForegroundRole(QPalette::Mid);
            return rule;
        }
        case Kind::TabPanel: {
            auto* tabs = new QTabWidget(parent);
            // Each line of the text becomes one tab, so "A\rB" gives two. The pages are made
            // without a parent because addTab hands them to the tab widget.
            for (const QString& title : shown(row.text).split(QLatin1Char('\n'))) {
                tabs->addTab(new QWidget, title);
            }
            return tabs;
        }
    }
    return nullptr;
}

// A row without a parent opens a new menu, and the rows after it go into that menu. The first row
// must therefore be such a heading, as menu is null until one has been read.
void addMenu(QMainWindow& window, std::span<const layout::MenuRow> rows) {
    QMenu* menu = nullptr;
    for (const layout::MenuRow& row : rows) {
        if (!row.parent) {
            menu = window.menuBar()->addMenu(text(row.caption));
        } else if (row.caption == "-") {
            menu->addSeparator();
        } else {
            // Qt's name for the main modifier is Ctrl, so "Cmd+Q" becomes "Ctrl+Q". A row without
            // a shortcut gives an empty key sequence, which binds no key.
            const QString keys = text(row.shortcut.value_or(""))
                                     .replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
            QAction* action = menu->addAction(text(row.caption), QKeySequence(keys));
            if (row.quits) {
                QObject::connect(action, &QAction::triggered, qApp, &QCoreApplication::quit);
            }
        }
    }
}

void addMenus(QMainWindow& window) {
    addMenu(window, layout::kFileMenu);
    addMenu(window, layout::kEditMenu);
}

// Page controls go on the pages; this is where a page's top left corner lands in the
// window, close enough for a tab bar of the default style.
constexpr QPoint kPageOrigin(212, 248);

// Builds the window from the layout's rows in their order. The tab panel has to come before the
// controls that lie on its pages, because their parent is looked up in it.
void buildWindow(QMainWindow& window) {
    window.setWindowTitle(text(layout::kWindow.title));
    window.setPalette(QApplication::style()->standardPalette());
    auto* content = new QWidget;
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    // A plain child widget doesn't paint its own background by default; without this the white set
    // in the palette would not show.
    content->setAutoFillBackground(true);
    window.setCentralWidget(content);
    addMenus(window);

    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    QTabWidget* tabs = nullptr;
    for (const layout::Control& row : layout::kControls) {
        // Page 0 is the window's content itself; pages count from 1 and tabs from 0, so page 1 is
        // tab 0.
        QWidget* parent = row.page == 0 ? content : tabs->widget(row.page - 1);
        const QPoint origin = row.page == 0 ? QPoint(0, 0) : kPageOrigin;
        QWidget* control = makeControl(row, parent, pictures);
        control->setObjectName(text(row.name));
        // The layout gives places in window coordinates, while a widget is placed relative to its
        // parent: a page control at (300, 300) goes to (88, 52) on its page.
        control->setGeometry(
            QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
        control->setToolTip(text(row.help));
        if (row.kind == Kind::TabPanel) {
            tabs = static_cast<QTabWidget*>(control);
        }
    }

    // The layout's height covers the content only, so the menu bar's height is added to keep the
    // controls from losing that much room at the bottom.
    window.resize(layout::kWindow.width,
                  layout::kWindow.height + window.menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), window.size());
        // Centred in the area that task bars and the like leave free, not on the whole screen.
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t start = bench::ProcessStart();
    const double mainMs = bench::MillisecondsSince(start);
    QApplication application(argc, argv);
    const double applicationMs = bench::MillisecondsSince(start);
    bench::FirstFrameWatch watch(text(layout::kWindow.title), start);
    // Installed before the window exists, so that its first show event can't be missed.
    application.installEventFilter(&watch);
    int status = 0;
    {
        // The window lives in a scope of its own: it is destroyed after the event loop has ended
        // but while the application object, which widgets need, still exists.
        QMainWindow window;
        buildWindow(window);
        window.show();
        status = QApplication::exec();
    }
    application.removeEventFilter(&watch);
    bench::PrintTimes(mainMs, applicationMs, watch, "");
    return status;
}
