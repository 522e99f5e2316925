// Regenerates the character portraits in resources/. Pure QImage painting: no fonts and no
// windowing system are touched, so it runs headless without any application object.
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include <cstdio>

#include "portraits.h"

namespace {

struct Portrait {
    const char* file;
    int width;  // logical (display) size; the file is written at twice this for HiDPI
    int height;
    void (*draw)(QPainter&, const QSizeF&);
};

constexpr int kScale = 2;
constexpr int kJpegQuality = 90;

constexpr Portrait kPortraits[] = {
    {"mao.jpg", 126, 114, portraits::drawMao},
    {"kamomiru.jpg", 126, 114, portraits::drawKamomiru},
    {"sikaku.jpg", 126, 114, portraits::drawSikaku},
    {"nikkusu.jpg", 126, 114, portraits::drawNikkusu},
    {"maru.jpg", 126, 114, portraits::drawMaru},
    {"nasyu.jpg", 126, 114, portraits::drawNasyu},
    {"torio.jpg", 187, 114, portraits::drawTorio},
};

bool render(const Portrait& portrait, const QDir& outDir) {
    // RGB32 carries no usable alpha, which suits JPEG. A 126x114 portrait gets a 252x228 image,
    // and new image memory is uninitialised, so the white fill has to come before any painting.
    QImage image(portrait.width * kScale, portrait.height * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the painter, and so ends painting on the image, before the
        // writer reads it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(kScale, kScale);
        portrait.draw(painter, QSizeF(portrait.width, portrait.height));
    }
    const QString path = outDir.filePath(QString::fromLatin1(portrait.file));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "draw_portraits: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    QDir outDir(QString::fromLocal8Bit(argv[1]));
    // Creating "." relative to outDir makes the directory itself along with any missing parents,
    // and succeeds if it already exists.
    if (!outDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_portraits: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const Portrait& portrait : kPortraits) {
        // render() stands on the left of && so that it still runs after an earlier failure. One
        // unwritable file does not stop the remaining portraits, but the exit status becomes 1.
        ok = render(portrait, outDir) && ok;
    }
    return ok ? 0 : 1;
}
