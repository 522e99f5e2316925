#include "platform/Toolkit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#endif

#include "platform/qt/Picture.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

int& readCount() {
    static int reads = 0;
    return reads;
}

unsigned char byteAt(const QByteArray& data, qsizetype at) {
    return static_cast<unsigned char>(data[at]);
}

bool isRestartMarker(unsigned char marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// In entropy-coded data a 0xFF byte is followed by a stuffed 0x00, a restart marker or
// another 0xFF; anything else begins the next marker segment.
qsizetype endOfEntropyCodedData(const QByteArray& data, qsizetype at) {
    for (; at + 1 < data.size(); ++at) {
        const unsigned char next = byteAt(data, at + 1);
        if (byteAt(data, at) == 0xFF && next != 0x00 && next != 0xFF && !isRestartMarker(next)) {
            return at;
        }
    }
    return data.size();
}

// The length of the JPEG stream up to and with its end-of-image marker, or none when the
// data stops before it. libjpeg fills a truncated file with grey and reports success, and
// a sound file may carry bytes after its end, so the marker segments are walked instead.
std::optional<qsizetype> jpegStreamLength(const QByteArray& data) {
    if (data.size() < 4 || byteAt(data, 0) != 0xFF || byteAt(data, 1) != 0xD8) {
        return std::nullopt;
    }
    bool scanned = false;
    qsizetype at = 2;
    while (at + 1 < data.size()) {
        if (byteAt(data, at) != 0xFF) {
            return std::nullopt;
        }
        const unsigned char marker = byteAt(data, at + 1);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0xD9) {
            return scanned ? std::optional(at) : std::nullopt;
        }
        if (marker == 0x01 || isRestartMarker(marker)) {
            continue;  // these stand alone, with no length
        }
        if (at + 2 > data.size() || ((byteAt(data, at) << 8) | byteAt(data, at + 1)) < 2) {
            return std::nullopt;
        }
        at += (byteAt(data, at) << 8) | byteAt(data, at + 1);
        if (marker == 0xDA) {
            at = endOfEntropyCodedData(data, at);
            scanned = true;
        }
    }
    return std::nullopt;
}

// The headers are read now, so that a stream which is no picture is refused when opened; the
// pixels are decoded when the picture is first drawn.
PictureRef jpegPicture(QByteArray data) {
    const std::optional<qsizetype> length = jpegStreamLength(data);
    if (!length) {
        return nullptr;
    }
    data.truncate(*length);
    {
        QBuffer buffer(&data);
        if (QImageReader(&buffer, "jpeg").size().isEmpty()) {
            return nullptr;
        }
    }
    return std::make_shared<const Picture>(std::move(data));
}

#if defined(Q_OS_LINUX)
// The executable's folder byte for byte, as the kernel names it; none without /proc.
std::optional<QByteArray> executableFolderBytes() {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        return std::nullopt;
    }
    const QByteArray executable(target.data(), length);
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0) {
        return std::nullopt;
    }
    return executable.left(slash);
}

// A folder whose name is not valid UTF-8 (a Shift_JIS name from an unpacked archive) has no
// QString that names it: applicationDirPath() is then empty on Qt 6.4 and 6.8, and on 6.11 a
// lossy name that leads to no folder, or to someone else's. Only a name that turns back into
// the kernel's exact bytes is trusted.
bool namesExecutableFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    const std::optional<QByteArray> bytes = executableFolderBytes();
    return !bytes || QFile::encodeName(folder) == *bytes;
}

// Any other folder is reached through a descriptor: the process holds the resources folder
// open and names it by that descriptor's entry under /proc.
QString resourcesThroughDescriptor() {
    static int held = -1;
    if (held < 0) {
        const std::optional<QByteArray> folder = executableFolderBytes();
        if (!folder) {
            return {};
        }
        const QByteArray resources = *folder + "/../Resources";
        held = ::open(resources.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (held < 0) {
            return {};
        }
    }
    return QStringLiteral("/proc/self/fd/%1").arg(held);
}
#endif

// Where the portraits are, seen from the executable's folder. A Windows program keeps its files
// in its own folder, as the zip and the installer lay them out; elsewhere the executable sits in
// bin/ of a private folder that also holds Resources.
#if defined(Q_OS_WIN)
constexpr QStringView kResourcesFromExecutable = u"Resources";
#else
constexpr QStringView kResourcesFromExecutable = u"../Resources";
#endif

// Empty when the executable's folder cannot be found: a path relative to the current
// folder could show someone else's pictures.
QString resourcesPath() {
    if (ResourcesFolderOverride()) {
        return toQString(*ResourcesFolderOverride());
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    if (!namesExecutableFolder(executableFolder)) {
        return resourcesThroughDescriptor();
    }
#endif
    if (!executableFolder.isEmpty()) {
        return QDir(executableFolder).absoluteFilePath(kResourcesFromExecutable.toString());
    }
    return {};
}

}  // namespace

PictureRef FolderItem::openAsPicture() const {
    const QString path = toQString(m_path);
    // Only a regular file: opening a FIFO waits for a writer, and a device may never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestPictureFile) {
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    ++readCount();
    // The file may have grown since it was looked at: one byte past the limit tells.
    QByteArray data = file.read(kLargestPictureFile + 1);
    if (data.size() > kLargestPictureFile) {
        return nullptr;
    }
    return jpegPicture(std::move(data));
}

std::optional<FolderItem> ResourcesFolder() {
    const QString path = resourcesPath();
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    return FolderItem(toStdString(QDir::cleanPath(path)));
}

int PictureFileReads() {
    return readCount();
}

}  // namespace platform
