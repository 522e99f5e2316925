#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/RunTime.h"
#include "platform/Window.h"
#include "platform/qt/WindowWidget.h"
#include "support/ModalDriver.h"
#include "ui/mein.h"

namespace {

TEST(ClosingTheMainWindow, withNoBoxOpenEndsTheGameWithStatus0) {
    QPointer<platform::WindowWidget> widget = &platform::Widget(ui::mein());
    QTimer::singleShot(0, widget, [&] { widget->close(); });
    QTimer hang;  // ends a loop that the close did not end, with a status of its own
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(5000);

    EXPECT_EQ(platform::RunEventLoop(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    // The game's window went with the one on the screen.
    EXPECT_EQ(platform::FindLiveWindow(ui::mein::kClassName), nullptr);
    delete platform::FindLiveWindow(ui::mein::kClassName);  // left only by a failure above
}

TEST(ClosingTheMainWindow, whileABoxIsOpenIsRefusedAndTheWindowStays) {
    ui::MeinWindow& window = ui::mein();
    platform::WindowWidget& widget = platform::Widget(window);
    testing_support::ModalDriver driver;
    driver.whileOpen = [&](QMessageBox&) {
        EXPECT_FALSE(widget.close());
        EXPECT_FALSE(widget.windowHandle()->close());
        EXPECT_TRUE(widget.isVisible());
    };
    window.PushButton3().click();  // candy: one box, then the game asks to quit

    EXPECT_EQ(driver.boxes.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::FindLiveWindow(ui::mein::kClassName), &window);
    EXPECT_TRUE(widget.isVisible());
    delete &window;
}

}  // namespace
