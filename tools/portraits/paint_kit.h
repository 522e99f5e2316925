// Shared drawing vocabulary so all seven portraits read as one family: same ink colour,
// same line weight, same eye and mouth construction.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>

namespace portraits {

// Logical units: every portrait is designed at display size and the painter is scaled 2x,
// so this weight stays bold enough to survive the downscale to 126x114.
inline constexpr qreal kLine = 2.2;

QColor ink();
QPen inkPen(qreal width = kLine);

void paintBackdrop(QPainter& p, const QSizeF& size, const QColor& top, const QColor& bottom);

QBrush glossy(QPointF centre, qreal radius, const QColor& light, const QColor& dark);
QBrush vertical(qreal y0, qreal y1, const QColor& top, const QColor& bottom);

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = kLine);
void fillEllipse(QPainter& p, QPointF c, qreal rx, qreal ry, const QBrush& fill,
                 qreal width = kLine);
QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry);
QPainterPath roundedBox(QPointF c, qreal w, qreal h, qreal radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
QPainterPath starPath(QPointF c, qreal outer, qreal inner);
// Torso seen from the front, running off the bottom edge so it never looks cut short.
QPainterPath shouldersPath(qreal cx, qreal top, qreal halfWidth, qreal bottom, qreal roundness);
// Mirror of a path about the vertical line x = cx, for left/right pairs.
QPainterPath mirrored(const QPainterPath& path, qreal cx);

// look is a unit-ish direction; the pupil travels along it inside the white.
void drawEye(QPainter& p, QPointF c, qreal rx, qreal ry, QPointF look, const QColor& iris);
// lid in [0,1]: how much of the eye the upper lid covers, for bored or smug looks.
void drawLidEye(QPainter& p, QPointF c, qreal rx, qreal ry, qreal lid, QPointF look,
                const QColor& iris, const QColor& skin);
void drawBabyEye(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& iris);
void drawDotEye(QPainter& p, QPointF c, qreal rx, qreal ry);
void drawStroke(QPainter& p, const QPainterPath& path, qreal width = kLine);
void drawLine(QPainter& p, QPointF a, QPointF b, qreal width = kLine);

// depth > 0 curves downward (smile), depth < 0 upward (frown).
void drawSmile(QPainter& p, QPointF c, qreal halfWidth, qreal depth, qreal width = kLine);
void drawOpenMouth(QPainter& p, QPointF c, qreal halfWidth, qreal depth);
void drawWavyMouth(QPainter& p, QPointF c, qreal halfWidth, qreal amplitude, int waves);

void drawBlush(QPainter& p, QPointF c, qreal rx, qreal ry);
void drawSparkle(QPainter& p, QPointF c, qreal r, const QColor& colour);
void drawSweatDrop(QPainter& p, QPointF c, qreal size);
void drawGlow(QPainter& p, QPointF c, qreal r, const QColor& colour);

}  // namespace portraits
