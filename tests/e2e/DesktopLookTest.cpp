// The real window as a desktop shows it: run on an X server under the settings that
// desktop.sh gives (a desktop's theme, fonts, larger text, a scale), it measures what is
// drawn there. Texts against their boxes by the fonts that draw them; contrast, frames, the
// focus ring and the selected tab from the screen's own pixels.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/Messages.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

namespace {

double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the screen shows of a widget, in device pixels.
QImage shot(QWidget& widget) {
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QWidget* window = widget.window();
    const QImage whole = window->screen()->grabWindow(window->winId()).toImage();
    const qreal ratio = window->devicePixelRatioF();
    const QRect logical(widget.mapTo(window, QPoint(0, 0)), widget.size());
    const QRect device(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                       QPoint(qRound((logical.right() + 1) * ratio) - 1,
                              qRound((logical.bottom() + 1) * ratio) - 1));
    return whole.copy(device).convertToFormat(QImage::Format_RGB32);
}

// The contrast of a text with what is behind it: the commonest colour is the background, the
// pixel farthest from it the text's own colour (the middle of a stroke at full ink).
double textContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb behind = 0;
    int most = -1;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            behind = colour;
            most = count;
        }
    }
    double best = 1;
    for (const auto& [colour, count] : counts) {
        best = std::max(best, contrast(colour, behind));
    }
    return best;
}

QRect scaled(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                 QPoint(qFloor((logical.right() + 1) * ratio) - 1,
                        qFloor((logical.bottom() + 1) * ratio) - 1));
}

struct Line {
    qreal width;
    qreal height;
};

// One line as it is drawn, the fallback faces for kana and kanji included.
Line measure(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.naturalTextWidth(), line.height()};
}

class DesktopLookTest : public testing_support::MainWindowFixture {
protected:
    void showPage(int page) {
        window->TabPanel1().setCurrentIndex(page - 1);
        QCoreApplication::processEvents();
    }
    std::vector<QWidget*> shownControls() {
        std::vector<QWidget*> shown;
        for (platform::Control* control : window->controls()) {
            QWidget& widget = platform::Widget(*control);
            if (widget.isVisible()) {
                shown.push_back(&widget);
            }
        }
        return shown;
    }
    qreal ratio() const { return widget().devicePixelRatioF(); }
    int pages() const { return window->TabPanel1().count(); }
};

std::string nameOf(const QWidget& widget) {
    return widget.objectName().toStdString();
}

void expectFits(QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    // Inside the frame the line edit keeps two pixels each side free of text.
    const QRect room = field.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                           .adjusted(2, 0, -2, 0);
    const Line line =
        measure(field.text().replace(QLatin1Char('\r'), QLatin1Char(' ')), field.font());
    EXPECT_LE(line.width, room.width()) << nameOf(field);
    EXPECT_LE(QFontMetrics(field.font()).height(), room.height()) << nameOf(field);
}

void expectFits(QLabel& label) {
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    qreal width = 0, height = 0;
    for (const QString& text : lines) {
        const Line line = measure(text, label.font());
        width = std::max(width, line.width);
        height += line.height;
    }
    EXPECT_LE(width, label.contentsRect().width()) << nameOf(label);
    EXPECT_LE(height, label.contentsRect().height()) << nameOf(label);
}

void expectFits(QTextEdit& area) {
    // Every line in sight: no scroll bar with a hidden line behind it.
    EXPECT_LE(area.document()->size().height(), area.viewport()->height()) << nameOf(area);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0) << nameOf(area);
}

void expectFits(QPushButton& button) {
    const Line line = measure(button.text(), button.font());
    EXPECT_LE(line.width, button.contentsRect().width()) << nameOf(button);
    EXPECT_LE(QFontMetrics(button.font()).height(), button.height()) << nameOf(button);
}

void expectFits(QTabBar& tabs) {
    for (int i = 0; i < tabs.count(); ++i) {
        const QRect tab = tabs.tabRect(i);
        EXPECT_LE(tab.right(), tabs.width()) << "tab " << i;
        EXPECT_LE(measure(tabs.tabText(i), tabs.font()).width, tab.width()) << "tab " << i;
    }
}

TEST_F(DesktopLookTest, everyTextFitsItsBoxOnEveryPage) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    // What the desktop handed the toolkit, for the log.
    const QFont desktop = QApplication::font();
    std::printf("desktop font %s %.1f pt; window font %s %d px; pixel ratio %.2f, %.0f dpi\n",
                qPrintable(desktop.family()), desktop.pointSizeF(),
                qPrintable(control<platform::Label>("Label2").font().families().join(u',')),
                control<platform::Label>("Label2").font().pixelSize(), ratio(),
                widget().screen()->logicalDotsPerInch());
    for (int page = 1; page <= pages(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        showPage(page);
        for (QWidget* control : shownControls()) {
            if (auto* field = qobject_cast<QLineEdit*>(control)) {
                expectFits(*field);
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                expectFits(*label);
            } else if (auto* area = qobject_cast<QTextEdit*>(control)) {
                expectFits(*area);
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                expectFits(*button);
            } else if (auto* panel = qobject_cast<QTabWidget*>(control)) {
                expectFits(*panel->tabBar());
            }
        }
    }
    QMenuBar& bar = *widget().menuBar();
    const QList<QAction*> menus = bar.actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_LE(bar.actionGeometry(menus.constLast()).right(), bar.width());
}

// The part of a control where its text stands, in device pixels of its own picture.
QRect textArea(QWidget& control, qreal ratio) {
    QRect logical = control.rect();
    if (auto* area = qobject_cast<QTextEdit*>(&control)) {
        logical = area->viewport()->geometry();
    } else if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QPushButton*>(&control)) {
        logical = control.rect().adjusted(3, 3, -3, -3);
    }
    return scaled(logical, ratio);
}

TEST_F(DesktopLookTest, everyTextStandsOutFromWhatIsBehindIt) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    for (int page = 1; page <= pages(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        showPage(page);
        for (QWidget* control : shownControls()) {
            if (qobject_cast<QTabWidget*>(control)) {
                QTabBar& tabs = *static_cast<QTabWidget*>(control)->tabBar();
                const QImage picture = shot(tabs);
                for (int i = 0; i < tabs.count(); ++i) {
                    const QRect inside = scaled(tabs.tabRect(i).adjusted(4, 5, -4, -3), ratio());
                    EXPECT_GE(textContrast(picture, inside), 4.5) << "tab " << i;
                }
            } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control) ||
                       qobject_cast<QTextEdit*>(control) || qobject_cast<QPushButton*>(control)) {
                const QImage picture = shot(*control);
                EXPECT_GE(textContrast(picture, textArea(*control, ratio())), 4.5)
                    << nameOf(*control);
            }
        }
    }
}

TEST_F(DesktopLookTest, menusAndBoxesAreReadableAndWholeInOneLook) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    QLineEdit& field = control<platform::TextField>("TextField1");
    field.setFocus();
    field.selectAll();
    QMenuBar& bar = *widget().menuBar();
    const QRgb barBehind = shot(bar).pixel(1, 1);
    for (QAction* top : bar.actions()) {
        SCOPED_TRACE(top->text().toStdString());
        bar.setActiveAction(top);
        QMenu* menu = top->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage picture = shot(*menu);
        // The menu and the bar it drops from share one look.
        EXPECT_LT(contrast(picture.pixel(picture.width() / 2, 2), barBehind), 1.5);
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isEnabled()) {
                const QRect row =
                    scaled(menu->actionGeometry(item).adjusted(2, 1, -2, -1), ratio());
                EXPECT_GE(textContrast(picture, row), 4.5) << item->text().toStdString();
            }
        }
        menu->close();
    }
    // The window behind the menus is white, as drawn.
    EXPECT_EQ(shot(widget().content()).pixel(2, 2), qRgb(0xFF, 0xFF, 0xFF));

    testing_support::ModalDriver driver;
    double boxContrast = 0;
    driver.whileOpen = [&](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QImage picture = shot(box);
        boxContrast = textContrast(picture, picture.rect());
    };
    platform::ShowMessage("「全く魔王軍が\r勇者を救出とかあり得ん！」");
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_GE(boxContrast, 4.5);
}

// Whether a band of rows (or columns) near an edge holds a line that is not the field's white.
bool edgeShows(const QImage& image, bool horizontal, int from, int to) {
    const int length = horizontal ? image.width() : image.height();
    for (int at = from; at <= to; ++at) {
        int drawn = 0;
        for (int along = length / 10; along < length - length / 10; ++along) {
            const QRgb pixel = horizontal ? image.pixel(along, at) : image.pixel(at, along);
            drawn += contrast(pixel, qRgb(0xFF, 0xFF, 0xFF)) > 1.3 ? 1 : 0;
        }
        if (drawn >= (length - 2 * (length / 10)) * 9 / 10) {
            return true;
        }
    }
    return false;
}

TEST_F(DesktopLookTest, everyFieldAndTextAreaShowsAllFourEdgesOfItsFrame) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    const int band = qCeil(ratio()) + 1;
    for (int page = 1; page <= pages(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        showPage(page);
        for (QWidget* control : shownControls()) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QTextEdit*>(control)) {
                continue;
            }
            const QImage picture = shot(*control);
            const int right = picture.width() - 1, bottom = picture.height() - 1;
            EXPECT_TRUE(edgeShows(picture, true, 0, band)) << nameOf(*control) << " top";
            EXPECT_TRUE(edgeShows(picture, true, bottom - band, bottom))
                << nameOf(*control) << " bottom";
            EXPECT_TRUE(edgeShows(picture, false, 0, band)) << nameOf(*control) << " left";
            EXPECT_TRUE(edgeShows(picture, false, right - band, right))
                << nameOf(*control) << " right";
        }
    }
}

// How many rows from the top, device pixels, stand out by 3:1 from white at the middle of a
// control's picture.
int ringWidth(const QImage& image) {
    int rows = 0;
    while (rows < image.height() / 2 &&
           contrast(image.pixel(image.width() / 2, rows), qRgb(0xFF, 0xFF, 0xFF)) >= 3) {
        ++rows;
    }
    return rows;
}

TEST_F(DesktopLookTest, theKeyboardsPlaceAndTheSelectedTabAreClear) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    const int wanted = qFloor(2 * ratio());
    for (const char* name : {"TextField1", "TextArea0", "PushButton3"}) {
        QWidget& focused = *widget().findChild<QWidget*>(QString::fromLatin1(name));
        focused.setFocus(Qt::TabFocusReason);
        EXPECT_GE(ringWidth(shot(focused)), wanted) << name;
        focused.clearFocus();
        EXPECT_LT(ringWidth(shot(focused)), wanted) << name << " without the focus";
    }

    QTabBar& tabs = *window->TabPanel1().tabBar();
    const QImage picture = shot(tabs);
    const QRect selected = scaled(tabs.tabRect(tabs.currentIndex()), ratio());
    const QRect other = scaled(tabs.tabRect(tabs.currentIndex() + 1), ratio());
    int marked = 0;
    for (int y = 0; y < selected.height() / 2; ++y) {
        const QRgb mark = picture.pixel(selected.center().x(), selected.top() + y);
        const QRgb plain = picture.pixel(other.center().x(), other.top() + y);
        marked += contrast(mark, plain) >= 3 ? 1 : 0;
    }
    EXPECT_GE(marked, wanted);

    // F10 opens the first menu, as Alt does on the desktops that use it.
    widget().activateWindow();
    QTest::keyClick(&widget(), Qt::Key_F10);
    QMenu* first = widget().menuBar()->actions().constFirst()->menu();
    EXPECT_TRUE(QTest::qWaitFor([first] { return first->isVisible(); }, 2000));
    first->close();
}

}  // namespace
