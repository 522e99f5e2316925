#include "platform/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/Picture.h"
#include "platform/QtText.h"

namespace platform {

namespace {

std::optional<std::string>& resourcesOverride() {
    static std::optional<std::string> path;
    return path;
}

int& readCount() {
    static int reads = 0;
    return reads;
}

// libjpeg pads a truncated file with grey and reports success; a complete file ends with
// the end-of-image marker.
bool endsWithEndOfImage(const QByteArray& data) {
    return data.size() >= 4 && data.startsWith("\xFF\xD8") && data.endsWith("\xFF\xD9");
}

}  // namespace

std::optional<FolderItem> FolderItem::child(std::string_view name) const {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return FolderItem(m_path + "/" + std::string(name));
}

PictureRef FolderItem::openAsPicture() const {
    QFile file(toQString(m_path));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    ++readCount();
    QByteArray data = file.readAll();
    if (!endsWithEndOfImage(data)) {
        return nullptr;
    }
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    QImage image = reader.read();
    if (image.isNull()) {
        return nullptr;
    }
    return std::make_shared<const Picture>(std::move(image));
}

std::optional<FolderItem> ResourcesFolder() {
    const QString path = resourcesOverride()
                             ? toQString(*resourcesOverride())
                             : QDir(QCoreApplication::applicationDirPath())
                                   .absoluteFilePath(QStringLiteral("../Resources"));
    if (!QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    return FolderItem(toStdString(QDir::cleanPath(path)));
}

void OverrideResourcesFolder(std::optional<std::string> path) {
    resourcesOverride() = std::move(path);
}

int PictureFileReads() {
    return readCount();
}

}  // namespace platform
