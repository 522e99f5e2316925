// The four ordinary minions. Each gets one unmistakable silhouette, because at thumbnail size
// the outline is all a player sees.
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include "paint_kit.h"
#include "portraits.h"

namespace portraits {

// Horizontal positions hang off the canvas centre, but vertical ones are literals laid out for a
// height of 114. Feet, ears, sprout and waving arm are painted before the body, which then covers
// their inner parts; the second paw, bib and face go on top of it.
void drawKamomiru(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xdf, 0xfa, 0xee), QColor(0xb8, 0xe8, 0xf6));
    const qreal cx = size.width() / 2;
    const QColor fur(0xff, 0xc4, 0x7e);
    const QColor furLight(0xff, 0xe8, 0xc4);

    fillEllipse(p, {cx - 15, 101}, 10, 5.5, fur.darker(108));
    fillEllipse(p, {cx + 15, 101}, 10, 5.5, fur.darker(108));
    for (qreal dx : {-27.0, 27.0}) {
        fillEllipse(p, {cx + dx, 34}, 10, 10, glossy({cx + dx, 34}, 12, furLight, fur));
        fillEllipse(p, {cx + dx, 35}, 5, 5, QColor(0xff, 0xa8, 0xb0), 0);
    }

    // Sprout on top: a seedling is the simplest way to say "just started out in life".
    QPainterPath stem(QPointF(cx, 30));
    stem.quadTo(cx - 2, 22, cx + 1, 15);
    drawStroke(p, stem, kLine);
    QPainterPath leaf(QPointF(cx + 1, 16));
    leaf.quadTo(cx - 6, 4, cx - 16, 9);
    leaf.quadTo(cx - 10, 19, cx + 1, 16);
    fillOutlined(p, leaf, QColor(0x6c, 0xd0, 0x6a), kLine * 0.8);
    // The mirror axis is cx + 1, where the leaf meets the stem tip, not the body centre. The leaf
    // point at cx - 16 therefore lands at cx + 18 and both leaves share one joint.
    fillOutlined(p, mirrored(leaf, cx + 1), QColor(0x8c, 0xe0, 0x78), kLine * 0.8);

    // Waving arm sits behind the body so only the paw pokes out past the outline.
    p.save();
    // The arm is drawn around the origin of a moved and rotated painter, so its gradient turns
    // with it. A negative angle is counter-clockwise on screen and leans the top of the ellipse
    // left, away from the body. Without the restore, everything after it would be tilted as well.
    p.translate(cx - 38, 58);
    p.rotate(-35);
    fillEllipse(p, {0, 0}, 7, 11, glossy({0, 0}, 12, furLight, fur));
    p.restore();
    for (int i = 0; i < 3; ++i) {
        // The motion ticks point left and up at 200, 228 and 256 degrees, because y grows
        // downwards. Each runs from 12 to 17 units out from c; with cx = 63 the first goes from
        // about (9.7, 45.9) to (5.0, 44.2).
        const qreal a = qDegreesToRadians(200.0 + i * 28);
        const QPointF c(cx - 42, 50);
        drawLine(p, c + QPointF(qCos(a), qSin(a)) * 12, c + QPointF(qCos(a), qSin(a)) * 17,
                 kLine * 0.8);
    }

    QPainterPath body = ellipsePath({cx, 66}, 37, 35);
    fillOutlined(p, body, glossy({cx, 62}, 46, furLight, fur));
    // This paw follows the body in paint order, so it rests in front of the outline, unlike the
    // waving arm.
    fillEllipse(p, {cx + 37, 80}, 7, 9, glossy({cx + 37, 80}, 10, furLight, fur));

    // Scalloped bib: babies wear them, and it fills the plain lower half of the round body.
    QPainterPath bib(QPointF(cx - 18, 80));
    const int scallops = 6;
    for (int i = 0; i < scallops; ++i) {
        // The angle falls from pi to 0, which with y pointing down sweeps the lower half circle
        // from left to right. Six scallops take 30 degrees each, the first from 180 to 150. The
        // path has to start at (cx - 18, 80), the point for pi, for the first curve to fit.
        const qreal a0 = M_PI - i * M_PI / scallops;
        const qreal a1 = M_PI - (i + 1) * M_PI / scallops;
        const QPointF p1(cx + 18 * qCos(a1), 80 + 18 * qSin(a1));
        const qreal am = (a0 + a1) / 2;
        // End points sit at radius 18 and the control point at 23, half way round the scallop, so
        // each one bulges to a radius of about 20.2. The straight closing edge becomes the top of
        // the bib.
        bib.quadTo(QPointF(cx + 23 * qCos(am), 80 + 23 * qSin(am)), p1);
    }
    bib.closeSubpath();
    p.save();
    // The body's rim is at y 101 in the middle and curves upwards at the sides, so the clip keeps
    // the bib and its outline from spilling over it.
    p.setClipPath(body);
    fillOutlined(p, bib, QColor(0xff, 0xfb, 0xf4), kLine * 0.8);
    p.restore();
    QPainterPath heart(QPointF(cx, 95));
    heart.cubicTo(cx - 8, 89, cx - 5, 83, cx, 87);
    heart.cubicTo(cx + 5, 83, cx + 8, 89, cx, 95);
    fillOutlined(p, heart, QColor(0xff, 0x7a, 0x96), 0);

    drawBabyEye(p, {cx - 14, 59}, 7, 9, QColor(0x40, 0x80, 0xd0));
    drawBabyEye(p, {cx + 14, 59}, 7, 9, QColor(0x40, 0x80, 0xd0));
    drawBlush(p, {cx - 25, 71}, 6, 3.5);
    drawBlush(p, {cx + 25, 71}, 6, 3.5);
    drawOpenMouth(p, {cx, 70}, 6, 6);
    drawSparkle(p, {cx + 40, 26}, 6, QColor(0xff, 0xf0, 0x80));
}

// Positions are literals for a 126x114 canvas, and only the backdrop and shoulders use size. The
// cube sits left of centre, its side face ending at x = 89, which leaves the upper right for the
// speech balloon.
void drawSikaku(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xe8, 0xf8, 0xdc), QColor(0xc4, 0xe8, 0xb4));
    const qreal left = 26, top = 32, w = 54, h = 52, depth = 9;

    fillOutlined(p, shouldersPath(left + w / 2 + 2, 88, 34, size.height(), 16),
                 vertical(88, 114, QColor(0xff, 0xa8, 0x50), QColor(0xf0, 0x78, 0x28)));
    // Here the smile curve serves as a collar: it runs from x = 45 to 65 at the shoulder line and
    // sags to y = 93.
    drawSmile(p, {left + w / 2 + 2, 88}, 10, 5, kLine);

    // A cube in three faces: without the top and side, a white square is just a sign.
    const QColor tofu(0xff, 0xfd, 0xf4);
    QPainterPath topFace = polygonPath({{left, top},
                                        {left + depth, top - depth},
                                        {left + w + depth, top - depth},
                                        {left + w, top}});
    // The faces reuse the same corner expressions, so their shared edges coincide exactly. Depth
    // moves a corner 9 right and 9 up: the front corner (80, 32) has its back partner at (89, 23).
    // The front is painted last and its outline settles the common edges.
    QPainterPath sideFace = polygonPath({{left + w, top},
                                         {left + w + depth, top - depth},
                                         {left + w + depth, top + h - depth},
                                         {left + w, top + h}});
    fillOutlined(p, topFace, QColor(0xf4, 0xf1, 0xe2));
    fillOutlined(p, sideFace, QColor(0xe2, 0xde, 0xc8));
    QPainterPath front;
    front.addRect(QRectF(left, top, w, h));
    fillOutlined(p, front, vertical(top, top + h, Qt::white, tofu.darker(104)));

    // A chipped corner and its crumb: soft as tofu, zero defence.
    QPainterPath chip =
        polygonPath({{left + w - 9, top + h}, {left + w, top + h - 9}, {left + w, top + h}});
    // The fill has no outline, so that only the slanted cut from (71, 84) to (80, 75) is inked, by
    // the next line, and the chip reads as missing material.
    fillOutlined(p, chip, QColor(0xe2, 0xde, 0xc8), 0);
    drawLine(p, {left + w - 9, top + h}, {left + w, top + h - 9}, kLine * 0.9);
    fillOutlined(p, roundedBox({left + w + 9, top + h - 2}, 5, 5, 1), tofu, kLine * 0.6);

    const qreal fx = left + w / 2;
    drawDotEye(p, {fx - 11, top + 19}, 3.2, 4.2);
    drawDotEye(p, {fx + 11, top + 19}, 3.2, 4.2);
    QPainterPath browL(QPointF(fx - 16, top + 11));
    browL.quadTo(fx - 11, top + 6, fx - 6, top + 10);
    drawStroke(p, browL, kLine * 1.2);
    // Mirroring about fx, the middle of the front face at x = 53, keeps the brows symmetrical when
    // the left one is edited.
    drawStroke(p, mirrored(browL, fx), kLine * 1.2);
    drawBlush(p, {fx - 18, top + 31}, 5, 3);
    drawBlush(p, {fx + 18, top + 31}, 5, 3);
    drawOpenMouth(p, {fx, top + 30}, 10, 9);

    // Speech balloon with a bang: he is always mid-retort, never quiet.
    QPainterPath balloon = ellipsePath({103, 26}, 15, 12);
    // Uniting the tail with the ellipse gives a single outline; drawn separately, an ink line
    // would cross the joint. The tail's tip at (86, 44) overlaps the side face, so the balloon
    // must be painted after the cube.
    balloon = balloon.united(polygonPath({{92, 32}, {86, 44}, {99, 36}}));
    fillOutlined(p, balloon, Qt::white);
    fillOutlined(p, polygonPath({{100.5, 17}, {105.5, 17}, {104, 29}, {102, 29}}),
                 QColor(0xf0, 0x48, 0x48), kLine * 0.6);
    fillEllipse(p, {103, 33.5}, 2.2, 2.2, QColor(0xf0, 0x48, 0x48), kLine * 0.6);
    for (qreal a : {-150.0, -120.0, -90.0}) {
        const QPointF c(103, 26);
        const qreal r = qDegreesToRadians(a);
        // Different x and y radii make the rays follow the 15x12 balloon with a gap of 3. The one
        // at -90 degrees runs from (103, 11) up to (103, 7).
        drawLine(p, c + QPointF(qCos(r) * 18, qSin(r) * 15),
                 c + QPointF(qCos(r) * 22, qSin(r) * 19), kLine * 0.8);
    }
}

// Painting goes from back to front: wings, suit, shirt and bow, then the head, then the face. The
// head reaches down to y = 89, just meeting the top of the shirt and bow.
void drawNikkusu(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xf0, 0xe8, 0xff), QColor(0xd4, 0xcc, 0xf4));
    const qreal cx = size.width() / 2;

    // Wings first, angled up behind the head like a fly at rest.
    QPainterPath wing = ellipsePath({0, 0}, 24, 11);
    for (int side : {-1, 1}) {
        QTransform t;
        // The wing turns about its own centre first and is then moved into place. Since side flips
        // the offset, the angle and the x of each vein point, the second wing is an exact mirror
        // of the first.
        t.translate(cx + side * 42, 22);
        t.rotate(side * 32);
        const QPainterPath w = t.map(wing);
        fillOutlined(p, w, QColor(0xe4, 0xf8, 0xff, 220));
        drawLine(p, t.map(QPointF(-side * 20, 0)), t.map(QPointF(side * 20, 0)), kLine * 0.6);
        drawLine(p, t.map(QPointF(-side * 6, 0)), t.map(QPointF(side * 6, -9)), kLine * 0.6);
        drawLine(p, t.map(QPointF(side * 4, 0)), t.map(QPointF(side * 14, 7)), kLine * 0.6);
        // Only the centre goes through the transform, so the highlight sits on the wing but stays
        // level instead of turning with it.
        fillEllipse(p, t.map(QPointF(side * 10, -4)), 4, 2, QColor(255, 255, 255, 200), 0);
    }

    fillOutlined(p, shouldersPath(cx, 90, 36, size.height(), 14),
                 vertical(90, 114, QColor(0x5a, 0x6a, 0x8c), QColor(0x3a, 0x44, 0x62)));
    // Bow tie on a suit: trying hard to look dignified despite the nickname.
    fillOutlined(p, polygonPath({{cx - 15, 89}, {cx, 110}, {cx + 15, 89}}), Qt::white, kLine * 0.9);
    const QColor bow(0xe8, 0x40, 0x50);
    fillOutlined(p, polygonPath({{cx, 94}, {cx - 10, 89}, {cx - 10, 99}}), bow, kLine * 0.8);
    fillOutlined(p, polygonPath({{cx, 94}, {cx + 10, 89}, {cx + 10, 99}}), bow, kLine * 0.8);
    // The knot is painted last because it hides the point where both halves of the bow meet.
    fillEllipse(p, {cx, 94}, 2.6, 2.6, bow.darker(115), kLine * 0.8);

    // The head is the katakana-like I-beam shape his nickname comes from.
    const QColor skin(0xd4, 0xea, 0x9e);
    const QColor skinDark(0x98, 0xc4, 0x58);
    QPainterPath head = roundedBox({cx, 32}, 78, 34, 12);
    // The three boxes span y 15 to 49, 43 to 73 and 67 to 89. The overlaps of 6 units let the
    // union merge them into one outline; if a box is moved clear of its neighbour, the head falls
    // into separate pieces.
    head = head.united(roundedBox({cx, 58}, 34, 30, 4));
    head = head.united(roundedBox({cx, 78}, 64, 22, 10));
    fillOutlined(p, head, glossy({cx, 44}, 52, skin.lighter(112), skinDark));

    // Brows splay outward and down, the other half of the nickname.
    drawLine(p, {cx - 9, 17}, {cx - 20, 25}, kLine * 1.7);
    // This brow ends one unit further out and one lower than the left one, so the pair is
    // deliberately typed out and not an exact mirror.
    drawLine(p, {cx + 9, 17}, {cx + 21, 26}, kLine * 1.7);
    const QColor iris(0xb0, 0x30, 0x38);
    drawEye(p, {cx - 17, 35}, 9, 8, {0.0, 0.3}, iris);
    drawEye(p, {cx + 17, 35}, 9, 8, {0.0, 0.3}, iris);
    fillEllipse(p, {cx, 57}, 2, 1.6, skinDark.darker(140), 0);
    drawWavyMouth(p, {cx, 79}, 9, 1.6, 2);
    drawBlush(p, {cx - 22, 80}, 5, 3);
    drawBlush(p, {cx + 22, 80}, 5, 3);
    // The drop fits the notch beside the narrow middle box, its tip at y = 48.5 right under the
    // wide upper one.
    drawSweatDrop(p, {cx + 34, 54}, 5.5);
}

// The layers build up from the glow through torso, vest, screw base and bulb to the face. The glow
// has radius 46 against the bulb's 26, so a ring of it remains visible around the glass.
void drawMaru(QPainter& p, const QSizeF& size) {
    paintBackdrop(p, size, QColor(0xff, 0xf6, 0xd8), QColor(0xff, 0xd8, 0xa8));
    const qreal cx = size.width() / 2;
    drawGlow(p, {cx, 38}, 46, QColor(0xff, 0xf0, 0x70, 200));

    // Broad, heavy torso so the tiny glass head looks even more out of place.
    const QColor skin(0xf0, 0xae, 0x7c);
    QPainterPath torso(QPointF(cx - 62, 118));
    // The right half repeats the left with the signs of the offsets swapped, so a change to one
    // side needs the same change on the other. The torso starts and ends at y = 118, below the 114
    // canvas, which keeps its bottom outline out of sight.
    torso.lineTo(cx - 60, 104);
    torso.cubicTo(cx - 62, 90, cx - 52, 82, cx - 38, 84);
    torso.quadTo(cx - 26, 79, cx - 12, 78);
    torso.lineTo(cx + 12, 78);
    torso.quadTo(cx + 26, 79, cx + 38, 84);
    torso.cubicTo(cx + 52, 82, cx + 62, 90, cx + 60, 104);
    torso.lineTo(cx + 62, 118);
    torso.closeSubpath();
    fillOutlined(p, torso, glossy({cx, 92}, 64, skin.lighter(112), skin.darker(112)));
    for (int side : {-1, 1}) {
        fillEllipse(p, {cx + side * 47, 91}, 6, 3, QColor(255, 255, 255, 90), 0);
        QPainterPath delt(QPointF(cx + side * 36, 85));
        delt.quadTo(cx + side * 44, 92, cx + side * 45, 102);
        drawStroke(p, delt, kLine * 0.8);
        QPainterPath bicep(QPointF(cx + side * 43, 106));
        bicep.quadTo(cx + side * 40, 110, cx + side * 41, 116);
        drawStroke(p, bicep, kLine * 0.8);
    }
    QPainterPath vest(QPointF(cx - 34, 118));
    vest.lineTo(cx - 34, 108);
    vest.quadTo(cx - 31, 97, cx - 22, 95);
    vest.quadTo(cx - 19, 87, cx - 18, 80);
    vest.lineTo(cx - 10, 79);
    // The neckline sags half way to its control point, to y = 85.5, and the screw base painted
    // later covers its upper part down to 81.
    vest.quadTo(cx, 92, cx + 10, 79);
    vest.lineTo(cx + 18, 80);
    vest.quadTo(cx + 19, 87, cx + 22, 95);
    vest.quadTo(cx + 31, 97, cx + 34, 108);
    vest.lineTo(cx + 34, 118);
    vest.closeSubpath();
    fillOutlined(p, vest, vertical(80, 114, QColor(0x4c, 0x8c, 0xf0), QColor(0x2a, 0x5c, 0xc0)));
    // The chest lines come after the vest so that they show through as folds on the cloth.
    for (int side : {-1, 1}) {
        QPainterPath pec(QPointF(cx + side * 2, 101));
        pec.quadTo(cx + side * 13, 108, cx + side * 24, 102);
        drawStroke(p, pec, kLine * 0.8);
    }

    // Screw base doubles as the neck.
    fillOutlined(p, roundedBox({cx, 76}, 20, 10, 3), QColor(0x6a, 0x6e, 0x78));
    for (int i = 0; i < 3; ++i) {
        // The rings are centred at y 61, 66 and 71 and are 5 high, so they touch without gaps
        // while narrowing from 26 to 23. The gradient uses each ring's own span, such as 58.5 to
        // 63.5 for the first. Writing 61.0 keeps the sum a qreal, as a braced point rejects a
        // computed int.
        fillOutlined(p, roundedBox({cx, 61.0 + i * 5}, 26 - i * 1.5, 5, 2.5),
                     vertical(58.5 + i * 5, 63.5 + i * 5, QColor(0xf0, 0xf2, 0xf6),
                              QColor(0x9c, 0xa2, 0xae)),
                     kLine * 0.9);
    }

    QPainterPath bulb = ellipsePath({cx, 34}, 26, 25);
    // The trapezoid tapers the round glass to a neck 24 wide, close to the top ring's 26. Uniting
    // the two avoids an ink line across the bulb.
    bulb = bulb.united(polygonPath({{cx - 20, 48}, {cx - 12, 58}, {cx + 12, 58}, {cx + 20, 48}}));
    // glossy() has only two stops, so the glass builds its own gradient, with a middle stop that
    // holds the pale yellow out to 0.7 before the rim deepens.
    QRadialGradient glass(QPointF(cx, 32), 30, QPointF(cx - 6, 26));
    glass.setColorAt(0.0, QColor(0xff, 0xff, 0xf4));
    glass.setColorAt(0.7, QColor(0xff, 0xf4, 0xa8));
    glass.setColorAt(1.0, QColor(0xff, 0xdc, 0x60));
    fillOutlined(p, bulb, glass);
    QPainterPath filament(QPointF(cx - 7, 17));
    filament.quadTo(cx - 3, 10, cx, 16);
    filament.quadTo(cx + 3, 10, cx + 7, 17);
    p.save();
    // drawStroke() is tied to the ink colour, so coloured strokes set a pen themselves. drawPath()
    // would also fill with the current brush; it only strokes here because the painter arrives
    // with no brush and the helpers restore it.
    p.setPen(QPen(QColor(0xf0, 0x90, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(filament);
    p.drawLine(QPointF(cx - 7, 17), QPointF(cx - 5, 22));
    p.drawLine(QPointF(cx + 7, 17), QPointF(cx + 5, 22));
    p.restore();
    QPainterPath shine(QPointF(cx - 18, 38));
    shine.quadTo(cx - 20, 22, cx - 8, 14);
    p.save();
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);
    p.restore();

    // Eyes dodge the viewer and the brows sag: he would rather nobody looked at his head.
    drawEye(p, {cx - 9, 36}, 5, 6, {-0.8, 0.4}, QColor(0x50, 0x38, 0x28));
    // Both eyes take the same look value, not a mirrored one, so they glance the same way. The
    // iris has radius 3.3 and shifts about 1.1 left and 0.9 down.
    drawEye(p, {cx + 9, 36}, 5, 6, {-0.8, 0.4}, QColor(0x50, 0x38, 0x28));
    drawLine(p, {cx - 14, 27}, {cx - 5, 25}, kLine * 1.1);
    drawLine(p, {cx + 5, 25}, {cx + 14, 27}, kLine * 1.1);
    drawBlush(p, {cx - 15, 45}, 5, 3);
    drawBlush(p, {cx + 15, 45}, 5, 3);
    drawWavyMouth(p, {cx, 48}, 5, 1.2, 2);
    drawSweatDrop(p, {cx + 24, 18}, 5.5);
}

}  // namespace portraits
