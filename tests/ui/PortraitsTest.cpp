#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Toolkit.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Picture.h"
#include "platform/qt/QtText.h"
#include "support/Doubles.h"
#include "ui/Portraits.h"
#include "ui/mein.h"

namespace {

using Getter = platform::PictureRef (*)();

// Ties a portrait's file to its getter, to the well that shows it and to the size of its image in
// pixels.
struct Portrait {
    const char* file;
    Getter getter;
    const char* well;
    QSize size;
};

const Portrait kPortraits[] = {
    {"mao.jpg", ui::mao, "ImageWell1", {252, 228}},
    {"kamomiru.jpg", ui::kamomiru, "ImageWell3", {252, 228}},
    {"sikaku.jpg", ui::sikaku, "ImageWell4", {252, 228}},
    {"nikkusu.jpg", ui::nikkusu, "ImageWell2", {252, 228}},
    {"maru.jpg", ui::maru, "ImageWell5", {252, 228}},
    {"nasyu.jpg", ui::nasyu, "ImageWell7", {252, 228}},
    {"torio.jpg", ui::torio, "ImageWell6", {374, 228}},
};

// Each test starts from getters that have never been called.
class PortraitsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::ForgetPortraits(); }
    // Both steps matter to the next test: the override names a temporary folder that is about to
    // vanish, and the cache may hold pictures read from it.
    void TearDown() override {
        platform::OverrideResourcesFolder(std::nullopt);
        ui::ForgetPortraits();
    }

    // A resources folder with copies of the real portraits.
    QString copyOfResources() {
        const QDir real(QStringLiteral(VELMORAN_RESOURCES_DIR));
        for (const Portrait& p : kPortraits) {
            QFile::copy(real.filePath(QLatin1String(p.file)),
                        m_dir.filePath(QLatin1String(p.file)));
        }
        platform::OverrideResourcesFolder(platform::toStdString(m_dir.path()));
        return m_dir.path();
    }

    // Puts other bytes in place of a portrait in the temporary folder. `out` closes when the
    // helper returns, so the contents are on file before the caller loads them.
    void replace(const char* file, const QByteArray& bytes) {
        QFile::remove(m_dir.filePath(QLatin1String(file)));
        QFile out(m_dir.filePath(QLatin1String(file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(PortraitsTest, eachWellHoldsTheVeryPictureItsGetterCaches) {
    ui::MeinWindow& window = ui::mein();
    for (const Portrait& p : kPortraits) {
        const platform::PictureRef& shown = window.control<platform::ImageWell>(p.well).picture();
        ASSERT_NE(shown, nullptr) << p.file;
        // Compares pointers, not pixels: the well and the getter must share one picture.
        EXPECT_EQ(shown, p.getter()) << p.file;
        EXPECT_EQ(shown->image().size(), p.size) << p.file;
        // An image of 252 by 228 belongs in a well of 126 by 114, and torio's 374 by 228 in one of
        // 187 by 114.
        EXPECT_EQ(window.control<platform::ImageWell>(p.well).size(),
                  p.size / 2);  // drawn at twice the well's size for HiDPI screens
    }
    delete &window;
}

TEST_F(PortraitsTest, aLoadedPictureIsNeverReadAgain) {
    copyOfResources();
    const int before = platform::PictureFileReads();
    for (const Portrait& p : kPortraits) {
        p.getter();
    }
    // One read for each of the seven portraits; the fourteen further calls below must add none.
    EXPECT_EQ(platform::PictureFileReads(), before + 7);
    for (const Portrait& p : kPortraits) {
        EXPECT_EQ(p.getter(), p.getter());
    }
    EXPECT_EQ(platform::PictureFileReads(), before + 7);
}

// The window reads its portraits ahead, on a thread of their own, while it builds itself.
TEST_F(PortraitsTest, theWindowReadsEachPortraitOnceWhileItIsBuiltAndNeverAgain) {
    copyOfResources();
    const int before = platform::PictureFileReads();
    ui::MeinWindow* window = &ui::mein();
    // The reads must be finished by the time ui::mein() returns, and the getters below must not
    // read again.
    EXPECT_EQ(platform::PictureFileReads(), before + 7);
    for (const Portrait& p : kPortraits) {
        EXPECT_EQ(window->control<platform::ImageWell>(p.well).picture(), p.getter()) << p.file;
    }
    // The cache outlives the window, so a second window takes its pictures from memory.
    delete window;
    window = &ui::mein();
    EXPECT_EQ(platform::PictureFileReads(), before + 7);
    delete window;
}

TEST_F(PortraitsTest, withoutAResourcesFolderEveryWellIsEmptyAndTheGamePlays) {
    // The folder named here was never created, so each portrait fails to load.
    platform::OverrideResourcesFolder(
        platform::toStdString(m_dir.filePath(QStringLiteral("none"))));
    ui::MeinWindow& window = ui::mein();
    for (const Portrait& p : kPortraits) {
        EXPECT_EQ(window.control<platform::ImageWell>(p.well).picture(), nullptr) << p.file;
    }
    testing_support::MessageRecorder recorder;
    window.PushButton3().click();
    EXPECT_EQ(recorder.messages.size(), 1u);
    delete &window;
}

TEST_F(PortraitsTest, aBadFileEmptiesOnlyItsOwnWellAndIsTriedAgainLater) {
    copyOfResources();
    QFile real(QDir(QStringLiteral(VELMORAN_RESOURCES_DIR)).filePath(QStringLiteral("maru.jpg")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();
    const std::pair<const char*, QByteArray> faults[] = {
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() - 100)},
        {"not a JPEG", QByteArray("GIF89a this is no portrait")},
    };
    for (const auto& [fault, bytes] : faults) {
        // Drops the good pictures cached in the previous round, so that the new window really
        // reads the damaged file.
        ui::ForgetPortraits();
        replace("maru.jpg", bytes);
        ui::MeinWindow& window = ui::mein();
        for (const Portrait& p : kPortraits) {
            const bool expectEmpty = std::string_view(p.file) == "maru.jpg";
            EXPECT_EQ(window.control<platform::ImageWell>(p.well).picture() == nullptr, expectEmpty)
                << p.file << " with maru.jpg " << fault;
        }
        delete &window;

        replace("maru.jpg", good);
        // There is no ForgetPortraits() before this call, so it shows that a failed load is not
        // remembered: the getter returns a picture as soon as the file is good.
        EXPECT_NE(ui::maru(), nullptr) << "retry after " << fault;
    }
    ui::ForgetPortraits();
    QFile::remove(m_dir.filePath(QStringLiteral("maru.jpg")));
    EXPECT_EQ(ui::maru(), nullptr) << "a missing file";
}

}  // namespace
