#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/RunTime.h"
#include "platform/Window.h"
#include "support/ModalDriver.h"
#include "ui/mein.h"

namespace {

TEST(ClosingTheMainWindow, withNoBoxOpenEndsTheGameWithStatus0) {
    QPointer<ui::MeinWindow> window = &ui::mein();
    QTimer::singleShot(0, window, [&] { window->close(); });
    QTimer hang;  // ends a loop that the close did not end, with a status of its own
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(5000);

    EXPECT_EQ(platform::RunEventLoop(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    delete window.data();
}

TEST(ClosingTheMainWindow, whileABoxIsOpenIsRefusedAndTheWindowStays) {
    ui::MeinWindow& window = ui::mein();
    testing_support::ModalDriver driver;
    driver.whileOpen = [&](QMessageBox&) {
        EXPECT_FALSE(window.close());
        EXPECT_FALSE(window.windowHandle()->close());
        EXPECT_TRUE(window.isVisible());
    };
    window.PushButton3().click();  // candy: one box, then the game asks to quit

    EXPECT_EQ(driver.boxes.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::FindLiveWindow(ui::mein::kClassName), &window);
    EXPECT_TRUE(window.isVisible());
    delete &window;
}

}  // namespace
