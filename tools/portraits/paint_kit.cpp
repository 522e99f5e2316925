/*
 * Supplies the brushes, paths and small facial features from which the portraits are composed.
 * Path and brush builders only return geometry or colour, while the drawing helpers paint straight
 * onto the caller's painter, mostly through fillOutlined() for filled shapes and drawStroke() for
 * open lines. Helpers that change the pen, brush or clip save and restore the painter, so callers
 * get their state back unchanged. Nothing here tracks depth: whatever is painted later covers what
 * came before, so call order decides what lies in front.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace portraits {

QColor ink() {
    return QColor(0x3a, 0x26, 0x22);
}

QPen inkPen(qreal width) {
    // Round joins keep the sharp corners of horns and hats from spiking when scaled down.
    return QPen(ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintBackdrop(QPainter& p, const QSizeF& size, const QColor& top, const QColor& bottom) {
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(QPointF(0, 0), size), vertical(0, size.height(), top, bottom));

    // A pale halo behind the subject lifts the face off the background at thumbnail size.
    const QPointF centre(size.width() / 2, size.height() * 0.48);
    // The last stop is fully transparent and the gradient pads outwards with it, so the corners
    // keep the plain backdrop. At a height of 114 the radius is about 70.7, while the corners of a
    // 126-wide canvas lie about 86 away from the centre.
    QRadialGradient halo(centre, size.height() * 0.62);
    halo.setColorAt(0.0, QColor(255, 255, 255, 150));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), halo);

    // Fixed bokeh so redraws are byte-stable; positions are fractions of the canvas.
    static constexpr struct {
        qreal x, y, r;
    } kBubbles[] = {{0.08, 0.16, 9},  {0.90, 0.12, 6}, {0.16, 0.84, 5},
                    {0.93, 0.74, 10}, {0.78, 0.92, 4}, {0.05, 0.55, 4}};
    for (const auto& b : kBubbles) {
        p.setBrush(QColor(255, 255, 255, 70));
        // Only the centres scale with the canvas; the radii are fixed logical units. On 126x114
        // the second bubble lands at (113.4, 13.7) with radius 6.
        p.drawEllipse(QPointF(b.x * size.width(), b.y * size.height()), b.r, b.r);
    }
    p.restore();
}

// The focal point moves by 0.35 and 0.4 of the radius, about 0.53 in total, so it stays inside the
// circle. The gradient lives in the painter's coordinates, so centre must match the shape being
// filled; a radius a little larger than the shape keeps the full dark tone off its rim.
QBrush glossy(QPointF centre, qreal radius, const QColor& light, const QColor& dark) {
    // Light source sits up and to the left for every character.
    QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.4));
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return QBrush(g);
}

QBrush vertical(qreal y0, qreal y1, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    return QBrush(g);
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width) {
    p.save();
    // Zero or negative width has to select NoPen explicitly, because Qt draws a pen of width 0 as
    // a one-pixel cosmetic line instead of omitting it.
    p.setPen(width > 0 ? inkPen(width) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void fillEllipse(QPainter& p, QPointF c, qreal rx, qreal ry, const QBrush& fill, qreal width) {
    fillOutlined(p, ellipsePath(c, rx, ry), fill, width);
}

QPainterPath ellipsePath(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath roundedBox(QPointF c, qreal w, qreal h, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), radius, radius);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) {
            // The first point must be a move, since a lineTo() on an empty path would start from
            // the origin.
            path.moveTo(pt);
            first = false;
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        // With y growing downwards, -90 degrees points straight up, so the first tip is at the
        // top. Even k gives an outer tip and odd k an inner notch: k = 1 is a notch at -54 degrees
        // and k = 5 the notch at the very bottom.
        const qreal a = qDegreesToRadians(-90.0 + k * 36.0);
        const QPointF pt = c + QPointF(qCos(a), qSin(a)) * (k % 2 ? inner : outer);
        k == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

QPainterPath shouldersPath(qreal cx, qreal top, qreal halfWidth, qreal bottom, qreal roundness) {
    // Ending 4 units below bottom pushes the closing edge and its outline off the canvas. The
    // corners use the box corner as control point, and roundness must not exceed halfWidth or the
    // top edge would run backwards.
    QPainterPath path(QPointF(cx - halfWidth, bottom + 4));
    path.lineTo(cx - halfWidth, top + roundness);
    path.quadTo(cx - halfWidth, top, cx - halfWidth + roundness, top);
    path.lineTo(cx + halfWidth - roundness, top);
    path.quadTo(cx + halfWidth, top, cx + halfWidth, top + roundness);
    path.lineTo(cx + halfWidth, bottom + 4);
    path.closeSubpath();
    return path;
}

QPainterPath mirrored(const QPainterPath& path, qreal cx) {
    QTransform flip;
    // QTransform applies the call made last first, so x is negated and then shifted, giving 2 * cx
    // - x. With cx = 53, x = 37 maps to 69.
    flip.translate(2 * cx, 0);
    flip.scale(-1, 1);
    return flip.map(path);
}

void drawEye(QPainter& p, QPointF c, qreal rx, qreal ry, QPointF look, const QColor& iris) {
    fillEllipse(p, c, rx, ry, Qt::white, kLine * 0.8);
    // The iris is sized from the shorter radius and moves 0.8 of the gap left on each axis. For rx
    // 9, ry 8 and look (0, 0.3) its radius is 5.28 and it drops by about 0.65.
    const qreal ir = qMin(rx, ry) * 0.66;
    const QPointF ic = c + QPointF(look.x() * (rx - ir) * 0.8, look.y() * (ry - ir) * 0.8);
    p.save();
    // The outlined white is already painted, so the slightly inset clip stops an off-centre iris
    // from running across the outer part of the line.
    p.setClipPath(ellipsePath(c, rx - 0.4, ry - 0.4));
    fillEllipse(p, ic, ir, ir * 1.08, glossy(ic, ir, iris.lighter(150), iris), 0);
    fillEllipse(p, ic, ir * 0.55, ir * 0.6, ink(), 0);
    fillEllipse(p, ic + QPointF(-ir * 0.35, -ir * 0.4), ir * 0.3, ir * 0.3, Qt::white, 0);
    p.restore();
}

void drawLidEye(QPainter& p, QPointF c, qreal rx, qreal ry, qreal lid, QPointF look,
                const QColor& iris, const QColor& skin) {
    drawEye(p, c, rx, ry, look, iris);
    // Lid 0 puts the edge at the top of the eye and 1 at the bottom. With c.y 35, ry 8 and lid
    // 0.25 the edge is at 31.
    const qreal edge = c.y() - ry + 2 * ry * lid;
    p.save();
    // Half of the eye's 1.76 outline, 0.88, lies outside the ellipse. The clip is one unit larger
    // so that the skin patch hides that part above the lid too.
    p.setClipPath(ellipsePath(c, rx + 1, ry + 1));
    p.fillRect(QRectF(c.x() - rx - 2, c.y() - ry - 2, 2 * rx + 4, edge - (c.y() - ry - 2)), skin);
    p.restore();
    // The lid line overshoots the eye a little; that is what makes it read as heavy-lidded.
    drawLine(p, QPointF(c.x() - rx - 1.2, edge), QPointF(c.x() + rx + 1.2, edge), kLine * 1.1);
    p.save();
    // The lower rim is inked again over the ends of the lid line, clipped to start at the lid edge
    // so that the covered upper rim stays hidden. NoBrush leaves the iris visible.
    p.setClipRect(QRectF(c.x() - rx - 3, edge, 2 * rx + 6, 2 * ry + 6));
    fillEllipse(p, c, rx, ry, Qt::NoBrush, kLine * 0.8);
    p.restore();
}

void drawBabyEye(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& iris) {
    QLinearGradient g(c.x(), c.y() - ry, c.x(), c.y() + ry);
    g.setColorAt(0.0, ink());
    g.setColorAt(0.55, iris.darker(130));
    g.setColorAt(1.0, iris.lighter(140));
    fillEllipse(p, c, rx, ry, QBrush(g), kLine * 0.8);
    fillEllipse(p, c + QPointF(-rx * 0.3, -ry * 0.38), rx * 0.42, ry * 0.34, Qt::white, 0);
    fillEllipse(p, c + QPointF(rx * 0.38, ry * 0.36), rx * 0.18, ry * 0.14, Qt::white, 0);
}

void drawDotEye(QPainter& p, QPointF c, qreal rx, qreal ry) {
    fillEllipse(p, c, rx, ry, ink(), 0);
    fillEllipse(p, c + QPointF(-rx * 0.3, -ry * 0.35), rx * 0.35, ry * 0.3, Qt::white, 0);
}

void drawStroke(QPainter& p, const QPainterPath& path, qreal width) {
    p.save();
    p.setPen(inkPen(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void drawLine(QPainter& p, QPointF a, QPointF b, qreal width) {
    QPainterPath path(a);
    path.lineTo(b);
    drawStroke(p, path, width);
}

void drawSmile(QPainter& p, QPointF c, qreal halfWidth, qreal depth, qreal width) {
    QPainterPath path(c - QPointF(halfWidth, 0));
    // A quadratic curve reaches only half way to its control point, so doubling depth makes the
    // middle of the mouth lie exactly depth below c. Depth 5 puts the control point at 10 and the
    // curve at 5.
    path.quadTo(c + QPointF(0, 2 * depth), c + QPointF(halfWidth, 0));
    drawStroke(p, path, width);
}

void drawOpenMouth(QPainter& p, QPointF c, qreal halfWidth, qreal depth) {
    QPainterPath mouth(c - QPointF(halfWidth, 0));
    mouth.quadTo(c + QPointF(0, depth * 0.25), c + QPointF(halfWidth, 0));
    // The lower lip returns to the starting corner. Its control points at 1.3 of depth bring its
    // lowest point to 0.975 of depth, about 8.8 for a depth of 9.
    mouth.cubicTo(c + QPointF(halfWidth * 0.8, depth * 1.3),
                  c + QPointF(-halfWidth * 0.8, depth * 1.3), c - QPointF(halfWidth, 0));
    fillOutlined(p, mouth, QColor(0x8a, 0x23, 0x2e), 0);
    p.save();
    // The tongue ellipse reaches down to 1.55 of depth, well past the lip, so it is clipped to the
    // mouth. The outline comes last to cover the clipped edge.
    p.setClipPath(mouth);
    fillEllipse(p, c + QPointF(0, depth * 1.05), halfWidth * 0.6, depth * 0.5,
                QColor(0xf2, 0x7a, 0x86), 0);
    p.restore();
    fillOutlined(p, mouth, Qt::NoBrush, kLine * 0.9);
}

void drawWavyMouth(QPainter& p, QPointF c, qreal halfWidth, qreal amplitude, int waves) {
    QPainterPath path(c - QPointF(halfWidth, 0));
    // Twelve segments per wave means one point every 30 degrees. As waves is a whole number, the
    // sine is back at zero at t = 1 and both mouth corners are level.
    const int steps = waves * 12;
    for (int i = 1; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        path.lineTo(c.x() - halfWidth + 2 * halfWidth * t,
                    c.y() + amplitude * qSin(t * waves * 2 * M_PI));
    }
    drawStroke(p, path, kLine * 0.9);
}

void drawBlush(QPainter& p, QPointF c, qreal rx, qreal ry) {
    fillEllipse(p, c, rx, ry, QColor(255, 110, 130, 110), 0);
}

void drawSparkle(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    // Pinched four-point star: curves through the centre read as twinkle, not as a cross.
    QPainterPath star(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    fillOutlined(p, star, colour, 0);
}

void drawSweatDrop(QPainter& p, QPointF c, qreal size) {
    QPainterPath drop(c + QPointF(0, -size));
    drop.cubicTo(c + QPointF(size * 0.2, -size * 0.4), c + QPointF(size * 0.7, 0),
                 c + QPointF(size * 0.55, size * 0.45));
    // This middle curve forms the round base, reaching about 0.79 of size below c; the two side
    // curves mirror each other up to the tip at -size.
    drop.cubicTo(c + QPointF(size * 0.3, size * 0.9), c + QPointF(-size * 0.3, size * 0.9),
                 c + QPointF(-size * 0.55, size * 0.45));
    drop.cubicTo(c + QPointF(-size * 0.7, 0), c + QPointF(-size * 0.2, -size * 0.4),
                 c + QPointF(0, -size));
    fillOutlined(p, drop, QColor(0xa8, 0xdc, 0xff), kLine * 0.7);
    fillEllipse(p, c + QPointF(-size * 0.2, size * 0.25), size * 0.12, size * 0.2, Qt::white, 0);
}

void drawGlow(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QRadialGradient g(c, r);
    // Fading to the same colour with zero alpha leaves no visible rim at r. The alpha of the
    // colour passed in sets the strength at the centre.
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0.0, colour);
    g.setColorAt(1.0, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

}  // namespace portraits
