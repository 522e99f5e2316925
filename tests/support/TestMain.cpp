#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

// A quit request outlives its event loop: Qt then ends every loop at once, modal boxes
// included. Running the main loop for a moment clears it, as a fresh process would be.
class ClearQuitRequests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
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
