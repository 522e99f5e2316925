#include "platform/qt/Picture.h"
#include "platform/Toolkit.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

const QImage& Picture::image() const {
    if (!m_jpeg.isNull()) {
        QBuffer buffer(&m_jpeg);
        m_image = QImageReader(&buffer, "jpeg").read();
        m_jpeg = QByteArray();
    }
    return m_image;
}

void DecodeNow(const PictureRef& picture) {
    if (picture) {
        picture->image();
    }
}

}  // namespace platform
