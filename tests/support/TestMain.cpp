#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/RunTime.h"
#include "platform/qt/HeldKeys.h"
#include "platform/qt/Look.h"
#include "support/Announcements.h"
#include "support/ToolkitSupport.h"

std::string testing_support::lastSaid(const platform::Window& window) {
    return lastAnnouncement(window).toStdString();
}

void testing_support::letTheLoopEnd() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    platform::RunEventLoop();
}

namespace {

// A quit request outlives its event loop: Qt then ends every loop at once, modal boxes
// included, and the game takes no more input. Each test starts as a fresh process would.
class ClearQuitRequests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::letTheLoopEnd(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a screen; the offscreen platform also keeps them off the desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // As the game's start-up gives it.
    platform::UseGameLook();
    platform::IgnoreHeldKeys();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitRequests);
    return RUN_ALL_TESTS();
}
