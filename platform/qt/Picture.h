#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/Picture.h"

namespace platform {

// A picture kept as its JPEG stream until it is first drawn. The portraits of the pages
// behind the first are not drawn at start, and need no decoded pixels until their page is
// turned to.
class Picture {
public:
    explicit Picture(QByteArray jpeg) : m_jpeg(std::move(jpeg)) {}

    // The decoded picture; null when the stream does not decode. Call it from the thread
    // that draws, or before that thread holds the picture: the first call decodes, and later
    // ones return what it made.
    const QImage& image() const;

private:
    mutable QByteArray m_jpeg;
    mutable QImage m_image;
};

}  // namespace platform
