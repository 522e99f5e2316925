// Each portrait paints in logical units (display size); the caller scales for HiDPI.
#pragma once

#include <QPainter>
#include <QSizeF>

namespace portraits {

void drawMao(QPainter& p, const QSizeF& size);
void drawKamomiru(QPainter& p, const QSizeF& size);
void drawSikaku(QPainter& p, const QSizeF& size);
void drawNikkusu(QPainter& p, const QSizeF& size);
void drawMaru(QPainter& p, const QSizeF& size);
void drawNasyu(QPainter& p, const QSizeF& size);
void drawTorio(QPainter& p, const QSizeF& size);

}  // namespace portraits
