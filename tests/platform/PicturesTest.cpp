#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/Picture.h"
#include "platform/Pictures.h"
#include "platform/QtText.h"

namespace {

using platform::FolderItem;

TEST(FolderItem, yieldsAChildForEveryPlainFileNameOnly) {
    const FolderItem folder("/somewhere/Resources");
    const std::pair<std::string, bool> cases[] = {
        {"mao.jpg", true},     {"missing.jpg", true},
        {"名前.jpg", true},    {"", false},
        {".", false},          {"..", false},
        {"../mao.jpg", false}, {"sub/mao.jpg", false},
        {"a\\b", false},       {std::string("a\0b", 3), false},
    };
    for (const auto& [name, yields] : cases) {
        const auto child = folder.child(name);
        EXPECT_EQ(child.has_value(), yields) << name;
        if (child) {
            EXPECT_EQ(child->path(), "/somewhere/Resources/" + name);
        }
    }
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return platform::toStdString(file.fileName());
    }

    static QByteArray encoded(const char* format) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    QTemporaryDir m_dir;
};

TEST_F(PictureFiles, aCompleteJpegOpensAsAPicture) {
    const auto picture =
        FolderItem(write(QStringLiteral("good.jpg"), encoded("JPEG"))).openAsPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image().size(), QSize(20, 10));
}

TEST_F(PictureFiles, anythingElseOpensAsNoPictureWithoutError) {
    const QByteArray jpeg = encoded("JPEG");
    const std::pair<QString, QByteArray> files[] = {
        {QStringLiteral("empty.jpg"), QByteArray()},
        {QStringLiteral("truncated.jpg"), jpeg.left(jpeg.size() / 2)},
        {QStringLiteral("png.jpg"), encoded("PNG")},
        {QStringLiteral("text.jpg"), QByteArray("not a picture")},
        {QStringLiteral("header-only.jpg"), QByteArray("\xFF\xD8\xFF\xD9", 4)},
    };
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(FolderItem(write(name, bytes)).openAsPicture(), nullptr) << name.toStdString();
    }
    EXPECT_EQ(FolderItem(platform::toStdString(m_dir.filePath(QStringLiteral("absent.jpg"))))
                  .openAsPicture(),
              nullptr);
    EXPECT_EQ(FolderItem(platform::toStdString(m_dir.path())).openAsPicture(), nullptr);
}

TEST_F(PictureFiles, eachOpeningReadsTheFileOnce) {
    const FolderItem item(write(QStringLiteral("good.jpg"), encoded("JPEG")));
    const int before = platform::PictureFileReads();
    item.openAsPicture();
    item.openAsPicture();
    EXPECT_EQ(platform::PictureFileReads(), before + 2);
}

TEST_F(PictureFiles, theResourcesFolderIsNoneWhenItIsNotThere) {
    platform::OverrideResourcesFolder(
        platform::toStdString(m_dir.filePath(QStringLiteral("nope"))));
    EXPECT_FALSE(platform::ResourcesFolder().has_value());
    platform::OverrideResourcesFolder(platform::toStdString(m_dir.path()));
    EXPECT_TRUE(platform::ResourcesFolder().has_value());
    platform::OverrideResourcesFolder(std::nullopt);
}

TEST(ResourcesFolder, isBesideTheFolderOfTheExecutable) {
    const auto folder = platform::ResourcesFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(QDir(platform::toQString(folder->path())).canonicalPath(),
              QDir(QStringLiteral(VELMORAN_RESOURCES_DIR)).canonicalPath());
}

}  // namespace
