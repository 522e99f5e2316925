#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/RunTime.h"
#include "support/Announcements.h"
#include "support/Said.h"

std::string testing_support::lastSaid(const platform::Window& window) {
    return lastAnnouncement(window).toStdString();
}

namespace {

// A quit request outlives its event loop: Qt then ends every loop at once, modal boxes
// included, and the game takes no more input. Running the main loop for a moment clears it, as
// a fresh process would be.
class ClearQuitRequests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        platform::RunEventLoop();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a screen; the offscreen platform also keeps them off the desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitRequests);
    return RUN_ALL_TESTS();
}
