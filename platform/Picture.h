#pragma once

#include <QImage>

namespace platform {

class Picture {
public:
    explicit Picture(QImage image) : m_image(std::move(image)) {}
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

}  // namespace platform
