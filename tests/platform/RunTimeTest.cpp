/*
 * Checks what happens around a handler: exceptions it lets out, keys it swallows and a quit it
 * asks for. Events are raised by hand with click() and sendEvent, which return after the handler
 * has run, so results can be checked on the next line. The quit tests enter the real event loop
 * and queue their action beforehand, since nothing after RunEventLoop runs until it returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/RunTime.h"
#include "platform/qt/Controls.h"
#include "support/Doubles.h"

namespace {

using testing_support::MessageRecorder;

// The second click shows that a throw leaves the handler connected: two runs, two messages. Each
// message has to carry both the exception's type and its detail.
TEST(EventHandlers, anExceptionLeavingAHandlerIsReportedNotCrashing) {
    MessageRecorder recorder;
    platform::PushButton button;
    int runs = 0;
    platform::ConnectEvent(button, [&](platform::PushButton&) {
        ++runs;
        throw platform::NilObjectException("TextField9");
    });

    button.click();
    button.click();

    EXPECT_EQ(runs, 2);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_NE(recorder.messages[0].text.find("NilObjectException"), std::string::npos);
    EXPECT_NE(recorder.messages[0].text.find("TextField9"), std::string::npos);
}

TEST(EventHandlers, evenAForeignExceptionStopsAtTheToolkitBorder) {
    MessageRecorder recorder;
    platform::PushButton button;
    platform::ConnectEvent(button, [](platform::PushButton&) { throw std::runtime_error("boom"); });
    button.click();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].text.find("boom"), std::string::npos);
}

// Both keys reach the handler, so seen is "ab". Returning true for the first keeps it from the
// field, and returning false lets the second through, which leaves "b" as the text.
TEST(EventHandlers, aKeyDownHandlerDecidesWhetherTheKeyIsSwallowed) {
    platform::TextField field;
    bool swallow = true;
    std::string seen;
    platform::ConnectEvent(field, [&](platform::TextField&, const std::string& key) {
        seen += key;
        return swallow;
    });
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&field, &a);
    swallow = false;
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(&field, &b);
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(field.text(), QStringLiteral("b"));
}

TEST(QuitRequest, returnsToTheHandlerAndEndsTheLoopAfterIt) {
    platform::PushButton button;
    bool restOfHandlerRan = false;
    const int requestsBefore = platform::QuitRequestCount();
    platform::ConnectEvent(button, [&](platform::PushButton&) {
        platform::RequestQuit(0);
        restOfHandlerRan = true;
    });
    // A zero timer fires once the loop is running, so the quit is requested from inside the loop
    // it should end.
    QTimer::singleShot(0, [&] { button.click(); });

    EXPECT_EQ(platform::RunEventLoop(), 0);
    EXPECT_TRUE(restOfHandlerRan);
    // Compared with the count taken before, as other tests request quits too.
    EXPECT_EQ(platform::QuitRequestCount(), requestsBefore + 1);
}

TEST(QuitRequest, theLoopReturnsTheQuitCode) {
    QTimer::singleShot(0, [] { platform::RequestQuit(3); });
    EXPECT_EQ(platform::RunEventLoop(), 3);
}

}  // namespace
