/*
 * Exercises the Qt text controls where their behaviour must differ from the toolkit's defaults.
 * Fields must accept very long texts, a text area must hide its selection while the focus is
 * elsewhere, and a paste must cope with a clipboard that offers no formats. SelectionWindow sets
 * up an area and a second field, and counts painted pixels so that the selection test judges what
 * the player sees and not just the widget's state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "platform/Fields.h"
#include "platform/Window.h"
#include "platform/qt/Controls.h"
#include "platform/qt/WindowWidget.h"

namespace {

using platform::ControlKind;

// A QLineEdit stops at 32767 characters unless told otherwise. Both 40000 by insertion and 100000
// through SetFieldText lie above that, so either would come back cut short.
TEST(TextFieldLimit, aFieldHoldsTextsOfAnyLength) {
    platform::Window window("LimitWindow");
    auto& field =
        dynamic_cast<platform::TextField&>(window.NewControl(ControlKind::TextField, "field"));
    field.insert(QString(40000, QLatin1Char('x')));  // as a paste does
    EXPECT_EQ(field.text().size(), 40000);
    platform::SetFieldText(field, std::string(100000, 'y'));
    EXPECT_EQ(field.text().size(), 100000);
}

// A shown window with a text area and a field to take the focus away from it.
class SelectionWindow : public platform::Window {
public:
    SelectionWindow() : platform::Window("SelectionWindow") {
        area = &dynamic_cast<platform::TextArea&>(NewControl(ControlKind::TextArea, "area"));
        other = &platform::Widget(NewControl(ControlKind::TextField, "other"));
        // Red text on the area lets the pixel count tell letters from both the background and the
        // selection colour.
        QPalette red = area->palette();
        red.setColor(QPalette::Text, QColor(200, 0, 0));
        area->setPalette(red);
        ApplyPropertySet(*area, platform::ControlProperties{.name = "area",
                                                            .kind = ControlKind::TextArea,
                                                            .width = 200,
                                                            .height = 100,
                                                            .text = "悪の組織\rselected"});
        platform::SetTextSize(*area, 24);
        other->setGeometry(0, 120, 100, 20);
        platform::WindowWidget& widget = platform::Widget(*this);
        widget.resize(220, 160);
        widget.show();
        // Keyboard focus takes effect in the active window, so the test waits for activation
        // before it moves the focus.
        widget.activateWindow();
    }

    // Pixels painted in the selection colour, and pixels of the area's red text.
    std::pair<int, int> highlightedAndRedPixels() const {
        // The colour is taken from the active group whatever the window's state, so both counts
        // look for the same colour.
        const QColor highlight = area->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage image = area->grab().toImage();
        int highlighted = 0;
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A comparison adds 1 or 0. The highlight must match exactly, while red has some
                // slack for smoothed letter edges: (200, 0, 0) counts, and white does not because
                // its green is 255.
                highlighted += pixel.rgb() == highlight.rgb();
                red += pixel.red() > 150 && pixel.green() < 90 && pixel.blue() < 90;
            }
        }
        return {highlighted, red};
    }

    platform::TextArea* area;
    QWidget* other;
};

TEST(TextAreaSelection, isHiddenWhileTheFocusIsElsewhereAndShowsAgainWhenItComesBack) {
    SelectionWindow window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&platform::Widget(window)));
    window.area->setFocus();
    window.area->selectAll();
    const auto [focusedHighlight, focusedRed] = window.highlightedAndRedPixels();
    EXPECT_GT(focusedHighlight, 100);

    window.other->setFocus();
    ASSERT_FALSE(window.area->hasFocus());
    const auto [awayHighlight, awayRed] = window.highlightedAndRedPixels();
    EXPECT_EQ(awayHighlight, 0);
    EXPECT_GT(awayRed, 20) << "the text itself stays in its own colour";
    // The selection is still there and just not painted, which is why the same number of
    // highlighted pixels can return with the focus.
    EXPECT_TRUE(window.area->textCursor().hasSelection());

    window.area->setFocus();
    EXPECT_EQ(window.highlightedAndRedPixels().first, focusedHighlight);
}

// An X clipboard that nobody owns hands a paste data without a single format, and Qt 6.4's
// text edit read that format list's first entry and crashed. A paste of text goes on as before.
TEST(TextAreaPaste, ignoresClipboardDataWithoutFormatsAndPastesText) {
    platform::Window window("PasteWindow");
    auto& area =
        dynamic_cast<platform::TextArea&>(window.NewControl(ControlKind::TextArea, "area"));
    QClipboard& clipboard = *QApplication::clipboard();
    // The paste goes through the area's own key handling, as a player's Ctrl+V does, and not
    // through a direct call to paste().
    const auto paste = [&area] { QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier); };

    // The clipboard takes ownership of the data, so it is not deleted here. A new QMimeData has no
    // formats at all.
    clipboard.setMimeData(new QMimeData);
    paste();
    EXPECT_EQ(area.toPlainText(), "");

    clipboard.clear();
    paste();
    EXPECT_EQ(area.toPlainText(), "");

    clipboard.setText("魔王\nの城");
    paste();
    EXPECT_EQ(area.toPlainText(), "魔王\nの城");
    // The clipboard is shared by the whole process, so the text would otherwise still be there for
    // later tests.
    clipboard.clear();
}

}  // namespace
