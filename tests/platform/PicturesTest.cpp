#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/Toolkit.h"
#include "platform/qt/Picture.h"
#include "platform/qt/QtText.h"

namespace {

using platform::FolderItem;

// The answer has to come from the name itself: the test creates no such folder, and "missing.jpg"
// still yields a child. Names that would lead out of the folder or below it yield none.
TEST(FolderItem, yieldsAChildForEveryPlainFileNameOnly) {
    const FolderItem folder("/somewhere/Resources");
    // The name with a zero byte is built with its length, 3; without it the string would end at
    // the zero and be the acceptable name "a".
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
    static constexpr QSize kSize{64, 48};

    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string path(const QString& name) const {
        return platform::toStdString(m_dir.filePath(name));
    }

    // Opening for writing empties an existing file, so a loop can reuse one name. The QFile closes
    // as it leaves scope, which puts the bytes on disk before the caller opens the returned path.
    std::string write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    static QByteArray encoded(const char* format, bool progressive = false) {
        // Busy enough that most of the file is scan data, where a cut is hardest to see.
        QImage image(kSize, QImage::Format_RGB32);
        for (int y = 0; y < kSize.height(); ++y) {
            for (int x = 0; x < kSize.width(); ++x) {
                // Red reaches 63 * 4 = 252 and green 47 * 5 = 235, so both fit a byte. Blue would
                // reach 2961 and is wrapped by the modulo, which also makes the picture busier.
                image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
        return bytes;
    }

    QTemporaryDir m_dir;
};

// Bytes after the end marker must not count against a file, whether they are padding or the first
// 40 bytes of a second picture that never ends. The last row is filled up to exactly
// kLargestPictureFile, so the limit itself is still allowed.
TEST_F(PictureFiles, aCompleteJpegOpensWhateverFollowsItsEnd) {
    const QByteArray jpeg = encoded("JPEG");
    const std::pair<const char*, QByteArray> files[] = {
        {"complete", jpeg},
        {"progressive", encoded("JPEG", true)},
        {"one newline after the end", jpeg + '\n'},
        {"padding after the end", jpeg + QByteArray(4096, '\0')},
        {"the start of another picture after the end", jpeg + jpeg.left(40)},
        {"exactly the largest size",
         jpeg + QByteArray(platform::kLargestPictureFile - jpeg.size(), ' ')},
    };
    for (const auto& [name, bytes] : files) {
        const auto picture = FolderItem(write(QStringLiteral("p.jpg"), bytes)).openAsPicture();
        // Fatal, because the next line dereferences the picture.
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->image().size(), kSize) << name;
    }
}

// A decoder may fill in the missing part of a cut JPEG and still hand back an image, so a non-null
// image is no proof of a whole file. The rows cut at different depths: size() - 2 removes the
// whole end marker, size() - 1 leaves its first byte.
TEST_F(PictureFiles, aTruncatedOrForeignFileOpensAsNoPicture) {
    const QByteArray jpeg = encoded("JPEG");
    const QByteArray progressive = encoded("JPEG", true);
    // The raw byte rows pass their length, since the zero in one of them would otherwise end the
    // array early. The last row is one byte above the limit that the test before this one still
    // accepts.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"start marker only", jpeg.left(2)},
        {"cut inside the headers", jpeg.left(30)},
        {"cut in the middle", jpeg.left(jpeg.size() / 2)},
        {"cut just before the end marker", jpeg.left(jpeg.size() - 2)},
        {"cut inside the end marker", jpeg.left(jpeg.size() - 1)},
        {"progressive, cut after its first scan", progressive.left(progressive.size() * 2 / 3)},
        {"markers but no picture", QByteArray("\xFF\xD8\xFF\xD9", 4)},
        {"a scan with no frame header before it",
         QByteArray("\xFF\xD8\xFF\xDA\x00\x02\x12\x34\xFF\xD9", 10)},
        {"PNG", encoded("PNG")},
        {"text", QByteArray("not a picture")},
        {"one byte too large",
         jpeg + QByteArray(platform::kLargestPictureFile + 1 - jpeg.size(), ' ')},
    };
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(FolderItem(write(QStringLiteral("p.jpg"), bytes)).openAsPicture(), nullptr)
            << name;
    }
}

// FIFOs, devices and symbolic links are the Unix file system's.
#if !defined(_WIN32)
// None of these may block, read without end or fail loudly; a symbolic link to a sound
// picture still counts as the picture.
TEST_F(PictureFiles, onlyARegularFileIsRead) {
    const std::string fifo = path(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer. On a thread of its own such a wait
    // shows up as a timeout here and does not hang the test run.
    auto opened = std::async(std::launch::async, [&] { return FolderItem(fifo).openAsPicture(); });
    if (opened.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Opening the write end releases a reader stuck in open, and closing it at once gives that
        // reader the end of the file, so get() below can return. O_NONBLOCK makes this open fail,
        // not wait, if no reader is there.
        ADD_FAILURE() << "blocked on a FIFO";
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets it go
    }
    EXPECT_EQ(opened.get(), nullptr);

    // One link leads to a device that never runs out of bytes, one to a folder and one to a file
    // that was not created.
    const std::pair<QString, QString> links[] = {
        {QStringLiteral("zero.jpg"), QStringLiteral("/dev/zero")},
        {QStringLiteral("folder.jpg"), m_dir.path()},
        {QStringLiteral("dangling.jpg"), m_dir.filePath(QStringLiteral("absent.jpg"))},
    };
    for (const auto& [name, target] : links) {
        ASSERT_TRUE(QFile::link(target, m_dir.filePath(name))) << name.toStdString();
        EXPECT_EQ(FolderItem(path(name)).openAsPicture(), nullptr) << name.toStdString();
    }
    // The folder itself, reached without a link.
    EXPECT_EQ(FolderItem(platform::toStdString(m_dir.path())).openAsPicture(), nullptr);

    write(QStringLiteral("good.jpg"), encoded("JPEG"));
    ASSERT_TRUE(QFile::link(m_dir.filePath(QStringLiteral("good.jpg")),
                            m_dir.filePath(QStringLiteral("link.jpg"))));
    EXPECT_NE(FolderItem(path(QStringLiteral("link.jpg"))).openAsPicture(), nullptr);
}
#endif

TEST_F(PictureFiles, eachOpeningReadsTheFileOnce) {
    const FolderItem item(write(QStringLiteral("good.jpg"), encoded("JPEG")));
    // Taken as a starting point, because reads made by earlier tests in the same process may
    // already be counted.
    const int before = platform::PictureFileReads();
    item.openAsPicture();
    item.openAsPicture();
    // Exactly two more: the second opening may not reuse the first one's data, and a single
    // opening may not read the file once to check it and again to decode it.
    EXPECT_EQ(platform::PictureFileReads(), before + 2);
}

TEST_F(PictureFiles, theResourcesFolderIsNoneWhenItIsNotThere) {
    platform::OverrideResourcesFolder(
        platform::toStdString(m_dir.filePath(QStringLiteral("nope"))));
    EXPECT_FALSE(platform::ResourcesFolder().has_value());
    platform::OverrideResourcesFolder(platform::toStdString(m_dir.path()));
    EXPECT_TRUE(platform::ResourcesFolder().has_value());
    // Takes the override back, so that the test of the real folder below does not see this
    // temporary one.
    platform::OverrideResourcesFolder(std::nullopt);
}

TEST(ResourcesFolder, isBesideTheFolderOfTheExecutable) {
    const auto folder = platform::ResourcesFolder();
    ASSERT_TRUE(folder.has_value());
    // Canonical paths have links and ".." resolved, so two spellings of one folder compare equal.
    // The macro has to expand to a string literal for QStringLiteral to accept it.
    EXPECT_EQ(QDir(platform::toQString(folder->path())).canonicalPath(),
              QDir(QStringLiteral(VELMORAN_RESOURCES_DIR)).canonicalPath());
}

}  // namespace
