#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/WindowWidget.h"
#include "ui/mein.h"

namespace testing_support {

// The real main window, built through its implicit-instance accessor and gone after the test.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = &ui::mein();
        widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget()));
    }
    void TearDown() override { delete window; }

    // The Qt main window that shows the game's window.
    platform::WindowWidget& widget() const { return platform::Widget(*window); }

    template <class Kind>
    Kind& control(std::string_view name) {
        return window->control<Kind>(name);
    }

    ui::MeinWindow* window = nullptr;
};

}  // namespace testing_support
