#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "support/ModalDriver.h"

namespace {

using testing_support::ModalDriver;

TEST(ModalMessageBox, showsTheTextAsPlainTextWithCarriageReturnsAsLineBreaks) {
    ModalDriver driver;
    platform::ShowMessage("<b>x</b><img src=/etc/passwd>\r「別の世界でご活躍下さい<(_ _)>。」");

    ASSERT_EQ(driver.boxes.size(), 1u);
    const auto& box = driver.boxes.front();
    EXPECT_EQ(box.text, QStringLiteral(
                            u"<b>x</b><img src=/etc/passwd>\n「別の世界でご活躍下さい<(_ _)>。」"));
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.applicationModal);
}

TEST(ModalMessageBox, returnsOnlyOnceDismissedWithEscapeToo) {
    ModalDriver driver;
    driver.useEscape = true;
    platform::ShowMessage("one");
    platform::ShowMessage("two\r\nlines");
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[1].text, QStringLiteral("two\nlines"));
}

TEST(ModalMessageBox, reportsAnUnhandledExceptionByName) {
    ModalDriver driver;
    platform::ReportUnhandledException(
        std::make_exception_ptr(platform::NilObjectException("TextField9")));
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(driver.boxes[0].text.contains(QStringLiteral("NilObjectException")));
    EXPECT_TRUE(driver.boxes[0].text.contains(QStringLiteral("TextField9")));
}

}  // namespace
