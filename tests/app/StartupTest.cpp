#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/Startup.h"
#include "app/Velmoran.h"
#include "platform/ClassRegistry.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/qt/WindowWidget.h"
#include "support/Doubles.h"
#include "support/ModalDriver.h"
#include "ui/MenuBar1.h"
#include "ui/mein.h"

namespace {

using testing_support::MessageRecorder;

// The run time adopts the test's application object, as it would create its own.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::StartRunTime(m_argc, m_argv)); }
    void TearDown() override {
        app::FinaliseModule();
        platform::StopRunTime();
    }

private:
    int m_argc = 1;
    char m_name[8] = "test";
    char* m_argv[2] = {m_name, nullptr};
};

TEST_F(StartupTest, buildsOneApplicationAndOneWindowSharingOneMenuBar) {
    app::RegisterClasses();
    EXPECT_EQ(platform::RegisteredClassNames(),
              (std::vector<std::string>{"Velmoran", "mein.mein", "MenuBar1.MenuBar1"}));

    app::_Startup();

    auto* application = dynamic_cast<app::Velmoran*>(platform::ApplicationObject());
    ASSERT_NE(application, nullptr);
    ui::MeinWindow& window = ui::mein();
    EXPECT_EQ(platform::FindLiveWindow("mein.mein"), &window);
    EXPECT_EQ(&ui::mein(), &window);
    EXPECT_TRUE(platform::Widget(window).isVisible());
    EXPECT_EQ(application->menuBar(), ui::MenuBar1().get());
    EXPECT_EQ(window.menuBarModel(), ui::MenuBar1().get());

    app::FinaliseModule();
    EXPECT_EQ(platform::FindLiveWindow("mein.mein"), nullptr);
    EXPECT_TRUE(platform::RegisteredClassNames().empty());
}

TEST_F(StartupTest, aGameEndingActionEndsTheProcessWithStatus0) {
    MessageRecorder recorder;
    app::RegisterClasses();
    QTimer::singleShot(0, [] { ui::mein().PushButton3().click(); });

    app::_Main();
    app::FinaliseModule();

    EXPECT_EQ(platform::StopRunTime(), 0);
    EXPECT_EQ(recorder.texts(),
              (std::vector<std::string>{
                  "カモミールは飴を使った！ソニ子が寝返って勇者を解放してしまった！"}));
}

TEST_F(StartupTest, theGameCarriesItsNameAndIconWithoutChangingTheWindowTitle) {
    app::SetUpToolkit();
    // A pixmap, not just an icon: an icon names its file before it is read.
    EXPECT_FALSE(QApplication::windowIcon().pixmap(48, 48).isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELMORAN_APP_ID));

    testing_support::ModalDriver driver;
    platform::ShowMessage("飴");
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, QStringLiteral("勇者救出大作戦"));

    app::RegisterClasses();
    app::_Startup();
    EXPECT_EQ(platform::Widget(ui::mein()).windowTitle(), QStringLiteral("メインページ"));
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
}

void failingStartup() {
    throw platform::NilObjectException("torio.jpg");
}

TEST_F(StartupTest, anExceptionEscapingStartUpIsReportedOnceAndFailsTheProcess) {
    MessageRecorder recorder;
    app::_Main(&failingStartup);
    app::FinaliseModule();

    EXPECT_NE(platform::StopRunTime(), 0);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_NE(recorder.messages[0].text.find("NilObjectException"), std::string::npos);
    EXPECT_NE(recorder.messages[0].text.find("torio.jpg"), std::string::npos);
}

}  // namespace
